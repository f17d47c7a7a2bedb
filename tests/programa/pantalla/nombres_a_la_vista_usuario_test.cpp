// The subject names grid at the grid font of 12 points, on a real display: a subject's name, its
// weighting and its activity show together in the view, in windows 1024 to 1600 pixels wide
// beside the side panel, and the titles and texts are whole. The 12 points come as a user sets
// them: picked in the tool bar's size box, or with the data set whose own settings hold them.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <QComboBox>
#include <QTabWidget>

#include <ostream>
#include <string>

namespace {

using namespace usuario;

enum class Via { CajaDeTamano, ConfiguracionDelConjunto };

struct CasoNombres {
    const char *nombre;
    Via via;
    int ancho, alto;   // the main window's
};

void PrintTo(const CasoNombres &c, std::ostream *os) { *os << c.nombre; }

class NombresALaVista : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoNombres> {
protected:
    // A synthetic school opened through "Archivos" with the window at the case's size, and the
    // grid font at 12 as the case brings it.
    void AbrirADocePuntos(const CasoNombres &c)
    {
        TMainForm &v = Arrancar();
        v.resize(c.ancho, c.alto);
        Dejar(100);
        const std::string ruta = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        if (c.via == Via::ConfiguracionDelConjunto) {
            // The data set's own settings, written as the program writes them on a save.
            const int antes = FuenteRejilla.Tamano;
            RutaDatos = ruta;
            FuenteRejilla.Tamano = 12;
            ASSERT_TRUE(EscribirConfig(2));
            RutaDatos.clear();
            FuenteRejilla.Tamano = antes;
        }
        ASSERT_TRUE(AbrirDatos(ruta));
        if (c.via == Via::CajaDeTamano) {
            ASSERT_TRUE(ElegirEnLista(v.Componente<QComboBox>("OvcComboSizeFontBox"), QStringLiteral("12")));
            Asentar();
        }
        ASSERT_EQ(FuenteRejilla.Tamano, 12);
    }
};

TEST_P(NombresALaVista, ElNombreSeVeJuntoASuPonderacionYActividad)
{
    const CasoNombres &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirADocePuntos(c));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*m, "PageControl"), QStringLiteral("Nombres de asig")));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g); }));
    ASSERT_EQ(g->font().pointSize(), 12) << "the grid is not at the grid font";
    const QStringList cortados = TextosCortados(*g);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u',').toStdString();

    // The user clicks the first name and goes along the row with Tab to its activity.
    ClicCelda(g, 0, Columna(g, campo::NOMBRE));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_EQ(g->currentIndex().column(), Columna(g, campo::ACTIV));
    Dejar(50);
    const QRect vista = g->viewport()->rect();
    for (const char *campo : {campo::NOMBRE, campo::POND, campo::ACTIV}) {
        const QRect celda = g->visualRect(g->model()->index(0, Columna(g, campo)));
        EXPECT_TRUE(vista.contains(celda)) << campo << " shows at " << celda.left() << ".." << celda.right()
                                           << " of a view " << vista.width() << " wide";
    }
}

// 12 points picked in the size box, and brought by the data set's own settings, which set the
// side panel's width too (in a 1024 window they leave the grid a view of about 590 pixels).
INSTANTIATE_TEST_SUITE_P(
    Ventanas, NombresALaVista,
    ::testing::Values(CasoNombres{"Caja1024", Via::CajaDeTamano, 1024, 768},
                      CasoNombres{"Caja1280", Via::CajaDeTamano, 1280, 1000},
                      CasoNombres{"Configuracion1024", Via::ConfiguracionDelConjunto, 1024, 768},
                      CasoNombres{"Configuracion1600", Via::ConfiguracionDelConjunto, 1600, 1000}),
    [](const ::testing::TestParamInfo<CasoNombres> &i) { return std::string(i.param.nombre); });

} // namespace
