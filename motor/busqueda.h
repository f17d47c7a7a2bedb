#pragma once
// The placement search: the list of rings that stand in the way of a ring at a start cell, and the
// displacement chain, the rings the search has placed at the current level or above and may not
// move again (bit 2 of a session's Marcas, on every real member of the ring).

// Entries of a conflict list; a cell with more rings in the way than fit is refused.
constexpr int MaxConflictos = 20;
// Entries a ring is looked for when it is listed again: a ring among them is not added twice.
constexpr int ConflictosVistos = 10;

// Bits of TSesion::Marcas.
constexpr int MarcaFija = 1;
constexpr int MarcaMarcada = 2;
constexpr int MarcaEnCadena = 4;

struct TSesion;

// Cells from a member's own start to the end of what it must keep together: its Longitud when
// above one unit, else the units from it to the end of its session.
int ExtensionMiembro(const TSesion &m);

// The conflict list of the evaluation in hand: ring heads in the order met, then -1.
extern int Conflictos[MaxConflictos];

// Lists the ring of s (by its head) in lista: 1 when stored in the first free entry; 0 when a
// member of the ring is among the first ten entries already or all twenty are in use.
int AnadirConflicto(int *lista, int s);
// The entries of lista before the first -1 (MaxConflictos when it is full).
int NumConflictos(const int *lista);

// Sets (MarcarEnCadena) or clears (DesmarcarEnCadena, keeping bits 0 and 1) the chain mark on every
// real member of the ring of s.
void MarcarEnCadena(int s);
void DesmarcarEnCadena(int s);
// Whether session s carries the chain mark.
bool EnCadena(int s);

// 1 when every member of a's ring has a member with the same Linea and Longitud in b's ring (a
// ring is its own twin); 0 for a negative index.
int AnillosGemelos(int a, int b);
