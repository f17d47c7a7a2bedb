// The data frame's cross table on the synthetic L school, teachers by groups, offscreen at
// 1600 x 1000 in a temporary folder:
//   - DimensionarPGA: the layout rebuilt, the matrix refilled from every line and the table
//     repainted; target under 100 ms;
//   - a current-cell repaint: the active-cell change (detail panel, command states) and the
//     table's synchronous repaint of the cells in sight; target under 16 ms.
// Each is run the given number of times (50 by default) and printed as median and maximum, in
// elapsed and processor time.
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/TablaCruce.h"
#include "escuela_sintetica.h"
#include "medida.h"
#include "motor/modelo.h"
#include "sesion_datos.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv)
{
    SesionDatos sesion(argc, argv);
    const int veces = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    if (!sesion.Lista()) return 1;
    {
        const sintetica::Resumen r = sintetica::CrearEscuela(2026, sintetica::Tamano::L);
        UsarVistaPrGrAs = 1;
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        marco->resize(1600, 1000);
        marco->show();
        marco->IrAPagina(PaginaDatos::PGA);
        QApplication::processEvents();
        auto *pagina = marco->findChild<TPaginaPGA *>(QStringLiteral("TabPGA"));
        std::printf("escuela L: %d grupos, %d profesores, %d lineas; tabla %d x %d\n", r.grupos, r.profes, r.lineas,
                    pagina->PGA.NumFilas(), pagina->PGA.NumColumnas());

        // The layout rebuilt and painted.
        auto *t = pagina->findChild<TablaCruce *>(QStringLiteral("OvcTablePGA"));
        medida::MedirYMostrar("DimensionarPGA y su pintado", 30, veces, 100, [&](int) {
            pagina->DimensionarPGA();
            t->viewport()->repaint();
        });

        // The current cell walks the cells in sight, as clicks would move it.
        const auto enVista = [](int ultima, int total) { return std::max(1, ultima < 0 ? total : ultima + 1); };
        const int filas = enVista(t->rowAt(t->viewport()->height() - 1), t->model()->rowCount());
        const int cols = enVista(t->columnAt(t->viewport()->width() - 1), t->model()->columnCount());
        medida::MedirYMostrar("repintar la celda actual", 30, veces, 16, [&](int i) {
            pagina->FilaPGA = 1 + i % filas;
            pagina->ColPGA = 1 + (i * 7) % cols;
            pagina->OvcTablePGAActiveCellChanged(pagina->FilaPGA, pagina->ColPGA);
            t->viewport()->repaint();
        });
        marco.reset();
    }
    return 0;
}
