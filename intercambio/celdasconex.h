#pragma once
// Small rules on connection grid cells shared by the distribution's steps.

#include "motor/modelo.h"

namespace celdasconex {

// A connection number the distribution shows: 1 to 999.
inline bool ConexValida(int n) { return n >= 1 && n < MaxConex; }

// The session a cell stands for, when it names one.
inline const TSesion *SesionDe(const TCeldaConex &c)
{
    if (!Sesiones || c.NumSesion < 0 || c.NumSesion > UltimaSesion || c.NumSesion >= MaxSesiones)
        return nullptr;
    return &Sesiones[c.NumSesion];
}

// The cell's session belongs to a flexible connection too.
inline bool DeConexFlexible(const TCeldaConex &c)
{
    const TSesion *s = SesionDe(c);
    return s && ConexValida(s->NCONFLEX);
}

inline bool Colocada(const TCeldaConex &c) { return LineaReal(c) && c.Inicio >= 0; }

// The line's plain connection, NINGUNO when it has none.
inline int PlanaDe(const TCeldaConex &c)
{
    if (!LineaReal(c)) return NINGUNO;
    const int n = LineasAsig[c.Linea].NCON;
    return ConexValida(n) ? n : NINGUNO;
}

// Two lines share a teacher or a room (NINGUNO matches nothing).
inline bool Comparten(int x, int y) { return x != NINGUNO && x == y; }

// A grid changed: the data set is written with it.
inline void Marcar() { DatosModificados = 1; }

} // namespace celdasconex
