#pragma once
// The transfers between the working tables and the engine arrays, three per table: the load of
// the whole table from its array (CargarTabla*), the store of the whole table into the array
// (GuardarTabla*, which then runs the table's check) and the store of the current row into one
// slot (GuardarRegistro*). The arrays are the master copy; a load empties the table first, and
// every store into a slot makes the slot's ID equal to the slot. Loads hold the data module's
// CargaMasiva at 1 (the new-record and data-change handlers then do nothing) and put it back on
// every way out. The data frame's methods of the same names call these.
//
// Sentinels in the tables: an index the engine holds as NINGUNO shows as an empty field;
// INDETERMINADO (a '*' teacher, a room by pattern) as the '*' text and 29998 in PROFN/AULAN;
// connection numbers as three digits; out-of-range connection numbers and levels as empty fields.

#include <string>

class TDataMod;
class TTabla;
struct TLineaAsig;

// --- Pure conversions shared with the data frame ---------------------------------------------

// A connection number as the tables show it: "%03d" for 1..999, else empty.
std::string TextoConexion(int n);
// A connection level as the tables show it: "%d" for 1..9, else empty.
std::string TextoNivelConexion(int n);
// The leading decimal number of a text (blanks and a sign allowed first); 0 when there is none.
int ValorTexto(const std::string &texto);
// A connection number typed into a table: its value when in 1..999, else NINGUNO.
short ConexionDeTexto(const std::string &texto);
// A connection level typed into a table: its value when in 1..9, else NINGUNO.
short NivelDeTexto(const std::string &texto);

// The week marks as the two texts CUAD1 (cells 0..199) and CUAD2 (cells 200 and on) of the week
// in use (NumDias x NumHoras x 2 cells).
std::string TextoCuad1(const char *Cuadro);
std::string TextoCuad2(const char *Cuadro);
// Stores CUAD1 and CUAD2 into the cells of the week in use: every such cell becomes '.', then
// takes the character its text holds at its place. Cells beyond the week in use are not written.
void TextosACuadro(char *Cuadro, const std::string &cuad1, const std::string &cuad2);

// --- Subject names, teachers, groups and rooms -------------------------------------------------
void CargarTablaNomAsg();
void CargarTablaProf();
void CargarTablaGrup();
void CargarTablaAula();
void GuardarTablaNomAsg();
void GuardarTablaProf();
void GuardarTablaGrup();
void GuardarTablaAula();
void GuardarRegistroNomAsg(int hueco);
void GuardarRegistroProf(int hueco);
void GuardarRegistroGrup(int hueco);
void GuardarRegistroAula(int hueco);

// --- Session lines -----------------------------------------------------------------------------
void CargarTablaAsig();
// Stores every row of the sessions table, keeping the frame's filters across the store (of the
// filter dialog's conditions, the first twenty).
void GuardarTablaAsig();
// Stores the current row of the frame's current table (the sessions table when no frame is
// installed) into the slot.
void GuardarRegistroAsig(int hueco);
// The same from a given table (the sessions table or its second view of an entity's lines).
void GuardarRegistroAsig(TTabla &tabla, int hueco);
// A free line: every byte zero, then its ID, its indexes and its connection fields NINGUNO.
void VaciarLineaAsig(TLineaAsig &linea);
// The line's subject-name, group, teacher, room and activity indexes looked up from its texts,
// as the store of a row does ('*' teacher and room patterns INDETERMINADO, unknown NINGUNO).
void ResolverIndicesLinea(TLineaAsig &linea);

// The working tables as an import filled them (subject names, teachers, groups, rooms, lines),
// stored into the arrays with the checks off: names and lines a second time once the lines are
// in, since a name's activity flag reads them. The checks come back on however the stores end.
void GuardarTablasImportadas(TDataMod &d);

// --- Subjects of teachers and connections ------------------------------------------------------
// Adds the subjects-of-teachers slot each '*' line needs (its subject, and its group's level and
// course) when there is none; recounts NumAsigProf.
void CompletarAsigProf();
void CargarTablaAsigProf();
void GuardarTablaAsigProf();
void GuardarRegistroAsigProf(int hueco);
// Fills conex.dbf from the connection blocks in use, bounding their colours and styles first.
void CargarTablaConex();
