// The window-free rules of live editing over the tiny school of tests/comun/escuela.h.
#include "comun/escuela.h"
#include "tablas_datos.h"

#include "datos/edicionviva.h"
#include "plataforma/tabla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace escuela;

namespace {

// --- Default split -------------------------------------------------------------------------------

struct CasoSesiones {
    // Text handed to SesionesPorDefecto as the hours of a line.
    const char *nhoras;
    const char *sesi;
};

// gtest finds this through argument-dependent lookup, so a failing parameter prints as two quoted
// strings with odd bytes escaped, instead of as two raw pointers.
void PrintTo(const CasoSesiones &c, std::ostream *os)
{
    *os << ::testing::PrintToString(std::string(c.nhoras)) << " -> " << ::testing::PrintToString(std::string(c.sesi));
}

// Parameterised suite with no state of its own; each value in the instantiation below runs as a
// separate test.
class Sesiones : public ::testing::TestWithParam<CasoSesiones> {};

TEST_P(Sesiones, RepartenLasHorasEnSesionesDeUnaODosHoras)
{
    EXPECT_EQ(SesionesPorDefecto(GetParam().nhoras), GetParam().sesi) << GetParam().nhoras;
}

// Traced from the cases: up to 14 whole hours give one '1' per hour; from 15 hours, or 14 followed
// by \xBD, the split uses two-hour sessions with a leftover hour as a final '1'; a trailing \xBD
// is carried after the digits, with a leading 0 when there are no whole hours; "28\xBD" and "40"
// give an empty result.
INSTANTIATE_TEST_SUITE_P(
    Horas, Sesiones,
    ::testing::Values(CasoSesiones{"", ""}, CasoSesiones{"0", ""}, CasoSesiones{"\xBD", "0\xBD"},
                      CasoSesiones{"1", "1"}, CasoSesiones{"1\xBD", "1\xBD"}, CasoSesiones{"2", "11"},
                      CasoSesiones{"2\xBD", "11\xBD"}, CasoSesiones{"3", "111"},
                      CasoSesiones{"14", "11111111111111"}, CasoSesiones{"14\xBD", "2222222\xBD"},
                      CasoSesiones{"15", "22222221"}, CasoSesiones{"15\xBD", "22222221\xBD"},
                      CasoSesiones{"16", "22222222"}, CasoSesiones{"28", "22222222222222"},
                      CasoSesiones{"28\xBD", ""}, CasoSesiones{"40", ""}));

// --- Propagation -------------------------------------------------------------------------------------

class Propagar : public PruebaMotor {
protected:
    // Builds the school again, so each test, and each loop pass that calls SetUp, starts from the
    // same arrays.
    void SetUp() override
    {
        PruebaMotor::SetUp();
        CrearEscuela();
    }
};

TEST_F(Propagar, UnProfesorRenombradoLlegaALasLineasYALasCasillasDeSuIndice)
{
    // Only the abbreviation in Profes changes; the lines and teacher slots must pick it up from
    // PropagarRecurso.
    std::strcpy(Profes[LUIS].ABREV, "LUZ");
    // A slot that holds LUIS as text under another index keeps its text.
    std::strcpy(AsigProfs[0].PR[2], "LUIS");
    // The slot's id points at ANA, so matching text alone does not make it LUIS's: propagation
    // goes by id.
    AsigProfs[0].IdProfes[2] = ANA;
    const Propagacion p = PropagarRecurso(TipoRecurso::Prof, LUIS);
    EXPECT_TRUE(p.lineas);
    EXPECT_TRUE(p.asigProf);
    for (int l : {2, 3, 6}) EXPECT_STREQ(LineasAsig[l].PROF, "LUZ") << l;
    EXPECT_STREQ(LineasAsig[0].PROF, "ANA");
    EXPECT_STREQ(AsigProfs[0].PR[1], "LUZ");
    EXPECT_STREQ(AsigProfs[0].PR[2], "LUIS");   // another teacher's slot keeps its text
}

TEST_F(Propagar, CadaRecursoReescribeSoloSuColumnaYSusReferencias)
{
    const struct {
        TipoRecurso tipo;
        int id;
        TRecurso *recursos;
        std::vector<int> lineas;
        bool asigProf;
    } casos[] = {
        {TipoRecurso::Grup, G1B, Grupos, {1, 3, 6}, false},
        {TipoRecurso::Aula, AU2, Aulas, {1, 4, 6}, false},
        {TipoRecurso::Prof, EVA, Profes, {5}, true},
    };
    for (const auto &c : casos) {
        // SetUp runs again on each pass, so the previous case's NUEV rename is gone before the
        // next case starts.
        SetUp();
        std::strcpy(c.recursos[c.id].ABREV, "NUEV");
        const Propagacion p = PropagarRecurso(c.tipo, c.id);
        EXPECT_TRUE(p.lineas);
        EXPECT_EQ(p.asigProf, c.asigProf);
        for (int l = 0; l < NumLineasAsig; ++l) {
            const TLineaAsig &li = LineasAsig[l];
            // Checks only the column that the resource type owns, so every case tests exactly the
            // column that should be rewritten.
            const char *texto = c.tipo == TipoRecurso::Grup ? li.GRUP : c.tipo == TipoRecurso::Aula ? li.AULA : li.PROF;
            // A line must read NUEV exactly when it is listed in c.lineas, so an extra rewrite
            // fails the test as much as a missing one does.
            const bool debe = std::find(c.lineas.begin(), c.lineas.end(), l) != c.lineas.end();
            EXPECT_EQ(std::strcmp(texto, "NUEV") == 0, debe) << "line " << l;
        }
    }
    // Line 3 has a room pattern (AU*): no renamed room reaches it.
    EXPECT_STREQ(LineasAsig[3].AULA, "AU*");
}

TEST_F(Propagar, UnRecursoSinReferenciasNoToca)
{
    // A teacher added just now has no line and no teacher slot pointing at it, so both flags stay
    // false: nothing was written.
    const int nuevo = NuevoProfe("PEP", "Pep");
    const Propagacion p = PropagarRecurso(TipoRecurso::Prof, nuevo);
    EXPECT_FALSE(p.lineas);
    EXPECT_FALSE(p.asigProf);
}

TEST_F(Propagar, UnNombreRenombradoNoCambiaLasActividades)
{
    LineasAsig[0].IdActiv = ING;
    std::strcpy(LineasAsig[0].ACTIV, "ING");
    std::strcpy(NomAsigs[ING].ABREV, "INGL");
    const Propagacion p = PropagarNomAsg(ING);
    EXPECT_TRUE(p.lineas);
    EXPECT_TRUE(p.asigProf);
    for (int l : {4, 6}) EXPECT_STREQ(LineasAsig[l].ASIG, "INGL");
    EXPECT_STREQ(LineasAsig[0].ACTIV, "ING");
    EXPECT_STREQ(AsigProfs[0].ASIG, "INGL");
    EXPECT_TRUE(ActividadUsada(ING));
    EXPECT_FALSE(ActividadUsada(LEN));
}

// --- Subjects of a teacher -----------------------------------------------------------------------

TEST_F(Propagar, LaListaDeUnProfesorCuentaSusHorasPorGrupo)
{
    // ING's '*' line in 1A (ESO 1) has 2 hours.
    AsigProfs[0].NGR[0] = 3;
    // Each teacher column gives one entry. Its hours are the group count times the hours of the
    // matching '*' line: 3 groups × 2 h = 6.0, while MAT has no such line and gives 0.0.
    NuevaAsigProf("MAT", "ESO", "1", {{"EVA", 2}, {"EVA", 1}});
    EXPECT_EQ(ListaAsigProfesor("EVA"),
              (std::vector<std::string>{"3 grups de ING niv ESO cur 1 (6.0 h)", "2 grups de MAT niv ESO cur 1 (0.0 h)",
                                        "1 grups de MAT niv ESO cur 1 (0.0 h)"}));
    // Raising that line to 4 hours makes the same 3 groups give 12.0 h.
    std::strcpy(LineasAsig[4].NHORAS, "4");
    AsigProfs[0].NGR[0] = 3;
    EXPECT_EQ(ListaAsigProfesor("EVA").front(), "3 grups de ING niv ESO cur 1 (12.0 h)");
    EXPECT_TRUE(ListaAsigProfesor("ANA").empty());
    EXPECT_TRUE(ListaAsigProfesor("").empty());   // not every empty slot
}

// --- Lookups -------------------------------------------------------------------------------------

TEST_F(Propagar, ElNumeroDeUnaAbreviaturaEsElDeSuLineaExacta)
{
    // Setting N apart from the slot index shows that the result is the row's N field, not its
    // position; a pattern, an unknown abbreviation or an empty one gives NINGUNO.
    Grupos[G1B].N = 7;
    const struct {
        const char *abrev;
        int n;
    } casos[] = {{"1A", 1}, {"1B", 7}, {"1C", NINGUNO}, {"1*", NINGUNO}, {"", NINGUNO}};
    for (const auto &c : casos) EXPECT_EQ(NumeroRecurso(Grupos, &NumGrupos, c.abrev), c.n) << c.abrev;
    EXPECT_EQ(NumeroRecurso(Profes, &NumProfes, "EVA"), 3);
}

TEST(Busquedas, LaColumnaDelProfesorDaSuCasilla)
{
    const struct {
        int columna;
        const char *campo;
    } casos[] = {{5, "PR1"}, {7, "PR2"}, {9, "PR3"}, {23, "PR10"}, {4, ""}, {6, ""}, {24, ""}, {25, ""}, {0, ""}, {3, ""}};
    // Teacher columns start at 5 and come two apart: 5 is PR1 and 23 is PR10; even columns,
    // columns below 5 and columns past 23 give an empty name.
    for (const auto &c : casos) EXPECT_EQ(CampoProfesColumna(c.columna), c.campo) << c.columna;
}

TEST(Busquedas, LosFiltrosSonClausulasConElTextoTalCual)
{
    // The quote reaches the condition exactly as typed, since conditions carry values rather than
    // built query text; empieza false means the level must match the whole value.
    const std::vector<CondicionFiltro> f = FiltroCatalogo("E'SO", "1");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].campo, "NIVEL");
    EXPECT_EQ(f[0].valor, "E'SO");
    EXPECT_FALSE(f[0].empieza);
    EXPECT_EQ(f[1].campo, "CURSO");
    EXPECT_EQ(FiltroActividades().front().campo, "ACTIV");
}

} // namespace
