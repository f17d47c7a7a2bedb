/*
 * Tests how a data set is saved to and read back from its binary file. Most tests write the small
 * test data set built by LlenarConjuntoPrueba, then patch bytes at offsets computed from the block
 * sizes below, and check the result through the globals the reader fills. Other tests check the
 * bytes written, the modified flags, the messages queued in `mensajes`, and the tables and views
 * that a read rebuilds. A refused file must leave the model, the history list and the loaded path
 * as they were. Tests that change process-wide state, such as the current folder, the file-size
 * limit or globals, put it back before asserting.
 */
#include "conjunto_prueba.h"

#include "comun/como_usuario.h"

#include "motor/conexiones.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/oyente.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// The header of the test data set: a 13-byte signature and 30 one-digit numbers, each followed by
// a space, so 14 + 30 * 2 = 74 bytes. Blocks start right after its trailing space.
const std::string CabeceraFixture =
    "DOVIRA-VL.00E 5 6 3 2 3 3 4 1 5 2 3 0 0 0 0 0 5 2 0 0 0 1 1 0 1 0 2 0 0 0 ";
// Bytes of the fixture's blocks before the connection table.
constexpr std::size_t TamAntesConex = 3 * 76 + 8 * 440 + 4 * 168 + 136 + 2 * 500;
// Three rows of five cells at 24 bytes each: 3 * 5 * 24 = 360 bytes.
constexpr std::size_t TamCeldas = 3 * 5 * 24;   // connection 1: 3 rows of 4 + 1 cells

// Start of the 168-byte records, after the 228 bytes of 76-byte records and the 3520 bytes of
// 440-byte ones: 74 + 228 + 3520 = 3822.
std::size_t OffLineas() { return CabeceraFixture.size() + 3 * 76 + 8 * 440; }
// Start of the 32-byte connection entries, with entry k at OffConex() + 32 * k: 74 + 228 + 3520 +
// 672 + 136 + 1000 = 5630.
std::size_t OffConex() { return CabeceraFixture.size() + TamAntesConex; }
// The 100-byte session records follow the 32000-byte entry table, the 360 cell bytes and 1200 more
// bytes: 5630 + 33560 = 39190. Session k lies at OffSesiones() + 100 * k.
std::size_t OffSesiones() { return OffConex() + 32000 + TamCeldas + 1200; }
// After the six sessions and 1200 more bytes: 39190 + 1800 = 40990.
std::size_t OffTextos() { return OffSesiones() + 6 * 100 + 1200; }

// Stores v low byte first in the four bytes at `off`. For example, 5000 (0x1388) becomes 88 13 00
// 00, and -1 becomes four 0xFF bytes. `off + 3` must lie inside `b`.
void PonerI32(std::string &b, std::size_t off, int v)
{
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
}

// Takes `b` by value, so the rejection lambdas, which get a const reference, can return a patched
// copy.
std::string ConI32(std::string b, std::size_t off, int v)
{
    PonerI32(b, off, v);
    return b;
}

// The file with header token `item` (0 the signature, 1..30 the numbers) replaced.
std::string ConItem(const std::string &b, int item, const std::string &valor)
{
    // `pos` ends on the first byte after the 31st token's space, which is the first byte of the
    // blocks. Each token must be followed by a space, otherwise find returns npos and the split
    // breaks.
    std::size_t pos = 0;
    std::vector<std::string> tok;
    for (int i = 0; i < 31; ++i) {
        std::size_t fin = b.find(' ', pos);
        tok.push_back(b.substr(pos, fin - pos));
        pos = fin + 1;
    }
    // A value of another length shifts every later byte. For example, "3001" in place of a
    // one-digit number moves the blocks 3 bytes on, which the header check must refuse before any
    // block is read.
    tok[item] = valor;
    std::string h;
    // Tokens are joined with single spaces, so an unchanged header gives back exactly the same
    // bytes.
    for (const std::string &t : tok) h += t + " ";
    return h + b.substr(pos);
}

// A PruebaArchivos fixture with a helper that rebuilds the test data set and saves it, so each
// test can start from known bytes.
class ArchivoDatos : public PruebaArchivos {
protected:
    // Writes the fixture to `nombre` and returns its bytes.
    std::string EscribirFixture(const std::string &nombre)
    {
        // Refills every global of the data set, so anything a test set earlier is overwritten.
        LlenarConjuntoPrueba();
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(EscribirArchivoDatos(Ruta(nombre).c_str()), 1);
        return Leer(Ruta(nombre));
    }
};

} // namespace

TEST_F(ArchivoDatos, CabeceraYTamanoExactos)
{
    // The expected size adds up to 43750 bytes: 74 + 5556 + 32000 + 360 + 1200 + 600 + 1200 + 296
    // + 2464.
    std::string b = EscribirFixture("curso.dat");
    EXPECT_EQ(b.substr(0, CabeceraFixture.size()), CabeceraFixture);
    std::size_t esperado = CabeceraFixture.size() + TamAntesConex + 32000 + TamCeldas + 1200 +
                           6 * 100 + 1200 + 2 * 148 + 8 * 308;
    EXPECT_EQ(b.size(), esperado);
    // Pointer places of the connection entries are zero; entry 1 stores 4 columns.
    EXPECT_EQ(b.substr(OffConex() + 32, 4), std::string(4, '\0'));
    // Byte 28 of a connection entry holds its column count and byte 24 its row count. Only the low
    // byte of each 32-bit field is checked, since both are small.
    EXPECT_EQ(b[OffConex() + 32 + 28], 4);
    // An entry without a grid adds no cell bytes, which is why TamCeldas counts only entry 1.
    EXPECT_EQ(b[OffConex() + 64 + 24], 1);   // entry 2: one row, no grid, no columns
    EXPECT_EQ(b[OffConex() + 64 + 28], 0);
}

TEST_F(ArchivoDatos, IdaYVueltaDaLosMismosDatosYElMismoArchivo)
{
    // Writing clears the working marks of sessions (see the next test). Clearing them here first
    // lets the snapshot taken after the write match the one after the read.
    Sesiones[0].Marcas = 0;
    std::string a = EscribirFixture("curso.dat");
    // Matches the model to what the file holds for entry 2, so that InstantaneaModelo compares
    // equal after reading.
    BloquesConex[2].NumColumnas = 0;   // stored without columns, as it has no grid
    std::string esperado = InstantaneaModelo();
    std::string textos = TextosUsados();

    VaciarDatos();
    // Empties the model first, so every value checked below must have come from the file.
    VaciarSolucion(1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("curso.dat").c_str()), 1);
    EXPECT_EQ(InstantaneaModelo(), esperado);
    EXPECT_EQ(TextosUsados(), textos);
    // Free texts are stored without the gaps between them, so after reading the used ones start at
    // 4 and 12 and the rest are LIBRE.
    EXPECT_EQ(TextosLibres[0].Inicio, 4);     // the holes are closed up
    EXPECT_EQ(TextosLibres[1].Inicio, 12);
    EXPECT_EQ(TextosLibres[2].Inicio, LIBRE);
    EXPECT_EQ(NumAsigDepart, 2);
    EXPECT_EQ(AsigDeparts[0].ID, NINGUNO);
    // A grid is laid out for the current week when it is read: 5 days of 6 hours give 30 columns,
    // even though the file stores 4.
    EXPECT_EQ(BloquesConex[1].NumColumnas, 30);
    EXPECT_EQ(BloquesConex[2].Celdas, nullptr);
    EXPECT_EQ(NumTramos, 2);
    // The header's cut at 3 and the day's 6 hours become limits 6 and 12, twice each hour (see the
    // Tramos test).
    EXPECT_EQ(LimitesTramo[1], 6);
    EXPECT_EQ(LimitesTramo[2], 12);
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(RutaDatos, Ruta("curso.dat"));
    EXPECT_EQ(NombreDatos, "curso");
    EXPECT_EQ(UltimaCarpetaDatos, carpeta.Ruta());

    ASSERT_EQ(EscribirArchivoDatos(Ruta("otra.dat").c_str()), 1);
    // A read followed by a write must reproduce the first file byte for byte, with no question
    // asked.
    EXPECT_EQ(Leer(Ruta("otra.dat")), a);
    EXPECT_TRUE(mensajes.preguntas.empty());
}

TEST_F(ArchivoDatos, EscribirLimpiaMarcasDeTrabajoYBanderas)
{
    LlenarConjuntoPrueba();
    // 0x10107 becomes 0x10103 after saving: the 0x4 bit is cleared and the other bits are kept.
    Sesiones[2].Marcas = 0x10107;
    DatosModificados = SolucModificada = 1;
    RutaDatos = Ruta("curso.dat");
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    EXPECT_EQ(Sesiones[2].Marcas, 0x10103);
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_EQ(SolucModificada, 0);
    // Saving the data set's own file puts its path in slot 4 of Historia and writes both
    // configuration files at their fixed sizes.
    EXPECT_EQ(Historia[4], Ruta("curso.dat"));
    EXPECT_EQ(TamanoArchivo(Ruta("SELTAVIO.CFG")), TamConfigPrograma);
    EXPECT_EQ(TamanoArchivo(Ruta("curso.CFG")), TamConfigDatos);
}

TEST_F(ArchivoDatos, ElRespaldoNoTocaLasBanderas)
{
    LlenarConjuntoPrueba();
    auto antes = std::filesystem::current_path();
    // The backup path is resolved against the current folder, so the test moves into the temporary
    // folder first. The old folder is restored before any ASSERT can end the test.
    std::filesystem::current_path(carpeta.Ruta());
    DatosModificados = SolucModificada = 1;
    int r = EscribirArchivoDatos(RutaRespaldo().c_str());
    std::filesystem::current_path(antes);
    ASSERT_EQ(r, 1);
    EXPECT_TRUE(std::filesystem::exists(Ruta("RESPALDO.DAT")));
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(ArchivoDatos, UnaCopiaQueNoEsElArchivoDelConjuntoNoTocaLasBanderas)
{
    // A saved state or any other copy does not hold the edits for the data set's own file:
    // the save question must still come.
    LlenarConjuntoPrueba();
    // The flags are cleared only when the target is the loaded data set's own file, compared
    // without regard to case: a differently named copy leaves them set.
    RutaDatos = Ruta("curso.dat");
    for (const char *copia : {"curso.K01", "otro.dat"}) {
        DatosModificados = SolucModificada = 1;
        ASSERT_EQ(EscribirArchivoDatos(Ruta(copia).c_str()), 1) << copia;
        EXPECT_EQ(DatosModificados, 1) << copia;
        EXPECT_EQ(SolucModificada, 1) << copia;
    }
    // On a case-sensitive file system this creates a new file next to curso.dat, yet it still
    // counts as the data set's own file and clears both flags.
    ASSERT_EQ(EscribirArchivoDatos(Ruta("CURSO.DAT").c_str()), 1);
    EXPECT_EQ(DatosModificados, 0) << "its own file, in another spelling";
    EXPECT_EQ(SolucModificada, 0);
}

TEST_F(ArchivoDatos, LosGruposDadosPorUnaEleccionSeCuentanDeLasSesionesLeidas)
{
    // The counts in the file are not added to those the sessions give: saving and reading again
    // and again leaves them as they are.
    LlenarConjuntoPrueba();
    ASSERT_EQ(EscribirArchivoDatos(Ruta("a.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("a.dat").c_str()), 1);
    // The first 10 bytes of GruposDados are taken right after a read, so they hold the counts the
    // reader worked out from the sessions.
    const std::string contados(reinterpret_cast<const char *>(AsigProfs[0].GruposDados), 10);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        // Bumps a different element each round, so the stale value reaches the file and must be
        // ignored both times it is read.
        AsigProfs[0].GruposDados[vuelta] += 7;   // a stale count in the file
        ASSERT_EQ(EscribirArchivoDatos(Ruta("b.dat").c_str()), 1);
        ASSERT_EQ(LeerArchivoDatos(Ruta("b.dat").c_str()), 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(AsigProfs[0].GruposDados), 10), contados) << vuelta;
    }
}

TEST_F(ArchivoDatos, GuardarNoTocaOtroConjuntoQueSoloDifiereEnMayusculas)
{
    // The two files differ from the data set's names only by case. They must survive the save and
    // the configuration write, which goes to curso.CFG instead.
    Escribir(Ruta("CURSO.DAT"), "otro conjunto");
    Escribir(Ruta("CURSO.CFG"), "su configuracion");
    RutaDatos = Ruta("curso.dat");
    EscribirFixture("curso.dat");
    EXPECT_EQ(Leer(Ruta("CURSO.DAT")), "otro conjunto");
    EXPECT_EQ(Leer(Ruta("CURSO.CFG")), "su configuracion");
    EXPECT_TRUE(std::filesystem::exists(Ruta("curso.CFG")));
}

TEST_F(ArchivoDatos, AnonimoPreguntaYNoNoEscribe)
{
    LlenarConjuntoPrueba();
    // The queued answer is taken by the question the writer asks for this name: with IDNO nothing
    // is created and 0 is returned.
    mensajes.Responder(IDNO);
    EXPECT_EQ(EscribirArchivoDatos(Ruta("ANONIMO.dat").c_str()), 0);
    EXPECT_TRUE(mensajes.Pregunto("ANONIMO"));
    EXPECT_FALSE(std::filesystem::exists(Ruta("ANONIMO.dat")));
    mensajes.Responder(IDYES);
    EXPECT_EQ(EscribirArchivoDatos(Ruta("ANONIMO.dat").c_str()), 1);
}

TEST_F(ArchivoDatos, UnaEscrituraFallidaDejaElOriginalYLasBanderas)
{
    LlenarConjuntoPrueba();
    // A name of 251 bytes: the file takes it, the temporary (its name longer) cannot be made.
    const std::string largo = Ruta(std::string(247, 'c') + ".dat");
    Escribir(largo, "ORIGINAL");
    ASSERT_EQ(Leer(largo), "ORIGINAL");
    DatosModificados = 1;
    // The write fails before the original is replaced, so its bytes and the modified flag stay as
    // they were.
    EXPECT_EQ(EscribirArchivoDatos(largo.c_str()), 0);
    EXPECT_EQ(Leer(largo), "ORIGINAL");
    EXPECT_EQ(DatosModificados, 1);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible abrir archivo.\n" + largo + ": nombre demasiado largo.");
    // A missing parent folder gives its own message. Neither failure adds the path to Historia.
    EXPECT_EQ(EscribirArchivoDatos(Ruta("no/existe.dat").c_str()), 0);
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_EQ(mensajes.preguntas[1].texto, "Imposible abrir archivo.\n" + Ruta("no/existe.dat") + ": su carpeta no existe.");
    EXPECT_TRUE(Historia[4].empty());
}

TEST_F(ArchivoDatos, UnArchivoQueSeAbrePeroNoSeEscribeEnteroSeAvisaYDejaElOriginal)
{
    LlenarConjuntoPrueba();
    Escribir(Ruta("curso.dat"), "ORIGINAL");
    DatosModificados = 1;
    // Files may grow to 4 KB only: the temporary opens, but the data set does not fit in it.
    rlimit antes{};
    // The current limit is saved so it can be put back right after the write.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Without ignoring SIGXFSZ, writing past the limit would kill the test process. With it
    // ignored, the write fails with an error instead.
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit corto = antes;
    corto.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    int r = EscribirArchivoDatos(Ruta("curso.dat").c_str());
    // The limit and the signal handler are restored before any ASSERT, so a failure cannot leave
    // them set for later tests.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Leer(Ruta("curso.dat")), "ORIGINAL");
    // The failed temporary file is removed, and the original is left untouched.
    EXPECT_TRUE(Temporales(carpeta.Ruta()).empty());
    EXPECT_EQ(DatosModificados, 1);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible escribir archivo.\n" + Ruta("curso.dat") + ": demasiado grande.");
}

// --- Refused files leave everything as it was ---------------------------------------------------

struct CasoRechazo {
    // The test name shown in output and turned into the parameter name.
    const char *nombre;
    // Builds the refused bytes from a good file.
    std::string (*danar)(const std::string &);
    // The expected message. Its %s is replaced by the refused path through ConRutaRechazada.
    const char *mensaje;
};

// The case names say what each change breaks. The header cases patch tokens through ConItem, and
// the block cases patch 32-bit fields at the offsets computed above.
const CasoRechazo CasosRechazo[] = {
    {"cortado en la cabecera", [](const std::string &b) { return b.substr(0, 40); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"cortado tras la cabecera",
     [](const std::string &b) { return b.substr(0, CabeceraFixture.size() + 100); },
     "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"cortado en las sesiones", [](const std::string &b) { return b.substr(0, OffSesiones() + 150); },
     "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"sin su ultimo byte", [](const std::string &b) { return b.substr(0, b.size() - 1); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"cuenta negativa", [](const std::string &b) { return ConItem(b, 7, "-1"); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"ultima sesion negativa", [](const std::string &b) { return ConItem(b, 9, "-2"); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"demasiados textos libres", [](const std::string &b) { return ConItem(b, 10, "3001"); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"21 horas", [](const std::string &b) { return ConItem(b, 2, "21"); }, "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"0 dias", [](const std::string &b) { return ConItem(b, 1, "0"); }, "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"corte fuera del dia", [](const std::string &b) { return ConItem(b, 11, "21"); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"version M", [](const std::string &b) { return ConItem(b, 0, "DOVIRA-VM.00E"); },
     "Archivo incompatible.\n%s: no es un conjunto de datos."},
    {"version 1", [](const std::string &b) { return ConItem(b, 0, "DOVIRA-V1.00E"); },
     "Archivo incompatible.\n%s: no es un conjunto de datos."},
    {"otra firma", [](const std::string &b) { return ConItem(b, 0, "DOVIRX-VL.00E"); },
     "Archivo incompatible.\n%s: no es un conjunto de datos."},
    {"numero sin cifras", [](const std::string &b) { return ConItem(b, 5, "x"); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"rejilla mas ancha que la semana",
     [](const std::string &b) {
         std::string c = b;
         // The column count of entry 1 goes from 4 to 31, wider than the 30 columns of the week.
         PonerI32(c, OffConex() + 32 + 28, 31);
         return c;
     },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"demasiados grupos", [](const std::string &b) { return ConItem(b, 4, "1001"); },
     "Este archivo no cabe en la memoria.\n%s: tiene 1001 grupos y s\xF3lo caben 1000."},
    // References past the slots the file holds (2 groups, 3 teachers, 3 rooms, 4 lines).
    {"linea con un grupo sin usar",
     [](const std::string &b) { return ConI32(b, OffLineas() + 36, 2); }, "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"linea con un profesor mas alla de la capacidad",
     [](const std::string &b) { return ConI32(b, OffLineas() + 168 + 40, 5000); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"sesion con un aula sin usar",
     [](const std::string &b) { return ConI32(b, OffSesiones() + 5 * 100 + 24, 3); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"sesion con un profesor reasignado sin usar",
     [](const std::string &b) { return ConI32(b, OffSesiones() + 4 * 100 + 40, 29997); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"sesion con una linea sin usar",
     [](const std::string &b) { return ConI32(b, OffSesiones() + 5 * 100, 4); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    // A record that names itself by another slot: a search by abbreviation would answer that.
    {"aula que se nombra con otro hueco",
     [](const std::string &b) { return ConI32(b, OffLineas() - 2 * 440, 1979711489); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"asignatura que se nombra con otro hueco",
     [](const std::string &b) { return ConI32(b, CabeceraFixture.size() + 76, 2); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"linea que se nombra con otro hueco",
     [](const std::string &b) { return ConI32(b, OffLineas() + 168, 3); },
     "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"texto libre con un grupo sin usar",
     [](const std::string &b) { return ConI32(b, OffTextos() + 8, 2); }, "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
    {"celda de conexion con una linea sin usar",
     [](const std::string &b) { return ConI32(b, OffConex() + 32000, 9); }, "Archivo incompatible.\n%s: sus datos est\xE1n da\xF1" "ados."},
};

// Lets gtest show a failing parameter by its name rather than as raw bytes.
void PrintTo(const CasoRechazo &c, std::ostream *os) { *os << c.nombre; }

// The fixture is reused so every case gets a fresh folder and a fresh message queue.
class Rechazo : public ArchivoDatos, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(Rechazo, NoCambiaNada)
{
    // Reads the good file first, so the model, Historia and RutaDatos hold a known loaded state to
    // compare against afterwards.
    std::string bueno = EscribirFixture("curso.dat");
    ASSERT_EQ(LeerArchivoDatos(Ruta("curso.dat").c_str()), 1);
    std::string antes = InstantaneaModelo();
    std::string historia[NumHistoria];
    std::copy(std::begin(Historia), std::end(Historia), historia);

    // The refused file has a configuration file of its own, which must not be read.
    RutaDatos = Ruta("mal.dat");
    // EscribirConfig names its file from RutaDatos, so mal.dat gets a configuration file that
    // holds "OTRO". If the refused read loaded it, TextoHorario would change.
    std::strcpy(TextoHorario, "OTRO");
    EscribirConfig(2);
    std::strcpy(TextoHorario, "HORARIO");
    RutaDatos = Ruta("curso.dat");
    // The broken bytes are written only after the configuration, and RutaDatos already points back
    // at the good file.
    Escribir(Ruta("mal.dat"), GetParam().danar(bueno));

    EXPECT_EQ(LeerArchivoDatos(Ruta("mal.dat").c_str()), 0);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, ConRutaRechazada(GetParam().mensaje, Ruta("mal.dat")));
    // Besides the message, nothing may change: not the model, not the loaded path, not
    // TextoHorario, not the history, and not the loaded and solution flags.
    EXPECT_EQ(InstantaneaModelo(), antes);
    EXPECT_EQ(RutaDatos, Ruta("curso.dat"));
    EXPECT_STREQ(TextoHorario, "HORARIO");
    EXPECT_TRUE(std::equal(std::begin(Historia), std::end(Historia), historia));
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_EQ(HaySolucion, 1);
}

// Parameter names may hold only letters, digits and underscores, so spaces in the case names
// become underscores.
INSTANTIATE_TEST_SUITE_P(Archivos, Rechazo, ::testing::ValuesIn(CasosRechazo),
                         [](const auto &info) {
                             std::string n = info.param.nombre;
                             for (char &c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST_F(ArchivoDatos, ArchivoQueNoExisteNoCambiaNada)
{
    RutaDatos = Ruta("curso.dat");
    EXPECT_EQ(LeerArchivoDatos(Ruta("nada.dat").c_str()), 0);
    EXPECT_TRUE(mensajes.Pregunto("Imposible abrir archivo."));
    EXPECT_EQ(RutaDatos, Ruta("curso.dat"));
}

TEST_F(ArchivoDatos, FirmaConOtrasMayusculasSeAcepta)
{
    std::string b = EscribirFixture("curso.dat");
    // Only the case of the signature's letters changes. It is accepted and kept exactly as spelled
    // in FirmaArchivo.
    Escribir(Ruta("min.dat"), ConItem(b, 0, "dovira-vL.00E"));
    EXPECT_EQ(LeerArchivoDatos(Ruta("min.dat").c_str()), 1);
    EXPECT_STREQ(FirmaArchivo, "dovira-vL.00E");
}

TEST_F(ArchivoDatos, ReferenciasDanadasSeLeenSinSalirDeLosArrays)
{
    std::string b = EscribirFixture("curso.dat");
    std::size_t s3 = OffSesiones() + 3 * 100, s5 = OffSesiones() + 5 * 100;
    // Session 3 is two cells long, so starting at 59 would run past cell 59, the last of the 5 * 6
    // * 2 = 60 cells. It is read as not placed.
    PonerI32(b, s3 + 60, 59);         // 59 + 2 cells leaves the 60-cell week
    PonerI32(b, s5 + 8, -7);          // a negative group reads as none
    // Session 5's next member, 77, lies past the last session (5). It is read as pointing to
    // itself, and its start of 6 is kept and fills teacher 2's cell 6.
    PonerI32(b, s5 + 52, 77);         // next member beyond the last session
    PonerI32(b, s5 + 60, 6);
    Escribir(Ruta("d.dat"), b);
    ASSERT_EQ(LeerArchivoDatos(Ruta("d.dat").c_str()), 1);
    EXPECT_EQ(Sesiones[3].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[5].Grupo, NINGUNO);
    EXPECT_EQ(Sesiones[5].Siguiente, 5);
    EXPECT_EQ(Sesiones[5].Inicio, 6);
    EXPECT_EQ(Profes[2].Ocupacion[6], 5);
    EXPECT_EQ(Profes[2].Ocupacion[59], -1);
}

// Placed sessions that cannot stand where the file puts them: each is read as not placed (or
// placed where the engine lays it out), the user is told, and the occupancy check holds.
struct CasoSitio {
    const char *nombre;
    void (*danar)(std::string &b);
    // What Sesiones[sesion].Inicio must hold after reading.
    int sesion, inicio;            // the start session `sesion` reads with
    // The occupancy cell to check and the session expected in it; -1 means the cell is free.
    int profe, celda, ocupante;    // Profes[profe].Ocupacion[celda] afterwards
    // Zero means no message may be queued.
    int sinSitio;                  // sessions the warning counts
};

// Offset of field `campo` of session k. For example, Ses(4, 60) = 39190 + 400 + 60 = 39650.
std::size_t Ses(int k, std::size_t campo) { return OffSesiones() + k * 100 + campo; }
// Stores v low byte first in the two bytes at `off`.
void PonerI16(std::string &b, std::size_t off, int v)
{
    b[off] = static_cast<char>(v & 0xFF);
    b[off + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Each case damages only session 4, which sits in the same cells as before, so any change in
// occupancy comes from how the reader handles the damage.
const CasoSitio CasosSitio[] = {
    // Session 4 (teacher 2, cells 20-21) with no teacher of its own but a chosen one: the cells
    // go to the chosen teacher, as the engine takes it.
    {"profesor elegido sin profesor propio",
     [](std::string &b) {
         // Offset 12 holds the session's own teacher and offset 16 the chosen one.
         PonerI32(b, Ses(4, 12), NINGUNO);
         // The chosen teacher is 1. The expected values below put session 4 in teacher 1's cell
         // 20, with no warning.
         PonerI32(b, Ses(4, 16), 1);
     },
     4, 20, 1, 20, 4, 0},
    // Session 4 at the cells of the ring 0-1 (group 0): another ring holds them.
    {"celdas de otro anillo", [](std::string &b) { PonerI32(b, Ses(4, 60), 2); }, 4, LIBRE, 2, 2,
     -1, 1},
    // A member 65 units into its ring: its base lies before the week.
    {"posicion fuera de la semana", [](std::string &b) { PonerI16(b, Ses(4, 76), 65); }, 4, LIBRE,
     2, 20, -1, 1},
    // Without a line it is no placement: its start stays as stored, and no cell is taken.
    {"sin linea", [](std::string &b) { PonerI32(b, Ses(4, 0), NINGUNO); }, 4, 20, 2, 20, -1, 0},
};

void PrintTo(const CasoSitio &c, std::ostream *os) { *os << c.nombre; }

class Sitio : public ArchivoDatos, public ::testing::WithParamInterface<CasoSitio> {};

TEST_P(Sitio, LaOcupacionQuedaComoLaCalculaElMotor)
{
    const CasoSitio &c = GetParam();
    std::string b = EscribirFixture("curso.dat");
    c.danar(b);
    Escribir(Ruta("d.dat"), b);
    ASSERT_EQ(LeerArchivoDatos(Ruta("d.dat").c_str()), 1);
    // The start may change, but the occupancy check must still find nothing wrong either way.
    EXPECT_EQ(Sesiones[c.sesion].Inicio, c.inicio);
    EXPECT_EQ(Profes[c.profe].Ocupacion[c.celda], c.ocupante);
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
    if (c.sinSitio == 0) {
        EXPECT_TRUE(mensajes.preguntas.empty());
    } else {
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        // A single message reports how many sessions were unplaced.
        EXPECT_EQ(mensajes.preguntas[0].texto,
                  std::to_string(c.sinSitio) +
                      " sesiones guardadas como colocadas no caben donde estaban y se leen sin colocar.");
    }
    // What was read is what is written: read again, nothing more moves.
    ASSERT_EQ(EscribirArchivoDatos(Ruta("e.dat").c_str()), 1);
    // The messages from the first read are cleared, so the second read must queue none of its own.
    mensajes.preguntas.clear();
    ASSERT_EQ(LeerArchivoDatos(Ruta("e.dat").c_str()), 1);
    EXPECT_TRUE(mensajes.preguntas.empty());
}

// Same naming rule as for the rejection cases.
INSTANTIATE_TEST_SUITE_P(Archivos, Sitio, ::testing::ValuesIn(CasosSitio), [](const auto &info) {
    std::string n = info.param.nombre;
    for (char &ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

TEST_F(ArchivoDatos, CadaRejillaSeGuardaConSuPropioAncho)
{
    LlenarConjuntoPrueba();
    // A grid laid out for an 8-hour week while the week now has 6 hours.
    TBloqueConex &b = BloquesConex[1];
    // Replaces the grid of entry 1 with one laid out for 40 columns: 3 rows of 40 plus one more
    // cell.
    delete[] b.Celdas;
    const int viejo = 40;
    b.NumColumnas = viejo;
    b.Celdas = new TCeldaConex[3 * viejo + 1];
    // Every cell starts empty, so only the three cells set below carry data through the write and
    // the read.
    for (int i = 0; i < 3 * viejo + 1; ++i) b.Celdas[i] = TCeldaConex{NINGUNO, 255, -1, -1, 0, NINGUNO, NINGUNO, -1, -1};
    b.Celdas[0 * viejo + 3].Linea = 0;
    b.Celdas[1 * viejo + 3].Linea = 1;
    b.Celdas[2 * viejo + 2].Bloque = 9;
    ASSERT_EQ(EscribirArchivoDatos(Ruta("g.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("g.dat").c_str()), 1);
    // Read back in the current 6-hour week, the grid is 30 columns wide. Each cell stays in its
    // row and column rather than at its old flat index: row 1, column 3 was index 43 in the
    // 40-column layout.
    EXPECT_EQ(b.NumColumnas, 30);
    EXPECT_EQ(CeldaConex(1, 0, 3)->Linea, 0);
    EXPECT_EQ(CeldaConex(1, 1, 3)->Linea, 1);
    EXPECT_EQ(CeldaConex(1, 2, 2)->Bloque, 9);
    EXPECT_EQ(CeldaConex(1, 1, 4)->Linea, NINGUNO);

    // A line beyond the current week is not stored, and the file still reads.
    delete[] b.Celdas;
    b.NumColumnas = viejo;
    b.Celdas = new TCeldaConex[3 * viejo + 1];
    for (int i = 0; i < 3 * viejo + 1; ++i) b.Celdas[i] = TCeldaConex{NINGUNO, 255, -1, -1, 0, NINGUNO, NINGUNO, -1, -1};
    // Index 35 is row 0, column 35, past the 30 columns of the week. It is dropped when writing,
    // and the read still succeeds.
    b.Celdas[35].Linea = 0;
    ASSERT_EQ(EscribirArchivoDatos(Ruta("g.dat").c_str()), 1);
    EXPECT_EQ(LeerArchivoDatos(Ruta("g.dat").c_str()), 1);
}

// A grid whose cells hold no line still stores its first column, so it reads back as a grid of
// the week's width rather than as an entry without one.
TEST_F(ArchivoDatos, UnaRejillaSinLineasSeGuardaConUnaColumna)
{
    LlenarConjuntoPrueba();
    TBloqueConex &b = BloquesConex[1];
    const int ancho = b.NumColumnas;
    // Clears every cell of the grid, so ColumnasUsadas finds no column in use.
    for (int i = 0; i < (b.NumFilas + 1) * ancho + 1; ++i) IniciarCeldaConex(&b.Celdas[i]);
    ASSERT_EQ(ColumnasUsadas(b), 0);
    const int filas = b.NumFilas;
    ASSERT_EQ(EscribirArchivoDatos(Ruta("v.dat").c_str()), 1);
    const std::string escrito = Leer(Ruta("v.dat"));
    // At least one column is stored, so the entry is still read back as a grid.
    EXPECT_EQ(escrito[OffConex() + 32 + 28], 1);   // entry 1: one column stored, two cells a row
    // Each stored row holds the one column plus one more cell, 2 * 24 = 48 bytes, in place of the
    // 360 bytes of the full grid. EscribirFixture is called here only for the size of the normal
    // file: it refills the model, which the next read replaces.
    EXPECT_EQ(escrito.size(), EscribirFixture("curso.dat").size() - TamCeldas + (filas + 1) * 2 * 24);
    ASSERT_EQ(LeerArchivoDatos(Ruta("v.dat").c_str()), 1);
    EXPECT_EQ(b.NumFilas, filas);
    EXPECT_EQ(b.NumColumnas, ancho);
    ASSERT_NE(CeldaConex(1, 0, 0), nullptr);
    EXPECT_EQ(CeldaConex(1, 0, 0)->Linea, NINGUNO);
}

TEST_F(ArchivoDatos, LaLecturaDeduceOpcionesYDepartamentos)
{
    LlenarConjuntoPrueba();
    // A department of spaces is read back as "-".
    std::strcpy(Profes[1].DEPART, "  ");
    // A line whose hours text has a half turns on half hours when it is read, even though
    // UsarMediasHoras was saved as 0.
    std::strcpy(LineasAsig[3].NHORAS, "1\xBD");
    UsarProfIndeterminado = UsarAulaIndeterminada = UsarMacrosPref = UsarMediasHoras = 0;
    ASSERT_EQ(EscribirArchivoDatos(Ruta("o.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("o.dat").c_str()), 1);
    EXPECT_STREQ(Profes[1].DEPART, "-");
    EXPECT_STREQ(Profes[0].DEPART, "MATEM\xC1TICAS");
    EXPECT_EQ(UsarMediasHoras, 1);
    // With half hours, grids take 5 * 6 * 2 = 60 columns rather than 30.
    EXPECT_EQ(BloquesConex[1].NumColumnas, 60);   // the grids are laid out for half hours
    // These options are also worked out from the data when reading, and overwrite the zeros that
    // were saved.
    EXPECT_EQ(UsarProfIndeterminado, 1);
    EXPECT_EQ(UsarAulaIndeterminada, 1);
    EXPECT_EQ(UsarMacrosPref, 1);
    EXPECT_EQ(LineasAsig[2].IdAula, INDETERMINADO);
}

TEST_F(ArchivoDatos, SesionDeMediaHoraActivaLasMediasHoras)
{
    LlenarConjuntoPrueba();
    // A length of 1 makes this a half-hour session.
    Sesiones[3].Longitud = 1;
    ASSERT_EQ(EscribirArchivoDatos(Ruta("m.dat").c_str()), 1);
    UsarMediasHoras = 0;
    ASSERT_EQ(LeerArchivoDatos(Ruta("m.dat").c_str()), 1);
    EXPECT_EQ(UsarMediasHoras, 1);
}

TEST_F(ArchivoDatos, ComoEstadoConservaLaRutaDelConjunto)
{
    EscribirFixture("curso.K01");
    RutaDatos = Ruta("curso.dat");
    // With `true`, the file is read as a saved state: RutaDatos and Historia keep the data set's
    // own file rather than curso.K01.
    ASSERT_EQ(LeerArchivoDatos(Ruta("curso.K01").c_str(), true), 1);
    EXPECT_EQ(RutaDatos, Ruta("curso.dat"));
    EXPECT_EQ(Historia[4], Ruta("curso.dat"));
}

TEST(Tramos, SeRehacenDesdeLosCortes)
{
    struct Caso {
        // Up to six cuts. Only the nonzero ones count.
        int cortes[6];
        int horas;
        int tramos;
        int limites[10];
    };
    // Limits are twice each cut, then twice the day's hours. Cuts 2 and 4 in a 6-hour day give 0,
    // 4, 8, 12. The slots past them hold -1, and with no cut only the 0 is kept.
    const Caso casos[] = {
        {{0, 0, 0, 0, 0, 0}, 6, 1, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {{2, 4, 0, 0, 0, 0}, 6, 3, {0, 4, 8, 12, -1, -1, -1, -1, -1, -1}},
        {{1, 2, 3, 4, 5, 6}, 8, 7, {0, 2, 4, 6, 8, 10, 12, 16, -1, -1}},
    };
    for (const Caso &c : casos) {
        std::copy(std::begin(c.cortes), std::end(c.cortes), Cortes);
        NumHoras = c.horas;
        RehacerTramos();
        EXPECT_EQ(NumTramos, c.tramos);
        EXPECT_TRUE(std::equal(std::begin(LimitesTramo), std::end(LimitesTramo), c.limites));
    }
    // Cortes and NumHoras are globals that other tests read, so they are put back here.
    for (int &x : Cortes) x = 0;
    NumHoras = 6;
}

TEST_F(ArchivoDatos, LosServiciosDeLaLecturaCorrenSoloSiSeLee)
{
    std::string b = EscribirFixture("curso.dat");
    Escribir(Ruta("corto.dat"), b.substr(0, b.size() / 2));
    // The struct is installed as both a listener and a recovery hook. It counts the read notices
    // and records which sessions it is asked to recover.
    struct Grabado : Instalada<OyentePrincipal>, Instalada<RecuperacionAlLeer> {
        void AlLeerArchivoDatos() override { ++avisos; }
        void RecuperarIndeterminadoAlLeer(int k) override { recuperadas.push_back(k); }
        int avisos = 0;
        std::vector<int> recuperadas;
    } grabado;
    ProgresoGrabado progreso;
    // A file cut in half is refused without calling either hook.
    EXPECT_EQ(LeerArchivoDatos(Ruta("corto.dat").c_str()), 0);
    EXPECT_EQ(grabado.avisos, 0);
    EXPECT_TRUE(grabado.recuperadas.empty());
    EXPECT_EQ(LeerArchivoDatos(Ruta("curso.dat").c_str()), 1);
    EXPECT_EQ(grabado.avisos, 1);
    // A good read notifies once and asks for recovery of each of sessions 0 to 5, in order.
    EXPECT_EQ(grabado.recuperadas, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_GE(progreso.textos.size(), 2u);
    // The second-to-last progress text names the file being read. The last text is empty and the
    // cursor ends turned off.
    EXPECT_EQ(*(progreso.textos.end() - 2), " - Trabajando . . .: " + Ruta("curso.dat"));
    EXPECT_EQ(progreso.textos.back(), "");
    EXPECT_FALSE(progreso.cursor.back());
}

// --- The working tables rebuilt from the data ----------------------------------------------------

namespace {

// Creates an empty dBase table with the given fields in the folder, for the reader to fill.
void CrearTabla(const std::string &carpeta, const char *nombre, std::vector<dbf::DefCampo> campos)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(nombre);
    t.FieldDefs = std::move(campos);
    t.CreateTable();
}

// Returns one field of each row as text, in table order.
std::vector<std::string> Filas(const std::string &carpeta, const char *nombre, const char *campo)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(nombre);
    t.Open();
    std::vector<std::string> filas;
    for (t.First(); !t.Eof(); t.Next()) filas.push_back(t.FieldByName(campo)->AsString());
    t.Close();
    return filas;
}

} // namespace

TEST_F(ArchivoDatos, DepartamentosYTextosDeCeldaSeAnadenAlLeer)
{
    LlenarConjuntoPrueba();
    std::strcpy(Profes[1].DEPART, "");
    std::strcpy(TextosLibres[3].Texto[0], "Reuni\xF3n");   // a line twice: one row
    ASSERT_EQ(EscribirArchivoDatos(Ruta("curso.dat").c_str()), 1);
    std::string b = Leer(Ruta("curso.dat"));
    // Drops the last 10 bytes, so this copy is refused.
    Escribir(Ruta("corto.dat"), b.substr(0, b.size() - 10));

    CrearTabla(carpeta.Ruta(), "Depart.dbf",
               {dbf::CampoTexto("DEP", 40), dbf::CampoEntero16("NPROFES"),
                dbf::CampoReal("THORAS"), dbf::CampoTexto("CLAVE", 20)});
    CrearTabla(carpeta.Ruta(), "textocel.dbf", {dbf::CampoTexto("TEXTO", 25)});
    // A refused read must add no rows to the tables.
    EXPECT_EQ(LeerArchivoDatos(Ruta("corto.dat").c_str()), 0);
    EXPECT_TRUE(Filas(carpeta.Ruta(), "Depart.dbf", "DEP").empty());

    ASSERT_EQ(LeerArchivoDatos(Ruta("curso.dat").c_str()), 1);
    using V = std::vector<std::string>;
    // The empty department is added as "-", and each department appears once. The cell text used
    // on a line twice gives one row.
    EXPECT_EQ(Filas(carpeta.Ruta(), "Depart.dbf", "DEP"), (V{"MATEM\xC1TICAS", "-", "LENGUA"}));
    EXPECT_EQ(Filas(carpeta.Ruta(), "textocel.dbf", "TEXTO"), (V{"Reuni\xF3n", "fin"}));

    // Read again without re-creating the tables: nothing is added twice.
    ASSERT_EQ(LeerArchivoDatos(Ruta("curso.dat").c_str()), 1);
    // The row counts stay at 3 and 2, so rows already present are not added again.
    EXPECT_EQ(Filas(carpeta.Ruta(), "Depart.dbf", "DEP").size(), 3u);
    EXPECT_EQ(Filas(carpeta.Ruta(), "textocel.dbf", "TEXTO").size(), 2u);
}

TEST_F(ArchivoDatos, SinProfesoresLaTablaDeDepartamentosTieneUnGuion)
{
    VaciarDatos();
    VaciarSolucion(1);
    // Saves the emptied model, with no teachers at all.
    ASSERT_EQ(EscribirArchivoDatos(Ruta("vacio.dat").c_str()), 1);
    CrearTabla(carpeta.Ruta(), "Depart.dbf", {dbf::CampoTexto("DEP", 40)});
    ASSERT_EQ(LeerArchivoDatos(Ruta("vacio.dat").c_str()), 1);
    EXPECT_EQ(Filas(carpeta.Ruta(), "Depart.dbf", "DEP"), std::vector<std::string>{"-"});
}

TEST_F(ArchivoDatos, UnArchivoDanadoNuncaSeLeeFueraDeLosArrays)
{
    const std::string b = EscribirFixture("curso.dat");
    // A fixed seed and a fixed linear congruential step make the 300 damaged files the same on
    // every run. Each file has 8 random bytes overwritten.
    unsigned semilla = 12345;
    auto azar = [&semilla] {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) & 0xFFFFFF;
    };
    int leidos = 0;
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        std::string c = b;
        for (int k = 0; k < 8; ++k) c[azar() % c.size()] = static_cast<char>(azar());
        Escribir(Ruta("d.dat"), c);
        const int leido = LeerArchivoDatos(Ruta("d.dat").c_str());
        leidos += leido;
        if (leido) {
            // When a damaged file is accepted, occupancy must agree with the sessions. When it is
            // refused, the previous model stays and is still checked below.
            ASSERT_EQ(ComprobarOcupacion(), std::vector<std::string>{}) << "round " << vuelta;
        }
        for (int s = 0; s <= UltimaSesion; ++s) {
            const TSesion &x = Sesiones[s];
            // The low byte of the length is added to the start, and the sum must stay within the
            // 60 cells of the week. Each next member must be a valid session.
            ASSERT_TRUE(x.Inicio == LIBRE || x.Inicio + (x.Longitud & 0xFF) <= NumDias * NumHoras * 2);
            ASSERT_TRUE(x.Siguiente >= 0 && x.Siguiente <= UltimaSesion);
        }
    }
    // At least one damaged file must still be accepted, so that the checks above also run on data
    // that was read.
    EXPECT_GT(leidos, 0);
}

TEST_F(ArchivoDatos, UnaRejillaMasEstrechaQueLaSemanaNoPasaCeldasDeUnaFilaALaAnterior)
{
    LlenarConjuntoPrueba();
    // A grid laid out for a 4-hour week (20 columns) while the week now has 6 hours (30), with a
    // line in its last column: the run of each row reaches one cell past the row.
    TBloqueConex &b = BloquesConex[1];
    delete[] b.Celdas;
    // 20 columns, for a 4-hour week of 5 days.
    const int viejo = 20;
    b.NumColumnas = viejo;
    b.Celdas = new TCeldaConex[3 * viejo + 1];
    for (int i = 0; i < 3 * viejo + 1; ++i) IniciarCeldaConex(&b.Celdas[i]);
    // The line in the last column of row 0, index 19, must stay in row 0 when the rows are widened
    // to 30. It must not run into row 1 or spill into column 20.
    b.Celdas[0 * viejo + viejo - 1].Linea = 0;
    b.Celdas[1 * viejo + 0].Linea = 1;
    b.Celdas[2 * viejo + 0].Bloque = 9;
    ASSERT_EQ(EscribirArchivoDatos(Ruta("g.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("g.dat").c_str()), 1);
    ASSERT_EQ(b.NumColumnas, 30);
    EXPECT_EQ(CeldaConex(1, 0, viejo - 1)->Linea, 0);
    EXPECT_EQ(CeldaConex(1, 1, 0)->Linea, 1);
    EXPECT_EQ(CeldaConex(1, 2, 0)->Bloque, 9);
    // The columns added to the narrow grid read back empty.
    EXPECT_EQ(CeldaConex(1, 0, viejo)->Linea, NINGUNO);
    EXPECT_EQ(CeldaConex(1, 1, viejo)->Bloque, NINGUNO);

    // Read and written again in the same week, the file is the same.
    std::string a = Leer(Ruta("g.dat"));
    // The file written after a read in a 30-column week is read and written once more, and both
    // copies must be equal.
    ASSERT_EQ(EscribirArchivoDatos(Ruta("h.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("h.dat").c_str()), 1);
    ASSERT_EQ(EscribirArchivoDatos(Ruta("i.dat").c_str()), 1);
    EXPECT_EQ(Leer(Ruta("i.dat")), Leer(Ruta("h.dat")));
}

TEST_F(ArchivoDatos, UnAnilloDanadoQueNoSeCierraQuedaEnAnillosDeUno)
{
    std::string b = EscribirFixture("curso.dat");
    // Session 5 points at session 4, which points at itself: a walk from 5 never comes back.
    PonerI32(b, OffSesiones() + 5 * 100 + 52, 4);
    Escribir(Ruta("d.dat"), b);
    ASSERT_EQ(LeerArchivoDatos(Ruta("d.dat").c_str()), 1);
    for (int k = 0; k <= UltimaSesion; ++k) {
        int j = Sesiones[k].Siguiente, pasos = 1;
        // The walk is limited to UltimaSesion steps, so a ring that does not close ends the loop
        // instead of running forever.
        while (j != k && pasos <= UltimaSesion) {
            j = Sesiones[j].Siguiente;
            ++pasos;
        }
        EXPECT_EQ(j, k) << "the ring of session " << k << " does not close";
    }
    EXPECT_EQ(Sesiones[5].Siguiente, 5);
    EXPECT_EQ(Sesiones[4].Siguiente, 4);
    // Sessions 0 and 1 form a closed ring of two, which stays as read.
    EXPECT_EQ(Sesiones[0].Siguiente, 1);   // the rings that close stay as they are
    EXPECT_EQ(Sesiones[1].Siguiente, 0);
}

// The views show the data set's whole day unless its own <name>.CFG says otherwise, and never
// hours the day does not have (the fixture's day has 6).
TEST_F(ArchivoDatos, LasVistasMuestranLasHorasDelDiaLeido)
{
    const struct {
        const char *caso;
        bool conConfig;
        // desdeLeido and hastaLeido are the range every view must hold after reading.
        int desde, hasta;           // every view's range before the read (in the .CFG when written)
        int desdeLeido, hastaLeido;
    } casos[] = {
        {"without its .CFG, the day of the previous data set", false, 3, 4, 1, 6},
        {"without its .CFG, a longer previous day", false, 1, 12, 1, 6},
        {"its .CFG within the day", true, 2, 5, 2, 5},
        {"its .CFG past the day", true, 2, 9, 2, 6},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes the configuration left by the previous case, so only the cases with conConfig
        // have one.
        std::filesystem::remove(Ruta("h.CFG"));
        EscribirFixture("h.dat");
        for (TConfHorario &v : ConfHorarios) {
            v.HoraDesde = c.desde;
            v.HoraHasta = c.hasta;
        }
        if (c.conConfig) {
            // EscribirConfig names its file from RutaDatos.
            RutaDatos = Ruta("h.dat");
            ASSERT_TRUE(EscribirConfig(2));
        }
        ASSERT_EQ(LeerArchivoDatos(Ruta("h.dat").c_str()), 1);
        // The day read has 6 hours: without a configuration the range becomes 1 to 6, and a stored
        // end of 9 is cut to 6.
        ASSERT_EQ(NumHoras, 6);
        for (const TConfHorario &v : ConfHorarios) {
            EXPECT_EQ(v.HoraDesde, c.desdeLeido);
            EXPECT_EQ(v.HoraHasta, c.hastaLeido);
        }
    }
}

// A save that fails names the file and the cause under its message, whatever stands in the way.
TEST_F(ArchivoDatos, UnGuardadoFallidoNombraElArchivoYLaCausa)
{
    LlenarConjuntoPrueba();
    // A folder named like a data file, and a plain file used where a folder is expected. The
    // latter also gives "su carpeta no existe".
    std::filesystem::create_directory(Ruta("carpeta.dat"));
    Escribir(Ruta("archivo"), "x");
    const struct {
        std::string ruta;
        std::string causa;
    } casos[] = {
        {Ruta("carpeta.dat"), "no es un archivo"},
        {Ruta("no/existe/curso.dat"), "su carpeta no existe"},
        {Ruta("archivo/curso.dat"), "su carpeta no existe"},
    };
    for (const auto &c : casos) {
        // The queue and the flags are reset each round, so each failed save must queue exactly one
        // message and leave DatosModificados set.
        mensajes.preguntas.clear();
        DatosModificados = SolucModificada = 1;
        EXPECT_EQ(EscribirArchivoDatos(c.ruta.c_str()), 0) << c.ruta;
        ASSERT_EQ(mensajes.preguntas.size(), 1u) << c.ruta;
        EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible abrir archivo.\n" + c.ruta + ": " + c.causa + ".");
        EXPECT_EQ(DatosModificados, 1);
    }
}
