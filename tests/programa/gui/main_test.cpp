/*
 * Tests the main window TMainForm through the VentanaPrueba fixture, each test opening it with
 * Abrir() and then reading the program's globals and the widgets found by name. They cover the
 * start-up state, the captions and day names taken from the language file or from defaults, the
 * sync flag and its two controls, a failed memory reservation, and the title built from RutaDatos.
 * They also cover the questions asked on close and before merging, status hints and progress, the
 * panel layouts, and the naming of menu items. Questions are recorded in `mensajes`, and answers
 * are queued in advance with Responder, in the order the questions will come.
 */
#include "ventana_fixture.h"

#include "comun/gui/guion_dialogos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/progreso.h"
#include "programa/ComandosArchivo.h"
#include "programa/FormAsistenteFundirHorarios.h"
#include "programa/LineaEstado.h"
#include "programa/MenusPrincipal.h"
#include "principal/config.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>

// A first start in an empty folder. MainForm points to the window, CarpetaTrabajo is the test
// folder, and only the open panel shows. No frame or solution slot is in use, and the flags are at
// their start values.
TEST_F(VentanaPrueba, ArrancaEnCarpetaVacia_ConMenuInicioYSoloPanelAbrir)
{
    TMainForm &v = Abrir();
    ASSERT_TRUE(v.Iniciado());
    EXPECT_EQ(MainForm, &v);
    EXPECT_EQ(std::filesystem::path(CarpetaTrabajo), std::filesystem::path(carpeta.Ruta()));
    // Two spaces with nothing after them: no file is named yet. Compare the title built from a
    // path in TituloDesdeRutaDatos.
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Seltavio  "));
    EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuInicio"));
    EXPECT_TRUE(v.Componente<QFrame>("PanelSBAbrir")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QFrame>("PanelSBGuardar")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QFrame>("PanelSBDatos")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QFrame>("PanelSBSoluc")->isVisibleTo(&v));
    EXPECT_EQ(MarcoDatos, nullptr);
    EXPECT_EQ(MarcoSoluc, nullptr);
    // Every one of the NumMarcosSoluc slots is empty, and each is marked unused.
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        EXPECT_EQ(ListaMarcoSoluc[i], nullptr);
        EXPECT_EQ(v.MarcoSolucUsado[i], 0);
    }
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_EQ(ComprobacionesActivas, 1);
    EXPECT_EQ(RehacerClaves, 1);
    EXPECT_EQ(SesionActual, -1);
    EXPECT_TRUE(mensajes.preguntas.empty());
}

TEST_F(VentanaPrueba, TitulosYDiasPorDefecto_SinArchivoDeIdioma)
{
    // Values planted before the start must give way to the defaults, which shows that start-up
    // sets them rather than keeping what was there.
    std::strcpy(NombresDias[0], "LUNES");
    std::strcpy(TituloAtencion, "x");
    Abrir();
    EXPECT_STREQ(TituloAtencion, "Atenci\xF3n");
    EXPECT_STREQ(TituloAdvertencia, "Advertencia");
    EXPECT_STREQ(TituloInformacion, "Informaci\xF3n");
    const char *dias[] = {"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(NombresDias[i], dias[i]);
}

TEST_F(VentanaPrueba, TitulosYDiasDelArchivoDeIdioma_CortadosASusBufferes)
{
    // Lines end in CRLF. SAtencion has 60 characters, SDomingo has 30, and SMartes is empty.
    // SInformacion is absent.
    std::ofstream(carpeta / "Castellano.IDI")
        << "[Otros]\r\nSAtencion=" << std::string(60, 'A') << "\r\nSAdvertencia=Warning\r\n"
        << "SLunes=Monday\r\nSDomingo=" << std::string(30, 'D') << "\r\nSMartes=\r\n";
    Abrir();
    EXPECT_EQ(std::string(TituloAtencion), std::string(49, 'A'));
    EXPECT_STREQ(TituloAdvertencia, "Warning");
    EXPECT_STREQ(TituloInformacion, "Informaci\xF3n");
    EXPECT_STREQ(NombresDias[0], "Monday");
    // An empty value leaves the default, the same as an absent key such as SInformacion.
    EXPECT_STREQ(NombresDias[1], "Martes");   // empty value: the default
    EXPECT_EQ(std::string(NombresDias[6]), std::string(20, 'D'));
}

TEST_F(VentanaPrueba, SincronizacionSiempreActivaAlArrancar)
{
    CarpetaTrabajo = carpeta.Ruta();
    Sincronizar = 0;
    // The size check proves the configuration was written whole with Sincronizar 0 before the
    // start reads it.
    EscribirConfig(1);
    ASSERT_EQ(TamanoArchivo(carpeta / "SELTAVIO.CFG"), TamConfigPrograma);
    TMainForm &v = Abrir();
    // Start-up forces Sincronizar to 1 whatever the file holds, and both the menu item and the
    // check box show it.
    EXPECT_EQ(Sincronizar, 1);
    EXPECT_TRUE(v.Componente<QAction>("MSincro")->isChecked());
    EXPECT_TRUE(v.Componente<QCheckBox>("CBSincro")->isChecked());
}

TEST_F(VentanaPrueba, CasillaYMenuDeSincroVanALaPar)
{
    TMainForm &v = Abrir();
    // The data panel that holds CBSincro is shown, and the window with it, so that the mouse click
    // reaches the box.
    v.Componente<QFrame>("PanelSBDatos")->show();
    v.show();
    QTest::mouseClick(v.Componente<QCheckBox>("CBSincro"), Qt::LeftButton);
    EXPECT_EQ(Sincronizar, 0);
    EXPECT_FALSE(v.Componente<QCheckBox>("CBSincro")->isChecked());
    EXPECT_FALSE(v.Componente<QAction>("MSincro")->isChecked());
    // Triggering the menu item turns sync back on, and the check box follows. Either control keeps
    // the other in step.
    v.Componente<QAction>("MSincro")->trigger();
    EXPECT_EQ(Sincronizar, 1);
    EXPECT_TRUE(v.Componente<QCheckBox>("CBSincro")->isChecked());
    EXPECT_TRUE(v.Componente<QAction>("MSincro")->isChecked());
}

TEST_F(VentanaPrueba, SinMemoriaAvisaYNoArranca)
{
    // Replaces the memory reservation for the life of `sinMemoria`: every request gets 0 and is
    // counted.
    struct SinMemoria : Instalada<ReservaMemoria> {
        int Reservar() override
        {
            ++pedidas;
            return 0;
        }
        int pedidas = 0;
    } sinMemoria;
    // Built directly, not through Abrir: the constructor itself asks for memory once and then
    // reports failure.
    auto v = std::make_unique<TMainForm>();
    EXPECT_EQ(sinMemoria.pedidas, 1);
    EXPECT_FALSE(v->Iniciado());
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    // The exact text, with its trailing space, comes with MB_OK and an exclamation icon.
    EXPECT_EQ(mensajes.preguntas[0].texto, "MEMORIA INSUFICIENTE ");
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONEXCLAMATION));
}

// The caption names the file as it is on disk (a case-sensitive file system tells CURSO from
// curso), without its extension.
TEST_F(VentanaPrueba, TituloDesdeRutaDatos_ComoEnElDiscoYSinExtension)
{
    TMainForm &v = Abrir();
    // Paths are UTF-8: "CURSOÑ.DAT".
    RutaDatos = "/home/Ana/Horarios/CURSO\xC3\x91.DAT";
    v.ActualizarTitulo();
    EXPECT_EQ(v.windowTitle(), DeCp1252("Seltavio  /home/Ana/Horarios/CURSO\xD1"));
    EXPECT_EQ(NombreDatos, "CURSO\xC3\x91");
}

// The file's name is shown as text, never read as a format; a translation is used only when it
// reads the same arguments as the Spanish text.
TEST_F(VentanaPrueba, PreguntaAlCerrarTraducida_ConElNombreComoTextoNoComoFormato)
{
    // The first translation takes a single %s and is used. The second asks for a number and two
    // strings, which the program does not supply, so the Spanish text is used instead. In both,
    // "C%s" comes out literally.
    struct Caso {
        const char *traduccion, *esperado;
    } casos[] = {
        {"File %s changed. Save?", "File C%s changed. Save?"},
        {"%d %s changed (%s). Save?", "Archivo actual (C%s) ha sido modificado. \xBFSalvar?"},
    };
    for (const Caso &c : casos) {
        std::ofstream(carpeta / "Castellano.IDI")
            << "[Otros]\r\nSArchivActModif=" << c.traduccion << "\r\nSAdvertencia=Warning\r\n";
        TMainForm &v = Abrir();
        // A file name that itself contains %s: had it been passed as a format, the output would
        // differ from `esperado`.
        RutaDatos = "/x/C%s.dat";
        DatosModificados = 1;
        mensajes.preguntas.clear();
        // Cancel keeps the window open, so the next case can reopen it with Abrir.
        mensajes.Responder(IDCANCEL);
        v.close();
        ASSERT_EQ(mensajes.preguntas.size(), 1u) << c.traduccion;
        EXPECT_EQ(mensajes.preguntas[0].texto, c.esperado);
        // The title comes from SAdvertencia in the written file, not from the default.
        EXPECT_EQ(mensajes.preguntas[0].titulo, "Warning");
    }
}

TEST_F(VentanaPrueba, SalirEscribeSeltavioCfg)
{
    {
        // The inner scope destroys the window before the configuration is read. Removing
        // SELTAVIO.CFG first makes its presence afterwards prove that closing wrote it.
        TMainForm &v = Abrir();
        std::filesystem::remove(carpeta / "SELTAVIO.CFG");
        std::strcpy(NombreRespaldo, "OTRO");
        EXPECT_TRUE(v.close());
        ventana.reset();
    }
    EXPECT_EQ(TamanoArchivo(carpeta / "SELTAVIO.CFG"), TamConfigPrograma);
    // Overwritten before reading, so "OTRO" can only come from the file.
    std::strcpy(NombreRespaldo, "x");
    LeerConfig(1);
    EXPECT_STREQ(NombreRespaldo, "OTRO");
}

TEST_F(VentanaPrueba, HistoriaLeidaEnAmbosMenus_LaMasRecientePrimero)
{
    CarpetaTrabajo = carpeta.Ruta();
    // Defaults first, then three paths in slots 2 to 4; EntradasHistoria gives the order the menus
    // should show.
    PonerConfigPorDefecto(1);
    Historia[2] = "/d/a.dat";
    Historia[3] = "/d/b.dat";
    Historia[4] = "/d/c.dat";
    EscribirConfig(1);
    TMainForm &v = Abrir();
    const std::vector<std::string> esperadas = EntradasHistoria();
    ASSERT_FALSE(esperadas.empty());
    // The most recent entry, c.dat from slot 4, is first.
    EXPECT_EQ(esperadas[0], "/d/c.dat");
    // Five entries in each bar's history, MHist0n and MHistn. An entry is visible only while a
    // path fills it, and MHistn shows that path.
    for (int i = 0; i < 5; ++i) {
        const bool usada = i < static_cast<int>(esperadas.size());
        EXPECT_EQ(v.Componente<QAction>(QStringLiteral("MHist0%1").arg(i + 1))->isVisible(), usada) << i;
        EXPECT_EQ(v.Componente<QAction>(QStringLiteral("MHist%1").arg(i + 1))->isVisible(), usada) << i;
        if (usada) {
            EXPECT_EQ(v.Componente<QAction>(QStringLiteral("MHist%1").arg(i + 1))->text(), DeCp1252(esperadas[i])) << i;
        }
    }
}

TEST_F(VentanaPrueba, SiAlCerrarGuarda_YUnGuardadoFallidoNoCierra)
{
    TMainForm &v = Abrir();
    v.show();
    // "anonimo" asks first whether to keep that name; declining saves nothing and keeps open.
    RutaDatos = carpeta / "anonimo.dat";
    DatosModificados = 1;
    mensajes.Responder(IDYES);
    mensajes.Responder(IDNO);
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(mensajes.Pregunto("ANONIMO"));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "anonimo.dat"));

    // A folder that does not exist cannot be written: the window stays.
    RutaDatos = carpeta / "no/hay/CURSO.DAT";
    mensajes.Responder(IDYES);
    EXPECT_FALSE(v.close());

    // A writable path: the save succeeds, close returns true, and the file is on disk.
    RutaDatos = carpeta / "CURSO.DAT";
    mensajes.Responder(IDYES);
    EXPECT_TRUE(v.close());
    EXPECT_TRUE(std::filesystem::exists(carpeta / "CURSO.DAT"));
}

TEST_F(VentanaPrueba, CombinarDesdeDatos_PreguntaSoloConCambios_YUnGuardadoFallidoLoDetiene)
{
    TMainForm &v = Abrir();
    // The path cannot be written. Since nothing is modified, the merge command must not ask to
    // save, and the wizard opens straight away.
    RutaDatos = carpeta / "no/hay/CURSO.DAT";
    DatosModificados = 0;
    GuionDialogos guion({[](QWidget *w) {
        auto *a = qobject_cast<TFormAsistenteFundirHorarios *>(w);
        EXPECT_NE(a, nullptr) << "the merge wizard";
        if (a) a->BCerrarClick();
        else w->close();
    }});
    v.Componente<QAction>("MAsistenteCombinarHorarios2")->trigger();
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_EQ(guion.Hechos(), 1);

    DatosModificados = 1;
    mensajes.Responder(IDYES);
    // Yes with an unwritable path returns false and leaves DatosModificados at 1.
    EXPECT_FALSE(v.Comandos().archivo.PreguntarSalvar());   // the folder does not exist: nothing written
    EXPECT_EQ(DatosModificados, 1);
    mensajes.Responder(IDNO);
    EXPECT_TRUE(v.Comandos().archivo.PreguntarSalvar());
    mensajes.Responder(IDCANCEL);
    EXPECT_FALSE(v.Comandos().archivo.PreguntarSalvar());
    RutaDatos = carpeta / "CURSO.DAT";
    mensajes.Responder(IDYES);
    // Yes with a writable path saves, clears DatosModificados and creates CURSO.DAT.
    EXPECT_TRUE(v.Comandos().archivo.PreguntarSalvar());
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_TRUE(std::filesystem::exists(carpeta / "CURSO.DAT"));
}

TEST_F(VentanaPrueba, CerrarSinDatosNoPregunta)
{
    TMainForm &v = Abrir();
    // With no modified data, close asks nothing and succeeds.
    EXPECT_TRUE(v.close());
    EXPECT_TRUE(mensajes.preguntas.empty());
}

TEST_F(VentanaPrueba, PreguntaAlCerrar_NoCierraYCancelarSeQueda)
{
    TMainForm &v = Abrir();
    RutaDatos = carpeta / "anonimo.dat";
    // A path alone does not trigger the question: only DatosModificados does.
    DatosModificados = 1;   // the question comes after a change only

    mensajes.Responder(IDCANCEL);
    v.show();
    // Cancel: close returns false and the window stays visible.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    // "anonimo" in the text comes from the file name with its extension dropped.
    EXPECT_EQ(mensajes.preguntas[0].texto,
              "Archivo actual (anonimo) ha sido modificado. \xBFSalvar?");
    EXPECT_EQ(mensajes.preguntas[0].titulo, "Advertencia");
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));

    mensajes.Responder(IDNO);
    // No: the second close asks once more and then closes, two questions in all.
    EXPECT_TRUE(v.close());
    EXPECT_EQ(mensajes.preguntas.size(), 2u);
}

// Alt+F4 under the window manager brings two close requests for one key: the save question is
// answered once, and the second request closes without asking again.
TEST_F(VentanaPrueba, DosPeticionesDeCierrePreguntanUnaVez)
{
    TMainForm &v = Abrir();
    RutaDatos = carpeta / "anonimo.dat";
    DatosModificados = 1;
    v.show();
    // Only one answer is queued, so a second question would find none.
    mensajes.Responder(IDNO);
    for (int i = 0; i < 2; ++i) {
        QCloseEvent e;
        QApplication::sendEvent(&v, &e);
        // Both close events are accepted, the second one without asking.
        EXPECT_TRUE(e.isAccepted()) << "request " << i + 1;
    }
    EXPECT_EQ(mensajes.preguntas.size(), 1u);
}

TEST_F(VentanaPrueba, PistaCortaEnElGloboYLargaEnElPanel0)
{
    TMainForm &v = Abrir();
    // Short text in the tooltip, long text in the status tip.
    EXPECT_EQ(v.Componente<QToolButton>("SpeedButtonBusca")->toolTip(), QStringLiteral("Buscar"));
    EXPECT_EQ(v.Componente<QToolButton>("SpeedButtonBusca")->statusTip(), QStringLiteral("Buscar y/o reemplazar"));
    EXPECT_EQ(v.Componente<QAction>("MSalir")->statusTip(), QStringLiteral("Salir del programa"));
    // A status tip event sent to the window writes its text into PanelEstado0.
    QStatusTipEvent e(v.Componente<QAction>("MSalir")->statusTip());
    QCoreApplication::sendEvent(&v, &e);
    EXPECT_EQ(v.Componente<QLabel>("PanelEstado0")->text(), QStringLiteral("Salir del programa"));
}

// What a pointer over a menu entry writes in panel 0 is words: no entry of either menu bar (the
// submenus' own entries included) carries a bare number as its hint.
TEST_F(VentanaPrueba, NingunaEntradaDeMenuTieneUnNumeroPorPista)
{
    TMainForm &v = Abrir();
    int vistas = 0;
    // Walks every QMenu under each menu bar, so submenus are covered without recursion.
    for (QMenuBar *barra : v.findChildren<QMenuBar *>())
        for (QMenu *menu : barra->findChildren<QMenu *>())
            for (QAction *a : menu->actions()) {
                ++vistas;
                const QString pista = a->statusTip().trimmed();
                bool numero = false;
                // toLongLong sets `numero` only for a whole number. Words fail the parse, and so
                // does an empty hint, which therefore passes.
                pista.toLongLong(&numero);
                EXPECT_FALSE(numero) << a->objectName().toStdString() << " / "
                                     << (a->menu() ? a->menu()->objectName().toStdString() : std::string()) << ": "
                                     << pista.toStdString();
            }
    // More than 50 entries seen, so the walk did find the menus.
    EXPECT_GT(vistas, 50);
}

TEST_F(VentanaPrueba, ElProgresoVaAlPanel0YAlMedidor)
{
    TMainForm &v = Abrir();
    // The text goes to PanelEstado0 as given, leading space included.
    TextoEstado(" - Trabajando . . .");
    MedidorProgreso(40);
    EXPECT_EQ(v.Componente<QLabel>("PanelEstado0")->text(), QStringLiteral(" - Trabajando . . ."));
    EXPECT_EQ(v.Componente<QProgressBar>("OvcMeter1")->value(), 40);
    // 250 is clamped to 100, the top of the meter.
    MedidorProgreso(250);
    EXPECT_EQ(v.Componente<QProgressBar>("OvcMeter1")->value(), 100);
}

TEST_F(VentanaPrueba, NadaOcioso_DuranteUnaOperacionLarga)
{
    TMainForm &v = Abrir();
    EXPECT_FALSE(v.Partes().linea.OperacionEnCurso());
    {
        // While `cursor` lives, an operation is under way. Leaving the scope ends it.
        CursorOcupadoMientras cursor;
        EXPECT_TRUE(v.Partes().linea.OperacionEnCurso());
    }
    EXPECT_FALSE(v.Partes().linea.OperacionEnCurso());
    // A timer that fires inside the engine's own pumping sees the operation under way.
    bool visto = false, enCurso = false;
    QTimer::singleShot(0, &v, [&] { visto = true; enCurso = v.Partes().linea.OperacionEnCurso(); });
    // qWaitFor runs the event loop outside any operation; enCurso is not checked for this first
    // timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return visto; }));   // outside any operation
    visto = false;
    QTimer::singleShot(0, &v, [&] { visto = true; enCurso = v.Partes().linea.OperacionEnCurso(); });
    // AtenderEventos runs the second timer, and inside it the operation reads as under way.
    AtenderEventos();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(enCurso);
}

TEST_F(VentanaPrueba, Disposiciones_YSolucionIgnoradaConErrores)
{
    TMainForm &v = Abrir();
    v.resize(1220, 576);
    v.show();
    QCoreApplication::processEvents();
    v.Componente<QFrame>("PanelSBGuardar")->show();

    // The side panel as a fresh start has it, whatever the window's width.
    v.Componente<QToolButton>("SBLayout2")->click();
    EXPECT_EQ(AnchoPanelInfo, AnchoPanelInfoInicial);
    EXPECT_EQ(AltoPanelSol, 0);
    EXPECT_EQ(AltoPanelSolSinErrores, 0);

    v.Componente<QToolButton>("SBLayout1")->click();
    // Half of the height left under PanelSBAbrir, truncated. For example, with a 576 window and a
    // 40 panel: (576 − 40) × 0.5 = 268.
    const int mitad = static_cast<int>((v.height() - v.Componente<QFrame>("PanelSBAbrir")->height()) * 0.5);
    EXPECT_EQ(AltoPanelSol, mitad);
    EXPECT_EQ(v.Componente<QSplitter>("SplitHor")->sizes().value(1), mitad);
    EXPECT_EQ(v.Componente<QSplitter>("SplitVert")->sizes().value(1), AnchoPanelInfoInicial);

    HayErrores = 1;
    // With errors showing, SBLayout3 keeps AltoPanelSol and also stores it in
    // AltoPanelSolSinErrores to restore later.
    v.Componente<QToolButton>("SBLayout3")->click();
    EXPECT_EQ(AltoPanelSol, mitad);
    EXPECT_EQ(AltoPanelSolSinErrores, mitad);

    // Moving the splitter while errors show keeps the height to restore afterwards.
    // (The splitter shares its whole height in the proportion asked: the height kept is the one
    // shown.)
    v.Componente<QSplitter>("SplitHor")->setSizes({300, 120});
    // SplitHorMoved copies the shown height into AltoPanelSol and leaves the stored height alone.
    v.SplitHorMoved();
    const int movido = v.Componente<QSplitter>("SplitHor")->sizes().value(1);
    EXPECT_NE(movido, mitad);
    EXPECT_EQ(AltoPanelSol, movido);
    EXPECT_EQ(AltoPanelSolSinErrores, mitad);
    HayErrores = 0;
    v.Componente<QToolButton>("SBLayout3")->click();
    // Without errors, SBLayout3 takes the height under PanelSBAbrir less 80.
    EXPECT_EQ(AltoPanelSol, v.height() - v.Componente<QFrame>("PanelSBAbrir")->height() - 80);
}

TEST_F(VentanaPrueba, VaciarErroresBorraLaMarcaDeErrores)
{
    TMainForm &v = Abrir();
    HayErrores = 1;
    v.VaciarErrores();
    EXPECT_EQ(HayErrores, 0);
}

TEST_F(VentanaPrueba, ReorganizarAutomaticamenteSigueSuMarca)
{
    // Set before the start, so the menu item's check mark is read from the global.
    ReorganizarAutomat = 1;
    TMainForm &v = Abrir();
    EXPECT_TRUE(v.Componente<QAction>("MReorganizarAutomat")->isChecked());
    v.Componente<QAction>("MReorganizarAutomat")->trigger();
    EXPECT_EQ(ReorganizarAutomat, 0);
    v.Componente<QAction>("MReorganizarAutomat")->trigger();
    EXPECT_EQ(ReorganizarAutomat, 1);
}

TEST_F(VentanaPrueba, CapturaDeLaVentanaPrincipal)
{
    // The picture is written to "artefactos" beside the test binary, a folder that is made if it
    // is missing.
    const QString destino = QCoreApplication::applicationDirPath() + QStringLiteral("/artefactos");
    TMainForm &v = Abrir();
    v.resize(1220, 576);
    // All three tool panels, the data menu and a hint are shown so that the picture has every part
    // of the window.
    v.Componente<QFrame>("PanelSBGuardar")->show();
    v.Componente<QFrame>("PanelSBDatos")->show();
    v.Componente<QFrame>("PanelSBSoluc")->show();
    v.Partes().menus.Poner(v.Componente<QMenuBar>("MenuDatos"));
    v.show();
    v.Componente<QToolButton>("SBLayout1")->click();
    v.ShowHint(QStringLiteral("Salir del programa"));
    MedidorProgreso(60);
    QCoreApplication::processEvents();
    QDir().mkpath(destino);
    EXPECT_TRUE(v.grab().save(destino + QStringLiteral("/ventana_principal.png")));
}

// The language file reaches menu items by name: every item of both bars has its own.
TEST_F(VentanaPrueba, CadaElementoDeLosMenusTieneSuPropioNombre)
{
    TMainForm &v = Abrir();
    std::map<QString, int> nombres;
    // Separators are skipped. A submenu counts under its QMenu's name, not its action's, and is
    // then walked in turn.
    std::function<void(QWidget *)> recorrer = [&](QWidget *w) {
        for (QAction *a : w->actions()) {
            if (a->isSeparator()) continue;
            ++nombres[a->menu() ? a->menu()->objectName() : a->objectName()];
            if (a->menu()) recorrer(a->menu());
        }
    };
    recorrer(v.Componente<QMenuBar>("MenuInicio"));
    recorrer(v.Componente<QMenuBar>("MenuDatos"));
    // 86 distinct names over both bars. Each is counted once, and exactly one object in the window
    // carries it.
    EXPECT_EQ(nombres.size(), 86u);
    for (const auto &[nombre, veces] : nombres) {
        EXPECT_FALSE(nombre.isEmpty());
        EXPECT_EQ(veces, 1) << nombre.toStdString();
        EXPECT_EQ(v.findChildren<QObject *>(nombre).size(), 1) << nombre.toStdString();
    }
}
