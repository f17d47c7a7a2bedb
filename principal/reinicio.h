#pragma once
// The resets of the data-set files' and the data module's run state: each puts one part of it back
// to its value at program start. The main window calls ReiniciarCambiosDatos whenever it replaces
// the data set in memory; the test fixtures call ReiniciarPrincipal before each test. The
// configuration (config.h, the history, the language's name, the panel sizes, the last data
// folder) is read from its files and is not run state: no reset touches it.

// The data frame's change flags: the data unchecked (DatosSinComprobar 1), no lines changed since
// a page commit (SesionesModificadas 0); and nothing kept of what deleted names took from lines.
void ReiniciarCambiosDatos();

// The above, and no data set named: RutaDatos and NombreDatos empty.
void ReiniciarPrincipal();
