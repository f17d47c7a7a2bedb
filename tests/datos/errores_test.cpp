// The error table writer, its flags and the checks of subject names, groups, teachers, rooms and
// subjects of teachers, compared as exact error rows.

#include "tablas_datos.h"

#include "comun/carpeta_temporal.h"
#include "datos/Error.h"
#include "datos/transferencias.h"
#include "motor/avisos.h"
#include "motor/traducir.h"
#include "plataforma/ini.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace escuela;

namespace {

class ErroresTest : public PruebaDatos {
protected:
    // Sets every subject weight to 3, inside the accepted 1 to 5, loads each table the checks
    // read, and empties the error table, so each test starts with no rows and no flags.
    void SetUp() override
    {
        PruebaDatos::SetUp();
        CrearEscuela();
        for (TNomAsig *a = NomAsigs; a < NomAsigs + NumNomAsig; ++a) a->POND = 3;
        CargarTablaNomAsg();
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
        CargarTablaAsigProf();
        VaciarErrores();
    }
};

TEST_F(ErroresTest, AnadirErrorCutsTheTextAndSetsTheFlags)
{
    EXPECT_EQ(HayErrores, 0);
    // The header of the session-line check writes a row but raises neither flag; the later plain
    // ASIG row raises only HayErroresAsig.
    AnadirError("EN ASIGNATURAS", "ASIG", -1, -1);
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(HayErroresAsig, 0) << "the header of the session-line check sets no flag";
    AnadirError("cabecera", "PROFES", -1, -1);
    EXPECT_EQ(HayErrores, 0);
    AnadirError("otra", "ASIG", -1, -1);
    EXPECT_EQ(HayErroresAsig, 1);
    EXPECT_EQ(HayErrores, 0);
    const std::string largo(130, 'x');
    // 130 characters are stored as the first 100; a GRUPOS row is what raises HayErrores.
    AnadirError(largo.c_str(), "GRUPOS", 4, 2);
    EXPECT_EQ(HayErrores, 1);
    const auto filas = Errores();
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(filas[3], (FilaError{std::string(100, 'x'), "GRUPOS", 4, 2}));
}

TEST_F(ErroresTest, VaciarErroresEmptiesTheTableAndTheEngineReportsReachIt)
{
    AnadirError("uno", "PROFES", 0, -1);
    VaciarErrores();
    EXPECT_EQ(HayErrores, 0);
    EXPECT_TRUE(Errores().empty());
    // The engine's report goes through the same table and raises HayErrores like any other row.
    AvisarErrorDatos("Conexi\xF3n 5 sin sitio", "CONEX", 2, 8);
    EXPECT_EQ(Errores(), (std::vector<FilaError>{{"Conexi\xF3n 5 sin sitio", "CONEX", 2, 8}}));
    EXPECT_EQ(HayErrores, 1);
}

TEST_F(ErroresTest, OnlyTheResourceChecksClearHayErrores)
{
    // Clean data: none of the checks below finds a fault of its own.
    AsigProfs[0].NGR[1] = 0;
    // These edits leave the session lines with nothing to report, so each check writes only its
    // header.
    for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].TIPO = '\0';
    std::strcpy(LineasAsig[5].SESICON, "2");
    std::strcpy(LineasAsig[6].SESICON, "2");
    CargarTablaAsig();
    HayErrores = 1;
    ComprobarNombresAsig();
    EXPECT_EQ(HayErrores, 1);
    ComprobarAsigProf();
    EXPECT_EQ(HayErrores, 1);
    ComprobarAsignaturas();
    EXPECT_EQ(HayErrores, 1);
    // Of the four checks, only the resource table check clears a flag that the caller had set.
    EXPECT_EQ(ComprobarTabla("Prof", -1), 0);
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(Errores().size(), 4u) << "headers only";
}

TEST_F(ErroresTest, ChecksOffWriteNothing)
{
    Profes[ANA].ABREV[0] = '\0';
    // With checks off, nothing is written and the empty abbreviation is not repaired either.
    ComprobacionesActivas = 0;
    ComprobarNombresAsig();
    EXPECT_EQ(ComprobarTabla("Prof", -1), 0);
    ComprobarAsigProf();
    ComprobarAsignaturas();
    EXPECT_TRUE(Errores().empty());
    EXPECT_EQ(HayErrores, 0);
    EXPECT_STREQ(Profes[ANA].ABREV, "");
}

TEST_F(ErroresTest, GroupWithoutNameGivesFourRowsInOrder)
{
    // Blanking the name and abbreviation of G1B (row 2, index 1) yields four rows in fixed order;
    // a table check puts -1 as the column.
    std::memset(Grupos[G1B].NOMBRE, 0, sizeof Grupos[G1B].NOMBRE);
    Grupos[G1B].ABREV[0] = '\0';
    HayErrores = 1;
    EXPECT_EQ(ComprobarTabla("grup", -1), 1);
    const std::vector<FilaError> esperado = {
        {"EN GRUPOS:", "GRUPOS", -1, -1},
        {"N\xBA 2 sin abreviatura", "GRUPOS", 1, -1},
        {"Grupo n\xBA 2 sin nivel", "GRUPOS", 1, -1},
        {"Grupo n\xBA 2 sin curso", "GRUPOS", 1, -1},
        {"Grupo n\xBA 2 sin grupo", "GRUPOS", 1, -1},
    };
    EXPECT_EQ(Errores(), esperado);
    // The in-check marker is back to 0 once ComprobarTabla returns.
    EXPECT_EQ(enComprobacion, 0);
}

TEST_F(ErroresTest, ComprobarTablaClearsHayErroresAfterItsHeader)
{
    HayErrores = 1;
    EXPECT_EQ(ComprobarTabla("Aula", -1), 0);
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(Errores(), (std::vector<FilaError>{{"EN AULAS:", "AULAS", -1, -1}}));
    // A table name the check does not know returns 1.
    EXPECT_EQ(ComprobarTabla("Otra", -1), 1);
}

TEST_F(ErroresTest, EmptyTableWritesNoHeaderAndKeepsHayErrores)
{
    // With no rows, no header is written and HayErrores keeps the caller's value.
    grup.EmptyTable();
    HayErrores = 1;
    EXPECT_EQ(ComprobarTabla("Grup", -1), 0);
    EXPECT_TRUE(Errores().empty());
    EXPECT_EQ(HayErrores, 1);
    EXPECT_EQ(enComprobacion, 0);
}

TEST_F(ErroresTest, RepeatedAbbreviationsAndWrongMarks)
{
    NuevoProfe("ANA", "Ana Bis");   // slot 3, row 4 once the table is reloaded
    NuevoProfe("AN*", "Patron");    // matches ANA only as a pattern: no fault
    CargarTablaProf();
    Profes[EVA].Cuadro[7] = 'q';
    // Index 7 lies inside the week in use and is repaired to '.'; the entry past the week is left
    // alone, so only the week is scanned.
    Profes[EVA].Cuadro[NumDias * NumHoras * 2] = 'q';   // beyond the week in use
    EXPECT_EQ(ComprobarTabla("PROF", -1), 1);
    const std::vector<FilaError> esperado = {
        {"EN PROFESORES:", "PROFES", -1, -1},
        {"Abreviatura repetida en n\xBA 1", "PROFES", 0, -1},
        {"Caracter incorrecto en el cuadro horario N\xBA 3", "PROFES", 2, -1},
        {"Abreviatura repetida en n\xBA 4", "PROFES", 3, -1},
    };
    EXPECT_EQ(Errores(), esperado);
    EXPECT_EQ(Profes[EVA].Cuadro[7], '.');
    EXPECT_EQ(Profes[EVA].Cuadro[NumDias * NumHoras * 2], 'q');
}

TEST_F(ErroresTest, LineNumbersFollowTheTableOrder)
{
    // Row numbers follow the ABREV order: FilaProf maps each slot to its 1-based row, and LUIS's
    // blank abbreviation is reported on row 3 and trimmed to empty.
    prof.SetIndexName("ABREV");   // ANA, EVA, LUIS
    Profes[LUIS].ABREV[0] = ' ';
    Profes[LUIS].ABREV[1] = '\0';
    ComprobarTabla("Prof", -1);
    EXPECT_EQ(FilaProf[ANA], 1);
    EXPECT_EQ(FilaProf[EVA], 2);
    EXPECT_EQ(FilaProf[LUIS], 3);
    EXPECT_EQ(Errores().back(), (FilaError{"N\xBA 3 sin abreviatura", "PROFES", 2, -1}));
    EXPECT_STREQ(Profes[LUIS].ABREV, "");
}

TEST_F(ErroresTest, SubjectNames)
{
    // Weights 0 and 6 fall outside 1 to 5. The last value of each row is the field: 0 for an
    // abbreviation fault, 2 for a weight fault.
    NomAsigs[MAT].POND = 0;
    NomAsigs[LEN].POND = 6;
    NomAsigs[ING].POND = 1;
    NomAsigs[EF].POND = 5;
    std::strcpy(NomAsigs[EF].ABREV, "MAT");
    const int vacia = NuevaAsignatura("", "Sin abreviatura");
    NomAsigs[vacia].POND = 2;
    CargarTablaNomAsg();
    HayErrores = 0;
    ComprobarNombresAsig();
    const std::vector<FilaError> esperado = {
        {"EN NOMBRES DE ASIGNATURAS", "NOMASG", -1, -1},
        {"Abreviatura repetida en n\xBA 1", "NOMASG", 0, 0},
        {"Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA 1 (entre 1 y 5)", "NOMASG", 0, 2},
        {"Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA 2 (entre 1 y 5)", "NOMASG", 1, 2},
        {"Abreviatura repetida en n\xBA 4", "NOMASG", 3, 0},
        {"Sin abreviatura en l\xEDnea n\xBA 5", "NOMASG", 4, 0},
    };
    EXPECT_EQ(Errores(), esperado);
    EXPECT_EQ(HayErrores, 1);
}

TEST_F(ErroresTest, SubjectsOfTeachersRowsAndGroupCounts)
{
    // Three '*' lines of ING in ESO 1 groups; the teachers' line shares out only 2 groups.
    NuevaLinea("ING", "1B", "*", "AU2", "2", "11");
    NuevaLinea("ING", "1A", "*", "AU1", "2", "11");
    // Empty course, unknown subject XX and unknown level; an empty teacher and ZZZ are reported,
    // L* is not; puestos 4 is 2+1+1, against 0 lines of XX.
    NuevaAsigProf("XX", "BACH", "", {{"", 2}, {"ZZZ", 1}, {"L*", 1}});
    CargarTablaAsigProf();
    ComprobarAsigProf();
    const std::vector<FilaError> esperado = {
        {"EN ASIGNATURAS DE PROFESORES", "ASIGPROF", -1, -1},
        {"Sin curso en l\xEDnea n\xBA 2", "ASIGPROF", 1, 2},
        {"No existe asignatura de l\xEDnea n\xBA 2", "ASIGPROF", 1, 0},
        {"No existe Nivel/Curso de l\xEDnea n\xBA 2", "ASIGPROF", 1, 1},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 2; en asignaturas:3)", "ASIGPROF", 0, 0},
        {"Sin profesor en columna 1, l\xEDnea 2.", "ASIGPROF", 1, 0},
        {"Profesor desconocido en columna 2 l\xEDnea 2.", "ASIGPROF", 1, 1},
        {"Suma de grupos en l\xEDnea 2 incorrecto (puestos: 4; en asignaturas:0)", "ASIGPROF", 1, 0},
    };
    EXPECT_EQ(Errores(), esperado);
}

TEST_F(ErroresTest, SubjectsOfTeachersWithoutCountsOrTeachers)
{
    // Zero group counts and no teachers each give their own row, even with HayErrores starting at
    // 0.
    AsigProfs[0].NGR[0] = AsigProfs[0].NGR[1] = 0;
    AsigProfs[0].PR[0][0] = AsigProfs[0].PR[1][0] = '\0';
    HayErrores = 0;
    ComprobarAsigProf();
    const auto filas = Errores();
    ASSERT_GE(filas.size(), 3u);
    EXPECT_EQ(filas[1], (FilaError{"No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA 1",
                                   "ASIGPROF", 0, 0}));
    EXPECT_EQ(filas[2], (FilaError{"No se ha asignado ning\xFAn profesor en l\xEDnea n\xBA 1",
                                   "ASIGPROF", 0, 0}));
    EXPECT_EQ(HayErrores, 1);
}

class IdiomaTest : public ErroresTest {
protected:
    void TearDown() override
    {
        // The ini lives in the test body, so the pointer is cleared before the next test runs.
        IniIdioma = nullptr;
        ErroresTest::TearDown();
    }
    CarpetaTemporal dir;
};

TEST_F(IdiomaTest, TranslatedHeaderAndUnsafeFormats)
{
    // A translated format is used only when it takes the number alone: the one with %s is dropped
    // and the built-in text is kept.
    ArchivoIni ini(dir / "English.lng");
    ini.EscribirCadena("Otros", "SErrAsig", "IN SUBJECTS");
    ini.EscribirCadena("Otros", "SErrSinAbrev", "%s without abbreviation %d");
    ini.EscribirCadena("Otros", "SErrGrupSinNivel", "Group %d has no level");
    IniIdioma = &ini;
    Grupos[G1A].NIVEL[0] = '\0';
    Grupos[G1A].ABREV[0] = '\0';
    ComprobarTabla("Grup", -1);
    const auto filas = Errores();
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[1].texto, "N\xBA 1 sin abreviatura") << "a format with %s is not used";
    EXPECT_EQ(filas[2].texto, "Group 1 has no level");
    // With a language set, only the translated header counts as the session-line header; the
    // built-in one becomes an ordinary row and raises HayErroresAsig.
    AnadirError("IN SUBJECTS", "ASIG", -1, -1);
    EXPECT_EQ(HayErroresAsig, 0);
    AnadirError("EN ASIGNATURAS", "ASIG", -1, -1);
    EXPECT_EQ(HayErroresAsig, 1);
}

} // namespace
