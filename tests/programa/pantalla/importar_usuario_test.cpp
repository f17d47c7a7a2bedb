// "Importar Datos" on a real display, driven through its wizard's buttons: an import that brings
// nothing gives back the data set that was open, so that no save afterwards can put an empty set
// over a file of the user's; and the day names an import reads reach the timetables and the data
// set's settings file.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/intercambio_prueba.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/transformadores.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "programa/FormParaGen.h"
#include "programa/MenusPrincipal.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace {

using namespace usuario;
namespace fs = std::filesystem;

class ImportarUsuario : public ProgramaEnPantalla {
protected:
    // In the wizard: the system named `sistema` chosen by a click on its circle and "Siguiente"
    // clicked.
    static void ElegirSistema(TFormAsistenteImportarDatos &a, const char *sistema)
    {
        for (QRadioButton *r : a.RadioGroup1->findChildren<QRadioButton *>())
            if (r->text() == QString::fromLatin1(sistema)) {
                ASSERT_TRUE(Alcanzable(r)) << sistema << " is out of reach";
                Clic(r, QPoint(8, r->height() / 2));
            }
        ASSERT_EQ(a.RadioGroup1->findChildren<QRadioButton *>().value(a.ItemIndex())->text(),
                  QString::fromLatin1(sistema));
        Clic(a.BSiguiente);
    }

    // "Archivos", "Importar Datos" with the wizard answered by `asistente` and any later dialog
    // (the general parameters) by its OK button.
    void Importar(const std::function<void(TFormAsistenteImportarDatos &)> &asistente,
                  const std::function<void(QWidget *)> &parametros = AceptarParametros)
    {
        GuionDialogos guion({[&](QWidget *w) {
                                 auto *a = qobject_cast<TFormAsistenteImportarDatos *>(w);
                                 ASSERT_NE(a, nullptr) << "no wizard";
                                 ASSERT_TRUE(QTest::qWaitForWindowExposed(a, Espera));
                                 asistente(*a);
                             },
                             parametros});
        const bool inicio = ventana->Partes().menus.Actual() == ventana->Componente<QMenuBar>("MenuInicio");
        EXPECT_TRUE(Elegir(inicio ? "MArchivos0" : "MArchivos", inicio ? "MImportarDatos0" : "MImportarDatos"));
        EXPECT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget(); })) << "a dialog is left open";
        AlFrente();
    }

    // "Parámetros generales" accepted by its OK button.
    static void AceptarParametros(QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }

    // The window in front and active again after a dialog: the window manager need not give it
    // the focus back, and then the user brings it to the front, as a click on its title does.
    void AlFrente()
    {
        EsperarLoEncolado();
        if (!QTest::qWaitForWindowActive(ventana.get(), 2000)) {
            ventana->raise();
            ventana->activateWindow();
        }
        Asentar();
    }

    // The converter of `item` is the project's fake one, doing what `accion` says.
    void Convertidor(int item, const char *accion, int resultado)
    {
        const fs::path trans = carpeta / "trans";
        fs::create_directories(trans);
        fs::remove(trans / SistemasImportar[item].transformador);
        fs::create_symlink(TRANSFORMADOR_FALSO, trans / SistemasImportar[item].transformador);
        ArchivoIni(carpeta / "Seltavio.ini").EscribirCadena("Transformadores", "CarpetaTransformadores", "trans");
        ::mkdir((carpeta / "DTEMP").c_str(), 0700);
        ArchivoIni control(carpeta / "DTEMP/control.ini");
        control.EscribirCadena("Control", "Accion", accion);
        control.EscribirEntero("Control", "Resultado", resultado);
    }

    static std::string Bytes(const fs::path &ruta)
    {
        std::string b;
        archivos::LeerTodo(ruta.string(), b);
        return b;
    }
};

} // namespace

// A saved school is open and the user's own anonimo.dat lies beside it. Every way out of the
// wizard that imports nothing leaves that school open as it was; leaving the program afterwards,
// saying yes to every question, leaves anonimo.dat as it was.
TEST_F(ImportarUsuario, UnaImportacionQueNoTraeNadaDevuelveElConjuntoAbierto)
{
    Arrancar();
    const fs::path escuela = carpeta / "k2.dat", anonimo = carpeta / "anonimo.dat";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(sintetica::EscribirEscuela(anonimo.string(), 2027, sintetica::Tamano::S));
    const std::string suyo = Bytes(anonimo);
    ASSERT_TRUE(AbrirDatos(escuela.string()));
    const std::string lineas = LineasEnTexto();

    Convertidor(9, "informar", -1);   // Séneca's converter answers that it has nothing
    struct Caso {
        const char *nombre;
        std::function<void(TFormAsistenteImportarDatos &)> asistente;
    };
    const Caso casos[] = {
        {"Cerrar on the first page", [](TFormAsistenteImportarDatos &a) { Clic(a.BCerrar); }},
        {"a converter that is missing, then Cerrar",
         [this](TFormAsistenteImportarDatos &a) {
             ElegirSistema(a, "Delphos");
             ASSERT_TRUE(EsperarQue([&] { return a.Paso == 1; })) << "the wizard stays on its second page";
             EXPECT_TRUE(mensajes.Pregunto("TransDoviraDelphos")) << "the missing converter is not named";
             Clic(a.BCerrar);
         }},
        {"a converter that brings nothing", [](TFormAsistenteImportarDatos &a) { ElegirSistema(a, "S\xE9neca"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Importar(c.asistente);
        EXPECT_EQ(RutaDatos, escuela.string());
        EXPECT_EQ(LineasEnTexto(), lineas) << "the school open is not the one before the import";
        EXPECT_EQ(DatosModificados, 0);
        EXPECT_EQ(ventana->Partes().menus.Actual(), ventana->Componente<QMenuBar>("MenuDatos"));
        TMarcoDatos *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        ASSERT_NE(m, nullptr) << "no data frame";
        EXPECT_TRUE(TamanoUsable(m, QSize(600, 200)));
    }

    mensajes.preguntas.clear();
    mensajes.Responder(IDYES);
    mensajes.Responder(IDYES);
    EXPECT_TRUE(Elegir("MArchivos", "MSalir1"));
    EXPECT_TRUE(EsperarLoEncolado());
    for (const auto &p : mensajes.preguntas)
        EXPECT_EQ(p.texto.find("anonimo"), std::string::npos) << "asked: " << p.texto;
    EXPECT_EQ(Bytes(anonimo), suyo) << "the user's anonimo.dat was written over";
}

// The interchange folder holds the tables a converter left there before. Every step at which the
// user gives up, and a converter that is missing, imports none of them: the school open stays
// open as it was, under its own name, and no general parameters are asked before a converter has
// finished.
TEST_F(ImportarUsuario, UnaImportacionCanceladaNoLeeLoQueQuedoEnLaCarpeta)
{
    Arrancar();
    const fs::path escuela = carpeta / "k2.dat", dtemp = carpeta / "DTEMP";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    ::mkdir(dtemp.c_str(), 0700);
    EscribirTabla(dtemp, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}), {{"Restos", "RES", "RESTOS"}});
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}), {{"9Z", "D", "ESO", "9", "Z"}});
    EscribirTabla(dtemp, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}), {{"RES", "Restos", "Nada"}});
    EscribirTabla(dtemp, "AULAT", CamposTexto({"ABREV", "NOMBRE", "EDIFICIO"}), {{"RES", "Restos", "N"}});

    // What "Parámetros generales" is answered with, when it comes: Escape.
    const auto escape = [](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, Espera));
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
    };
    // A converter that works until it is stopped.
    const auto trabajando = [this](int item) {
        Convertidor(item, "tablas", 1);
        ArchivoIni(carpeta / "DTEMP/control.ini").EscribirEntero("Control", "Esperar", 1);
    };
    const auto sinConvertidor = [this] { fs::remove_all(carpeta / "trans"); };
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        std::function<void(TFormAsistenteImportarDatos &)> asistente;
        std::function<void(QWidget *)> parametros;
    };
    const Caso casos[] = {
        {"IES 2000 without its converter, then Cerrar", sinConvertidor,
         [this](TFormAsistenteImportarDatos &a) {
             ElegirSistema(a, "IES 2000");
             ASSERT_TRUE(EsperarQue([&] { return a.Paso == 1; })) << "the wizard stays on its second page";
             EXPECT_TRUE(mensajes.Pregunto("DovirIES")) << "the missing converter is not named";
             Clic(a.BCerrar);
         },
         escape},
        {"IES 2000, Cerrar while its converter works", [&] { trabajando(6); },
         [this](TFormAsistenteImportarDatos &a) {
             ElegirSistema(a, "IES 2000");
             ASSERT_TRUE(EsperarQue([&] { return a.Esperando(); })) << "no converter waited for";
             Clic(a.BCerrar);
         },
         escape},
        {"Delphos, Anterior while its converter works, then Cerrar", [&] { trabajando(4); },
         [this](TFormAsistenteImportarDatos &a) {
             ElegirSistema(a, "Delphos");
             ASSERT_TRUE(EsperarQue([&] { return a.Esperando(); })) << "no converter waited for";
             Clic(a.BAnterior);
             ASSERT_TRUE(EsperarQue([&] { return a.Paso == 1 && !a.Esperando(); }));
             Clic(a.BCerrar);
         },
         escape},
        {"Archivos de intercambio, Escape in the general parameters", [] {},
         [this](TFormAsistenteImportarDatos &a) { ElegirSistema(a, "Archivos de intercambio Seltavio"); }, escape},
        {"Organizador de grupos, Escape in the general parameters", [] {},
         [this](TFormAsistenteImportarDatos &a) { ElegirSistema(a, "Organizador de grupos Seltavio"); }, escape},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case on the program started afresh with the school open.
        if (&c != casos) {
            ventana.reset();
            Arrancar();
        }
        ASSERT_TRUE(AbrirDatos(escuela.string()));
        const std::string lineas = LineasEnTexto();
        const std::string titulo = ventana->windowTitle().toStdString();
        ASSERT_NE(titulo.find("k2"), std::string::npos) << titulo;
        c.preparar();
        mensajes.preguntas.clear();
        Importar(c.asistente, c.parametros);
        EXPECT_FALSE(mensajes.Pregunto("No hay asignaturas para colocar"));
        EXPECT_EQ(RutaDatos, escuela.string());
        EXPECT_EQ(ventana->windowTitle().toStdString(), titulo);
        EXPECT_TRUE(LineasEnTexto() == lineas) << "the school open is not the one before the import";
        EXPECT_EQ(DatosModificados, 0);
        EXPECT_EQ(ventana->Partes().menus.Actual(), ventana->Componente<QMenuBar>("MenuDatos"));
        ASSERT_NE(qobject_cast<TMarcoDatos *>(MarcoDatos.data()), nullptr) << "no data frame";
    }
}

// A value typed on the names page and not saved (the save question answered No) is still there
// after an import cancelled in its general parameters: the data set open stays as it was, edits
// and all, and a save then writes what it would have written before the import. A new data set
// never saved comes back too, under its own name.
TEST_F(ImportarUsuario, UnaImportacionCanceladaConservaLoTecleadoSinSalvar)
{
    Arrancar();
    const fs::path escuela = carpeta / "k2.dat", dtemp = carpeta / "DTEMP";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    // Tables to import, so that the general parameters are asked.
    ::mkdir(dtemp.c_str(), 0700);
    EscribirTabla(dtemp, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}), {{"Restos", "RES", "RESTOS"}});
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}), {{"9Z", "D", "ESO", "9", "Z"}});
    const auto escape = [](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, Espera));
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
    };
    const auto cancelar = [](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, Espera));
        Clic(Componente<QPushButton>(*w, "BCancelar"));
    };
    struct Caso {
        const char *nombre, *sistema;
        std::function<void(QWidget *)> parametros;
        bool nuevo;   // a new data set instead of the saved school
    };
    const Caso casos[] = {
        {"Archivos de intercambio, Escape", "Archivos de intercambio Seltavio", escape, false},
        {"Organizador de grupos, Cancelar", "Organizador de grupos Seltavio", cancelar, false},
        {"a new data set, Escape", "Archivos de intercambio Seltavio", escape, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case on the program started afresh.
        if (&c != casos) {
            ventana.reset();
            Arrancar();
        }
        if (c.nuevo) {
            GuionDialogos nuevos({AceptarParametros});
            ASSERT_TRUE(Elegir("MArchivos0", "MNuevosdatos0"));
            ASSERT_EQ(nuevos.Hechos(), 1);
            Asentar();
        } else {
            ASSERT_TRUE(AbrirDatos(escuela.string()));
        }
        const std::string ruta = RutaDatos;
        TMarcoDatos *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        ASSERT_NE(m, nullptr) << "no data frame";
        ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*m, "PageControl"), QStringLiteral("Nombres de asig")));
        RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
        ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g); }));
        // The school's weighting changed, or the new data set's first abbreviation.
        const char *campoTecleado = c.nuevo ? campo::ABREV : campo::POND;
        const QString antes = TextoCelda(g, 0, Columna(g, campoTecleado));
        const QString tecleado = c.nuevo ? QStringLiteral("QUI")
                                 : antes == QStringLiteral("5") ? QStringLiteral("4") : QStringLiteral("5");
        ClicCelda(g, 0, Columna(g, campoTecleado));
        ASSERT_TRUE(Teclear(tecleado));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_NE(DatosModificados, 0) << "the typed value was not taken";
        const std::string enMemoria = ContenidoDatos();
        const std::string titulo = ventana->windowTitle().toStdString();

        mensajes.preguntas.clear();
        mensajes.Responder(IDNO);   // the save question before the import: not saved
        Importar([&](TFormAsistenteImportarDatos &a) { ElegirSistema(a, c.sistema); }, c.parametros);
        ASSERT_TRUE(mensajes.Pregunto("ha sido modificado")) << "no save question";
        EXPECT_EQ(RutaDatos, ruta);
        EXPECT_EQ(ventana->windowTitle().toStdString(), titulo);
        EXPECT_NE(DatosModificados, 0) << "the unsaved edit no longer counts as one";
        m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        ASSERT_NE(m, nullptr) << "no data frame";
        ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*m, "PageControl"), QStringLiteral("Nombres de asig")));
        g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
        ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g); }));
        EXPECT_EQ(TextoCelda(g, 0, Columna(g, campoTecleado)), tecleado) << "the value typed is gone";

        if (c.nuevo) continue;
        EXPECT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
        EXPECT_TRUE(Bytes(escuela) == enMemoria) << "the save does not write the data set as it was";
    }
}

// The day and hour texts of DIASHORAST, imported through the wizard, are the ones the timetables
// show once the window is back in front, and the ones the saved settings file keeps.
TEST_F(ImportarUsuario, LosNombresDeDiasImportadosLleganAlHorarioYAlArchivoDeConfiguracion)
{
    Arrancar();
    const std::string dtemp = carpeta / "DTEMP";
    ::mkdir(dtemp.c_str(), 0700);
    EscribirTabla(dtemp, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}), {{"Matem\xE1ticas", "MAT", "MATES"}});
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}), {{"1A", "D", "ESO", "1", "A"}});
    EscribirTabla(dtemp, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}), {{"ANA", "Ana", "Ciencias"}});
    EscribirTabla(dtemp, "AULAT", CamposTexto({"ABREV", "NOMBRE", "EDIFICIO"}), {{"AU1", "Aula 1", "A"}});
    EscribirTabla(dtemp, "ASIGT", CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "HORAS", "SESIONES"}),
                  {{"MAT", "ANA", "1A", "AU1", "2", "11"}});
    const char *dias[] = {"LUNES-X", "MARTES-X", "MIERCOLES-X", "JUEVES-X", "VIERNES-X"};
    FilasTabla filas;
    for (int d = 0; d < 5; ++d) filas.push_back({std::to_string(d + 1), dias[d], "1", "Primera", "08:10", "55"});
    EscribirTabla(dtemp, "DIASHORAST", CamposTexto({"DIA", "TEXTODIA", "HORA", "TEXTOHOR", "HORADESDE", "MINUTOS"}), filas);

    Importar([](TFormAsistenteImportarDatos &a) { ElegirSistema(a, "Archivos de intercambio Seltavio"); });
    ASSERT_NE(MarcoDatos.data(), nullptr) << "nothing was imported";
    EXPECT_TRUE(EsperarLoEncolado());
    for (int d = 0; d < 5; ++d) EXPECT_STREQ(NombresDias[d], dias[d]) << "day " << d;
    EXPECT_STREQ(FilasHoras[0].Texto, "Primera");
    // The window comes to the front again after another one, as it does all the time.
    {
        GuionDialogos acerca({[](QWidget *w) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(w, Espera));
            Clic(Componente<QPushButton>(*w, "BOK"));
        }});
        EXPECT_TRUE(Elegir("MAyuda", "MAcercaDe"));
        EXPECT_TRUE(EsperarQue([&] { return acerca.Terminado() && !QApplication::activeModalWidget(); }));
        AlFrente();
    }
    for (int d = 0; d < 5; ++d) EXPECT_STREQ(NombresDias[d], dias[d]) << "day " << d << " once the window is in front again";

    // Saved under a name of its own: the settings file beside it holds the imported names.
    const fs::path ruta = carpeta / "importado.dat";
    dialogos.ResponderArchivo(ruta.string());
    EXPECT_TRUE(Elegir("MArchivos", "MSalvarDatosComo"));
    Asentar();
    ASSERT_EQ(RutaDatos, ruta.string());
    const std::string cfg = Bytes(carpeta / "importado.CFG");
    ASSERT_EQ(cfg.size(), static_cast<std::size_t>(TamConfigDatos));
    for (int d = 0; d < 5; ++d) EXPECT_STREQ(cfg.c_str() + 10535 + 21 * d, dias[d]) << "day " << d << " in the settings file";

    // Opened again after a restart, the school shows them.
    ventana.reset();
    Arrancar();
    ASSERT_TRUE(AbrirDatos(ruta.string()));
    for (int d = 0; d < 5; ++d) EXPECT_STREQ(NombresDias[d], dias[d]) << "day " << d << " after opening again";
}
