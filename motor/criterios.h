#pragma once
// The soft criteria of a start cell that the user switches on in the generation dialog: the
// prohibitions and preferences of the week marks and condition codes, the contiguity of a
// teacher's classes, the fewest sessions per teacher and day, and the placement of subjects of
// high weighting. Each judges one member at a ring start cell c at a level; level 0 switches it
// off (acceptable). The member's cell is c + unit x Desplazamiento.

#include "motor/modelo.h"

struct TSesion;

// Per-teacher caches of the fewest-sessions criterion, -1 until computed: the teacher's class load
// in half-hour units, and the days on which his allowed cells are fewer than his minimum.
extern int HorasProfCache[MaxProfes];
extern int DiasSinMinimo[MaxProfes];
// Sets both caches to -1 for every teacher slot; done at the launch of every run.
void VaciarCachesProfes();

// Contiguity level of the check form: no gaps at all.
constexpr unsigned char ContigSinHuecos = 100;

// 0 refused; 1 accepted; 2 accepted and some mark of the member's cells is 'o'.
int ComprobarPreferencias(const TSesion &m, int c, unsigned char prefer);
// The same for Sesiones[k] (k a valid index), for a caller that walks the ring by index.
int ComprobarPreferenciasMiembro(int k, int c, unsigned char prefer);
// 1 when the member keeps its teacher's day compact enough at level contig (0, 1, 2 or 100).
int ComprobarContiguidad(const TSesion &m, int c, unsigned char contig);
// 1 when the teacher (t, or m's when t is -1) can still reach his fewest hours every day. With no
// member and c = -1 it judges the teacher as he stands.
int ComprobarMinSesProf(int t, const TSesion *m, int c, unsigned char nivel);
// 1 when the member's subject weighting suits its group's day and the place PonderAlta asks.
int ComprobarPonderAlta(const TSesion &m, int c, unsigned char pond);
