// The item model over a cursor: checked by Qt's model tester while another cursor on the same
// file inserts, edits, deletes and empties, and by the signals a view would hear.
#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Collects what Qt's model tester reports while it lives.
class AvisosDelProbador {
public:
    AvisosDelProbador() { anterior_ = qInstallMessageHandler(&AvisosDelProbador::Recoger); }
    ~AvisosDelProbador() { qInstallMessageHandler(anterior_); }
    static QStringList &Lista()
    {
        static QStringList l;
        return l;
    }

private:
    static void Recoger(QtMsgType tipo, const QMessageLogContext &, const QString &m)
    {
        if (tipo != QtDebugMsg && tipo != QtInfoMsg) Lista().append(m);
    }
    QtMessageHandler anterior_;
};

// What a view would have heard.
struct Escucha {
    explicit Escucha(QAbstractItemModel *m)
        : reinicios(m, &QAbstractItemModel::modelReset), insertadas(m, &QAbstractItemModel::rowsInserted),
          borradas(m, &QAbstractItemModel::rowsRemoved), movidas(m, &QAbstractItemModel::rowsMoved),
          cambios(m, &QAbstractItemModel::dataChanged)
    {
    }
    void Limpiar()
    {
        reinicios.clear();
        insertadas.clear();
        borradas.clear();
        movidas.clear();
        cambios.clear();
    }
    QSignalSpy reinicios, insertadas, borradas, movidas, cambios;
};

// A subject-lines table with four rows (N 10, 20, 30, 40; groups A, B, A, B). `a` is the
// model's cursor (in N order), `b` another cursor on the same file.
class ModeloSobreTabla : public ::testing::Test {
protected:
    void SetUp() override
    {
        AvisosDelProbador::Lista().clear();
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("asig.dbf");
        t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 4), dbf::CampoTexto("GRUPO", 1)};
        t.IndexDefs = {{"N", "N"}};
        t.CreateTable();
        for (TTabla *c : {&a, &b}) {
            c->SetDatabaseName(dir.Ruta());
            c->SetTableName("ASIG");
            c->SetIndexName("N");
            c->Open();
        }
        for (auto [n, abrev, grupo] : {std::tuple{10, "a", "A"}, {20, "b", "B"}, {30, "c", "A"}, {40, "d", "B"}})
            Anadir(b, n, abrev, grupo);
        modelo = std::make_unique<ModeloTabla>(&a);
        probador = std::make_unique<QAbstractItemModelTester>(
            modelo.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        escucha = std::make_unique<Escucha>(modelo.get());
    }

    void TearDown() override { EXPECT_TRUE(AvisosDelProbador::Lista().isEmpty()) << Avisos(); }

    static std::string Avisos() { return AvisosDelProbador::Lista().join(QChar(u'\n')).toStdString(); }

    static void Anadir(TTabla &t, int n, const char *abrev, const char *grupo)
    {
        ASSERT_TRUE(t.Append());
        t.FieldByName("N")->SetAsInteger(n);
        t.FieldByName("ABREV")->SetAsString(abrev);
        t.FieldByName("GRUPO")->SetAsString(grupo);
        ASSERT_TRUE(t.Post());
    }

    static void Cambiar(TTabla &t, int n, const char *campo, const std::string &valor)
    {
        ASSERT_TRUE(t.FindKey({std::to_string(n)}));
        ASSERT_TRUE(t.Edit());
        t.FieldByName(campo)->SetAsString(valor);
        ASSERT_TRUE(t.Post());
    }

    // "N/ABREV" of every model row.
    std::vector<std::string> Filas() const
    {
        std::vector<std::string> r;
        for (int f = 0; f < modelo->rowCount(); ++f)
            r.push_back(ACp1252(modelo->index(f, 0).data().toString() + QChar(u'/') +
                                modelo->index(f, 1).data().toString()));
        return r;
    }

    CarpetaTemporal dir;
    TTabla a, b;
    AvisosDelProbador avisos;
    std::unique_ptr<ModeloTabla> modelo;
    std::unique_ptr<QAbstractItemModelTester> probador;
    std::unique_ptr<Escucha> escucha;
};

using V = std::vector<std::string>;

struct CasoOtroCursor {
    const char *nombre;
    std::function<void(TTabla &)> prepararA;    // filter or range on the model's cursor
    std::function<void(TTabla &)> accionB;      // what the other cursor does
    V filas;                                     // the model afterwards
    int insertadas, borradas, movidas, reinicios;
};

} // namespace

// Each change through the other cursor reaches the model as the precise signal a view needs,
// a row leaving or entering the model cursor's filter or range included; only emptying resets.
TEST_F(ModeloSobreTabla, LosCambiosDeOtroCursorLleganFilaAFila)
{
    const auto nada = [](TTabla &) {};
    const auto grupoA = [](TTabla &t) {
        t.SetFilter({{"GRUPO", "A"}});
        t.SetFiltered(true);
    };
    const auto rango = [](TTabla &t) { t.SetRange({"15"}, {"35"}); };
    const std::vector<CasoOtroCursor> casos = {
        {"inserta", nada, [](TTabla &t) { Anadir(t, 25, "e", "A"); }, V{"10/a", "20/b", "25/e", "30/c", "40/d"}, 1, 0, 0, 0},
        {"cambia", nada, [](TTabla &t) { Cambiar(t, 30, "ABREV", "z"); }, V{"10/a", "20/b", "30/z", "40/d"}, 0, 0, 0, 0},
        {"mueve", nada, [](TTabla &t) { Cambiar(t, 10, "N", "35"); }, V{"20/b", "30/c", "35/a", "40/d"}, 0, 0, 1, 0},
        {"mueve arriba", nada, [](TTabla &t) { Cambiar(t, 40, "N", "5"); }, V{"5/d", "10/a", "20/b", "30/c"}, 0, 0, 1, 0},
        {"borra", nada, [](TTabla &t) { ASSERT_TRUE(t.FindKey({"20"})); ASSERT_TRUE(t.Delete()); },
         V{"10/a", "30/c", "40/d"}, 0, 1, 0, 0},
        {"vacia", nada, [](TTabla &t) { t.EmptyTable(); }, V{}, 0, 0, 0, 1},
        {"sale del filtro", grupoA, [](TTabla &t) { Cambiar(t, 30, "GRUPO", "B"); }, V{"10/a"}, 0, 1, 0, 0},
        {"entra en el filtro", grupoA, [](TTabla &t) { Cambiar(t, 20, "GRUPO", "A"); }, V{"10/a", "20/b", "30/c"}, 1, 0, 0, 0},
        {"inserta fuera del filtro", grupoA, [](TTabla &t) { Anadir(t, 15, "f", "B"); }, V{"10/a", "30/c"}, 0, 0, 0, 0},
        {"fuera del rango", rango, [](TTabla &t) { Anadir(t, 50, "g", "A"); }, V{"20/b", "30/c"}, 0, 0, 0, 0},
        {"entra en el rango", rango, [](TTabla &t) { Cambiar(t, 40, "N", "33"); }, V{"20/b", "30/c", "33/d"}, 1, 0, 0, 0},
        {"sale del rango", rango, [](TTabla &t) { Cambiar(t, 20, "N", "12"); }, V{"30/c"}, 0, 1, 0, 0},
    };
    for (const CasoOtroCursor &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh table for each case.
        TearDown();
        escucha.reset();
        probador.reset();
        modelo.reset();
        a.Close();
        b.Close();
        a.SetFiltered(false);
        SetUp();
        c.prepararA(a);
        const int registro = a.RegistroFisico();
        ASSERT_GE(registro, 0);
        escucha->Limpiar();
        c.accionB(b);
        EXPECT_EQ(Filas(), c.filas);
        EXPECT_EQ(escucha->insertadas.count(), c.insertadas);
        EXPECT_EQ(escucha->borradas.count(), c.borradas);
        EXPECT_EQ(escucha->movidas.count(), c.movidas);
        EXPECT_EQ(escucha->reinicios.count(), c.reinicios);
        // Reading the rows never moved the model's cursor.
        if (c.reinicios == 0) {
            EXPECT_EQ(a.RegistroFisico(), registro);
        }
        EXPECT_EQ(modelo->rowCount(), a.RecordCount());
    }
}

// The view's current row follows the cursor, and the cursor follows the view.
TEST_F(ModeloSobreTabla, LaFilaActualEnLosDosSentidos)
{
    QSignalSpy actual(modelo.get(), &ModeloTabla::FilaActualCambiada);
    a.First();
    EXPECT_EQ(modelo->FilaActual(), 0);
    a.Next();
    a.Next();
    ASSERT_EQ(actual.count(), 2);
    EXPECT_EQ(actual.takeLast().at(0).toInt(), 2);
    EXPECT_TRUE(modelo->IrAFila(1));
    EXPECT_EQ(a.FieldByName("N")->AsInteger(), 20);
    EXPECT_FALSE(modelo->IrAFila(4));
    EXPECT_EQ(a.RecNo(), 2);

    // A move refused because the pending edit cannot be posted leaves the cursor, and the
    // view is told where it still is.
    a.BeforePost = [](TTabla &) { throw Abortar(); };
    ASSERT_TRUE(a.Edit());
    a.FieldByName("ABREV")->SetAsString("x");
    actual.clear();
    EXPECT_FALSE(modelo->IrAFila(3));
    EXPECT_EQ(a.FieldByName("N")->AsInteger(), 20);
    ASSERT_FALSE(actual.isEmpty());
    EXPECT_EQ(actual.takeLast().at(0).toInt(), 1);
    a.BeforePost = nullptr;

    // The other cursor deletes the current row: the model shows the row that took its place.
    ASSERT_TRUE(b.FindKey({"20"}));
    ASSERT_TRUE(b.Delete());
    EXPECT_EQ(Filas(), (V{"10/a", "30/c", "40/d"}));
    EXPECT_EQ(modelo->FilaActual(), 1);
    EXPECT_THROW(a.Edit(), ErrorBaseDatos);
    EXPECT_EQ(a.FieldByName("N")->AsInteger(), 30);
}

// Editing and inserting through the model's own cursor: the edited row shows what is typed, the
// new row shows where it will stand and goes when dropped; posting moves rows without a reset.
TEST_F(ModeloSobreTabla, EdicionEInsercionDelPropioCursor)
{
    a.First();
    ASSERT_TRUE(a.Edit());
    a.FieldByName("ABREV")->SetAsString("\xF1");
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QString(QChar(0xF1)));
    EXPECT_GT(escucha->cambios.count(), 0);
    a.Cancel();
    EXPECT_EQ(Filas(), (V{"10/a", "20/b", "30/c", "40/d"}));

    escucha->Limpiar();
    ASSERT_TRUE(a.Append());
    EXPECT_EQ(modelo->rowCount(), 5);
    EXPECT_EQ(modelo->FilaNueva(), 4);
    EXPECT_EQ(modelo->FilaActual(), 4);
    a.First();   // untouched: dropped
    EXPECT_EQ(Filas(), (V{"10/a", "20/b", "30/c", "40/d"}));
    EXPECT_EQ(modelo->FilaNueva(), -1);

    a.Next();
    ASSERT_TRUE(a.Insert());   // shows above the current row
    EXPECT_EQ(modelo->FilaNueva(), 1);
    a.FieldByName("N")->SetAsInteger(35);
    a.FieldByName("ABREV")->SetAsString("n");
    EXPECT_EQ(modelo->index(1, 1).data().toString(), QStringLiteral("n"));
    // Meanwhile the other cursor adds a row above it: the new row moves down with the others.
    Anadir(b, 5, "p", "A");
    EXPECT_EQ(modelo->FilaNueva(), 2);
    EXPECT_EQ(a.FilaInsercion(), 2);
    ASSERT_TRUE(a.Post());
    EXPECT_EQ(Filas(), (V{"5/p", "10/a", "20/b", "30/c", "35/n", "40/d"}));
    EXPECT_EQ(modelo->FilaActual(), 4);
    EXPECT_EQ(escucha->reinicios.count(), 0);

    // An edit that changes the key moves the row.
    escucha->Limpiar();
    ASSERT_TRUE(a.Edit());
    a.FieldByName("N")->SetAsInteger(1);
    ASSERT_TRUE(a.Post());
    EXPECT_EQ(Filas(), (V{"1/n", "5/p", "10/a", "20/b", "30/c", "40/d"}));
    EXPECT_EQ(escucha->movidas.count(), 1);
    EXPECT_EQ(modelo->FilaActual(), 0);
    EXPECT_EQ(escucha->reinicios.count(), 0);
}

// While the cursor's controls are disabled nothing reaches the view; one reset follows.
TEST_F(ModeloSobreTabla, ControlesDeshabilitadosDanUnSoloReinicio)
{
    a.DisableControls();
    Anadir(b, 15, "x", "A");
    Cambiar(b, 30, "N", "45");
    a.Next();
    EXPECT_EQ(escucha->insertadas.count() + escucha->movidas.count() + escucha->reinicios.count(), 0);
    a.EnableControls();
    EXPECT_EQ(escucha->reinicios.count(), 1);
    EXPECT_EQ(Filas(), (V{"10/a", "15/x", "20/b", "40/d", "45/c"}));
    EXPECT_EQ(modelo->FilaActual(), a.RecNo() - 1);
}

// Index, filter and reopening change the whole view: a reset, and a cursor destroyed first
// leaves the model empty rather than dangling.
TEST_F(ModeloSobreTabla, CambiosDeVistaYCursorDestruido)
{
    a.SetIndexName("");
    EXPECT_EQ(escucha->reinicios.count(), 1);
    a.Close();
    EXPECT_EQ(modelo->rowCount(), 0);
    EXPECT_EQ(modelo->columnCount(), 0);
    a.Open();
    EXPECT_EQ(modelo->rowCount(), 4);
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ABREV"));

    auto otra = std::make_unique<TTabla>();
    otra->SetDatabaseName(dir.Ruta());
    otra->SetTableName("asig");
    otra->Open();
    ModeloTabla m(otra.get());
    EXPECT_EQ(m.rowCount(), 4);
    otra.reset();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.Tabla(), nullptr);
    EXPECT_FALSE(m.IrAFila(0));
}

// A view that edits the row it lands on when the new row leaves (as the data frame's cell rules
// do on a current-cell change) puts the cursor into edit while the model removes the new row:
// the model removes it once, and keeps counting the posted row.
TEST_F(ModeloSobreTabla, EditarAlQuitarseLaFilaNuevaNoLaQuitaDosVeces)
{
    QObject contexto;
    QObject::connect(modelo.get(), &QAbstractItemModel::rowsAboutToBeRemoved, &contexto, [this] {
        if (a.State() == dsBrowse) a.Edit();
    });
    a.Last();
    ASSERT_TRUE(a.Append());
    a.FieldByName("N")->SetAsInteger(50);
    a.FieldByName("ABREV")->SetAsString("n");
    ASSERT_TRUE(a.Post());
    EXPECT_EQ(a.State(), dsEdit);
    EXPECT_EQ(a.RecordCount(), 5);
    EXPECT_EQ(Filas(), (V{"10/a", "20/b", "30/c", "40/d", "50/n"}));
    EXPECT_EQ(modelo->FilaNueva(), -1);
    EXPECT_EQ(modelo->FilaActual(), 4);
}
