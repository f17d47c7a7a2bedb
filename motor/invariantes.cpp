/*
 * Checks the occupancy arrays of groups, teachers and rooms against the sessions in two passes
 * that share the table Clases. MiembrosEnSusCeldas walks from each placed session to the cells it
 * covers. CeldasReclamadas walks from each occupied cell back to the session it names. Both append
 * formatted lines to one list, so ComprobarOcupacion reports the first pass's failures before the
 * second's.
 */
#include "motor/invariantes.h"

#include "motor/anillos.h"
#include "motor/modelo.h"

#include <cstdio>

namespace {

struct Clase {
    const char *nombre;
    // A reference to the global array pointer, so Clases sees the arrays even though they are
    // allocated after its static initialization.
    TRecurso *&arr;
    int cap;
    int (*efectivo)(const TSesion &);
};

Clase Clases[] = {
    {"group", Grupos, MaxGrupos, GrupoEfectivo},
    {"teacher", Profes, MaxProfes, ProfeEfectivo},
    {"room", Aulas, MaxAulas, AulaEfectivaEnUso},
};

// snprintf cuts text longer than 199 characters and always ends the buffer with a NUL.
template <typename... A> std::string Texto(const char *formato, A... args)
{
    char buf[200];
    std::snprintf(buf, sizeof buf, formato, args...);
    return buf;
}

// Every placed member's cells hold it (or its ring) in each of its resources.
void MiembrosEnSusCeldas(std::vector<std::string> &fallos)
{
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!Colocada(s)) continue;
        int desde, hasta;
        CeldasMiembro(s, BaseAnillo(s), desde, hasta);
        for (const Clase &k : Clases) {
            int id = k.efectivo(s);
            // A missing reference or an id beyond the array is skipped here rather than reported.
            if (id == NINGUNO || id >= k.cap) continue;
            const int *ocup = k.arr[id].Ocupacion;
            for (int c = desde; c < hasta; ++c) {
                if (ocup[c] < 0)
                    fallos.push_back(Texto("session %d: cell %d of %s %d is free", i, c, k.nombre, id));
                else if (!MismoAnillo(ocup[c], i))
                    fallos.push_back(Texto("session %d: cell %d of %s %d used by session %d of another ring",
                                           i, c, k.nombre, id, ocup[c]));
            }
        }
    }
}

// Why session v may not stand in cell c of slot id, or null when it may.
const char *ReclamoInvalido(const Clase &k, int id, int c, int v)
{
    // Checked before Sesiones[v] is read, so an out-of-range index is reported instead of being
    // read.
    if (v > UltimaSesion || v >= MaxSesiones) return "a session beyond the last";
    const TSesion &s = Sesiones[v];
    if (!LineaReal(s)) return "a member without a line";
    if (s.Inicio < 0) return "an unplaced session";
    if (k.efectivo(s) != id) return "a session charged elsewhere";
    int desde, hasta;
    CeldasMiembro(s, BaseAnillo(s), desde, hasta);
    if (c < desde || c >= hasta) return "a session that does not cover it";
    return nullptr;
}

// No cell holds a session that does not claim it.
void CeldasReclamadas(std::vector<std::string> &fallos)
{
    for (const Clase &k : Clases)
        for (int id = 0; id < k.cap; ++id) {
            const int *ocup = k.arr[id].Ocupacion;
            // A slot whose occupancy is not allocated has no cells to check.
            if (!ocup) continue;
            for (int c = 0; c < NumCeldasSemana; ++c) {
                if (ocup[c] < 0) continue;
                if (const char *por = ReclamoInvalido(k, id, c, ocup[c]))
                    fallos.push_back(Texto("cell %d of %s %d holds session %d: %s", c, k.nombre, id,
                                           ocup[c], por));
            }
        }
}

} // namespace

std::vector<std::string> ComprobarOcupacion()
{
    std::vector<std::string> fallos;
    // Before the arrays exist there is nothing to compare, so an empty list (everything holds) is
    // returned.
    if (!Sesiones || !Grupos || !Profes || !Aulas) return fallos;
    MiembrosEnSusCeldas(fallos);
    CeldasReclamadas(fallos);
    return fallos;
}
