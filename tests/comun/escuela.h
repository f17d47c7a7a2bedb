#pragma once
// A small school built in code for engine tests: the store allocated once per suite and emptied
// before each test (5 days of 6 hours, whole hours, no cuts), helpers that add groups, teachers,
// rooms, subject lines and session rings, and a snapshot of every occupancy to compare against.

#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

class EscuelaPrueba : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(ReservarMemoria(), 1); }
    static void TearDownTestSuite() { LiberarMemoria(); }

    void SetUp() override
    {
        VaciarDatos();
        VaciarSolucion(1);
        NumDias = 5;
        NumHoras = 6;
        UsarMediasHoras = 0;
        for (int &c : Cortes) c = 0;
        NumTramos = 1;
        LimitesTramo[0] = 0;
        for (int i = 1; i < 10; ++i) LimitesTramo[i] = -1;
        SolucModificada = 0;
        siguienteSesion_ = 0;
    }

    static int NuevoRecurso(TRecurso *arr, int &num, const char *abrev)
    {
        int id = num++;
        arr[id].ID = id;
        std::snprintf(arr[id].ABREV, sizeof arr[id].ABREV, "%s", abrev);
        return id;
    }
    static int NuevoGrupo(const char *abrev) { return NuevoRecurso(Grupos, NumGrupos, abrev); }
    static int NuevoProfe(const char *abrev) { return NuevoRecurso(Profes, NumProfes, abrev); }
    static int NuevaAula(const char *abrev) { return NuevoRecurso(Aulas, NumAulas, abrev); }

    // A subject line of group g, teacher p and room a (NINGUNO for none) with weekly hours.
    static int NuevaLinea(const char *asig, int g, int p, int a, const char *nhoras = "2")
    {
        int id = NumLineasAsig++;
        TLineaAsig &l = LineasAsig[id];
        l.ID = id;
        std::snprintf(l.ASIG, sizeof l.ASIG, "%s", asig);
        l.IdGrupo = g;
        l.IdProfe = p;
        l.IdAula = a;
        if (g < MaxGrupos) std::strcpy(l.GRUP, Grupos[g].ABREV);
        if (p < MaxProfes) std::strcpy(l.PROF, Profes[p].ABREV);
        if (a < MaxAulas) std::strcpy(l.AULA, Aulas[a].ABREV);
        std::snprintf(l.NHORAS, sizeof l.NHORAS, "%s", nhoras);
        return id;
    }

    struct Miembro {
        int linea;
        int longitud = 2;           // half-hour cells
        short desplazamiento = 0;   // units
        short posicion = 0;         // units
    };

    // A ring of the given members, taking group, teacher and room from each member's line; the
    // members follow one another in Sesiones. Returns the index of the first.
    int NuevoAnillo(std::initializer_list<Miembro> miembros)
    {
        int primero = siguienteSesion_;
        int n = static_cast<int>(miembros.size());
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
            }
            s.Longitud = m.longitud;
            s.Desplazamiento = m.desplazamiento;
            s.Posicion = m.posicion;
            s.Inicio = LIBRE;
            s.Siguiente = i + 1 < primero + n ? i + 1 : primero;
            ++i;
        }
        siguienteSesion_ = i;
        UltimaSesion = i - 1;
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
            for (int id = 0; id < n; ++id) v.insert(v.end(), arr[id].Ocupacion, arr[id].Ocupacion + NumCeldasSemana);
        return v;
    }

private:
    int siguienteSesion_ = 0;
};
