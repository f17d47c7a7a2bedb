#pragma once
// Regeneration after data edits. Regenerar rebuilds the connection keys, the line order and the
// session stack from the data and carries over, ring by ring, the placements of the old solution
// that still fit the new sessions (start cells, fixed and marked flags, chosen and reassigned
// teachers, groups and rooms). The free texts survive it untouched.
//
// Also here: the ring and cell comparisons the timetable views and reports use to draw equal
// cells as one, the recovery of the '*' teacher bookkeeping after a read, and the comment texts
// of groups, teachers and rooms.

#include <vector>

struct TRecurso;
struct TSesion;

// The copy of the old sessions that a regeneration pairs from; null outside a regeneration.
extern TSesion *SesionesPrevias;
extern int UltimaSesionPrevia;

// The session that the current manual placement is putting; -1 when none.
extern int SesionAPoner;

// Rebuilds the sessions from the data keeping the placements that still match. 1 after a
// regeneration; 0 when memory ran short or the ordering or the stack failed (the timetable is then
// as it was before). The session in hand (SesionEditada) is known again among the new sessions
// (-1 when its line has none), the free text in hand (TextoEditado) stays.
int Regenerar();

// A session as the sessions numbered afresh know it again: its line, start cell and length.
struct SesionRecordada {
    int linea = 29999, inicio = -1, longitud = 0;
};
SesionRecordada RecordarSesion(int s);
// The session of that line at that start cell; for an unplaced one, an unplaced session of the
// line, one of the same length first. -1 when there is none.
int ReencontrarSesion(const SesionRecordada &r);

// The pairing of one old ring (its first copy at index `anillo` of SesionesPrevias, `tamano`
// members) with a new ring in pass 1 (exact) or 2 (partial). On success pares[p] is the new
// session of position p (-1 when unpaired) and fuentes[p] the copy it takes its data from, both
// sized to the pairing; tamano becomes the number of positions. 0 when no new ring fits, else the
// quality (15 for an exact pairing).
int EmparejarSesiones(int anillo, std::vector<int> &pares, std::vector<int> &fuentes, int &tamano,
                      int pasada);

// Match of a new session with an old copy: 1 same subject + 2 same group + 4 same teacher +
// 8 same room; 0 when they cannot pair.
int CompararSesiones(const TSesion &nueva, const TSesion &vieja);
// Without the place and length tests, 1 for two empty cells: for split rings.
int CompararSesionesDisgregadas(const TSesion &nueva, const TSesion &vieja);
// Without the place test, 1 for two empty cells, 0 when the new session's whole length equals the
// old length.
int CompararSesionesAntiguas(const TSesion &nueva, const TSesion &vieja);

// 1 when the real members of a's ring that start at celdaA and those of b's ring at celdaB have
// the same lines; 0 otherwise or when an argument is negative.
int AnillosIguales(int a, int b, int celdaA, int celdaB);
// The same over the members that concern resource id of arr (Grupos, Profes or Aulas), each
// needing a twin with the same line and effective group, teacher and room (SinAula: group and
// teacher).
int CeldasIguales(int a, int b, int celdaA, int celdaB, const TRecurso *arr, int id);
int CeldasIgualesSinAula(int a, int b, int celdaA, int celdaB, const TRecurso *arr, int id);

// For a placed session of a '*' teacher: takes the teachers' subject of its line and counts the
// group for the chosen teacher, once per line and teacher.
void RecuperarIndeterminado(int s);

// The comment text of slot indice of arr (Grupos, Profes or Aulas) into BufTextoRecurso: 1 when it
// has one, else 0 with the buffer empty. Duplicate and freed records are cleared on the way.
int LeerTextoRecurso(const TRecurso *arr, int indice);
// Stores BufTextoRecurso as the slot's text; an empty buffer leaves the text as it was.
void GuardarTextoRecurso(const TRecurso *arr, int indice);
