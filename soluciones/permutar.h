#pragma once
// The permutation of up to nine sessions, without a window: the sessions are marked one at a
// time into ListaPermutar (soluciones/vista.h) with the cell where each was marked, and the
// permutation then puts entry j's ring where entry j + 1 was marked and the last entry's where
// the first was, each through the manual-placement check on the solution the entries before it
// left, as one manual operation (soluciones/cambiomultiple.h).

// Marks session s on week cell `celda`: when a ring of the list holds s, that entry is removed
// instead (the later ones move down); otherwise s fills the first empty entry, if any.
void MarcarPermutar(int s, int celda);

// Permutes the marked rings (SolucModificada := 1 first). 0 with fewer than two entries (nothing
// done); 1 done, or 6 done and the run "PonerDesplazadas" launched, the list emptied in both
// cases; 2 refused (a block, a ring the timetable refused, or "No poner"): every ring stands where
// it stood and the list is kept.
int PermutarSesiones();
