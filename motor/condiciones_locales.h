#pragma once
// Internal to the mask and measure code: the reading of one condition entry into its day, kind,
// range and count, and the sum of the lengths of a split pattern.

#include "motor/condiciones.h"
#include "motor/modelo.h"

#include <cstring>

namespace condloc {

// One entry of a Condiciones field: day ('A'..'G', '@', '1'..'9'), kind, and its range of
// half-hours [desde, hasta) of the day. desde is 0 when its character lies below '0'; hasta is held
// at the day's end. For a block entry the count is the third character's digit.
struct Entrada {
    char dia;
    char tipo;
    int desde;
    int hasta;
    int cuenta;
};

inline Entrada LeerEntrada(const char *codigos, int k)
{
    const char *e = codigos + 4 * k;
    Entrada r{e[0], e[1], e[2] - '0', e[3] - '0', e[2] - '0'};
    if (r.desde < 0) r.desde = 0;
    if (r.hasta > NumHoras * 2) r.hasta = NumHoras * 2;
    return r;
}

inline bool DiaNombrado(char d) { return d >= 'A' && d <= 'G'; }
inline bool NumeroDias(char d) { return d >= '1' && d <= '9'; }
inline bool EsMarca(char t) { return t && std::strchr(".pxzoad", t); }
// A number-of-days entry: a digit day with a mark kind (a digit before a block or interval item
// is no count of days).
inline bool EntradaDias(const Entrada &e) { return NumeroDias(e.dia) && EsMarca(e.tipo); }
inline bool Vacias(const char *codigos) { return !codigos || !codigos[0]; }

// Sum of the length items of a split pattern ('(' ')' '.' not counted).
inline int SumaLongitudes(const char *patron)
{
    int suma = 0;
    for (int n = 0;; ++n) {
        char v = LongitudEnPatron(patron, n);
        if (v == 0) return suma;
        if (v != '(' && v != ')' && v != '.') suma += v;
    }
}

} // namespace condloc
