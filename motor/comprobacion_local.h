#pragma once
// Internal to the member check and the placement criteria: the cells of a day, concrete
// references and the occupancies they name.

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/modelo.h"

#include <cstdint>
#include <initializer_list>

namespace comploc {

inline int CeldasDia() { return 2 * NumHoras; }

// A concrete reference: an index below INDETERMINADO.
inline bool Concreto(int ref) { return ref >= 0 && ref < INDETERMINADO; }

// The first concrete reference of a list, else NINGUNO.
inline int PrimeroConcreto(std::initializer_list<int> refs)
{
    for (int r : refs)
        if (Concreto(r)) return r;
    return NINGUNO;
}

// The occupancy of slot id of a resource array, or null when id names no slot.
inline int *Ocupacion(TRecurso *arr, int cap, int id)
{
    return arr && Concreto(id) && id < cap ? arr[id].Ocupacion : nullptr;
}
inline int *OcupGrupo(int id) { return Ocupacion(Grupos, MaxGrupos, id); }
inline int *OcupProfe(int id) { return Ocupacion(Profes, MaxProfes, id); }
inline int *OcupAula(int id) { return Ocupacion(Aulas, MaxAulas, id); }

// The session an occupancy holds at a cell, or -1 when the cell is free or outside the week.
inline int SesionEn(const int *ocup, int celda)
{
    if (!ocup || celda < 0 || celda >= NumCeldasSemana) return -1;
    int s = ocup[celda];
    return s >= 0 && s < MaxSesiones ? s : -1;
}

// The index of m in Sesiones, or -1 when m is a record of its own.
inline int IndiceDe(const TSesion &m)
{
    const auto p = reinterpret_cast<std::uintptr_t>(&m), base = reinterpret_cast<std::uintptr_t>(Sesiones);
    if (p < base || p >= base + sizeof(TSesion) * MaxSesiones || (p - base) % sizeof(TSesion) != 0) return -1;
    return static_cast<int>((p - base) / sizeof(TSesion));
}

// A ring the search may not move: fixed, or placed by the current displacement chain.
inline bool Inamovible(int s) { return (Sesiones[s].Marcas & (MarcaFija | MarcaEnCadena)) != 0; }

} // namespace comploc
