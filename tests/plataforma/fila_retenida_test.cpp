// A row that its own cursor's post takes out of the cursor's filter: kept in the view, and
// current, while the cursor stays on it when the cursor asks for it, and let go when it moves on.
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"
#include "tabla_de_lineas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class FilaRetenida : public ::testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_TRUE(CrearTablaDeLineas(t, dir.Ruta(), {{"MAT", "ANA"}, {"MAT", "LUIS"}, {"LEN", "ANA"}, {"ING", "ANA"}}));
        t.SetFilter({{"PROF", "ANA"}});
        t.SetFiltered(true);
    }
    // The rows of the view, read without moving the cursor.
    std::vector<std::string> Vista()
    {
        std::vector<std::string> v;
        for (int f = 0; f < t.RecordCount(); ++f) v.push_back(t.AsStringEnFila(f, 0) + "/" + t.AsStringEnFila(f, 1));
        return v;
    }
    std::string Actual() { return t.FieldByName("ASIG")->AsString() + "/" + t.FieldByName("PROF")->AsString(); }
    // The current row's PROF written and posted.
    void CambiarProf(const char *prof)
    {
        ASSERT_TRUE(t.Edit());
        t.FieldByName("PROF")->SetAsString(prof);
        ASSERT_TRUE(t.Post());
    }

    CarpetaTemporal dir;
    TTabla t;
};

// Kept only when asked for and while the controls are on (a walk with the controls off goes on
// as the table always did: the row leaves, the cursor is on the row that took its place).
TEST_F(FilaRetenida, SoloCuandoSePideYConLosControles)
{
    const struct {
        bool retener, sinControles;
        std::vector<std::string> vista;
        std::string actual;
    } casos[] = {
        {true, false, {"MAT/EVA", "LEN/ANA", "ING/ANA"}, "MAT/EVA"},
        {false, false, {"LEN/ANA", "ING/ANA"}, "LEN/ANA"},
        {true, true, {"LEN/ANA", "ING/ANA"}, "LEN/ANA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.retener) + std::to_string(c.sinControles));
        t.RetenerFilaPosteada = c.retener;
        t.First();
        ASSERT_EQ(Actual(), "MAT/ANA");
        if (c.sinControles) t.DisableControls();
        CambiarProf("EVA");
        if (c.sinControles) t.EnableControls();
        EXPECT_EQ(Vista(), c.vista);
        EXPECT_EQ(Actual(), c.actual);
        // Put back for the next case, from a view that shows every line.
        t.SetFiltered(false);
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("PROF")->AsString() == "EVA") CambiarProf("ANA");
        t.SetFiltered(true);
    }
}

// Moving off the kept row, either way, lets it go: the cursor is on the row it moved to, which the
// links hear leave at the kept row's place; a row still in the filter after a second edit stays.
TEST_F(FilaRetenida, SeSueltaAlDejarla)
{
    t.RetenerFilaPosteada = true;
    std::vector<std::pair<TEventoDatos, int>> oidos;
    t.AnadirEnlace([&](const TAvisoDatos &a) {
        if (a.evento == TEventoDatos::FilaBorrada) oidos.emplace_back(a.evento, a.fila);
    });

    t.SetRecNo(2);
    CambiarProf("EVA");
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(oidos.empty());
    t.Prior();
    EXPECT_EQ(Actual(), "MAT/ANA");
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(Vista(), (std::vector<std::string>{"MAT/ANA", "ING/ANA"}));
    EXPECT_EQ(oidos, (std::vector<std::pair<TEventoDatos, int>>{{TEventoDatos::FilaBorrada, 1}}));

    CambiarProf("EVA");
    t.Next();
    EXPECT_EQ(Actual(), "ING/ANA");
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(Vista(), std::vector<std::string>{"ING/ANA"});

    // Out and back in before leaving: it stays.
    CambiarProf("LUIS");
    CambiarProf("ANA");
    t.First();
    EXPECT_EQ(Vista(), std::vector<std::string>{"ING/ANA"});
}

// A view made again (another filter, Refresh) or the row deleted by another cursor lets it go.
TEST_F(FilaRetenida, UnaVistaNuevaLaSuelta)
{
    t.RetenerFilaPosteada = true;
    t.First();
    CambiarProf("EVA");
    ASSERT_EQ(Vista().size(), 3u);
    t.Refresh();
    EXPECT_EQ(Vista(), (std::vector<std::string>{"LEN/ANA", "ING/ANA"}));

    t.First();
    CambiarProf("EVA");
    ASSERT_EQ(Vista().size(), 2u);
    t.SetFilter({{"PROF", "ANA"}});
    EXPECT_EQ(Vista(), std::vector<std::string>{"ING/ANA"});

    CambiarProf("LUIS");
    ASSERT_EQ(Vista(), std::vector<std::string>{"ING/LUIS"});
    TTabla otro;
    otro.SetDatabaseName(dir.Ruta());
    otro.SetTableName("lineas.dbf");
    otro.Open();
    otro.SetFilter({{"ASIG", "ING"}});
    otro.SetFiltered(true);
    ASSERT_EQ(otro.RecordCount(), 1);
    ASSERT_TRUE(otro.Delete());
    EXPECT_TRUE(Vista().empty());
    EXPECT_TRUE(t.Eof());
}

} // namespace
