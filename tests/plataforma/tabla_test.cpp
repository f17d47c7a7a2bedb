#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

using Fila = std::map<std::string, std::string>;

// A groups table ("grup.DBF") with the indexes N, ABREV, the expression index TNCG and a
// descending one.
class Tablas : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("grup.DBF");
        t.FieldDefs = {dbf::CampoEntero16("N"),    dbf::CampoTexto("ABREV", 4), dbf::CampoTexto("TURNO", 1),
                       dbf::CampoTexto("NIVEL", 5), dbf::CampoTexto("CURSO", 3), dbf::CampoTexto("GRUPO", 1),
                       dbf::CampoEntero16("N2")};
        t.IndexDefs = {{"N", "N"}, {"ABREV", "ABREV"}, {"TNCG", "TURNO+NIVEL+CURSO+GRUPO", true},
                       {"ABREVD", "ABREV", false, true}, {"N2", "N2"}};
        t.CreateTable();
    }

    void Abrir(TTabla &t, const std::string &indice = "", const char *nombre = "Grup")
    {
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName(nombre);
        t.SetIndexName(indice);
        t.Open();
    }

    static void Anadir(TTabla &t, const Fila &f)
    {
        ASSERT_TRUE(t.Append());
        for (const auto &[campo, valor] : f) t.FieldByName(campo)->SetAsString(valor);
        ASSERT_TRUE(t.Post());
    }

    // The five groups in physical order.
    void Llenar(TTabla &t)
    {
        Anadir(t, {{"N", "30"}, {"ABREV", "b1"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}});
        Anadir(t, {{"N", "10"}, {"ABREV", "B1"}, {"TURNO", "M"}, {"NIVEL", "ESO2"}, {"CURSO", "1"}, {"GRUPO", "A"}});
        Anadir(t, {{"N", "20"}, {"ABREV", "\xC1L"}, {"TURNO", "T"}, {"NIVEL", "BACH"}, {"CURSO", "2"}, {"GRUPO", "B"}});
        Anadir(t, {{"N", "20"}, {"ABREV", "A"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", ""}});
        Anadir(t, {{"N", "-5"}, {"ABREV", "B1"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "10"}, {"GRUPO", "A"}});
    }

    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> r;
        for (t.First(); !t.Eof(); t.Next()) r.push_back(t.FieldByName(campo)->AsString());
        return r;
    }

    static std::vector<std::string> Ids(TTabla &t)   // "N/ABREV" of every row shown
    {
        std::vector<std::string> r;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("N")->AsString() + "/" + t.FieldByName("ABREV")->AsString());
        return r;
    }

    CarpetaTemporal dir;
};

using V = std::vector<std::string>;

} // namespace

TEST_F(Tablas, OrdenDeCadaIndice)
{
    TTabla t;
    Abrir(t);
    Llenar(t);
    struct Caso {
        const char *indice;
        V esperado;
    } casos[] = {
        {"", {"30/b1", "10/B1", "20/\xC1L", "20/A", "-5/B1"}},                   // file order
        {"N", {"-5/B1", "10/B1", "20/\xC1L", "20/A", "30/b1"}},                  // ties: file order
        {"ABREV", {"20/A", "10/B1", "-5/B1", "30/b1", "20/\xC1L"}},              // cp1252 bytes, case counts
        {"abrevd", {"20/\xC1L", "30/b1", "10/B1", "-5/B1", "20/A"}},             // descending, ties in file order
        {"TNCG", {"20/A", "30/b1", "-5/B1", "10/B1", "20/\xC1L"}},               // blank-padded parts
    };
    for (const Caso &c : casos) {
        t.SetIndexName(c.indice);
        EXPECT_EQ(Ids(t), c.esperado) << c.indice;
    }
    EXPECT_THROW(t.SetIndexName("NOEXISTE"), ErrorBaseDatos);
    EXPECT_EQ(t.IndexName(), "TNCG");
    EXPECT_EQ(t.IndiceQueEmpiezaPor("turno"), "TNCG");
    EXPECT_EQ(t.IndiceQueEmpiezaPor("N2"), "N2");
    EXPECT_EQ(t.IndiceQueEmpiezaPor("CURSO"), "");
}

TEST_F(Tablas, CambiarDeIndiceConservaLaFilaActual)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    ASSERT_TRUE(t.FindKey({"30"}));
    t.SetIndexName("ABREV");
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "b1");
    EXPECT_EQ(t.RecNo(), 4);
    t.Next();
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "\xC1L");
}

TEST_F(Tablas, BuscarClaveExactaYCercana)
{
    TTabla t;
    Abrir(t, "ABREV");
    Llenar(t);
    EXPECT_TRUE(t.FindKey({"B1"}));
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 10);   // first of the tie
    EXPECT_FALSE(t.FindKey({"B"}));                   // exact keys only
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 10);   // a failed search does not move
    t.FindNearest({"B"});
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "B1");
    t.FindNearest({"Z"});
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "b1");
    t.FindNearest({"\xFF"});
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "\xC1L");   // past the end: the last row

    t.SetIndexName("TNCG");
    EXPECT_TRUE(t.FindKey({"MESO  10 A"}));
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), -5);
    EXPECT_TRUE(t.FindKey({"MESO  1"}));   // blank-padded to the whole key
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "A");

    t.SetIndexName("N");
    t.SetKey();
    t.FieldByName("N")->SetAsInteger(20);
    EXPECT_TRUE(t.GotoKey());
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "\xC1L");
    t.SetKey();
    t.FieldByName("N")->SetAsInteger(21);
    EXPECT_FALSE(t.GotoKey());
    EXPECT_EQ(t.State(), dsBrowse);
    t.FindNearest({"21"});
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 30);
}

TEST_F(Tablas, DosCursoresSobreUnArchivo)
{
    TTabla a, b;
    Abrir(a, "N", "grup.DBF");
    Abrir(b, "ABREV", "GRUP.dbf");   // the same file, found without regard to case
    Llenar(a);
    EXPECT_EQ(b.RecordCount(), 5);
    b.First();
    EXPECT_EQ(b.FieldByName("ABREV")->AsString(), "A");
    ASSERT_TRUE(b.Edit());
    b.FieldByName("ABREV")->SetAsString("ZZ");
    EXPECT_EQ(b.FieldByName("ABREV")->AsString(), "ZZ");   // the edit buffer
    ASSERT_TRUE(a.FindKey({"20"}));
    EXPECT_EQ(a.FieldByName("ABREV")->AsString(), "\xC1L");
    a.Next();
    EXPECT_EQ(a.FieldByName("ABREV")->AsString(), "A");    // not posted yet
    ASSERT_TRUE(b.Post());
    EXPECT_EQ(b.RecNo(), 3);                               // the row moved to its new place
    a.Refresh();
    EXPECT_EQ(a.FieldByName("ABREV")->AsString(), "ZZ");

    // Each post is on disk at once.
    dbf::Tabla d;
    std::string error;
    ASSERT_TRUE(dbf::LeerArchivo(dir / "grup.DBF", d, error)) << error;
    ASSERT_EQ(d.registros.size(), 5u);
    EXPECT_EQ(dbf::LeerTexto(d.estructura, 1, d.registros[3]), "ZZ");

    ASSERT_TRUE(a.Delete());
    EXPECT_EQ(a.FieldByName("N")->AsInteger(), 30);   // the next row takes its place
    EXPECT_EQ(b.RecordCount(), 4);
    a.Close();
    b.Close();
    TTabla c;
    Abrir(c, "N");
    EXPECT_EQ(Ids(c), (V{"-5/B1", "10/B1", "20/\xC1L", "30/b1"}));

    // An edit whose row was emptied away through another cursor is not written over a new row.
    ASSERT_TRUE(c.Edit());
    c.FieldByName("ABREV")->SetAsString("OLD");
    TTabla e;
    Abrir(e);
    e.EmptyTable();
    Anadir(e, {{"N", "1"}, {"ABREV", "NEW"}});
    EXPECT_THROW(c.Post(), ErrorBaseDatos);
    c.Cancel();
    EXPECT_EQ(Columna(e, "ABREV"), (V{"NEW"}));
}

// A row deleted (or emptied away) through another cursor is gone for this one: deleting or
// editing it does not fall on the row that took its place.
TEST_F(Tablas, FilaBorradaPorOtroCursorNoSeSustituye)
{
    TTabla a, b;
    Abrir(a, "N");
    Abrir(b, "N");
    Llenar(a);
    ASSERT_TRUE(b.FindKey({"10"}));
    ASSERT_TRUE(a.FindKey({"10"}));
    ASSERT_TRUE(a.Delete());
    EXPECT_THROW(b.Delete(), ErrorBaseDatos);
    EXPECT_EQ(Ids(b), (V{"-5/B1", "20/\xC1L", "20/A", "30/b1"}));

    ASSERT_TRUE(b.FindKey({"-5"}));
    ASSERT_TRUE(a.FindKey({"-5"}));
    ASSERT_TRUE(a.Delete());
    EXPECT_THROW(b.Edit(), ErrorBaseDatos);
    EXPECT_EQ(b.State(), dsBrowse);

    ASSERT_TRUE(b.FindKey({"30"}));
    a.EmptyTable();
    Anadir(a, {{"N", "7"}, {"ABREV", "X"}});
    Anadir(a, {{"N", "8"}, {"ABREV", "Y"}});
    EXPECT_THROW(b.Delete(), ErrorBaseDatos);
    EXPECT_EQ(Ids(a), (V{"7/X", "8/Y"}));

    // Once moved, the cursor works again.
    b.First();
    ASSERT_TRUE(b.Delete());
    EXPECT_EQ(Ids(a), (V{"8/Y"}));

    // A row another cursor moved out of this one's filter is not replaced by its neighbour either.
    Anadir(a, {{"N", "9"}, {"ABREV", "Z"}, {"TURNO", "M"}});
    ASSERT_TRUE(a.FindKey({"8"}));
    ASSERT_TRUE(a.Edit());
    a.FieldByName("TURNO")->SetAsString("M");
    ASSERT_TRUE(a.Post());
    b.SetFilter({{"TURNO", "M"}});
    b.SetFiltered(true);
    ASSERT_EQ(Ids(b), (V{"8/Y", "9/Z"}));
    b.First();
    ASSERT_TRUE(a.FindKey({"8"}));
    ASSERT_TRUE(a.Edit());
    a.FieldByName("TURNO")->SetAsString("T");
    ASSERT_TRUE(a.Post());
    EXPECT_THROW(b.Delete(), ErrorBaseDatos);
    EXPECT_EQ(Ids(a), (V{"8/Y", "9/Z"}));
}

// Reading the view by place (as a grid model does) between another cursor's delete and this
// cursor's Edit or Delete does not hand the lost row's operation to its neighbour.
TEST_F(Tablas, LeerPorPosicionNoRecuperaLaFilaPerdida)
{
    const std::vector<std::pair<const char *, std::function<void(TTabla &)>>> lecturas = {
        {"RecordCount", [](TTabla &t) { t.RecordCount(); }},
        {"AsStringEnFila", [](TTabla &t) { t.AsStringEnFila(0, 0); }},
        {"RecNo", [](TTabla &t) { t.RecNo(); }},
        {"BookmarkEnFila", [](TTabla &t) { t.BookmarkEnFila(1); }},
    };
    for (const auto &[nombre, leer] : lecturas) {
        SCOPED_TRACE(nombre);
        TTabla a, b;
        Abrir(a, "N");
        Abrir(b, "N");
        a.EmptyTable();
        Llenar(a);
        ASSERT_TRUE(b.FindKey({"10"}));
        ASSERT_TRUE(a.FindKey({"10"}));
        ASSERT_TRUE(a.Delete());
        leer(b);
        EXPECT_EQ(b.RecNo(), 2);   // counted as the row that took its place
        EXPECT_THROW(b.Edit(), ErrorBaseDatos);
        EXPECT_EQ(b.FieldByName("N")->AsInteger(), 20);
        EXPECT_EQ(Ids(a), (V{"-5/B1", "20/\xC1L", "20/A", "30/b1"}));
    }
}

// Every cursor on a file hears each row another cursor adds, changes or deletes, as a place in
// its own view; a move of its own is told apart from a change of data.
TEST_F(Tablas, AvisosDeFilaDeOtroCursor)
{
    TTabla a, b;
    Abrir(a, "N");
    Abrir(b);
    Llenar(b);
    a.Last();   // 30/b1, the fifth row
    V log;
    a.AnadirEnlace([&log](const TAvisoDatos &x) {
        switch (x.evento) {
        case TEventoDatos::AntesDeInsertarFila: log.push_back("+" + std::to_string(x.fila)); break;
        case TEventoDatos::AntesDeBorrarFila: log.push_back("-" + std::to_string(x.fila)); break;
        case TEventoDatos::AntesDeMoverFila: log.push_back(std::to_string(x.fila) + ">" + std::to_string(x.destino)); break;
        case TEventoDatos::FilaCambiada: log.push_back("=" + std::to_string(x.fila)); break;
        case TEventoDatos::VistaRehecha: log.push_back("todo"); break;
        case TEventoDatos::Desplazado: log.push_back("mueve"); break;
        default: break;
        }
    });
    Anadir(b, {{"N", "15"}, {"ABREV", "Q"}});      // -5 10 15 20 20 30
    b.First();                                      // physical order: 30/b1 first
    ASSERT_TRUE(b.Edit());
    b.FieldByName("ABREV")->SetAsString("b2");    // keeps its place
    ASSERT_TRUE(b.Post());
    ASSERT_TRUE(b.Edit());
    b.FieldByName("N")->SetAsInteger(0);           // last to second
    ASSERT_TRUE(b.Post());
    b.Last();
    ASSERT_TRUE(b.Delete());                        // 15/Q, now the fourth row
    b.EmptyTable();
    EXPECT_EQ(log, (V{"+2", "=5", "5>1", "-3", "todo"}));
    EXPECT_TRUE(a.Eof());
    EXPECT_EQ(b.RecordCount(), 0);
    EXPECT_EQ(a.RecordCount(), 0);
}

// Walking one cursor while another deletes the rows it stands on visits every other row once.
TEST_F(Tablas, RecorridoMientrasOtroCursorBorra)
{
    TTabla a, b;
    Abrir(a, "N");
    Abrir(b, "N");
    Llenar(a);
    V vistos;
    for (b.First(); !b.Eof(); b.Next()) {
        vistos.push_back(b.FieldByName("N")->AsString());
        if (b.FieldByName("ABREV")->AsString() == "B1") {
            ASSERT_TRUE(a.GotoBookmark(b.GetBookmark()));
            ASSERT_TRUE(a.Delete());
        }
    }
    EXPECT_EQ(vistos, (V{"-5", "10", "20", "20", "30"}));
    EXPECT_EQ(Ids(a), (V{"20/\xC1L", "20/A", "30/b1"}));

    // The last row deleted under the cursor: Next reaches the end; Prior goes to the row before.
    b.Last();
    b.Prior();
    b.Next();
    ASSERT_TRUE(a.FindKey({"30"}));
    ASSERT_TRUE(a.Delete());
    b.Next();
    EXPECT_TRUE(b.Eof());
    b.Last();
    b.Prior();
    b.Next();
    a.Last();
    ASSERT_TRUE(a.Delete());
    b.Prior();
    EXPECT_EQ(b.FieldByName("ABREV")->AsString(), "\xC1L");
}

// Renaming a file over a table some cursor holds open is refused: that cursor's posts would go
// to the file taken away.
TEST_F(Tablas, RenombrarSobreTablaAbiertaSeRechaza)
{
    TTabla abierta;
    Abrir(abierta, "N");
    Llenar(abierta);
    TTabla otra;
    otra.SetDatabaseName(dir.Ruta());
    otra.SetTableName("otra");
    otra.FieldDefs = {dbf::CampoTexto("X", 2)};
    otra.CreateTable();
    EXPECT_THROW(otra.RenameTable("GRUP"), ErrorBaseDatos);
    EXPECT_TRUE(otra.Exists());
    Anadir(abierta, {{"N", "99"}, {"ABREV", "NEW"}});
    abierta.Close();
    TTabla t;
    Abrir(t, "N");
    EXPECT_EQ(t.RecordCount(), 6);
}

TEST_F(Tablas, CamposPorNombreYPorPosicion)
{
    TTabla t;
    t.CamposPersistentes = {{"ABREV", "Abrev.", 6}, {"N", "N\xBA", 0, false}};
    Abrir(t);
    ASSERT_EQ(t.FieldCount(), 2);
    EXPECT_EQ(t.Fields(0)->FieldName(), "ABREV");
    EXPECT_EQ(t.Fields(0)->DisplayLabel, "Abrev.");
    EXPECT_EQ(t.Fields(0)->DisplayWidth, 6);
    EXPECT_FALSE(t.Fields(1)->Visible);
    EXPECT_EQ(t.Fields(1)->DataType(), ftFloat);
    EXPECT_EQ(t.FindField("NIVEL"), nullptr);
    EXPECT_THROW(t.FieldByName("NIVEL"), ErrorBaseDatos);
    auto defs = t.DefinicionesCampos();
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[1].tipo, 'N');

    ASSERT_TRUE(t.Append());
    TCampo *n = t.FieldByName("n");
    n->SetAsString("1,5");
    EXPECT_EQ(n->AsString(), "2");   // N 6 keeps whole numbers
    n->SetAsFloat(2.5);
    EXPECT_EQ(n->AsInteger(), 2);    // ties round to even
    n->SetAsString("");
    EXPECT_TRUE(n->IsNull());
    EXPECT_EQ(n->AsInteger(), 0);
    EXPECT_THROW(n->SetAsString("12a"), ErrorBaseDatos);
    EXPECT_THROW(n->SetAsInteger(1234567), ErrorBaseDatos);
    t.Fields(0)->SetAsString("  7 ");
    EXPECT_EQ(t.Fields(0)->AsInteger(), 7);
    t.Fields(0)->SetAsString("X");
    EXPECT_THROW(t.Fields(0)->AsInteger(), ErrorBaseDatos);
    ASSERT_TRUE(t.Post());
    EXPECT_THROW(t.Fields(0)->SetAsString("Y"), ErrorBaseDatos);   // not in edit mode
    TCampo *abrev = t.Fields(0);
    t.Close();
    t.Open();
    EXPECT_EQ(t.FieldByName("ABREV"), abrev);   // field objects outlive a reopen
    EXPECT_EQ(abrev->AsString(), "X");

    TTabla s;
    s.CamposPersistentes = {{"NOEXISTE", "", 0, true}};
    EXPECT_THROW(Abrir(s), ErrorBaseDatos);
}

TEST_F(Tablas, LogicosYReales)
{
    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("AsigDepart");
    t.FieldDefs = {dbf::CampoLogico("MARCA"), dbf::CampoReal("THORAS")};
    t.CreateTable();
    t.Open();
    ASSERT_TRUE(t.Append());
    EXPECT_EQ(t.FieldByName("MARCA")->AsString(), "");
    t.FieldByName("MARCA")->SetAsString("True");
    t.FieldByName("THORAS")->SetAsString("12,25");
    ASSERT_TRUE(t.Post());
    t.Close();
    t.Open();
    EXPECT_TRUE(t.FieldByName("MARCA")->AsBoolean());
    EXPECT_EQ(t.FieldByName("MARCA")->AsString(), "True");
    EXPECT_EQ(t.FieldByName("THORAS")->AsFloat(), 12.25);
    EXPECT_EQ(t.FieldByName("THORAS")->AsString(), "12.25");
}

// --- Events ----------------------------------------------------------------------------------

namespace {

struct Registro {
    std::vector<std::string> log;
    void Enganchar(TTabla &t)
    {
        t.OnNewRecord = [this](TTabla &) { log.push_back("OnNewRecord"); };
        t.OnUpdateData = [this](TTabla &) { log.push_back("OnUpdateData"); };
        t.BeforePost = [this](TTabla &) { log.push_back("BeforePost"); };
        t.AfterPost = [this](TTabla &) { log.push_back("AfterPost"); };
        t.BeforeDelete = [this](TTabla &) { log.push_back("BeforeDelete"); };
        t.AfterScroll = [this](TTabla &) { log.push_back("AfterScroll"); };
        t.OnDataChange = [this](TTabla &, TCampo *c) { log.push_back(c ? "DataChange " + c->FieldName() : "DataChange"); };
    }
    std::vector<std::string> Tomar() { return std::exchange(log, {}); }
};

} // namespace

TEST_F(Tablas, OrdenDeLosEventos)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    Registro r;
    r.Enganchar(t);
    t.OnNewRecord = [&r](TTabla &x) {
        r.log.push_back("OnNewRecord");
        x.FieldByName("N")->SetAsInteger(99);
    };
    ASSERT_TRUE(t.Insert());
    EXPECT_EQ(r.Tomar(), (V{"OnNewRecord", "DataChange N", "DataChange", "AfterScroll"}));
    EXPECT_FALSE(t.Modified());   // the handler's values are defaults
    t.FieldByName("ABREV")->SetAsString("NEW");
    EXPECT_TRUE(t.Modified());
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(r.Tomar(), (V{"DataChange ABREV", "OnUpdateData", "BeforePost", "DataChange", "AfterPost"}));
    EXPECT_EQ(t.RecNo(), 6);

    t.First();
    EXPECT_EQ(r.Tomar(), (V{"DataChange", "AfterScroll"}));
    ASSERT_TRUE(t.Edit());
    t.FieldByName("GRUPO")->SetAsString("Z");
    t.Next();   // a move posts the pending edit
    EXPECT_EQ(r.Tomar(), (V{"DataChange", "DataChange GRUPO", "OnUpdateData", "BeforePost", "DataChange",
                            "AfterPost", "DataChange", "AfterScroll"}));
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(r.Tomar(), (V{"BeforeDelete", "DataChange", "AfterScroll"}));

    t.DisableControls();
    t.DisableControls();
    t.First();
    t.Next();
    t.EnableControls();
    EXPECT_EQ(r.Tomar(), (V{"AfterScroll", "AfterScroll"}));
    t.EnableControls();
    EXPECT_EQ(r.Tomar(), (V{"DataChange"}));   // one notice when the controls come back
    t.EnableControls();
    EXPECT_FALSE(t.ControlsDisabled());
}

TEST_F(Tablas, AbortosSilenciosos)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    ASSERT_TRUE(t.FindKey({"20"}));
    const int recno = t.RegistroFisico();

    t.OnNewRecord = [](TTabla &) { throw Abortar(); };
    EXPECT_FALSE(t.Insert());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RegistroFisico(), recno);
    EXPECT_EQ(t.RecordCount(), 5);

    // A failure of the handler reaches the caller, with the new row dropped.
    t.OnNewRecord = [](TTabla &) { throw std::runtime_error("'x' no es un entero"); };
    EXPECT_THROW(t.Insert(), std::runtime_error);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RegistroFisico(), recno);

    // The handler moves away: the untouched new row is dropped.
    t.OnNewRecord = [](TTabla &x) { x.First(); };
    EXPECT_FALSE(t.Append());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 5);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), -5);

    // The handler posts the row itself.
    t.OnNewRecord = [](TTabla &x) {
        x.FieldByName("N")->SetAsInteger(40);
        x.Post();
    };
    EXPECT_TRUE(t.Append());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 6);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 40);

    // Switching the index while the handler has filled the row posts it.
    t.OnNewRecord = [](TTabla &x) {
        x.FieldByName("N")->SetAsInteger(45);
        x.SetIndexName("N");
    };
    EXPECT_TRUE(t.Insert());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 7);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 45);
    t.OnNewRecord = nullptr;

    // BeforePost refuses: the edit is dropped and the row browsed as it was.
    ASSERT_TRUE(t.FindKey({"20"}));
    t.BeforePost = [](TTabla &) { throw Abortar(); };
    ASSERT_TRUE(t.Edit());
    t.FieldByName("ABREV")->SetAsString("NO");
    EXPECT_FALSE(t.Post());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RegistroFisico(), recno);
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "\xC1L");
    ASSERT_TRUE(t.Insert());
    t.FieldByName("ABREV")->SetAsString("NO");
    t.Next();   // the post the move tries is refused too
    EXPECT_EQ(t.RecordCount(), 7);
    EXPECT_EQ(t.RegistroFisico(), recno);
    t.BeforePost = nullptr;

    t.BeforeDelete = [](TTabla &) { throw Abortar(); };
    EXPECT_FALSE(t.Delete());
    EXPECT_EQ(t.RecordCount(), 7);
    EXPECT_EQ(t.RegistroFisico(), recno);

    // An abort from an after-event is ignored.
    t.BeforeDelete = nullptr;
    t.AfterScroll = [](TTabla &) { throw Abortar(); };
    t.OnDataChange = [](TTabla &, TCampo *) { throw Abortar(); };
    EXPECT_TRUE(t.Delete());
    EXPECT_EQ(t.RecordCount(), 6);
}

TEST_F(Tablas, AltaSinCambiosSeDescartaYConCambiosSeGraba)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    t.First();
    ASSERT_TRUE(t.Insert());
    EXPECT_EQ(t.FilaInsercion(), 0);
    t.Next();
    EXPECT_EQ(t.RecordCount(), 5);
    ASSERT_TRUE(t.Insert());
    t.FieldByName("N")->SetAsInteger(15);
    t.Last();
    EXPECT_EQ(t.RecordCount(), 6);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 30);

    // Edit on an empty table starts a new row; Close posts a pending one.
    t.EmptyTable();
    EXPECT_TRUE(t.IsEmpty());
    ASSERT_TRUE(t.Edit());
    EXPECT_EQ(t.State(), dsInsert);
    t.FieldByName("ABREV")->SetAsString("C");
    t.Close();
    t.Open();
    EXPECT_EQ(Columna(t, "ABREV"), (V{"C"}));
}

TEST_F(Tablas, ManejadoresReentrantes)
{
    TTabla a, otra, b;
    Abrir(a, "N");
    Abrir(otra, "ABREV");
    Llenar(a);
    {
        TTabla c;
        c.SetDatabaseName(dir.Ruta());
        c.SetTableName("conex");
        c.FieldDefs = {dbf::CampoTexto("ABREV", 4)};
        c.IndexDefs = {{"ABREV", "ABREV"}};
        c.CreateTable();
    }
    b.SetDatabaseName(dir.Ruta());
    b.SetTableName("conex");
    b.SetIndexName("ABREV");
    b.Open();
    Anadir(b, {{"ABREV", "OLD"}});

    // Deleting in one table reloads another: close, empty, reopen, fill.
    a.BeforeDelete = [&](TTabla &x) {
        std::string abrev = x.FieldByName("ABREV")->AsString();
        b.Close();
        b.EmptyTable();
        b.Open();
        Anadir(b, {{"ABREV", abrev}});
    };
    // After every post the same file is changed through another cursor.
    a.AfterPost = [&](TTabla &) {
        if (otra.FindKey({"A"})) {
            otra.Edit();
            otra.FieldByName("N")->SetAsInteger(otra.FieldByName("N")->AsInteger() + 1000);
            otra.Post();
        }
    };
    // Every move re-reads the other table.
    int vistos = 0;
    a.OnDataChange = [&](TTabla &, TCampo *c) {
        if (!c) vistos = b.RecordCount();
    };
    ASSERT_TRUE(a.FindKey({"30"}));
    ASSERT_TRUE(a.Delete());
    EXPECT_EQ(Columna(b, "ABREV"), (V{"b1"}));
    EXPECT_EQ(vistos, 1);
    ASSERT_TRUE(a.Edit());
    a.FieldByName("GRUPO")->SetAsString("Q");
    ASSERT_TRUE(a.Post());
    a.Refresh();
    EXPECT_EQ(Ids(a), (V{"-5/B1", "10/B1", "20/\xC1L", "1020/A"}));

    // OnNewRecord that empties its own table.
    a.OnNewRecord = [](TTabla &x) { x.EmptyTable(); };
    EXPECT_FALSE(a.Insert());
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(otra.RecordCount(), 0);
}

// --- Filters, ranges, master and detail, bookmarks --------------------------------------------

TEST_F(Tablas, FiltrosComoPredicados)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    t.SetFilter({{"TURNO", "M"}, {"NIVEL", "ESO "}});
    EXPECT_EQ(t.RecordCount(), 5);   // not filtered until switched on
    t.SetFiltered(true);
    EXPECT_EQ(Ids(t), (V{"-5/B1", "20/A", "30/b1"}));
    t.SetFilter({{"ABREV", "B", true}});
    EXPECT_EQ(Ids(t), (V{"-5/B1", "10/B1"}));
    t.SetFilter({{"N", "20.0"}});
    EXPECT_EQ(t.RecordCount(), 2);
    t.SetFilter({{"ABREV", "b"}});
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_THROW(t.SetFilter({{"NOEXISTE", "1"}}), ErrorBaseDatos);

    // Renumbering the rows shown: each edit leaves the filter in force.
    t.SetFilter({{"TURNO", "M"}});
    t.DisableControls();
    int n = 1;
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName("N2")->SetAsInteger(n++);
    }
    t.EnableControls();
    t.SetIndexName("N2");
    EXPECT_EQ(Ids(t), (V{"-5/B1", "10/B1", "20/A", "30/b1"}));
    t.SetFiltered(false);
    EXPECT_EQ(t.RecordCount(), 5);
}

// The clauses a filter dialog builds: anywhere in the text, letter case ignored, ranges of
// numbers and of texts, open bounds. Rows (N/ABREV in N order): -5/B1 10/B1 20/\xC1L 20/A 30/b1.
TEST_F(Tablas, ClausulasDeFiltroContieneMayusculasYRangos)
{
    struct Caso {
        const char *nombre;
        std::vector<CondicionFiltro> filtro;
        V esperado;
    };
    auto contiene = [](const char *campo, const char *v, bool sinMay = false) {
        CondicionFiltro c{campo, v};
        c.contiene = true;
        c.sinMayusculas = sinMay;
        return c;
    };
    auto rango = [](const char *campo, const char *desde, const char *hasta, bool sinMay = false) {
        CondicionFiltro c{campo, desde};
        c.rango = true;
        c.hasta = hasta;
        c.sinMayusculas = sinMay;
        return c;
    };
    auto exacta = [](const char *campo, const char *v, bool empieza, bool sinMay) {
        CondicionFiltro c{campo, v, empieza};
        c.sinMayusculas = sinMay;
        return c;
    };
    const Caso casos[] = {
        {"contiene, con caso", {contiene("NIVEL", "SO")}, {"-5/B1", "10/B1", "20/A", "30/b1"}},
        {"contiene, con caso, no hay", {contiene("ABREV", "l")}, {}},
        {"contiene sin caso, acento", {contiene("ABREV", "\xE1", true)}, {"20/\xC1L"}},
        {"contiene sin caso", {contiene("ABREV", "b", true)}, {"-5/B1", "10/B1", "30/b1"}},
        {"contiene texto vacio", {contiene("ABREV", "")}, {"-5/B1", "10/B1", "20/\xC1L", "20/A", "30/b1"}},
        {"contiene en un numero", {contiene("N", "0")}, {"10/B1", "20/\xC1L", "20/A", "30/b1"}},
        {"exacta sin caso", {exacta("ABREV", "b1", false, true)}, {"-5/B1", "10/B1", "30/b1"}},
        {"comienzo sin caso", {exacta("NIVEL", "eso", true, true)}, {"-5/B1", "10/B1", "20/A", "30/b1"}},
        {"rango de numeros", {rango("N", "0", "20")}, {"10/B1", "20/\xC1L", "20/A"}},
        {"rango de numeros negativos", {rango("N", "-10", "-5")}, {"-5/B1"}},
        {"rango abierto por abajo", {rango("N", "", "10")}, {"-5/B1", "10/B1"}},
        {"rango abierto por arriba", {rango("N", "25", "")}, {"30/b1"}},
        {"rango sin numero", {rango("N", "x", "")}, {}},
        {"rango de textos con caso", {rango("ABREV", "A", "B9")}, {"-5/B1", "10/B1", "20/A"}},
        {"rango de textos sin caso", {rango("ABREV", "a", "b9", true)}, {"-5/B1", "10/B1", "20/A", "30/b1"}},
        {"rango vacio", {rango("ABREV", "C", "B")}, {}},
        {"varias clausulas", {contiene("ABREV", "1"), rango("N", "0", "")}, {"10/B1", "30/b1"}},
    };
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    t.SetFiltered(true);
    for (const Caso &c : casos) {
        t.SetFilter(c.filtro);
        EXPECT_EQ(Ids(t), c.esperado) << c.nombre;
    }
}

TEST_F(Tablas, RangosYMaestroDetalle)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    t.SetRange({"10"}, {"20"});
    EXPECT_EQ(Ids(t), (V{"10/B1", "20/\xC1L", "20/A"}));
    EXPECT_FALSE(t.FindKey({"30"}));
    Anadir(t, {{"N", "15"}, {"ABREV", "IN"}});
    Anadir(t, {{"N", "50"}, {"ABREV", "OUT"}});
    EXPECT_EQ(t.RecordCount(), 4);
    t.CancelRange();
    EXPECT_EQ(t.RecordCount(), 7);

    // The detail follows the master's ABREV through its own ABREV index.
    TTabla m;
    Abrir(m, "N");
    TTabla d;
    Abrir(d, "ABREV");
    d.SetMasterSource(&m, "ABREV");
    m.First();
    EXPECT_EQ(Ids(d), (V{"10/B1", "-5/B1"}));
    m.Next();
    EXPECT_EQ(Ids(d), (V{"10/B1", "-5/B1"}));
    m.Next();
    EXPECT_EQ(Ids(d), (V{"15/IN"}));
    m.Last();
    EXPECT_EQ(Ids(d), (V{"50/OUT"}));
    d.SetMasterSource(nullptr, "");
    d.CancelRange();
    EXPECT_EQ(d.RecordCount(), 7);
}

TEST_F(Tablas, MarcadoresYSeleccion)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    ASSERT_TRUE(t.FindKey({"30"}));
    TBookmark b30 = t.GetBookmark();
    t.First();
    TBookmark bPrimero = t.GetBookmark();
    t.SetIndexName("ABREV");
    ASSERT_TRUE(t.GotoBookmark(b30));
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "b1");

    TListaMarcadores sel(t);
    sel.SelectRecord();
    t.First();
    sel.SelectRecord();
    t.Next();
    sel.SelectRecord();
    sel.SelectRecord();   // once only
    EXPECT_EQ(sel.Count(), 3);
    EXPECT_TRUE(sel.IsSelected());
    sel.UnselectRecord();
    EXPECT_FALSE(sel.IsSelected());
    t.SetIndexName("N");
    sel.Sort();
    ASSERT_TRUE(t.GotoBookmark(sel.Item(0)));
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "A");
    ASSERT_TRUE(t.GotoBookmark(sel.Item(1)));
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "b1");

    // A bookmark dies with its row, with the table's emptying, or outside the filter.
    ASSERT_TRUE(t.GotoBookmark(bPrimero));
    ASSERT_TRUE(t.Delete());
    EXPECT_FALSE(t.BookmarkValid(bPrimero));
    EXPECT_FALSE(t.GotoBookmark(bPrimero));
    t.SetFilter({{"ABREV", "A"}});
    t.SetFiltered(true);
    EXPECT_FALSE(t.BookmarkValid(b30));
    t.SetFiltered(false);
    EXPECT_TRUE(t.BookmarkValid(b30));
    t.EmptyTable();
    Llenar(t);
    EXPECT_FALSE(t.BookmarkValid(b30));
    t.FreeBookmark(b30);
    EXPECT_TRUE(b30.Vacio());
}

TEST_F(Tablas, NavegacionYPosicion)
{
    TTabla t;
    Abrir(t, "N");
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_EQ(t.MoveBy(1), 0);
    Llenar(t);
    t.First();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.MoveBy(3), 3);
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_EQ(t.MoveBy(10), 1);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.MoveBy(1), 0);
    EXPECT_EQ(t.MoveBy(-10), -4);
    EXPECT_TRUE(t.Bof());
    t.SetRecNo(3);
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "\xC1L");
    EXPECT_EQ(t.AsStringEnFila(4, 1), "b1");
    EXPECT_EQ(t.RecNo(), 3);
    t.Last();
    t.Prior();
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 20);
    EXPECT_FALSE(t.Eof());
}

// --- Whole tables ----------------------------------------------------------------------------

TEST_F(Tablas, CrearVaciarBorrarYRenombrar)
{
    {
        TTabla t;
        Abrir(t);
        Llenar(t);
        TTabla copia;   // a table with the structure of another, as the line deposit is built
        copia.SetDatabaseName(dir.Ruta());
        copia.SetTableName("Deposito.dbf");
        copia.FieldDefs = t.DefinicionesCampos();
        copia.CreateTable();
        copia.Open();
        EXPECT_EQ(copia.FieldCount(), t.FieldCount());
        EXPECT_EQ(copia.Indices().size(), 0u);
        EXPECT_THROW(copia.DeleteTable(), ErrorBaseDatos);   // open
        TTabla otro;
        otro.SetDatabaseName(dir.Ruta());
        otro.SetTableName("grup");
        EXPECT_THROW(otro.CreateTable(), ErrorBaseDatos);    // in use by t
        otro.EmptyTable();                                    // empties the shared store
        EXPECT_TRUE(t.IsEmpty());
    }
    // Creating replaces a twin that differs only in case.
    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("GRUP.dbf");
    t.FieldDefs = {dbf::CampoTexto("X", 2)};
    t.CreateTable();
    EXPECT_FALSE(std::filesystem::exists(dir / "grup.DBF"));
    EXPECT_TRUE(std::filesystem::exists(dir / "GRUP.dbf"));

    t.RenameTable("GrupTemp");
    EXPECT_TRUE(std::filesystem::exists(dir / "GrupTemp.dbf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "GRUP.dbf"));
    t.Open();
    EXPECT_NE(t.FindField("X"), nullptr);
    t.Close();
    t.DeleteTable();
    EXPECT_FALSE(t.Exists());
    EXPECT_THROW(t.Open(), ErrorBaseDatos);
}

TEST_F(Tablas, EnlacesDeVistas)
{
    TTabla t;
    Abrir(t, "N");
    Llenar(t);
    std::vector<std::string> log;
    int id = t.AnadirEnlace([&log](const TAvisoDatos &a) {
        const char *n[] = {"campo", "datos", "estado", "desplazado"};
        ASSERT_LT(static_cast<int>(a.evento), 4);
        log.push_back(std::string(n[static_cast<int>(a.evento)]) + (a.campo ? " " + a.campo->FieldName() : ""));
    });
    t.First();   // a move is told apart from a change of data
    ASSERT_TRUE(t.Edit());
    t.FieldByName("ABREV")->SetAsString("Q");
    t.Cancel();
    EXPECT_EQ(log, (V{"desplazado", "estado", "datos", "campo ABREV", "estado", "datos"}));
    log.clear();
    t.DisableControls();
    t.Next();
    t.EnableControls();
    EXPECT_EQ(log, (V{"estado", "datos"}));
    t.QuitarEnlace(id);
    t.Next();
    EXPECT_EQ(log.size(), 2u);
}

// A cursor's post tells the other cursors of the store while it writes; a handler of theirs that
// comes back into the posting cursor (as a view following the new row does) can neither edit,
// post nor open a row on it then: the new row is written once, not once per post.
TEST_F(Tablas, PostReentranteNoGrabaDosVeces)
{
    // Declared before the cursors: the handler is told again as they close.
    int entradas = 0;
    bool dentro = false;
    V hechos;
    TTabla a, b;
    Abrir(a, "N");
    Abrir(b, "N");
    a.AnadirEnlace([&](const TAvisoDatos &x) {
        if (dentro || (x.evento != TEventoDatos::FilaInsertada && x.evento != TEventoDatos::FilaCambiada)) return;
        dentro = true;
        ++entradas;
        if (b.Edit()) {
            b.FieldByName("ABREV")->SetAsString("X");
            hechos.push_back(b.Post() ? "post" : "edit");
        } else {
            hechos.push_back("edit");
        }
        if (b.Append()) hechos.push_back("append");
        dentro = false;
    });
    Anadir(b, {{"N", "1"}, {"ABREV", "A"}});
    EXPECT_GT(entradas, 0);
    EXPECT_EQ(b.State(), dsBrowse);
    EXPECT_EQ(Ids(a), (V{"1/A"}));
    EXPECT_EQ(Ids(b), (V{"1/A"}));
    ASSERT_TRUE(b.Edit());
    b.FieldByName("ABREV")->SetAsString("B");
    ASSERT_TRUE(b.Post());
    EXPECT_EQ(b.State(), dsBrowse);
    EXPECT_EQ(Ids(a), (V{"1/B"}));
    EXPECT_EQ(hechos, (V{"edit", "edit"}));
}
