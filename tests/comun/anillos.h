#pragma once
// Fixture base for tests that place session rings: the engine fixture plus builders of rings of
// members over existing lines and a snapshot of the occupancies to compare a refusal against.

#include "comun/escuela.h"
#include "motor/modelo.h"

#include <initializer_list>
#include <vector>

class PruebaAnillos : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        siguienteSesion_ = 0;
    }

    struct Miembro {
        int linea;                  // NINGUNO for an empty cell of a connection column
        int longitud = 2;           // half-hour cells
        short desplazamiento = 0;   // units
        short posicion = 0;         // units
    };

    // A ring of the given members, taking subject, group, teacher and room from each member's
    // line; the members follow one another in Sesiones. Returns the index of the first.
    int NuevoAnillo(std::initializer_list<Miembro> miembros)
    {
        int primero = siguienteSesion_;
        int ultimo = primero + static_cast<int>(miembros.size()) - 1;
        int i = primero;
        for (const Miembro &m : miembros) {
            TSesion &s = Sesiones[i];
            s.Linea = m.linea;
            if (m.linea < MaxLineasAsig) {
                const TLineaAsig &l = LineasAsig[m.linea];
                s.NomAsig = l.IdNomAsig;
                s.Grupo = l.IdGrupo;
                s.Profe = l.IdProfe;
                s.Aula = l.IdAula;
                s.TIPO = l.TIPO;
            }
            s.Longitud = m.longitud;
            s.Desplazamiento = m.desplazamiento;
            s.Posicion = m.posicion;
            s.Inicio = LIBRE;
            s.Siguiente = i < ultimo ? i + 1 : primero;
            ++i;
        }
        siguienteSesion_ = i;
        UltimaSesion = ultimo;
        return primero;
    }

    // A session of `unidades` whole-hour units of one line, as one ring.
    int NuevaSesion(int linea, int unidades = 1)
    {
        int primero = siguienteSesion_;
        for (int u = 0; u < unidades; ++u) NuevoAnillo({{linea, 2, 0, static_cast<short>(u)}});
        for (int u = 0; u < unidades; ++u)
            Sesiones[primero + u].Siguiente = u + 1 < unidades ? primero + u + 1 : primero;
        return primero;
    }

    // Every occupancy cell of the first `n` slots of each resource array.
    static std::vector<int> Foto(int n = 8)
    {
        std::vector<int> v;
        for (TRecurso *arr : {Grupos, Profes, Aulas})
            for (int id = 0; id < n; ++id)
                v.insert(v.end(), arr[id].Ocupacion, arr[id].Ocupacion + NumCeldasSemana);
        return v;
    }

private:
    int siguienteSesion_ = 0;
};
