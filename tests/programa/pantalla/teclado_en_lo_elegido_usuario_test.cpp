// Where the keyboard goes in the main window, on a real display: the tool bar's and the side
// panel's buttons never hold it (Tab, the arrows and Space never reach one), a command of the side
// panel gives it back to the timetable it acted on, and a click on the current cell of a data grid
// whose clicks choose lines chooses, it does not open the cell.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"
#include "solucion_en_pantalla.h"

#include "comun/escuela.h"
#include "datos/gui/FormPref.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/teclasalavista.h"
#include "principal/campos.h"
#include "programa/BarraHerramientas.h"
#include "programa/VentanaPrincipal.h"
#include "soluciones/gui/InfoSesion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace usuario;

class TecladoEnLoElegido : public SolucionEnPantalla {
protected:
    static constexpr int celdaMat = 12;   // Tuesday's first hour of 1A: MAT

    // The placed school with its data frame and its docked timetable on group 1A, settled.
    void AbrirEscuela()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        ASSERT_TRUE(Mostrar(&v));
        escuela::CrearEscuelaColocada();
        MostrarSolucionPuesta(v);
        marco = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
        ASSERT_NE(marco, nullptr);
    }

    // The timetable of 1A in front with the cell `celda` clicked: the frame is current and the
    // side panel shows the session; the timetable's grid.
    RejillaDibujo *ClicEnHorario(int celda)
    {
        RejillaDibujo *g = VistaDeUnGrupo(marco);
        const QPoint c = CeldaVista(marco, celda);
        EXPECT_TRUE(Pulsar(g->viewport(), PuntoDeCelda(marco, celda), [&] { return g->Col() == c.x() && g->Row() == c.y(); }));
        EXPECT_TRUE(EsperarQue([g] { return g->hasFocus() && FormInfoSesion && Expuesta(FormInfoSesion.data()); }))
            << "the timetable has no keyboard or the side panel shows no session";
        return g;
    }

    // A button of the tool bar or of the side panel: what never holds the keyboard.
    bool BotonDeBarraOPanel(const QWidget *w) const
    {
        const auto *b = qobject_cast<const QAbstractButton *>(w);
        return b && (ventana->Partes().barra.Barra()->isAncestorOf(b) ||
                     ventana->Componente<QFrame>("PanelInfo")->isAncestorOf(b));
    }
    ::testing::AssertionResult FueraDeBotones(const char *paso) const
    {
        QWidget *f = Foco();
        if (!BotonDeBarraOPanel(f)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << paso << ": the keyboard is on the button "
                                             << f->objectName().toStdString() << " \""
                                             << SinAcelerador(static_cast<QAbstractButton *>(f)->text()).toStdString()
                                             << "\"";
    }

    QPointer<TMarcoSoluc> marco;
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
};

// How the user reaches the case, before the keys that follow.
enum class Antes {
    PanelDeDatosCerrado,   // a line of the data frame clicked, its pane dragged shut, Down typed
    BotonDelPanel,         // a timetable cell clicked, then a side panel button
    BotonTrasReasignar,    // a timetable cell clicked, the "Reasignar a" box clicked, then a button
};

struct CasoTeclado {
    const char *nombre;
    Antes antes;
    const char *boton;   // the side panel's button clicked
    std::vector<Qt::Key> teclas;
};

void PrintTo(const CasoTeclado &c, std::ostream *os) { *os << c.nombre; }

class TecladoFueraDeBotones : public TecladoEnLoElegido, public ::testing::WithParamInterface<CasoTeclado> {};

} // namespace

// Keys after the keyboard was given up or after a side panel command: they never land on a tool
// bar or side panel button, Space runs nothing there ("Nuevos datos" would replace the school),
// and after a side panel command the arrows move in the timetable the command acted on.
TEST_P(TecladoFueraDeBotones, NiTabNiFlechasLlevanABotones)
{
    const CasoTeclado &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    RejillaDibujo *g = nullptr;
    if (c.antes == Antes::PanelDeDatosCerrado) {
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
        auto *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
        ASSERT_TRUE(EsperarQue([nombres] { return Expuesta(nombres) && nombres->model()->rowCount() > 1; }));
        ClicCelda(nombres, 1, nombres->Tabla()->FieldByName(campo::ABREV)->Index());
        ASSERT_TRUE(EsperarQue([nombres] { return nombres->hasFocus(); }));
        auto *split = ventana->Componente<QSplitter>("SplitHor");
        const QPoint desde = split->handle(1)->geometry().center();
        Arrastrar(split, desde, QPoint(desde.x(), 0));
        ASSERT_TRUE(EsperarQue([split] { return split->sizes().value(0) == 0; })) << "the data pane is not shut";
        ASSERT_TRUE(Tecla(Qt::Key_Down));   // dropped: the keyboard is given up
    } else {
        g = ClicEnHorario(celdaMat);
        ASSERT_NE(g, nullptr);
        if (c.antes == Antes::BotonTrasReasignar) {
            auto *caja = Componente<CombinacionBusqueda>(*FormInfoSesion, "wwDBLookupComboDlgProfesLib");
            Clic(caja->lineEdit());
            ASSERT_TRUE(EsperarQue([caja] { return caja->lineEdit()->hasFocus(); }));
        }
        auto *b = Componente<QAbstractButton>(*FormInfoSesion, c.boton);
        ASSERT_TRUE(Expuesta(b) && b->isEnabled()) << c.boton << " cannot be clicked";
        Clic(b);
        ASSERT_TRUE(EsperarLoEncolado());
        EXPECT_TRUE(FueraDeBotones("after the click"));
        EXPECT_EQ(Foco(), g) << "the keyboard did not go back to the timetable";
    }
    const std::string ruta = RutaDatos;
    const int columna = g ? g->Col() : 0;
    int derechas = 0;
    for (Qt::Key k : c.teclas) {
        ASSERT_TRUE(Tecla(k));
        EXPECT_TRUE(FueraDeBotones("after a key"));
        derechas += k == Qt::Key_Right;
    }
    QString pregunta;   // a dialog Space opened, answered by Escape
    {
        AlAbrirse dialogo([&](QWidget *d) {
            pregunta = d->objectName() + QStringLiteral(" ") + d->windowTitle();
            ASSERT_TRUE(Tecla(Qt::Key_Escape));
        });
        ASSERT_TRUE(Tecla(Qt::Key_Space));
        ASSERT_TRUE(EsperarLoEncolado());
    }
    EXPECT_TRUE(pregunta.isEmpty()) << "Space opened \"" << pregunta.toStdString() << "\"";
    EXPECT_EQ(RutaDatos, ruta) << "Space replaced the school";
    EXPECT_GT(NumLineasAsig, 0) << "Space emptied the school";
    if (g) {
        EXPECT_EQ(g->Col(), columna + derechas) << "the arrows did not move in the timetable";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TecladoFueraDeBotones,
    ::testing::Values(CasoTeclado{"TabTrasCerrarPanel", Antes::PanelDeDatosCerrado, "", {Qt::Key_Tab}},
                      CasoTeclado{"TabesTrasCerrarPanel", Antes::PanelDeDatosCerrado, "", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}},
                      CasoTeclado{"FlechasTrasPoner", Antes::BotonDelPanel, "BPoner", {Qt::Key_Right, Qt::Key_Right}},
                      CasoTeclado{"FlechasTrasCopiar", Antes::BotonDelPanel, "BCopiar", {Qt::Key_Right, Qt::Key_Right}},
                      CasoTeclado{"FlechasTrasLimpiar", Antes::BotonDelPanel, "BLimpiar", {Qt::Key_Right}},
                      CasoTeclado{"FlechasTrasQuitar", Antes::BotonDelPanel, "BQuitar", {Qt::Key_Right}},
                      CasoTeclado{"FlechaTrasReasignarYPoner", Antes::BotonTrasReasignar, "BPoner", {Qt::Key_Right}}),
    [](const ::testing::TestParamInfo<CasoTeclado> &i) { return std::string(i.param.nombre); });

namespace {

// The controls Tab stops at in `ventana`, in the order it goes, from its first one round to it
// again (as QWidget::focusNextPrevChild walks the chain): shown, enabled, taking Tab.
std::vector<QWidget *> ParadasDeTab(QWidget *ventana)
{
    std::vector<QWidget *> r;
    for (QWidget *w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain())
        if (w->isVisibleTo(ventana) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == ventana &&
            !w->focusProxy())
            r.push_back(w);
    return r;
}

// Which frame is in front when Tab goes round the window.
enum class Modo { Datos, MarcasDeLaSemana, Solucion, TextoLibre };

struct CasoVuelta {
    const char *nombre;
    Modo modo;
};

void PrintTo(const CasoVuelta &c, std::ostream *os) { *os << c.nombre; }

class VueltaDeTab : public TecladoEnLoElegido, public ::testing::WithParamInterface<CasoVuelta> {};

} // namespace

// In each mode of the window, with each side form shown, Tab stops at no button of the tool bar
// or of the side panel.
TEST_P(VueltaDeTab, NoParaEnBotonesDeBarraNiDePanel)
{
    const CasoVuelta &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    switch (c.modo) {
    case Modo::Datos: {
        ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
        auto *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
        ClicCelda(nombres, 0, 1);
        ASSERT_TRUE(EsperarQue([&] { return ventana->Partes().barra.DatosActivos(); }));
        break;
    }
    case Modo::MarcasDeLaSemana:
        ClicPestana(m->PaginaDe(PaginaDatos::Profes));
        ASSERT_TRUE(EsperarQue([] { return FormPref && Expuesta(FormPref.data()); })) << "no week marks beside the page";
        break;
    case Modo::Solucion:
    case Modo::TextoLibre:
        ASSERT_NE(ClicEnHorario(celdaMat), nullptr);
        ASSERT_TRUE(EsperarQue([&] { return ventana->Partes().barra.SolucionActiva(); }));
        if (c.modo == Modo::TextoLibre) {
            ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*FormInfoSesion, "PageControl"), QStringLiteral("Texto libre")));
        }
        break;
    }
    ASSERT_TRUE(Asentada(ventana.get()));
    const std::vector<QWidget *> paradas = ParadasDeTab(ventana.get());
    ASSERT_GT(paradas.size(), 3u) << "Tab has nowhere to go";
    for (QWidget *w : paradas) EXPECT_FALSE(BotonDeBarraOPanel(w)) << "Tab stops at " << w->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modos, VueltaDeTab,
                         ::testing::Values(CasoVuelta{"Datos", Modo::Datos}, CasoVuelta{"MarcasDeLaSemana", Modo::MarcasDeLaSemana},
                                           CasoVuelta{"Solucion", Modo::Solucion}, CasoVuelta{"TextoLibre", Modo::TextoLibre}),
                         [](const ::testing::TestParamInfo<CasoVuelta> &i) { return std::string(i.param.nombre); });

namespace {

struct CasoLineaElegida {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
    const char *campo;
    Qt::KeyboardModifiers mod;   // of the second click, on the current cell
};

void PrintTo(const CasoLineaElegida &c, std::ostream *os) { *os << c.nombre; }

class ClicEnCeldaActual : public TecladoEnLoElegido, public ::testing::WithParamInterface<CasoLineaElegida> {};

} // namespace

// In every data grid whose clicks choose lines, a click or a Ctrl+click on the current cell
// opens no editor: the keys that follow (Ctrl+X, Ctrl+Supr) act on the lines, not on the text of
// a cell.
TEST_P(ClicEnCeldaActual, NoAbreLaCelda)
{
    const CasoLineaElegida &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    auto *g = Componente<RejillaDatos>(*m, c.rejilla);
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g) && g->model()->rowCount() > 0; })) << "the grid shows no lines";
    const int col = g->Tabla()->FieldByName(c.campo)->Index();
    const int fila = g->model()->rowCount() - 1;
    ClicCelda(g, fila, col);
    ASSERT_TRUE(EsperarQue([&] { return g->hasFocus() && g->currentIndex() == g->model()->index(fila, col); }));
    Dejar(QApplication::doubleClickInterval() + 100);   // the next click is not a double click
    ClicCelda(g, fila, col, c.mod);
    ASSERT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(g->EditorAbierto(), nullptr) << "the click on the current cell opened it";
    EXPECT_EQ(Foco(), g);
}

INSTANTIATE_TEST_SUITE_P(
    Rejillas, ClicEnCeldaActual,
    ::testing::Values(CasoLineaElegida{"NombresClic", PaginaDatos::NomAsg, "DBGridNomAsg", campo::NOMBRE, {}},
                      CasoLineaElegida{"NombresCtrlClic", PaginaDatos::NomAsg, "DBGridNomAsg", campo::NOMBRE, Qt::ControlModifier},
                      CasoLineaElegida{"AsignaturasClic", PaginaDatos::Asig, "DBGridAsig", campo::AULA, {}},
                      CasoLineaElegida{"AsignaturasCtrlClic", PaginaDatos::Asig, "DBGridAsig", campo::AULA, Qt::ControlModifier},
                      CasoLineaElegida{"GrupoClic", PaginaDatos::Grupos, "DBGridAsigGrup", campo::AULA, {}},
                      CasoLineaElegida{"GrupoCtrlClic", PaginaDatos::Grupos, "DBGridAsigGrup", campo::AULA, Qt::ControlModifier},
                      CasoLineaElegida{"AulaClic", PaginaDatos::Aulas, "DBGridAsigAula", campo::GRUP, {}},
                      CasoLineaElegida{"AulaCtrlClic", PaginaDatos::Aulas, "DBGridAsigAula", campo::GRUP, Qt::ControlModifier}),
    [](const ::testing::TestParamInfo<CasoLineaElegida> &i) { return std::string(i.param.nombre); });

// The names grid: line 2 chosen by a click and a Ctrl+click on its name, then Ctrl+X cuts that
// line whole, and the names of the other lines stay as they were.
TEST_F(TecladoEnLoElegido, CortarTrasCtrlClicCortaLaLineaElegida)
{
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    auto *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g) && g->model()->rowCount() > 2; }));
    const int nombre = g->Tabla()->FieldByName(campo::NOMBRE)->Index();
    const int abrev = g->Tabla()->FieldByName(campo::ABREV)->Index();
    std::vector<std::string> esperado;
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (f != 1) esperado.push_back(TextoCelda(g, f, abrev).trimmed().toStdString() + "|" + TextoCelda(g, f, nombre).trimmed().toStdString());
    ClicCelda(g, 1, nombre);
    Dejar(QApplication::doubleClickInterval() + 100);   // the next click is not a double click
    ClicCelda(g, 1, nombre, Qt::ControlModifier);
    ASSERT_TRUE(EsperarLoEncolado());
    ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier));
    ASSERT_TRUE(EsperarLoEncolado());
    if (QWidget *d = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a dialog came: " << d->windowTitle().toStdString();
        d->close();
    }
    std::vector<std::string> visto;
    for (int f = 0; f < g->model()->rowCount(); ++f) {
        const std::string a = TextoCelda(g, f, abrev).trimmed().toStdString();
        if (!a.empty()) visto.push_back(a + "|" + TextoCelda(g, f, nombre).trimmed().toStdString());
    }
    EXPECT_EQ(visto, esperado) << "Ctrl+X did not cut the line chosen whole";
}

namespace {

// The window's height while Tab goes round the side panel: tall, or so short that the panel's
// distribution of sessions is cut off.
struct CasoTabEnPanel {
    const char *nombre;
    int alto;
    unsigned semilla;    // of the Tab and Shift+Tab presses
    bool textoLibre;     // on the panel's "Texto libre" page, from its first line's box
};

void PrintTo(const CasoTabEnPanel &c, std::ostream *os) { *os << c.nombre; }

class TabEnPanel : public TecladoEnLoElegido, public ::testing::WithParamInterface<CasoTabEnPanel> {};

} // namespace

// Tab and Shift+Tab, in any order, from the "Reasignar a" room box: the keyboard stays in the
// side panel on a control the user sees, and the panel stays shown (the data frame below never
// takes the keyboard and puts its own side form in the panel's place).
TEST_P(TabEnPanel, SeQuedaEnElPanelYALaVista)
{
    const CasoTabEnPanel &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    ventana->resize(1400, c.alto);
    ASSERT_TRUE(EsperarQue([&] { return ventana->height() == c.alto; })) << "the window was not made " << c.alto << " high";
    ASSERT_NE(ClicEnHorario(celdaMat), nullptr);
    QPointer<QWidget> panel = FormInfoSesion.data();
    if (c.textoLibre) {
        ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*panel, "PageControl"), QStringLiteral("Texto libre")));
    }
    auto *caja = Componente<CombinacionBusqueda>(*panel, c.textoLibre ? "DBLookupComboDlgTexto1" : "wwDBLookupComboDlgAulasLib");
    Clic(caja->lineEdit());
    ASSERT_TRUE(EsperarQue([caja] { return caja->lineEdit()->hasFocus(); }));
    std::mt19937 azar(c.semilla);
    std::string teclas;
    int enDistribucion = 0;   // the steps that left the keyboard on the distribution
    for (int paso = 0; paso < 16; ++paso) {
        const bool atras = azar() % 3 == 0;
        teclas += atras ? " Shift+Tab" : " Tab";
        ASSERT_TRUE(atras ? Tecla(Qt::Key_Backtab, Qt::ShiftModifier) : Tecla(Qt::Key_Tab));
        ASSERT_TRUE(EsperarLoEncolado());
        SCOPED_TRACE("after" + teclas);
        QWidget *f = Foco();
        ASSERT_TRUE(panel && Expuesta(panel.data())) << "the side panel went";
        ASSERT_TRUE(f && panel->isAncestorOf(f)) << "the keyboard left the panel for "
                                                 << (f ? f->objectName().toStdString() : std::string("no control"));
        EXPECT_TRUE(TeclasALaVista::ALaVista(f)) << "the keyboard is on " << f->objectName().toStdString() << ", out of sight";
        EXPECT_FALSE(BotonDeBarraOPanel(f)) << "Tab stops at " << f->objectName().toStdString();
        // The distribution's frame shows the keyboard is there.
        if (f->objectName() == QStringLiteral("DesplazableConex")) {
            ++enDistribucion;
            const QImage imagen = f->grab().toImage();
            EXPECT_EQ(imagen.pixelColor(0, imagen.height() / 2), f->palette().color(QPalette::Highlight))
                << "the distribution holds the keyboard and shows nothing of it";
        }
    }
    if (!c.textoLibre) EXPECT_GT(enDistribucion, 0) << "Tab never reached the distribution";
}

INSTANTIATE_TEST_SUITE_P(Alturas, TabEnPanel,
                         ::testing::Values(CasoTabEnPanel{"Alta", 850, 7, false}, CasoTabEnPanel{"Corta", 400, 11, false},
                                           CasoTabEnPanel{"AltaTextoLibre", 850, 5, true},
                                           CasoTabEnPanel{"CortaTextoLibre", 400, 23, true}),
                         [](const ::testing::TestParamInfo<CasoTabEnPanel> &i) { return std::string(i.param.nombre); });
