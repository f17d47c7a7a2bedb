#pragma once
// Connection keys and connection grids. AsignaClaves turns the connection numbers of the subject
// lines into the connection table BloquesConex: per connection its line list, its kind and its
// grid of TCeldaConex cells (one column per slot of the connection, one row per line of a plain
// connection or per level of a flexible one, and an extra row carrying the column groups). It
// also refreshes the IDs each line's abbreviations name and the work records AuxLineasAsig.
// A grid the user arranged (or a data-set file brought) survives a rebuild while its rows still
// hold the same cells. The flexible grids are built in motor/conexflex.

#include <functional>

struct TCeldaConex;

// Rebuilds the keys when RehacerClaves is set; 1 on success or when nothing was to be done,
// 0 after a failure (message shown).
int AsignaClaves();

// Builds the grid of connection n (plain here, flexible through RepartirConexFlexible) and then
// keeps the previous arrangement when it still fits. 0 when n has no lines, when memory runs out
// or when a flexible connection has no valid level; else 1.
int RepartirSesionesConex(int n);

// Numbers the column groups of connection n's grid into its extra row and sets the offsets of the
// cells inside their group.
void AgruparColumnasConex(int n);

// Sets a cell to its empty values.
void IniciarCeldaConex(TCeldaConex *celda);

// Notes in the grid of connection n (NINGUNO: of every connection) where each of its sessions is:
// the cell of a session's row and column takes its start cell and its index. The distribution
// shows the grid from these notes, and the data-set file keeps them; every session of the
// connection is noted, in index order, whatever was noted before.
void AnotarSesionesEnRejilla(int n);

// Frees the work records AuxLineasAsig.
void LiberarAuxLineasAsig();

// Shared by the plain and flexible builds ------------------------------------------------------

// Gives connection n a fresh grid of `filas` rows (plus the extra row), all cells empty, and sets
// NumFilas and NumColumnas. On lack of memory shows "EN ASIGNACLAV 2", frees the work records and
// returns 0.
int ReservarRejillaConex(int n, int filas);

// Lays the connected sessions of `linea` into row `fila` of connection n's grid, walking its
// pattern: each length item fills one cell per unit, each cell told `conexion` and its place in
// its block (the units of one long item, or those of a parenthesised group). In a plain grid
// (`inicio` empty) the items follow one another from column 0 and a '.' leaves a column empty
// (inside parentheses, one kept in the group). In a flexible grid each item starts at the column
// `inicio(columns it takes)` finds, and a '.' only ends the block; false when it finds none
// (-1), the items laid before it staying.
bool LlenarFilaConex(int n, int fila, int linea, int conexion,
                     const std::function<int(int)> &inicio = nullptr);

// The keep step: when the grid that connection n had before this rebuild still fits (same size,
// no clash, each row holding the same cells in some order), it replaces the new one.
void ConservarRejillaPrevia(int n);
