// A new line opened by Down after the last line of a data grid and left untouched, on a real
// display, then the data set saved or exported from the menus: whatever the grid and whatever the
// way out, nothing typed is nothing stored, and the line goes from the grid as when the user
// leaves it.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/guion_dialogos.h"
#include "motor/modelo.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace {

using namespace usuario;

enum class SalidaLinea { Guardar, Exportar };

struct CasoLineaIntacta {
    PaginaDatos pagina;
    const char *rejilla;
    SalidaLinea salida;
};

class LineaIntactaEnPantalla : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoLineaIntacta> {};

} // namespace

TEST_P(LineaIntactaEnPantalla, NadaTecleadoNadaGuardadoYLaLineaSeVa)
{
    const CasoLineaIntacta c = GetParam();
    Arrancar();
    const std::filesystem::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta.string()));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    ASSERT_EQ(m->Pagina(), c.pagina);
    RejillaDatos *g = Componente<RejillaDatos>(*m, c.rejilla);
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(g) && g->model()->rowCount() > 0; })) << "the grid shows no lines";
    const int filas = g->model()->rowCount();
    const int lineas = NumLineasAsig;

    ClicCelda(g, filas - 1, Columna(g, "NHORAS"));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "Down made no new line";

    if (c.salida == SalidaLinea::Guardar) {
        ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
    } else {
        GuionDialogos asistente({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BCerrar")); }});
        ASSERT_TRUE(Elegir("MSoluciones", "MExportar"));
        ASSERT_TRUE(EsperarQue([&] { return asistente.Terminado() && !QApplication::activeModalWidget(); }))
            << "the export wizard did not come or did not close";
    }
    EXPECT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas; }))
        << "the untouched new line is still shown: " << g->model()->rowCount() << " lines, " << filas << " before";
    EXPECT_EQ(NumLineasAsig, lineas) << "a line nothing was typed into was stored";
    for (const auto &p : mensajes.preguntas)
        if (p.texto.find("error") != std::string::npos) ADD_FAILURE() << "message: " << p.texto;
}

INSTANTIATE_TEST_SUITE_P(
    RejillasYSalidas, LineaIntactaEnPantalla,
    ::testing::Values(CasoLineaIntacta{PaginaDatos::Asig, "DBGridAsig", SalidaLinea::Guardar},
                      CasoLineaIntacta{PaginaDatos::Asig, "DBGridAsig", SalidaLinea::Exportar},
                      CasoLineaIntacta{PaginaDatos::Profes, "DBGridAsigProf", SalidaLinea::Guardar},
                      CasoLineaIntacta{PaginaDatos::Profes, "DBGridAsigProf", SalidaLinea::Exportar},
                      CasoLineaIntacta{PaginaDatos::Conex, "DBGridConex", SalidaLinea::Guardar},
                      CasoLineaIntacta{PaginaDatos::Conex, "DBGridConex", SalidaLinea::Exportar}),
    [](const ::testing::TestParamInfo<CasoLineaIntacta> &i) {
        return std::string(i.param.rejilla) + (i.param.salida == SalidaLinea::Guardar ? "_Guardar" : "_Exportar");
    });
