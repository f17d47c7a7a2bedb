#pragma once
// Internal to the mask and measure code: the decoding of one 4-character condition entry and the
// few hour-text and pattern helpers it needs. Kept here, small and private, until the shared
// condition-code helpers take their place.

#include "motor/modelo.h"

#include <cstring>

namespace condloc {

constexpr unsigned char MediaHora = 0xBD;   // '½' in cp1252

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
inline bool Vacias(const char *codigos) { return !codigos || !codigos[0]; }

// Half-hour units of an hour text ("2" 4, "1\xBD" 3, "\xBD" 1, " 3" 6, "" 0): its first three
// characters, trimmed, cut at the first character that is neither a digit nor '½' and at a '½'
// that is not last; twice the number, plus 1 for a final '½'.
inline int HorasAMedias(const char *texto)
{
    char t[4] = {};
    for (int i = 0; i < 3 && texto[i]; ++i) t[i] = texto[i];
    int fin = static_cast<int>(std::strlen(t));
    while (fin > 0 && t[fin - 1] == ' ') --fin;
    int ini = 0;
    while (ini < fin && t[ini] == ' ') ++ini;
    for (int i = ini; i < fin; ++i) {
        auto c = static_cast<unsigned char>(t[i]);
        if (c != MediaHora && (c < '0' || c > '9')) fin = i;
    }
    int valor = 0;
    for (int i = ini; i < fin; ++i) {
        auto c = static_cast<unsigned char>(t[i]);
        if (c == MediaHora) return i == fin - 1 ? valor * 2 + 1 : valor * 2;
        valor = valor * 10 + (c - '0');
    }
    return valor * 2;
}

// The n-th item (0-based) of a session pattern: '(' ')' '.' as they stand, a digit followed by
// '½' twice the digit plus 1, any other character c 2 x (c - '0'); 0 past the end.
inline char LongitudEnPatron(const char *patron, int n)
{
    for (int i = 0, item = 0; patron[i]; ++i, ++item) {
        char c = patron[i];
        char valor;
        if (c == '(' || c == ')' || c == '.')
            valor = c;
        else if (c >= '0' && c <= '9' && static_cast<unsigned char>(patron[i + 1]) == MediaHora)
            valor = static_cast<char>(2 * (c - '0') + 1), ++i;
        else
            valor = static_cast<char>(2 * (c - '0'));
        if (item == n) return valor;
    }
    return 0;
}

// Sum of the length items of a pattern ('(' ')' '.' not counted).
inline int SumaLongitudes(const char *patron)
{
    int suma = 0;
    for (int n = 0;; ++n) {
        char v = LongitudEnPatron(patron, n);
        if (v == 0) return suma;
        if (v != '(' && v != ')' && v != '.') suma += v;
    }
}

// Wildcard match, case kept: equal texts; a single '*'; a pattern ending in '*' fits the names
// beginning with what precedes it; a pattern whose only '*' is first fits the names holding the
// rest; any other pattern only an equal name.
inline bool CoincideComodin(const char *patron, const char *nombre)
{
    if (std::strcmp(patron, nombre) == 0) return true;
    const char *ultimo = std::strrchr(patron, '*');
    if (!ultimo) return false;
    std::size_t largo = std::strlen(patron);
    if (ultimo == patron + largo - 1)
        return std::strncmp(nombre, patron, largo - 1) == 0;
    if (ultimo == patron) return std::strstr(nombre, patron + 1) != nullptr;
    return false;
}

} // namespace condloc
