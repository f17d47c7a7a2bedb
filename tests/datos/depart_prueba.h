#pragma once
// Fixture of the department tests: the data tests' working tables plus AsigDepart.DBF, and a small
// school: ESO 1 has the groups A, B and C, BACH 1 one group without a letter; the teachers ANA,
// LUIS and EVA are of department "MAT", PEPE of "Mat" (another department). Subjects MAT, LEN.

#include "tablas_datos.h"

#include "comun/lineadepart.h"

#include "datos/departamentos.h"
#include "motor/busquedas.h"
#include "principal/serviciosmarco.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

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
        AsignaturasYGruposDepart();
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
    // A department line in the next free slot (see lineadepart.h); returns the slot.
    static int Linea(const char *dep, const char *asig, const char *nivel, const char *curso, const char *horas,
                     const char *sesi, int ngrupos, const char *grupos, std::initializer_list<ProfeLinea> profes,
                     bool indet = false, bool marca = true)
    {
        return NuevaLineaDepart({dep, asig, nivel, curso, horas, sesi, ngrupos, grupos, indet, marca}, profes);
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

