// The subject names grid at the grid font of 12 points, on a real display: a subject's name, its
// weighting and its activity show together in the view, in windows 1024 to 1600 pixels wide
// beside the side panel, and the titles and texts are whole. The 12 points come as a user sets
// them: picked in the tool bar's size box, or with the data set whose own settings hold them.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/fila_tabla.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "intercambio/plantillas.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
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

class ADocePuntos : public ProgramaEnPantalla {
protected:
    // A synthetic school opened through "Archivos" with the window at the case's size, and the
    // grid font at 12 as the case brings it; `retocar` changes the school before it is opened.
    void AbrirADocePuntos(const CasoNombres &c, const std::function<void(const std::string &)> &retocar = {})
    {
        TMainForm &v = Arrancar();
        v.resize(c.ancho, c.alto);
        EXPECT_TRUE(EsperarLoEncolado());   // laid out at the new size
        const std::string ruta = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        if (retocar) retocar(ruta);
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

class NombresALaVista : public ADocePuntos, public ::testing::WithParamInterface<CasoNombres> {};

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
    EXPECT_TRUE(EsperarLoEncolado());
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

// The other lists of long names, with the grid font at 12 points: the templates window's subject
// names (a window of its own size and font) show their title as it opens and a name beside its
// weighting; a department's teachers, beside its lines, read whole.
enum class Lista { Plantillas, ProfesDepart };

struct CasoLista {
    const char *nombre;
    Lista lista;
    int ancho, alto;   // the main window's
};

void PrintTo(const CasoLista &c, std::ostream *os) { *os << c.nombre; }

class ListasALaVista : public ADocePuntos, public ::testing::WithParamInterface<CasoLista> {
protected:
    // The column's title stands in the view where its grid puts it.
    static void VerTitulo(RejillaDatos *g, const char *campo)
    {
        const int c = Columna(g, campo);
        QHeaderView *h = g->horizontalHeader();
        const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
        const int ancho = h->fontMetrics().horizontalAdvance(titulo);
        // A title stands in the middle of its column unless the grid puts it elsewhere.
        QFont fuente = h->font();
        QColor fondo;
        Qt::Alignment alineacion = Qt::AlignCenter;
        if (g->AtributosTitulo) g->AtributosTitulo(QString::fromLatin1(campo), fuente, fondo, alineacion);
        const int izquierda = h->sectionViewportPosition(c);
        const int desde = alineacion & Qt::AlignLeft ? izquierda : izquierda + (h->sectionSize(c) - ancho) / 2;
        EXPECT_LE(std::max(izquierda, desde) + ancho, h->viewport()->width())
            << campo << "'s title '" << titulo.toStdString() << "' stands past a view " << h->viewport()->width()
            << " wide";
    }

    // The text of column `campo` stands whole in the view on each of the first `filas` lines.
    static void VerTextos(RejillaDatos *g, const char *campo, int filas)
    {
        const int c = Columna(g, campo);
        const int vista = g->viewport()->width();
        const int margen = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        for (int f = 0; f < std::min(filas, g->model()->rowCount()); ++f) {
            const QRect celda = g->visualRect(g->model()->index(f, c));
            const QString texto = g->model()->index(f, c).data().toString();
            EXPECT_GE(celda.left(), 0) << "'" << texto.toStdString() << "' starts out of the view";
            EXPECT_LE(celda.left() + g->fontMetrics().horizontalAdvance(texto) + margen, vista)
                << "'" << texto.toStdString() << "' from " << celda.left() << " in a view " << vista << " wide";
        }
    }
};

TEST_P(ListasALaVista, ElNombreSeLeeEntero)
{
    const CasoLista &c = GetParam();
    // Teachers with names as long as a school's staff list has them.
    const std::function<void(const std::string &)> nombresLargos = [](const std::string &ruta) {
        for (int p = 0; p < NumProfes; ++p) {
            const std::string largo = std::string("Mar\xED" "a del Carmen ") + Profes[p].NOMBRE;
            std::snprintf(Profes[p].NOMBRE, sizeof Profes[p].NOMBRE, "%s", largo.c_str());
        }
        ASSERT_TRUE(EscribirArchivoDatos(ruta.c_str()));
    };
    ASSERT_NO_FATAL_FAILURE(AbrirADocePuntos({c.nombre, Via::CajaDeTamano, c.ancho, c.alto},
                                             c.lista == Lista::ProfesDepart ? nombresLargos : nullptr));
    if (c.lista == Lista::ProfesDepart) {
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*m, "PageControl"), QStringLiteral("Depart.")));
        RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridProfesDepart");
        ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g) && g->model()->rowCount() > 0; }));
        ASSERT_EQ(g->font().pointSize(), 12) << "the list is not at the grid font";
        VerTitulo(g, campo::NOMBRE);
        VerTextos(g, campo::NOMBRE, g->model()->rowCount());
        return;
    }
    // A template with a subject of a long name, opened from "Utilidades".
    std::filesystem::create_directories(CarpetaPlantilla("ESO"));
    CompletarPlantilla("ESO");
    EscribirFila(CarpetaPlantilla("ESO"), "NomAsgpl.dbf",
                 {{"N", "1"}, {"ABREV", "CCN"}, {"NOMBRE", "Ciencias de la Naturaleza y Salud"}, {"POND", "3"}});
    bool visto = false;
    AlAbrirse plantillas([&](QWidget *w) {
        RejillaDatos *g = Componente<RejillaDatos>(*w, "DBGridNomAsgPl");
        if (!EsperarQue([g] { return Alcanzable(g) && g->model()->rowCount() > 0; }))
            return ADD_FAILURE() << "the template's names do not show";
        // The names' title shows as the window opens; the user clicks the name and goes on with
        // Tab to its weighting.
        VerTitulo(g, campo::NOMBRE);
        ClicCelda(g, 0, Columna(g, campo::NOMBRE));
        EXPECT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_EQ(g->currentIndex().column(), Columna(g, campo::POND));
        EXPECT_TRUE(EsperarLoEncolado());
        for (const char *campo : {campo::NOMBRE, campo::POND}) VerTextos(g, campo, 1);
        Clic(Componente<QPushButton>(*w, "BSalir"));
        visto = true;
    });
    ASSERT_TRUE(Elegir("MUtilidades", "MConfigurarPlantillas"));
    ASSERT_TRUE(EsperarQue([&] { return visto && !QApplication::activeModalWidget(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Ventanas, ListasALaVista,
    ::testing::Values(CasoLista{"Plantillas", Lista::Plantillas, 1024, 768},
                      CasoLista{"ProfesDepart1024", Lista::ProfesDepart, 1024, 768},
                      CasoLista{"ProfesDepart1280", Lista::ProfesDepart, 1280, 1000}),
    [](const ::testing::TestParamInfo<CasoLista> &i) { return std::string(i.param.nombre); });

} // namespace
