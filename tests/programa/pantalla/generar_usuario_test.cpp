// The generation dialog as the user meets it on a real display: a synthetic school opened and
// "Todas las sesiones" chosen from the menus; in the dialog, "Generación avanzada" ticked and the
// weight sets gone through with the navigator, reading the description each one shows; the
// dialog read in both modes; a run the checks refuse, started from the solution panel, leaves
// its reasons in the error list.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/textos_enteros.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/componente.h"
#include "motor/conexiones.h"
#include "motor/gui/Generar.h"
#include "motor/gui/widgetsgen.h"
#include "motor/modelo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "principal/archivodatos.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/operaciones.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/textoqt.h"
#include "programa/Main.h"
#include "programa/PanelesPrincipal.h"
#include "programa/MenusPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace usuario;

class GenerarUsuario : public ProgramaPrueba {
protected:
    // Writes the synthetic school of that size with its first group's week closed but for four
    // half hours (its rings find no place, and the checks' warnings name it), and opens it
    // through "Archivos"; the group's abbreviation.
    QString AbrirEscuelaSobrecargada(TMainForm &v, sintetica::Tamano tamano)
    {
        sintetica::CrearEscuela(2026, tamano);
        int g = 0;
        while (g < NumGrupos && Grupos[g].ID == NINGUNO) ++g;
        EXPECT_LT(g, NumGrupos);
        for (int c = 4; c < NumDias * NumHoras * 2; ++c) Grupos[g].Cuadro[c] = 'x';
        const QString grupo = QString::fromLatin1(Grupos[g].ABREV);
        RehacerClaves = 1;
        EXPECT_TRUE(AsignaClaves());
        const std::string ruta = carpeta / "SOBRECARGA.DAT";
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                                  v.Componente<QAction>("MAbrirDatos0")));
        EXPECT_EQ(RutaDatos, ruta);
        return grupo;
    }
    // The program started on a synthetic school opened through "Archivos".
    TMainForm &AbrirEscuela(sintetica::Tamano tamano = sintetica::Tamano::S)
    {
        TMainForm &v = ArrancarPrograma();
        EXPECT_TRUE(Mostrar(&v));
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, tamano));
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                                  v.Componente<QAction>("MAbrirDatos0")));
        EXPECT_EQ(RutaDatos, ruta);
        return v;
    }
    // The depth slider set to `potencia`: its handle clicked, then the arrow keys.
    static void ElegirPotencia(TFormGenerar &f, int potencia)
    {
        auto *barra = Componente<QSlider>(f, "TrackBarPotencia");
        QStyleOptionSlider opcion;
        opcion.initFrom(barra);
        opcion.orientation = barra->orientation();
        opcion.minimum = barra->minimum();
        opcion.maximum = barra->maximum();
        opcion.sliderPosition = opcion.sliderValue = barra->value();
        const QRect asa =
            barra->style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, barra);
        Clic(barra, asa.center());
        while (barra->value() < potencia && Tecla(Qt::Key_Right)) {}
        while (barra->value() > potencia && Tecla(Qt::Key_Left)) {}
        ASSERT_EQ(barra->value(), potencia);
    }
    // Opens the generation dialog from the menus ("Generar", "Poner", "Todas las sesiones"),
    // hands it to `usar`, which leaves it, and waits until it is gone.
    void EnElDialogo(TMainForm &v, const std::function<void(TFormGenerar &)> &usar)
    {
        mensajes.Responder(IDYES);   // the checks before the run
        AlAbrirse dialogo([&](QWidget *w) {
            auto *f = qobject_cast<TFormGenerar *>(w);
            if (!f) {
                ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
                w->close();
                return;
            }
            usar(*f);
        });
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(),
                                  {v.Componente<QMenu>("MGenerar"), v.Componente<QMenu>("MPoner")},
                                  v.Componente<QAction>("MPonerTodas")));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    }
};

struct DescripcionVista {
    QString texto;
    bool entera;    // the whole text in the box
    QString pista;  // the tip under the mouse, for a text the box cannot hold
};

// The short preset descriptions are read whole in the box at the dialog's own size; a longer
// one comes whole in the tip under the mouse.
TEST_F(GenerarUsuario, LaDescripcionDelConjuntoDePesosSeLeeEntera)
{
    TMainForm &v = AbrirEscuela();
    std::vector<DescripcionVista> vistas;
    EnElDialogo(v, [&](TFormGenerar &f) {
        if (!Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        ASSERT_TRUE(EsperarQue([&f] { return Alcanzable(Componente<QLineEdit>(f, "wwDBEditConfGen")); }));
        Clic(Componente<QToolButton>(f, "NavPrimero"));
        for (size_t i = 0; i < ConjuntosPesosIniciales().size(); ++i) {
            QLineEdit *e = Componente<QLineEdit>(f, "wwDBEditConfGen");
            DescripcionVista d{e->text(), TextoEntero(e), {}};
            if (!d.entera) d.pista = PistaEnPantalla(e);
            vistas.push_back(d);
            Clic(Componente<QToolButton>(f, "NavSiguiente"));
            EXPECT_TRUE(EsperarLoEncolado());
        }
        Clic(Componente<QPushButton>(f, "BSalir"));
    });

    ASSERT_EQ(vistas.size(), ConjuntosPesosIniciales().size());
    for (size_t i = 0; i < vistas.size(); ++i) {
        const QString esperado = DeCp1252(ConjuntosPesosIniciales()[i].DESCRIP);
        EXPECT_EQ(vistas[i].texto.toStdString(), esperado.toStdString()) << "weight set " << i;
        // The quick test and the medium power: their descriptions fit in the box.
        if (i < 2) {
            EXPECT_TRUE(vistas[i].entera) << "cut: " << esperado.toStdString();
        }
        if (!vistas[i].entera) {
            EXPECT_EQ(vistas[i].pista.toStdString(), esperado.toStdString()) << "weight set " << i;
        }
    }
}

// "Modificar configuraciones" of the advanced engine: the weight-set editor opens wide enough for
// the window manager to show its whole title.
TEST_F(GenerarUsuario, ElTituloDelEditorDePesosSeLeeEntero)
{
    TMainForm &v = AbrirEscuela();
    int ancho = 0, necesario = 0;
    QString titulo;
    EnElDialogo(v, [&](TFormGenerar &f) {
        if (!Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        QPushButton *configurar = Componente<QPushButton>(f, "BConfGenAv");
        ASSERT_TRUE(EsperarQue([configurar] { return Alcanzable(configurar); }));
        AlAbrirse editor([&](QWidget *w) {
            titulo = w->windowTitle();
            QFont negrita = w->font();
            negrita.setBold(true);
            necesario = QFontMetrics(negrita).horizontalAdvance(titulo) + 100;   // with the bar's buttons
            ancho = w->frameGeometry().width();
            Clic(Boton(w, QStringLiteral("OK")));
        });
        Clic(configurar);
        EXPECT_TRUE(editor.Respondido()) << "the editor did not come";
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
    EXPECT_EQ(titulo.toStdString(), "Configurar generaci\u00f3n avanzada");
    EXPECT_GE(ancho, necesario) << "the title \"" << titulo.toStdString() << "\" is cut";
}

// In the weight-set editor, Ctrl+N typed in the set's description starts a new set, as the
// editor's insert button does (its tip names the key); the description typed next is the new
// set's, stored by OK beside the sets there were.
TEST_F(GenerarUsuario, CtrlNEmpiezaUnConjuntoDePesos)
{
    TMainForm &v = AbrirEscuela();
    bool empezado = false;
    int antes = -1;
    QString pista, alEmpezar;
    std::vector<std::string> descripciones;
    EnElDialogo(v, [&](TFormGenerar &f) {
        if (!Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        QPushButton *configurar = Componente<QPushButton>(f, "BConfGenAv");
        ASSERT_TRUE(EsperarQue([configurar] { return Alcanzable(configurar); }));
        AlAbrirse editor([&](QWidget *w) {
            auto *navegador = Componente<NavegadorDatos>(*w, "wwDBNavigator1");
            TTabla *conjuntos = navegador->Tabla();
            ASSERT_NE(conjuntos, nullptr);
            antes = conjuntos->RecordCount();
            pista = PistaEnPantalla(navegador->BotonDe(NavegadorDatos::Insertar));
            auto *descripcion = Componente<QPlainTextEdit>(*w, "wwDBEdit1");
            ASSERT_TRUE(QTest::qWaitForWindowActive(w, Espera)) << "the editor never became active";
            Clic(descripcion->viewport());
            ASSERT_TRUE(Tecla(Qt::Key_N, Qt::ControlModifier));
            empezado = conjuntos->State() == dsInsert;
            alEmpezar = descripcion->toPlainText();
            ASSERT_TRUE(Teclear(QStringLiteral("Mio")));
            Clic(Boton(w, QStringLiteral("OK")));
            for (int i = 0; i < conjuntos->RecordCount(); ++i)
                descripciones.push_back(conjuntos->AsStringEnFila(i, conjuntos->FieldByName("DESCRIP")->Index()));
        });
        Clic(configurar);
        EXPECT_TRUE(editor.Respondido()) << "the editor did not come";
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
    EXPECT_TRUE(pista.endsWith(QStringLiteral(" (") + QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText) +
                               QLatin1Char(')')))
        << "the insert button's tip: " << pista.toStdString();
    EXPECT_TRUE(empezado) << "no weight set started";
    EXPECT_EQ(alEmpezar, QString()) << "the description shown is not a new set's";
    ASSERT_EQ(static_cast<int>(descripciones.size()), antes + 1);
    EXPECT_EQ(std::count(descripciones.begin(), descripciones.end(), "Mio"), 1);
    for (size_t i = 0; i < ConjuntosPesosIniciales().size(); ++i)
        EXPECT_EQ(std::count(descripciones.begin(), descripciones.end(), ConjuntosPesosIniciales()[i].DESCRIP), 1)
            << "weight set " << i << " changed";
}

// In either mode, before a run and after it, every caption of the dialog reads whole, inside the
// dialog, and no control lies over another (the weight set's row among them in advanced mode).
TEST_F(GenerarUsuario, ElDialogoSeLeeEnteroEnLosDosModos)
{
    TMainForm &v = AbrirEscuela();
    EnElDialogo(v, [&](TFormGenerar &f) {
        const auto leer = [&f](const char *cuando) {
            for (const std::string &falta : textos_enteros::Faltas(&f)) ADD_FAILURE() << cuando << ": " << falta;
        };
        if (Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        ASSERT_TRUE(EsperarQue([&f] { return !Componente<QLineEdit>(f, "wwDBEditConfGen")->isVisible(); }));
        leer("normal");
        Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        ASSERT_TRUE(EsperarQue([&f] { return Alcanzable(Componente<QLineEdit>(f, "wwDBEditConfGen")) && Alcanzable(Componente<QToolButton>(f, "NavSiguiente")); }));
        leer("advanced");
        Clic(Componente<QPushButton>(f, "BGenerar"));
        ASSERT_TRUE(EsperarQue([&f] { return Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")); }, 60000))
            << "the run did not end";
        EXPECT_TRUE(EsperarLoEncolado());
        leer("advanced, after the run");
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
}

// A school whose first group has four free half hours left in its week: the warnings of the
// checks name it. A first run without the warnings gives a solution frame in the solution panel;
// the user clicks into it (its check of the data finds nothing), starts "Todas las sesiones"
// again and answers Yes to the checks. The run is refused, the dialog closes and the focus comes
// back to the solution panel: the error list still says why, with the group's row.
TEST_F(GenerarUsuario, UnaEjecucionRechazadaDiceElPorque)
{
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    const QString grupo = AbrirEscuelaSobrecargada(v, sintetica::Tamano::S);

    // The first run, without the warnings, to the end; the incidents list is closed.
    mensajes.Responder(IDNO);
    GenerarHastaElFin(v.Componente<QAction>("MPonerTodas"), [](QWidget *w) {
        if (w->objectName() != QStringLiteral("FormIncidencias")) return false;
        w->close();
        return true;
    });
    ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget() && MarcoSoluc; }));
    auto *marco = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
    ASSERT_TRUE(marco);
    ASSERT_TRUE(v.Partes().paneles.EnSoluc(marco));
    RejillaDibujo *rejilla = EnPaginaDelante<RejillaDibujo>(*marco);
    ASSERT_TRUE(rejilla);
    ASSERT_TRUE(EsperarQue([rejilla] { return Expuesta(rejilla); }));
    Clic(rejilla->viewport(), rejilla->CellRect(1, 1).center());
    EXPECT_TRUE(EsperarLoEncolado());

    // "Todas las sesiones" again: the solution is not saved, the checks are made.
    mensajes.Responder(IDNO);
    mensajes.Responder(IDYES);
    EnElDialogo(v, [](TFormGenerar &f) { Clic(Componente<QPushButton>(f, "BGenerar")); });
    ASSERT_TRUE(Asentada(ventana.get()));
    ASSERT_TRUE(MarcoDatos);
    auto *errores = Componente<RejillaDatos>(*MarcoDatos, "gridErrores");
    ASSERT_TRUE(EsperarQue([errores] { return Expuesta(errores); }));
    QStringList filas;
    for (int f = 0; f < errores->model()->rowCount(); ++f)
        for (int c = 0; c < errores->model()->columnCount(); ++c)
            if (!TextoCelda(errores, f, c).isEmpty()) filas << TextoCelda(errores, f, c);
    const QString todas = filas.join(QStringLiteral(" | "));
    EXPECT_TRUE(filas.contains(QStringLiteral("ADVERTENCIAS"))) << todas.toStdString();
    bool nombrado = false;
    for (const QString &f : filas)
        nombrado |= f.contains(QStringLiteral("grupo")) && f.trimmed().endsWith(grupo);
    EXPECT_TRUE(nombrado) << "no row names " << grupo.toStdString() << ": " << todas.toStdString();
}

// The screen's pixels of a widget, as the user sees them (not a fresh paint of it).
QImage EnPantalla(QWidget *w)
{
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, p.x(), p.y(), w->width(), w->height()).toImage();
}

// A run that the dialog's timer continues after a pause: its clock goes on turning on the screen
// while the run works. The school has a group whose rings find no place, so the run pauses at
// once, again and again; the pause is set to 0 seconds, so the timer continues it at its next
// tick, and the advanced engine at depth 4 then works for seconds on the rest ("&Parar" ends it
// after six seconds of work).
TEST_F(GenerarUsuario, ElRelojSigueEnUnaEjecucionQueContinuaElTemporizador)
{
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    AbrirEscuelaSobrecargada(v, sintetica::Tamano::M);

    struct Muestra {
        qint64 ms;
        bool enMarcha;
        QImage reloj;
    };
    std::vector<Muestra> muestras;
    mensajes.Responder(IDNO);   // no checks: the run goes on with the group's rings left out
    EnElDialogo(v, [&](TFormGenerar &f) {
        if (!Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        ElegirPotencia(f, 4);
        if (HasFatalFailure()) return;
        // No pause: the field emptied by keys and 0 typed.
        Clic(Componente<QSpinBox>(f, "EdTiempoParada"));
        Tecla(Qt::Key_End);
        for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Backspace);
        ASSERT_TRUE(Teclear(QStringLiteral("0")));
        ASSERT_EQ(Componente<QSpinBox>(f, "EdTiempoParada")->value(), 0);

        // The clock sampled as the user sees it every 100 ms; once the runs have worked for six
        // seconds, "&Parar" is clicked, again at every sample while the run still works.
        QElapsedTimer desde;
        desde.start();
        QTimer muestreo;
        qint64 trabajado = 0;
        bool parado = false;
        QObject::connect(&muestreo, &QTimer::timeout, [&] {
            const bool hecho = EnEvento("sampling the clock", [&] {
                const bool enMarcha = Componente<QPushButton>(f, "BParar")->isVisible();
                if (!muestras.empty() && enMarcha && muestras.back().enMarcha)
                    trabajado += desde.elapsed() - muestras.back().ms;
                muestras.push_back({desde.elapsed(), enMarcha, EnPantalla(Componente<TRelojGen>(f, "OvcClockTotal"))});
                if (trabajado >= 6000 && enMarcha) {
                    parado = true;
                    Clic(Componente<QPushButton>(f, "BParar"));
                }
            });
            if (!hecho) muestreo.stop();
        });
        muestreo.start(100);
        Clic(Componente<QPushButton>(f, "BGenerar"));
        ASSERT_TRUE(EsperarQue([&] { return (parado || Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N"))) &&
                                            !Componente<QPushButton>(f, "BParar")->isVisible(); },
                               120000))
            << "the run neither worked six seconds nor ended: " << trabajado << " ms of work in " << muestras.size()
            << " samples, " << Componente<QLabel>(f, "labTextoGen")->text().toStdString() << ", generar " << Componente<QPushButton>(f, "BGenerar")->isVisible()
            << " parar " << Componente<QPushButton>(f, "BParar")->isVisible() << " salir " << Componente<QPushButton>(f, "BSalir")->isVisible();
        muestreo.stop();
        Clic(Componente<QPushButton>(f, "BSalir"));
    });

    // The longest stretch of a run at work in which the clock on the screen did not move.
    qint64 enMarcha = 0, quieto = 0;
    for (std::size_t i = 1; i < muestras.size(); ++i) {
        if (!muestras[i].enMarcha || !muestras[i - 1].enMarcha) continue;
        enMarcha += muestras[i].ms - muestras[i - 1].ms;
        std::size_t j = i - 1;
        while (j > 0 && muestras[j - 1].enMarcha && muestras[j - 1].reloj == muestras[i].reloj) --j;
        if (muestras[j].reloj == muestras[i].reloj) quieto = std::max(quieto, muestras[i].ms - muestras[j].ms);
    }
    ASSERT_GT(enMarcha, 4000) << "the run did not work long enough to tell";
    EXPECT_LT(quieto, 2500) << "the clock stood still for " << quieto << " ms of " << enMarcha << " ms at work";
}

// One click on "&Parar" while the advanced engine searches stops the run. At depth 6 on the
// medium school a ring's search goes on for a long while after it has found its first
// combinations ("Combinaciones encontradas" above 0); the click comes then. The best combination
// found is still applied, and from then on the dialog shows "&Generar" and "&Salir" and the
// session in hand stays as it is. The run works inside the click on "&Generar" (and, after each
// ring that finds no place, inside the dialog's timer); the user's look at the dialog and the
// click on "&Parar" come from a timer, served by the run's handling of events.
TEST_F(GenerarUsuario, UnSoloClicEnPararDetieneLaGeneracionAvanzada)
{
    TMainForm &v = AbrirEscuela(sintetica::Tamano::M);
    bool clicado = false;
    EnElDialogo(v, [&](TFormGenerar &f) {
        auto *parar = Componente<QPushButton>(f, "BParar");
        auto *generar = Componente<QPushButton>(f, "BGenerar");
        auto *encontradas = Componente<QLabel>(f, "labCombEncontradas");
        if (!Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        ElegirPotencia(f, 6);
        if (HasFatalFailure()) return;
        // No pause after a ring that finds no place: the timer continues the run at its next tick.
        Clic(Componente<QSpinBox>(f, "EdTiempoParada"));
        Tecla(Qt::Key_End);
        for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Backspace);
        ASSERT_TRUE(Teclear(QStringLiteral("0")));
        QElapsedTimer desde;
        desde.start();
        QTimer vista;
        QObject::connect(&vista, &QTimer::timeout, [&] {
            // Once: after a second and a half of work, while the ring in hand shows combinations
            // found; at two minutes a run that never showed any is stopped all the same.
            const bool conCombinaciones = encontradas->text().trimmed().toInt() > 0;
            if (clicado || !parar->isVisible() || desde.elapsed() < 1500) return;
            if (!conCombinaciones && desde.elapsed() < 120000) return;
            EXPECT_TRUE(conCombinaciones) << "no ring's search was seen with combinations found";
            clicado = true;
            vista.stop();
            Clic(parar);
        });
        vista.start(50);
        Clic(generar);
        ASSERT_TRUE(EsperarQue([&] { return clicado && !f.EnEjecucion(); }, 180000))
            << "no click: " << Componente<QLabel>(f, "labTextoGen")->text().toStdString();
        vista.stop();
        EXPECT_TRUE(EsperarQue([&] { return generar->isVisible() && !parar->isVisible(); }, 3000))
            << "after one click: generar " << generar->isVisible() << ", parar " << parar->isVisible();
        const QString actual = Componente<QLabel>(f, "labActSes")->text();
        // Longer than the dialog's one-second timer: a run that went on would have moved by then.
        Dejar(1500);
        EXPECT_TRUE(generar->isVisible());
        EXPECT_FALSE(parar->isVisible());
        EXPECT_EQ(Componente<QLabel>(f, "labActSes")->text().toStdString(), actual.toStdString()) << "the run went on";
        if (parar->isVisible()) Clic(parar);
        ASSERT_TRUE(EsperarQue([&] { return Componente<QPushButton>(f, "BSalir")->isVisible(); }, 5000));
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
    EXPECT_TRUE(clicado);
}

} // namespace

namespace {

// A run to its end: at "F I N" the dialog's "Memoria ocupada" reads 1048576, and it still does
// once the backup that follows has been written, however often the dialog is served meanwhile.
TEST_F(GenerarUsuario, AlFinLaMemoriaOcupadaMuestraLaCifraDelFin)
{
    TMainForm &v = AbrirEscuela();
    EnElDialogo(v, [&](TFormGenerar &f) {
        auto *memoria = Componente<QLabel>(f, "labMemDisp");
        Clic(Componente<QPushButton>(f, "BGenerar"));
        ASSERT_TRUE(EsperarQue([&f] { return Componente<QPushButton>(f, "BSalir")->isVisible(); }, 60000))
            << "the run did not end";
        ASSERT_TRUE(Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")));
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_EQ(memoria->text(), QStringLiteral("1048576"));
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
}

} // namespace

namespace {

// The rows of the "Sin colocar" page of the solution frame, as its grid shows them.
int FilasSinColocar(TMarcoSoluc &m) { return Componente<RejillaDatos>(m, "DBGridSinColocar")->model()->rowCount(); }

int SesionesSinColocar()
{
    int n = 0;
    for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
        if (Sesiones[s].Linea >= 0 && Sesiones[s].Inicio < 0) ++n;
    return n;
}

} // namespace

// "Sin colocar" in front lists a session taken out of the timetable; a "Sesiones no colocadas"
// run chosen from the menus puts it back: when the run ends, the page lists what is left.
TEST_F(GenerarUsuario, AlFinDeUnaEjecucionLaPaginaSinColocarEstaAlDia)
{
    TMainForm &v = AbrirEscuela();
    mensajes.Responder(IDYES);
    GenerarHastaElFin(v.Componente<QAction>("MPonerTodas"));
    auto *m = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(m, nullptr);
    int puesta = 0;
    while (puesta <= UltimaSesion && (Sesiones[puesta].Linea < 0 || Sesiones[puesta].Inicio < 0)) ++puesta;
    ASSERT_LE(puesta, UltimaSesion);
    QuitarAnilloDeSesion(puesta);
    const int antes = SesionesSinColocar();
    ASSERT_GT(antes, 0);
    QTabWidget *paginas = Componente<QTabWidget>(*m, "PageControl");
    Clic(paginas->tabBar(), paginas->tabBar()->tabRect(paginas->indexOf(Componente<QWidget>(*m, "TabSinColocar"))).center());
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_EQ(FilasSinColocar(*m), antes);

    mensajes.Responder(IDYES);
    GenerarHastaElFin(v.Componente<QAction>("MPonerNoColocadas"));
    ASSERT_TRUE(Asentada(ventana.get()));
    ASSERT_EQ(paginas->currentWidget(), Componente<QWidget>(*m, "TabSinColocar"));
    EXPECT_LT(SesionesSinColocar(), antes) << "the run put nothing back";
    EXPECT_EQ(FilasSinColocar(*m), SesionesSinColocar());
}

namespace {

// The overview's squares that show a session, as the screen shows them.
int CuadritosEnPantalla(TFormGenerar &f)
{
    auto *g = Componente<TRejillaDibujo>(f, "DGCuadritos");
    const QImage img = EnPantalla(g);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) != g->Color;
    return n / (g->DefaultColWidth * g->DefaultRowHeight);
}

// The text of a row's cell under the column titled `titulo`.
QString TextoBajo(RejillaDatos *r, int fila, const QString &titulo)
{
    for (int c = 0; c < r->model()->columnCount(); ++c)
        if (r->model()->headerData(c, Qt::Horizontal).toString() == titulo)
            return TextoCelda(r, fila, c).trimmed();
    ADD_FAILURE() << "no column " << titulo.toStdString();
    return {};
}

} // namespace

// After a full run of the M school, the first row of "Sin colocar" put back with its menu's
// "Poner (Generar)" and "Generar": the dialog tries that very session (its placement or the
// "NO PUEDO COLOCAR" banner names it), and the overview on the screen shows the sessions placed.
TEST_F(GenerarUsuario, PonerUnaSesionSinColocarLaIntentaYElResumenMuestraLoColocado)
{
    TMainForm &v = AbrirEscuela(sintetica::Tamano::M);
    mensajes.Responder(IDYES);
    GenerarHastaElFin(v.Componente<QAction>("MPonerTodas"));
    auto *m = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(m, nullptr);
    ClicPestana(Componente<QWidget>(*m, "TabSinColocar"));
    auto *rejilla = Componente<RejillaDatos>(*m, "DBGridSinColocar");
    ASSERT_TRUE(EsperarQue([&] { return rejilla->model()->rowCount() > 0; })) << "the run placed every session";
    const QString asig = TextoBajo(rejilla, 0, QStringLiteral("Asig"));
    const QString grup = TextoBajo(rejilla, 0, QStringLiteral("Grup"));
    const int antes = SesionesSinColocar();
    ClicCelda(rejilla, 0, 1);
    ClicDerechoCelda(rejilla, 0, 1);
    ASSERT_TRUE(EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    mensajes.Responder(IDYES);   // the checks before the run
    QString banner;
    int cuadritos = 0;
    AlAbrirse dialogo([&](QWidget *w) {
        auto *f = qobject_cast<TFormGenerar *>(w);
        ASSERT_NE(f, nullptr) << w->objectName().toStdString();
        Clic(Componente<QPushButton>(*f, "BGenerar"));
        ASSERT_TRUE(EsperarQue([&] { return Componente<QPushButton>(*f, "BSalir")->isVisible(); }, 20000));
        EXPECT_TRUE(EsperarLoEncolado());
        banner = Componente<QLabel>(*f, "labTextoGen")->text().simplified();
        cuadritos = CuadritosEnPantalla(*f);
        Clic(Componente<QPushButton>(*f, "BSalir"));
    });
    Clic(menu, menu->actionGeometry(Componente<QAction>(*m, "MPonerGenerar")).center());
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));

    EXPECT_FALSE(mensajes.Pregunto("ya est\xE1 colocada")) << "another session was tried";
    if (banner.contains(QStringLiteral("NO PUEDO COLOCAR"))) {
        EXPECT_TRUE(banner.contains(asig) && banner.contains(grup))
            << banner.toStdString() << " for " << asig.toStdString() << " " << grup.toStdString();
    } else {
        EXPECT_LT(SesionesSinColocar(), antes) << banner.toStdString();
    }
    int celdas = 0;
    for (int g = 0; g < NumGrupos; ++g)
        if (Grupos[g].ID >= 0 && Grupos[g].ID < MaxGrupos)
            for (int c = 0; c < NumCeldasSemana; c += 2) celdas += Grupos[g].Ocupacion[c] >= 0;
    EXPECT_GT(celdas, 0);
    EXPECT_GE(cuadritos, celdas / 2) << "the overview shows " << cuadritos << " squares of " << celdas;
}

namespace {

// How the user chooses a weight set other than the first in the generation dialog.
enum class EleccionPesos {
    Navegador,   // the navigator's "next" clicked up to the third set
    Editor       // "Modificar configuraciones", a set "Prueba H3" made there and left by OK
};

struct ConjuntoElegido {
    QString descripcion;
    int huecos, prohib, prefer, alter, ponder;
};

class PesosElegidos : public GenerarUsuario, public ::testing::WithParamInterface<EleccionPesos> {
protected:
    // A weight box of the editor emptied by keys and `valor` typed in.
    static void TeclearPeso(QWidget &editor, const char *nombre, int valor)
    {
        auto *spin = Componente<QSpinBox>(editor, nombre);
        Clic(spin);
        ASSERT_TRUE(Tecla(Qt::Key_End));
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tecla(Qt::Key_Backspace));
        ASSERT_TRUE(Teclear(QString::number(valor)));
        ASSERT_EQ(spin->value(), valor);
    }

    // In the dialog, advanced mode on, the set chosen as `eleccion` says.
    static void Elegir(TFormGenerar &f, EleccionPesos eleccion, ConjuntoElegido &elegido)
    {
        if (!Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked()) Clic(Componente<QCheckBox>(f, "CBGenAvanzada"));
        QLineEdit *descripcion = Componente<QLineEdit>(f, "wwDBEditConfGen");
        ASSERT_TRUE(EsperarQue([descripcion] { return Alcanzable(descripcion); }));
        if (eleccion == EleccionPesos::Navegador) {
            Clic(Componente<QToolButton>(f, "NavPrimero"));
            for (int i = 0; i < 2; ++i) Clic(Componente<QToolButton>(f, "NavSiguiente"));
            const TConjuntoPesos &c = ConjuntosPesosIniciales()[2];
            elegido = {DeCp1252(c.DESCRIP), c.HUECOS, c.PROHIB, c.PREFER, c.ALTER, c.PONDER};
            ASSERT_TRUE(EsperarQue([&] { return descripcion->text() == elegido.descripcion; }))
                << "the navigator shows " << descripcion->text().toStdString();
            return;
        }
        elegido = {QStringLiteral("Prueba H3"), 30, 20, 10, 40, 5};
        bool hecho = false;
        AlAbrirse editor([&](QWidget *w) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(w, Espera)) << "the editor never became active";
            Clic(Componente<QPlainTextEdit>(*w, "wwDBEdit1")->viewport());
            ASSERT_TRUE(Tecla(Qt::Key_N, Qt::ControlModifier));
            ASSERT_TRUE(Teclear(elegido.descripcion));
            TeclearPeso(*w, "wwDBSpinEdit1", elegido.huecos);
            TeclearPeso(*w, "wwDBSpinEdit2", elegido.prohib);
            TeclearPeso(*w, "wwDBSpinEdit3", elegido.prefer);
            TeclearPeso(*w, "wwDBSpinEdit4", elegido.alter);
            TeclearPeso(*w, "wwDBSpinEdit5", elegido.ponder);
            Clic(Boton(w, QStringLiteral("OK")));
            hecho = true;
        });
        Clic(Componente<QPushButton>(f, "BConfGenAv"));
        ASSERT_TRUE(EsperarQue([&] { return hecho && QApplication::activeModalWidget() == &f; }))
            << "the editor did not come or did not close";
        ASSERT_TRUE(EsperarQue([&] { return descripcion->text() == elegido.descripcion; }))
            << "the dialog shows " << descripcion->text().toStdString();
    }
};

} // namespace

// A weight set other than the first chosen in the generation dialog, which is then left by
// "Salir": opened again, the dialog shows that set, a run to its end weighs with it, and
// "Modificar configuraciones" opens on it.
TEST_P(PesosElegidos, ElDialogoVuelveConElConjuntoElegido)
{
    TMainForm &v = AbrirEscuela();
    ConjuntoElegido elegido{};
    EnElDialogo(v, [&](TFormGenerar &f) {
        Elegir(f, GetParam(), elegido);
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
    ASSERT_FALSE(HasFatalFailure());

    QString mostrado, enElEditor;
    ConjuntoElegido enLaEjecucion{};   // the weights the run read
    EnElDialogo(v, [&](TFormGenerar &f) {
        QLineEdit *descripcion = Componente<QLineEdit>(f, "wwDBEditConfGen");
        ASSERT_TRUE(EsperarQue([descripcion] { return Alcanzable(descripcion); })) << "advanced mode was not kept";
        mostrado = descripcion->text();
        Clic(Componente<QPushButton>(f, "BGenerar"));
        ASSERT_TRUE(EsperarQue([&f] { return Componente<QPushButton>(f, "BSalir")->isVisible(); }, 60000))
            << "the run did not end";
        enLaEjecucion = {mostrado, PesoHuecos, PesoProhib, PesoPrefer, PesoAlter, PesoPonder};
        AlAbrirse editor([&](QWidget *w) {
            enElEditor = Componente<QPlainTextEdit>(*w, "wwDBEdit1")->toPlainText();
            Clic(Boton(w, QStringLiteral("OK")));
        });
        Clic(Componente<QPushButton>(f, "BConfGenAv"));
        EXPECT_TRUE(editor.Respondido()) << "the editor did not come";
        Clic(Componente<QPushButton>(f, "BSalir"));
    });
    EXPECT_EQ(mostrado.toStdString(), elegido.descripcion.toStdString()) << "the dialog came back on another set";
    EXPECT_EQ(enElEditor.toStdString(), elegido.descripcion.toStdString());
    EXPECT_EQ(enLaEjecucion.huecos, elegido.huecos);
    EXPECT_EQ(enLaEjecucion.prohib, elegido.prohib);
    EXPECT_EQ(enLaEjecucion.prefer, elegido.prefer);
    EXPECT_EQ(enLaEjecucion.alter, elegido.alter);
    EXPECT_EQ(enLaEjecucion.ponder, elegido.ponder);
}

INSTANTIATE_TEST_SUITE_P(GenerarUsuario, PesosElegidos,
                         ::testing::Values(EleccionPesos::Navegador, EleccionPesos::Editor),
                         [](const ::testing::TestParamInfo<EleccionPesos> &i) {
                             return std::string(i.param == EleccionPesos::Navegador ? "Navegador" : "Editor");
                         });
