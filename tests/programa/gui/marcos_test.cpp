/*
 * These tests check how the main window opens, lays out, translates, routes commands to and tears
 * down its data frame and its up to NumMarcosSoluc solution frames. Each test opens the window
 * through the fixture's Abrir and installs factories in marcos.Datos and marcos.Soluc that build
 * the fakes. It then calls window methods or triggers actions and buttons found by object name.
 * The results are read from the shared globals MarcoDatos, MarcoSoluc, ListaMarcoSoluc and the
 * window's MarcoSolucUsado, and from the fakes' ordenes. A close only takes effect once deferred
 * deletes are flushed, so checks that follow a close run after EliminarPendientes.
 */
#include "ventana_fixture.h"

#include "marcos_falsos.h"

#include "motor/generacion.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/diario.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Stands in for the solution frame: only a name and a label that the translation reaches.
TMarcoSolucBase *MarcoDePrueba(TMainForm *duena)
{
    // The frame is parented to the window, so the window's findChildren search by the object name
    // set next counts it.
    auto *m = new MarcoSolucFalso(duena);
    m->setObjectName(QStringLiteral("MarcoSoluc"));
    auto *l = new QLabel(QStringLiteral("x"), m);
    // The LabGrupo name is the key that the translation file's entries are matched against.
    l->setObjectName(QStringLiteral("LabGrupo"));
    return m;
}

void EliminarPendientes()
{
    // close() on these frames ends in a deferred delete. Flushing DeferredDelete events here
    // destroys them now, so the cleared slot and current pointer can be checked straight away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(VentanaPrueba, DiezMarcosDeSolucion_ElUndecimoSeRechaza)
{
    TMainForm &v = Abrir();
    marcos.Soluc = MarcoDePrueba;
    v.show();
    // Each open fills slot i in turn: that frame becomes current, the slot is marked 1, and the
    // frame's Tag property holds i.
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        v.AbrirMarcoSoluc();
        ASSERT_NE(ListaMarcoSoluc[i], nullptr) << i;
        EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[i]);
        EXPECT_EQ(v.MarcoSolucUsado[i], 1);
        EXPECT_EQ(ListaMarcoSoluc[i]->property("Tag").toInt(), i);
    }
    EXPECT_TRUE(v.Componente<QMenu>("MSoluciones")->isEnabled());
    EXPECT_TRUE(v.Componente<QAction>("MMarcoSoluciones")->isEnabled());
    EXPECT_TRUE(v.Componente<QAction>("MExportar")->isEnabled());
    // Slot 0 is docked in the solution panel; the others float above the main window, as its
    // own windows, but not above other programs.
    EXPECT_EQ(ListaMarcoSoluc[0]->parentWidget(), v.Componente<QFrame>("PanelSol"));
    EXPECT_FALSE(ListaMarcoSoluc[0]->isWindow());
    EXPECT_TRUE(ListaMarcoSoluc[3]->isWindow());
    EXPECT_EQ(ListaMarcoSoluc[3]->parentWidget(), &v);
    EXPECT_FALSE(ListaMarcoSoluc[3]->windowFlags() & Qt::WindowStaysOnTopHint);

    // The extra open beyond NumMarcosSoluc must leave the current frame alone and add no child
    // named MarcoSoluc under the window.
    QWidget *ultimo = MarcoSoluc;
    int hijos = v.findChildren<QWidget *>(QStringLiteral("MarcoSoluc")).size();
    v.AbrirMarcoSoluc();
    EXPECT_EQ(MarcoSoluc, ultimo);
    EXPECT_EQ(v.findChildren<QWidget *>(QStringLiteral("MarcoSoluc")).size(), hijos);
}

TEST_F(VentanaPrueba, CerrarUnMarcoLibraSuHueco_YElActualNoQuedaColgando)
{
    TMainForm &v = Abrir();
    marcos.Soluc = MarcoDePrueba;
    v.show();
    // Four opens fill slots 0 to 3, and slot 3, the last one opened, is current.
    for (int i = 0; i < 4; ++i) v.AbrirMarcoSoluc();
    QPointer<TMarcoSolucBase> tercero = ListaMarcoSoluc[3];
    ASSERT_EQ(MarcoSoluc, tercero);

    // The slot is freed and marked 0, and the current pointer falls back to slot 2 instead of
    // being left on a deleted frame.
    tercero->close();
    EliminarPendientes();
    EXPECT_TRUE(tercero.isNull());
    EXPECT_EQ(ListaMarcoSoluc[3], nullptr);
    EXPECT_EQ(v.MarcoSolucUsado[3], 0);
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[2]);   // the frame used before it

    // A floating frame that is not the current one leaves the current one alone.
    MarcoSoluc = ListaMarcoSoluc[2];
    ListaMarcoSoluc[1]->close();
    EliminarPendientes();
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[2]);
    EXPECT_EQ(v.MarcoSolucUsado[1], 0);

    // The next frame takes the first free slot.
    v.AbrirMarcoSoluc();
    EXPECT_NE(ListaMarcoSoluc[1], nullptr);
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[1]);

    // Once every remaining frame is closed, there is nothing left to fall back to, so the current
    // pointer ends null.
    ListaMarcoSoluc[0]->close();
    ListaMarcoSoluc[1]->close();
    ListaMarcoSoluc[2]->close();
    EliminarPendientes();
    EXPECT_EQ(MarcoSoluc, nullptr);
}

TEST_F(VentanaPrueba, UnMarcoNuevoSeTraduceConSuSeccion)
{
    // The file is written before the window opens. Its [Soluciones] section gives LabGrupo the
    // text Grupo, which the new frame's label must show.
    std::ofstream(carpeta / "Castellano.IDI") << "[Soluciones]\r\nLabGrupo=Grupo\r\n";
    TMainForm &v = Abrir();
    marcos.Soluc = MarcoDePrueba;
    v.AbrirMarcoSoluc();
    ASSERT_NE(MarcoSoluc, nullptr);
    EXPECT_EQ(MarcoSoluc->findChild<QLabel *>(QStringLiteral("LabGrupo"))->text(),
              QStringLiteral("Grupo"));
    // The main window's own translation leaves the frame's components to the frame.
    std::ofstream(carpeta / "Castellano.IDI") << "[Menu]\r\nLabGrupo=Otro\r\n";
    // FormActivate translates the main window again. The rewritten file's [Menu] section also
    // names LabGrupo, so an overwrite of the frame's label would show Otro.
    v.FormActivate();
    EXPECT_EQ(MarcoSoluc->findChild<QLabel *>(QStringLiteral("LabGrupo"))->text(),
              QStringLiteral("Grupo"));
}

TEST_F(VentanaPrueba, SinFabricaDeMarcosNoSeAbreNinguno)
{
    TMainForm &v = Abrir();
    // With no factory installed in marcos.Soluc, no frame appears and slot 0 stays free.
    v.AbrirMarcoSoluc();
    EXPECT_EQ(MarcoSoluc, nullptr);
    EXPECT_EQ(v.MarcoSolucUsado[0], 0);
}

TEST_F(VentanaPrueba, MarcoDeDatosAcopladoConMenuDeDatos_YPanelDeSolucionSegunErrores)
{
    TMainForm &v = Abrir();
    int creados = 0;
    // The factory counts its calls and expects the window's Tag to be 1 while the frame is built,
    // which is the value passed to MostrarMarcoDatos below.
    marcos.Datos = [&](TMainForm *duena) {
        ++creados;
        EXPECT_EQ(duena->Tag, 1);
        auto *m = new MarcoDatosFalso(duena);
        m->setObjectName(QStringLiteral("MarcoDatos"));
        return m;
    };
    v.resize(1220, 576);
    v.show();
    // With HayErrores 1, the solution panel height is 0 and the splitter's second pane is 0. With
    // HayErrores 0, both become AltoPanelSolSinErrores, here 150.
    AltoPanelSolSinErrores = 150;
    HayErrores = 1;
    v.MostrarMarcoDatos(1);
    ASSERT_NE(MarcoDatos, nullptr);
    EXPECT_EQ(MarcoDatos->parentWidget(), v.Componente<QFrame>("PanelDat"));
    // Showing the data frame also makes the data menu bar the current one.
    EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuDatos"));
    EXPECT_TRUE(v.Componente<QFrame>("PanelSBGuardar")->isVisibleTo(&v));
    EXPECT_EQ(HayErrores, 1);
    EXPECT_EQ(AltoPanelSol, 0);
    EXPECT_EQ(v.Componente<QSplitter>("SplitHor")->sizes().value(1), 0);

    HayErrores = 0;
    v.MostrarMarcoDatos(0);   // already there: only laid out again
    EXPECT_EQ(creados, 1);
    EXPECT_EQ(AltoPanelSol, 150);
    EXPECT_EQ(v.Componente<QSplitter>("SplitHor")->sizes().value(1), 150);
}

TEST_F(VentanaPrueba, AbrirMarcoSolucSinMarcoDeDatosLoCreaAntes)
{
    TMainForm &v = Abrir();
    std::vector<std::string> orden;
    marcos.Datos = [&](TMainForm *duena) {
        orden.push_back("datos");
        return new MarcoDatosFalso(duena);
    };
    marcos.Soluc = [&](TMainForm *duena) {
        orden.push_back("soluc");
        return MarcoDePrueba(duena);
    };
    // Opening a solution frame with no data frame yet calls the data factory first, then the
    // solution one, and leaves Tag at 0.
    v.AbrirMarcoSoluc();
    EXPECT_EQ(orden, (std::vector<std::string>{"datos", "soluc"}));
    EXPECT_EQ(v.Tag, 0);
}

// The window's end with the focus in its data frame: focus leaves the panels while the frames
// and the widgets go, and by then the window no longer hears focus changes (its handler would
// run on a window half destroyed); the frame globals are left null.
TEST_F(VentanaPrueba, AlDestruirseNoOyeElFoco_YDejaLosMarcosNulos)
{
    TMainForm &v = Abrir();
    // This frame is built with no owner. The line edit inside it gives the focus a place within
    // the data frame.
    marcos.Datos = [](TMainForm *) {
        auto *m = new MarcoDatosFalso;
        new QLineEdit(m);
        return m;
    };
    marcos.Soluc = MarcoDePrueba;
    v.show();
    // The window is made active so that setFocus can move the focus into the line edit;
    // processEvents then delivers the focus change.
    QApplication::setActiveWindow(&v);
    v.MostrarMarcoDatos(0);
    v.AbrirMarcoSoluc();
    // Two opens, so that a floating frame in slot 1 exists beside the docked one in slot 0.
    v.AbrirMarcoSoluc();
    ASSERT_TRUE(MarcoDatos && ListaMarcoSoluc[1]);
    MarcoDatos->findChild<QLineEdit *>()->setFocus();
    QCoreApplication::processEvents();

    const QObject *ventanaQueSeVa = &v;
    std::vector<std::string> oyendo;
    auto comprobar = [&](const char *quien) {
        // Disconnecting answers whether a connection from the focus signal to the window was left.
        if (QObject::disconnect(qApp, SIGNAL(focusChanged(QWidget *, QWidget *)), ventanaQueSeVa, nullptr))
            oyendo.push_back(quien);
    };
    // Each check runs while that object is destroyed during the window's teardown. It records the
    // object's name if the window was still connected to focusChanged at that moment.
    QObject::connect(MarcoDatos, &QObject::destroyed, [&] { comprobar("MarcoDatos"); });
    QObject::connect(ListaMarcoSoluc[1], &QObject::destroyed, [&] { comprobar("MarcoSoluc 1"); });
    QObject::connect(v.Componente<QFrame>("PanelDat"), &QObject::destroyed, [&] { comprobar("PanelDat"); });
    // Resetting the fixture's pointer destroys the window, which fires the destroyed checks above.
    ventana.reset();

    // The streamed message is only built when the expectation fails, so front() is read only when
    // oyendo has an entry.
    EXPECT_TRUE(oyendo.empty()) << "still connected when " << oyendo.front() << " went";
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(MarcoDatos, nullptr);
    EXPECT_EQ(MarcoSoluc, nullptr);
    for (const auto &m : ListaMarcoSoluc) EXPECT_EQ(m, nullptr);
}

// The editing commands reach the data frame only while its tool-bar panel shows.
TEST_F(VentanaPrueba, LasOrdenesDeEdicionVanAlMarcoDeDatos)
{
    TMainForm &v = Abrir();
    MarcoDatosFalso *marco = nullptr;
    // Keeps the built frame so its ordenes can be read. While it is still null, the first loop has
    // no frame to reach.
    marcos.Datos = [&](TMainForm *duena) { return marco = new MarcoDatosFalso(duena); };
    // Each case pairs one way of issuing a command with the single method name the fake should
    // record for it.
    struct Caso {
        std::function<void()> orden;
        const char *esperada;
    } casos[] = {
        {[&] { v.Componente<QAction>("MCortar")->trigger(); }, "Cortar"},
        {[&] { v.Componente<QAction>("MCopiar")->trigger(); }, "Copiar"},
        {[&] { v.Componente<QAction>("MPegar")->trigger(); }, "Pegar"},
        {[&] { v.Componente<QAction>("MBorrar")->trigger(); }, "Borrar"},
        {[&] { v.Componente<QAction>("MInsertar")->trigger(); }, "InsertarLinea"},
        {[&] { v.Componente<QAction>("MSuprimirLinea")->trigger(); }, "SuprimirLinea"},
        {[&] { v.Componente<QAction>("MRecuperarLinea")->trigger(); }, "RecuperarLinea"},
        {[&] { v.Componente<QAction>("MFiltro")->trigger(); }, "Filtrar"},
        {[&] { v.Componente<QAction>("MBuscar")->trigger(); }, "MBuscarClick"},
        {[&] { v.Componente<QToolButton>("SpeedButtonCorta")->click(); }, "Cortar"},
        {[&] { v.Componente<QToolButton>("SpeedButtonCopia")->click(); }, "Copiar"},
        {[&] { v.Componente<QToolButton>("SpeedButtonPega")->click(); }, "Pegar"},
        {[&] { v.Componente<QToolButton>("SpeedButtonBusca")->click(); }, "MBuscarClick"},
        {[&] { v.Componente<QToolButton>("SpeedButtonFiltro")->click(); }, "Filtrar"},
        {[&] { v.PanelSolEnter(); }, "ComprobarDatos"},
        {[&] { v.OcultarBuscarDatos(); }, "OcultarBuscar"},
    };
    for (const Caso &c : casos) c.orden();   // no data frame: nothing happens
    v.MostrarMarcoDatos(0);
    ASSERT_NE(marco, nullptr);
    // With the data tool bar hidden, the first 14 cases must all be ignored: the menu actions and
    // the tool buttons. The last two cases are not run here.
    v.Componente<QFrame>("PanelSBDatos")->hide();
    for (int i = 0; i < 14; ++i) casos[i].orden();
    EXPECT_TRUE(marco->ordenes.empty()) << "the data tool bar is hidden";
    v.Componente<QFrame>("PanelSBDatos")->show();
    // With the bar shown, each case must record exactly its one name, so no command reaches the
    // frame twice or calls another method.
    for (const Caso &c : casos) {
        marco->ordenes.clear();
        c.orden();
        EXPECT_EQ(marco->ordenes, std::vector<std::string>{c.esperada}) << c.esperada;
    }
}

// The solution tool bar and the Generar menu's "actual" items reach the current solution frame;
// editing and copying choose by its page, the clipboard copy by its view.
TEST_F(VentanaPrueba, LosBotonesDeSolucionVanAlMarcoActual)
{
    TMainForm &v = Abrir();
    // The data path points into the test folder, where the cell layout file CURSO.CFG is expected
    // once the cell configuration button has been used.
    RutaDatos = carpeta / "CURSO.DAT";
    marcos.Datos = [](TMainForm *duena) { return new MarcoDatosFalso(duena); };
    std::vector<MarcoSolucFalso *> hechos;
    marcos.Soluc = [&](TMainForm *duena) {
        hechos.push_back(new MarcoSolucFalso(duena));
        return hechos.back();
    };
    struct Caso {
        QObject *origen;
        bool horario;
        int vista;
        const char *esperada;   // "" for nothing
    } casos[] = {
        {v.Componente<QToolButton>("SpeedButtonEditar"), true, 1, "MEditarClick"},
        {v.Componente<QToolButton>("SpeedButtonEditar"), false, 0, "MEditar2Click"},
        {v.Componente<QToolButton>("SpeedButtonCopiar"), true, 1, "MCopiarClick"},
        {v.Componente<QToolButton>("SpeedButtonCopiar"), false, 0, "MCopiar1Click"},
        {v.Componente<QToolButton>("SpeedButtonQuitar"), true, 1, "MQuitarClick"},
        {v.Componente<QToolButton>("SpeedButtonPoner"), true, 1, "MPonerClick"},
        {v.Componente<QToolButton>("SpeedButtonFijar"), true, 1, "MFijarClick"},
        {v.Componente<QToolButton>("SpeedButtonfijartodo"), true, 1, "MFijartodoClick"},
        {v.Componente<QToolButton>("SpeedButtonFijarhorario"), true, 1, "MFijarhorarioClick"},
        {v.Componente<QToolButton>("SpeedButtonMarcar"), true, 1, "MMarcarClick"},
        {v.Componente<QToolButton>("SpeedButtonMarcartodo"), true, 1, "MMarcartodoClick"},
        {v.Componente<QToolButton>("SpeedButtonPermutar"), true, 1, "MPermutarClick"},
        {v.Componente<QToolButton>("SpeedButtonIntercambiar"), true, 1, "MIntercambiarClick"},
        {v.Componente<QToolButton>("SpeedButtonConfCelda"), true, 1, "ConfigurarCelda"},
        {v.Componente<QToolButton>("SpeedButtonCopiaClip"), true, 0, ""},
        {v.Componente<QToolButton>("SpeedButtonCopiaClip"), true, 3, "CopiarHorariosClip"},
        {v.Componente<QToolButton>("SpeedButtonCopiaClip"), true, 4, "CopiarListaHorariosClip"},
        {v.Componente<QToolButton>("SpeedButtonCopiaClip"), true, 7, ""},
        {v.Componente<QAction>("MPonerActual"), true, 1, "MPonerGenerarClick"},
        {v.Componente<QAction>("MMoverActual"), true, 1, "MMoverGenerarClick"},
    };
    // Actions are triggered, and any other source is taken to be a tool button and clicked.
    auto disparar = [](QObject *o) {
        if (auto *a = qobject_cast<QAction *>(o))
            a->trigger();
        else
            static_cast<QToolButton *>(o)->click();
    };
    for (const Caso &c : casos) disparar(c.origen);   // no solution frame: nothing happens

    v.AbrirMarcoSoluc();
    v.AbrirMarcoSoluc();
    ASSERT_EQ(hechos.size(), 2u);
    // After both opens, the first frame holds exactly one refresh; the loop clears both frames
    // before each case.
    EXPECT_EQ(hechos[0]->ordenes, std::vector<std::string>{"RefrescarMarcoSoluc"});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.origen->objectName().toStdString() + " " + std::to_string(c.vista));
        for (MarcoSolucFalso *m : hechos) m->ordenes.clear();
        // Only the second frame, the current one, is set up for each case. With horario true,
        // editing gives MEditarClick and copying gives MCopiarClick; with false, they give
        // MEditar2Click and MCopiar1Click. For the clipboard button, view 3 gives
        // CopiarHorariosClip, 4 gives CopiarListaHorariosClip, and 0 or 7 give nothing.
        hechos[1]->horario = c.horario;
        hechos[1]->vista = c.vista;
        disparar(c.origen);
        const std::vector<std::string> esperadas =
            *c.esperada ? std::vector<std::string>{c.esperada} : std::vector<std::string>{};
        EXPECT_EQ(hechos[1]->ordenes, esperadas);
        EXPECT_TRUE(hechos[0]->ordenes.empty()) << "only the current frame";
    }
    EXPECT_TRUE(std::filesystem::exists(carpeta / "CURSO.CFG")) << "the cell layout is saved";
}

// The generation dialog closed: the run replaced the solution, so the move journal is emptied and
// the current solution frame shows the new one.
TEST_F(VentanaPrueba, AlCerrarLaGeneracionElMarcoActualSeRefrescaYElDiarioSeVacia)
{
    TMainForm &v = Abrir();
    marcos.Datos = [](TMainForm *duena) { return new MarcoDatosFalso(duena); };
    std::vector<MarcoSolucFalso *> hechos;
    marcos.Soluc = [&](TMainForm *duena) {
        hechos.push_back(new MarcoSolucFalso(duena));
        return hechos.back();
    };
    v.AbrirMarcoSoluc();
    v.AbrirMarcoSoluc();
    ASSERT_EQ(hechos.size(), 2u);
    // Drops what the opens recorded, so only the refresh from the service call is counted.
    for (MarcoSolucFalso *m : hechos) m->ordenes.clear();
    // One saved text between Abrir and Cerrar leaves one operation in the journal, which the
    // refresh must then empty.
    Diario.Abrir();
    Diario.GuardarTexto(0);
    Diario.Cerrar();
    ASSERT_EQ(Diario.NumOperaciones(), 1u);

    // After Abrir, an installed ServiciosGeneracion can be found. Calling its refresh directly
    // stands for the generation dialog closing.
    ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>();
    ASSERT_NE(sv, nullptr);
    sv->RefrescarMarcoSoluc();
    EXPECT_EQ(Diario.NumOperaciones(), 0u);
    EXPECT_EQ(hechos[1]->ordenes, std::vector<std::string>{"RefrescarMarcoSoluc"});
    EXPECT_TRUE(hechos[0]->ordenes.empty()) << "only the current frame";
}
