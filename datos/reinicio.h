#pragma once
// The resets of the data checks and transfers: each puts one part of their run state back to its
// value at program start. The main window calls ReiniciarConjuntoDatos whenever it replaces the
// data set in memory; the test fixtures call ReiniciarDatos before each test, so both start from
// one definition of "clean". The data frame's change flags live below, in principal/reinicio.h.

// What describes the data set in memory: no fault found in the session lines (HayErroresAsig),
// no engine report written to the error table yet (AvisarError lists a report once per
// emptied table), no department line numbers remembered.
void ReiniciarConjuntoDatos();

// Everything above, and the record numbers last handled by the live editing of teachers, groups
// and rooms, which the program keeps for its whole run, across data sets.
void ReiniciarDatos();
