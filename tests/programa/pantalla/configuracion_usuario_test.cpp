// Settings files with values no dialog gives, on a real display: a school opened with them shows a
// timetable the user can work with.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "principal/config.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QTabWidget>

#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace {

using namespace usuario;

class ConfiguracionUsuario : public ProgramaEnPantalla {
protected:
    static void PonerI32(std::string &b, std::size_t off, int v) { std::memcpy(&b[off], &v, 4); }
};

} // namespace

// The program's settings with a giant row, a negative cell width and a giant font in every view,
// or the school's own settings of random bytes behind a good signature: the teachers' timetable
// of the school opened shows its day columns and rows of a usable height, with room beside the
// side panel.
TEST_F(ConfiguracionUsuario, UnaEscuelaConAjustesDisparatadosMuestraUnHorarioUsable)
{
    struct Caso {
        const char *nombre;
        std::function<void(const std::string &escuela)> plantar;
    };
    const Caso casos[] = {
        {"the program's settings",
         [this](const std::string &) {
             std::string b = ContenidoConfig(1);
             for (int v = 0; v < NumConfHorarios; ++v) {
                 const std::size_t o = 20 + 1664 * v;
                 PonerI32(b, o + 4, 100000);                 // pixels per cell line
                 PonerI32(b, o + 8, -92);                    // cell width
                 PonerI32(b, o + 432 + 104, 2000000000);     // size of the headers' font
             }
             ASSERT_TRUE(archivos::EscribirTodo(carpeta / "SELTAVIO.CFG", b));
         }},
        {"the school's own settings of random bytes",
         [](const std::string &escuela) {
             std::mt19937 azar(2026);
             std::string b(TamConfigDatos, '\0');
             for (char &c : b) c = static_cast<char>(azar());
             std::memcpy(b.data(), "DOVIRA-VL.00E", 14);
             ASSERT_TRUE(archivos::EscribirTodo(archivos::CambiarExtension(escuela, ".CFG"), b));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ventana.reset();
        const std::string escuela = carpeta / "es2.dat";
        Arrancar();
        ASSERT_TRUE(sintetica::EscribirEscuela(escuela, 2026, sintetica::Tamano::S));
        ventana.reset();   // it writes the program's settings as it ends
        c.plantar(escuela);
        Arrancar();
        ASSERT_TRUE(AbrirDatos(escuela));

        auto *m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        ASSERT_NE(m, nullptr) << "no solution frame";
        auto *paginas = Componente<QTabWidget>(*m, "PageControl");
        QTabBar *barra = paginas->tabBar();
        Clic(barra, barra->tabRect(paginas->indexOf(Componente<QWidget>(*m, "TabProfe"))).center());
        EsperarLoEncolado();   // the page shown and painted
        auto *g = Componente<RejillaDibujo>(*m, "DrawGridProf");
        ASSERT_TRUE(Alcanzable(g)) << "the teachers' timetable is not shown";
        const QSize visto = g->viewport()->size();
        ASSERT_EQ(g->ColCount(), NumDias + 1);
        EXPECT_LT(g->RowHeight(0), visto.height() / 4) << "the header row";
        for (int r = 1; r < g->RowCount(); ++r)
            EXPECT_LT(g->RowHeight(r), visto.height() / 2) << "row " << r;
        for (int d = 1; d <= NumDias; ++d) {
            EXPECT_GT(g->ColWidth(d), 20) << "day " << d;
            EXPECT_LT(g->ColWidth(d), visto.width() / 2) << "day " << d;
        }
        EXPECT_TRUE(g->viewport()->rect().contains(g->CellRect(1, 1).center())) << "the first day's first hour is out of sight";
        EXPECT_GE(visto.width(), 300) << "the side panel leaves the timetable no room";
    }
}
