// Where the first keys go when a wizard or a dialog with a grid opens, or a line is begun by the
// navigator's "+", on a real display: into the control drawn as current, so that what the user
// types at once is kept there.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/escuela.h"
#include "comun/gui/encolado.h"
#include "comun/gui/guion_dialogos.h"
#include "plataforma/gui/navegadordatos.h"
#include "principal/campos.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

class TecladoAlAbrir : public ProgramaEnPantalla {
protected:
    // The data-entry wizard from the start menu (a new, empty data set), on the screen; the strip.
    QWidget *AbrirAsistenteDeDatos()
    {
        Arrancar();
        // The new data set's general parameters come first, taken as they are.
        GuionDialogos parametros({[](QWidget *d) { Clic(Componente<QPushButton>(*d, "BOK")); }});
        EXPECT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(),
                                  {ventana->Componente<QMenu>("MArchivos0"), ventana->Componente<QMenu>("MAsistentes1")},
                                  ventana->Componente<QAction>("MAsistenteEntrarDatos1")));
        EXPECT_TRUE(parametros.Terminado()) << "no general parameters were asked";
        auto *tira = ventana->findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
        if (!tira || !QTest::qWaitForWindowExposed(tira, Espera)) return nullptr;
        EXPECT_TRUE(EsperarLoEncolado());
        return tira;
    }
};

// The step of the data-entry wizard the keys are typed in.
struct CasoAsistente {
    const char *nombre;
    int siguientes;         // "Siguiente" clicked so many times after the wizard opened
    PaginaDatos pagina;     // the page the step shows
    const char *rejilla;    // its grid drawn with a current cell ("" when a record's field)
    const char *campo;      // the grid's field the typing lands in, or the record's field
};

void PrintTo(const CasoAsistente &c, std::ostream *os) { *os << c.nombre; }

class AsistenteDeDatos : public TecladoAlAbrir, public ::testing::WithParamInterface<CasoAsistente> {};

} // namespace

// The wizard opens (or goes to a step) with its page's current cell drawn: "MAT" typed at once
// and Tab keep MAT in that cell, on the line drawn current.
TEST_P(AsistenteDeDatos, LoPrimeroTecleadoQuedaEnLaCeldaActual)
{
    const CasoAsistente &c = GetParam();
    QWidget *tira = AbrirAsistenteDeDatos();
    ASSERT_NE(tira, nullptr) << "the wizard did not open";
    for (int i = 0; i < c.siguientes; ++i) {
        auto *paso = tira->findChild<QLabel *>(QStringLiteral("LTexto"));
        const QString antes = paso->text();
        Clic(Boton(tira, QStringLiteral("Siguiente")));
        ASSERT_TRUE(EsperarQue([&] { return paso->text() != antes; })) << "the wizard stayed on its step";
    }
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(m->PaginaDe(c.pagina)); })) << "the step's page is not shown";
    ASSERT_TRUE(EsperarLoEncolado());
    if (!*c.rejilla) {
        // A page with no record yet: its first field, drawn with the text cursor, takes them.
        auto *campo = Componente<QLineEdit>(*m, c.campo);
        ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
        EXPECT_EQ(campo->text().trimmed().toStdString(), "MAT") << "the first keys were lost";
        return;
    }
    auto *g = Componente<RejillaDatos>(*m, c.rejilla);
    const int col = Columna(g, c.campo);
    ASSERT_EQ(g->currentIndex().column(), col) << "the grid's current cell is not the one typed into";
    const int fila = g->currentIndex().row();
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(TextoCelda(g, fila, col).trimmed().toStdString(), "MAT") << "the first keys were lost";
}

INSTANTIATE_TEST_SUITE_P(
    Pasos, AsistenteDeDatos,
    ::testing::Values(CasoAsistente{"AlAbrir", 0, PaginaDatos::NomAsg, "DBGridNomAsg", campo::ABREV},
                      CasoAsistente{"PasoDeProfesores", 1, PaginaDatos::Profes, "", "wwDBEditAbrevProf"}),
    [](const ::testing::TestParamInfo<CasoAsistente> &i) { return std::string(i.param.nombre); });

namespace {

// A dialog of the teachers' or rooms' page with a grid and a navigator.
struct CasoMas {
    const char *nombre;
    PaginaDatos pagina;
    const char *boton;     // the page's button that opens the dialog
    const char *rejilla;   // the dialog's grid
    const char *campo;     // the field a new line is typed from
};

void PrintTo(const CasoMas &c, std::ostream *os) { *os << c.nombre; }

class MasDeNavegador : public TecladoAlAbrir, public ::testing::WithParamInterface<CasoMas> {};

} // namespace

// "+" of the dialog's navigator begins a line drawn current: the keys typed next go into it (not
// into "Abreviatura empieza con" or nowhere), and OK adds what was typed.
TEST_P(MasDeNavegador, LaLineaNuevaTomaLasTeclas)
{
    const CasoMas &c = GetParam();
    Arrancar();
    VaciarDatos();
    escuela::CrearEscuela();
    ventana->MostrarMarcoDatos(0);
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    std::string prefijo, tecleado;
    int filas = -1, fila = -1;
    GuionDialogos guion({[&](QWidget *d) {
        auto *g = Componente<RejillaDatos>(*d, c.rejilla);
        auto *nav = Componente<NavegadorDatos>(*d, "wwDBNavigator1");
        prefijo = Componente<QLineEdit>(*d, "EdAbrevEmpieza")->text().toStdString();
        Clic(nav->BotonDe(NavegadorDatos::Insertar));
        ASSERT_TRUE(EsperarLoEncolado());
        filas = g->model()->rowCount();
        fila = g->currentIndex().row();
        ASSERT_TRUE(Teclear(QStringLiteral("QQ")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        tecleado = TextoCelda(g, fila, Columna(g, c.campo)).trimmed().toStdString();
        EXPECT_EQ(Componente<QLineEdit>(*d, "EdAbrevEmpieza")->text().toStdString(), prefijo)
            << "the keys went to \"Abreviatura empieza con\"";
        Clic(Boton(d, QStringLiteral("Cancelar")));
    }});
    Clic(Componente<QPushButton>(*m, c.boton));
    ASSERT_TRUE(EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
        << "the dialog did not come or did not close";
    EXPECT_GE(fila, 0) << "\"+\" drew no line current";
    EXPECT_EQ(tecleado, "QQ") << "the new line did not take the keys";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, MasDeNavegador,
    ::testing::Values(CasoMas{"Profesores", PaginaDatos::Profes, "BAnadirProfes", "DBGridProfes", campo::ABREV},
                      CasoMas{"Aulas", PaginaDatos::Aulas, "BAnadirAulas", "DBGridAulas", campo::ABREV}),
    [](const ::testing::TestParamInfo<CasoMas> &i) { return std::string(i.param.nombre); });
