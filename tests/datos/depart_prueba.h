#pragma once
// Fixture of the department tests: the data tests' working tables plus AsigDepart.DBF, and a small
// school: ESO 1 has the groups A, B and C, BACH 1 one group without a letter; the teachers ANA,
// LUIS and EVA are of department "MAT", PEPE of "Mat" (another department). Subjects MAT, LEN.

#include "tablas_datos.h"

#include "datos/departamentos.h"
#include "motor/busquedas.h"
#include "principal/serviciosmarco.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

struct ProfeLinea {
    const char *abrev;
    int grupos;
    const char *lista;
};

template <std::size_t N> void PonerTexto(char (&campo)[N], const char *t)
{
    std::memset(campo, 0, N);
    std::strncpy(campo, t, N - 1);
}

// The school of these tests: ESO 1 has the groups A, B and C, BACH 1 one group without a letter;
// the teachers ANA, LUIS and EVA are of department "MAT", PEPE of "Mat" (another department).
class PruebaDepart : public PruebaDatos {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        const EsquemaTabla *e = BuscarEsquema("AsigDepart.DBF");
        ASSERT_NE(e, nullptr);
        PrepararTabla(asigDepart, carpeta.Ruta(), *e);
        asigDepart.CreateTable();
        asigDepart.SetIndexName("N");
        asigDepart.Open();
        using namespace escuela;
        NuevaAsignatura("MAT", "Matem\xE1ticas");
        NuevaAsignatura("LEN", "Lengua");
        NuevoGrupo("1A", "ESO", "1", "A");
        NuevoGrupo("1B", "ESO", "1", "B");
        NuevoGrupo("1C", "ESO", "1", "C");
        NuevoGrupo("BA1", "BACH", "1", "");
        for (const char *p : {"ANA", "LUIS", "EVA"}) PonerTexto(Profes[NuevoProfe(p, p)].DEPART, "MAT");
        PonerTexto(Profes[NuevoProfe("PEPE", "Pepe")].DEPART, "Mat");
        DatosModificados = DatosSinComprobar = SesionesModificadas = 0;
    }
    void TearDown() override
    {
        asigDepart.Close();
        PruebaDatos::TearDown();
    }

public:
    // A department line in the next free slot, its line number the slot + 1; returns the slot.
    static int Linea(const char *dep, const char *asig, const char *nivel, const char *curso, const char *horas,
                     const char *sesi, int ngrupos, const char *grupos, std::initializer_list<ProfeLinea> profes,
                     bool indet = false, bool marca = true)
    {
        int s = 0;
        while (AsigDeparts[s].ID != NINGUNO) ++s;
        TAsigDepart &a = AsigDeparts[s];
        a.ID = s;
        a.MARCA = marca;
        PonerTexto(a.DEPART, dep);
        PonerTexto(a.ASIG, asig);
        a.IdNomAsig = BuscarNomAsig(a.ASIG, -1);
        PonerTexto(a.NIVEL, nivel);
        PonerTexto(a.CURSO, curso);
        PonerTexto(a.NHORAS, horas);
        PonerTexto(a.SESI, sesi);
        a.NGRUPOS = ngrupos;
        PonerTexto(a.GRUPOS, grupos);
        a.PROFINDET = indet;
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

protected:
    // The subject lines in use as "subject group teacher", in slot order.
    static std::vector<std::string> Lineas()
    {
        std::vector<std::string> v;
        for (int s = 0; s < NumLineasAsig; ++s)
            if (LineasAsig[s].ID != NINGUNO)
                v.push_back(std::string(LineasAsig[s].ASIG) + " " + LineasAsig[s].GRUP + " " + LineasAsig[s].PROF);
        return v;
    }

    TTabla asigDepart;
};

