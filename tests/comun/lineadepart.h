#pragma once
// The school of the department tests and a department line written straight into AsigDeparts, as a stored one would be: in the next free
// slot, its subject and teachers looked up by abbreviation (a teacher pattern names no teacher),
// its line number the slot + 1.

#include "comun/escuela.h"
#include "datos/departamentos.h"
#include "motor/busquedas.h"
#include "motor/modelo.h"

#include <cstring>
#include <initializer_list>

struct ProfeLinea {
    const char *abrev;
    int grupos;
    const char *lista = "";
};

struct DatosLineaDepart {
    const char *dep, *asig, *nivel, *curso, *horas, *sesi;
    int ngrupos;
    const char *grupos;
    bool indet = false;
    bool marca = true;
};

template <std::size_t N> void PonerTexto(char (&campo)[N], const char *t)
{
    std::memset(campo, 0, N);
    std::strncpy(campo, t, N - 1);
}

inline int NuevaLineaDepart(const DatosLineaDepart &d, std::initializer_list<ProfeLinea> profes)
{
    int s = 0;
    while (AsigDeparts[s].ID != NINGUNO) ++s;
    TAsigDepart &a = AsigDeparts[s];
    a.ID = s;
    a.MARCA = d.marca;
    PonerTexto(a.DEPART, d.dep);
    PonerTexto(a.ASIG, d.asig);
    a.IdNomAsig = BuscarNomAsig(a.ASIG, -1);
    PonerTexto(a.NIVEL, d.nivel);
    PonerTexto(a.CURSO, d.curso);
    PonerTexto(a.NHORAS, d.horas);
    PonerTexto(a.SESI, d.sesi);
    a.NGRUPOS = d.ngrupos;
    PonerTexto(a.GRUPOS, d.grupos);
    a.PROFINDET = d.indet;
    int j = 0;
    for (const ProfeLinea &p : profes) {
        PonerTexto(a.PR[j], p.abrev);
        PNumRecursos = &NumProfes;
        const int id = BuscarRecurso(Profes, a.PR[j], -1);
        a.IdProfes[j] = id < INDETERMINADO ? id : NINGUNO;
        a.NGR[j] = p.grupos;
        PonerTexto(a.GR[j], p.lista);
        ++j;
    }
    NLineaAsigDepart[s] = s + 1;
    if (s >= NumAsigDepart) NumAsigDepart = s + 1;
    return s;
}

// The subjects MAT and LEN and the groups 1A, 1B and 1C of ESO 1.
inline void AsignaturasYGruposDepart()
{
    using namespace escuela;
    NuevaAsignatura("MAT", "Matem\xE1ticas");
    NuevaAsignatura("LEN", "Lengua");
    NuevoGrupo("1A", "ESO", "1", "A");
    NuevoGrupo("1B", "ESO", "1", "B");
    NuevoGrupo("1C", "ESO", "1", "C");
}
