/*
 * Looks up groups, teachers, rooms, subject names and subject lines by abbreviation, comparing at
 * most the five bytes of an ABREV. Resource look-ups read their slot count through the shared
 * pointer PNumRecursos, which NumeroRecurso sets before calling BuscarRecurso; any other caller
 * must point it first. Subject lines match on three references at once, each checked by
 * CoincideReferencia.
 */
#include "motor/busquedas.h"

#include "motor/modelo.h"
#include "motor/utiles.h"

#include <cstring>

int *PNumRecursos = nullptr;

namespace {

bool Igual(const char (&abrev)[5], const char *texto)
{
    // True only when texto is shorter than five characters and equals abrev within its five bytes.
    return std::strncmp(abrev, texto, sizeof abrev) == 0 && std::strlen(texto) < sizeof abrev;
}

// Reads at most five bytes, stopping at the first NUL, so an ABREV that fills the array needs no
// terminator.
std::string TextoAbrev(const char (&abrev)[5]) { return std::string(abrev, strnlen(abrev, sizeof abrev)); }

// Whether a line's reference to a record of Registros (Capacidad slots) matches an abbreviation.
template <typename T>
bool CoincideReferencia(int ref, const T *registros, int capacidad, const char *texto)
{
    if (ref == NINGUNO) return texto[0] == '\0';
    if (ref >= 0 && ref < capacidad) return Igual(registros[ref].ABREV, texto);
    // INDETERMINADO, or any reference outside 0 .. capacidad - 1, matches every text.
    return true;
}

bool CoincideLinea(const TLineaAsig &l, const char *asig, const char *grup, const char *prof)
{
    return l.ID != NINGUNO && CoincideReferencia(l.IdNomAsig, NomAsigs, MaxNomAsig, asig) &&
           CoincideReferencia(l.IdGrupo, Grupos, MaxGrupos, grup) &&
           CoincideReferencia(l.IdProfe, Profes, MaxProfes, prof);
}

} // namespace

int NumeroRecurso(const TRecurso *recursos, int *numRecursos, const std::string &abrev)
{
    // The pointer stays set after the call, so later BuscarRecurso calls also search this array.
    PNumRecursos = numRecursos;
    const int hueco = BuscarRecurso(recursos, abrev.c_str(), -1);
    // The ID that BuscarRecurso returns is used as the slot index for reading N.
    return hueco >= 0 && hueco < INDETERMINADO ? recursos[hueco].N : NINGUNO;
}

int BuscarRecurso(const TRecurso *Recursos, const char *Abrev, int Excluido)
{
    if (Abrev[0] == '\0' || !PNumRecursos) return NINGUNO;
    const int n = *PNumRecursos;
    for (int i = 0; i < n; ++i)
        if (i != Excluido && Recursos[i].ID != NINGUNO && Igual(Recursos[i].ABREV, Abrev))
            return Recursos[i].ID;
    // Reached only when no exact match was found; Excluido is not skipped in this pass.
    for (int i = 0; i < n; ++i)
        if (Recursos[i].ID != NINGUNO &&
            CoincideComodin(Abrev, TextoAbrev(Recursos[i].ABREV).c_str(), 0))
            return INDETERMINADO;
    return NINGUNO;
}

int BuscarNomAsig(const char *Abrev, int Excluido)
{
    if (Abrev[0] == '\0') return NINGUNO;
    for (int i = 0; i < NumNomAsig; ++i)
        if (i != Excluido && NomAsigs[i].ID != NINGUNO && Igual(NomAsigs[i].ABREV, Abrev))
            return NomAsigs[i].ID;
    return NINGUNO;
}

int BuscarLineaAsigConex(const char *Asig, const char *Grup, const char *Prof, short Conexion)
{
    for (int i = 0; i < NumLineasAsig; ++i)
        if (LineasAsig[i].NCON == Conexion && CoincideLinea(LineasAsig[i], Asig, Grup, Prof))
            return LineasAsig[i].ID;
    // When no line has this NCON, the first match from any connection is returned.
    return BuscarLineaAsig(Asig, Grup, Prof);
}

int BuscarLineaAsig(const char *Asig, const char *Grup, const char *Prof)
{
    for (int i = 0; i < NumLineasAsig; ++i)
        if (CoincideLinea(LineasAsig[i], Asig, Grup, Prof)) return LineasAsig[i].ID;
    return NINGUNO;
}
