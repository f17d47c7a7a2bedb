#pragma once
// The connections distribution without its window: the state of the one distribution form (the
// connection shown, its rows and used columns, the selected level, the per-level exchange
// counters and arrangement history, the block being dragged) and every step that rearranges a
// connection's grid of TCeldaConex cells: recomputing it from the start, asking the engine for
// another distribution, exchanging two column blocks within a level, dragging a block to another
// column and fixing a flexible distribution. It also says what each cell of the form's grid shows.
//
// Grid geometry: grid column = connection column + 1, grid row = connection row + 2; grid row 0
// holds the column numbers, grid row 1 the column-group bar, grid column 0 the row numbers, and a
// flexible connection has one empty column after its used ones to drop a block into.
//
// A cell whose session is placed never moves, no cell outside the connection's grid is read or
// written, and every change of a grid marks the data set as modified (the grids are written with
// it). What needs a window (the question of Actualizar, the repaints, the main window's panels)
// goes through the message-box seam or is left to the form.

#include "motor/modelo.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The colours the grid paints with (Windows values).
constexpr int ColorBlancoConex = 0xFFFFFF;
constexpr int ColorGrisConex = 0x808080;
constexpr int ColorNegroConex = 0x000000;
constexpr int ColorRojoConex = 0x0000FF;

// What one cell of the grid shows.
struct AspectoCeldaConex {
    int fondo = ColorBlancoConex;
    int letra = ColorNegroConex;
    std::string texto;      // the subject's abbreviation or a row or column number, whole, cp1252
    bool ancho = false;     // drawn over the grid line to its right (a session or bar that goes on)
    bool franja = false;    // placed: a white strip at its top with a red line
};

// The size of the form's grid; hidden when the connection has no grid at all.
struct TamanoRejillaConex {
    int columnas = 0;
    int filas = 0;
    bool visible = false;
};

class TDistribucionConex {
public:
    TDistribucionConex();

    // --- State (one set for the program, since there is one form) ----------------------------
    int ConexActual = NINGUNO;          // connection shown; NINGUNO until one is
    int ColsUsadas = 1;                 // 1 + the highest column holding a line (1 when none)
    int FilasConex = 0;                 // the connection's row count
    int FilaSel = 0;                    // selected connection row (level)
    int ColumnasPorCombinacion = 2;     // column blocks an exchange by level moves
    // Per connection row: the chosen columns (increasing) and the permutation pattern, the
    // combinations and permutations tried, and how many there are.
    std::vector<std::array<unsigned char, 10>> CombNivel, PermNivel;
    std::vector<unsigned> NumCombNivel, NumPermNivel, TotalCombNivel, TotalPermNivel;
    // Arrangements of the selected row already shown: the line index of each of its first
    // ColsUsadas cells; -1 in the first entry marks an empty slot. NumHistorial is the next slot
    // to write (it wraps after the last).
    static constexpr int MaxHistorial = 1000;
    std::vector<std::array<short, NumCeldasSemana>> HistorialFila;
    int NumHistorial = 0;
    // The block being dragged: its first column (-1 when none) and width; its first cell is the
    // selected row's cell there (CeldaArrastrada).
    int ColOrigenArrastre = -1;
    int LongArrastre = 0;
    // 1 while the per-row counters prepared by MostrarConexion still hold.
    int CombinacionesPreparadas = 0;

    // --- Showing ----------------------------------------------------------------------------------
    // Shows connection n (nothing more for a number outside 1..999): counts its rows and used
    // columns, prepares the per-row counters of a flexible one and the history of the selected
    // row, and marks in the grid which cells are placed from the sessions.
    void MostrarConexion(int n);
    // A connection from 1 to 999 is shown and has its entry.
    bool HayConexion() const;
    bool Flexible() const;   // kinds 1 and 2
    TBloqueConex *Bloque() const;
    // The grid's size for the connection shown.
    TamanoRejillaConex Tamano() const;
    // The cell of the connection shown; null outside its grid.
    TCeldaConex *Celda(int fila, int columna) const;
    TCeldaConex *CeldaArrastrada() const;
    // 1 + the highest column holding a line in the connection rows, 1 when none.
    static int ContarColsUsadas(const TBloqueConex &b);

    // What grid cell (col, fila) shows; (colActual, filaActual) is the grid's current cell.
    AspectoCeldaConex AspectoCelda(int col, int fila, int colActual, int filaActual) const;
    // The day and hour of the placed cell at grid cell (col, fila): "Día: 2, Hora: 1.5"
    // (translated words); empty for an unplaced cell, a header, or a session of a flexible
    // connection seen in its plain one.
    std::string TextoDiaHora(int col, int fila) const;
    // The selected row from a grid row, kept within the connection's rows.
    void SeleccionarFila(int filaRejilla);

    // --- Commands ---------------------------------------------------------------------------------
    // "Actualizar/Primera/Quitar": when some cell is placed, asks (warning, Yes/No) and on Yes
    // removes those sessions' rings; then empties the error table (and calls ajustarPaneles, the
    // main window's layout of its error panel), recomputes this connection's first distribution
    // while the others keep theirs, and rebuilds the sessions. False when nothing was done (no
    // connection, or the answer was No).
    bool Actualizar(const std::function<void()> &ajustarPaneles = {});
    // "Otra combinación": the engine's next distribution; true when there was one. When none is
    // left the next call starts from the first again.
    bool OtraCombinacion();
    // "Fijar": a flexible connection becomes kind 2 (fixed) or 1. True when the kind changed.
    bool Fijar(bool fijada);
    // "Otra combinación por nivel" on grid row filaRejilla: exchanges two column blocks of that
    // level into an arrangement not seen before. True when the row changed; when the level's
    // combinations run out the row is left as it was. Does nothing on a plain connection.
    bool OtraCombinacionPorNivel(int filaRejilla);

    // --- Block dragging (flexible connections) ----------------------------------------------------
    // A press on grid row filaRejilla, connection column `columna` (-1 when outside the columns).
    // True when a drag starts.
    bool PulsarRaton(int filaRejilla, int columna);
    // The release over connection column `columna` (-1 left of the columns, anything at or past
    // ColsUsadas drops after the last used column). True when a block moved. Ends any drag,
    // regroups the columns and recounts the used columns.
    bool SoltarRaton(int columna);

    // --- Steps, public for the tests ----------------------------------------------------------------
    bool CombinacionValida() const;
    bool ComprobarColumna(int linea, int columna) const;
    bool AplicarCombinacionNivel();
    bool YaVista() const;

private:
    void PrepararHistorial();
    bool AvanzarCombinacion();
    bool PermutacionCabe(int ancho) const;
    void IntercambiarBloques(int ancho);
    void GuardarEnHistorial();
    bool CeldaColocadaEnFilas() const;
    bool EmpezarArrastrePlana(int columna);
    // The drop's steps; g is the dragged line's plain connection (NINGUNO when none).
    bool Mueve(int g, int fila, const TCeldaConex &origen) const;
    std::vector<int> FilasDelBloque(int g) const;
    bool AlgunaColocada(int g, const std::vector<int> &filas) const;
    bool PuedeSoltar(int g, const std::vector<int> &filas, int destino) const;
    void MoverBloque(int g, const std::vector<int> &filas, int destino);

    int filaHistorial_ = -1;   // the row HistorialFila holds arrangements of
};

// The number a header shows: the whole number.
std::string TextoCabeceraConex(int n);
