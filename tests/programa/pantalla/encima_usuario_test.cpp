// Windows on a real display as the user meets them: a message box comes up over the window the
// user is in (the find dialog, the merge wizard), which is kept above the main window, and can
// be answered by a click; a new floating solution frame opens on the screen at a size that
// shows its timetable; the data-entry wizard keeps the menu away while it leads.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "comun/lineadepart.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/FormColor.h"
#include "intercambio/transformadores.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "programa/FormAsistenteFundirHorarios.h"
#include "programa/FormBuscar.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

using namespace usuario;

class EncimaUsuario : public ProgramaPrueba {
protected:
    // The program's window, whole on the screen at the top left.
    TMainForm &Arrancar()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        EXPECT_TRUE(Mostrar(&v));
        return v;
    }

    // The small school of escuela.h (with what `retocar` adds) with its data frame and a
    // solution frame open.
    TMarcoDatos *AbrirEscuela(const std::function<void()> &retocar = {})
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        if (retocar) retocar();
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        EXPECT_TRUE(Asentada(ventana.get()));
        return MarcoDatosActual();
    }

    // Opens the menus `menus` in turn from the window's menu bar and chooses `entrada`.
    ::testing::AssertionResult Elegir(std::initializer_list<const char *> menus, const char *entrada)
    {
        std::vector<QMenu *> m;
        for (const char *n : menus) m.push_back(ventana->Componente<QMenu>(n));
        QMenuBar *barra = ventana->Partes().menus.Actual();
        QAction *a = ventana->Componente<QAction>(entrada);
        switch (m.size()) {
        case 1: return ElegirEnMenus(barra, {m[0]}, a);
        case 2: return ElegirEnMenus(barra, {m[0], m[1]}, a);
        default: return ::testing::AssertionFailure() << "menus";
        }
    }
};

// The answer of a message box as the user gives it: the box must be in front where he clicks its
// button. Records the box's text and whether it was in front.
struct RespuestaEnFrente {
    bool vino = false, enFrente = false;
    QString texto;
    std::unique_ptr<AlAbrirse> vigilante;

    explicit RespuestaEnFrente(const QString &boton)
    {
        vigilante = std::make_unique<AlAbrirse>([this, boton](QWidget *m) {
            auto *caja = qobject_cast<QMessageBox *>(m);
            if (!caja) return;
            vino = true;
            texto = caja->text();
            QAbstractButton *b = Boton(caja, boton);
            ASSERT_NE(b, nullptr) << "no button " << boton.toStdString();
            // The window manager stacks the box a moment after mapping it.
            enFrente = EsperarQue([&] { return AlFrente(caja) && AlFrente(b); });
            Clic(b);
        });
    }
};

// "Buscar" with a text that no row holds: the end-of-list message comes up in front of the find
// dialog, even where the dialog lies over the middle of the main window, and its button answers it.
TEST_F(EncimaUsuario, ElFinalDeLaListaSaleDelanteDelDialogoBuscar)
{
    MensajesEnPantalla cajas(ventana.get());
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ClicCelda(g, 1, g->Tabla()->FieldByName("PROF")->Index());
    ASSERT_TRUE(Tecla(Qt::Key_U, Qt::ControlModifier));
    auto *buscar = ventana->findChild<TFormBuscar *>();
    ASSERT_NE(buscar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(buscar));
    // The user has dragged the dialog over the middle of the window, where a box of the window's
    // own would come up.
    const QPoint medio = ventana->frameGeometry().center();
    buscar->move(medio - QPoint(buscar->width() / 2, buscar->height() / 2));
    ASSERT_TRUE(EsperarQue([&] { return QApplication::topLevelAt(medio) == buscar; }))
        << "the dialog did not come over the middle of the window";
    Clic(buscar->TextoBuscar);
    ASSERT_TRUE(Teclear(QStringLiteral("NADIE")));

    RespuestaEnFrente respuesta(QStringLiteral("Aceptar"));
    Clic(buscar->BBusca);
    ASSERT_TRUE(EsperarQue([&] { return respuesta.vino; }));
    EXPECT_EQ(respuesta.texto, QStringLiteral("Se ha llegado al final de la lista"));
    EXPECT_TRUE(respuesta.enFrente) << "the message box opened behind a window";
    EXPECT_TRUE(Expuesta(buscar)) << "the find dialog went away";
}

// Archivos > Asistentes > "Combinar horarios" with the files `a` and `b`, chosen by the wizard's
// buttons, the hours' step passed by "Siguiente" as far as the wizard goes: the message box that
// refuses the merge is answered by its button where it stands. What came, and the wizard.
struct NegativaDeCombinar {
    std::unique_ptr<RespuestaEnFrente> respuesta;
    QPointer<QWidget> asistente;
    bool vino = false;
};

class EncimaCombinar : public EncimaUsuario {
protected:
    void Combinar(const std::string &a, const std::string &b, NegativaDeCombinar &n)
    {
        dialogos.ResponderArchivo(a);
        dialogos.ResponderArchivo(b);
        AlAbrirse pasos([&](QWidget *w) {
            n.asistente = w;
            for (const char *boton : {"Horario 1", "Horario 2", "Siguiente", "Siguiente"}) {
                QAbstractButton *bt = Boton(w, QString::fromLatin1(boton));
                ASSERT_NE(bt, nullptr) << "no button " << boton;
                // Watching for the box only while the click that may bring it is handled: between
                // clicks the wizard itself is the modal window on the screen.
                n.respuesta = std::make_unique<RespuestaEnFrente>(QStringLiteral("Aceptar"));
                Clic(bt);
                if (n.respuesta->vino) break;
                n.respuesta.reset();
                EXPECT_TRUE(EsperarLoEncolado());
                if (!n.asistente || !n.asistente->isVisible()) break;
            }
            // Whatever else the refusal left, Cerrar is the user's way out.
            if (n.asistente && n.asistente->isVisible())
                if (QAbstractButton *cerrar = Boton(n.asistente, QStringLiteral("Cerrar"))) Clic(cerrar);
        });
        ASSERT_TRUE(Elegir({"MArchivos0", "MAsistentes1"}, "MAsistenteCombinarHorarios1"));
        n.vino = pasos.Respondido();
    }

    // A timetable written to `ruta`: the small school, placed or without sessions.
    static void Escribir(const std::string &ruta, bool conSesiones)
    {
        VaciarDatos();
        VaciarSolucion(1);
        if (conSesiones) {
            escuela::CrearEscuelaColocada();
        } else {
            escuela::CrearEscuela();
            UltimaSesion = 0;   // no timetable: not to be merged
        }
        ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    }
};

// The merge wizard refusing its first file (one without sessions): "Archivo incompatible." comes
// up in front of the wizard, its button answers it, and the wizard then closes, leaving the
// program at its start with no data set.
TEST_F(EncimaCombinar, LaNegativaDelAsistenteDeCombinarSaleDelanteYElAsistenteSeCierra)
{
    MensajesEnPantalla cajas(ventana.get());
    TMainForm &v = Arrancar();
    const std::string a = carpeta / "A.DAT", b = carpeta / "B.DAT";
    Escribir(a, false);
    Escribir(b, true);
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;

    NegativaDeCombinar n;
    Combinar(a, b, n);
    ASSERT_TRUE(n.vino) << "the wizard did not come";
    ASSERT_TRUE(n.respuesta && n.respuesta->vino) << "no message came";
    EXPECT_TRUE(n.respuesta->texto.startsWith(QStringLiteral("Archivo incompatible.")))
        << n.respuesta->texto.toStdString();
    EXPECT_TRUE(n.respuesta->enFrente) << "the message box opened behind the wizard";
    EXPECT_TRUE(EsperarQue([&] { return !n.asistente || !n.asistente->isVisible(); })) << "the wizard stayed";
    EXPECT_EQ(v.Partes().menus.Actual(), v.Partes().menus.Inicio());
}

// A refused merge says which file was refused and why, so that the user knows what to do: the
// first timetable holds no sessions (one not yet generated), or a file was written by a version
// too old to be merged.
TEST_F(EncimaCombinar, LaNegativaDeCombinarNombraElArchivoYElPorque)
{
    MensajesEnPantalla cajas(ventana.get());
    const struct Caso {
        const char *nombre;
        bool primeroConSesiones;
        bool segundoAntiguo;   // its version letter put back before 'I'
        const char *archivo;   // the file the refusal names
        const char *porque;
    } casos[] = {
        {"first without sessions", false, false, "A.DAT",
         "El horario 1 no tiene sesiones: elija como horario 1 uno ya generado."},
        {"second of an old version", true, true, "B.DAT",
         "Hecho con una versi\u00f3n anterior: c\u00e1rguelo y s\u00e1lvelo de nuevo con esta versi\u00f3n."},
    };
    Arrancar();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string a = carpeta / "A.DAT", b = carpeta / "B.DAT";
        Escribir(a, c.primeroConSesiones);
        Escribir(b, true);
        if (c.segundoAntiguo) {
            std::string contenido;
            ASSERT_TRUE(archivos::LeerTodo(b, contenido));
            const std::size_t firma = contenido.find("DOVIRA-V");
            ASSERT_NE(firma, std::string::npos);
            contenido[firma + 8] = 'H';
            ASSERT_TRUE(archivos::EscribirTodo(b, contenido));
        }
        NegativaDeCombinar n;
        Combinar(a, b, n);
        ASSERT_TRUE(n.vino) << "the wizard did not come";
        ASSERT_TRUE(n.respuesta && n.respuesta->vino) << "no message came";
        EXPECT_EQ(n.respuesta->texto.toStdString(),
                  (QStringLiteral("Archivo incompatible. (") + QString::fromStdString(carpeta / c.archivo) +
                   QStringLiteral(")\n") + QString::fromUtf8(c.porque))
                      .toStdString());
        EXPECT_TRUE(n.respuesta->enFrente) << "the message box opened behind the wizard";
        EXPECT_TRUE(EsperarQue([&] { return !n.asistente || !n.asistente->isVisible(); })) << "the wizard stayed";
    }
}

// "Siguiente" before both timetables are chosen: the wizard says which one is missing, in front
// of it, and stays on its first step, where the user chooses it and goes on to the hours.
TEST_F(EncimaCombinar, SinElegirUnHorarioElAsistenteLoPideYSigueAbierto)
{
    MensajesEnPantalla cajas(ventana.get());
    Arrancar();
    const std::string a = carpeta / "A.DAT", b = carpeta / "B.DAT";
    Escribir(a, true);
    Escribir(b, true);
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    dialogos.ResponderArchivo(b);
    dialogos.ResponderArchivo(a);

    std::unique_ptr<RespuestaEnFrente> respuesta;
    bool abiertoTrasLaNegativa = false, horasVistas = false;
    AlAbrirse pasos([&](QWidget *w) {
        QPointer<QWidget> asistente(w);
        Clic(Boton(w, QStringLiteral("Horario 2")));
        EXPECT_TRUE(EsperarLoEncolado());
        respuesta = std::make_unique<RespuestaEnFrente>(QStringLiteral("Aceptar"));
        Clic(Boton(w, QStringLiteral("Siguiente")));
        EXPECT_TRUE(EsperarLoEncolado());
        abiertoTrasLaNegativa = asistente && Expuesta(asistente) && Alcanzable(Boton(w, QStringLiteral("Horario 1")));
        if (abiertoTrasLaNegativa) {
            Clic(Boton(w, QStringLiteral("Horario 1")));
            EXPECT_TRUE(EsperarLoEncolado());
            Clic(Boton(w, QStringLiteral("Siguiente")));
            EXPECT_TRUE(EsperarLoEncolado());
            auto *horas = asistente ? asistente->findChild<QLabel *>(QStringLiteral("LHorario21")) : nullptr;
            horasVistas = horas && Expuesta(horas) && horas->text() == QStringLiteral("A.DAT");
        }
        if (asistente && asistente->isVisible())
            if (QAbstractButton *cerrar = Boton(asistente, QStringLiteral("Cerrar"))) Clic(cerrar);
    });
    ASSERT_TRUE(Elegir({"MArchivos0", "MAsistentes1"}, "MAsistenteCombinarHorarios1"));
    ASSERT_TRUE(pasos.Respondido()) << "the wizard did not come";
    ASSERT_TRUE(respuesta && respuesta->vino) << "no message came";
    EXPECT_EQ(respuesta->texto.toStdString(), "Falta el horario 1: el\u00edjalo con su bot\u00f3n.");
    EXPECT_TRUE(respuesta->enFrente) << "the message box opened behind the wizard";
    EXPECT_TRUE(abiertoTrasLaNegativa) << "the wizard did not stay on its first step";
    EXPECT_TRUE(horasVistas) << "the hours' step did not show the first timetable";
}

// The merge wizard closed by "Cerrar" over an open data set: the data set is shown again with the
// keyboard in its data frame, the names page's colour form beside it, as after opening it.
TEST_F(EncimaCombinar, TrasCerrarElAsistenteElTecladoVuelveAlMarcoDeDatos)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(nombres, 0, nombres->Tabla()->FieldByName("NOMBRE")->Index());
    EXPECT_TRUE(EsperarLoEncolado());
    DatosCargados = HaySolucion = 1;   // as after opening it
    DatosModificados = SolucModificada = 0;

    bool cerrado = false;
    AlAbrirse asistente([&](QWidget *w) {
        QAbstractButton *cerrar = Boton(w, QStringLiteral("Cerrar"));
        ASSERT_NE(cerrar, nullptr);
        Clic(cerrar);
        cerrado = true;
    });
    ASSERT_TRUE(Elegir({"MArchivos", "MAsistentes2"}, "MAsistenteCombinarHorarios2"));
    ASSERT_TRUE(cerrado) << "the wizard did not come";
    const auto enElMarco = [] {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == MarcoDatosActual()) return true;
        return false;
    };
    EXPECT_TRUE(EsperarQue(enElMarco)) << "the keyboard is in "
                                       << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                       : std::string("no widget"));
    auto *color = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
    EXPECT_TRUE(EsperarQue([&] { return color && Alcanzable(color->BColorAsig); }))
        << "no colour form beside the names page";
}

// Archivos > "Importar Datos" with the first system chosen and no interchange table in the
// interchange folder: the import is refused with the folder named, in front of the window, and
// the program is left at its start, not with an empty data set that looks imported.
TEST_F(EncimaUsuario, UnaImportacionSinTablasDiceDondeLasBusco)
{
    MensajesEnPantalla cajas(ventana.get());
    TMainForm &v = Arrancar();
    const std::string dtemp = PrepararCarpetaIntercambio();
    ASSERT_FALSE(dtemp.empty());

    // The window that comes after the wizard: the refusal, answered by its button where it stands,
    // or, had the import gone on, the parameters of the new data set, taken as they are.
    QString texto, despues;
    bool enFrente = false;
    std::unique_ptr<AlAbrirse> siguiente;
    AlAbrirse asistente([&](QWidget *w) {
        QAbstractButton *b = Boton(w, QStringLiteral("Siguiente"));
        ASSERT_NE(b, nullptr) << "no Siguiente in " << w->objectName().toStdString();
        siguiente = std::make_unique<AlAbrirse>([&](QWidget *m) {
            despues = m->objectName();
            auto *caja = qobject_cast<QMessageBox *>(m);
            QAbstractButton *boton = Boton(m, caja ? QStringLiteral("Aceptar") : QStringLiteral("OK"));
            ASSERT_NE(boton, nullptr) << "no button in " << despues.toStdString();
            if (caja) {
                texto = caja->text();
                // The window manager stacks the box a moment after mapping it.
                enFrente = EsperarQue([&] { return AlFrente(caja) && AlFrente(boton); });
            }
            Clic(boton);
        });
        Clic(b);
    });
    ASSERT_TRUE(Elegir({"MArchivos0"}, "MImportarDatos0"));
    ASSERT_TRUE(asistente.Respondido()) << "the wizard did not come";
    ASSERT_TRUE(siguiente && siguiente->Respondido()) << "nothing came after the wizard";
    EXPECT_EQ(texto.toStdString(),
              "No hay ninguna tabla de intercambio (AsigNomt, GRUPOST, proft, AULAT, ASIGT, DIASHORAST) en " + dtemp +
                  ". No se ha importado nada.")
        << "after the wizard came " << despues.toStdString();
    EXPECT_TRUE(enFrente) << "the message box opened behind a window";
    EXPECT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(v.Partes().menus.Actual(), v.Partes().menus.Inicio());
    EXPECT_EQ(DatosCargados, 0);
}

// What the data frame shows: the rows of each of its grids on the screen, as text.
QStringList DatosMostrados()
{
    TMarcoDatos *m = MarcoDatosActual();
    if (!m) return {QStringLiteral("(no data frame)")};
    QStringList v;
    for (RejillaDatos *r : m->findChildren<RejillaDatos *>()) {
        // The check list is not the data: the import stores the page in hand first, and storing
        // the names page checks it, as leaving the page does.
        if (!Expuesta(r) || r->objectName() == QLatin1String("gridErrores")) continue;
        v << r->objectName();
        for (int f = 0; f < r->model()->rowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < r->model()->columnCount(); ++c) fila << TextoCelda(r, f, c);
            v << fila.join(QLatin1Char('|'));
        }
    }
    return v;
}

std::string Bytes(const std::string &ruta)
{
    std::string c;
    archivos::LeerTodo(ruta, c);
    return c;
}

// Archivos > "Importar Datos" with a data set open from its file and no interchange table: the
// import is refused and nothing was imported, so the data set open before is open again, as it
// is on disk, shown as before, with its frames and its data tool bar at work.
TEST_F(EncimaUsuario, UnaImportacionSinTablasDejaAbiertoElConjuntoDeAntes)
{
    MensajesEnPantalla cajas(ventana.get());
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir({"MArchivos0"}, "MAbrirDatos0"));
    ASSERT_TRUE(EsperarQue([&] { return RutaDatos == ruta && MarcoDatosActual(); })) << "the data set did not open";
    ASSERT_TRUE(Asentada(ventana.get()));
    ASSERT_FALSE(PrepararCarpetaIntercambio().empty());
    const std::string enDisco = Bytes(ruta);
    const std::string lineas = LineasEnTexto();
    const QStringList mostrados = DatosMostrados();
    ASSERT_GT(NumLineasAsig, 0);

    QString texto;
    std::unique_ptr<AlAbrirse> negativa;
    AlAbrirse asistente([&](QWidget *w) {
        QAbstractButton *b = Boton(w, QStringLiteral("Siguiente"));
        ASSERT_NE(b, nullptr) << "no Siguiente in " << w->objectName().toStdString();
        negativa = std::make_unique<AlAbrirse>([&](QWidget *m) {
            auto *caja = qobject_cast<QMessageBox *>(m);
            ASSERT_NE(caja, nullptr) << "after the wizard came " << m->objectName().toStdString();
            texto = caja->text();
            Clic(Boton(m, QStringLiteral("Aceptar")));
        });
        Clic(b);
    });
    ASSERT_TRUE(Elegir({"MArchivos"}, "MImportarDatos"));
    ASSERT_TRUE(asistente.Respondido()) << "the wizard did not come";
    ASSERT_TRUE(negativa && negativa->Respondido()) << "nothing came after the wizard";
    EXPECT_TRUE(texto.endsWith(QStringLiteral("No se ha importado nada."))) << texto.toStdString();
    EXPECT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget(); }));

    // The same data set, from the same file, which is as it was.
    ASSERT_TRUE(EsperarQue([] { return MarcoDatosActual() && Expuesta(MarcoDatosActual()); }))
        << "no data frame after the refused import";
    ASSERT_TRUE(Asentada(ventana.get()));
    EXPECT_EQ(RutaDatos, ruta);
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_EQ(Bytes(ruta), enDisco);
    EXPECT_EQ(LineasEnTexto(), lineas);
    EXPECT_EQ(DatosMostrados().join(QLatin1Char('\n')).toStdString(), mostrados.join(QLatin1Char('\n')).toStdString());
    EXPECT_NE(v.Partes().menus.Actual(), v.Partes().menus.Inicio());
    EXPECT_TRUE(EsperarQue([] { return MarcoSoluc && Expuesta(MarcoSoluc.data()); })) << "no solution frame";
    // The data tool bar works on it: "Buscar" opens the find dialog.
    auto *buscar = v.Componente<QToolButton>("SpeedButtonBusca");
    ASSERT_TRUE(Alcanzable(buscar));
    Clic(buscar);
    EXPECT_TRUE(EsperarQue([&] {
        auto *f = v.findChild<TFormBuscar *>();
        return f && Expuesta(f);
    })) << "Buscar did nothing";
}

// Soluciones > "Nuevo marco de Soluciones": the new frame lies whole in the screen's free area,
// shows the whole week of its timetable, and opens beside the main window where the screen has
// room for it, else over the window's right part, below its menu and tool bar.
TEST_F(EncimaUsuario, UnMarcoNuevoSeAbreEnLaPantallaYMuestraSuHorario)
{
    struct Caso {
        int ancho;     // of the main window
        bool alLado;   // room beside it
    };
    for (const Caso c : {Caso{1590, false}, Caso{760, true}}) {
        SCOPED_TRACE(c.ancho);
        ASSERT_NE(AbrirEscuela(), nullptr);
        TMainForm &v = *ventana;
        v.resize(c.ancho, 800);
        EXPECT_TRUE(EsperarLoEncolado());   // laid out at the new size
        ASSERT_TRUE(Elegir({"MSoluciones"}, "MMarcoSoluciones"));
        QPointer<TMarcoSolucBase> f = ListaMarcoSoluc[1];
        ASSERT_NE(f, nullptr) << "no new frame";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_TRUE(EsperarQue([&] { return f->frameGeometry() != f->geometry(); }));   // the window manager has framed it
        const QRect libre = v.screen()->availableGeometry();
        const QRect marco = f->frameGeometry();
        EXPECT_TRUE(libre.contains(marco)) << "the frame lies at " << marco.x() << "," << marco.y() << " "
                                          << marco.width() << "x" << marco.height() << ", off the screen";
        RejillaDibujo *horario = nullptr;
        for (RejillaDibujo *r : f->findChildren<RejillaDibujo *>())
            if (r->isVisible()) horario = r;
        ASSERT_NE(horario, nullptr) << "no timetable in front";
        const QRect ultima = horario->CellRect(horario->ColCount() - 1, horario->RowCount() - 1);
        EXPECT_FALSE(ultima.isEmpty()) << "the last day's last hour is out of view";
        EXPECT_TRUE(horario->ClipRect().contains(ultima)) << "the last day's last hour is cut";
        const QRect principal = v.frameGeometry();
        if (c.alLado)
            EXPECT_GE(marco.left(), principal.right() - 10) << "not beside the main window";
        else
            EXPECT_GT(marco.center().x(), principal.center().x()) << "not over the main window's right part";
        const QWidget *paneles = v.Componente<QWidget>("SplitVert");
        const QRect barras(v.mapToGlobal(QPoint(0, 0)), QSize(v.width(), paneles->mapTo(&v, QPoint(0, 0)).y()));
        EXPECT_FALSE(marco.intersects(barras)) << "over the menu and tool bar";
        // The next test round starts from its own window.
        f->close();
        ASSERT_TRUE(EsperarQue([&] { return !f; })) << "the frame did not close";
    }
}

// Ayuda > "Acerca de...": the box is wide enough for the window manager to show its whole title
// (in the bar's bold face, beside the bar's icon and buttons), and OK closes it.
TEST_F(EncimaUsuario, ElTituloDeAcercaDeSeLeeEntero)
{
    Arrancar();
    int ancho = 0, necesario = 0;
    QString titulo;
    AlAbrirse acerca([&](QWidget *w) {
        titulo = w->windowTitle();
        QFont negrita = w->font();
        negrita.setBold(true);
        necesario = QFontMetrics(negrita).horizontalAdvance(titulo) + 100;
        ancho = w->frameGeometry().width();
        Clic(Boton(w, QStringLiteral("OK")));
    });
    ASSERT_TRUE(Elegir({"MAyuda0"}, "MAcercaDe0"));
    ASSERT_TRUE(acerca.Respondido()) << "the box did not come";
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Acerca de"))) << titulo.toStdString();
    EXPECT_GE(ancho, necesario) << "the title \"" << titulo.toStdString() << "\" is cut";
}

// The names page's colour form beside it: its sample keeps about the size of a timetable cell at
// the top of the side panel, however large the panel is, and its button is at hand.
TEST_F(EncimaUsuario, LaMuestraDeColorNoLlenaElPanelLateral)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(nombres, 0, nombres->Tabla()->FieldByName("NOMBRE")->Index());
    EXPECT_TRUE(EsperarLoEncolado());
    auto *color = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
    ASSERT_NE(color, nullptr) << "no colour form beside the names page";
    auto *muestra = color->findChild<QWidget *>(QStringLiteral("Panel2"));
    ASSERT_NE(muestra, nullptr);
    EXPECT_TRUE(TamanoUsable(muestra));
    EXPECT_LE(muestra->width(), 400) << "the sample is " << muestra->width() << "x" << muestra->height();
    EXPECT_LE(muestra->height(), 120) << "the sample is " << muestra->width() << "x" << muestra->height();
    EXPECT_TRUE(Alcanzable(color->BColorAsig));
}

// The data-entry wizard at its groups step, "Añadir Grupo (desde plantilla)" clicked and its
// dialog left with "Salir": the main window still shows no menu bar while the wizard leads, and
// Cerrar gives the data menu back.
TEST_F(EncimaUsuario, ElAsistenteDeDatosNoRecuperaElMenuTrasAnadirGrupo)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    TMenusPrincipal &menus = ventana->Partes().menus;
    ASSERT_TRUE(Elegir({"MArchivos", "MAsistentes2"}, "MAsistenteEntrarDatos2"));
    auto *asistente = ventana->findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
    ASSERT_NE(asistente, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(asistente));
    const auto sinMenu = [&] { return !menus.Inicio()->isVisible() && !menus.Datos()->isVisible(); };
    EXPECT_TRUE(sinMenu()) << "the wizard left a menu bar";
    for (int i = 0; i < 2; ++i) Clic(Boton(asistente, QStringLiteral("Siguiente")));
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_EQ(m->Pagina(), PaginaDatos::Grupos);

    auto *anadir = m->findChild<QPushButton *>(QStringLiteral("BAnadirGrupo"));
    ASSERT_NE(anadir, nullptr);
    ASSERT_TRUE(Alcanzable(anadir));
    auto salir = ResponderCon(QStringLiteral("Salir"));
    Clic(anadir);
    ASSERT_TRUE(salir->Respondido()) << "no dialog came";
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(sinMenu()) << "the menu bar came back while the wizard leads";
    EXPECT_TRUE(Expuesta(asistente));

    Clic(Boton(asistente, QStringLiteral("Cerrar")));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(menus.Datos()->isVisible()) << "Cerrar did not give the data menu back";
}

// Escape leaves the wizards as it leaves the other dialogs: the data-entry wizard's strip, at
// the step a click on Siguiente led to, goes and gives the data menu back; "Asistente para
// exportar" closes with nothing run.
TEST_F(EncimaUsuario, EscapeCierraLosAsistentes)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    TMenusPrincipal &menus = ventana->Partes().menus;
    ASSERT_TRUE(Elegir({"MArchivos", "MAsistentes2"}, "MAsistenteEntrarDatos2"));
    auto *tira = ventana->findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
    ASSERT_NE(tira, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tira));
    auto *consejo = tira->findChild<QLabel *>(QStringLiteral("LTexto"));
    ASSERT_NE(consejo, nullptr);
    const QString paso1 = consejo->text();
    Clic(Boton(tira, QStringLiteral("Siguiente")));
    ASSERT_TRUE(EsperarQue([&] { return consejo->text() != paso1; })) << "Siguiente led nowhere";
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    EXPECT_TRUE(EsperarQue([&] { return !Expuesta(tira); })) << "Escape left the data-entry wizard up";
    EXPECT_TRUE(EsperarQue([&] { return menus.Datos()->isVisible(); })) << "the data menu did not come back";
    if (Expuesta(tira)) Clic(Boton(tira, QStringLiteral("Cerrar")));

    bool cerrado = false;
    AlAbrirse exportar([&](QWidget *w) {
        EXPECT_EQ(w->objectName().toStdString(), "FormAsistenteExportar");
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
        cerrado = EsperarQue([&] { return QApplication::activeModalWidget() != w; }, 2000);
        EXPECT_TRUE(cerrado) << "Escape left the export wizard up";
        if (!cerrado) Clic(Boton(w, QStringLiteral("Cerrar")));
    });
    ASSERT_TRUE(Elegir({"MSoluciones"}, "MExportar"));
    ASSERT_TRUE(EsperarQue([&] { return exportar.Respondido() && !QApplication::activeModalWidget(); }))
        << "the export wizard did not come or did not close";
}

} // namespace

namespace {

// A grid of the data frame as a step of the data-entry wizard shows it.
struct RejillaDelAsistente {
    const char *nombre;
    int siguientes;         // clicks on Siguiente from the first step
    PaginaDatos pagina;
    const char *rejilla;
};

class EscapeEnRejillaDelAsistente : public EncimaUsuario,
                                    public ::testing::WithParamInterface<RejillaDelAsistente> {};

} // namespace

// At the wizard's step, a cell of the page's grid clicked: the grid has the keys and no cell is
// open. Escape closes the strip and gives the data menu back, as it does from the strip's buttons.
TEST_P(EscapeEnRejillaDelAsistente, CierraLaTira)
{
    const RejillaDelAsistente &c = GetParam();
    // A department line, so that every step's grid has a line.
    TMarcoDatos *m = AbrirEscuela([] { NuevaLineaDepart({"-", "MAT", "ESO", "1", "4", "1111", 1, ""}, {}); });
    ASSERT_NE(m, nullptr);
    TMenusPrincipal &menus = ventana->Partes().menus;
    ASSERT_TRUE(Elegir({"MArchivos", "MAsistentes2"}, "MAsistenteEntrarDatos2"));
    auto *tira = ventana->findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
    ASSERT_NE(tira, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tira));
    for (int i = 0; i < c.siguientes; ++i) Clic(Boton(tira, QStringLiteral("Siguiente")));
    ASSERT_TRUE(EsperarQue([&] { return m->Pagina() == c.pagina; })) << "the wizard is not at the step";
    auto *g = Componente<RejillaDatos>(*m, c.rejilla);
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
    ASSERT_GT(g->model()->rowCount(), 0) << "the grid has no line to click";
    EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    // A cell other than the current one: a click on the current cell would open it.
    int columna = g->horizontalHeader()->logicalIndex(2);
    if (g->currentIndex() == g->model()->index(0, columna)) columna = g->horizontalHeader()->logicalIndex(3);
    ClicCelda(g, 0, columna);
    ASSERT_TRUE(EsperarQue([g] { return Foco() == g; })) << "the grid does not have the keys";
    ASSERT_EQ(g->EditorAbierto(), nullptr);
    const int lineas = g->model()->rowCount();

    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    EXPECT_TRUE(EsperarQue([&] { return !Expuesta(tira); })) << "Escape left the data-entry wizard up";
    EXPECT_TRUE(EsperarQue([&] { return menus.Datos()->isVisible(); })) << "the data menu did not come back";
    EXPECT_EQ(g->model()->rowCount(), lineas);
    if (Expuesta(tira)) Clic(Boton(tira, QStringLiteral("Cerrar")));
}

INSTANTIATE_TEST_SUITE_P(
    EncimaUsuario, EscapeEnRejillaDelAsistente,
    ::testing::Values(RejillaDelAsistente{"Nombres", 0, PaginaDatos::NomAsg, "DBGridNomAsg"},
                      RejillaDelAsistente{"Profesores", 1, PaginaDatos::Profes, "DBGridAsigProf"},
                      RejillaDelAsistente{"Grupos", 2, PaginaDatos::Grupos, "DBGridAsigGrup"},
                      RejillaDelAsistente{"Aulas", 3, PaginaDatos::Aulas, "DBGridAsigAula"},
                      RejillaDelAsistente{"Departamentos", 4, PaginaDatos::Depart, "DBGridAsigDepart"},
                      RejillaDelAsistente{"Sesiones", 5, PaginaDatos::Asig, "DBGridAsig"},
                      RejillaDelAsistente{"Conexiones", 6, PaginaDatos::Conex, "DBGridConex"}),
    [](const ::testing::TestParamInfo<RejillaDelAsistente> &i) { return std::string(i.param.nombre); });
