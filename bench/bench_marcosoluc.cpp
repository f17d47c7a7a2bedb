// Times the solution frame's timetable grids on a generated timetable: after a seeded
// "PonerTodas" run on a school, a frame shown offscreen repaints its all-groups and all-teachers
// views (every visible cell painted from the arrays) and refreshes itself. Prints, for each view,
// the median and the most time of a repaint (the target is under 16 ms) and of
// RefrescarMarcoSoluc (the target is under 5 ms), with the rows and cells shown.
//
// Usage: bench_marcosoluc [S | M | L | file.dat] [seed] [repaints]   (L, 2026 and 100 by default)

#include "bench/escuela_resuelta.h"
#include "bench/medida.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladibujo.h"
#include "principal/config.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QApplication>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using medida::Ms;
using medida::Percentil;
using medida::Reloj;

void Informar(const char *vista, const char *que, const std::vector<double> &ms, double objetivo)
{
    std::printf("  %-8s %-20s mediana %.2f ms, max %.2f ms (objetivo < %.0f ms)\n", vista, que,
                Percentil(ms, 0.5), Percentil(ms, 1.0), objetivo);
}

} // namespace

int main(int argc, char **argv)
{
    ArranqueEscuela arranque("bench_marcosoluc", argc, argv);
    const int veces = arranque.Veces(100);
    if (!arranque.Lista()) return 1;
    {
        TMarcoSoluc marco;
        marco.resize(1600, 1000);
        marco.show();
        QApplication::processEvents();
        const std::pair<const char *, QWidget *> vistas[] = {{"grupos", marco.findChild<QWidget *>(QStringLiteral("TabGrupos"))},
                                                             {"profes", marco.findChild<QWidget *>(QStringLiteral("TabProfes"))}};
        for (const auto &[nombre, pagina] : vistas) {
            marco.findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentWidget(pagina);
            QApplication::processEvents();
            RejillaDibujo *g = marco.findChild<QTabWidget *>(QStringLiteral("PageControl"))->currentWidget()->findChild<RejillaDibujo *>();
            std::printf("  %-8s %d filas, %d columnas en la rejilla\n", nombre, g->RowCount() - 1,
                        g->ColCount() - 1);
            int celdas = 0;
            g->AntesDePintar = [&celdas, antes = g->AntesDePintar] {
                celdas = 0;
                antes();
            };
            g->DibujarCelda = [&marco, &celdas](QPainter &p, int c, int r, const QRect &rect) {
                ++celdas;
                marco.DrawGridDrawCell(p, c, r, rect);
            };
            std::vector<double> pintar, refrescar;
            for (int i = 0; i < veces; ++i) {
                const auto t0 = Reloj::now();
                g->viewport()->repaint();
                pintar.push_back(Ms(t0));
            }
            for (int i = 0; i < veces; ++i) {
                const auto t0 = Reloj::now();
                marco.RefrescarMarcoSoluc();
                refrescar.push_back(Ms(t0));
            }
            std::printf("  %-8s %d celdas pintadas en cada repintado\n", nombre, celdas);
            Informar(nombre, "repintado", pintar, 16);
            Informar(nombre, "RefrescarMarcoSoluc", refrescar, 5);
        }
    }
    return 0;
}
