#pragma once
// The hard check of one member of a ring at the ring's start cell. It refuses the cell with a code
// from 31 to 36, or lists in the evaluation's conflict list every movable ring in the member's way
// and answers the length of that list. On its way it chooses a concrete room for a member whose
// room is a pattern ('*'), and it notes an incident for a member of a '*' teacher for which no
// teacher was chosen.

#include "motor/modelo.h"

// The teacher a '*' room is chosen for: Profe, or the chosen one of a '*' teacher. A member's choice
// gives the room to every member of its ring of that teacher.
inline int ProfeDeAula(const TSesion &m)
{
    if (m.Profe == INDETERMINADO && m.ProfeElegido >= 0 && m.ProfeElegido < INDETERMINADO) return m.ProfeElegido;
    return m.Profe;
}

// Results of ComprobarCondicionesAnillo above the conflict counts (0 .. 20).
constexpr int ResGemeloEnCelda = 31;     // a twin ring sits at the member's cell, same Posicion
constexpr int ResFueraDeDia = 32;        // past the day's end, on a later day or across a cut
constexpr int ResInamovible = 33;        // a ring in the way is fixed or in the chain
constexpr int ResMaxHorasDia = 34;       // the teacher would pass his most hours of the day
constexpr int ResSinAula = 35;           // no room fits the member's room pattern and is free
constexpr int ResSinProfeElegido = 36;   // a '*' teacher with none chosen; an incident is noted

// Checks member m (a record of Sesiones) with its ring based at cell c. May write AulaElegida of
// members of m's ring and EleccionAulas, and note an incident. prefer is the preferences level: a
// '*' room is chosen only among rooms whose week marks lie below 'p' (prefer not 0) or at most
// 'p' (prefer 0). With BastaPrimerConflicto set, a member with no '*' teacher or room is refused
// with ResInamovible as soon as a ring sits on one of its cells, before the other steps (whose
// codes would refuse it all the same).
int ComprobarCondicionesAnillo(TSesion &m, int c, int *conflictos, unsigned char prefer);
// The same for Sesiones[k] (k a valid index), for the search, which walks the ring by index and
// reads every refusal code alike: a member that must choose a '*' room while no room of its pattern
// has its cells free is refused with ResSinAula before the other steps, whose codes may differ.
int ComprobarCondicionesMiembro(int k, int c, int *conflictos, unsigned char prefer);

// Whether Sesiones[k] (a valid index) must choose a '*' room at base cell c and no room of its
// pattern has its cells free, as its check would find it first (ComprobarCondicionesMiembro refuses
// it with ResSinAula then). Reads the member's chosen room as it stands.
bool MiembroSinAulaLibre(int k, int c, unsigned char prefer);

// Whether a member with a real line and no '*' teacher or room of the ring of r, based at c, has a
// ring on one of its cells in its group, teacher or room: the test such a member's check makes
// first with BastaPrimerConflicto set (it refuses the member with ResInamovible then).
bool AnilloConCeldasTomadas(int r, int c);

// Fills the Uso field of EleccionAulas for a member of a '*' room: 0 for the room a placed session
// of the same line already chose, else the cells in use of every room that fits the line's room
// pattern. 0 (nothing done) when m's room is no pattern, else 1.
int ContarUsoAulas(const TSesion &m);

// The 31-character one-line description of a session in texto (at least 41 bytes): subject, group,
// teacher and room abbreviations at columns 0, 5, 10, 15, its length in units at 20, its type at
// 25 and its connection number at 28. Empty for a session without a subject line. Returns texto.
char *TextoSesion(const TSesion &s, char *texto);
