#pragma once
// Moving what stands in a timetable cell by hand, without a window: the copy, cut and paste of
// the cell commands and the drop that ends a drag (from a TOrigenArrastre, soluciones/vista.h).
// A cell is (entity array, entity slot, day, half-hour slot) of the view the command runs in;
// the caller passes all four.
//
// Every change is one manual operation of the move journal. A paste or a drop goes through
// PonerEnCelda (the manual-placement check and its report); when it is refused the solution is
// exactly as before the command. A free text put goes to the cell's entity.
//
// Results of the paste and the drop: 0 nothing was done, 1 put (or nothing to put), 2 refused
// (nothing changed), 6 put and the run "PonerDesplazadas" was launched for the displaced
// sessions.

#include "motor/modelo.h"
#include "soluciones/vista.h"

// SesionEditada := the session in the cell, TextoEditado := the cell's free text, and the one
// found is described (nothing is described when the cell is empty). Nothing is taken out.
void CopiarDeCelda(TRecurso *recursos, int entidad, int dia, int franja);
// As CopiarDeCelda, and the ring (which stays the edited session, unplaced and unflagged) or the
// free text (removed for good: a later paste finds nothing to put) leaves the timetable before
// the description.
void CortarDeCelda(TRecurso *recursos, int entidad, int dia, int franja);
// Puts SesionEditada, or a copy of free text TextoEditado, at (dia, franja) of entity `entidad`'s
// timetable.
int PegarEnCelda(TRecurso *recursos, int entidad, int dia, int franja);
// Puts the unplaced session s with its ring at base cell `base`, as a paste there does.
int PonerSesionEnBase(int s, int base);

// The drop of the session or free text pressed at `origen` (a cell of `recursos`) onto (dia,
// franja) of entity `entidad`'s timetable: nothing (0) on the origin's own day and slot or with
// nothing dragged; otherwise the ring, or the free text, leaves the pressed cell and is put at
// the target. A refused drop puts back, from the journal, exactly what left: the ring at its base
// cell with its flags, chosen teachers and rooms and '*' counters; the free text in its own slot.
// SesionEditada and TextoEditado end describing what was dragged (-1 for a ring whose drop was
// refused); a dragged ring's origin becomes its first cell.
int SoltarEnCelda(TOrigenArrastre &origen, TRecurso *recursos, int entidad, int dia, int franja);
