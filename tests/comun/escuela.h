#pragma once
// Test data for the engine, built in code, and the fixture base every engine test derives from.
//
// PruebaMotor allocates the engine arrays once per test program (again if another suite freed
// them) and, before each test, empties the data set and the solution (free texts included) and
// puts the general parameters and the state flags back to their start values: 5 days of 6 hours,
// no cuts (one day part), whole hours, no solution, nothing modified, no errors, keys to be
// rebuilt, no session or free text current or edited. A test then fills what it needs, either
// record by record with the escuela:: builders or all at once with escuela::CrearEscuela.
//
// The builders fill the records as the data entry does: a record's ID is its slot and N its line
// number (slot + 1), the counts grow to one past the new slot, and a line's Id* fields are looked
// up from its abbreviations (IdProfe INDETERMINADO for a teacher beginning with '*', IdAula
// INDETERMINADO for a room holding '*', NINGUNO for an unknown one). Texts are cp1252.
//
// The tiny school of CrearEscuela, built into empty data (the IDs below hold then):
//   subjects  MAT "Matem\xE1ticas", LEN "Lengua", ING "Ingl\xE9s", EF "Educaci\xF3n f\xEDsica"
//   groups    1A (ESO 1 A), 1B (ESO 1 B)
//   teachers  ANA, LUIS, EVA
//   rooms     AU1, AU2 (building A), GIM (building B)
//   lines     0 MAT 1A ANA  AU1 "4" split "211"
//             1 MAT 1B ANA  AU2 "4" split "1111"
//             2 LEN 1A LUIS AU1 "3" split "111"
//             3 LEN 1B LUIS AU* "3" split "111"   (any AU room: IdAula INDETERMINADO)
//             4 ING 1A *    AU2 "2" split "11"    ('*' teacher, served by teachers' subject 0)
//             5 EF  1A EVA  GIM "2" split "2"     connection 1
//             6 ING 1B LUIS AU2 "2" split "2"     connection 1
//   teachers' subject 0: ING ESO 1, EVA takes 1 group, LUIS 1 group.
// Nothing is placed: there are no sessions until a test builds them.

#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class PruebaMotor : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

namespace escuela {

enum IdsAsignaturas { MAT, LEN, ING, EF };
enum IdsGrupos { G1A, G1B };
enum IdsProfes { ANA, LUIS, EVA };
enum IdsAulas { AU1, AU2, GIM };
constexpr int ConexionEF = 1;

// Each adds a record in the next free slot and returns its ID.
int NuevaAsignatura(const char *abrev, const char *nombre);
int NuevoGrupo(const char *abrev, const char *nivel, const char *curso, const char *grupo);
int NuevoProfe(const char *abrev, const char *nombre);
int NuevaAula(const char *abrev, const char *nombre, char edificio = 'A');
// A subject line; horas is the hours text ("3", "1\xBD"), sesi its split pattern.
int NuevaLinea(const char *asig, const char *grup, const char *prof, const char *aula,
               const char *horas, const char *sesi, short ncon = NINGUNO);
// A teachers' subject: subject, level, course and up to ten teachers with their group counts.
int NuevaAsigProf(const char *asig, const char *nivel, const char *curso,
                  std::initializer_list<std::pair<const char *, int>> profes);

// Sessions[k] as a session of line `linea`: the line, its subject name, group, teacher and room;
// the rest of the record as it was.
TSesion &SesionDeLinea(int k, int linea);

// Fills the empty data with the tiny school above.
void CrearEscuela();

// Empties the data set, sets a 5 x 6 week and fills it with the tiny school and four sessions
// placed on day 1 (in the occupancy too): MAT 1A (line 0) at hour 0, LEN 1A (line 2) at hour 2,
// and the ring of connection 1 (lines 5 and 6) at hour 4. Comments "Datos" and "Solucion".
void CrearEscuelaColocada();

// Twin lines (the same subject, group, teacher and room), added to the data in memory, of subject
// `asig`: a line of group grupos[0], teacher profes[0] and room aulas[0] split "21211" and its twin
// split "111"; in connection `conexion`, a line of grupos[2] (profes[2], aulas[2]) with two
// sessions, one per column, beside the twins of grupos[1] (profes[1], aulas[1]) whose session is
// in the first column ("1") or in the second (".1"). `gemelasAntes`: the twins are entered first.
struct Gemelas {
    int larga, gemela, conex, primera, segunda;
};
Gemelas AnadirGemelas(const char *asig, const char *const grupos[3], const char *const profes[3],
                      const char *const aulas[3], short conexion, bool gemelasAntes);

// The stack built, as a run stopped part way leaves it: the n-th ring of the "21211" line (n from
// 0 to 4) at the first whole hour that takes it from day n on, and the first column of the
// connection at the first whole hour that takes it; the twins unplaced. False when the
// stack cannot be built or a ring finds no cell.
bool ColocarGemelasEnParte(const Gemelas &g);

} // namespace escuela
