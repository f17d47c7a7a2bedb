// The record filter beside the switched filter, and a selection that lets go of rows that went.
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"
#include "tabla_de_lineas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FiltroRegistro : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CrearTablaDeLineas(t, dir.Ruta(),
                                       {{"MAT", "ANA"}, {"MAT", "LUIS"}, {"LEN", "ANA"}, {"O'H", "ANA"}, {"MATE", "EVA"}}));
    }
    std::vector<std::string> Filas()
    {
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next())
            v.push_back(t.FieldByName("ASIG")->AsString() + "/" + t.FieldByName("PROF")->AsString());
        return v;
    }

    CarpetaTemporal dir;
    TTabla t;
};

// The record filter holds whatever the switch says; both hold together when the switch is on.
TEST_F(FiltroRegistro, SeSumaAlFiltroConmutado)
{
    const struct {
        std::vector<CondicionFiltro> filtro;
        bool conmutado;
        std::vector<CondicionFiltro> registro;
        std::vector<std::string> filas;
    } casos[] = {
        {{}, false, {{"ASIG", "MA", true}}, {"MAT/ANA", "MAT/LUIS", "MATE/EVA"}},
        {{{"PROF", "ANA"}}, false, {{"ASIG", "MA", true}}, {"MAT/ANA", "MAT/LUIS", "MATE/EVA"}},
        {{{"PROF", "ANA"}}, true, {{"ASIG", "MA", true}}, {"MAT/ANA"}},
        {{{"PROF", "ANA"}}, true, {}, {"MAT/ANA", "LEN/ANA", "O'H/ANA"}},
        {{{"ASIG", "O'H"}}, true, {}, {"O'H/ANA"}},
    };
    for (const auto &c : casos) {
        t.SetFilter(c.filtro);
        t.SetFiltered(c.conmutado);
        t.SetFiltroRegistro(c.registro);
        EXPECT_EQ(Filas(), c.filas);
        EXPECT_EQ(t.RecordCount(), static_cast<int>(c.filas.size()));
    }
    // It stays with the cursor when the table is closed and opened again.
    t.SetFiltered(false);
    t.SetFiltroRegistro({{"PROF", "EVA"}});
    t.Close();
    t.Open();
    EXPECT_EQ(Filas(), std::vector<std::string>{"MATE/EVA"});
}

TEST_F(FiltroRegistro, LaSeleccionSueltaLasFilasQueSeFueron)
{
    TListaMarcadores sel(t);
    for (int f : {1, 2, 4}) {
        t.SetRecNo(f);
        sel.SelectRecord();
    }
    TTabla otro;
    otro.SetDatabaseName(dir.Ruta());
    otro.SetTableName("lineas.dbf");
    otro.Open();
    otro.SetRecNo(2);
    ASSERT_TRUE(otro.Delete());
    sel.Depurar();
    EXPECT_EQ(sel.Count(), 2);
    t.SetRecNo(1);
    EXPECT_TRUE(sel.IsSelected());
    // Emptied: no bookmark of the rows before names a row.
    otro.EmptyTable();
    sel.Depurar();
    EXPECT_EQ(sel.Count(), 0);
}

} // namespace
