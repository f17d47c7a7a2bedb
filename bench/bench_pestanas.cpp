// Times the refill of the solution frame's report tabs on a generated timetable: after a seeded
// "PonerTodas" run on a school, a frame shown offscreen shows each of the ten report tabs in turn
// and refills it again and again (the table emptied and rewritten from the solution in memory,
// its titles set, the grid repainted). Prints, for each tab, the rows written and the median and
// the most time of a refill.
//
// Usage: bench_pestanas [S | M | L | file.dat] [seed] [refills]   (L, 2026 and 20 by default)

#include "bench/escuela_resuelta.h"
#include "bench/medida.h"
#include "plataforma/gui/rejilladatos.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using medida::Ms;
using medida::Percentil;
using medida::Reloj;

} // namespace

int main(int argc, char **argv)
{
    ArranqueEscuela arranque("bench_pestanas", argc, argv);
    const int veces = arranque.Veces(20);
    if (!arranque.Lista()) return 1;
    {
        TMarcoSoluc marco;
        marco.resize(1600, 1000);
        marco.show();
        QApplication::processEvents();
        using M = TMarcoSoluc;
        const struct {
            const char *nombre;
            QWidget *M::*pagina;      // on PageControl
            QWidget *M::*subpagina;   // on PageControlOtros, or null
            void (M::*mostrar)();
            RejillaDatos *M::*rejilla;
        } pestanas[] = {
            {"Sin colocar", &M::TabSinColocar, nullptr, &M::TabSinColocarShow, &M::DBGridSinColocar},
            {"Colocadas", &M::TabColocadas, nullptr, &M::TabColocadasShow, &M::DBGridColocadas},
            {"Fijas", &M::TabOtros, &M::TabFijas, &M::TabFijasShow, &M::DBGridFijas},
            {"Marcadas", &M::TabOtros, &M::TabMarcadas, &M::TabMarcadasShow, &M::DBGridMarcadas},
            {"Reasignadas", &M::TabOtros, &M::TabLibres, &M::TabLibresShow, &M::DBGridReasig},
            {"No cumplen prohib.", &M::TabOtros, &M::TabNoProhib, &M::TabNoProhibShow, &M::DBGridNoProhib},
            {"No cumplen prefer.", &M::TabOtros, &M::TabNoPrefer, &M::TabNoPreferShow, &M::DBGridNoPref},
            {"No cumplen alter.", &M::TabOtros, &M::TabNoAlter, &M::TabNoAlterShow, &M::DBGridNoAlter},
            {"Info. prof", &M::TabOtros, &M::TabInfHorProf, &M::TabInfHorProfShow, &M::DBGridInfoProf},
            {"Prof. disp", &M::TabOtros, &M::TabProfDisp, &M::TabProfDispShow, &M::DBGridProfDisp},
        };
        std::printf("  %d sesiones, %d profesores; %d recargas por pesta\xC3\xB1" "a\n", UltimaSesion + 1,
                    NumProfes, veces);
        for (const auto &p : pestanas) {
            if (p.subpagina) marco.PageControlOtros->setCurrentWidget(marco.*(p.subpagina));
            marco.PageControl->setCurrentWidget(marco.*(p.pagina));
            QApplication::processEvents();
            std::vector<double> ms;
            for (int i = 0; i < veces; ++i) {
                const auto t0 = Reloj::now();
                (marco.*(p.mostrar))();
                (marco.*(p.rejilla))->viewport()->repaint();
                ms.push_back(Ms(t0));
            }
            std::printf("  %-20s %5d filas  mediana %8.2f ms  max %8.2f ms\n", p.nombre,
                        (marco.*(p.rejilla))->model()->rowCount(), Percentil(ms, 0.5), Percentil(ms, 1.0));
        }
    }
    return 0;
}
