// A splitter dragged to its end closes the pane of the sessions grid the user was typing in, on a
// real display: the keys pressed afterwards (Down, a number, Up, Enter) store nothing on lines
// nobody sees and leave the keyboard with no other control; Tab then takes it to a control the
// user sees. What was typed into the open
// cell before the drag is kept. The solution frame's timetable keeps its titles and one whole
// line or closes, and then takes no key either. And the window keeps its width when the data
// frame comes back in front of the solution frame.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"
#include "solucion_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "datos/gui/FormPref.h"
#include "plataforma/gui/busquedadatos.h"
#include "soluciones/gui/InfoSesion.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/teclasalavista.h"
#include "principal/campos.h"
#include "programa/BarraHerramientas.h"
#include "programa/VentanaPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace usuario;

// The keys pressed into a pane that closed leave the keyboard with no control: on a button, a tab
// bar, a font box or another grid they would run a command or change a value the user never chose.
::testing::AssertionResult TecladoCedido(const QWidget *foco)
{
    if (!foco) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the keyboard went to " << foco->metaObject()->className() << " "
                                         << foco->objectName().toStdString() << ", which the user did not choose";
}

// Where the splitter's handle is dragged to.
enum class Extremo { Arriba, Izquierda };

struct CasoPanelCerrado {
    const char *nombre;
    const char *separador;   // the splitter's name
    bool enMarco;            // a splitter of the data frame rather than of the main window
    Extremo extremo;
    const char *tecleado;    // typed into the open cell before the drag ("" for none)
};

void PrintTo(const CasoPanelCerrado &c, std::ostream *os) { *os << c.nombre; }

class PanelCerrado : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoPanelCerrado> {
protected:
    // The column's texts on every line of the grid, one after another.
    static std::vector<std::string> TextosColumna(RejillaDatos *g, int columna)
    {
        std::vector<std::string> t;
        for (int f = 0; f < g->model()->rowCount(); ++f) t.push_back(TextoCelda(g, f, columna).trimmed().toStdString());
        return t;
    }
};

} // namespace

TEST_P(PanelCerrado, LasTeclasNoActuanSobreLineasOcultas)
{
    const CasoPanelCerrado &c = GetParam();
    Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    auto *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
    const int colAlum = Columna(g, campo::NALUM);
    ClicCelda(g, 2, colAlum);
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus() && g->currentIndex().row() == 2; }));
    std::vector<std::string> esperado = TextosColumna(g, colAlum);
    if (*c.tecleado) {
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.tecleado)));
        esperado[2] = c.tecleado;
    }

    // The handle dragged to the end (points in the splitter's own coordinates).
    QSplitter *split = c.enMarco ? Componente<QSplitter>(*m, c.separador) : ventana->Componente<QSplitter>(c.separador);
    const QPoint desde = split->handle(1)->geometry().center();
    const QPoint hasta = c.extremo == Extremo::Arriba ? QPoint(desde.x(), 0) : QPoint(0, desde.y());
    Arrastrar(split, desde, hasta);
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(0) <= 2; }))
        << "the pane before the handle is " << split->sizes().value(0) << " px";
    ASSERT_FALSE(TeclasALaVista::ALaVista(g)) << "the grid still shows a line: " << g->viewport()->visibleRegion().boundingRect().height()
                                               << " px of its view";

    for (Qt::Key k : {Qt::Key_Down, Qt::Key_5, Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_7}) {
        if (k == Qt::Key_5 || k == Qt::Key_7) ASSERT_TRUE(Teclear(QString(QChar(char16_t(k)))));
        else ASSERT_TRUE(Tecla(k));
    }
    EXPECT_TRUE(TecladoCedido(Foco()));
    // Tab is the user choosing where the keyboard goes next: anywhere in sight, never the hidden grid.
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(TextosColumna(g, colAlum), esperado) << "a key acted on the hidden grid's lines";
    QWidget *foco = Foco();
    EXPECT_TRUE(!foco || TeclasALaVista::ALaVista(foco))
        << "the keyboard is in " << foco->metaObject()->className() << " " << foco->objectName().toStdString()
        << ", out of sight";
}

INSTANTIATE_TEST_SUITE_P(
    Separadores, PanelCerrado,
    ::testing::Values(CasoPanelCerrado{"DatosSolucion", "SplitHor", false, Extremo::Arriba, ""},
                      CasoPanelCerrado{"DatosSolucionTecleando", "SplitHor", false, Extremo::Arriba, "7"},
                      CasoPanelCerrado{"ListaDeErrores", "SplitErrores", true, Extremo::Arriba, ""},
                      CasoPanelCerrado{"ListaDeErroresTecleando", "SplitErrores", true, Extremo::Arriba, "7"},
                      CasoPanelCerrado{"PanelLateral", "SplitVert", false, Extremo::Izquierda, ""}),
    [](const ::testing::TestParamInfo<CasoPanelCerrado> &i) { return std::string(i.param.nombre); });

namespace {

// How far the splitter above the solution panel is dragged down: to leave the timetable its
// titles and half a line (the splitter stops at the panel's least height), or to the bottom.
enum class Resto { TitulosYMediaLinea, Nada };

struct CasoHorarioCerrado {
    const char *nombre;
    Resto resto;
};

void PrintTo(const CasoHorarioCerrado &c, std::ostream *os) { *os << c.nombre; }

class HorarioEnPantalla : public SolucionEnPantalla {
protected:
    static constexpr int matMartes = 12;   // Tuesday's first hour: 1A's MAT
    // The placed school on the screen with its docked frame on group 1A, its grid clicked.
    RejillaDibujo *AbrirHorario(QSize tamano)
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(tamano);
        v.move(0, 0);
        EXPECT_TRUE(usuario::Mostrar(&v));
        escuela::CrearEscuelaColocada();
        MostrarSolucionPuesta(v);
        fijo = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
        return fijo ? VistaDeUnGrupo(fijo) : nullptr;
    }
    QPointer<TMarcoSoluc> fijo;
};

class HorarioCerrado : public HorarioEnPantalla, public ::testing::WithParamInterface<CasoHorarioCerrado> {};

} // namespace

TEST_P(HorarioCerrado, LasTeclasNoActuanSobreCeldasOcultas)
{
    using namespace usuario;
    const CasoHorarioCerrado &c = GetParam();
    RejillaDibujo *g = AbrirHorario({1400, 850});
    ASSERT_NE(g, nullptr);
    const QPoint celda = CeldaVista(fijo, matMartes);
    ASSERT_TRUE(Pulsar(g->viewport(), PuntoDeCelda(fijo, matMartes), [&] { return g->Col() == celda.x() && g->Row() == celda.y(); }));
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); }));
    const int sesion = fijo->ConfActiva->SesionSel;

    // The handle above the solution panel dragged down until the grid's view keeps its titles
    // and half a line (the user drags again while the view shows more), or to the bottom.
    auto *split = ventana->Componente<QSplitter>("SplitHor");
    auto visto = [g] { return g->viewport()->visibleRegion().boundingRect().height(); };
    const int resto = g->RowHeight(0) + g->RowHeight(g->TopRow()) / 2;
    for (int vez = 0; vez < 4 && (c.resto == Resto::Nada ? split->sizes().value(1) > 0 : visto() > resto); ++vez) {
        const QPoint desde = split->handle(1)->geometry().center();
        const int abajo = c.resto == Resto::Nada ? split->height() : desde.y() + visto() - resto;
        Arrastrar(split, desde, QPoint(desde.x(), std::min(split->height(), abajo)));
        // The panes laid out again and the timetable repainted before its view is measured.
        ASSERT_TRUE(Asentada(g->window()));
    }
    if (c.resto == Resto::TitulosYMediaLinea) {
        ASSERT_GT(split->sizes().value(1), 0) << "the solution panel closed";
        EXPECT_GE(visto(), g->RowHeight(0) + g->RowHeight(g->TopRow()))
            << "the timetable shows less than its titles and one whole line";
        EXPECT_TRUE(TeclasALaVista::ALaVista(g));
        return;
    }
    ASSERT_EQ(split->sizes().value(1), 0) << "the solution panel is still open";

    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Menu}) ASSERT_TRUE(Tecla(k));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened for a cell nobody sees";
    if (QApplication::activePopupWidget()) ASSERT_TRUE(Tecla(Qt::Key_Escape));
    EXPECT_EQ(QPoint(g->Col(), g->Row()), celda) << "a key moved the timetable's cursor to a cell nobody sees";
    EXPECT_EQ(fijo->ConfActiva->SesionSel, sesion) << "a key chose another session";
    EXPECT_TRUE(TecladoCedido(Foco()));
}

INSTANTIATE_TEST_SUITE_P(Separadores, HorarioCerrado,
                         ::testing::Values(CasoHorarioCerrado{"TitulosYMediaLinea", Resto::TitulosYMediaLinea},
                                           CasoHorarioCerrado{"PanelCerrado", Resto::Nada}),
                         [](const ::testing::TestParamInfo<CasoHorarioCerrado> &i) { return std::string(i.param.nombre); });

namespace {

// How the user brings the data frame back in front of the solution frame.
enum class VueltaADatos { ClicEnRejilla, Pestana };

struct CasoVueltaADatos {
    const char *nombre;
    VueltaADatos via;
};

void PrintTo(const CasoVueltaADatos &c, std::ostream *os) { *os << c.nombre; }

class AnchoTrasVolver : public HorarioEnPantalla, public ::testing::WithParamInterface<CasoVueltaADatos> {};

} // namespace

// The tool bar's data buttons are shown as the solution's go: both sets at once are wider than a
// window of 1024, which then grew past the screen's edge and stayed so.
TEST_P(AnchoTrasVolver, LaVentanaNoCrece)
{
    using namespace usuario;
    const CasoVueltaADatos &c = GetParam();
    ASSERT_NE(AbrirHorario({1024, 681}), nullptr);
    TMainForm &v = *ventana;
    ASSERT_TRUE(EsperarQue([&] { return v.Partes().barra.SolucionActiva(); })) << "the solution frame is not in front";
    ASSERT_EQ(v.width(), 1024);

    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    switch (c.via) {
    case VueltaADatos::ClicEnRejilla: {
        auto *g = EnPaginaDelante<RejillaDatos>(*m);
        ClicCelda(g, 0, 1);
        break;
    }
    case VueltaADatos::Pestana: ClicPestana(m->PaginaDe(PaginaDatos::Profes)); break;
    }
    ASSERT_TRUE(EsperarQue([&] { return v.Partes().barra.DatosActivos(); })) << "the data frame did not come in front";
    // A window grows while its layout is redone with the buttons just shown: that is queued work,
    // run before the window takes the user's input again.
    ASSERT_TRUE(Asentada(&v));
    EXPECT_EQ(v.width(), 1024) << "the window grew";
}

INSTANTIATE_TEST_SUITE_P(Ventana, AnchoTrasVolver,
                         ::testing::Values(CasoVueltaADatos{"ClicEnRejilla", VueltaADatos::ClicEnRejilla},
                                           CasoVueltaADatos{"Pestana", VueltaADatos::Pestana}),
                         [](const ::testing::TestParamInfo<CasoVueltaADatos> &i) { return std::string(i.param.nombre); });

namespace {

// The control of a side form that holds the keyboard when the side panel is dragged shut.
enum class FormaQueTeclea { MarcasDelProfesor, ReasignarSesion };

struct CasoLateralCerrado {
    const char *nombre;
    FormaQueTeclea forma;
    std::vector<Qt::Key> teclas;   // typed once the panel is shut
};

void PrintTo(const CasoLateralCerrado &c, std::ostream *os) { *os << c.nombre; }

class LateralCerrado : public HorarioEnPantalla, public ::testing::WithParamInterface<CasoLateralCerrado> {
protected:
    // What the form shows: the week marks, or the first "Reasignar a" box's text.
    static QString Mostrado(QWidget *control)
    {
        if (auto *t = qobject_cast<QTableView *>(control)) {
            QString r;
            for (int f = 0; f < t->model()->rowCount(); ++f)
                for (int k = 0; k < t->model()->columnCount(); ++k) r += t->model()->index(f, k).data().toString();
            return r;
        }
        return qobject_cast<QLineEdit *>(control)->text();
    }
};

} // namespace

// The side panel dragged to the window's right edge while one of its forms holds the keyboard:
// the keys typed then neither mark the week nor reassign the session, and the keyboard ends in a
// control in sight; the panel dragged open again shows the form as it was.
TEST_P(LateralCerrado, LasTeclasNoActuanSobreLaFormaOculta)
{
    using namespace usuario;
    const CasoLateralCerrado &c = GetParam();
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    RejillaDibujo *g = AbrirHorario({1400, 850});
    ASSERT_NE(g, nullptr);
    QWidget *control = nullptr;
    if (c.forma == FormaQueTeclea::MarcasDelProfesor) {
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        ClicPestana(m->PaginaDe(PaginaDatos::Profes));
        auto *pref = qobject_cast<TFormPref *>(FormPref.data());
        ASSERT_NE(pref, nullptr);
        ASSERT_TRUE(EsperarQue([pref] { return Expuesta(pref); }));
        auto *rejilla = Componente<QTableView>(*pref, "gridPref");
        ClicCelda(rejilla, 0, 0);
        control = rejilla;
    } else {
        ASSERT_TRUE(Pulsar(g->viewport(), PuntoDeCelda(fijo, matMartes)));
        ASSERT_TRUE(EsperarQue([] { return qobject_cast<TFormInfoSesion *>(FormInfoSesion.data()) != nullptr; }))
            << "the side panel does not show the session";
        auto *caja = Componente<CombinacionBusqueda>(*FormInfoSesion, "wwDBLookupComboDlgProfesLib");
        ASSERT_TRUE(EsperarQue([caja] { return Expuesta(caja); }));
        Clic(caja->lineEdit());
        control = caja->lineEdit();
    }
    ASSERT_TRUE(EsperarQue([control] { return control->hasFocus(); }));
    const QString antes = Mostrado(control);
    const int sesion = fijo->ConfActiva->SesionSel;

    auto *split = ventana->Componente<QSplitter>("SplitVert");
    const QPoint desde = split->handle(1)->geometry().center();
    Arrastrar(split, desde, QPoint(split->width() - 1, desde.y()));
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(1) == 0; }))
        << "the side panel is " << split->sizes().value(1) << " px wide";

    for (Qt::Key k : c.teclas) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z) ASSERT_TRUE(Teclear(QString(QChar(char16_t(k))).toLower()));
        else ASSERT_TRUE(Tecla(k));
    }
    EXPECT_TRUE(TecladoCedido(Foco()));
    EXPECT_EQ(fijo->ConfActiva->SesionSel, sesion);

    const QPoint cerrado = split->handle(1)->geometry().center();
    Arrastrar(split, cerrado, desde);
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(1) > 0 && Expuesta(control); })) << "the side panel did not open";
    EXPECT_EQ(Mostrado(control), antes) << "a key acted on the hidden form";
}

INSTANTIATE_TEST_SUITE_P(
    Separadores, LateralCerrado,
    ::testing::Values(CasoLateralCerrado{"MarcasDelProfesor", FormaQueTeclea::MarcasDelProfesor,
                                         {Qt::Key_X, Qt::Key_Right, Qt::Key_X, Qt::Key_Return, Qt::Key_P}},
                      CasoLateralCerrado{"ReasignarSesion", FormaQueTeclea::ReasignarSesion,
                                         {Qt::Key_P, Qt::Key_Down, Qt::Key_Return}}),
    [](const ::testing::TestParamInfo<CasoLateralCerrado> &i) { return std::string(i.param.nombre); });

namespace {

// How the frame the user was working in goes out of sight, and the command given afterwards.
enum class Cierre {
    SeparadorAlFondo,   // the handle above the solution panel dragged to the bottom
    SeparadorArriba,    // the same handle dragged to the top
    BotonSoloDatos,     // "Ver solo Datos"
    ErroresArriba,      // the handle above the data frame's error list dragged to the top
    LateralIzquierda    // the side panel's handle dragged to the window's left edge
};
enum class OrdenTrasCierre {
    QuitarDeLaBarra,
    SuprimirLineaDelMenu,
    SuprimirConTecla,   // Ctrl+S
    BorrarConTecla,     // Ctrl+Supr
    CortarConTecla,     // Ctrl+X
    CortarDeLaBarra,
    MenuDeCelda         // the menu key, then the entry that takes the line or session away
};

struct CasoOrdenCerrada {
    std::string nombre;
    bool enDatos;   // the sessions grid of the data frame (else the docked timetable)
    Cierre cierre;
    OrdenTrasCierre orden;
    bool bajar = false;          // Down pressed once the pane is shut, which gives up the keyboard
    QSize tamano{1400, 850};     // the main window's
};

void PrintTo(const CasoOrdenCerrada &c, std::ostream *os) { *os << c.nombre; }

// The rows first met, then every way in after every way out of sight, Down pressed between, at
// both window sizes: the keyboard given up, the command has no control to judge but the frame.
std::vector<CasoOrdenCerrada> CasosOrdenCerrada()
{
    std::vector<CasoOrdenCerrada> casos = {
        {"HorarioAlFondoQuitar", false, Cierre::SeparadorAlFondo, OrdenTrasCierre::QuitarDeLaBarra},
        {"HorarioSoloDatosQuitar", false, Cierre::BotonSoloDatos, OrdenTrasCierre::QuitarDeLaBarra},
        {"LineasArribaSuprimir", true, Cierre::SeparadorArriba, OrdenTrasCierre::SuprimirLineaDelMenu}};
    struct Via {
        const char *nombre;
        OrdenTrasCierre orden;
    };
    const Via enDatos[] = {{"Menu", OrdenTrasCierre::SuprimirLineaDelMenu}, {"CtrlS", OrdenTrasCierre::SuprimirConTecla},
                           {"CtrlSupr", OrdenTrasCierre::BorrarConTecla},    {"CtrlX", OrdenTrasCierre::CortarConTecla},
                           {"Barra", OrdenTrasCierre::CortarDeLaBarra},       {"MenuDeCelda", OrdenTrasCierre::MenuDeCelda}};
    const Via enSolucion[] = {{"Barra", OrdenTrasCierre::QuitarDeLaBarra}, {"MenuDeCelda", OrdenTrasCierre::MenuDeCelda}};
    const std::pair<const char *, Cierre> cierresDatos[] = {
        {"Errores", Cierre::ErroresArriba}, {"Arriba", Cierre::SeparadorArriba}, {"Lateral", Cierre::LateralIzquierda}};
    const std::pair<const char *, Cierre> cierresSolucion[] = {
        {"AlFondo", Cierre::SeparadorAlFondo}, {"SoloDatos", Cierre::BotonSoloDatos}, {"Lateral", Cierre::LateralIzquierda}};
    for (const QSize tamano : {QSize(1024, 700), QSize(1600, 1000)}) {
        const std::string t = std::to_string(tamano.width()) + "x" + std::to_string(tamano.height());
        for (const auto &[cierre, c] : cierresDatos)
            for (const Via &v : enDatos)
                casos.push_back({std::string("Lineas") + cierre + "Bajar" + v.nombre + t, true, c, v.orden, true, tamano});
        for (const auto &[cierre, c] : cierresSolucion)
            for (const Via &v : enSolucion)
                casos.push_back({std::string("Horario") + cierre + "Bajar" + v.nombre + t, false, c, v.orden, true, tamano});
    }
    return casos;
}

class OrdenACerrado : public HorarioEnPantalla, public ::testing::WithParamInterface<CasoOrdenCerrada> {};

} // namespace

// The frame last clicked, or the pane of the frame that holds its current line, is shut by a
// splitter or a layout button, and a command comes from the tool bar, the menu bar, its key or
// the cell menu: it acts on nothing nobody sees (the timetable's session stays placed, the
// sessions grid keeps its lines) and asks nothing about it.
TEST_P(OrdenACerrado, NoActuaSobreLoQueNadieVe)
{
    using namespace usuario;
    const CasoOrdenCerrada &c = GetParam();
    RejillaDibujo *g = AbrirHorario(c.tamano);
    ASSERT_NE(g, nullptr);
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    RejillaDatos *lineas = nullptr;
    if (c.enDatos) {
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        lineas = Componente<RejillaDatos>(*m, "DBGridAsig");
        ASSERT_TRUE(EsperarQue([lineas] { return Expuesta(lineas) && lineas->model()->rowCount() > 1; }));
        // Cut and delete take the lines chosen: the line is chosen by Ctrl+click.
        const bool elegir = c.orden == OrdenTrasCierre::CortarConTecla || c.orden == OrdenTrasCierre::BorrarConTecla ||
                            c.orden == OrdenTrasCierre::CortarDeLaBarra;
        ClicCelda(lineas, 1, 1, elegir ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_TRUE(EsperarQue([&] { return lineas->hasFocus() && ventana->Partes().barra.DatosActivos(); }));
    } else {
        const QPoint celda = CeldaVista(fijo, matMartes);
        ASSERT_TRUE(Pulsar(g->viewport(), PuntoDeCelda(fijo, matMartes), [&] { return g->Col() == celda.x() && g->Row() == celda.y(); }));
        ASSERT_TRUE(EsperarQue([&] { return ventana->Partes().barra.SolucionActiva(); }));
    }
    const int lineasAntes = lineas ? lineas->model()->rowCount() : 0;
    const int inicio = Sesiones[0].Inicio;
    ASSERT_GE(inicio, 0);

    QSplitter *split = nullptr;
    int cerrado = 0;
    switch (c.cierre) {
    case Cierre::BotonSoloDatos:
        split = ventana->Componente<QSplitter>("SplitHor");
        cerrado = 1;
        Clic(ventana->Componente<QToolButton>("SBLayout2"));
        break;
    case Cierre::SeparadorAlFondo:
    case Cierre::SeparadorArriba:
    case Cierre::ErroresArriba: {
        split = c.cierre == Cierre::ErroresArriba ? Componente<QSplitter>(*m, "SplitErrores")
                                                  : ventana->Componente<QSplitter>("SplitHor");
        cerrado = c.cierre == Cierre::SeparadorAlFondo ? 1 : 0;
        const QPoint desde = split->handle(1)->geometry().center();
        Arrastrar(split, desde, QPoint(desde.x(), cerrado ? split->height() : 0));
        break;
    }
    case Cierre::LateralIzquierda: {
        split = ventana->Componente<QSplitter>("SplitVert");
        const QPoint desde = split->handle(1)->geometry().center();
        Arrastrar(split, desde, QPoint(0, desde.y()));
        break;
    }
    }
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(cerrado) == 0; }))
        << "the pane is not shut: " << split->sizes().value(cerrado) << " px";
    if (c.bajar) {
        ASSERT_TRUE(Tecla(Qt::Key_Down));
    }

    // Every question the command might ask is answered yes: only the command's own judgement
    // keeps the line.
    const size_t preguntas = mensajes.preguntas.size();
    for (int k = 0; k < 4; ++k) mensajes.Responder(k % 2 ? IDOK : IDYES);
    switch (c.orden) {
    case OrdenTrasCierre::QuitarDeLaBarra: {
        auto *quitar = ventana->Componente<QToolButton>("SpeedButtonQuitar");
        ASSERT_TRUE(Expuesta(quitar) && quitar->isEnabled()) << "the tool bar offers no Quitar";
        Clic(quitar);
        break;
    }
    case OrdenTrasCierre::CortarDeLaBarra: {
        auto *cortar = ventana->Componente<QToolButton>("SpeedButtonCorta");
        ASSERT_TRUE(Expuesta(cortar)) << "the tool bar shows no Cortar";
        Clic(cortar);
        break;
    }
    case OrdenTrasCierre::SuprimirLineaDelMenu: {
        auto *suprimir = ventana->Componente<QAction>("MSuprimirLinea");
        // An entry the menu offers greyed acts on nothing either.
        if (suprimir->isEnabled()) {
            ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MEditar")}, suprimir));
        }
        break;
    }
    case OrdenTrasCierre::SuprimirConTecla: ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier)); break;
    case OrdenTrasCierre::BorrarConTecla: ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier)); break;
    case OrdenTrasCierre::CortarConTecla: ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier)); break;
    case OrdenTrasCierre::MenuDeCelda: {
        ASSERT_TRUE(Tecla(Qt::Key_Menu));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_EQ(menu, nullptr) << "a cell menu opened for what nobody sees";
        if (menu) {
            QObject *duena = c.enDatos ? static_cast<QObject *>(m) : fijo.data();
            auto *entrada = duena->findChild<QAction *>(QString::fromLatin1(c.enDatos ? "MSuprimirLinea" : "MQuitar"));
            ASSERT_TRUE(ElegirEnMenuAbierto(menu, entrada));
        }
        break;
    }
    }
    // What the command queued (a removal, the grids refilled) has run.
    ASSERT_TRUE(Asentada(ventana.get()));
    EXPECT_EQ(Sesiones[0].Inicio, inicio) << "the session was taken out of a timetable nobody sees";
    if (lineas) EXPECT_EQ(lineas->model()->rowCount(), lineasAntes) << "a line nobody sees was removed";
    EXPECT_EQ(mensajes.preguntas.size(), preguntas)
        << "a question was asked about what nobody sees: " << mensajes.preguntas.back().texto;
}

INSTANTIATE_TEST_SUITE_P(Separadores, OrdenACerrado, ::testing::ValuesIn(CasosOrdenCerrada()),
                         [](const ::testing::TestParamInfo<CasoOrdenCerrada> &i) { return i.param.nombre; });
