#pragma once
// Answers the placement search asks again and again within one sweep (one root call of the search
// at one depth), kept while the sweep runs. Nothing a sweep does changes the rings (the links
// between members, their lines, lengths and offsets) or the data (week marks, condition codes):
// only placements change. Outside a sweep every question is computed afresh.
//
// With VerificarCachesBusqueda set, every cached answer is compared with a fresh computation and
// each difference is counted in FallosCachesBusqueda: a debugging aid that a test runs.

#include "motor/modelo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern bool VerificarCachesBusqueda;
extern long long FallosCachesBusqueda;

// Opens and closes a sweep; the answers kept are forgotten when the next one opens.
void AbrirBarridoCaches();
void CerrarBarridoCaches();
// The number of the open sweep, for caches kept beside their users; 0 outside a sweep.
extern unsigned BarridoEnCurso;
inline bool BarridoCachesAbierto() { return BarridoEnCurso != 0; }
inline unsigned NumeroBarrido() { return BarridoEnCurso; }

// A table kept beside its users with one entry per index (session, line, teacher). It is sized to
// the indexes in use, not to the largest possible, and grows only when a sweep first uses it, never
// within one, so that an entry stays where it is while the sweep runs.
template <typename T> class TablaBarrido {
public:
    // Entry i within the open sweep; null outside one or beyond the size the table had when the
    // sweep first used it (grown then to tam, the indexes in use).
    T *Entrada(int i, int tam)
    {
        const unsigned barrido = NumeroBarrido();
        if (barrido == 0) return nullptr;
        if (barrido != barrido_) Abrir(barrido, tam);
        return static_cast<unsigned>(i) < tam_ ? &v_[static_cast<std::size_t>(i)] : nullptr;
    }

private:
    // The first use in a sweep, out of the line of the lookups that follow it.
    [[gnu::noinline]] void Abrir(unsigned barrido, int tam)
    {
        barrido_ = barrido;
        if (tam > static_cast<int>(v_.size())) v_.resize(static_cast<std::size_t>(tam));
        tam_ = static_cast<unsigned>(v_.size());
    }

    unsigned tam_ = 0;
    unsigned barrido_ = 0;
    std::vector<T> v_;
};

// The sessions in use, as a table size.
inline int SesionesEnUso() { return std::clamp(UltimaSesion + 1, 0, MaxSesiones); }

// Counts a difference found by a verification (a cached answer that a fresh computation denies).
inline void ComprobarCache(bool igual)
{
    if (!igual) ++FallosCachesBusqueda;
}

// A count that moves whenever a placement or a removal writes an occupancy, and whenever a sweep
// opens. Within a sweep only placements and removals write occupancies, so an answer drawn from
// occupancies and kept with the count it was computed at holds while the count has not moved.
extern unsigned long long EpocaOcupaciones;
inline void OcupacionesCambiadas() { ++EpocaOcupaciones; }

// An answer kept per session with the sweep it was given in.
struct RespuestaBarrido {
    std::uint32_t barrido = 0;
    int valor = -1;
};
// The kept identities and heads of the rings, one entry per session in use when a sweep opened
// (read by the inline lookups below; written only by cachebusqueda.cpp).
extern RespuestaBarrido *IdentidadesGuardadas, *CabezasGuardadas;
extern int TamRespuestasGuardadas;

// The identity of the ring of s within the open sweep: the lowest index among its members, the
// same for every member. -1 outside a sweep or for an index out of range.
int IdentidadAnilloCalculada(int s);
inline int IdentidadAnillo(int s)
{
    // Asked several times per listed ring at every evaluation: a kept answer is read here.
    if (BarridoEnCurso != 0 && !VerificarCachesBusqueda && s >= 0 && s < TamRespuestasGuardadas &&
        IdentidadesGuardadas[s].barrido == BarridoEnCurso)
        return IdentidadesGuardadas[s].valor;
    return IdentidadAnilloCalculada(s);
}

// The head of the ring of s within the open sweep, computed by `fresca` the first time it is asked
// (CabezaAnillo's own computation). Only while a sweep is open, for an index in range.
int CabezaAnilloCalculada(int s, int (*fresca)(int));
inline int CabezaAnilloGuardada(int s, int (*fresca)(int))
{
    if (!VerificarCachesBusqueda && s < TamRespuestasGuardadas && CabezasGuardadas[s].barrido == BarridoEnCurso)
        return CabezasGuardadas[s].valor;
    return CabezaAnilloCalculada(s, fresca);
}

// The sessions of line `linea` in index order, within the open sweep: `n` gets their number and
// the answer points at the first (valid until the sweep closes). Null outside a sweep or for a
// line out of range: the caller walks the sessions itself. Built at the first question of a
// sweep from one walk of every session (a sweep changes no session's line).
const int *SesionesDeLinea(int linea, int &n);

// The masks the preference criterion reads, within the open sweep (null outside one): the line's
// own codes merged in mode 0 over '.', and a resource's week marks with its codes written over
// them (kind 0 group, 1 teacher, 2 room).
const char *MascaraCondicionesLinea(int linea);
const char *MascaraRecursoCalculada(int tipo, int id);
// Whether the resource's codes hold special conditions (HayCondEspeciales), within the open sweep:
// 0 no, 1 yes, -1 unknown (outside a sweep, or a resource whose mask is not kept).
int EspecialesRecursoCalculada(int tipo, int id);

// The kept masks of the resources of one kind, as the inline lookups read them (refreshed by
// cachebusqueda.cpp whenever the tables grow).
struct MascarasGuardadas {
    const std::uint32_t *barridos = nullptr;   // the sweep each slot was filled in
    const char *marcas = nullptr;              // NumCeldasSemana marks per slot
    const char *especiales = nullptr;
    int tam = 0;
};
extern MascarasGuardadas MascarasRecursoGuardadas[3];

// The preference criterion asks for the masks of a member's three resources at every evaluation:
// a mask already kept in the open sweep is read here.
inline bool MascaraRecursoVigente(int tipo, int id)
{
    if (BarridoEnCurso == 0 || VerificarCachesBusqueda || tipo < 0 || tipo > 2 || id < 0) return false;
    const MascarasGuardadas &g = MascarasRecursoGuardadas[tipo];
    return id < g.tam && g.barridos[id] == BarridoEnCurso;
}
inline const char *MascaraRecurso(int tipo, int id)
{
    if (MascaraRecursoVigente(tipo, id))
        return MascarasRecursoGuardadas[tipo].marcas + static_cast<std::size_t>(id) * NumCeldasSemana;
    return MascaraRecursoCalculada(tipo, id);
}
inline int EspecialesRecurso(int tipo, int id)
{
    if (MascaraRecursoVigente(tipo, id)) return MascarasRecursoGuardadas[tipo].especiales[id];
    return EspecialesRecursoCalculada(tipo, id);
}
