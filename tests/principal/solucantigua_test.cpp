// Solution files of data sets older than 'H' and their free-text files, written here byte by byte.
#include "conjunto_prueba.h"

#include "comun/archivo_antiguo.h"
#include "comun/escuela.h"
#include "motor/anillos.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/solucantigua.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace escuela;

namespace {

// Builds an old-layout session; the default length of 2 is one hour in half-hour cells, and fields
// not set keep antiguo::Sesion's defaults.
antiguo::Sesion S(const char *asig, const char *grup, const char *prof, const char *aula,
                  int inicio, int siguiente, int longitud = 2)
{
    antiguo::Sesion s;
    s.asig = asig, s.grup = grup, s.prof = prof, s.aula = aula;
    s.inicio = inicio, s.siguiente = siguiente, s.longitud = longitud;
    return s;
}

// Cells in half hours; the layouts before '9' store hours.
std::vector<antiguo::Sesion> EnHoras(char v, std::vector<antiguo::Sesion> ss)
{
    // Character order puts 'A' to 'E' after '8', so only '8' is converted. Worked example: start
    // 58 and length 4 become 29 and 2, and a negative start becomes 255.
    if (v > '8') return ss;
    for (auto &s : ss) {
        s.inicio = s.inicio < 0 ? 255 : s.inicio / 2;
        s.longitud /= 2;
    }
    return ss;
}

// Seven sessions over the tiny school: two placed, a clash with the first, a connection ring
// placed, a session past the end of the week and one whose link points outside the file.
std::vector<antiguo::Sesion> Sesiones7(char v)
{
    // Sessions 0 and 1 are placed at cells 0 and 4, and session 2 asks for ANA at cell 0 again.
    // Sessions 3 and 4 both start at 8 and link to each other. Session 5 starts at 58 with length
    // 4, and session 6 is unplaced and links to 500.
    std::vector<antiguo::Sesion> ss = {
        S("MAT", "1A", "ANA", "AU1", 0, 0),  S("LEN", "1A", "LUIS", "AU1", 4, 1),
        S("MAT", "1B", "ANA", "AU2", 0, 2),  S("EF", "1A", "EVA", "GIM", 8, 4),
        S("ING", "1B", "LUIS", "AU2", 8, 3), S("MAT", "1B", "ANA", "AU2", 58, 5, 4),
        S("LEN", "1B", "LUIS", "AU1", -1, 500)};
    // Both members of the 3–4 ring carry the same ncon, so the reader treats them as one
    // connection.
    ss[3].ncon = ss[4].ncon = 1;
    return EnHoras(v, ss);
}

std::vector<antiguo::TextoLibre> Textos()
{
    // The first text is placed at cell 10 for ANA, with its last line separated from the first by
    // three empty ones. The second is for group 1B, has no start set, and is read back as LIBRE.
    antiguo::TextoLibre t;
    t.inicio = 10;
    t.profe = "ANA";
    t.lineas = {"Guardia", "", "", "", "fin"};
    antiguo::TextoLibre u;
    u.grupo = "1B";
    u.lineas[0] = "Sin poner";
    return {t, u};
}

class SolucAntigua : public PruebaArchivos {
protected:
    void SetUp() override
    {
        PruebaArchivos::SetUp();
        CrearEscuela();
        // The solution files are named after the data set, CURSO.R01 with its free texts in
        // CURSO.T01, so the path and name must match them.
        RutaDatos = Ruta("CURSO.DAT");
        NombreDatos = "CURSO";
        DatosCargados = 1;
    }
    // Writes the solution in layout `v` with the comment "Notas", and the free-text file beside it
    // unless `textos` is false.
    void EscribirSoluc(char v, const std::vector<antiguo::Sesion> &ss, bool textos = true)
    {
        Escribir(Ruta("CURSO.R01"), antiguo::ArchivoSoluc(v, ss, "Notas"));
        if (textos) Escribir(Ruta("CURSO.T01"), antiguo::ArchivoTextos(v, Textos()));
    }
};

class PorVersionSoluc : public SolucAntigua, public ::testing::WithParamInterface<char> {};

TEST_P(PorVersionSoluc, LeeLasSesionesYLosTextosLibres)
{
    const char v = GetParam();
    EscribirSoluc(v, Sesiones7(v));
    ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
    // The clash and the session past the week are read as not placed, and the user is told.
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto,
              "2 sesiones guardadas como colocadas no caben donde estaban y se leen sin colocar.");
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(SolucModificada, 0);
    // Seven sessions are read, so the last index is 6.
    ASSERT_EQ(UltimaSesion, 6);

    const TSesion &s0 = Sesiones[0];
    EXPECT_EQ(s0.Linea, 0);
    EXPECT_EQ(s0.NomAsig, MAT);
    EXPECT_EQ(s0.Grupo, G1A);
    EXPECT_EQ(s0.Profe, ANA);
    EXPECT_EQ(s0.Aula, AU1);
    EXPECT_EQ(s0.GrupoReasig, NINGUNO);
    EXPECT_EQ(s0.Inicio, 0);
    EXPECT_EQ(s0.Longitud, 2);
    // A length of 2 fills cells 0 and 1, so cell 1 still names session 0.
    EXPECT_EQ(Grupos[G1A].Ocupacion[1], 0);
    EXPECT_EQ(Profes[ANA].Ocupacion[0], 0);
    EXPECT_EQ(Aulas[AU1].Ocupacion[4], 1);

    EXPECT_EQ(Sesiones[2].Inicio, LIBRE);                 // ANA already holds cell 0
    EXPECT_EQ(Sesiones[3].Inicio, 8);                     // the connection ring
    // The ring's two members sit at the same start in different resources: EVA holds cell 8 for
    // session 3, and LUIS holds cell 9, the second half of session 4.
    EXPECT_EQ(Profes[EVA].Ocupacion[8], 3);
    EXPECT_EQ(Profes[LUIS].Ocupacion[9], 4);
    EXPECT_EQ(Sesiones[3].NCON, 1);                       // stored, or the line's before 'B'
    EXPECT_EQ(Sesiones[5].Inicio, LIBRE);                 // would run past the week
    // A link past the last session is pointed back at the session itself.
    EXPECT_EQ(Sesiones[6].Siguiente, 6);                  // a link outside the file
    EXPECT_EQ(Sesiones[4].Siguiente, 3);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    EXPECT_STREQ(ComentSolucion, "Notas");

    ASSERT_EQ(NumTextosLibres, 2);
    EXPECT_EQ(TextosLibres[0].Inicio, 10);
    EXPECT_EQ(TextosLibres[0].Profe, ANA);
    EXPECT_EQ(TextosLibres[0].Grupo, NINGUNO);
    EXPECT_STREQ(TextosLibres[0].Texto[0], "Guardia");
    EXPECT_STREQ(TextosLibres[0].Texto[4], "fin");
    EXPECT_EQ(TextosLibres[1].Inicio, LIBRE);
    EXPECT_EQ(TextosLibres[1].Grupo, G1B);
    // Position 8 of the signature holds the version byte that was read.
    EXPECT_EQ(FirmaArchivo[8], v);
}

INSTANTIATE_TEST_SUITE_P(Versiones, PorVersionSoluc, ::testing::Values('8', '9', 'A', 'C', 'D', 'E'),
                         [](const auto &i) { return std::string(1, i.param); });

TEST_F(SolucAntigua, LaVersion8GuardaHoras)
{
    antiguo::Sesion s = S("MAT", "1A", "ANA", "AU1", 3, 0, 2);   // start 3 h, length 2 h
    // No text file is written, and the read still succeeds with no free texts.
    EscribirSoluc('8', {s}, false);
    ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
    // Hours are doubled into cells: start 3 gives cell 6, length 2 gives 4 cells, so ANA holds
    // cells 6 to 9 and cell 10 stays free.
    EXPECT_EQ(Sesiones[0].Inicio, 6);
    EXPECT_EQ(Sesiones[0].Longitud, 4);
    for (int c = 6; c < 10; ++c) EXPECT_EQ(Profes[ANA].Ocupacion[c], 0) << c;
    EXPECT_LT(Profes[ANA].Ocupacion[10], 0);
    EXPECT_EQ(NumTextosLibres, 0);
}

TEST_F(SolucAntigua, UnaConexionFlexibleDeLaVersionD)
{
    antiguo::Sesion s = S("EF", "1A", "EVA", "GIM", 2, 0);
    s.ncon = 7;
    // With type 'F', the connection number goes into NCONFLEX instead of NCON.
    s.tipoConex = 'F';
    s.nivelcon = 2;
    EscribirSoluc('D', {s}, false);
    ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
    EXPECT_EQ(Sesiones[0].NCONFLEX, 7);
    EXPECT_EQ(Sesiones[0].NCON, NINGUNO);
    EXPECT_EQ(Sesiones[0].NIVELCON, 2);
}

TEST_F(SolucAntigua, ElArchivoDeTextosSeBuscaSinMayusculas)
{
    for (const char *nombre : {"curso.t01", "Curso.T01"}) {
        SCOPED_TRACE(nombre);
        // Both spellings are removed before each round, so only the file just written can be
        // found.
        std::filesystem::remove_all(Ruta("curso.t01"));
        std::filesystem::remove_all(Ruta("Curso.T01"));
        Escribir(Ruta("CURSO.R01"), antiguo::ArchivoSoluc('E', Sesiones7('E')));
        Escribir(Ruta(nombre), antiguo::ArchivoTextos('E', Textos()));
        ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
        EXPECT_EQ(NumTextosLibres, 2);
    }
    // The solution extension's letter picks the text extension: CURSO.S01 gives CURSO.L01.
    EXPECT_EQ(RutaTextosSoluc(Ruta("CURSO.S01")), Ruta("CURSO.L01"));
}

// --- Placed as the engine lays out a ring ------------------------------------------------------

TEST_F(SolucAntigua, UnInicioDeMediaHoraActivaLasMediasHoras)
{
    ASSERT_EQ(UsarMediasHoras, 0);
    // Start 3 is the second half of hour 1, which the reader can only hold with half hours turned
    // on.
    EscribirSoluc('E', {S("MAT", "1A", "ANA", "AU1", 3, 0)}, false);
    ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
    EXPECT_EQ(UsarMediasHoras, 1);
    EXPECT_EQ(Sesiones[0].Inicio, 3);
    EXPECT_EQ(Profes[ANA].Ocupacion[4], 0);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    // Removing the ring returns its start and frees both cells, 3 and 4.
    EXPECT_EQ(QuitarAnillo(0), 3);
    EXPECT_LT(Profes[ANA].Ocupacion[3], 0);
    EXPECT_LT(Profes[ANA].Ocupacion[4], 0);
}

TEST_F(SolucAntigua, UnaSesionQueSuAnilloNoCubreSeLeeSinColocar)
{
    // Position 65 puts the ring's base long before the week: the engine's member covers no cell.
    antiguo::Sesion lejos = S("MAT", "1A", "ANA", "AU1", 0, 0);
    lejos.posicion = 65;
    // Only the far session is refused; session 1 keeps cell 4, and the message counts 1.
    EscribirSoluc('E', {lejos, S("LEN", "1A", "LUIS", "AU1", 4, 1)}, false);
    ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
    EXPECT_EQ(Sesiones[0].Inicio, LIBRE);
    EXPECT_EQ(Profes[ANA].Ocupacion[0], -1);
    EXPECT_EQ(Sesiones[1].Inicio, 4);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto,
              "1 sesiones guardadas como colocadas no caben donde estaban y se leen sin colocar.");
}

// --- All or nothing ------------------------------------------------------------------------------

struct CasoMalo {
    const char *nombre;
    // Gets both paths, the solution file's first and the text file's second, and writes the bad
    // file into one of them.
    void (*preparar)(const std::string &soluc, const std::string &textos);
    // "%R" and "%T" are replaced by the solution and text paths before the comparison.
    const char *mensaje;
};

void PrintTo(const CasoMalo &c, std::ostream *os)
{
    *os << c.nombre;
}

std::string SolucE()
{
    // A whole, valid layout-'E' solution that the cases cut or change.
    return antiguo::ArchivoSoluc('E', Sesiones7('E'), "Notas");
}

void Poner(const std::string &ruta, const std::string &bytes)
{
    // Replaces the file's contents; the stream closes at the end of the statement.
    std::ofstream(ruta, std::ios::binary) << bytes;
}

const CasoMalo casosMalos[] = {
    {"SolucionCortada",
     [](const std::string &s, const std::string &) { Poner(s, SolucE().substr(0, 200)); },
     "Archivo incompatible.\n%R: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"SolucionVacia", [](const std::string &s, const std::string &) { Poner(s, ""); },
     "Archivo incompatible.\n%R: est\xE1 vac\xEDo."},
    {"SinComentario",
     [](const std::string &s, const std::string &) { Poner(s, SolucE().substr(0, SolucE().size() - 1)); },
     "Archivo incompatible.\n%R: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"VersionAnteriorA4",
     [](const std::string &s, const std::string &) {
         std::string b = SolucE();
         // Sets the version byte to '3', which counts as a damaged header.
         b[8] = '3';
         Poner(s, b);
     },
     "Archivo incompatible.\n%R: su cabecera est\xE1 da\xF1" "ada."},
    {"DemasiadasSesiones",
     [](const std::string &s, const std::string &) { Poner(s, "DOVIRA-VE.00E 20000 "); },
     "Este archivo no cabe en la memoria.\n%R: tiene 20001 sesiones y s\xF3lo caben 20000."},
    {"UltimaSesionNegativa",
     [](const std::string &s, const std::string &) { Poner(s, "DOVIRA-VE.00E -3 "); },
     "Archivo incompatible.\n%R: su cabecera est\xE1 da\xF1" "ada."},
    {"TextosCortados",
     [](const std::string &s, const std::string &t) {
         // The solution is valid, so the refusal must come from the text file.
         Poner(s, SolucE());
         Poner(t, antiguo::ArchivoTextos('E', Textos()).substr(0, 200));
     },
     "Archivo incompatible.\n%T: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"TextosIlegibles",
     [](const std::string &s, const std::string &t) {
         Poner(s, SolucE());
         // A folder under the text file's name cannot be read as a file.
         std::filesystem::create_directory(t);
     },
     "%T: no es un archivo."},
    {"TextosConCuentaNegativa",
     [](const std::string &s, const std::string &t) {
         Poner(s, SolucE());
         Poner(t, "DOVIRA-VE.00E -1 ");
     },
     "Archivo incompatible.\n%T: su cabecera est\xE1 da\xF1" "ada."},
};

class SolucMala : public SolucAntigua, public ::testing::WithParamInterface<CasoMalo> {};

TEST_P(SolucMala, NoCambiaNadaDeLaSolucion)
{
    // A first good read gives a loaded solution; every refused read after it must leave that
    // solution as it was.
    EscribirSoluc('E', Sesiones7('E'));
    ASSERT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 1);
    mensajes.preguntas.clear();
    // Set by hand so the test can show that a refused read does not clear it.
    SolucModificada = 1;
    const std::string antes = InstantaneaModelo();
    const std::string firma = FirmaArchivo;

    // Removed so cases that write only the solution leave no old text file behind.
    std::filesystem::remove(Ruta("CURSO.T01"));
    GetParam().preparar(Ruta("CURSO.R01"), Ruta("CURSO.T01"));
    EXPECT_EQ(LeerArchivoSoluc(Ruta("CURSO.R01")), 0);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    // The refused file is named: "%R" the solution file, "%T" the free-text file.
    std::string mensaje = GetParam().mensaje;
    if (const auto p = mensaje.find("%R"); p != std::string::npos) mensaje.replace(p, 2, Ruta("CURSO.R01"));
    if (const auto p = mensaje.find("%T"); p != std::string::npos) mensaje.replace(p, 2, Ruta("CURSO.T01"));
    EXPECT_EQ(mensajes.preguntas[0].texto, mensaje);
    EXPECT_EQ(InstantaneaModelo(), antes);
    EXPECT_EQ(FirmaArchivo, firma);
    EXPECT_EQ(SolucModificada, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, SolucMala, ::testing::ValuesIn(casosMalos),
                         [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
