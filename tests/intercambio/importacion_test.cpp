// The import routines and the checks that run before them, on small tables written per test.
#include "comun/intercambio_prueba.h"
#include "intercambio/importacion.h"
#include "intercambio/tablasintercambio.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using dbf::CampoEntero16;
using dbf::CampoReal;
using dbf::CampoTexto;
using V = std::vector<std::string>;

namespace {

// The fixture adds nothing to PruebaIntercambio. Tests write source tables into its dtemp folder
// and read a working table back one column at a time through Trabajo, one text per row.
class Importacion : public PruebaIntercambio {};

// Writes the four catalogue tables the import reads beside ASIGT: two subjects (the second flagged
// T in ESTAREA), two groups of the same level and course, one teacher and one room. Later tests
// count on these sizes, such as two subject rows and the single teacher ANA.
void EscribirCatalogos(const std::string &dtemp)
{
    auto nom = CamposTexto({"NOMBRE", "COD", "CODLARGO"});
    // ESTAREA is a logical field, so its F and T become the ACTIV values 0 and 1 that the first
    // test checks.
    nom.push_back(dbf::CampoLogico("ESTAREA"));
    EscribirTabla(dtemp, "AsigNomt", nom, {{"Matem\xE1ticas", "MAT", "MATEM", "F"}, {"Guardia", "GUA", "GUARDIA", "T"}});
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}),
                  {{"1A", "D", "ESO", "1", "A"}, {"1B", "D", "ESO", "1", "B"}});
    EscribirTabla(dtemp, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}), {{"ANA", "Ana", "Ciencias"}});
    EscribirTabla(dtemp, "AULAT", CamposTexto({"ABREV", "NOMBRE", "EDIFICIO"}), {{"AU1", "Aula 1", "A"}});
}

} // namespace

// Each working table gets the values of a newly made record wherever the source is silent.
// Subjects are numbered N 1 and 2, with ID counted from 0, and groups are numbered N 10 and 20.
// Teachers take MAXHDIA 5 and MINHDIA 2, and both week fields are 200 dots.
TEST_F(Importacion, CatalogosConSusValoresDeUnRegistroNuevo)
{
    EscribirCatalogos(dtemp);
    ImportarCatalogos(dtemp);
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N"), (V{"1", "2"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ID"), (V{"0", "1"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ABREV"), (V{"MAT", "GUA"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ABREV8"), (V{"MATEM", "GUARDIA"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ACTIV"), (V{"0", "1"}));
    // The background colour follows the row's position: the first subject takes ColorConex(0) and
    // the second takes ColorConex(1).
    EXPECT_EQ(Trabajo("Nomasg.dbf", "COLORFONDO"), (V{std::to_string(ColorConex(0)), std::to_string(ColorConex(1))}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ESTILOFOND"), (V{"5", "5"}));
    EXPECT_EQ(Trabajo("grup.DBF", "N"), (V{"10", "20"}));
    // This GRUPOST has no DESCRIP field, so the description stays blank; the next test adds the
    // field and sees it copied.
    EXPECT_EQ(Trabajo("grup.DBF", "DESCRIP"), (V{"", ""}));
    EXPECT_EQ(Trabajo("grup.DBF", "CUAD1"), (V{std::string(200, '.'), std::string(200, '.')}));
    EXPECT_EQ(Trabajo("prof.dbf", "MAXHDIA"), (V{"5"}));
    EXPECT_EQ(Trabajo("prof.dbf", "MINHDIA"), (V{"2"}));
    EXPECT_EQ(Trabajo("aula.DBF", "EDIFICIO"), (V{"A"}));
    EXPECT_EQ(Trabajo("aula.DBF", "CUAD2"), (V{std::string(200, '.')}));
}

TEST_F(Importacion, GruposConDescripcionLaCopian)
{
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "DESCRIP"}),
                  {{"1A", "D", "ESO", "1", "A", "Primero A"}});
    ImportarCatalogos(dtemp);
    EXPECT_EQ(Trabajo("grup.DBF", "DESCRIP"), (V{"Primero A"}));
}

// Each case is one ASIGT row. HORAS becomes NHORAS as a whole number of at least 1, and SESIONES
// becomes SESI. For example, 2.5 drops to 2, while 0, -1 and a blank (which reads 0) all rise to
// 1.
TEST_F(Importacion, LineasDeAsigt)
{
    struct Caso {
        // horas and sesiones are what the source row holds; nhoras and sesi are the working values
        // expected back.
        const char *horas, *sesiones, *nhoras, *sesi;
    };
    const Caso casos[] = {
        {"0", "1", "1", "1"},         // below 1: one hour
        {"-1", "1", "1", "1"},
        {"2.5", "11", "2", "11"},     // the fraction is dropped
        {"3", "12345678901234567890", "3", "12345678901234"},   // SESI cut to 14
        {"", "", "1", ""},            // an empty number reads 0
    };
    auto campos = CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "SESIONES"});
    // HORAS is a real field, so fractional and negative values can be written into it. CTAREA, 4
    // wide, comes back as the line's ACTIV.
    campos.push_back(CampoReal("HORAS"));
    campos.push_back(CampoTexto("CTAREA", 4));
    FilasTabla filas;
    // Every row names the same subject, teacher, group and room, so only the hours and sessions
    // differ between cases.
    for (const Caso &c : casos) filas.push_back({"MATES", "ANA", "1A", "AU1", c.sesiones, c.horas, "GUA"});
    EscribirTabla(dtemp, "ASIGT", campos, filas);
    ImportarAsigt(dtemp);
    const V nhoras = Trabajo("asig.dbf", "NHORAS"), sesi = Trabajo("asig.dbf", "SESI");
    ASSERT_EQ(nhoras.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(nhoras[i], casos[i].nhoras) << casos[i].horas;
        EXPECT_EQ(sesi[i], casos[i].sesi) << casos[i].horas;
    }
    // The subject code MATES has five characters, and the working ASIG keeps only four.
    EXPECT_EQ(Trabajo("asig.dbf", "ASIG"), V(std::size(casos), "MATE"));   // cut to 4
    EXPECT_EQ(Trabajo("asig.dbf", "ACTIV"), V(std::size(casos), "GUA"));
    EXPECT_EQ(Trabajo("asig.dbf", "NALUM"), V(std::size(casos), "0"));
    // N counts rows from 1 and ID counts from 0, so with five cases the last ID is 4.
    EXPECT_EQ(Trabajo("asig.dbf", "N").front(), "1");
    EXPECT_EQ(Trabajo("asig.dbf", "ID").back(), std::to_string(std::size(casos) - 1));
}

// Without an ASIGT table, ImportarAsigt writes no line. It also leaves alone the two subject rows
// that the catalogue import just wrote.
TEST_F(Importacion, SinAsigtLaTablaDeLineasQuedaComoEstaba)
{
    EscribirCatalogos(dtemp);
    ImportarCatalogos(dtemp);
    ImportarAsigt(dtemp);
    EXPECT_TRUE(Trabajo("asig.dbf", "N").empty());
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N").size(), 2u);
}

// DIA and HORA are read as numbers from text fields 30 wide. Day d names NombresDias[d - 1]. A
// blank day writes no name, but the row's hour still counts. Hours 0 and -1 fill no row.
TEST_F(Importacion, DiasYHoras)
{
    auto campos = CamposTexto({"DIA", "TEXTODIA", "HORA", "TEXTOHOR", "HORADESDE", "MINUTOS"}, 30);
    EscribirTabla(dtemp, "DIASHORAST", campos,
                  {{"1", "Lunes", "1", "Primera", "8", "00"},
                   {"", "", "2", "Segunda", "9", "05"},            // no day: the hour still counts
                   {"x", "Nada", "7", "", "", ""},                  // a letter: the next row is read
                   {"3", "Mi\xE9rcoles", "3", "Tercera", "10", "10"},
                   {"4", "Un nombre de d\xED" "a demasiado largo", "0", "", "", ""},
                   {"5", "Viernes", "-1", "Mal", "1", "1"}});
    // Both arrays are cleared first, so a value left by earlier code can neither pass an
    // expectation nor fill a row that should stay blank.
    std::memset(NombresDias, 0, sizeof NombresDias);
    for (auto &f : FilasHoras) f = TFilaHora{};
    ImportarDiasHoras(dtemp);
    EXPECT_STREQ(NombresDias[0], "Lunes");
    // No row names day 2, so its entry stays as cleared.
    EXPECT_STREQ(NombresDias[1], "");
    EXPECT_STREQ(NombresDias[2], "Mi\xE9rcoles");
    // The long day name is kept to its first 20 characters.
    EXPECT_STREQ(NombresDias[3], "Un nombre de d\xED" "a dem");   // cut to 20
    EXPECT_STREQ(NombresDias[4], "Viernes");
    // Whole hours: hour h fills half-hour row 2 (h - 1).
    EXPECT_STREQ(FilasHoras[0].Texto, "Primera");
    EXPECT_STREQ(FilasHoras[2].Texto, "Segunda");
    EXPECT_STREQ(FilasHoras[2].Minutos, "05");
    EXPECT_STREQ(FilasHoras[4].Texto, "Tercera");   // read from the row after the letter
    EXPECT_STREQ(FilasHoras[4].Inicio, "10");
    // In whole-hour mode the odd rows are never written. Rows 6, 8, 10 and 12, for hours 4 to 7,
    // stay blank because no accepted row gives them text.
    for (int p : {1, 3, 6, 8, 10, 12}) EXPECT_STREQ(FilasHoras[p].Texto, "") << p;
}

// With half hours in use, HORA counts rows directly: hour h fills row h - 1. So hour 2 fills row 1
// and hour 12 fills row 11, while hour 13 passes the twelve rows and writes nothing.
TEST_F(Importacion, DiasYHorasConMediasHorasCuentanFilas)
{
    UsarMediasHoras = 1;
    EscribirTabla(dtemp, "DIASHORAST", CamposTexto({"DIA", "TEXTODIA", "HORA", "HORADESDE", "MINUTOS"}),
                  {{"", "", "2", "8", "30"}, {"", "", "12", "14", "00"}, {"", "", "13", "15", "00"}});
    for (auto &f : FilasHoras) f = TFilaHora{};
    ImportarDiasHoras(dtemp);
    EXPECT_STREQ(FilasHoras[1].Inicio, "8");
    EXPECT_STREQ(FilasHoras[11].Inicio, "14");
    EXPECT_STREQ(FilasHoras[12].Inicio, "");   // beyond 2 x 6 half-hour rows
}

// --- Checks -----------------------------------------------------------------------------------

struct CasoFallo {
    const char *nombre;
    const char *tabla;
    int fila;
    const char *campo;
};

// Each case writes one table into a fresh folder. ComprobarTablasGestion must then report the
// table, row and field that fail, or blanks when nothing fails. Row 0 marks a problem in the
// layout, such as a missing field. A bad value gives its row counted from 1, so the second row's
// HORAS of "tres" gives row 2.
TEST_F(Importacion, ComprobacionesNombranTablaFilaYCampo)
{
    // There are two layouts: HORAS as text lets a word be written, and HORAS as a real lets 1000
    // be written.
    auto asigt = CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "SESIONES", "HORAS"});
    auto asigtReal = CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "SESIONES"});
    asigtReal.push_back(CampoReal("HORAS"));
    struct Caso {
        const char *nombre;
        std::function<void(const std::string &)> escribir;
        const char *tabla;
        int fila;
        const char *campo;
    };
    // The TEXTODIA and MINUTOS cases show that a missing field fails only when a row needs it. A
    // numeric day needs TEXTODIA and a given hour needs MINUTOS, while a DIA of x gives no day and
    // passes.
    const Caso casos[] = {
        {"bien", [&](const std::string &d) { EscribirTabla(d, "ASIGT", asigt, {{"M", "A", "G", "U", "1", "3"}}); }, "", 0, ""},
        {"falta CAULA", [&](const std::string &d) { EscribirTabla(d, "ASIGT", CamposTexto({"CASIG", "CPROF", "CGRUP", "SESIONES", "HORAS"}), {}); }, "ASIGT", 0, "CAULA"},
        {"HORAS texto", [&](const std::string &d) { EscribirTabla(d, "ASIGT", asigt, {{"M", "A", "G", "U", "1", "3"}, {"M", "A", "G", "U", "1", "tres"}}); }, "ASIGT", 2, "HORAS"},
        {"HORAS 1000", [&](const std::string &d) { EscribirTabla(d, "ASIGT", asigtReal, {{"M", "A", "G", "U", "1", "1000"}}); }, "ASIGT", 1, "HORAS"},
        {"sin COD", [&](const std::string &d) { EscribirTabla(d, "AsigNomt", CamposTexto({"NOMBRE", "CODLARGO"}), {}); }, "AsigNomt", 0, "COD"},
        {"sin TEXTODIA con un dia", [&](const std::string &d) { EscribirTabla(d, "DIASHORAST", CamposTexto({"DIA", "HORA"}), {{"2", ""}}); }, "DIASHORAST", 0, "TEXTODIA"},
        {"sin TEXTODIA sin dias", [&](const std::string &d) { EscribirTabla(d, "DIASHORAST", CamposTexto({"DIA", "HORA"}), {{"x", ""}}); }, "", 0, ""},
        {"sin MINUTOS con una hora", [&](const std::string &d) { EscribirTabla(d, "DIASHORAST", CamposTexto({"DIA", "HORA", "HORADESDE"}), {{"", "1", "8"}}); }, "DIASHORAST", 0, "MINUTOS"},
    };
    for (const Caso &c : casos) {
        // A separate folder per case keeps one case's tables from being read by the next.
        CarpetaTemporal otra;
        c.escribir(otra.Ruta());
        const FalloImportacion f = ComprobarTablasGestion(otra.Ruta());
        EXPECT_EQ(f.tabla, c.tabla) << c.nombre;
        EXPECT_EQ(f.fila, c.fila) << c.nombre;
        EXPECT_EQ(f.campo, c.campo) << c.nombre;
        // The message shown for a failure must name both the table and the field; a passing case
        // has no message to check.
        if (f.Hay()) {
            const std::string m = TextoFallo(f);
            EXPECT_NE(m.find(c.tabla), std::string::npos) << m;
            EXPECT_NE(m.find(c.campo), std::string::npos) << m;
        }
    }
}

// The same kind of checks runs on the program's own PROF and ASIG tables. The failing cases are a
// refused week mark, a letter or an oversized day limit in PROF, and letters in NHORAS. Each is
// reported by table, row and field.
TEST_F(Importacion, ComprobacionesDeLasTablasPropias)
{
    auto prof = CamposTexto({"ABREV", "NOMBRE", "DEPART", "PREF", "MAXHDIA", "MINHDIA"});
    // CUAD1 and CUAD2 are 200 wide, like the week fields of the working tables.
    prof.push_back(CampoTexto("CUAD1", 200));
    prof.push_back(CampoTexto("CUAD2", 200));
    auto asig = CamposTexto({"ASIG", "PROF", "GRUP", "AULA", "TIPO", "NCON", "EDIFICIO", "PREF", "NHORAS", "SESI", "SESICON"});
    struct Caso {
        const char *nombre;
        const char *tabla;
        FilasTabla prof, asig;
        int fila;
        const char *campo;
    };
    // In the passing case, CUAD1 holds ..px and NHORAS holds 5 followed by \xBD, and both are
    // accepted. A q in CUAD2 is refused at row 1.
    const Caso casos[] = {
        {"bien", "", {{"ANA", "Ana", "", "", "4", "2", "..px", ""}}, {{"M", "A", "G", "U", "", "", "", "", "5\xBD", "", ""}}, 0, ""},
        {"marca q", "prof", {{"ANA", "Ana", "", "", "4", "2", "", ".q"}}, {}, 1, "CUAD2"},
        {"MAXHDIA letra", "prof", {{"ANA", "Ana", "", "", "x", "2", "", ""}}, {}, 1, "MAXHDIA"},
        {"MINHDIA enorme", "prof", {{"A", "", "", "", "1", "99999", "", ""}}, {}, 1, "MINHDIA"},
        {"NHORAS letras", "ASIG", {}, {{"M", "A", "G", "U", "", "", "", "", "1", "", ""}, {"M", "A", "G", "U", "", "", "", "", "abc", "", ""}}, 2, "NHORAS"},
    };
    for (const Caso &c : casos) {
        CarpetaTemporal otra;
        EscribirTabla(otra.Ruta(), "PROF", prof, c.prof);
        EscribirTabla(otra.Ruta(), "ASIG", asig, c.asig);
        const FalloImportacion f = ComprobarTablasPropias(otra.Ruta());
        EXPECT_EQ(f.tabla, c.tabla) << c.nombre;
        EXPECT_EQ(f.fila, c.fila) << c.nombre;
        EXPECT_EQ(f.campo, c.campo) << c.nombre;
    }
}

// --- Group structures -------------------------------------------------------------------------

TEST(PatronSesiones, SegunHorasYDias)
{
    struct Caso {
        double horas;
        int dias;
        const char *patron;
    };
    // The long cases bound the pattern: 40 hours, and 20 hours over 25 days, each give fourteen
    // characters, while 31 hours gives fifteen.
    const Caso casos[] = {{4, 5, "1111"},  {7, 5, "2221"},  {6, 5, "222"}, {5, 5, "11111"},
                          {0, 5, ""},      {5.5, 5, "221"}, {-3, 5, ""},   {40, 5, "22222222222222"},
                          {20, 25, "11111111111111"}, {31, 5, "222222222222221"}};
    for (const Caso &c : casos) EXPECT_EQ(PatronSesiones(c.horas, c.dias), c.patron) << c.horas << " " << c.dias;
}

// TextoHoras writes the whole hours and adds the suffix \xBD for the larger fractions. 5.5 and
// 5.75 both give 5 with the suffix, 5.25 gives plain 5, and 0.5 gives 0 with the suffix.
TEST(TextoHoras, ComoLosEscribeLaEntradaDeDatos)
{
    const std::pair<double, const char *> casos[] = {{5, "5"}, {5.5, "5\xBD"}, {5.75, "5\xBD"}, {5.25, "5"}, {0, "0"}, {0.5, "0\xBD"}};
    for (const auto &[h, t] : casos) EXPECT_EQ(TextoHoras(h), t) << h;
}

namespace {

// The TIPGRUP layout is a key and a type, then twenty subject fields, twenty connection fields and
// twenty division fields. Each of the sixty is 4 wide, for 62 fields in all.
std::vector<dbf::DefCampo> CamposTipgrup()
{
    auto c = CamposTexto({"TNCG", "TNC"});
    for (const char *p : {"ASIG", "CON", "DIV"})
        for (int n = 1; n <= 20; ++n) c.push_back(CampoTexto(p + std::to_string(n), 4));
    return c;
}

// A TIPGRUP row: key, type and (subject, connection, division) at positions 1, 2, ...
std::vector<std::string> Tipo(const char *tncg, const char *tnc,
                              std::vector<std::tuple<const char *, const char *, const char *>> materias)
{
    // Positions follow CamposTipgrup: 0 and 1 are TNCG and TNC, ASIGn sits at 1 + n, CONn at 21 +
    // n and DIVn at 41 + n. Unused slots stay blank.
    std::vector<std::string> fila(62);
    fila[0] = tncg;
    fila[1] = tnc;
    for (size_t i = 0; i < materias.size(); ++i) {
        fila[2 + i] = std::get<0>(materias[i]);
        fila[22 + i] = std::get<1>(materias[i]);
        fila[42 + i] = std::get<2>(materias[i]);
    }
    return fila;
}

// ASIGCURT gives the hours of a subject for a level and course. HORAS is a real, so 5.5 can be
// written.
void EscribirAsigcurt(const std::string &d, const FilasTabla &filas)
{
    auto c = CamposTexto({"NIVEL", "CURSO", "ASIG"});
    c.push_back(CampoReal("HORAS"));
    EscribirTabla(d, "ASIGCURT", c, filas);
}

// CONEX pairs a connection key with its number, with NCON as a 16-bit integer field.
void EscribirConex(const std::string &d, const FilasTabla &filas)
{
    auto c = CamposTexto({"TNCCON"});
    c.push_back(CampoEntero16("NCON"));
    EscribirTabla(d, "CONEX", c, filas);
}

} // namespace

// Lines come from TIPGRUP rows whose key, such as DESO1A, matches a group's TURNO, NIVEL, CURSO
// and GRUPO. A subject already placed for the group is skipped, even when it comes from a second
// row. ING with divisions a and b still makes two lines. The connection key joins TNC and the
// code: T1 with R gives T1R, which CONEX holds, while T1Z is absent, so FIS gets no NCON.
TEST_F(Importacion, GruposLineasPorGrupoYMateria)
{
    EscribirCatalogos(dtemp);
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}),
                  {{"1A", "D", "ESO", "1", "A"}, {"1B", "D", "ESO", "1", "B"}, {"2A", "D", "ESO", "2", "A"}});
    EscribirTabla(dtemp, "TIPGRUP", CamposTipgrup(),
                  {Tipo("DESO1A", "T1", {{"MAT", "", ""}, {"REL", "R", ""}, {"MAT", "", ""}, {"ING", "", "a"}, {"ING", "", "b"}}),
                   Tipo("DESO1A", "T1", {{"MAT", "", ""}, {"FIS", "Z", ""}}),    // duplicate MAT; unknown code Z
                   Tipo("DESO1B", "T1", {{"REL", "R", ""}})});
    EscribirConex(dtemp, {{"T1R", "0"}, {"@", "0"}, {"T0Q", "0"}});
    EscribirAsigcurt(dtemp, {{"ESO", "1", "MAT", "4"}, {"ESO", "1", "REL", "7"}, {"ESO", "1", "ING", "5.5"},
                             {"ESO", "1", "FIS", "2"}});
    EXPECT_FALSE(ComprobarTablasGrupos(dtemp).Hay());
    // ImportarGrupos returns 0 here even though FIS found no CONEX key. In the 999 test it returns
    // 2, for the two lines whose key falls past the 999th.
    EXPECT_EQ(ImportarGrupos(dtemp), 0);

    EXPECT_EQ(Trabajo("asig.dbf", "ASIG"), (V{"MAT", "REL", "ING", "ING", "FIS", "REL"}));
    EXPECT_EQ(Trabajo("asig.dbf", "GRUP"), (V{"1A", "1A", "1A", "1A", "1A", "1B"}));
    EXPECT_EQ(Trabajo("asig.dbf", "N"), (V{"1", "2", "3", "4", "5", "6"}));
    // Hours and patterns come from ASIGCURT: REL at 7 gives 2221, ING at 5.5 gives 221, and FIS at
    // 2 gives 11.
    EXPECT_EQ(Trabajo("asig.dbf", "NHORAS"), (V{"4", "7", "5\xBD", "5\xBD", "2", "7"}));
    EXPECT_EQ(Trabajo("asig.dbf", "SESI"), (V{"1111", "2221", "221", "221", "11", "2221"}));
    // Numbered in key order: "@" sorts first and repeats the number before it, 0; then T0Q, T1R.
    EXPECT_EQ(Columna(dtemp, "CONEX", "NCON"), (V{"2", "0", "1"}));
    // Both REL lines, in 1A and 1B, share T1R, so they take its number 2 and copy their pattern
    // into SESICON.
    EXPECT_EQ(Trabajo("asig.dbf", "NCON"), (V{"", "2", "", "", "", "2"}));
    EXPECT_EQ(Trabajo("asig.dbf", "SESICON"), (V{"", "2221", "", "", "", "2221"}));
    // TIPGRUP names no teacher, so PROF stays blank on every line.
    EXPECT_EQ(Trabajo("asig.dbf", "PROF"), V(6, ""));
    // The catalogues were read too; 2A, named by no TIPGRUP row, has no lines.
    EXPECT_EQ(Trabajo("grup.DBF", "ABREV"), (V{"1A", "1B", "2A"}));
}

// Without TIPGRUP the group import still reads the catalogues, but it writes no lines.
TEST_F(Importacion, GruposSinTipgrupSoloCatalogos)
{
    EscribirCatalogos(dtemp);
    EXPECT_FALSE(ComprobarTablasGrupos(dtemp).Hay());
    EXPECT_EQ(ImportarGrupos(dtemp), 0);
    EXPECT_TRUE(Trabajo("asig.dbf", "N").empty());
    EXPECT_EQ(Trabajo("prof.dbf", "ABREV"), (V{"ANA"}));
}

// Once TIPGRUP is present, the check also requires CONEX and names that table when it is absent.
TEST_F(Importacion, GruposConTipgrupExigenLasDemasTablas)
{
    EscribirTabla(dtemp, "TIPGRUP", CamposTipgrup(), {});
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}), {});
    EscribirAsigcurt(dtemp, {});
    FalloImportacion f = ComprobarTablasGrupos(dtemp);
    EXPECT_EQ(f.tabla, "CONEX");
    // A CONEX whose NCON cannot hold 999 is refused before anything is written.
    auto c = CamposTexto({"TNCCON"});
    c.push_back(CampoTexto("NCON", 2));
    EscribirTabla(dtemp, "CONEX", c, {});
    f = ComprobarTablasGrupos(dtemp);
    EXPECT_EQ(f.tabla, "CONEX");
    EXPECT_EQ(f.campo, "NCON");
}

// CONEX gets 1001 keys, T0001 to T1001, each holding 7. In key order T0999 is the 999th and takes
// 999, which both MAT lines share. T1000 is the 1000th, past 999, so it keeps 7 and both LEN lines
// stay without NCON. Those are the 2 that ImportarGrupos returns.
TEST_F(Importacion, MasDe999ConexionesNoSeComparten)
{
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}),
                  {{"1A", "D", "ESO", "1", "A"}, {"1B", "D", "ESO", "1", "B"}});
    FilasTabla conex;
    for (int i = 1; i <= 1001; ++i) {
        char clave[16];
        std::snprintf(clave, sizeof clave, "T%04d", i);
        // "T%04d" gives at most five characters, well within the 16-byte buffer. Zero padding
        // makes key order match number order.
        conex.push_back({clave, "7"});
    }
    EscribirConex(dtemp, conex);
    // Both groups connect "T" + "0999" (numbered) and "T" + "1000" (the 1000th: left at its old 7).
    EscribirTabla(dtemp, "TIPGRUP", CamposTipgrup(),
                  {Tipo("DESO1A", "T", {{"MAT", "0999", ""}, {"LEN", "1000", ""}}),
                   Tipo("DESO1B", "T", {{"MAT", "0999", ""}, {"LEN", "1000", ""}})});
    EscribirAsigcurt(dtemp, {{"ESO", "1", "MAT", "3"}, {"ESO", "1", "LEN", "3"}});
    EXPECT_EQ(ImportarGrupos(dtemp), 2);
    EXPECT_EQ(Trabajo("asig.dbf", "NCON"), (V{"999", "", "999", ""}));
    // Columna reads CONEX back from the source folder, where the numbers were written in row
    // order; index 998 is T0999.
    const V ncon = Columna(dtemp, "CONEX", "NCON");
    EXPECT_EQ(ncon[998], "999");
    EXPECT_EQ(ncon[999], "7");
    EXPECT_EQ(ncon[1000], "7");
}

// More rows than the arrays hold are refused before anything is written, the table and what
// does not fit named; a table that fills its array exactly passes.
TEST_F(Importacion, LoQueNoCabeEnLosArraysSeRechaza)
{
    // Builds n copies of one row.
    const auto filas = [](int n, std::vector<std::string> fila) { return FilasTabla(static_cast<size_t>(n), fila); };
    const auto grupost = CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}, 4);
    const auto asigt = CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "SESIONES", "HORAS"}, 4);
    const auto propias = CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "MAXALUM", "PREF", "CUAD1", "CUAD2"}, 4);
    // veinte keeps only pointers into materias, which is static, so the strings outlive every use
    // of veinte.
    std::vector<std::tuple<const char *, const char *, const char *>> veinte;
    static const std::vector<std::string> materias = [] {
        std::vector<std::string> v;
        for (int n = 1; n <= 20; ++n) v.push_back("M" + std::to_string(n));
        return v;
    }();
    for (const std::string &m : materias) veinte.push_back({m.c_str(), "", ""});
    struct Caso {
        const char *nombre;
        std::function<void(const std::string &)> escribir;
        std::function<FalloImportacion(const std::string &)> comprobar;
        const char *tabla, *texto;
    };
    // Each case pairs its tables with the check that reads them, and gives the table and count its
    // message must hold. The last case has 501 groups of twenty subjects each, 501 × 20 = 10020
    // lines. It is refused on TIPGRUP even though GRUPOST itself is short.
    const Caso casos[] = {
        {"1000 grupos caben", [&](const std::string &d) { EscribirTabla(d, "GRUPOST", grupost, filas(1000, {"G", "", "", "", ""})); },
         ComprobarTablasGestion, "", ""},
        {"1001 grupos", [&](const std::string &d) { EscribirTabla(d, "GRUPOST", grupost, filas(1001, {"G", "", "", "", ""})); },
         ComprobarTablasGestion, "GRUPOST", "1001"},
        {"10001 lineas", [&](const std::string &d) { EscribirTabla(d, "ASIGT", asigt, filas(10001, {"M", "", "G", "", "1", "1"})); },
         ComprobarTablasGestion, "ASIGT", "10001"},
        {"1001 profesores", [&](const std::string &d) { EscribirTabla(d, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}, 4), filas(1001, {"P", "", ""})); },
         ComprobarTablasGrupos, "proft", "1001"},
        {"1001 grupos propios", [&](const std::string &d) { EscribirTabla(d, "GRUP", propias, filas(1001, {"G", "", "", "", "", "0", "", "", ""})); },
         ComprobarTablasPropias, "GRUP", "1001"},
        {"501 grupos de 20 materias", [&](const std::string &d) {
             FilasTabla grupos, tipos;
             for (int i = 1; i <= 501; ++i) {
                 grupos.push_back({"G", "D", "ESO", std::to_string(i), "A"});
                 tipos.push_back(Tipo(("DESO" + std::to_string(i) + "A").c_str(), "T", veinte));
             }
             EscribirTabla(d, "GRUPOST", grupost, grupos);
             EscribirTabla(d, "TIPGRUP", CamposTipgrup(), tipos);
             EscribirConex(d, {});
             EscribirAsigcurt(d, {});
         }, ComprobarTablasGrupos, "TIPGRUP", "10020"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal otra;
        c.escribir(otra.Ruta());
        const FalloImportacion f = c.comprobar(otra.Ruta());
        EXPECT_EQ(f.tabla, c.tabla);
        // A passing case, such as exactly 1000 groups, has no message to check.
        if (!f.Hay()) continue;
        const std::string m = TextoFallo(f);
        EXPECT_NE(m.find(c.tabla), std::string::npos) << m;
        EXPECT_NE(m.find(c.texto), std::string::npos) << m;
        // The refusal comes before any write, so the working groups and lines tables stay empty.
        EXPECT_TRUE(Trabajo("grup.DBF", "N").empty());
        EXPECT_TRUE(Trabajo("asig.dbf", "N").empty());
    }
}

// --- The program's own tables ------------------------------------------------------------------

TEST_F(Importacion, PropiasRenumeradasYConValoresPorDefecto)
{
    const std::string import = carpeta / "Import";
    auto asig = CamposTexto({"ASIG", "PROF", "GRUP", "AULA", "TIPO", "NCON", "EDIFICIO", "PREF", "NHORAS"});
    // SESI and SESICON are 28 wide here, so the first row's 20-character pattern is kept whole,
    // unlike the 14-character cut on ASIGT.
    asig.push_back(CampoTexto("SESI", 28));
    asig.push_back(CampoTexto("SESICON", 28));
    EscribirTabla(import, "ASIG", asig,
                  {{"MAT", "ANA", "1A", "AU1", "", "3", "", "", "", "12345678901234567890", "11"},
                   {"LEN", "ANA", "1A", "AU1", "", "", "", "", "3", "111", ""},
                   {"ING", "ANA", "1A", "AU1", "", "", "", "", "2\xBD", "21", ""}});
    EscribirTabla(import, "NOMASG", CamposTexto({"NOMBRE", "ABREV", "ABREV8"}), {{"Mates", "MAT", "MATES"}, {"Lengua", "LEN", ""}});
    auto prof = CamposTexto({"ABREV", "NOMBRE", "DEPART", "PREF", "MAXHDIA", "MINHDIA"});
    prof.push_back(CampoTexto("CUAD1", 200));
    prof.push_back(CampoTexto("CUAD2", 200));
    EscribirTabla(import, "PROF", prof, {{"ANA", "Ana", "", "", "", "", "", "x."}, {"LUIS", "Luis", "", "", "4", "3", "", ""}});
    // Removing these leaves Import with no rooms or groups table, and the check still passes.
    archivos::Borrar(import + "/aula.dbf");
    archivos::Borrar(import + "/grup.dbf");
    ASSERT_FALSE(ComprobarTablasPropias(import).Hay());
    ImportarPropias(import);
    EXPECT_EQ(Trabajo("asig.dbf", "NHORAS"), (V{"1", "3", "2\xBD"}));
    EXPECT_EQ(Trabajo("asig.dbf", "SESI"), (V{"12345678901234567890", "111", "21"}));
    EXPECT_EQ(Trabajo("asig.dbf", "NCON"), (V{"3", "", ""}));
    // IDs are given afresh from 0 in row order.
    EXPECT_EQ(Trabajo("asig.dbf", "ID"), (V{"0", "1", "2"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N"), (V{"1", "2"}));
    // The source NOMASG has no ACTIV field, and the value stays blank rather than becoming 0.
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ACTIV"), (V{"", ""}));
    EXPECT_EQ(Trabajo("prof.dbf", "N"), (V{"10", "20"}));
    EXPECT_EQ(Trabajo("prof.dbf", "MAXHDIA"), (V{"5", "4"}));
    EXPECT_EQ(Trabajo("prof.dbf", "MINHDIA"), (V{"2", "3"}));
    EXPECT_EQ(Trabajo("prof.dbf", "CUAD1"), (V{std::string(200, '.'), std::string(200, '.')}));
    // A week field the source gives, such as x., is kept as written; only a blank one becomes 200
    // dots.
    EXPECT_EQ(Trabajo("prof.dbf", "CUAD2"), (V{"x.", std::string(200, '.')}));
    // No rooms table in Import: the working rooms table is not touched.
    EXPECT_TRUE(Trabajo("aula.DBF", "N").empty());
}

// 0 is a value the source gives and is kept; only a value the source does not give (a blank, or a
// field the table lacks) takes the default. Every field of the import that has a default.
TEST_F(Importacion, PropiasGuardanLosCerosYSoloLoQueFaltaTomaElDefecto)
{
    const std::string import = carpeta / "Import";
    archivos::Borrar(import + "/aula.dbf");
    archivos::Borrar(import + "/grup.dbf");
    auto asig = CamposTexto({"ASIG", "PROF", "GRUP", "AULA", "TIPO", "NCON", "EDIFICIO", "PREF", "NHORAS", "SESI",
                             "SESICON", "NALUM"});
    // The MAT row gives 0 for NHORAS and NALUM. The LEN row leaves both blank, so its NHORAS
    // becomes 1 and its NALUM 0.
    EscribirTabla(import, "ASIG", asig,
                  {{"MAT", "ANA", "1A", "AU1", "", "", "", "", "0", "", "", "0"},
                   {"LEN", "ANA", "1A", "AU1", "", "", "", "", "", "", "", ""}});
    // Zeros in the colour, style and weight fields are kept. The blank second row takes ColorConex
    // of its position 1, font colour 0, style 5 and POND 1.
    EscribirTabla(import, "NOMASG",
                  CamposTexto({"NOMBRE", "ABREV", "ABREV8", "COLORFONDO", "COLORFUENT", "ESTILOFOND", "POND"}),
                  {{"Mates", "MAT", "MATES", "0", "0", "0", "0"}, {"Lengua", "LEN", "LENGUA", "", "", "", ""}});
    auto prof = CamposTexto({"ABREV", "NOMBRE", "DEPART", "PREF", "MAXHDIA", "MINHDIA"});
    prof.push_back(CampoTexto("CUAD1", 200));
    prof.push_back(CampoTexto("CUAD2", 200));
    // ANA gives zero day limits and a mark in CUAD1. LUIS gives nothing and so takes 5, 2 and
    // dotted week fields.
    EscribirTabla(import, "PROF", prof, {{"ANA", "Ana", "", "", "0", "0", "x.", ""}, {"LUIS", "Luis", "", "", "", "", "", ""}});
    ASSERT_FALSE(ComprobarTablasPropias(import).Hay());
    ImportarPropias(import);
    EXPECT_EQ(Trabajo("asig.dbf", "NHORAS"), (V{"0", "1"}));
    EXPECT_EQ(Trabajo("asig.dbf", "NALUM"), (V{"0", "0"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "COLORFONDO"), (V{"0", std::to_string(ColorConex(1))}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "COLORFUENT"), (V{"0", "0"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "ESTILOFOND"), (V{"0", "5"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "POND"), (V{"0", "1"}));
    EXPECT_EQ(Trabajo("prof.dbf", "MAXHDIA"), (V{"0", "5"}));
    EXPECT_EQ(Trabajo("prof.dbf", "MINHDIA"), (V{"0", "2"}));
    EXPECT_EQ(Trabajo("prof.dbf", "CUAD1"), (V{"x.", std::string(200, '.')}));
    EXPECT_EQ(Trabajo("prof.dbf", "CUAD2"), (V{std::string(200, '.'), std::string(200, '.')}));

    // A teachers' table of an older program, without the day limits and the week marks.
    EscribirTabla(import, "PROF", CamposTexto({"ABREV", "NOMBRE", "DEPART", "PREF"}), {{"EVA", "Eva", "", ""}});
    ASSERT_FALSE(ComprobarTablasPropias(import).Hay());
    // After the second import the teachers' table holds one row, so it is replaced rather than
    // added to. The fields the older table lacks take the same defaults as blanks.
    ImportarPropias(import);
    EXPECT_EQ(Trabajo("prof.dbf", "MAXHDIA"), (V{"5"}));
    EXPECT_EQ(Trabajo("prof.dbf", "MINHDIA"), (V{"2"}));
    EXPECT_EQ(Trabajo("prof.dbf", "CUAD1"), (V{std::string(200, '.')}));
    EXPECT_EQ(Trabajo("prof.dbf", "CUAD2"), (V{std::string(200, '.')}));
}
