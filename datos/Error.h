#pragma once
// The data checks and the error table. Every fault a check finds becomes one row of errores.dbf
// (TEXTO, TABLA, LINEA, ITEM), written only by AnadirError; a check never stops at the first fault
// and never shows a message. The checks read the engine arrays (the master copy) and walk the
// working tables only to learn the line number each slot shows on screen (the line-number maps).
//
// Every check returns at once, writing nothing, while ComprobacionesActivas is clear; otherwise it
// holds the data module's EnComprobacion at 1 while it runs and puts it back on every way out.
// The checks change the arrays in place: they remove trailing blanks from the texts they test and
// ComprobarTabla turns wrong week marks into '.'.

#include "motor/modelo.h"

// Set by AnadirError for every row of the session lines (TABLA "ASIG") other than the header of
// their check; cleared by ComprobarAsignaturas before it writes its header. HayErrores (engine
// store) is set by AnadirError for every row that points at a line (LINEA 0 or more).
extern int HayErroresAsig;
// HayErroresAsig cleared and the reports written by AvisarError forgotten: the error table's part
// of the data set's reset (reinicio.h).
void ReiniciarErrores();

// The line-number maps (FilaNomAsig, FilaProf, ...) are the engine store's (motor/modelo.h).

// Width of the TEXTO field; longer texts are stored cut.
inline constexpr int AnchoTextoError = 100;

// Appends one row to the error table and posts it; LINEA >= 0 sets HayErrores, a row of TABLA
// "ASIG" other than the translated header of the session-line check sets HayErroresAsig. Opens
// the table when it is closed; without a data module the row is dropped, the flags still set.
void AnadirError(const char *texto, const char *tabla, int linea, int item);

// AnadirError, unless the same row was written this way since the table was last emptied: the
// engine's data-error reports (AvisarErrorDatos) come here.
void AvisarError(const char *texto, const char *tabla, int linea, int item);

// Empties the error table (closed, emptied, reopened, one blank row started at its end) and
// clears HayErrores.
void VaciarErrores();

// Subject names: header "EN NOMBRES DE ASIGNATURAS", TABLA "NOMASG".
void ComprobarNombresAsig();
void ComprobarLineaNomAsig(int hueco);

// Groups ("Grup"), teachers ("Prof") or rooms ("Aula"), compared without regard to case; indice
// -1 checks every slot, a slot number that slot alone. Clears HayErrores after its header, so
// the result (1 when HayErrores is set at the end, else 0) tells this check's findings; 0 while
// the checks are off or the table has no rows; any other nombre checks nothing and gives 1.
int ComprobarTabla(const char *nombre, int indice);

// Subjects of teachers: header "EN ASIGNATURAS DE PROFESORES", TABLA "ASIGPROF"; the last slot's
// check also cross-checks the group counts against the '*' subject lines.
void ComprobarAsigProf();
void ComprobarLineaAsigProf(int hueco);

// Session lines: header "EN ASIGNATURAS", TABLA "ASIG". Recounts NumLineasAsig, may turn
// UsarMediasHoras on, and tells the data frame (when there is one) whether it found faults so
// that it takes the sessions page's filter off.
void ComprobarAsignaturas();
void ComprobarLineaAsig(int hueco);
