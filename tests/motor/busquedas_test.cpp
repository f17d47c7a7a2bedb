/*
 * Checks the engine's lookups of resources, subject names and subject lines against the small
 * school CrearEscuela builds. An exact abbreviation gives an index, a matching '*' pattern gives
 * INDETERMINADO, and a miss gives NINGUNO. Each test first sets the globals a lookup reads, such
 * as PNumRecursos for the resource count. Some tests then add duplicates, holes or connected lines
 * to see which record a lookup returns.
 */
#include "motor/busquedas.h"
#include "motor/modelo.h"

#include "comun/escuela.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Busquedas : public PruebaMotor {
protected:
    void SetUp() override
    {
        // The school is built after the base setup, so every test starts from the same seven lines
        // and their resources.
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
    }
};

} // namespace

TEST_F(Busquedas, LaEscuelaTieneSusReferencias)
{
    using namespace escuela;
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(LineasAsig[0].IdNomAsig, MAT);
    EXPECT_EQ(LineasAsig[0].IdGrupo, G1A);
    EXPECT_EQ(LineasAsig[0].IdProfe, ANA);
    EXPECT_EQ(LineasAsig[0].IdAula, AU1);
    EXPECT_EQ(LineasAsig[3].IdAula, INDETERMINADO);
    EXPECT_EQ(LineasAsig[4].IdProfe, INDETERMINADO);
    EXPECT_EQ(LineasAsig[6].IdProfe, LUIS);
    EXPECT_EQ(LineasAsig[5].NCON, ConexionEF);
    EXPECT_EQ(LineasAsig[6].NCON, ConexionEF);
    EXPECT_EQ(LineasAsig[0].NCON, NINGUNO);
    EXPECT_EQ(AsigProfs[0].IdNomAsig, ING);
    EXPECT_EQ(AsigProfs[0].IdProfes[1], LUIS);
    EXPECT_EQ(AsigProfs[0].IdProfes[2], NINGUNO);
}

TEST_F(Busquedas, BuscarRecursoPorAbreviaturaOPatron)
{
    // BuscarRecurso scans only up to the count PNumRecursos points at, so that count must belong
    // to the array passed: NumAulas for Aulas here, NumProfes for Profes below.
    PNumRecursos = &NumAulas;
    struct Caso {
        const char *abrev;
        int resultado;
    } casos[] = {
        {"AU1", escuela::AU1}, {"GIM", escuela::GIM}, {"AU*", INDETERMINADO}, {"*", INDETERMINADO},
        {"*1", INDETERMINADO}, {"au1", NINGUNO},      {"AU", NINGUNO},        {"", NINGUNO},
        {"X*", NINGUNO},
    };
    for (const Caso &c : casos) EXPECT_EQ(BuscarRecurso(Aulas, c.abrev, -1), c.resultado) << c.abrev;
    PNumRecursos = &NumProfes;
    EXPECT_EQ(BuscarRecurso(Profes, "EVA", -1), escuela::EVA);
    EXPECT_EQ(BuscarRecurso(Profes, "AU1", -1), NINGUNO);
}

TEST_F(Busquedas, BuscarRecursoConExcluidoHuecosYCuenta)
{
    int otra = escuela::NuevaAula("AU1", "Aula 1 bis");
    PNumRecursos = &NumAulas;
    EXPECT_EQ(BuscarRecurso(Aulas, "AU1", -1), escuela::AU1);
    EXPECT_EQ(BuscarRecurso(Aulas, "AU1", escuela::AU1), otra);   // the duplicate of slot 0
    // The excluded slot still counts as a pattern match.
    EXPECT_EQ(BuscarRecurso(Aulas, "GIM", escuela::GIM), INDETERMINADO);

    Aulas[escuela::AU2].ID = NINGUNO;                               // a hole keeps its text
    EXPECT_EQ(BuscarRecurso(Aulas, "AU2", -1), NINGUNO);
    NumAulas = 2;
    EXPECT_EQ(BuscarRecurso(Aulas, "GIM", -1), NINGUNO);            // beyond the count
}

TEST_F(Busquedas, BuscarNomAsig)
{
    EXPECT_EQ(BuscarNomAsig("ING", -1), escuela::ING);
    // Excluding the only exact match leaves nothing. Unlike BuscarRecurso, a '*' text finds no
    // subject name.
    EXPECT_EQ(BuscarNomAsig("ING", escuela::ING), NINGUNO);
    EXPECT_EQ(BuscarNomAsig("IN*", -1), NINGUNO);
    EXPECT_EQ(BuscarNomAsig("", -1), NINGUNO);
}

TEST_F(Busquedas, BuscarLineaAsig)
{
    int sinProfe = escuela::NuevaLinea("LEN", "1B", "ZZ", "AU1", "1", "1");   // unknown: NINGUNO
    // An unknown teacher abbreviation leaves IdProfe as NINGUNO; below, only an empty teacher text
    // matches it.
    ASSERT_EQ(LineasAsig[sinProfe].IdProfe, NINGUNO);
    struct Caso {
        const char *asig, *grup, *prof;
        int linea;
    } casos[] = {
        {"MAT", "1B", "ANA", 1},
        {"MAT", "1A", "LUIS", NINGUNO},
        {"ING", "1A", "EVA", 4},    // a '*' teacher matches every teacher
        {"ING", "1A", "", 4},
        {"EF", "1A", "EVA", 5},
        {"LEN", "1B", "", sinProfe},  // an unknown teacher matches only an empty text
        {"LEN", "1B", "ZZ", NINGUNO},
        {"", "", "", NINGUNO},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(BuscarLineaAsig(c.asig, c.grup, c.prof), c.linea)
            << c.asig << " " << c.grup << " " << c.prof;
}

TEST_F(Busquedas, BuscarLineaAsigConexPrefiereLaDeSuConexion)
{
    int conectada = escuela::NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1", 7);
    EXPECT_EQ(BuscarLineaAsigConex("MAT", "1A", "ANA", 7), conectada);
    EXPECT_EQ(BuscarLineaAsigConex("MAT", "1A", "ANA", 9), 0);
    EXPECT_EQ(BuscarLineaAsig("MAT", "1A", "ANA"), 0);
    EXPECT_EQ(BuscarLineaAsigConex("MAT", "1A", "EVA", 7), NINGUNO);

    // A hole is never a match, even for empty abbreviations.
    LineasAsig[0] = LineasAsig[NumLineasAsig];   // an emptied record
    EXPECT_EQ(LineasAsig[0].ID, NINGUNO);
    EXPECT_EQ(BuscarLineaAsig("", "", ""), NINGUNO);
    EXPECT_EQ(BuscarLineaAsigConex("MAT", "1A", "ANA", 9), conectada);
}
