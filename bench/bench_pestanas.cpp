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
            const char *pagina;      // on PageControl
            const char *subpagina;   // on PageControlOtros, or null
            void (M::*mostrar)();
            const char *rejilla;
        } pestanas[] = {
            {"Sin colocar", "TabSinColocar", nullptr, &M::TabSinColocarShow, "DBGridSinColocar"},
            {"Colocadas", "TabColocadas", nullptr, &M::TabColocadasShow, "DBGridColocadas"},
            {"Fijas", "TabOtros", "TabFijas", &M::TabFijasShow, "DBGridFijas"},
            {"Marcadas", "TabOtros", "TabMarcadas", &M::TabMarcadasShow, "DBGridMarcadas"},
            {"Reasignadas", "TabOtros", "TabLibres", &M::TabLibresShow, "DBGridReasig"},
            {"No cumplen prohib.", "TabOtros", "TabNoProhib", &M::TabNoProhibShow, "DBGridNoProhib"},
            {"No cumplen prefer.", "TabOtros", "TabNoPrefer", &M::TabNoPreferShow, "DBGridNoPref"},
            {"No cumplen alter.", "TabOtros", "TabNoAlter", &M::TabNoAlterShow, "DBGridNoAlter"},
            {"Info. prof", "TabOtros", "TabInfHorProf", &M::TabInfHorProfShow, "DBGridInfoProf"},
            {"Prof. disp", "TabOtros", "TabProfDisp", &M::TabProfDispShow, "DBGridProfDisp"},
        };
        std::printf("  %d sesiones, %d profesores; %d recargas por pesta\xC3\xB1" "a\n", UltimaSesion + 1,
                    NumProfes, veces);
        for (const auto &p : pestanas) {
            const auto componente = [&marco](const char *nombre) {
                return marco.findChild<QWidget *>(QString::fromLatin1(nombre));
            };
            if (p.subpagina)
                static_cast<QTabWidget *>(componente("PageControlOtros"))->setCurrentWidget(componente(p.subpagina));
            static_cast<QTabWidget *>(componente("PageControl"))->setCurrentWidget(componente(p.pagina));
            auto *rejilla = static_cast<RejillaDatos *>(componente(p.rejilla));
            QApplication::processEvents();
            std::vector<double> ms;
            for (int i = 0; i < veces; ++i) {
                const auto t0 = Reloj::now();
                (marco.*(p.mostrar))();
                rejilla->viewport()->repaint();
                ms.push_back(Ms(t0));
            }
            std::printf("  %-20s %5d filas  mediana %8.2f ms  max %8.2f ms\n", p.nombre,
                        rejilla->model()->rowCount(), Percentil(ms, 0.5), Percentil(ms, 1.0));
        }
    }
    return 0;
}
