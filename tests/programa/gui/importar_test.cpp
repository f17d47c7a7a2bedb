// The import command "Importar Datos" with the program's data frame: the wizard, the general
// parameters and the question boxes scripted, the interchange tables written by the test or by
// the project's fake converter.
#include "programa/gui/ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/intercambio_prueba.h"
#include "datos/Error.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/transformadores.h"
#include "marcos_falsos.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"
#include "principal/Modulo.h"
#include "programa/FormParaGen.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/diario.h"

#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Fixture for the import command. Each test opens the window through AbrirConModulo, writes tables
// into dtemp, keeps the script from Guion alive in a local, calls MImportarDatosClick and then
// reads the program's globals. The counters asistentes and dialogosParametros belong to the
// fixture and grow from inside the script steps, so a test that loops over cases resets them
// before each case.
class Importar : public VentanaConModulo {
protected:
    // Opens the window as the base fixture does, makes solution frames as MarcoSolucFalso, and
    // creates DTEMP owner-only (0700). The mkdir result is ignored: when a looping test reopens
    // the window, the folder already exists, mkdir fails, and the tables of the previous case stay
    // until they are written over.
    TMainForm &AbrirConModulo()
    {
        TMainForm &v = VentanaConModulo::AbrirConModulo();
        // The import opens a solution frame on the new, empty solution; with this factory that
        // frame is a MarcoSolucFalso, the object the first test finds in ListaMarcoSoluc[0].
        marcos.Soluc = [](TMainForm *d) -> TMarcoSolucBase * { return new MarcoSolucFalso(d); };
        // The 0700 mode matters: UnaCarpetaDeIntercambioAbiertaAOtrosNoSeLee widens it to 0777 and
        // expects the import to refuse the folder.
        dtemp = carpeta / "DTEMP";
        ::mkdir(dtemp.c_str(), 0700);
        return v;
    }
    // A school of two lines in the interchange folder.
    void EscribirEscuela(const std::string &horas = "3")
    {
        // Two rows of names, MAT and LEN: an import of item 0 gives NumNomAsig 2.
        EscribirTabla(dtemp, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}),
                      {{"Matem\xE1ticas", "MAT", "MATES"}, {"Lengua", "LEN", "LENGUA"}});
        EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}),
                      {{"1A", "D", "ESO", "1", "A"}});
        // One teacher, ANA, who gives NumProfes 1.
        EscribirTabla(dtemp, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}), {{"ANA", "Ana", "Ciencias"}});
        EscribirTabla(dtemp, "AULAT", CamposTexto({"ABREV", "NOMBRE", "EDIFICIO"}), {{"AU1", "Aula 1", "A"}});
        // Two rows, MAT then LEN, give NumLineasAsig 2, and LineasAsig[1] is LEN because the rows
        // keep their order. `horas` goes only into the LEN row, which is row 2, so
        // EscribirEscuela("dos") leaves a non-numeric HORAS at "fila 2".
        EscribirTabla(dtemp, "ASIGT", CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "HORAS", "SESIONES"}),
                      {{"MAT", "ANA", "1A", "AU1", "2", "11"}, {"LEN", "ANA", "1A", "AU1", horas, "111"}});
    }
    // The wizard's choice: item i and Siguiente (-1: Cerrar); then the general parameters
    // accepted as they are.
    std::unique_ptr<GuionDialogos> Guion(int item, bool parametros = true)
    {
        // The steps are handed to GuionDialogos in this order: the wizard first, then, when asked
        // for, the general parameters.
        std::deque<std::function<void(QWidget *)>> pasos;
        pasos.push_back([item, this](QWidget *w) {
            auto *a = qobject_cast<TFormAsistenteImportarDatos *>(w);
            // ASSERT_NE only leaves this lambda. asistentes then stays unchanged, and the test's
            // EXPECT_EQ(asistentes, 1) reports the wrong dialog.
            ASSERT_NE(a, nullptr);
            ++asistentes;
            // Item -1 closes the wizard, so nothing is imported. Callers pass parametros false
            // with it, because no parameters dialog follows.
            if (item < 0) {
                a->BCerrar->click();
                return;
            }
            // The item picks the source in the wizard's list. In
            // CadaResultadoDelAsistenteLlevaASuRutina, 0 is the interchange tables, 1 the
            // program's own tables, 2 the groups and 3 DGest. The converter items are those of
            // LosConvertidoresImportanSegunLoQueInforman.
            a->SetItemIndex(item);
            a->BSiguiente->click();
            // A converter that could not run leaves the wizard on its first page: fail, not hang.
            if (a->isVisible() && a->Paso == 1) {
                // The failure carries the text of the last question the program asked, or an empty
                // string if it asked none.
                ADD_FAILURE() << "the wizard is back on page 1: "
                              << (mensajes.preguntas.empty() ? "" : mensajes.preguntas.back().texto);
                a->BCerrar->click();
            }
        });
        // Without this step no script answers FormParaGen. Tests that expect no import therefore
        // leave it out.
        if (parametros)
            pasos.push_back([this](QWidget *) {
                ++dialogosParametros;
                // The step ignores the widget it is given and reaches the dialog through the
                // global FormParaGen. That form must exist by the time this step runs.
                Componente<QPushButton>(*FormParaGen, "BOK")->click();
            });
        // Tests hold the result in a local `guion` so that the script stays alive during
        // MImportarDatosClick.
        return std::make_unique<GuionDialogos>(std::move(pasos));
    }
    // The state a refused import must leave behind: the start menu, no data frame, no lines or
    // names in memory, and an empty column N in asig.dbf and Nomasg.dbf in the test folder.
    void ComprobarInicio(TMainForm &v)
    {
        EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuInicio"));
        EXPECT_TRUE(MarcoDatos.isNull());
        EXPECT_EQ(NumLineasAsig, 0);
        EXPECT_EQ(NumNomAsig, 0);
        EXPECT_TRUE(Columna(carpeta.Ruta(), "asig.dbf", "N").empty());
        EXPECT_TRUE(Columna(carpeta.Ruta(), "Nomasg.dbf", "N").empty());
    }

    // Empty until AbrirConModulo sets it; EscribirEscuela and the damaging lambdas write into it.
    std::string dtemp;
    int asistentes = 0, dialogosParametros = 0;
};

} // namespace

// A whole import of the school with HORAS 3: one wizard, one parameters dialog, 2 lines, 2 names
// and 1 teacher. The data is marked modified, ImpedirCambiarNombres is set, the file name is
// anonimo.dat, and a solution exists with every session free.
TEST_F(Importar, ArchivosDeIntercambioEnElMarcoDeDatosConSolucionVacia)
{
    TMainForm &v = AbrirConModulo();
    EscribirEscuela();
    // The script has to exist before the click, because the wizard opens inside
    // MImportarDatosClick.
    auto guion = Guion(0);
    v.MImportarDatosClick();
    EXPECT_EQ(asistentes, 1);
    EXPECT_EQ(dialogosParametros, 1);
    EXPECT_EQ(NumLineasAsig, 2);
    EXPECT_EQ(NumNomAsig, 2);
    EXPECT_EQ(NumProfes, 1);
    EXPECT_STREQ(LineasAsig[1].ASIG, "LEN");
    EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuDatos"));
    EXPECT_FALSE(MarcoDatos.isNull());
    EXPECT_FALSE(ListaMarcoSoluc[0].isNull()) << "a solution frame on the new, empty solution";
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(ImpedirCambiarNombres, 1);
    // The import names no file of its own, so the data path ends in anonimo.dat.
    EXPECT_EQ(archivos::NombreConExtension(RutaDatos), "anonimo.dat");
    EXPECT_GT(UltimaSesion, 0);
    // Inclusive bound: sessions 0 up to UltimaSesion are all checked, and UltimaSesion > 0 was
    // checked just above.
    for (int s = 0; s <= UltimaSesion; ++s) EXPECT_EQ(Sesiones[s].Inicio, LIBRE) << s;
    EXPECT_TRUE(mensajes.preguntas.empty());
}

// The imported data set replaces the one in memory: an undo must not replay the old one's moves,
// nor its faults keep the sessions page's filter off.
TEST_F(Importar, ElConjuntoImportadoNoHeredaMovimientosNiFallosDelAnterior)
{
    TMainForm &v = AbrirConModulo();
    EscribirEscuela();
    // Writes one entry to the journal before the import. After the import NumOperaciones must be
    // 0, so an undo finds nothing from the old data set.
    Diario.Abrir();
    Diario.GuardarTexto(0);
    Diario.Cerrar();
    // A fault flag left from the old set, which must read 0 after the import.
    HayErroresAsig = 1;
    auto guion = Guion(0);
    v.MImportarDatosClick();
    ASSERT_FALSE(MarcoDatos.isNull());
    EXPECT_EQ(Diario.NumOperaciones(), 0u);
    EXPECT_EQ(HayErroresAsig, 0);
}

TEST_F(Importar, CadaResultadoDelAsistenteLlevaASuRutina)
{
    struct Caso {
        const char *nombre;
        int item;
        int transformado;      // the flag left for the converter items
        bool importa;
        int lineas;
    };
    // Cerrar imports nothing and stays on the start menu. Items 1 and 2 load a data frame but no
    // lines. Items 0 and 3 load both of the school's lines.
    const Caso casos[] = {
        {"Cerrar", -1, 0, false, 0},
        {"intercambio", 0, 0, true, 2},
        {"propias", 1, 0, true, 0},       // the folder Import holds empty tables
        {"grupos", 2, 0, true, 0},        // no TIPGRUP: the catalogues only
        {"DGest", 3, 0, true, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The window and the school are made anew for each case, so no case inherits another's
        // data.
        TMainForm &v = AbrirConModulo();
        EscribirEscuela();
        asistentes = dialogosParametros = 0;
        auto guion = Guion(c.item, c.importa);
        v.MImportarDatosClick();
        EXPECT_EQ(asistentes, 1);
        EXPECT_EQ(dialogosParametros, c.importa ? 1 : 0);
        EXPECT_EQ(v.Partes().menus.Actual(), c.importa ? v.Componente<QMenuBar>("MenuDatos") : v.Componente<QMenuBar>("MenuInicio"));
        EXPECT_EQ(MarcoDatos.isNull(), !c.importa);
        EXPECT_EQ(NumLineasAsig, c.lineas);
        // Item 2 loads no lines, yet it still loads both name rows of AsigNomt.
        if (c.item == 2) {
            EXPECT_EQ(NumNomAsig, 2);
        }
    }
}

TEST_F(Importar, LosConvertidoresImportanSegunLoQueInforman)
{
    struct Caso {
        int item, resultado;
        bool importa;
    };
    // IES 2000 imports whatever its converter said; the others only on 1 or more.
    const Caso casos[] = {{4, 1, true}, {9, 2, true}, {5, -1, false}, {14, -5, false}, {6, -1, true}};
    // Traced cases: item 4 reporting 1 and item 9 reporting 2 import. Item 5 at -1 and item 14 at
    // -5 do not. Item 6 imports even at -1. An import gives 3 lines from the fake converter's
    // tables; a refusal gives the no-data message.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        TMainForm &v = AbrirConModulo();
        fs::create_directories(carpeta / "trans");
        const char *nombre = SistemasImportar[c.item].transformador;
        // create_symlink throws if the name already exists. The link left by an earlier case is
        // removed first; remove returns false when there is nothing to remove.
        fs::remove(fs::path(carpeta / "trans") / nombre);
        fs::create_symlink(TRANSFORMADOR_FALSO, fs::path(carpeta / "trans") / nombre);
        // The relative folder name "trans" points the program at the link just made.
        ArchivoIni(carpeta / "Seltavio.ini").EscribirCadena("Transformadores", "CarpetaTransformadores", "trans");
        // The fake converter's instructions go into DTEMP, the folder AbrirConModulo created:
        // write tables, and report `Resultado`.
        ArchivoIni control(carpeta / "DTEMP/control.ini");
        control.EscribirCadena("Control", "Accion", "tablas");
        control.EscribirEntero("Control", "Resultado", c.resultado);
        // With Cerrar pressed during its wait IES 2000 still imports: here it reports instead.
        mensajes.preguntas.clear();
        auto guion = Guion(c.item, c.importa);
        v.MImportarDatosClick();
        EXPECT_EQ(v.Partes().menus.Actual(), c.importa ? v.Componente<QMenuBar>("MenuDatos") : v.Componente<QMenuBar>("MenuInicio"));
        EXPECT_EQ(NumLineasAsig, c.importa ? 3 : 0);
        // The no-data message is asked for exactly when the case does not import.
        EXPECT_EQ(mensajes.Pregunto("No se ha importado ning\xFAn dato"), !c.importa);
    }
}

TEST_F(Importar, UnGuardadoFallidoORechazadoNoCambiaNada)
{
    struct Caso {
        const char *nombre;
        int respuesta;
        bool rutaEscribible;
        bool sigue;
    };
    // Yes with a writable path saves and goes on to the wizard. Yes with a path in a missing
    // folder fails to save and stops. Cancel stops. No goes on without saving.
    const Caso casos[] = {{"Si, guardado", IDYES, true, true},
                          {"Si, sin poder guardar", IDYES, false, false},
                          {"Cancelar", IDCANCEL, true, false},
                          {"No", IDNO, true, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TMainForm &v = AbrirConModulo();
        escuela::CrearEscuela();
        // A loaded, modified data set with a solution makes the command ask to save before it
        // opens the wizard.
        DatosCargados = HaySolucion = 1;
        DatosModificados = 1;
        // no_existe is never created, so a save to that path cannot write.
        RutaDatos = c.rutaEscribible ? carpeta / "mio.dat" : carpeta / "no_existe/mio.dat";
        // The file an earlier case saved holds what is in memory: without it a save writes anew.
        fs::remove(carpeta / "mio.dat");
        const int lineas = NumLineasAsig;
        mensajes.preguntas.clear();
        mensajes.Responder(c.respuesta);
        asistentes = 0;
        // If the wizard opens, it is closed at once: asistentes only tells whether the command got
        // that far.
        auto guion = Guion(-1, false);
        v.MImportarDatosClick();
        EXPECT_EQ(asistentes, c.sigue ? 1 : 0);
        if (!c.sigue) {
            // When the command stops, the lines, the modified flag and RutaDatos are all as
            // before.
            EXPECT_EQ(NumLineasAsig, lineas) << "the data set in memory stays";
            EXPECT_EQ(DatosModificados, 1);
            EXPECT_EQ(RutaDatos, c.rutaEscribible ? carpeta / "mio.dat" : carpeta / "no_existe/mio.dat");
        }
    }
}

TEST_F(Importar, UnaTablaMalaSeRechazaAntesDeVaciarNada)
{
    struct Caso {
        const char *nombre;
        std::function<void(const std::string &)> estropear;
        const char *enMensaje;
    };
    // Every case starts from EscribirEscuela("dos"). The first case keeps its non-numeric HORAS in
    // row 2. The others write a whole new ASIGT, so the fault checked is each case's own.
    const Caso casos[] = {
        {"HORAS no num\xE9rica", [](const std::string &) {}, "fila 2, campo HORAS"},
        {"falta CAULA",
         [](const std::string &d) {
             // ASIGT without the CAULA field; its HORAS is numeric, so only the missing field is
             // to blame.
             EscribirTabla(d, "ASIGT", CamposTexto({"CASIG", "CPROF", "CGRUP", "HORAS", "SESIONES"}), {{"MAT", "ANA", "1A", "2", "11"}});
         },
         "campo CAULA"},
        // Files that are no table are refused from what they are, without waiting or reading them
        // (the pipe last: the next school could not be written over it).
        {"ASIGT de bytes al azar",
         [](const std::string &d) {
             // A fixed seed makes the same 32 MiB on every run.
             std::mt19937 g(2001);
             // 32 << 20 is 33,554,432 bytes, large enough that reading it whole would be slow.
             std::string b(32 << 20, '\0');
             for (char &c : b) c = static_cast<char>(g());
             b[0] = 'X';   // a first byte no version of the format has
             // The name is looked up ignoring case, so the existing ASIGT file is overwritten
             // whatever case EscribirTabla gave it.
             archivos::EscribirTodo(archivos::BuscarSinMayusculas(d + "/ASIGT.DBF"), b);
         },
         "no es una tabla dBASE"},
        {"ASIGT una tuberia",
         [](const std::string &d) {
             const std::string asigt = archivos::BuscarSinMayusculas(d + "/ASIGT.DBF");
             // mkfifo fails on a path that exists, so the table is removed first.
             fs::remove(asigt);
             ::mkfifo(asigt.c_str(), 0600);
         },
         "no es un archivo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TMainForm &v = AbrirConModulo();
        EscribirEscuela("dos");
        c.estropear(dtemp);
        mensajes.preguntas.clear();
        dialogosParametros = 0;
        auto guion = Guion(0);
        v.MImportarDatosClick();
        // The table check has to come before the parameters dialog, so that a refused import has
        // nothing to undo.
        EXPECT_EQ(dialogosParametros, 0) << "the check runs before the general parameters";
        // Exactly one message, naming ASIGT and the case's own fault.
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_NE(mensajes.preguntas[0].texto.find("ASIGT"), std::string::npos) << mensajes.preguntas[0].texto;
        EXPECT_NE(mensajes.preguntas[0].texto.find(c.enMensaje), std::string::npos) << mensajes.preguntas[0].texto;
        // Nothing was emptied or loaded: the start state stays as it was.
        ComprobarInicio(v);
    }
}

TEST_F(Importar, UnaCarpetaDeIntercambioAbiertaAOtrosNoSeLee)
{
    TMainForm &v = AbrirConModulo();
    EscribirEscuela();
    ::chmod(dtemp.c_str(), 0777);
    // With DTEMP made writable by others, the one message names the folder's path and nothing is
    // read.
    auto guion = Guion(0);
    v.MImportarDatosClick();
    EXPECT_TRUE(mensajes.Pregunto(dtemp));
    ComprobarInicio(v);
}
