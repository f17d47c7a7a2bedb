#pragma once
// Operations on the one solution in memory that need no window: fixing and marking rings,
// removing what occupies a cell, putting the session or free text being moved at a cell through
// the manual-placement check, the free-text table, and the effective resources of a session.
// Every change goes through the move journal (soluciones/diario.h), each public call being one
// manual operation (or part of the one its caller has open).
//
// A cell is (entity array, entity slot, day, half-hour slot); the array is Grupos, Profes or
// Aulas. A cell outside the week in use, a slot outside its array or an array that is none of
// the three is a cell that holds nothing.

#include "motor/condiciones.h"
#include "motor/modelo.h"

// The free text the current manual placement puts: a copy (Inicio LIBRE when none).
extern TTextoLibre TextoAPoner;

// The session in the cell (from the entity's occupancy), or -1.
int SesionEnCelda(const TRecurso *recursos, int slot, int dia, int media);

// Toggles the fixed (AlternarFija) or marked (AlternarMarcada) flag of the ring in the cell; a
// ring is never left fixed and marked: setting one clears the other.
void AlternarFija(TRecurso *recursos, int slot, int dia, int media);
void AlternarMarcada(TRecurso *recursos, int slot, int dia, int media);
// Every ring of the cell's timetable takes the fixed (FijarTodo) or marked (MarcarTodo) state of
// the ring in the cell, the other flag cleared.
void FijarTodo(TRecurso *recursos, int slot, int dia, int media);
void MarcarTodo(TRecurso *recursos, int slot, int dia, int media);
// Every placed session of the solution takes the fixed state of the session in the cell, its
// mark cleared; unplaced sessions are left as they are.
void FijarHorario(TRecurso *recursos, int slot, int dia, int media);

// Removes the ring in the cell (flags cleared, '*' counters lowered), or else the free text of
// that entity starting in the cell.
void QuitarEnCelda(TRecurso *recursos, int slot, int dia, int media);
// Removes the placed ring of session s as QuitarEnCelda removes the ring in a cell.
void QuitarAnilloDeSesion(int s);

// Puts SesionAPoner, or a copy of TextoAPoner, at (dia, media) of the view showing entity `slot`
// of `recursos` (Grupos, Profes or Aulas: the free text goes to that entity; a session ignores
// them) after the manual-placement check and its report. 1: put, or nothing to put; 6: put, and
// the displaced sessions are to be placed by the run "PonerDesplazadas" (the caller launches it);
// 2: not put (blocked, "No poner", no free-text slot, the ring refused by the timetable, a cell
// outside the week, a free text with no view to own it, which is said) with the solution as it
// was; 0: every session identical to the one being put is placed already (after a message).
int PonerEnCelda(TRecurso *recursos, int slot, int dia, int media);

// The '*' counter of the teacher chosen for session i: raised once the ring is put, lowered once
// it is taken out, once per subject line (nothing while another placed session of the line has
// the same chosen teacher), never below 0.
void SumarGrupoProfElegido(int i);
void RestarGrupoProfElegido(int i);

// Free texts. The free text of that entity starting at (dia, media), or -1.
int BuscarTextoEnCelda(int dia, int media, const TRecurso *recursos, int slot);
// The first free slot (cell -1 or five empty lines), released and ready; -1 when all are used.
int NuevoTextoLibre();
// Releases every free text that starts outside the week in use, or in a cell where its owner
// (teacher, group or room) has a session; every release marks the solution modified. A released
// slot is zeroed, its owners NINGUNO and its cell LIBRE.
void ValidarTextosLibres();

// The index just below the block of connected sessions placed together that holds n (n - 1 for
// a session without connection); n when n < 0.
int InicioBloque(int n);

// The teacher, group and room a session is shown and judged under: the reassigned one, else its
// own, else (teacher and room) the chosen one; -1 when none is below INDETERMINADO.
int ProfEfectivo(const TSesion &s);
int GrupEfectivo(const TSesion &s);
int AulaEfectiva(const TSesion &s);

// The operations the engine asks for (motor/condiciones.h), installed while the object lives. The
// program makes one at start-up, as does every test program.
class TOperacionesSolucion : public Instalada<OperacionesSolucion> {
public:
    void ValidarTextosLibres() override { ::ValidarTextosLibres(); }
};
