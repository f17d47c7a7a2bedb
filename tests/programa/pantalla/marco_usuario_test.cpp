// The data frame used as a user does on a real display, with keys and clicks only: a menu
// opened over the sessions grid, the find dialog called from a grid, an edit cancelled with
// Escape, the side forms beside their pages, week marks copied from one teacher to another, a
// new line left untouched, the first name of a new data set, and a page left from a record edit.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/lineadepart.h"
#include "datos/Error.h"
#include "datos/gui/FormPref.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/DistriConex.h"
#include "intercambio/gui/FormColor.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "programa/FormBuscar.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWindow>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace usuario;

class MarcoUsuario : public ProgramaPrueba {
protected:
    // The program with the small school of escuela.h and `extra` more lines of mathematics for
    // group 1A (so that the sessions grid scrolls), and what `retocar` adds, its data frame and a
    // solution frame open.
    TMarcoDatos *AbrirEscuela(int extra = 0, const std::function<void()> &retocar = {})
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        for (int i = 0; i < extra; ++i) escuela::NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1");
        if (retocar) retocar();
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        Asentar();
        return MarcoDatosActual();
    }

    // The program's window, whole on the screen wherever the window manager put the one before.
    TMainForm &Arrancar()
    {
        // A data set read anew starts without the errors of the one before.
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        EXPECT_TRUE(Mostrar(&v));
        return v;
    }

    // The window laid out and active again after its frames came, as before a user's first
    // click.
    void Asentar() { EXPECT_TRUE(Asentada(ventana.get())); }

    static int Columna(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }

    // A data set just shown, as the user finds it once the window is settled: its names page with
    // the colour form beside it at its usable size, and Down moving the names grid. `sinDatos`
    // says what failed when no data frame came.
    void VerPaginaDeNombresConTeclado(const char *sinDatos)
    {
        Asentar();
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr) << sinDatos;
        ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
        auto *color = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
        EXPECT_TRUE(color && TamanoUsable(color)) << "no usable colour form beside the names page";
        RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
        ASSERT_EQ(g->currentIndex().row(), 0);
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        EXPECT_EQ(g->currentIndex().row(), 1)
            << "the key went to " << (Foco() ? Foco()->metaObject()->className() : "nothing");
    }

    static std::string Texto(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }

    // Utilidades > Fuente (`menu`, `entrada`): 12 clicked in the dialog's list of sizes, then its
    // OK.
    void ElegirDocePuntos(TMainForm &v, const char *menu, const char *entrada)
    {
        AlAbrirse fuente([](QWidget *d) {
            bool elegido = false;
            for (QListView *l : d->findChildren<QListView *>()) {
                const QModelIndexList doce = l->model()->match(l->model()->index(0, 0), Qt::DisplayRole,
                                                               QStringLiteral("12"), 1, Qt::MatchExactly);
                if (doce.isEmpty()) continue;
                l->scrollTo(doce.first());
                Clic(l->viewport(), l->visualRect(doce.first()).center());
                elegido = true;
                break;
            }
            ASSERT_TRUE(elegido) << "no size 12 in the font dialog";
            auto *botones = d->findChild<QDialogButtonBox *>();
            ASSERT_NE(botones, nullptr);
            Clic(botones->button(QDialogButtonBox::Ok));
        });
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>(menu)},
                                  v.Componente<QAction>(entrada)));
        ASSERT_TRUE(fuente.Respondido()) << "no font dialog came";
        EXPECT_TRUE(EsperarLoEncolado());
        ASSERT_EQ(FuenteRejilla.Tamano, 12);
    }
};

// Opening a menu over the sessions grid and closing it leaves the grid where the user had it:
// a double click where the last line was, 9 typed and Enter, gives that line 9 hours and no
// other line changes.
TEST_F(MarcoUsuario, UnMenuAbiertoNoMueveLaRejillaNiLaLineaActual)
{
    TMarcoDatos *m = AbrirEscuela(60);
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Asig);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    const int horas = Columna(g, "NHORAS");
    ClicCelda(g, 0, horas);
    ASSERT_TRUE(Tecla(Qt::Key_End, Qt::ControlModifier));
    const int ultima = g->model()->rowCount() - 1;
    ASSERT_EQ(g->currentIndex().row(), ultima);
    const int id = g->Tabla()->FieldByName("ID")->AsInteger();
    const QPoint donde = g->visualRect(g->model()->index(ultima, horas)).center();
    ASSERT_TRUE(g->viewport()->rect().contains(donde));
    std::vector<std::string> antes;
    for (int i = 0; i < NumLineasAsig; ++i) antes.push_back(LineasAsig[i].NHORAS);

    QMenuBar *barra = ventana->Partes().menus.Actual();
    ASSERT_TRUE(AbrirMenu(barra, ventana->Componente<QMenu>("MDatos")));
    QTest::keyClick(ventana->Componente<QMenu>("MDatos"), Qt::Key_Escape);
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_FALSE(ventana->Componente<QMenu>("MDatos")->isVisible());

    DobleClic(g->viewport(), donde);
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_TRUE(Teclear(QStringLiteral("9")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    EXPECT_TRUE(EsperarLoEncolado());
    for (int i = 0; i < NumLineasAsig; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(LineasAsig[i].NHORAS, i == id ? "9" : antes[static_cast<size_t>(i)].c_str());
    }
}

// A grid whose lines are picked to copy, and the page that shows it.
struct RejillaDeLineas {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
};

class MenuEditarSobreRejilla : public MarcoUsuario, public ::testing::WithParamInterface<RejillaDeLineas> {};

// A line picked with Ctrl and a click, then "Copiar" chosen in the Editar menu by the mouse:
// opening the menu leaves the grid's selection and commands as they were, so Copiar can be
// chosen and, the line held, "Pegar" is offered next.
TEST_P(MenuEditarSobreRejilla, CopiarSeEligeConElRaton)
{
    // The department "-" has two lines (the small school has none of its own).
    TMarcoDatos *m = AbrirEscuela(0, [] {
        NuevaLineaDepart({"-", "MAT", "ESO", "1", "4", "1111", 1, ""}, {});
        NuevaLineaDepart({"-", "ING", "ESO", "1", "3", "111", 1, ""}, {});
    });
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(GetParam().pagina));
    RejillaDatos *g = Componente<RejillaDatos>(*m, GetParam().rejilla);
    ASSERT_GT(g->model()->rowCount(), 0);
    ClicCelda(g, 0, 1);
    ClicCelda(g, 0, 1, Qt::ControlModifier);
    ASSERT_TRUE(ventana->Componente<QAction>("MCopiar")->isEnabled()) << "the line was not picked";
    const auto elegir = [&](const char *entrada) {
        return ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>("MEditar")},
                             ventana->Componente<QAction>(entrada));
    };
    ASSERT_TRUE(elegir("MCopiar"));
    ASSERT_TRUE(EsperarQue([&] { return !ventana->Componente<QMenu>("MEditar")->isVisible(); }));
    EXPECT_TRUE(ventana->Componente<QAction>("MPegar")->isEnabled()) << "nothing was copied";
}

INSTANTIATE_TEST_SUITE_P(Paginas, MenuEditarSobreRejilla,
                         ::testing::Values(RejillaDeLineas{"Depart", PaginaDatos::Depart, "DBGridAsigDepart"},
                                           RejillaDeLineas{"Sesiones", PaginaDatos::Asig, "DBGridAsig"}),
                         [](const ::testing::TestParamInfo<RejillaDeLineas> &i) { return std::string(i.param.nombre); });

// The find dialog called from a grid with Ctrl+U comes up on the screen and stays, and the
// grid keeps its current row.
TEST_F(MarcoUsuario, ElDialogoBuscarApareceDesdeLaRejilla)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ClicCelda(g, 4, Columna(g, "PROF"));
    ASSERT_EQ(g->currentIndex().row(), 4);
    ASSERT_TRUE(Tecla(Qt::Key_U, Qt::ControlModifier));
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(ventana->findChild<TFormBuscar *>()); }))
        << "the find dialog did not come on the screen";
    QWidget *buscar = ventana->findChild<TFormBuscar *>();
    ASSERT_NE(buscar, nullptr);
    EXPECT_TRUE(Expuesta(buscar)) << "the find dialog is not on the screen";
    EXPECT_EQ(g->currentIndex().row(), 4);
}

// An edit of a connection number cancelled with Escape leaves the line as it was, in the grid
// and in the data: another page shows the old connection.
TEST_F(MarcoUsuario, UnaEdicionCanceladaConEscapeNoQuedaEnLosDatos)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Conex));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Conex);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridConex");
    const int ncon = Columna(g, "NCON");
    int fila = 0;
    while (fila < g->model()->rowCount() && TextoCelda(g, fila, ncon).isEmpty()) ++fila;
    ASSERT_LT(fila, g->model()->rowCount()) << "no line of the connection shown";
    ClicCelda(g, fila, ncon);
    ASSERT_EQ(g->currentIndex().row(), fila);
    const QString antes = TextoCelda(g, fila, ncon);
    const int id = g->Tabla()->FieldByName("ID")->AsInteger();
    ASSERT_EQ(LineasAsig[id].NCON, escuela::ConexionEF);
    ASSERT_TRUE(Tecla(Qt::Key_F2));
    ASSERT_TRUE(Teclear(QStringLiteral("7")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    EXPECT_EQ(TextoCelda(g, fila, ncon), antes);
    EXPECT_EQ(LineasAsig[id].NCON, escuela::ConexionEF) << "the cancelled edit is in the line";

    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    EXPECT_EQ(LineasAsig[id].NCON, escuela::ConexionEF);
    TTabla &asig = *Componente<RejillaDatos>(*m, "DBGridAsig")->Tabla();
    for (int f = 0; f < asig.RecordCount(); ++f)
        EXPECT_EQ(asig.AsStringEnFila(f, asig.FieldByName("NCON")->Index()).find('7'), std::string::npos) << "row " << f;
}

// The side forms fill the side panel beside their pages and are used by clicks: the names'
// colour button opens its dialog, the distribution's buttons are all reachable and "Actualizar"
// lays the connection out.
TEST_F(MarcoUsuario, LasFormasLateralesLlenanSuPanelYSeUsanConClics)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(nombres, 0, Columna(nombres, "NOMBRE"));
    EXPECT_TRUE(EsperarLoEncolado());   // the form the click brought laid out in the panel
    auto *color = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
    ASSERT_NE(color, nullptr) << "no colour form beside the names page";
    const QSize panel = ventana->Componente<QFrame>("PanelInfo")->contentsRect().size();
    EXPECT_TRUE(TamanoUsable(color, {panel.width() - 20, panel.height() / 2}));
    EXPECT_TRUE(Alcanzable(color->BColorAsig));
    {
        auto cancelar = std::make_unique<AlAbrirse>([](QWidget *d) {
            if (auto *q = qobject_cast<QDialog *>(d)) q->reject();
        });
        Clic(color->BColorAsig);
        EXPECT_TRUE(cancelar->Respondido()) << "no colour dialog came";
    }

    ClicPestana(m->PaginaDe(PaginaDatos::Conex));
    auto *distri = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormDistriConex *>();
    ASSERT_NE(distri, nullptr) << "no distribution form beside the connections page";
    EXPECT_TRUE(TamanoUsable(distri, {panel.width() - 20, panel.height() / 2}));
    for (const char *b : {"BColorConex", "BActDistribSes"})
        EXPECT_TRUE(Alcanzable(Componente<QPushButton>(*distri, b))) << b;
    EXPECT_TRUE(Alcanzable(Componente<RejillaDibujo>(*distri, "DGConex")));
    Clic(Componente<QPushButton>(*distri, "BActDistribSes"));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(distri->Distribucion.HayConexion());
}

// A data set opened from the menu leaves the keyboard in the page shown: Down moves the names
// grid at once, and the names page has its colour form beside it.
TEST_F(MarcoUsuario, AlAbrirDatosElTecladoEstaEnLaPagina)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    dialogos.ResponderArchivo(ruta);
    QMenuBar *barra = v.Partes().menus.Actual();
    ASSERT_TRUE(ElegirEnMenus(barra, {v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MAbrirDatos0")));
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_EQ(g->currentIndex().row(), 0);
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    EXPECT_EQ(g->currentIndex().row(), 1) << "the key went nowhere";
    auto *color = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
    ASSERT_NE(color, nullptr) << "no colour form beside the names page";
    EXPECT_TRUE(Expuesta(color));
}

// A data set without a configuration file of its own, opened through the desktop's file dialog
// from the tool bar's open button, its path typed into the dialog's name box and Enter pressed at
// once, as a quick typist does (the dialog's list of completions opens under the box a moment
// later and is still up when the dialog closes). Once the window manager has given the window
// back, the side panel shows the names page's colour form at its usable size, and Down moves the
// names grid.
TEST_F(MarcoUsuario, AlAbrirDatosConElDialogoDelEscritorioElTecladoEstaEnLaPagina)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_FALSE(std::filesystem::exists(carpeta / "ESCUELA.CFG"));
    DialogosQt escritorio;
    InstaladaDurante<DialogosComunes> conEscritorio(&escritorio);
    bool tecleado = false;
    AlAbrirse dialogo([&](QWidget *d) {
        ASSERT_NE(qobject_cast<QFileDialog *>(d), nullptr) << "not a file dialog: " << d->windowTitle().toStdString();
        ASSERT_NE(EsperarFocoEn<QLineEdit>(), nullptr) << "the name box does not hold the keyboard";
        ASSERT_TRUE(Teclear(QString::fromStdString(ruta)));
        // Enter goes where the window system sends it: the window that holds the keyboard.
        QWindow *aqui = QGuiApplication::focusWindow();
        ASSERT_NE(aqui, nullptr);
        QTest::keyClick(aqui, Qt::Key_Return);
        tecleado = true;
    });
    Clic(v.Componente<QToolButton>("SpeedButton8"));   // "Abrir datos"
    ASSERT_TRUE(tecleado) << "no file dialog came";
    VerPaginaDeNombresConTeclado("the data set was not opened");
}

// Marks copied from one teacher and pasted on the next are written when the user clicks back
// into the teacher's record.
TEST_F(MarcoUsuario, LasMarcasPegadasSeGuardanAlSalirDeLaForma)
{
    TMainForm &v = Arrancar();
    VaciarDatos();
    escuela::CrearEscuela();
    std::memset(Profes[escuela::ANA].Cuadro, 'x', 12);
    v.MostrarMarcoDatos(0);
    v.AbrirMarcoSoluc();
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Primero));
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_EQ(Texto(DataMod->TablaProf, "ABREV"), "ANA");
    auto *pref = v.Componente<QFrame>("PanelInfo")->findChild<TFormPref *>();
    ASSERT_NE(pref, nullptr);
    Clic(Componente<QPushButton>(*pref, "BCopiar"));
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Siguiente));
    EXPECT_TRUE(EsperarLoEncolado());
    const std::string otro = Texto(DataMod->TablaProf, "ABREV");
    ASSERT_NE(otro, "ANA");
    const int idOtro = DataMod->TablaProf.FieldByName("ID")->AsInteger();
    Clic(Componente<QPushButton>(*pref, "BPegar"));
    Clic(Componente<EdicionCampoMascara>(*m, "wwDBEditNombreProf"));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(std::string(Profes[idOtro].Cuadro, 12), std::string(12, 'x')) << otro << " did not take the marks";
    EXPECT_EQ(Texto(DataMod->TablaProf, "ABREV"), otro);
    EXPECT_EQ(Texto(DataMod->TablaProf, "CUAD1").substr(0, 12), std::string(12, 'x'));
}

// Down past the last session line opens a new line; Up at once drops it untouched, and the
// data keep no line for it.
TEST_F(MarcoUsuario, UnaLineaNuevaSinTocarSeDescarta)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    const int filas = g->model()->rowCount();
    const int lineas = NumLineasAsig;
    ClicCelda(g, filas - 1, Columna(g, "ASIG"));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(g->model()->rowCount(), filas + 1);
    EXPECT_EQ(TextoCelda(g, filas, Columna(g, "ASIG")), QStringLiteral("."));
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(g->model()->rowCount(), filas);
    EXPECT_EQ(NumLineasAsig, lineas);
    for (int i = 0; i < NumLineasAsig; ++i) EXPECT_STRNE(LineasAsig[i].ASIG, "-") << i;
}

// A new data set shows a row on the names page to type the first name into, and a line on the
// sessions page.
TEST_F(MarcoUsuario, LaPaginaDeNombresDeUnConjuntoNuevoTieneFila)
{
    TMainForm &v = Arrancar();
    GuionDialogos parametros({[](QWidget *) { Componente<QPushButton>(*FormParaGen, "BOK")->click(); }});
    v.Componente<QAction>("MNuevosDatos")->trigger();
    ASSERT_EQ(parametros.Hechos(), 1);
    ASSERT_TRUE(Asentada(ventana.get()));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_EQ(g->model()->rowCount(), 1) << "no row to type in";
    ClicCelda(g, 0, Columna(g, "ABREV"));
    ASSERT_TRUE(Tecla(Qt::Key_F2));
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(NumNomAsig, 1);
    EXPECT_STREQ(NomAsigs[0].ABREV, "MAT");

    // The sessions page without lines offers one the same way.
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Asig);
    EXPECT_EQ(Componente<RejillaDatos>(*m, "DBGridAsig")->model()->rowCount(), 1) << "no line to type in";
}

// Leaving the groups page from a record edit by a click on another page's tab runs the
// groups page's own check, not the full one, and the focus stays in the data frame.
TEST_F(MarcoUsuario, CambiarDePaginaDesdeUnaFichaNoCompruebaTodo)
{
    TMainForm &v = Arrancar();
    VaciarDatos();
    escuela::CrearEscuela();
    // A fault only the names' check finds: two names with one abbreviation.
    escuela::NuevaAsignatura("MAT", "Otra");
    v.MostrarMarcoDatos(0);
    v.AbrirMarcoSoluc();
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Grupos));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Grupos);
    Clic(Componente<EdicionCampoEntero>(*m, "wwDBEditNumAlumGrup"));
    ASSERT_TRUE(Teclear(QStringLiteral("3")));
    ClicPestana(m->PaginaDe(PaginaDatos::Aulas));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Aulas);
    EXPECT_TRUE(m->isAncestorOf(Foco())) << "the focus left the data frame";
    TTabla &errores = DataMod->TablaErrores;
    for (int f = 0; errores.Active() && f < errores.RecordCount(); ++f)
        EXPECT_EQ(errores.AsStringEnFila(f, errores.FieldByName("TABLA")->Index()).find("NOMASG"), std::string::npos)
            << "the names were checked: " << errores.AsStringEnFila(f, errores.FieldByName("TEXTO")->Index());
}

// Two timetables merged through the wizard, every step clicked: the merged data set shows with
// the keyboard in its names page, as one opened from a file does: the side panel shows the colour
// form at its usable size, and Down moves the names grid.
TEST_F(MarcoUsuario, AlCombinarHorariosElTecladoEstaEnLaPagina)
{
    TMainForm &v = Arrancar();
    // Two solved schools, saved as the program saves them.
    const std::string a = carpeta / "A.DAT", b = carpeta / "B.DAT";
    for (const std::string &ruta : {a, b}) {
        escuela::CrearEscuelaColocada();
        ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    }
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    dialogos.ResponderArchivo(a);
    dialogos.ResponderArchivo(b);
    QMenuBar *barra = v.Partes().menus.Actual();
    int pasos = 0;
    AlAbrirse asistente([&](QWidget *w) {
        for (const char *boton : {"Horario 1", "Horario 2", "Siguiente", "Siguiente"}) {
            QAbstractButton *bt = Boton(w, QString::fromLatin1(boton));
            ASSERT_NE(bt, nullptr) << "no button " << boton;
            Clic(bt);
            EXPECT_TRUE(EsperarLoEncolado());
            ++pasos;
        }
    });
    ASSERT_TRUE(ElegirEnMenus(barra, {v.Componente<QMenu>("MArchivos0"), v.Componente<QMenu>("MAsistentes1")},
                              v.Componente<QAction>("MAsistenteCombinarHorarios1")));
    ASSERT_EQ(pasos, 4) << "the wizard did not come or stopped";
    VerPaginaDeNombresConTeclado("nothing merged");
}

// Captions shown whole on a desktop whose fonts are wider than the window was drawn for: the tool
// bar's font box shows the whole name of the grid's font, and with the data panel at the width
// the layout button "Ver Datos y Solución" leaves it, the departments page's buttons show their
// whole captions.
TEST_F(MarcoUsuario, LosTitulosSeVenEnteros)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(nombres, 0, Columna(nombres, "NOMBRE"));
    EXPECT_TRUE(EsperarLoEncolado());
    auto *fuente = ventana->Componente<QComboBox>("OvcFontComboBox");
    ASSERT_TRUE(Expuesta(fuente)) << "the data tools are not shown";
    QLineEdit *nombre = fuente->lineEdit();
    const QString visto = nombre->text();
    ASSERT_FALSE(visto.isEmpty());
    // The line edit keeps 2 pixels each side of its text.
    const int texto = nombre->fontMetrics().horizontalAdvance(visto) + 4;
    const QMargins margen = nombre->textMargins();
    EXPECT_GE(nombre->contentsRect().width() - margen.left() - margen.right(), texto)
        << "the font box shows only part of '" << visto.toStdString() << "'";
    EXPECT_TRUE(TamanoUsable(nombre, nombre->size()));

    Clic(ventana->Componente<QToolButton>("SBLayout1"));   // "Ver Datos y Solución"
    EXPECT_TRUE(EsperarLoEncolado());
    ClicPestana(m->PaginaDe(PaginaDatos::Depart));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Depart);
    const int marco = m->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (const char *nombreBoton : {"BCrearAsignaturas", "BExportarDepart", "BImportarDepart", "BMarcarDepart",
                                    "BDesmarcarDepart"}) {
        auto *b = m->findChild<QPushButton *>(QString::fromLatin1(nombreBoton));
        ASSERT_NE(b, nullptr) << nombreBoton;
        const QString titulo = SinAcelerador(b->text());
        const int necesario = b->fontMetrics().horizontalAdvance(titulo) + 2 * marco;
        EXPECT_TRUE(TamanoUsable(b, QSize(necesario, b->fontMetrics().height())))
            << "'" << titulo.toStdString() << "' is cut";
    }
}

} // namespace

namespace {

// The names page shows its names sorted by abbreviation from the start: looking at another page
// and coming back leaves the order the user saw (the school's names were entered out of order).
TEST_F(MarcoUsuario, VerOtraPaginaNoReordenaLosNombres)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    const auto vistos = [&] {
        QStringList r;
        const int c = Columna(nombres, "ABREV");
        for (int f = 0; f < nombres->model()->rowCount(); ++f) r << TextoCelda(nombres, f, c).trimmed();
        return r;
    };
    const QStringList antes = vistos();
    EXPECT_EQ(antes.join(u' ').toStdString(), "EF ING LEN MAT");

    ClicPestana(m->PaginaDe(PaginaDatos::Depart));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Depart);
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
    EXPECT_EQ(vistos().join(u' ').toStdString(), antes.join(u' ').toStdString());
}

} // namespace

namespace {

// A name being typed in its cell, the editor still open, and the cell left by some way other than
// a key of the grid: whatever way the user leaves, the typed name is in the line, in the data that
// are saved, and shown when he comes back to the names page.
TEST_F(MarcoUsuario, DejarUnaCeldaAbiertaPorCualquierSitioGuardaLoTecleado)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    TMainForm &v = *ventana;
    const auto cancelarModal = [] {
        return std::make_unique<AlAbrirse>([](QWidget *d) {
            auto *botones = d->findChild<QDialogButtonBox *>();
            QAbstractButton *b = botones ? botones->button(QDialogButtonBox::Cancel) : nullptr;
            if (!b) b = d->findChild<QPushButton *>(QStringLiteral("BCancelar"));
            ASSERT_NE(b, nullptr) << "no cancel button on " << d->windowTitle().toStdString();
            Clic(b);
        });
    };
    const auto elegirMenu = [&v](const char *menu, const char *entrada) {
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>(menu)}, v.Componente<QAction>(entrada)));
    };
    const struct {
        const char *como;
        std::function<void()> salir;
    } salidas[] = {
        {"a click on another page's tab", [&] { ClicPestana(m->PaginaDe(PaginaDatos::Profes)); }},
        {"Utilidades > Fuente, cancelled",
         [&] {
             auto cancelar = cancelarModal();
             elegirMenu("MUtilidades", "MFuente");
             EXPECT_TRUE(cancelar->Respondido()) << "no font dialog came";
         }},
        {"Datos > Parametros generales, cancelled",
         [&] {
             auto cancelar = cancelarModal();
             elegirMenu("MDatos", "MParametrosGenerales");
             EXPECT_TRUE(cancelar->Respondido()) << "no parameters dialog came";
         }},
        {"Soluciones > Sincronizar, a menu command with no dialog", [&] { elegirMenu("MSoluciones", "MSincro"); }},
        {"a layout button of the tool bar", [&] { Clic(v.Componente<QToolButton>("SBLayout1")); }},
        {"a click into the solution frame's timetable",
         [&] {
             auto *s = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
             ASSERT_NE(s, nullptr);
             RejillaDibujo *horario = EnPaginaDelante<RejillaDibujo>(*s);
             ASSERT_NE(horario, nullptr);
             Clic(horario->viewport(), horario->CellRect(1, 1).center());
         }},
        {"a click into the colour form beside the page",
         [&] {
             auto *color = v.Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
             ASSERT_NE(color, nullptr);
             Clic(color, QPoint(color->width() / 2, color->height() - 5));
         }},
    };
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    int caso = 0;
    for (const auto &s : salidas) {
        SCOPED_TRACE(s.como);
        if (m->Pagina() != PaginaDatos::NomAsg) ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
        ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
        const int fila = caso % g->model()->rowCount();
        const QString abrev = TextoCelda(g, fila, Columna(g, "ABREV"));
        const QString tecleado = QStringLiteral("Nombre tecleado %1").arg(++caso);
        ClicCelda(g, fila, Columna(g, "NOMBRE"));
        ASSERT_TRUE(Teclear(tecleado));
        ASSERT_NE(g->EditorAbierto(), nullptr);
        s.salir();
        EXPECT_TRUE(EsperarLoEncolado());
        if (::testing::Test::HasFatalFailure()) return;
        int id = -1;
        for (int i = 0; i < NumNomAsig; ++i)
            if (QString::fromLatin1(NomAsigs[i].ABREV) == abrev) id = i;
        ASSERT_GE(id, 0) << abrev.toStdString();
        EXPECT_EQ(std::string(NomAsigs[id].NOMBRE), tecleado.toStdString()) << "the name is not in the data";
        if (m->Pagina() != PaginaDatos::NomAsg) ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
        int vista = -1;
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, Columna(g, "ABREV")) == abrev) vista = f;
        ASSERT_GE(vista, 0);
        EXPECT_EQ(TextoCelda(g, vista, Columna(g, "NOMBRE")).toStdString(), tecleado.toStdString()) << "the grid does not show it";
    }
}

} // namespace

namespace {

// The grids show their titles and texts whole, in width and in height, at the font in use: at
// the program's own font, at 12 points chosen in Utilidades > Fuente, and once the data set
// is read again at 12 points. Every data page and every report page of the solution frame is
// looked at, each reached by a click on its tab.
TEST_F(MarcoUsuario, LasRejillasSeLeenEnterasConCadaTamanoDeLetra)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    const auto abrir = [&](const char *menu, const char *entrada) {
        dialogos.ResponderArchivo(ruta);
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>(menu)}, v.Componente<QAction>(entrada)));
        Asentar();
        ASSERT_NE(MarcoDatosActual(), nullptr);
        ASSERT_NE(MarcoSoluc.data(), nullptr);
    };
    // Every tab of the frame's page controls clicked in turn, nested ones too, and each grid
    // shown with its rows checked once.
    const auto revisar = [&](QWidget &marco) {
        QSet<RejillaDatos *> vistas;
        std::function<void(QTabWidget *)> recorrer = [&](QTabWidget *paginas) {
            QTabBar *barra = paginas->tabBar();
            for (int i = 0; i < paginas->count(); ++i) {
                if (!barra->isTabVisible(i) || !barra->isTabEnabled(i)) continue;
                ClicPestana(paginas->widget(i));
                ASSERT_EQ(paginas->currentIndex(), i) << barra->tabText(i).toStdString();
                for (RejillaDatos *g : paginas->currentWidget()->findChildren<RejillaDatos *>()) {
                    if (vistas.contains(g) || !g->isVisible() || !g->Tabla() || !g->Tabla()->Active()) continue;
                    vistas.insert(g);
                    const QStringList cortados = TextosCortados(*g);
                    EXPECT_TRUE(cortados.isEmpty()) << barra->tabText(i).toStdString() << " / "
                                                    << g->objectName().toStdString() << ": "
                                                    << cortados.join(u',').toStdString();
                }
                for (QTabWidget *dentro : paginas->currentWidget()->findChildren<QTabWidget *>())
                    if (dentro->isVisible()) recorrer(dentro);
            }
        };
        recorrer(Componente<QTabWidget>(marco, "PageControl"));
        EXPECT_GE(vistas.size(), 8);
    };
    const auto revisarTodo = [&](const char *cuando) {
        SCOPED_TRACE(cuando);
        revisar(*MarcoDatosActual());
        revisar(*MarcoSoluc.data());
    };

    abrir("MArchivos0", "MAbrirDatos0");
    if (HasFatalFailure()) return;
    revisarTodo("the program's font");
    ElegirDocePuntos(v, "MUtilidades", "MFuente");
    if (HasFatalFailure()) return;
    revisarTodo("12 points chosen");
    abrir("MArchivos", "MAbrirDatos");
    if (HasFatalFailure()) return;
    ASSERT_EQ(FuenteRejilla.Tamano, 12);
    revisarTodo("read again at 12 points");
}

} // namespace

namespace {

// "Cambio de textos en impresión de horarios" shows its two tables' titles and texts whole, at
// the program's font and after 12 points were chosen in Utilidades > Fuente.
TEST_F(MarcoUsuario, LosTextosDeImpresionDeHorariosSeLeenEnterosConCadaTamanoDeLetra)
{
    TMainForm &v = Arrancar();
    const auto revisar = [&](const char *cuando) {
        SCOPED_TRACE(cuando);
        AlAbrirse dialogo([](QWidget *d) {
            for (const char *nombre : {"OvcTableDias", "OvcTableHoras"}) {
                auto *t = d->findChild<QTableView *>(QString::fromLatin1(nombre));
                ASSERT_NE(t, nullptr) << nombre;
                const QStringList cortados = TextosCortados(*t);
                EXPECT_TRUE(cortados.isEmpty()) << nombre << ": " << cortados.join(u',').toStdString();
            }
            Clic(Boton(d, QStringLiteral("OK")));
        });
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MUtilidades0")},
                                  v.Componente<QAction>("MCambioTextosImpHorarios0")));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }))
            << "the dialog did not come or did not close";
    };
    revisar("the program's font");
    ElegirDocePuntos(v, "MUtilidades0", "MFuente0");
    if (HasFatalFailure()) return;
    revisar("12 points chosen");
}

} // namespace

namespace {

// A command that builds the frames again, chosen from its menu and its dialog answered.
struct Reconstruccion {
    const char *nombre;
    const char *menu;
    const char *entrada;
    std::function<void(QWidget *)> responder;
};

class TrasReconstruir : public MarcoUsuario, public ::testing::WithParamInterface<Reconstruccion> {};

} // namespace

// After a command that builds the frames again the names page comes back with its colour form
// beside it at its usable size and the keys in its grid, without another tab being clicked.
TEST_P(TrasReconstruir, LaPaginaDeNombresTieneSuFormaDeColor)
{
    const Reconstruccion &c = GetParam();
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(carpeta / "ESCUELA.K01", 2027, sintetica::Tamano::S));
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    dialogos.ResponderArchivo(ruta);
    const auto elegir = [&v](const char *menu, const char *entrada) {
        return ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>(menu)}, v.Componente<QAction>(entrada));
    };
    ASSERT_TRUE(elegir("MArchivos0", "MAbrirDatos0"));
    Asentar();
    ASSERT_NE(MarcoDatosActual(), nullptr);
    AlAbrirse respuesta(c.responder);
    ASSERT_TRUE(elegir(c.menu, c.entrada));
    ASSERT_TRUE(EsperarQue([&] { return respuesta.Respondido() && !QApplication::activeModalWidget(); }))
        << "no dialog came, or it stayed open";
    VerPaginaDeNombresConTeclado("no data frame after the command");
}

INSTANTIATE_TEST_SUITE_P(
    , TrasReconstruir,
    ::testing::Values(
        Reconstruccion{"ParametrosGenerales", "MDatos", "MParametrosGenerales",
                       [](QWidget *d) { Clic(Componente<QPushButton>(*d, "BOK")); }},
        Reconstruccion{"RecuperarEstado", "MArchivos", "MRecuperarEstadosAnteriores",
                       [](QWidget *d) {
                           auto *lista = d->findChild<QListWidget *>(QStringLiteral("ListBoxEstados"));
                           ASSERT_NE(lista, nullptr) << "unexpected dialog " << d->windowTitle().toStdString();
                           ClicCelda(lista, 0, 0);
                           Clic(Boton(d, QStringLiteral("Recuperar")));
                       }}),
    [](const auto &i) { return std::string(i.param.nombre); });
