#pragma once
// The week-marks editor without its window: which record it shows (CargarPref), the marks its
// grid shows and what a key typed in a cell does to them, the totals under the grid, the
// write-back of the week marks (CUAD1, CUAD2) and the macro (PREF) into the master table and the
// engine arrays, and the editor's one-slot clipboard. Also the preference summary as a table of
// texts. The window (datos/gui/FormPref.h) only paints this state and routes its events here.
//
// Marks are one character per cell of the 280-cell week: '.' free, 'p' undesired, 'x' and 'z'
// prohibited, 'o', 'a', 'd' further marks. A grid cell is (hour, column) with the hour 0-based and
// the column 0-based over the days' halves: column 2d is the first half hour of day d, 2d + 1 the
// second.
//
// Writes run with the data module's CargaMasiva at 1 (the frame's change handlers then leave the
// record alone) and put it back on every way out; they set DatosModificados only when they change
// what was stored.

#include "datos/paginasdatos.h"
#include "motor/modelo.h"

#include <string>
#include <vector>

class TTabla;

// The macro text held: a whole canonical text of ten codes (a PREF field keeps 80 characters).
inline constexpr int LargoTextoPref = 128;

struct TEstadoPref {
    // What is shown: 0 nothing, 'g' a group, 'p' a teacher, 'a' a room, 's' a session line.
    char TipoPref = 0;
    // The abbreviation of the group, teacher or room; for a session line its subject.
    char AbrevPref[6] = {};
    // The slot of the group, teacher or room shown (its ID); NINGUNO when none.
    int IdPref = NINGUNO;
    // The session line shown; null when none.
    TLineaAsig *LineaPref = nullptr;
    // The table the group, teacher or room was read from; the write-backs go only to it, and
    // only while it rests on that record.
    TTabla *MaestraPref = nullptr;
    // The record's own marks (CUAD1 + CUAD2): what the grid's write-back stores.
    char CuadroPref[NumCeldasSemana];
    // The marks the grid shows; every editable cell reads and writes here.
    char MarcasVistas[NumCeldasSemana];
    // The marks the macro produces (group, teacher, room); a session line's merged mask.
    char MarcasMacro[NumCeldasSemana];
    // The macro text (PREF), NUL-ended.
    char TextoPref[LargoTextoPref + 1] = {};
    // 1 when MarcasVistas lays the macro over CuadroPref; 0 for a session line (read-only grid).
    int MacroMezclada = 0;
    // The editor's clipboard; it survives every change of the record shown.
    char CuadroCopiado[NumCeldasSemana];
    char TextoCopiado[LargoTextoPref + 1] = {};
    bool HayCopia = false;
    // The cursor moves on after a mark is typed.
    int AvanzarCelda = 0;

    TEstadoPref();
    // Nothing shown: kind 0, no line, no abbreviation, every mark '.', no macro.
    void Vaciar();
};

// Cell of the week of a grid cell.
int CeldaPref(int hora, int columna);
// Whether the grid shows the data column (0-based): within the week's days, and a second half
// hour only when half hours are used.
bool ColumnaPrefVisible(int columna);
// The cell after (hora, columna) when a mark moves the cursor on: the next shown column of the
// row, or the first column of the next row after the row's last shown one; the last cell of the
// grid stays where it is.
void SiguienteCeldaPref(int &hora, int &columna);

// Where the data frame's cursor rests, for CargarPref.
struct OrigenPref {
    PaginaDatos pagina = PaginaDatos::Ninguna;
    TTabla *actual = nullptr;    // the current page's table (null on the cross table)
    int columna = 0;             // the sessions grid's column, the row indicator being 0 (N is 1)
    int lineaPGA = NINGUNO;      // the cross table's current cell's line
    // The list tables of groups, teachers and rooms (a sessions column's record is found there)
    // and the departments table (the departments page's master).
    TTabla *grupList = nullptr, *profList = nullptr, *aulaList = nullptr, *depart = nullptr;
};

// Loads the record at the cursor into the state (the data frame's side forms call it). `maestra`
// is the frame's master table: left alone on the departments page (and then the state too); on the
// sessions page it becomes the list table of the grid column (or null). On the sessions page a
// line is the row's own slot (its ID), whatever other lines look alike.
void CargarPref(TEstadoPref &e, const OrigenPref &o, TTabla *&maestra);

// The grid's marks for the record loaded (MostrarPref's marks): for a group, teacher or room the
// macro's marks laid over its own; for a session line its merged mask (which also becomes
// CuadroPref and MarcasMacro); all '.' when nothing is shown. Returns the caption text after the
// title and ": ".
std::string PrepararVistaPref(TEstadoPref &e);

// The two texts under the grid: the record's name line and "Tot:%3.1f Real:%3.1f Disp:%3.1f ",
// figures in hours.
struct RecuentoPref {
    std::string nombre, recuento;
    int tot = 0, real = 0, disp = 0;   // half-hour units
};
RecuentoPref RecuentoDePref(const TEstadoPref &e);

// A key typed on the grid cell (hora, columna); sets DatosModificados. Space cycles the mark shown
// ('.' 'p' 'x' 'z' 'a' 'd' 'o' '.') and keeps the cursor; Enter only moves on; 'P' 'X' 'Z' 'A' 'D'
// 'O' count as lower case; any other key gives '.'. The mark then ends its edit (TerminarEdicionPref).
// Returns whether the cursor moves on.
bool TeclearPref(TEstadoPref &e, char tecla, int hora, int columna);
// The edit of cell c ends: a session line's mark is put back; a cell the macro sets is put back;
// any other cell's mark goes into CuadroPref (without half hours into both halves of the hour).
void TerminarEdicionPref(TEstadoPref &e, int c);

// Where the write-backs go.
struct DestinoPref {
    TTabla *maestra = nullptr;    // the master table of a group, teacher or room
    TTabla *sesiones = nullptr;   // on the sessions page, the sessions table resting on the line
    int *cargaMasiva = nullptr;   // the data module's flag
};

// Stores the macro typed (EditPrefExit): the text made canonical, written into the record (PREF
// of the master table or the sessions table) and into the engine record's condition codes (the
// line shown, or the slot of the master row's ID). A table that is not the one the record was
// read from, or that rests on another record, is not written. Returns the canonical text.
std::string GuardarMacroPref(TEstadoPref &e, const std::string &texto, const DestinoPref &d);
// Stores the week marks of a group, teacher or room (gridPrefExit) into CUAD1 and CUAD2 of the
// master row and into the Cuadro of the slot of its ID.
void GuardarCuadroPref(TEstadoPref &e, const DestinoPref &d);

// The clipboard. Cut and paste store a session line's macro at once (through GuardarMacroPref);
// a group's, teacher's or room's marks and macro wait for the editor's exits.
void CopiarPref(TEstadoPref &e);
void CortarPref(TEstadoPref &e, const DestinoPref &d);
void PegarPref(TEstadoPref &e, const DestinoPref &d);

// The preference summary of the lines (tag 1), groups (2), teachers (3) or rooms (4) that fit the
// patterns (their first four characters, trimmed): NumDias x 2 + 1 columns, NumHoras + 3 rows of
// texts, row by row, and the columns of width 0 (the second halves without half hours).
struct ResumenPref {
    int columnas = 0, filas = 0;
    std::vector<std::string> celdas;   // filas x columnas, cp1252
    std::vector<bool> anchoCero;       // one per column
    const std::string &Celda(int fila, int columna) const { return celdas[fila * columnas + columna]; }
};
ResumenPref CalcularResumenPref(int tag, const std::string &asig, const std::string &grup,
                                const std::string &prof, const std::string &aula);
