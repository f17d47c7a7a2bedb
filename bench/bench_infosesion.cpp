// Times the session-information panel and the session editor on a generated timetable: after a
// seeded "PonerTodas" run on a school, the panel's Preparar for every cell of the first groups'
// timetables, as a cell change runs it (the target is under 5 ms: it runs on every key press),
// and the opening of the session editor on a session of the connection with the most lines,
// from creation to its first paint (the target is under 100 ms). Prints the median and the most.
//
// Usage: bench_infosesion [S | M | L | file.dat] [seed] [openings]   (L, 2026 and 20 by default)

#include "bench/escuela_resuelta.h"
#include "bench/medida.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/operaciones.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using medida::Ms;
using medida::Percentil;
using medida::Reloj;

void Informar(const char *que, const std::vector<double> &ms, double objetivo)
{
    std::printf("  %-32s %zu veces, mediana %.2f ms, max %.2f ms (objetivo < %.0f ms)\n", que, ms.size(),
                Percentil(ms, 0.5), Percentil(ms, 1.0), objetivo);
}

// A session of the connection with the most subject lines; -1 when there is none.
int SesionDeConexionMayor(int &lineas)
{
    int mejor = -1;
    lineas = 0;
    for (int n = 1; n < 1000; ++n) {
        const TBloqueConex &b = BloquesConex[n];
        if (!b.Lineas) continue;
        int k = 0;
        while (k < 100 && b.Lineas[k] >= 0) ++k;
        if (k <= lineas) continue;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].NCON == n || Sesiones[i].NCONFLEX == n) {
                mejor = i;
                lineas = k;
                break;
            }
    }
    return mejor;
}

} // namespace

int main(int argc, char **argv)
{
    ArranqueEscuela arranque("bench_infosesion", argc, argv);
    const int veces = arranque.Veces(20);
    if (!arranque.Lista()) return 1;
    CargarTablaNomAsg();
    CargarTablaAsig();
    {
        TServiciosInfoSesion servicio;
        TFormInfoSesion panel;
        panel.resize(300, 700);
        panel.show();
        QApplication::processEvents();
        std::vector<double> preparar;
        for (int g = 0; g < std::min(NumGrupos, 10); ++g)
            for (int d = 0; d < NumDias; ++d)
                for (int h = 0; h < NumHoras * 2; h += 2) {
                    const auto t0 = Reloj::now();
                    panel.Recursos = Grupos;
                    panel.RecursoActual = g;
                    panel.Dia = d;
                    panel.MediaHora = h;
                    const int s = Grupos[g].Ocupacion[d * NumHoras * 2 + h];
                    SesionActual = s >= 0 ? s : -1;
                    TextoActual = BuscarTextoEnCelda(d, h, Grupos, g);
                    panel.Preparar();
                    panel.repaint();
                    preparar.push_back(Ms(t0));
                }
        Informar("Preparar tras un cambio de celda", preparar, 5);
    }
    int lineas = 0;
    const int s = SesionDeConexionMayor(lineas);
    if (s < 0) {
        std::printf("  no hay conexiones\n");
    } else {
        std::printf("  conexion %d: %d lineas\n", Sesiones[s].NCONFLEX != NINGUNO ? Sesiones[s].NCONFLEX
                                                                                  : Sesiones[s].NCON,
                    lineas);
        std::vector<double> abrir;
        for (int i = 0; i < veces; ++i) {
            const auto t0 = Reloj::now();
            SesionEditada = s;
            TextoEditado = -1;
            auto *e = new TFormEditarSesion1;
            e->Recursos = Grupos;
            e->RecursoActual = 0;
            e->show();
            e->repaint();
            abrir.push_back(Ms(t0));
            delete e;
        }
        Informar("Abrir el editor", abrir, 100);
    }
    return 0;
}
