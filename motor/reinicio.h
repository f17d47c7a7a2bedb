#pragma once
// The engine's resets: each puts one part of the engine's run state back to its value at program
// start. The program calls them when a data set is closed or a new one begins; the test fixtures
// call the same functions before each test, so both start from one definition of "clean". The
// data and the solution arrays have theirs in motor/modelo.h (VaciarDatos, VaciarSolucion).

// Every generation parameter (motor/parametrosgen.h) and GenAvanzada.
void ReiniciarParametrosGen();

// The run state of motor/generacion.h: no run, no dialog (FormGenerar null), no mode, the next
// seed taken from the clock, and the random draws starting again as at start-up.
void ReiniciarGeneracion();

// The week and the data set's options: 5 days of 6 hours, no cuts (one day part), teachers'
// day limits 5 and 2, whole hours and every option off.
void ReiniciarParametrosGenerales();

// The state of the data set and its solution: nothing loaded, modified, checked or current, no
// half-hour sessions, the keys to be rebuilt, checks on.
void ReiniciarEstadoDatos();

// The placement state left between runs: no session to put, no displaced sessions, no
// combinations kept.
void ReiniciarColocacion();

// Everything above, the advanced engine's weights back to their defaults, and the data and the
// solution emptied (when their arrays are allocated).
void ReiniciarMotor();
