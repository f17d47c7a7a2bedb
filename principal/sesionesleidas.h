#pragma once
// Placing the sessions of a solution just read into the occupancy, shared by the data-set reader
// and the reader of legacy solution files. A session is placed exactly as the engine lays out its
// ring (its base, the cells CeldasMiembro gives it, its effective group, teacher and room), so
// that QuitarAnillo frees what the read wrote and the occupancy check holds after every read.

#include "motor/modelo.h"

#include <vector>

// Turns UsarMediasHoras on when sessions 0..UltimaSesion show half hours in use: one of a single
// unit, or one started at the second half of an hour inside the week. Run before the sessions
// are placed, since the unit of a ring's offsets depends on it.
void MediasHorasDeLasSesiones();

// Places session k (Sesiones[k], its occupancy cells still free of it) when it can stand where it
// was stored: its whole length and its ring's base inside the week, and every cell it covers from
// that base (CeldasMiembro) free or held by its own ring in each of its effective group, teacher
// and room. Otherwise it is read as not placed (Inicio LIBRE, nothing written). A session
// without a real subject line is no placement (Colocada) and writes nothing: its start stays as
// stored when its length lies inside the week, else it reads as LIBRE (silently, as the reader
// of data-set files reads any start outside the week). False when a placed session, stored on a
// real line, is read as not placed.
bool ColocarSesionLeida(int k);

// Puts the sessions read into Sesiones (UltimaSesion the last), turns on the half hours they show
// and places each in turn (ColocarSesionLeida), recovering its '*'-teacher bookkeeping after it
// (through the RecuperacionAlLeer seam when one is installed); the progress meter follows.
// Returns how many sessions stored as placed had to be read as not placed.
int PonerSesionesLeidas(const std::vector<TSesion> &sesiones);

// The warning that `n` sessions stored as placed were read as not placed; nothing when n is 0.
void AvisarSesionesSinSitio(int n);
