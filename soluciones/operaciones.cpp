#include "soluciones/operaciones.h"

#include "motor/modelo.h"

#include <cstring>

namespace {

void LiberarTextoLibre(TTextoLibre &t)
{
    std::memset(&t, 0, sizeof t);
    t.Profe = t.Grupo = t.Aula = NINGUNO;
    t.Inicio = LIBRE;
    SolucModificada = 1;
}

// Whether the owner (a slot of Recursos, or a sentinel) has a session in the cell. Only real
// slots are looked at: an owner beyond the array has no occupancy to read.
bool OcupadoPor(const TRecurso *recursos, int capacidad, int dueno, int celda)
{
    return dueno >= 0 && dueno < capacidad && recursos[dueno].Ocupacion &&
           recursos[dueno].Ocupacion[celda] >= 0;
}

} // namespace

void ValidarTextosLibres()
{
    const int celdas = NumDias * NumHoras * 2;
    for (int i = 0; i < MaxTextosLibres; ++i) {
        TTextoLibre &t = TextosLibres[i];
        if (t.Inicio == LIBRE) continue;
        if (t.Inicio < LIBRE || t.Inicio >= celdas) {
            LiberarTextoLibre(t);
            continue;
        }
        if (OcupadoPor(Profes, MaxProfes, t.Profe, t.Inicio) ||
            OcupadoPor(Grupos, MaxGrupos, t.Grupo, t.Inicio) ||
            OcupadoPor(Aulas, MaxAulas, t.Aula, t.Inicio))
            LiberarTextoLibre(t);
    }
}
