#pragma once
// Flexible connection grids: the lines of one flexible connection are stacked by their level,
// one grid row per level that has lines, and each level's connected sessions are laid into the
// columns so that no column meets a teacher or room twice and a plain connection nested in the
// flexible one keeps its columns. A level whose lines do not fit is tried in other orders.

#include <cstdint>

// The flexible case of RepartirSesionesConex, before its keep step: 0 when the highest level of
// the connection is outside 1..9 (no grid) or memory runs out, else 1. Lines that find no place
// even on the last attempt stay out of the grid and are reported through AvisarErrorDatos.
int RepartirConexFlexible(int n);

// 1 when a session of `linea` in `columna` of connection n's grid would meet, in another row of
// that column, the same teacher or room (directly or through the plain connections involved).
int ConflictoCeldaConex(int n, int linea, int columna);

// Writes the k-th order of the items 0..n-1 into out (n bytes). Order 0 is the falling order
// and, for n >= 3, order n! - 1 the rising one; k must be below n!.
void Permutacion(int n, unsigned k, unsigned char *out);

// 2 x 3 x ... x n in wrapping 32-bit arithmetic; 1 for n <= 1.
std::uint32_t Factorial(int n);
