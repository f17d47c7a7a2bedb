// Two solution frames on a real display, the docked one and a floating one from Soluciones >
// "Nuevo marco de Soluciones" (and in some cases a second floating one), all on group 1A: a session is cut and put again by the tool bar,
// the session panel, the cell's menu or the menu key, after a click in one frame and then in the
// other. Every command acts on the frame and the cell clicked last, never on the current cell
// the other frame keeps out of the user's mind; a frame on a report page is no target at all.
#include "comun/gui/usuario.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"
#include "solucion_en_pantalla.h"

#include "comun/escuela.h"
#include "datos/gui/MarcoDatos.h"
#include "principal/campos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "programa/BarraHerramientas.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "programa/VentanaPrincipal.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <cstdlib>
#include <ostream>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// Where a command comes from.
enum class ViaOrden { Barra, Panel, MenuDeCelda, TeclaMenu };

void PrintTo(ViaOrden v, std::ostream *os)
{
    const char *nombres[] = {"Barra", "Panel", "MenuDeCelda", "TeclaMenu"};
    *os << nombres[static_cast<int>(v)];
}

struct CasoMarcoElegido {
    const char *nombre;
    ViaOrden via;
    bool flotanteUltimo;   // the floating frame is clicked last (else the docked one)
    bool fijoEnInforme;    // the docked frame shows "Sin colocar" (then only the floating is clicked)
    bool tresMarcos = false;   // a second floating frame, clicked last after both others
};

void PrintTo(const CasoMarcoElegido &c, std::ostream *os) { *os << c.nombre; }

std::string NombreCasoMarcoElegido(const ::testing::TestParamInfo<CasoMarcoElegido> &i) { return i.param.nombre; }

// The name of a case with a `nombre`, for the cases of this file's tables.
template <class Caso> std::string NombreDelCaso(const ::testing::TestParamInfo<Caso> &i) { return i.param.nombre; }

class DosMarcosUsuario : public SolucionEnPantalla {
protected:
    // The program on the screen with the placed school, its docked frame and a floating one,
    // both showing group 1A.
    void AbrirDosMarcos()
    {
        AbrirFijo();
        if (HasFatalFailure()) return;
        flotante = NuevoMarco(QRect(860, 40, 700, 600));
        ASSERT_NE(flotante, nullptr);
        VistaDeUnGrupo(fijo);
        VistaDeUnGrupo(flotante);
        ASSERT_EQ(fijo->RecursoActual, escuela::G1A);
        ASSERT_EQ(flotante->RecursoActual, escuela::G1A);
    }
    // The program on the screen with the placed school and its docked frame only.
    void AbrirFijo()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(840, 850);
        v.move(0, 0);
        ASSERT_TRUE(Mostrar(&v));
        escuela::CrearEscuelaColocada();   // on Tuesday, 1A has MAT (session 0) at hour 0, LEN (1) at hour 2
        MostrarSolucionPuesta(v);
        fijo = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
        ASSERT_NE(fijo, nullptr);
        ASSERT_EQ(Sesiones[0].Inicio, mat);
        ASSERT_EQ(Sesiones[1].Inicio, len);
        libre = 2 * 2 * NumHoras + 2;
        ASSERT_LT(Grupos[escuela::G1A].Ocupacion[libre], 0);
    }
    // A click on the screen brings the window clicked to the front first, as the window manager
    // does (the window gets the keyboard back, with the widget that last had it); the clicks the
    // tests send do not pass through the window manager, so it is asked for here.
    static ::testing::AssertionResult ActivarAlPulsar(QWidget *w) { return TomaEntrada(w); }
    // A click on the week cell `celda` of the one-group view of `m`, taken: the cell is the
    // grid's current one.
    static ::testing::AssertionResult ClicEnCelda(TMarcoSoluc *m, int celda)
    {
        auto *g = EnPaginaDelante<RejillaDibujo>(*m);
        const QPoint c = CeldaVista(m, celda);
        return Pulsar(g->viewport(), PuntoDeCelda(m, celda), [&] { return g->Col() == c.x() && g->Row() == c.y(); });
    }
    // The cut (`cortar`) or the put, given by the user from `via` on `m` (the frame clicked last,
    // where the cell menu and the menu key are used).
    ::testing::AssertionResult Orden(ViaOrden via, TMarcoSoluc *m, int celda, bool cortar)
    {
        if (via == ViaOrden::Barra) {
            auto *b = ventana->Componente<QToolButton>(cortar ? "SpeedButtonQuitar" : "SpeedButtonPoner");
            if (!Alcanzable(b)) return ::testing::AssertionFailure() << "the tool button is out of reach";
            if (auto r = Pulsar(b); !r) return r;
        } else if (via == ViaOrden::Panel) {
            auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
            if (!panel || !Expuesta(panel)) return ::testing::AssertionFailure() << "no session panel";
            auto *b = Componente<QPushButton>(*panel, cortar ? "BQuitar" : "BPoner");
            if (!b->isEnabled()) return ::testing::AssertionFailure() << "the panel's button is disabled";
            if (auto r = Pulsar(b); !r) return r;
            // The keyboard goes back to the frame the panel acted on: a floating one comes to the
            // front, and the user's next click waits for that as the user does.
            if (!EsperarQue([m] { return m->window()->isActiveWindow(); }) || !EsperarLoEncolado())
                return ::testing::AssertionFailure() << "the frame acted on did not get the keyboard back";
        } else {
            QAction *entrada = Componente<QAction>(*m, cortar ? "MQuitar" : "MPoner");
            if (via == ViaOrden::MenuDeCelda) {
                if (auto r = ActivarAlPulsar(m); !r) return r;
                return ElegirEnMenuDeCelda(m, celda, entrada);
            }
            if (auto r = Tecla(Qt::Key_Menu); !r) return r;
            if (!EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
                return ::testing::AssertionFailure() << "the menu key opened no menu";
            return ElegirEnMenuAbierto(qobject_cast<QMenu *>(QApplication::activePopupWidget()), entrada);
        }
        return ::testing::AssertionSuccess();
    }

    // "Parámetros generales" chosen from the menu bar, half hours ticked and OK: the frames are
    // built anew, and `nuevo` is the floating frame once it is on the screen again.
    void MediasHorasDesdeElMenu(TMarcoSoluc *&nuevo)
    {
        AlAbrirse parametros([](QWidget *d) {
            auto *medias = d->findChild<QCheckBox *>(QStringLiteral("CBMediasHoras"));
            ASSERT_NE(medias, nullptr) << "unexpected dialog " << d->objectName().toStdString();
            if (!medias->isChecked()) Clic(medias, QPoint(8, medias->height() / 2));
            EXPECT_TRUE(medias->isChecked()) << "the half hours box did not take the click: "
                                             << medias->isVisible() << medias->isEnabled();
            Clic(Componente<QPushButton>(*d, "BOK"));
        });
        mensajes.Responder(IDOK);   // any question the new week asks
        ASSERT_TRUE(ActivarAlPulsar(ventana->Partes().menus.Actual()));
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MDatos")}, ventana->Componente<QAction>("MParametrosGenerales")));
        ASSERT_TRUE(EsperarQue([&] { return parametros.Respondido() && !QApplication::activeModalWidget(); }))
            << "no parameters dialog came, or it stayed open: "
            << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "none")
            << (parametros.Respondido() ? " (answered)" : "");
        ASSERT_TRUE(EsperarQue([&] { return flotante.isNull(); })) << "the frames were not built anew";
        EXPECT_NE(UsarMediasHoras, 0) << "half hours were not turned on";

        nuevo = nullptr;
        EXPECT_TRUE(EsperarQue([&] {
            for (int i = 1; i < NumMarcosSoluc; ++i)
                if (auto *m = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[i].data()); m && Expuesta(m)) nuevo = m;
            return nuevo != nullptr;
        })) << "the floating frame was closed without a word";
    }

    // From here to the test's end the runs' dialogs are answered, and every other dialog is
    // counted in `informes_` and turned down (a placement report by "No poner"): a report means
    // the put went elsewhere than the cell chosen.
    void RechazarInformes()
    {
        atendidos_ = std::make_unique<AtenderGeneracion>(finales_);
        atendidos_->otro = [this](QWidget *w) {
            ++informes_;
            if (auto *f = qobject_cast<TFormInforme *>(w)) Clic(f->BNoPoner);
            else if (auto *d = qobject_cast<QDialog *>(w)) d->reject();
        };
    }
    void TearDown() override
    {
        atendidos_.reset();
        SolucionEnPantalla::TearDown();
    }

    static constexpr int mat = 12, len = 16;   // Tuesday's first and third hours
    int libre = 0;                              // Wednesday's second hour, once the week is set
    TServiciosInfoSesion panelSesion;           // the session panel's factory, as the program installs it
    QPointer<TMarcoSoluc> fijo, flotante;
    int informes_ = 0;   // the dialogs turned down since RechazarInformes
    std::unique_ptr<AtenderGeneracion> atendidos_;
};

class MarcoElegidoUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoMarcoElegido> {};

TEST_P(MarcoElegidoUsuario, LaOrdenActuaEnLaCeldaPulsadaLaUltima)
{
    const CasoMarcoElegido caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    if (caso.fijoEnInforme) {
        ASSERT_TRUE(ActivarAlPulsar(fijo));
        ClicPestana(Componente<QWidget>(*fijo, "TabSinColocar"));
    }
    TMarcoSoluc *elegido = caso.flotanteUltimo ? flotante.data() : fijo.data();
    // The frames clicked before the chosen one; a frame on a report page is not clicked.
    std::vector<TMarcoSoluc *> otros;
    if (!caso.fijoEnInforme) otros.push_back(caso.flotanteUltimo ? fijo.data() : flotante.data());
    if (caso.tresMarcos) {
        TMarcoSoluc *tercero = NuevoMarco(QRect(700, 380, 700, 600));
        ASSERT_NE(tercero, nullptr);
        VistaDeUnGrupo(tercero);
        ASSERT_EQ(tercero->RecursoActual, escuela::G1A);
        otros.push_back(flotante.data());
        elegido = tercero;
    }

    // A placement report means the put went elsewhere than the free cell: it is not accepted.
    RechazarInformes();

    // MAT clicked in the other frames, LEN in the chosen one; then cut.
    for (TMarcoSoluc *otro : otros) {
        ASSERT_TRUE(ClicEnCelda(otro, mat));
    }
    ASSERT_TRUE(ClicEnCelda(elegido, len));
    ASSERT_TRUE(Orden(caso.via, elegido, len, true));
    EXPECT_TRUE(EsperarQue([] { return Sesiones[1].Inicio < 0; })) << "LEN, clicked last, was not cut";
    EXPECT_EQ(Sesiones[0].Inicio, mat) << "MAT, clicked in the other frame, was moved";
    ASSERT_EQ(SesionEditada, 1);

    // MAT clicked again in the other frames, the free cell in the chosen one; then put.
    for (TMarcoSoluc *otro : otros) {
        ASSERT_TRUE(ClicEnCelda(otro, mat));
    }
    ASSERT_TRUE(ClicEnCelda(elegido, libre));
    ASSERT_TRUE(Orden(caso.via, elegido, libre, false));
    EXPECT_TRUE(EsperarQue([&] { return Sesiones[1].Inicio == libre; }))
        << "LEN was put at cell " << Sesiones[1].Inicio << ", not at the cell clicked last";
    EXPECT_EQ(Sesiones[0].Inicio, mat) << "MAT, clicked in the other frame, was moved";
    EXPECT_EQ(informes_, 0) << "the put was checked against another cell";
}

INSTANTIATE_TEST_SUITE_P(
    Ordenes, MarcoElegidoUsuario,
    ::testing::Values(CasoMarcoElegido{"BarraEnElFlotante", ViaOrden::Barra, true, false},
                      CasoMarcoElegido{"BarraEnElFijo", ViaOrden::Barra, false, false},
                      CasoMarcoElegido{"PanelEnElFlotante", ViaOrden::Panel, true, false},
                      CasoMarcoElegido{"PanelEnElFijo", ViaOrden::Panel, false, false},
                      CasoMarcoElegido{"MenuDeCeldaEnElFlotante", ViaOrden::MenuDeCelda, true, false},
                      CasoMarcoElegido{"MenuDeCeldaEnElFijo", ViaOrden::MenuDeCelda, false, false},
                      CasoMarcoElegido{"TeclaMenuEnElFlotante", ViaOrden::TeclaMenu, true, false},
                      CasoMarcoElegido{"TeclaMenuEnElFijo", ViaOrden::TeclaMenu, false, false},
                      CasoMarcoElegido{"BarraConElFijoEnUnInforme", ViaOrden::Barra, true, true},
                      CasoMarcoElegido{"PanelConElFijoEnUnInforme", ViaOrden::Panel, true, true},
                      CasoMarcoElegido{"BarraConTresMarcos", ViaOrden::Barra, true, false, true},
                      CasoMarcoElegido{"PanelConTresMarcos", ViaOrden::Panel, true, false, true},
                      CasoMarcoElegido{"MenuDeCeldaConTresMarcos", ViaOrden::MenuDeCelda, true, false, true},
                      CasoMarcoElegido{"TeclaMenuConTresMarcos", ViaOrden::TeclaMenu, true, false, true},
                      CasoMarcoElegido{"BarraConTresMarcosYElFijoEnUnInforme", ViaOrden::Barra, true, true, true}),
    NombreCasoMarcoElegido);

// The main menu's Generar > Poner > "Sesión actual (de lista de no colocadas)" puts the row of
// "Sin colocar" clicked last in the floating frame, though the docked frame had the keyboard when
// the main window came back to the front for the menu.
TEST_F(DosMarcosUsuario, ElMenuPoneLaFilaPulsadaDelMarcoFlotante)
{
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    int finales = 0;
    AtenderGeneracion abiertos(finales);
    ASSERT_TRUE(ClicEnCelda(fijo, mat));
    ASSERT_TRUE(ActivarAlPulsar(flotante));
    ASSERT_TRUE(ElegirEnMenuDeCelda(flotante, len, Componente<QAction>(*flotante, "MQuitar")));
    ASSERT_TRUE(EsperarQue([] { return Sesiones[1].Inicio < 0; })) << "LEN was not cut";
    ClicPestana(Componente<QWidget>(*flotante, "TabSinColocar"));
    auto *sinColocar = Componente<RejillaDatos>(*flotante, "DBGridSinColocar");
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(sinColocar) && sinColocar->model()->rowCount() == 1; }));
    ASSERT_TRUE(Pulsar(sinColocar->viewport(), PuntoCelda(sinColocar, 0, 1),
                       [&] { return sinColocar->currentIndex() == sinColocar->model()->index(0, 1); }));

    ASSERT_TRUE(ActivarAlPulsar(ventana->Partes().menus.Actual()));
    mensajes.Responder(IDYES);
    ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>("MPoner")},
                       ventana->Componente<QAction>("MPonerActual")));
    ASSERT_TRUE(EsperarQue([&] { return finales == 1; })) << "no run put the row's session";
    // The run rebuilds the sessions from the lines (their numbers change): LEN 1A, line 2, has
    // one session placed again, and MAT still stands where it stood.
    int lenPuestas = 0;
    for (int k = 0; k <= UltimaSesion; ++k) lenPuestas += Sesiones[k].Linea == 2 && Sesiones[k].Inicio >= 0;
    EXPECT_EQ(lenPuestas, 1);
    const int enMat = Grupos[escuela::G1A].Ocupacion[mat];
    ASSERT_GE(enMat, 0);
    EXPECT_EQ(Sesiones[enMat].Linea, 0);
}


// A session cut in one frame stays the solution's until it is put: a frame opened or closed in
// between forgets nothing. The side panel names it all along ("Sesión almacenada"), and "Pegar"
// in the frame given puts it on the free cell, where the docked frame shows it.
enum class PasoEntreMarcos { AbrirOtro, CerrarElQueCorta };

struct CasoCorteEntreMarcos {
    const char *nombre;
    bool conFlotante;         // a floating frame is open before the cut
    bool cortaFlotante;       // the cut is made in the floating frame (else in the docked one)
    PasoEntreMarcos paso;     // what the user does between the cut and the put
    bool pegaEnElNuevo;       // the put is made in the frame opened in between (else the docked)
};

void PrintTo(const CasoCorteEntreMarcos &c, std::ostream *os) { *os << c.nombre; }

std::string NombreCasoCorte(const ::testing::TestParamInfo<CasoCorteEntreMarcos> &i) { return i.param.nombre; }

class CorteEntreMarcosUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoCorteEntreMarcos> {
protected:
    // The text of the side panel's stored session.
    static QString Almacenada()
    {
        auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
        return panel ? Componente<QLabel>(*panel, "LSesEditada")->text() : QString();
    }
};

TEST_P(CorteEntreMarcosUsuario, LaSesionCortadaSePegaEnOtroMarco)
{
    const CasoCorteEntreMarcos caso = GetParam();
    if (caso.conFlotante) AbrirDosMarcos();
    else AbrirFijo();
    if (HasFatalFailure()) return;
    if (!caso.conFlotante) VistaDeUnGrupo(fijo);
    RechazarInformes();

    // LEN cut by "Cortar" in the cell's menu.
    TMarcoSoluc *corta = caso.cortaFlotante ? flotante.data() : fijo.data();
    ASSERT_TRUE(ClicEnCelda(corta, len));
    ASSERT_TRUE(ElegirEnMenuDeCelda(corta, len, Componente<QAction>(*corta, "MQuitar")));
    ASSERT_TRUE(EsperarQue([] { return Sesiones[1].Inicio < 0; })) << "LEN was not cut";
    ASSERT_TRUE(EsperarQue([] { return Almacenada().startsWith(QStringLiteral("LEN")); }))
        << "the panel does not name the cut session: " << Almacenada().toStdString();

    QPointer<TMarcoSoluc> nuevo;
    if (caso.paso == PasoEntreMarcos::AbrirOtro) {
        ASSERT_TRUE(ActivarAlPulsar(ventana->Partes().menus.Actual()));
        nuevo = NuevoMarco(QRect(860, 60, 700, 600));
        ASSERT_NE(nuevo, nullptr);
        VistaDeUnGrupo(nuevo);
        ASSERT_EQ(nuevo->RecursoActual, escuela::G1A);
    } else {
        corta->close();   // as its title bar's close button does
        ASSERT_TRUE(EsperarQue([&] { return flotante.isNull(); })) << "the floating frame did not close";
    }
    EXPECT_TRUE(EsperarQue([] { return Almacenada().startsWith(QStringLiteral("LEN")); }))
        << "the panel forgot the cut session: " << Almacenada().toStdString();

    // "Pegar" in the cell's menu on the free cell.
    TMarcoSoluc *pega = caso.pegaEnElNuevo ? nuevo.data() : fijo.data();
    ASSERT_NE(pega, nullptr);
    ASSERT_TRUE(ClicEnCelda(pega, libre));
    ASSERT_TRUE(ElegirEnMenuDeCelda(pega, libre, Componente<QAction>(*pega, "MPoner")));
    EXPECT_TRUE(EsperarQue([&] { return Sesiones[1].Inicio == libre; }))
        << "the cut session was not put (cell " << Sesiones[1].Inicio << ")";
    EXPECT_EQ(informes_, 0);
    // The docked frame paints the cell taken.
    auto *g = EnPaginaDelante<RejillaDibujo>(*fijo);
    const int desde = HorasVista(*fijo->ConfActiva).desde;
    const QPoint esquina =
        g->CellRect(libre / (2 * NumHoras) + 1, (libre % (2 * NumHoras)) / 2 - desde + 2).topLeft() + QPoint(2, 2);
    EXPECT_TRUE(EsperarQue([&] { return ColorEn(g->viewport(), esquina) != QColor(Qt::white); }))
        << "the docked frame does not show the session put";
}

INSTANTIATE_TEST_SUITE_P(
    Cortes, CorteEntreMarcosUsuario,
    ::testing::Values(
        CasoCorteEntreMarcos{"DelFijoAUnMarcoNuevo", false, false, PasoEntreMarcos::AbrirOtro, true},
        CasoCorteEntreMarcos{"DelFlotanteAlFijoTrasUnMarcoNuevo", true, true, PasoEntreMarcos::AbrirOtro, false},
        CasoCorteEntreMarcos{"DelFlotanteCerradoAlFijo", true, true, PasoEntreMarcos::CerrarElQueCorta, false}),
    NombreCasoCorte);

// The session editor opened on MAT by a double click on its cell, by "Editar" in the cell's menu
// or by a double click on its row of "Colocadas" (floating frame only: the docked one is too
// narrow here to show that tab) comes up centred over the frame it was opened from, the floating
// one as the docked one (whose window is the main window).
enum class ViaEditor { DobleClic, MenuDeCelda, FilaDeInforme };

struct CasoEditorSobreMarco {
    const char *nombre;
    bool flotante;   // opened from the floating frame (else from the docked one)
    ViaEditor via;
};

void PrintTo(const CasoEditorSobreMarco &c, std::ostream *os) { *os << c.nombre; }

std::string NombreCasoEditor(const ::testing::TestParamInfo<CasoEditorSobreMarco> &i) { return i.param.nombre; }

class EditorSobreMarcoUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoEditorSobreMarco> {};

TEST_P(EditorSobreMarcoUsuario, ElEditorSaleCentradoSobreSuMarco)
{
    const CasoEditorSobreMarco caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    TMarcoSoluc *m = caso.flotante ? flotante.data() : fijo.data();
    ASSERT_TRUE(ClicEnCelda(m, mat));
    QRect visto;
    bool abierto = false;
    AlAbrirse mirar([&](QWidget *w) {
        if (w->objectName() == QStringLiteral("FormEditarSesion1")) {
            visto = w->frameGeometry();
            abierto = true;
        }
        w->close();
    });
    if (caso.via == ViaEditor::MenuDeCelda) {
        ASSERT_TRUE(ElegirEnMenuDeCelda(m, mat, Componente<QAction>(*m, "MEditar")));
    } else if (caso.via == ViaEditor::DobleClic) {
        auto *g = EnPaginaDelante<RejillaDibujo>(*m);
        DobleClic(g->viewport(), PuntoDeCelda(m, mat));
    } else {
        ClicPestana(Componente<QWidget>(*m, "TabColocadas"));
        auto *colocadas = Componente<RejillaDatos>(*m, "DBGridColocadas");
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(colocadas) && colocadas->model()->rowCount() > 0; }));
        DobleClicCelda(colocadas, 0, 1);
    }
    ASSERT_TRUE(EsperarQue([&] { return abierto; })) << "the editor did not open";
    const QRect sobre = m->window()->frameGeometry();
    const QPoint d = visto.center() - sobre.center();
    EXPECT_LE(std::abs(d.x()), 40) << "editor at " << visto.x() << "," << visto.y() << " " << visto.width() << "x"
                                   << visto.height() << "; frame at " << sobre.x() << "," << sobre.y() << " "
                                   << sobre.width() << "x" << sobre.height();
    EXPECT_LE(std::abs(d.y()), 40) << "editor at " << visto.x() << "," << visto.y() << "; frame at " << sobre.x()
                                   << "," << sobre.y();
}

INSTANTIATE_TEST_SUITE_P(
    Aperturas, EditorSobreMarcoUsuario,
    ::testing::Values(CasoEditorSobreMarco{"DobleClicEnElFlotante", true, ViaEditor::DobleClic},
                      CasoEditorSobreMarco{"MenuEnElFlotante", true, ViaEditor::MenuDeCelda},
                      CasoEditorSobreMarco{"FilaEnElFlotante", true, ViaEditor::FilaDeInforme},
                      CasoEditorSobreMarco{"DobleClicEnElFijo", false, ViaEditor::DobleClic},
                      CasoEditorSobreMarco{"MenuEnElFijo", false, ViaEditor::MenuDeCelda}),
    NombreCasoEditor);

// The main window's tool bar, side panel or menu bar clicked while the floating frame is in use:
// the click that brings the main window to the front lands on what the user saw under the
// pointer. The window coming back must not turn the tool bar, the side panel or the menus to the
// part of the window that had its keyboard (a data page, or the docked frame).
enum class DelantePrincipal { PaginaDeDatos, MarcoFijo };
enum class ViaPrincipal { Barra, Panel, Menu };

struct CasoClicPrincipal {
    const char *nombre;
    DelantePrincipal delante;   // where the main window's keyboard was left
    ViaPrincipal via;
};

void PrintTo(const CasoClicPrincipal &c, std::ostream *os) { *os << c.nombre; }

std::string NombreCasoClicPrincipal(const ::testing::TestParamInfo<CasoClicPrincipal> &i) { return i.param.nombre; }

class ClicPrincipalUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoClicPrincipal> {
protected:
    // The widget and its ancestors, by name.
    static std::string Linaje(const QWidget *w)
    {
        if (!w) return "nothing";
        std::string s;
        for (; w; w = w->parentWidget()) {
            s += w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
            if (w->parentWidget()) s += " < ";
        }
        return s;
    }
    // A click at the screen point `global` on a window behind: the window manager brings it to
    // the front, then the press reaches what is under the pointer by then (`visto`, what the user
    // saw there, is checked to be what the press reaches).
    static ::testing::AssertionResult ClicEnPantalla(QWidget *ventana, QPoint global, QWidget *visto)
    {
        if (auto r = ActivarAlPulsar(ventana); !r) return r;
        QWidget *bajo = QApplication::widgetAt(global);
        if (bajo != visto)
            return ::testing::AssertionFailure() << "under the pointer: " << Linaje(bajo) << ", not "
                                                 << visto->objectName().toStdString() << " the user saw there";
        Clic(bajo, bajo->mapFromGlobal(global));
        return ::testing::AssertionSuccess();
    }
    // Cortar from the tool bar or the side panel, clicked where the user sees it: LEN, clicked
    // last in the floating frame, is cut.
    void ClicEnBoton(ViaPrincipal via)
    {
        QWidget *boton = nullptr;
        if (via == ViaPrincipal::Barra) {
            boton = ventana->Componente<QToolButton>("SpeedButtonQuitar");
            ASSERT_TRUE(EsperarQue([&] { return Alcanzable(boton); })) << "the tool bar does not show Cortar";
        } else {
            auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
            ASSERT_TRUE(panel && Expuesta(panel)) << "no session panel";
            boton = Componente<QPushButton>(*panel, "BQuitar");
            ASSERT_TRUE(EsperarQue([&] { return Alcanzable(boton) && boton->isEnabled(); }));
        }
        // The middle of the part of the button in view (the side panel may cut it).
        const QPoint global = boton->mapToGlobal(boton->visibleRegion().boundingRect().center());
        ASSERT_FALSE(flotante->frameGeometry().contains(global)) << "the floating frame covers the button";
        ASSERT_TRUE(ClicEnPantalla(ventana.get(), global, boton));
        EXPECT_TRUE(EsperarQue([] { return Sesiones[1].Inicio < 0; })) << "LEN, clicked last, was not cut";
        EXPECT_EQ(Sesiones[0].Inicio, mat) << "MAT was moved";
    }
};

TEST_P(ClicPrincipalUsuario, ElClicActuaEnLoQueSeVeBajoElPuntero)
{
    const CasoClicPrincipal caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    // The floating frame at the screen's right, leaving the main window's tool bar and side
    // panel in view.
    const QRect pantalla = flotante->screen()->availableGeometry();
    flotante->setGeometry(pantalla.right() - 520, 40, 500, 600);
    ASSERT_TRUE(EsperarQue([&] { return flotante->geometry().left() > pantalla.right() - 540; }));
    int finales = 0;
    AtenderGeneracion abiertos(finales);
    // The main window's keyboard left on a data page's grid, or on the docked frame's week.
    RejillaDatos *g = nullptr;
    if (caso.delante == DelantePrincipal::PaginaDeDatos) {
        ASSERT_FALSE(MarcoDatos.isNull());
        g = EnPaginaDelante<RejillaDatos>(*MarcoDatos);
        ASSERT_TRUE(g && Alcanzable(g)) << "no data grid in view";
        ASSERT_TRUE(ActivarAlPulsar(g));
        ClicCelda(g, 0, 1);
        ASSERT_TRUE(EsperarQue([&] { return g->hasFocus(); }));
        ASSERT_TRUE(EsperarQue([&] { return !Alcanzable(ventana->Componente<QToolButton>("SpeedButtonQuitar")); }))
            << "the tool bar does not show the data frame's buttons";
    } else {
        ASSERT_TRUE(ClicEnCelda(fijo, mat));
    }
    // LEN clicked in the floating frame: the tool bar and the panel turn to the solution.
    ASSERT_TRUE(ClicEnCelda(flotante, len));
    ASSERT_TRUE(EsperarQue([&] { return flotante->isActiveWindow(); }));

    if (caso.via == ViaPrincipal::Menu) {
        QMenuBar *barra = ventana->Partes().menus.Actual();
        QAction *generar = ventana->Componente<QMenu>("MGenerar")->menuAction();
        ASSERT_TRUE(EsperarQue([&] { return !barra->actionGeometry(generar).isEmpty(); }));
        const QPoint global = barra->mapToGlobal(barra->actionGeometry(generar).center());
        ASSERT_TRUE(ClicEnPantalla(ventana.get(), global, barra));
        EXPECT_TRUE(EsperarQue([] { return QApplication::activePopupWidget() != nullptr; }));
        auto *abierto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_EQ(abierto, ventana->Componente<QMenu>("MGenerar"))
            << "the click on Generar opened " << (abierto ? abierto->title().toStdString() : std::string("nothing"));
        if (abierto) {
            QTest::keyClick(abierto, Qt::Key_Escape);
            EXPECT_TRUE(EsperarQue([&] { return !abierto->isVisible(); })) << "Escape left the menu open";
        }
    } else {
        ClicEnBoton(caso.via);
        if (HasFatalFailure()) return;
        // A side-panel command gives the keyboard back to the frame it acted on.
        if (caso.via == ViaPrincipal::Panel) {
            EXPECT_TRUE(EsperarQue([&] { return flotante->isActiveWindow(); }))
                << "the keyboard did not go back to the floating frame the command acted on";
        }
    }
    // A click into the data page is the user choosing the data frame: the tool bar turns to it.
    // The main window may be behind the floating frame by then: the click brings it forward.
    if (g) {
        ASSERT_TRUE(ActivarAlPulsar(g));
        ASSERT_TRUE(Pulsar(g->viewport(), g->visualRect(g->model()->index(1, 1)).center()));
        EXPECT_TRUE(EsperarQue([&] { return !Alcanzable(ventana->Componente<QToolButton>("SpeedButtonQuitar")); }))
            << "a click on the data page left the tool bar on the solution";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clics, ClicPrincipalUsuario,
    ::testing::Values(CasoClicPrincipal{"BarraConUnaPaginaDeDatos", DelantePrincipal::PaginaDeDatos, ViaPrincipal::Barra},
                      CasoClicPrincipal{"PanelConUnaPaginaDeDatos", DelantePrincipal::PaginaDeDatos, ViaPrincipal::Panel},
                      CasoClicPrincipal{"MenuConUnaPaginaDeDatos", DelantePrincipal::PaginaDeDatos, ViaPrincipal::Menu},
                      CasoClicPrincipal{"BarraConElMarcoFijo", DelantePrincipal::MarcoFijo, ViaPrincipal::Barra},
                      CasoClicPrincipal{"PanelConElMarcoFijo", DelantePrincipal::MarcoFijo, ViaPrincipal::Panel},
                      CasoClicPrincipal{"MenuConElMarcoFijo", DelantePrincipal::MarcoFijo, ViaPrincipal::Menu}),
    NombreCasoClicPrincipal);

} // namespace

namespace {

// The frame the keys are in is the one the commands act on: with LEN's cell reached by the keys
// in the docked frame after the main window came back to the front (as Alt+Tab brings it, with
// the keyboard back in the docked frame), Cortar from the tool bar or the side panel cuts LEN,
// not MAT, which the floating frame was clicked on last. And a window brought to the front by
// the window manager alone (raised, or under a pointer the focus follows) chooses no frame: the
// floating frame made active without a press or a key, Cortar still cuts the docked frame's cell.
enum class GestoMarco { Flecha, Tabulador, TeclaMenu, VentanaActivada };

struct CasoMarcoPorTeclas {
    const char *nombre;
    GestoMarco gesto;
    ViaOrden via;   // Barra or Panel
};

void PrintTo(const CasoMarcoPorTeclas &c, std::ostream *os) { *os << c.nombre; }

class MarcoPorTeclasUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoMarcoPorTeclas> {};

TEST_P(MarcoPorTeclasUsuario, LaOrdenActuaEnElMarcoDeLasTeclas)
{
    const CasoMarcoPorTeclas caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    RechazarInformes();
    auto *rejillaFija = EnPaginaDelante<RejillaDibujo>(*fijo);

    // Where the docked frame's cursor is left, so that the keys bring it to LEN (Tuesday's third
    // hour): the hour above it for Down, Monday's third hour for Tab, LEN itself otherwise.
    const int dondeFijo = caso.gesto == GestoMarco::Flecha ? len - 2 : caso.gesto == GestoMarco::Tabulador ? len - 2 * NumHoras : len;
    if (caso.gesto == GestoMarco::VentanaActivada) {
        // The docked frame in use on LEN; the floating frame had been clicked on MAT before.
        ASSERT_TRUE(ClicEnCelda(flotante, mat));
        ASSERT_TRUE(ClicEnCelda(fijo, dondeFijo));
        // The window manager gives the floating frame the keyboard: no press, no key in it.
        flotante->activateWindow();
        ASSERT_TRUE(EsperarQue([&] { return flotante->isActiveWindow(); }));
        ASSERT_TRUE(EsperarLoEncolado());   // what the activation queued has run
    } else {
        ASSERT_TRUE(ClicEnCelda(fijo, dondeFijo));
        ASSERT_TRUE(ClicEnCelda(flotante, mat));
        // Back to the main window as Alt+Tab brings it: the keyboard is in the docked frame again.
        ventana->activateWindow();
        ASSERT_TRUE(EsperarQue([&] { return ventana->isActiveWindow() && Foco() == rejillaFija; }))
            << "the keyboard did not come back to the docked frame";
        if (caso.gesto == GestoMarco::Flecha) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
        } else if (caso.gesto == GestoMarco::Tabulador) {
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        } else {
            ASSERT_TRUE(Tecla(Qt::Key_Menu));
            ASSERT_TRUE(EsperarQue([] { return QApplication::activePopupWidget() != nullptr; })) << "no menu opened";
            // Escape, in the menu that holds the keyboard, closes it.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            ASSERT_TRUE(EsperarQue([] { return QApplication::activePopupWidget() == nullptr; }));
        }
        ASSERT_EQ(Foco(), rejillaFija) << "the key took the keyboard out of the docked frame";
    }
    ASSERT_TRUE(Orden(caso.via, fijo, len, true));
    EXPECT_TRUE(EsperarQue([] { return Sesiones[1].Inicio < 0; })) << "LEN, where the docked frame's cursor is, was not cut";
    EXPECT_EQ(Sesiones[0].Inicio, mat) << "MAT, clicked in the floating frame before, was cut";
    EXPECT_EQ(informes_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gestos, MarcoPorTeclasUsuario,
    ::testing::Values(CasoMarcoPorTeclas{"FlechaYBarra", GestoMarco::Flecha, ViaOrden::Barra},
                      CasoMarcoPorTeclas{"FlechaYPanel", GestoMarco::Flecha, ViaOrden::Panel},
                      CasoMarcoPorTeclas{"TabuladorYBarra", GestoMarco::Tabulador, ViaOrden::Barra},
                      CasoMarcoPorTeclas{"TeclaMenuYBarra", GestoMarco::TeclaMenu, ViaOrden::Barra},
                      CasoMarcoPorTeclas{"TeclaMenuYPanel", GestoMarco::TeclaMenu, ViaOrden::Panel},
                      CasoMarcoPorTeclas{"VentanaActivadaYBarra", GestoMarco::VentanaActivada, ViaOrden::Barra},
                      CasoMarcoPorTeclas{"VentanaActivadaYPanel", GestoMarco::VentanaActivada, ViaOrden::Panel}),
    NombreDelCaso<CasoMarcoPorTeclas>);

} // namespace

namespace {

// The frame used before the current one is current again when the current one closes: the
// docked frame on MAT, then (in the order of the case) the first floating frame on LEN, a second
// floating frame on the free cell, closed by its title bar; Cortar from the tool bar then cuts the
// cell of the frame used just before the one closed.
struct CasoCerrarActual {
    const char *nombre;
    bool fijoAntes;   // the docked frame is used just before the one closed (else the floating)
};

void PrintTo(const CasoCerrarActual &c, std::ostream *os) { *os << c.nombre; }

class CerrarActualUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoCerrarActual> {};

TEST_P(CerrarActualUsuario, ElMarcoUsadoAntesVuelveASerElActual)
{
    const CasoCerrarActual caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    QPointer<TMarcoSoluc> tercero = NuevoMarco(QRect(700, 380, 700, 600));
    ASSERT_NE(tercero, nullptr);
    VistaDeUnGrupo(tercero);
    RechazarInformes();

    if (caso.fijoAntes) {
        ASSERT_TRUE(ClicEnCelda(flotante, len));
        ASSERT_TRUE(ClicEnCelda(fijo, mat));
    } else {
        ASSERT_TRUE(ClicEnCelda(fijo, mat));
        ASSERT_TRUE(ClicEnCelda(flotante, len));
    }
    ASSERT_TRUE(ClicEnCelda(tercero, libre));
    tercero->close();   // as its title bar's close button does
    ASSERT_TRUE(EsperarQue([&] { return tercero.isNull(); })) << "the frame did not close";

    ASSERT_TRUE(Orden(ViaOrden::Barra, caso.fijoAntes ? fijo.data() : flotante.data(), 0, true));
    const int cortada = caso.fijoAntes ? 0 : 1, quieta = caso.fijoAntes ? 1 : 0;
    EXPECT_TRUE(EsperarQue([&] { return Sesiones[cortada].Inicio < 0; }))
        << "the cell of the frame used before the one closed was not cut";
    EXPECT_GE(Sesiones[quieta].Inicio, 0) << "the cell of a frame used earlier was cut";
    EXPECT_EQ(informes_, 0);
}

INSTANTIATE_TEST_SUITE_P(Cierres, CerrarActualUsuario,
                         ::testing::Values(CasoCerrarActual{"ElFlotanteUsadoAntes", false},
                                           CasoCerrarActual{"ElFijoUsadoAntes", true}),
                         NombreDelCaso<CasoCerrarActual>);

// The statistics in the side panel speak of the current frame, wherever the window manager has
// the keyboard: the docked frame on 1B, the floating frame on 1A and LEN clicked there, LEN cut
// from the main window's tool bar or side panel (the main window active then).
class EstadisticaUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<ViaOrden> {};

TEST_P(EstadisticaUsuario, LaEstadisticaEsDelMarcoActual)
{
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    int finales = 0;
    AtenderGeneracion abiertos(finales);
    ASSERT_TRUE(ActivarAlPulsar(fijo));
    Clic(Componente<NavegadorDatos>(*fijo, "wwDBNavigatorGrup")->BotonDe(NavegadorDatos::Siguiente));
    ASSERT_TRUE(EsperarQue([&] { return fijo->RecursoActual == escuela::G1B; })) << "the docked frame is not on 1B";
    ASSERT_TRUE(ClicEnCelda(flotante, len));
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    auto *horas = Componente<QLabel>(*panel, "labHoras");
    ASSERT_TRUE(EsperarQue([&] { return horas->text().contains(QStringLiteral("1A")); })) << horas->text().toStdString();

    ASSERT_TRUE(Orden(GetParam(), flotante, len, true));
    ASSERT_TRUE(EsperarQue([] { return Sesiones[1].Inicio < 0; })) << "LEN was not cut";
    ASSERT_TRUE(EsperarLoEncolado());   // the refresh the cut queued has run
    EXPECT_TRUE(horas->text().contains(QStringLiteral("Grupo: 1A")))
        << "the statistics speak of another frame: " << horas->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vias, EstadisticaUsuario, ::testing::Values(ViaOrden::Barra, ViaOrden::Panel),
                         [](const ::testing::TestParamInfo<ViaOrden> &i) { return ::testing::PrintToString(i.param); });

} // namespace

namespace {

// Each frame draws as selected the cell its own commands take: the docked frame clicked on MAT
// and the floating one on LEN (in the order of the case), both showing 1A's week with the same
// view settings. Each paints its own session black and the other's grey; then the frame clicked
// first, taken up again by the menu key, cuts the session it draws.
struct CasoSeleccionPropia {
    const char *nombre;
    bool flotanteUltimo;   // the floating frame is clicked last
};

void PrintTo(const CasoSeleccionPropia &c, std::ostream *os) { *os << c.nombre; }

class SeleccionPropiaUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoSeleccionPropia> {
protected:
    // The colour of the week cell `celda` of `m`'s one-entity view, inside its right edge and
    // away from its text and its dotted border.
    static QColor FondoDeCelda(TMarcoSoluc *m, int celda)
    {
        auto *g = EnPaginaDelante<RejillaDibujo>(*m);
        const int desde = HorasVista(*m->ConfActiva).desde;
        const QRect r = g->CellRect(celda / (2 * NumHoras) + 1, (celda % (2 * NumHoras)) / 2 - desde + 2);
        return ColorEn(g->viewport(), QPoint(r.right() - 6, r.center().y()));
    }
};

TEST_P(SeleccionPropiaUsuario, CadaMarcoDibujaLaCeldaDeSusOrdenes)
{
    const CasoSeleccionPropia caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    RechazarInformes();
    const QColor ocupada(224, 224, 224), elegida(Qt::black);
    if (caso.flotanteUltimo) {
        ASSERT_TRUE(ClicEnCelda(fijo, mat));
        ASSERT_TRUE(ClicEnCelda(flotante, len));
    } else {
        ASSERT_TRUE(ClicEnCelda(flotante, len));
        ASSERT_TRUE(ClicEnCelda(fijo, mat));
    }
    fijo->update();
    flotante->update();
    EXPECT_TRUE(EsperarQue([&] { return FondoDeCelda(fijo, mat) == elegida; }))
        << "the docked frame does not draw MAT, its cell, as selected";
    EXPECT_EQ(FondoDeCelda(fijo, len), ocupada) << "the docked frame draws the floating frame's cell as selected";
    EXPECT_TRUE(EsperarQue([&] { return FondoDeCelda(flotante, len) == elegida; }))
        << "the floating frame does not draw LEN, its cell, as selected";
    EXPECT_EQ(FondoDeCelda(flotante, mat), ocupada) << "the floating frame draws the docked frame's cell as selected";

    // The frame clicked first, taken up by the menu key: Cortar cuts what it draws.
    TMarcoSoluc *primero = caso.flotanteUltimo ? fijo.data() : flotante.data();
    ASSERT_TRUE(ActivarAlPulsar(primero));
    ASSERT_TRUE(EsperarQue([&] { return DentroDe(primero, Foco()); })) << "the keyboard is not in the frame";
    ASSERT_TRUE(Orden(ViaOrden::TeclaMenu, primero, 0, true));
    const int dibujada = caso.flotanteUltimo ? 0 : 1, otra = caso.flotanteUltimo ? 1 : 0;
    EXPECT_TRUE(EsperarQue([&] { return Sesiones[dibujada].Inicio < 0; })) << "the session drawn was not cut";
    EXPECT_GE(Sesiones[otra].Inicio, 0) << "the other frame's session was cut";
    EXPECT_EQ(informes_, 0);
}

INSTANTIATE_TEST_SUITE_P(Selecciones, SeleccionPropiaUsuario,
                         ::testing::Values(CasoSeleccionPropia{"FlotanteUltimo", true},
                                           CasoSeleccionPropia{"FijoUltimo", false}),
                         NombreDelCaso<CasoSeleccionPropia>);

} // namespace

namespace {

// The side panel follows the frame in use across a dialog: with the solution frame in use (a
// cell clicked, its session panel in the side panel), a generation run from the menu left by
// "Salir", or the export wizard closed by "Cerrar", give the main window back with the session
// panel still in the side panel and the tool bar on the solution, not a form of the data page.
enum class DialogoEncima { Generacion, Exportacion };

void PrintTo(DialogoEncima d, std::ostream *os) { *os << (d == DialogoEncima::Generacion ? "Generacion" : "Exportacion"); }

class PanelTrasDialogoUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<DialogoEncima> {};

TEST_P(PanelTrasDialogoUsuario, ElPanelLateralSigueEnLaSolucion)
{
    AbrirFijo();
    if (HasFatalFailure()) return;
    VistaDeUnGrupo(fijo);
    ASSERT_TRUE(ClicEnCelda(fijo, mat));
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_TRUE(panel && EsperarQue([&] { return Expuesta(panel); })) << "no session panel";
    const auto formaDeDatos = [] {
        for (QWidget *f : {FormColorNomAsg.data(), FormPref.data(), FormDistriConex.data()})
            if (f && Expuesta(f)) return f->objectName().toStdString();
        return std::string();
    };
    ASSERT_EQ(formaDeDatos(), "");

    int finales = 0;
    bool cerrado = false;
    AtenderGeneracion abiertos(finales);
    abiertos.otro = [&cerrado](QWidget *w) {
        if (auto *b = w->findChild<QPushButton *>(QStringLiteral("BCerrar"))) {
            cerrado = true;
            Clic(b);
        } else if (auto *d = qobject_cast<QDialog *>(w)) {
            d->reject();
        }
    };
    mensajes.Responder(IDYES);
    if (GetParam() == DialogoEncima::Generacion) {
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>("MPoner")},
                           ventana->Componente<QAction>("MPonerNoColocadas")));
        ASSERT_TRUE(EsperarQue([&] { return finales == 1 && !QApplication::activeModalWidget(); })) << "the run did not end";
    } else {
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MSoluciones")}, ventana->Componente<QAction>("MExportar")));
        ASSERT_TRUE(EsperarQue([&] { return cerrado && !QApplication::activeModalWidget(); }))
            << "the export wizard did not come or did not close";
    }
    ASSERT_TRUE(EsperarQue([&] { return ventana->isActiveWindow(); }));
    ASSERT_TRUE(EsperarLoEncolado());   // what the window's activation queued has run
    EXPECT_EQ(formaDeDatos(), "") << "a data page's form took the side panel";
    EXPECT_TRUE(Expuesta(panel)) << "the session panel left the side panel";
    EXPECT_TRUE(Alcanzable(ventana->Componente<QToolButton>("SpeedButtonQuitar"))) << "the tool bar left the solution";
}

INSTANTIATE_TEST_SUITE_P(Dialogos, PanelTrasDialogoUsuario,
                         ::testing::Values(DialogoEncima::Generacion, DialogoEncima::Exportacion),
                         [](const ::testing::TestParamInfo<DialogoEncima> &i) { return ::testing::PrintToString(i.param); });

} // namespace

namespace {

// "Parámetros generales" accepted with half hours turned on builds the frames anew: the floating
// frame the user had open comes back where it stood, on its page and its group, and it is still
// the frame the commands act on.
TEST_F(DosMarcosUsuario, LosParametrosGeneralesConservanElMarcoFlotante)
{
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ClicEnCelda(flotante, len));
    const QRect sitio = flotante->geometry();
    TMarcoSoluc *nuevo = nullptr;
    MediasHorasDesdeElMenu(nuevo);
    if (HasFatalFailure()) return;
    if (nuevo) {
        EXPECT_LE((nuevo->geometry().topLeft() - sitio.topLeft()).manhattanLength(), 40)
            << "the floating frame came back elsewhere";
        EXPECT_EQ(EnPaginaDelante<RejillaDibujo>(*nuevo), Componente<RejillaDibujo>(*nuevo, "DrawGridGrup"));
        EXPECT_EQ(nuevo->RecursoActual, escuela::G1A);
        EXPECT_EQ(MarcoSoluc.data(), nuevo) << "the floating frame is no longer the current one";
    }
    UsarMediasHoras = 0;
}

// One frame on 1B, the other on 1A, and the frame on 1B in use when the menu is chosen: after
// the dialog it is still the current frame, the tool bar and the menus are still the solution's,
// and the statistics in the side panel speak of 1B, not of the frame built last nor of the first
// group.
struct CasoParametrosActual {
    const char *nombre;
    bool flotante;   // the frame in use is the floating one (else the docked one)
};

void PrintTo(const CasoParametrosActual &c, std::ostream *os) { *os << c.nombre; }

class ParametrosMarcoActual : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoParametrosActual> {};

TEST_P(ParametrosMarcoActual, TodoSigueAlMarcoActual)
{
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    TMarcoSoluc *enUso = GetParam().flotante ? flotante.data() : fijo.data();
    ASSERT_TRUE(ActivarAlPulsar(enUso));
    Clic(Componente<NavegadorDatos>(*enUso, "wwDBNavigatorGrup")->BotonDe(NavegadorDatos::Siguiente));
    ASSERT_TRUE(EsperarQue([&] { return enUso->RecursoActual == escuela::G1B; })) << "the frame is not on 1B";
    ASSERT_TRUE(ClicEnCelda(enUso, mat));
    ASSERT_TRUE(EsperarQue([&] { return MarcoSoluc.data() == enUso && ventana->Partes().barra.SolucionActiva(); }));
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(EsperarQue([&] { return Componente<QLabel>(*panel, "labHoras")->text().contains(QStringLiteral("Grupo: 1B")); }));

    TMarcoSoluc *nuevo = nullptr;
    MediasHorasDesdeElMenu(nuevo);
    if (HasFatalFailure()) return;
    ASSERT_NE(nuevo, nullptr);
    ASSERT_TRUE(EsperarLoEncolado());
    TMarcoSoluc *actual = GetParam().flotante ? nuevo : qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->RecursoActual, escuela::G1B);
    EXPECT_EQ(MarcoSoluc.data(), actual) << "the frame in use is no longer the current one";
    EXPECT_TRUE(ventana->Partes().barra.SolucionActiva()) << "the tool bar went to the data frame";
    panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr) << "no session panel";
    EXPECT_TRUE(Expuesta(panel)) << "the session panel left the side panel";
    const QString horas = Componente<QLabel>(*panel, "labHoras")->text();
    EXPECT_TRUE(horas.contains(QStringLiteral("Grupo: 1B"))) << "the statistics speak of another group: " << horas.toStdString();
    UsarMediasHoras = 0;
}

INSTANTIATE_TEST_SUITE_P(Parametros, ParametrosMarcoActual,
                         ::testing::Values(CasoParametrosActual{"Flotante", true}, CasoParametrosActual{"Fijo", false}),
                         [](const ::testing::TestParamInfo<CasoParametrosActual> &i) { return std::string(i.param.nombre); });

} // namespace

namespace {

// A floating frame opened from the menu while the keyboard is in a data page takes the commands
// but leaves the keyboard there. The next key or press in that page (Down, a click on a line, the
// menu key) gives the page its menus and tool bar back, and the line key then removes the line
// the user sees there; no session of the floating frame, which nobody touched, is cut.
enum class GestoEnDatos { Flecha, Clic, TeclaMenu };

struct CasoDatosTrasFlotante {
    const char *nombre;
    GestoEnDatos gesto;
};

void PrintTo(const CasoDatosTrasFlotante &c, std::ostream *os) { *os << c.nombre; }

class DatosTrasFlotanteUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoDatosTrasFlotante> {
protected:
    // The data frame's menus and tool bar are the ones shown.
    bool MenusDeDatos() const
    {
        QAction *editar = ventana->Componente<QMenu>("MEditar")->menuAction();
        return ventana->Partes().menus.Actual()->actions().contains(editar) && editar->isVisible() &&
               ventana->Componente<QFrame>("PanelSBDatos")->isVisible() &&
               !ventana->Componente<QFrame>("PanelSBSoluc")->isVisible();
    }
};

TEST_P(DatosTrasFlotanteUsuario, LaPaginaDeDatosRecobraSusOrdenes)
{
    const CasoDatosTrasFlotante caso = GetParam();
    AbrirFijo();
    if (HasFatalFailure()) return;
    VistaDeUnGrupo(fijo);
    ASSERT_TRUE(ClicEnCelda(fijo, mat));
    auto *datos = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
    ASSERT_NE(datos, nullptr);
    ClicPestana(datos->PaginaDe(PaginaDatos::Profes));
    ASSERT_EQ(datos->Pagina(), PaginaDatos::Profes);
    auto *g = Componente<RejillaDatos>(*datos, "DBGridAsigProf");
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2);
    const int asig = g->Tabla()->FieldByName(campo::ASIG)->Index();
    ClicCelda(g, 0, asig);
    ASSERT_TRUE(EsperarQue([&] { return Foco() == g && MenusDeDatos(); })) << "the data page is not in use";

    flotante = NuevoMarco(QRect(860, 40, 700, 600));
    ASSERT_NE(flotante, nullptr);
    ASSERT_TRUE(EsperarQue([&] { return ventana->isActiveWindow() && Foco() == g; }))
        << "the keyboard left the data page";
    ASSERT_FALSE(MenusDeDatos()) << "the new frame is not the current one";

    int fila = 0;
    switch (caso.gesto) {
    case GestoEnDatos::Flecha:
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        fila = 1;
        break;
    case GestoEnDatos::Clic:
        ClicCelda(g, 1, asig);
        fila = 1;
        break;
    case GestoEnDatos::TeclaMenu:
    {
        // As the window system sends the menu key: the key, and a context-menu event from the
        // keyboard, which opens the grid's menu.
        ASSERT_TRUE(Tecla(Qt::Key_Menu));
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, g->viewport()->geometry().center());
        QApplication::sendEvent(Foco(), &menu);
        ASSERT_TRUE(EsperarQue([] { return QApplication::activePopupWidget() != nullptr; })) << "no menu opened";
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        ASSERT_TRUE(EsperarQue([] { return QApplication::activePopupWidget() == nullptr; }));
        break;
    }
    }
    ASSERT_EQ(Foco(), g);
    ASSERT_EQ(g->currentIndex().row(), fila);
    EXPECT_TRUE(EsperarQue([&] { return MenusDeDatos(); })) << "the menus and tool bar stay on the floating frame";
    const QString otra = TextoCelda(g, 1 - fila, asig);
    ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
    EXPECT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << "Ctrl+S removed no line";
    EXPECT_EQ(TextoCelda(g, 0, asig), otra) << "Ctrl+S removed another line than the one shown";
    EXPECT_EQ(Sesiones[0].Inicio, mat) << "a session of the solution was cut";
    EXPECT_EQ(Sesiones[1].Inicio, len) << "a session of the solution was cut";
}

INSTANTIATE_TEST_SUITE_P(Gestos, DatosTrasFlotanteUsuario,
                         ::testing::Values(CasoDatosTrasFlotante{"Flecha", GestoEnDatos::Flecha},
                                           CasoDatosTrasFlotante{"Clic", GestoEnDatos::Clic},
                                           CasoDatosTrasFlotante{"TeclaMenu", GestoEnDatos::TeclaMenu}),
                         NombreDelCaso<CasoDatosTrasFlotante>);

} // namespace

namespace {

// A floating frame opened from the menu and never clicked, brought to the front as Alt+Tab
// brings it: the keyboard is in its timetable, so that the arrows move the cell it shows and the
// menu key opens that cell's menu.
enum class TeclaEnFlotante { Abajo, Derecha, Menu };

struct CasoTeclaEnFlotante {
    const char *nombre;
    TeclaEnFlotante tecla;
};

void PrintTo(const CasoTeclaEnFlotante &c, std::ostream *os) { *os << c.nombre; }

class TeclasEnFlotanteUsuario : public DosMarcosUsuario, public ::testing::WithParamInterface<CasoTeclaEnFlotante> {};

TEST_P(TeclasEnFlotanteUsuario, LasTeclasMuevenLaCeldaQueSeVe)
{
    const CasoTeclaEnFlotante caso = GetParam();
    AbrirFijo();
    if (HasFatalFailure()) return;
    VistaDeUnGrupo(fijo);
    ASSERT_TRUE(ClicEnCelda(fijo, mat));
    flotante = NuevoMarco(QRect(860, 40, 700, 600));
    ASSERT_NE(flotante, nullptr);
    // Alt+Tab: the window manager gives the floating frame the keyboard.
    flotante->activateWindow();
    ASSERT_TRUE(EsperarQue([&] { return flotante->isActiveWindow(); }));
    auto *g = EnPaginaDelante<RejillaDibujo>(*flotante);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(EsperarQue([&] { return Foco() == g; }))
        << "the keyboard is in " << (Foco() ? Foco()->objectName().toStdString() : "nothing");
    const int col = g->Col(), fila = g->Row();
    switch (caso.tecla) {
    case TeclaEnFlotante::Abajo:
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        EXPECT_TRUE(EsperarQue([&] { return g->Row() > fila && g->Col() == col; })) << "Down moved no cell";
        break;
    case TeclaEnFlotante::Derecha:
        ASSERT_TRUE(Tecla(Qt::Key_Right));
        EXPECT_TRUE(EsperarQue([&] { return g->Col() == col + 1 && g->Row() == fila; })) << "Right moved no cell";
        break;
    case TeclaEnFlotante::Menu:
        ASSERT_TRUE(Tecla(Qt::Key_Menu));
        EXPECT_TRUE(EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
            << "the menu key opened no menu";
        if (QWidget *menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
        break;
    }
    EXPECT_EQ(Marco(), flotante.data()) << "the keys did not make the floating frame the current one";
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclasEnFlotanteUsuario,
                         ::testing::Values(CasoTeclaEnFlotante{"Abajo", TeclaEnFlotante::Abajo},
                                           CasoTeclaEnFlotante{"Derecha", TeclaEnFlotante::Derecha},
                                           CasoTeclaEnFlotante{"Menu", TeclaEnFlotante::Menu}),
                         NombreDelCaso<CasoTeclaEnFlotante>);

} // namespace

namespace {

// A dialog opened from the floating frame (the session editor, by a double click or by the
// cell's menu) and closed by Escape or by its close box gives the keyboard back to the floating
// frame, not to the main window the window manager brings forward (where the keyboard would be
// in the docked frame, or in a data page whose commands would come back): the floating frame
// stays the current one and its arrows move its cell.
struct CasoDialogoDelFlotante {
    const char *nombre;
    bool menuDeCelda;   // opened by the cell's menu (else by a double click)
    bool escape;        // closed by Escape (else by its close box)
};

void PrintTo(const CasoDialogoDelFlotante &c, std::ostream *os) { *os << c.nombre; }

class DialogoDelFlotanteUsuario : public DosMarcosUsuario,
                                  public ::testing::WithParamInterface<CasoDialogoDelFlotante> {};

TEST_P(DialogoDelFlotanteUsuario, ElTecladoVuelveAlMarcoFlotante)
{
    const CasoDialogoDelFlotante caso = GetParam();
    AbrirDosMarcos();
    if (HasFatalFailure()) return;
    // The main window's keyboard is in the docked frame, clicked first; then the floating frame
    // is clicked on MAT.
    ASSERT_TRUE(ActivarAlPulsar(flotante));
    ASSERT_TRUE(ClicEnCelda(flotante, mat));
    auto *g = EnPaginaDelante<RejillaDibujo>(*flotante);
    ASSERT_TRUE(EsperarQue([&] { return Foco() == g && Marco() == flotante.data(); }));

    bool abierto = false;
    AlAbrirse cerrar([&](QWidget *w) {
        abierto = w->objectName() == QStringLiteral("FormEditarSesion1");
        if (!caso.escape) w->close();
        else if (QWidget *f = QApplication::focusWidget(); f && f->window() == w) QTest::keyClick(f, Qt::Key_Escape);
        else QTest::keyClick(w, Qt::Key_Escape);
    });
    if (caso.menuDeCelda) ASSERT_TRUE(ElegirEnMenuDeCelda(flotante, mat, Componente<QAction>(*flotante, "MEditar")));
    else DobleClic(g->viewport(), PuntoDeCelda(flotante, mat));
    ASSERT_TRUE(EsperarQue([&] { return abierto; })) << "the editor did not open";
    ASSERT_TRUE(EsperarQue([] { return QApplication::activeModalWidget() == nullptr; })) << "the editor stayed";

    EXPECT_TRUE(EsperarQue([&] { return flotante->isActiveWindow() && Foco() == g; }))
        << "the keyboard is in " << (Foco() ? Foco()->objectName().toStdString() : "nothing");
    const int fila = g->Row();
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    EXPECT_TRUE(EsperarQue([&] { return g->Row() > fila; })) << "Down did not move the floating frame's cell";
    EXPECT_EQ(Marco(), flotante.data());
    EXPECT_TRUE(ventana->Componente<QFrame>("PanelSBSoluc")->isVisible()) << "the data page's tool bar came back";
}

INSTANTIATE_TEST_SUITE_P(Dialogos, DialogoDelFlotanteUsuario,
                         ::testing::Values(CasoDialogoDelFlotante{"DobleClicYEscape", false, true},
                                           CasoDialogoDelFlotante{"MenuDeCeldaYEscape", true, true},
                                           CasoDialogoDelFlotante{"DobleClicYCierre", false, false}),
                         NombreDelCaso<CasoDialogoDelFlotante>);

} // namespace
