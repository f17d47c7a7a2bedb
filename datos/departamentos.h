#pragma once
// Department lines (AsigDepart.DBF and the array AsigDeparts): the transfers between table and
// array, the totals of a department, the group lists and the creation of subject lines and
// subjects of teachers from the marked lines of a department ("Crear Asignaturas").
//
// The array is the master copy. A load empties the table and fills it from the array with the
// data module's CargaMasiva held at 1; a store of one row resets its slot and writes the row into
// it, unless the row's subject is empty, "-" or "."; the store of every row first frees all the
// slots, so rows that were not stored are gone from the array afterwards.

#include "motor/modelo.h"

#include <string>
#include <vector>

class TTabla;

// The line number N each slot had when it was last stored; the creation's error rows point at it.
extern int NLineaAsigDepart[MaxAsigDepart];

// Whether a department line's subject makes it a line: an empty one, "-" (what a new line holds
// until a subject is given) and "." do not; such a row is neither stored nor exported.
bool EsAsigDeLinea(const std::string &asig);

// --- Transfers -----------------------------------------------------------------------------------
// Array to table: one row per slot in use below NumAsigDepart, N running from 1; first row after.
void CargarTablaAsigDepart(TTabla &t);
// Table to array: every slot reset, then every row (the table's filters lifted meanwhile and put
// back after) stored into the slot its ID names; the table goes back to the row it was on. No
// check runs; the frame (when installed) lays out its panels.
void GuardarTablaAsigDepart(TTabla &t);
// The current row into slot `id`; nothing for an id outside the array or a row whose ASIG is
// empty, "-" or ".". Raises NumAsigDepart to id + 1 when needed.
void GuardarRegistroAsigDepart(TTabla &t, int id);
// Every row the table shows (the current department's, after a title sort) stored in its order;
// the other departments' slots keep their lines, and NumAsigDepart is one past the last slot in
// use afterwards. The table goes back to the row it was on.
void GuardarFilasAsigDepart(TTabla &t);

// The teacher field PR1..PR10 of a column of the departments grid, columns counted as the user
// sees them with the indicator column as 0 (13, 16, .. 40); empty for any other column.
std::string CampoProfesColumnaDepart(int columna);

// Writes the current abbreviation of the subject name and of each teacher a department line refers
// to by index over the line's texts, so that a renamed subject or teacher stays on the line (its
// next store looks them up by text). True when a line changed.
bool PropagarADepartamentos();

// --- Totals ---------------------------------------------------------------------------------------
// The teachers of the working teachers table whose DEPART is `dep` exactly (letter case counts),
// read through a cursor of its own; 0 without a teachers table.
int ProfesDeDepartamento(const std::string &dep);
// Every row the table shows gets THORAS := NGRUPOS x hours of NHORAS (posted); returns the sum.
// The table goes back to the row it was on.
float CalcularHorasDepart(TTabla &t);
// The same sum from the rows as the view shows them, without storing or moving anything: for a
// moment when a row is being typed into.
float SumarHorasDepart(TTabla &t);
// A total as the page shows it: the shortest text that reads back as the value ("4.5", "12").
std::string TextoTotalHoras(float total);

// --- Group lists ------------------------------------------------------------------------------------
// A list of group letters separated by commas ("A, B,C"): blanks around an item and empty items
// are ignored; each item names the first group in use of the level and course whose letter
// (GRUPO) it equals.
struct ListaGruposDepart {
    std::vector<int> grupos;     // IDs of the groups named, first naming order, each once
    int items = 0;               // items in the text
    int desconocidos = 0;        // items naming no group of the level and course
    int repetidos = 0;           // items naming a group an earlier item named
};
ListaGruposDepart BuscarGruposDepart(const std::string &nivel, const std::string &curso,
                                     const std::string &lista);

// --- Subject lines from department lines -------------------------------------------------------
// Checks every marked line of department `dep` in the array (error rows under "EN DEPARTAMENTOS",
// TABLA "DEPART"), and only when none failed and the new lines fit in the free slots, writes one
// subject line per group (overwriting a line of the same subject and group, after a question, default
// No, when that line holds a room, a connection or more that the new one lacks) and the subjects of
// teachers of the lines with an indeterminate teacher, and marks the data set modified. The
// error table is emptied first; EnComprobacion is held at 1 while the lines are checked.
struct ResultadoCrearAsignaturas {
    bool errores = false;        // error rows were written; nothing was created
    int lineas = 0;              // subject lines written (new or overwritten)
    int asigProfs = 0;           // subjects-of-teachers lines written
    bool cancelado = false;      // the user kept the lines a replacement would empty; nothing written
};
ResultadoCrearAsignaturas CrearAsignaturasDepart(const std::string &dep);
