#pragma once
// Analysis of a flexible connection's grid: steps the rows of the grid through the arrangements
// that stay consistent (blocks keep their columns together and inside the grid, placed cells do
// not move, no teacher or room meets itself in a column). Each call of AnalizarConex leaves the
// grid in the next such arrangement, resuming from the counters in EstadoAnalisisConex, which the
// callers zero to start over. The grid is changed in place.

// Moves connection n's rows to the next consistent arrangement and renumbers the column groups;
// 1 when an arrangement was found, 0 for a plain connection, a grid of fewer than two rows, or
// when every arrangement has been visited.
int AnalizarConex(int n);

// Rotates row L (with the rows a shared plain connection ties to it) one column at a time over
// the movable columns until the arrangement is consistent; returns the steps taken, the count of
// used columns when none was consistent or a tied row above L owns the move, 0 when L is not a row.
int AnalizarFilaConex(int n, int L);
