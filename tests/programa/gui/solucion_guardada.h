#pragma once
// What a save and a reread of a solution must keep, session by session: its start cell, its
// fixed and marked flags, and its chosen and reassigned teacher, room and group. The views'
// end-to-end tests compare it before the save and after the reread.

#include "motor/modelo.h"

#include <vector>

struct EstadoSesion {
    int inicio, marcas, profe, aula, profeReasig, aulaReasig, grupoReasig;
    bool operator==(const EstadoSesion &) const = default;
};

inline std::vector<EstadoSesion> EstadoSolucion()
{
    std::vector<EstadoSesion> v;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &x = Sesiones[i];
        v.push_back({x.Inicio, x.Marcas & 3, x.ProfeElegido, x.AulaElegida, x.ProfeReasig, x.AulaReasig,
                     x.GrupoReasig});
    }
    return v;
}
