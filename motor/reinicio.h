#pragma once
// The engine's resets: each puts one part of the engine's run state back to its value at program
// start, for whoever changed it (the test fixtures after their runs). The data and the solution
// have theirs in motor/modelo.h (VaciarDatos, VaciarSolucion).

// Every generation parameter (motor/parametrosgen.h) and GenAvanzada.
void ReiniciarParametrosGen();

// The run state of motor/generacion.h: no run, no dialog (FormGenerar null), no mode, the next
// seed taken from the clock.
void ReiniciarGeneracion();
