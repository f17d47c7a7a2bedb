// The line deposit over the sessions table of the tiny school: cut, copy, paste, delete,
// suppress and recover, each row's slot freed by the table's before-delete handler as the data
// module frees it.
#include "tablas_datos.h"

#include "datos/deposito.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/dbf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Deposito : public PruebaDatos {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        escuela::CrearEscuela();
        CargarTablaAsig();
        asig.SetIndexName("N");
        asig.First();
        asig.BeforeDelete = [](TTabla &t) { LineasAsig[t.FieldByName("ID")->AsInteger()].ID = NINGUNO; };
        seleccion.Clear();
    }
    // Starts a case of a table again on fresh data.
    void Otra()
    {
        TearDown();
        SetUp();
    }
    void TearDown() override
    {
        deposito.Close();
        PruebaDatos::TearDown();
    }

    // Selects rows by their place (1-based) in N order.
    void Seleccionar(std::initializer_list<int> filas)
    {
        for (int f : filas) {
            asig.SetRecNo(f);
            seleccion.SelectRecord();
        }
    }
    // The subject, group and teacher of each row, in N order.
    std::vector<std::string> Lineas(TTabla &t)
    {
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next())
            v.push_back(t.FieldByName("ASIG")->AsString() + " " + t.FieldByName("GRUP")->AsString() + " " +
                        t.FieldByName("PROF")->AsString());
        return v;
    }

    TTabla deposito;
    TListaMarcadores seleccion{asig};
};

TEST_F(Deposito, CortarTresLineasYPegarlasDosVecesEnHuecosNuevos)
{
    Seleccionar({2, 3, 4});
    ResultadoDeposito r = CortarSeleccion(asig, seleccion, deposito);
    EXPECT_EQ(r.estado, EstadoDeposito::Hecho);
    EXPECT_EQ(r.filas, 3);
    EXPECT_EQ(seleccion.Count(), 0);
    EXPECT_EQ(Lineas(deposito), (std::vector<std::string>{"MAT 1B ANA", "LEN 1A LUIS", "LEN 1B LUIS"}));
    EXPECT_EQ(asig.RecordCount(), 4);
    for (int s : {1, 2, 3}) EXPECT_EQ(LineasAsig[s].ID, NINGUNO) << s;

    asig.Last();
    ASSERT_EQ(asig.FieldByName("N")->AsInteger(), 7);
    r = PegarDeposito(asig, deposito, ArrayDe(&asig), false);
    EXPECT_EQ(r.estado, EstadoDeposito::Hecho);
    EXPECT_EQ(r.filas, 3);
    // The freed slots are taken again, in order, and every pasted line has the current number.
    for (int s : {1, 2, 3}) EXPECT_EQ(LineasAsig[s].ID, s);
    EXPECT_STREQ(LineasAsig[1].GRUP, "1B");
    EXPECT_STREQ(LineasAsig[3].PROF, "LUIS");
    int conSiete = 0;
    for (asig.First(); !asig.Eof(); asig.Next()) conSiete += asig.FieldByName("N")->AsInteger() == 7;
    EXPECT_EQ(conSiete, 4);

    r = PegarDeposito(asig, deposito, ArrayDe(&asig), false);
    EXPECT_EQ(r.filas, 3);
    EXPECT_EQ(asig.RecordCount(), 10);
    for (int s : {7, 8, 9}) EXPECT_EQ(LineasAsig[s].ID, s);
    EXPECT_EQ(deposito.RecordCount(), 3);   // the deposit keeps its rows
}

// With too few free slots for the deposit's rows, nothing is inserted at all.
TEST_F(Deposito, PegarORecuperarSinHuecosBastantesNoInsertaNada)
{
    const struct {
        int libres;
        bool soloPrimera;
        EstadoDeposito esperado;
        int insertadas;
    } casos[] = {
        {0, false, EstadoDeposito::SinHueco, 0}, {2, false, EstadoDeposito::SinHueco, 0},
        {3, false, EstadoDeposito::Hecho, 3},    {0, true, EstadoDeposito::SinHueco, 0},
        {1, true, EstadoDeposito::Hecho, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.libres << " libres, solo la primera " << c.soloPrimera);
        Otra();
        Seleccionar({2, 3, 4});
        ASSERT_EQ(CortarSeleccion(asig, seleccion, deposito).estado, EstadoDeposito::Hecho);
        // Every slot is taken but the first `libres` of the three the cut freed.
        for (int s = 0; s < MaxLineasAsig; ++s)
            if (LineasAsig[s].ID == NINGUNO && !(s >= 1 && s < 1 + c.libres)) LineasAsig[s].ID = s;
        const int antes = asig.RecordCount();
        const ResultadoDeposito r = PegarDeposito(asig, deposito, ArrayDe(&asig), c.soloPrimera);
        EXPECT_EQ(r.estado, c.esperado);
        EXPECT_EQ(asig.RecordCount(), antes + c.insertadas);
        EXPECT_EQ(deposito.RecordCount(), 3);
    }
}

// A bookmark whose row went (deleted through another cursor, or the table reloaded) is skipped:
// the row the cursor stands on is never taken in its place.
TEST_F(Deposito, MarcasDeFilasQueYaNoEstanSeSaltan)
{
    const struct {
        const char *caso;
        std::function<void()> antes;
        std::vector<std::string> quedan;
    } casos[] = {
        {"borrada por otro cursor",
         [this] {
             asigEstruct.First();
             asigEstruct.MoveBy(2);   // file order: line 2, LEN 1A LUIS (row 3)
             ASSERT_TRUE(asigEstruct.Delete());
         },
         {"MAT 1A ANA", "LEN 1B LUIS", "ING 1A *", "EF 1A EVA", "ING 1B LUIS"}},
        {"tabla recargada", [] { CargarTablaAsig(); },
         {"MAT 1A ANA", "MAT 1B ANA", "LEN 1A LUIS", "LEN 1B LUIS", "ING 1A *", "EF 1A EVA", "ING 1B LUIS"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Otra();
        Seleccionar({2, 3});
        c.antes();
        asig.SetIndexName("N");
        asig.Last();
        BorrarSeleccion(asig, seleccion);
        EXPECT_EQ(Lineas(asig), c.quedan);
        EXPECT_EQ(seleccion.Count(), 0);
    }
}

// A deposit that cannot be written deletes nothing.
TEST_F(Deposito, SinDepositoEscribibleNoSeBorraNada)
{
    const struct {
        const char *orden;
        std::function<ResultadoDeposito()> ejecutar;
    } casos[] = {
        {"cortar", [this] { return CortarSeleccion(asig, seleccion, deposito); }},
        {"suprimir", [this] { return SuprimirFila(asig, deposito); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.orden);
        Otra();
        fs::create_directory(fs::path(carpeta.Ruta()) / "Deposito.dbf");
        Seleccionar({2, 3});
        const ResultadoDeposito r = c.ejecutar();
        EXPECT_EQ(r.estado, EstadoDeposito::DepositoFallido);
        EXPECT_EQ(asig.RecordCount(), 7);
        for (int s = 0; s < 7; ++s) EXPECT_EQ(LineasAsig[s].ID, s);
        fs::remove(fs::path(carpeta.Ruta()) / "Deposito.dbf");
    }
}

TEST_F(Deposito, SuprimirYRecuperarDosVeces)
{
    asig.SetRecNo(3);   // LEN 1A LUIS, slot 2
    ResultadoDeposito r = SuprimirFila(asig, deposito);
    EXPECT_EQ(r.estado, EstadoDeposito::Hecho);
    EXPECT_EQ(LineasAsig[2].ID, NINGUNO);
    EXPECT_EQ(asig.RecordCount(), 6);
    asig.First();
    for (int vez = 0; vez < 2; ++vez) {
        r = PegarDeposito(asig, deposito, ArrayDe(&asig), true);
        EXPECT_EQ(r.filas, 1);
    }
    EXPECT_EQ(asig.RecordCount(), 8);
    EXPECT_STREQ(LineasAsig[2].ASIG, "LEN");
    EXPECT_STREQ(LineasAsig[7].ASIG, "LEN");
    EXPECT_EQ(LineasAsig[7].ID, 7);
}

// A deletion the table refuses leaves the table and the deposit as they were.
TEST_F(Deposito, SupresionRechazadaDejaElDepositoComoEstaba)
{
    asig.SetRecNo(1);
    ASSERT_EQ(SuprimirFila(asig, deposito).estado, EstadoDeposito::Hecho);
    asig.BeforeDelete = [](TTabla &) { throw Abortar{}; };
    asig.SetRecNo(2);
    EXPECT_EQ(SuprimirFila(asig, deposito).estado, EstadoDeposito::Rechazado);
    EXPECT_EQ(asig.RecordCount(), 6);
    EXPECT_EQ(Lineas(deposito), std::vector<std::string>{"MAT 1A ANA"});
    EXPECT_EQ(cargaMasiva, 0);
}

TEST_F(Deposito, CopiarSinSeleccionVaciaElDepositoYPegarNoInserta)
{
    Seleccionar({1});
    ASSERT_EQ(CopiarSeleccion(asig, seleccion, deposito).filas, 1);
    seleccion.Clear();
    const ResultadoDeposito r = CopiarSeleccion(asig, seleccion, deposito);
    EXPECT_EQ(r.estado, EstadoDeposito::Hecho);
    EXPECT_EQ(deposito.RecordCount(), 0);
    EXPECT_EQ(PegarDeposito(asig, deposito, ArrayDe(&asig), false).filas, 0);
    EXPECT_EQ(asig.RecordCount(), 7);
}

TEST_F(Deposito, DeOtraEstructuraNoSePega)
{
    Seleccionar({1});
    CopiarSeleccion(asig, seleccion, deposito);
    asigProf.Open();
    EXPECT_EQ(DepositoDistinto(deposito, asigProf), 1);
    EXPECT_EQ(PegarDeposito(asigProf, deposito, ArrayDe(&asigProf), false).estado, EstadoDeposito::Nada);
    EXPECT_EQ(DepositoDistinto(deposito, asigEstruct), 0);
}

// Fields are compared by position: type and value size, not name.
TEST_F(Deposito, EstructuraDistintaPorPosicion)
{
    using namespace dbf;
    const struct {
        const char *caso;
        std::vector<DefCampo> a, b;
        int distinto;
    } casos[] = {
        {"iguales con otros nombres", {CampoTexto("A", 4), CampoEntero16("B")}, {CampoTexto("X", 4), CampoEntero16("Y")}, 0},
        {"otro numero de campos", {CampoTexto("A", 4)}, {CampoTexto("A", 4), CampoEntero16("B")}, 1},
        {"otro tipo", {CampoTexto("A", 4), CampoLogico("B")}, {CampoTexto("A", 4), CampoEntero16("B")}, 1},
        {"otro ancho", {CampoTexto("A", 4)}, {CampoTexto("A", 5)}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TTabla a, b;
        for (auto [t, defs, nombre] : {std::tuple{&a, &c.a, "a.dbf"}, std::tuple{&b, &c.b, "b.dbf"}}) {
            t->SetDatabaseName(carpeta.Ruta());
            t->SetTableName(nombre);
            t->FieldDefs = *defs;
            t->CreateTable();
            t->Open();
        }
        EXPECT_EQ(DepositoDistinto(a, b), c.distinto);
    }
    TTabla cerrado;
    EXPECT_EQ(DepositoDistinto(cerrado, asig), 1);
}

} // namespace
