#pragma once
// What the dialogs of proposed changes show, without a window: the rows of the changes grid and
// the valuation of a combination (the dialog "Cambios"), the browse over the proposals, the
// answer the run receives, and for the changes view the teachers, groups and rooms a combination
// touches, the session each of their cells shows after it and how each cell is coloured.
//
// A combination is a row of Combinaciones (motor/combinaciones.h): rows 0 .. NumCombinaciones - 1
// hold the engine's proposals, row CombManual the moves of a manual placement. Only its first
// NumMovimientos moves are read (never more than the row holds), up to a move of session -1;
// free-text moves (20000) and moves naming a session, or a cell, outside the ones in use are
// passed over. Nothing here changes the table or the timetable; the browse changes only
// CombinacionActual.

#include "motor/modelo.h"

#include <array>
#include <string>
#include <vector>

// --- The changes grid ---------------------------------------------------------------------------
constexpr int ColumnasCambios = 10;
using TFilaCambios = std::array<std::string, ColumnasCambios>;   // cp1252

// The translated column titles: number, subject, group, teacher, room, length, type, connection,
// origin, destination.
TFilaCambios TitulosCambios();

// One grid row per member of a moved ring that has a subject line and starts its block, in the
// order of the moves: the row number ("%3d"), the subject, group, teacher and room abbreviations,
// the length in hours, the type letter, the connection number, and the day and hour of the
// move's origin and destination ("LUNES(1.0)", empty when the move has none).
std::vector<TFilaCambios> FilasCambios(int fila);

// The valuation labels of a row: total, teachers' gaps, gaps per teacher ("%.2f", 0.00 without
// teachers), 'x' cells, 'p' cells, weighting and alternation.
struct TValoracionCambios {
    std::string valor, huecos, media, xp, pp, ponder, alter;
};
TValoracionCambios ValoracionCambios(int fila);

// --- Browsing the proposals and the answer --------------------------------------------------------
enum class Hojeo { Anterior, Siguiente, Primera, Ultima };
// Moves CombinacionActual within 0 .. NumCombinaciones - 1 (0 when there is no proposal).
void HojearCombinaciones(Hojeo paso);

// Modal results of the dialog "Cambios" and of the changes view.
namespace resultado_cambios {
constexpr int Poner = 1;
constexpr int Cerrar = 2;             // "&No poner" of the changes view, or a closed window
constexpr int Parar = 3;
constexpr int PonerDesplazadas = 6;   // the changes view opened from the placement report
constexpr int NoPoner = 7;
} // namespace resultado_cambios

// What ElegirCombinacion answers the run for the dialog's modal result: the row shown for
// "&Poner", -2 for "&Parar", -1 (nothing applied) for anything else.
int RespuestaCambios(int modal);

// --- The changes view -----------------------------------------------------------------------------
// Grids of one kind shown at most.
constexpr int MaxRejillasCambios = 100;

// The teachers, groups and rooms a member of a moved ring is shown under (its effective teacher,
// group and room), each list in slot order and cut to MaxRejillasCambios.
struct TRecursosTocados {
    std::vector<int> profes, grupos, aulas;
};
TRecursosTocados RecursosTocados(int fila);

// How a cell of an entity is coloured: a move leaves it, reaches it, or both.
enum class ColorCambio { Ninguno, Origen, Destino, Ambos };
ColorCambio ColorCeldaCambio(int fila, const TRecurso *recursos, int id, int celda);

// The session that cell of that entity (Grupos, Profes or Aulas and a slot) shows after the
// combination CombinacionActual: the moved session when a move reaches the cell; -2 when a move
// leaves it and none reaches it; -1 when no move concerns it.
int SesionEnCeldaCambio(const TRecurso *recursos, int id, int celda);
