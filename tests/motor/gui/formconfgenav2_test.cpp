// The weight-set editor on the generation dialog's cursor over "confgen.DBF", and the incidents
// list of a run.
#include "motor/generacion.h"
#include "motor/incidencias.h"
#include "motor/gui/FormConfGenAv2.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"
#include "principal/config.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>

namespace {

using Pesos = std::array<int, 5>;   // HUECOS, PROHIB, PREFER, ALTER, PONDER

// The four initial weight sets, opened as the generation dialog opens them; the weights in use
// are put back afterwards.
class EditorConfGen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CrearConfGenSiFalta(dir.Ruta()));
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("confgen.DBF");
        tabla.Open();
    }
    void TearDown() override { PonerPesos(guardados); }

    static Pesos PesosEnUso() { return {PesoHuecos, PesoProhib, PesoPrefer, PesoAlter, PesoPonder}; }
    static void PonerPesos(const Pesos &p)
    {
        PesoHuecos = p[0];
        PesoProhib = p[1];
        PesoPrefer = p[2];
        PesoAlter = p[3];
        PesoPonder = p[4];
    }

    CarpetaTemporal dir;
    TTabla tabla;
    const Pesos guardados = PesosEnUso();
    MensajesGuionados mensajes;
};

} // namespace

// It opens on the first row with the weights in use, or on the first row when none has them.
TEST_F(EditorConfGen, AbreEnElConjuntoEnUso)
{
    // Row 4 made equal to row 2: two rows with the same five numbers.
    tabla.Last();
    ASSERT_TRUE(tabla.Edit());
    tabla.FieldByName("PROHIB")->SetAsInteger(100);
    tabla.FieldByName("PREFER")->SetAsInteger(0);
    tabla.FieldByName("ALTER")->SetAsInteger(0);
    tabla.FieldByName("PONDER")->SetAsInteger(0);
    ASSERT_TRUE(tabla.Post());
    const struct {
        Pesos pesos;
        int fila;
    } casos[] = {
        {{100, 80, 50, 100, 50}, 3},
        {{100, 100, 0, 0, 0}, 2},    // rows 2 and 4 match: the first of them
        {{1, 2, 3, 4, 5}, 1},        // none matches
    };
    for (const auto &c : casos) {
        PonerPesos(c.pesos);
        tabla.Last();
        TFormConfGenAv2 f(nullptr, tabla);
        EXPECT_EQ(tabla.RecNo(), c.fila) << c.pesos[0] << "," << c.pesos[1];
        EXPECT_EQ(FormConfGenAv2, &f);
        EXPECT_EQ(Componente<EdicionCampoEntero>(f, "wwDBSpinEdit2")->value(), tabla.FieldByName("PROHIB")->AsInteger());
        EXPECT_EQ(Componente<EdicionCampoMemo>(f, "wwDBEdit1")->toPlainText(), DeCp1252(tabla.FieldByName("DESCRIP")->AsString()));
    }
    EXPECT_EQ(FormConfGenAv2, nullptr);
}

// A weight typed is the row's once "&OK" is pressed, and also when the dialog is closed any
// other way; the navigator posts it on a move as well.
TEST_F(EditorConfGen, CerrarPosteaLoEditado)
{
    PonerPesos({1, 2, 3, 4, 5});
    const struct {
        const char *como;
        void (*cerrar)(TFormConfGenAv2 &);
    } cierres[] = {
        {"OK", [](TFormConfGenAv2 &f) { Componente<QPushButton>(f, "BOK")->click(); }},
        {"close box", [](TFormConfGenAv2 &f) { f.close(); }},
        {"Escape", [](TFormConfGenAv2 &f) { f.reject(); }},
    };
    int valor = 10;
    for (const auto &c : cierres) {
        TFormConfGenAv2 f(nullptr, tabla);
        f.show();
        ASSERT_EQ(tabla.RecNo(), 1);
        Componente<EdicionCampoEntero>(f, "wwDBSpinEdit1")->setValue(++valor);
        EXPECT_EQ(tabla.State(), dsEdit) << c.como;
        c.cerrar(f);
        EXPECT_EQ(tabla.State(), dsBrowse) << c.como;
        tabla.Refresh();
        EXPECT_EQ(tabla.FieldByName("HUECOS")->AsInteger(), valor) << c.como;
    }

    TFormConfGenAv2 f(nullptr, tabla);
    Componente<EdicionCampoEntero>(f, "wwDBSpinEdit5")->setValue(42);
    Componente<NavegadorDatos>(f, "wwDBNavigator1")->BotonDe(NavegadorDatos::Siguiente)->click();
    EXPECT_EQ(tabla.RecNo(), 2);
    tabla.First();
    EXPECT_EQ(tabla.FieldByName("PONDER")->AsInteger(), 42);
    EXPECT_EQ(Componente<EdicionCampoEntero>(f, "wwDBSpinEdit5")->value(), 42);
    // The dialog's navigator has the six buttons of the weight sets.
    EXPECT_TRUE(Componente<NavegadorDatos>(f, "wwDBNavigator1")->BotonDe(NavegadorDatos::Borrar)->isVisibleTo(&f));
    EXPECT_FALSE(Componente<NavegadorDatos>(f, "wwDBNavigator1")->BotonDe(NavegadorDatos::Avanzar10)->isVisibleTo(&f));
}

// A weight set added with "+", given a description and two weights typed and stored by "&OK",
// holds the three weights left untouched as their boxes show them: 0, not empty.
TEST_F(EditorConfGen, UnConjuntoNuevoGuardaLosPesosComoSeMuestran)
{
    TFormConfGenAv2 f(nullptr, tabla);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(Componente<NavegadorDatos>(f, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar), Qt::LeftButton);
    auto *descripcion = Componente<EdicionCampoMemo>(f, "wwDBEdit1");
    descripcion->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(descripcion, QStringLiteral("Nuevo"));
    const std::pair<const char *, const char *> tecleados[] = {{"wwDBSpinEdit1", "90"}, {"wwDBSpinEdit2", "70"}};
    for (const auto &[caja, texto] : tecleados) {
        auto *spin = Componente<EdicionCampoEntero>(f, caja);
        spin->setFocus(Qt::TabFocusReason);   // reached by Tab: its text is selected
        QTest::keyClicks(spin, QString::fromLatin1(texto));
    }
    for (const char *caja : {"wwDBSpinEdit3", "wwDBSpinEdit4", "wwDBSpinEdit5"})
        EXPECT_EQ(Componente<EdicionCampoEntero>(f, caja)->text(), QStringLiteral("0")) << caja;
    QTest::mouseClick(Componente<QPushButton>(f, "BOK"), Qt::LeftButton);
    ASSERT_EQ(tabla.State(), dsBrowse);

    TTabla leida;
    leida.SetDatabaseName(dir.Ruta());
    leida.SetTableName("confgen.DBF");
    leida.Open();
    bool hallado = false;
    for (leida.First(); !leida.Eof(); leida.Next()) {
        if (leida.FieldByName("DESCRIP")->AsString() != "Nuevo") continue;
        hallado = true;
        EXPECT_EQ(leida.FieldByName("HUECOS")->AsString(), "90");
        EXPECT_EQ(leida.FieldByName("PROHIB")->AsString(), "70");
        for (const char *campo : {"PREFER", "ALTER", "PONDER"})
            EXPECT_EQ(leida.FieldByName(campo)->AsString(), "0") << campo;
    }
    EXPECT_TRUE(hallado) << "the new weight set was not stored";
}

// The incidents list shows the table's rows in line order under "Advertencias"; "&Imprimir"
// calls the print command with the dialog as sender.
TEST(Incidencias, ListaEnOrdenDeLineaEImprimir)
{
    CarpetaTemporal dir;
    TTabla t;
    PrepararTabla(t, dir.Ruta(), EsquemaIncidencias());
    t.CreateTable();
    t.Open();
    for (int n : {30, 10, 20}) {
        ASSERT_TRUE(t.Append());
        t.FieldByName("NASIG")->SetAsInteger(n);
        t.FieldByName("TEXTO")->SetAsString("L\xEDnea " + std::to_string(n));
        ASSERT_TRUE(t.Post());
    }
    t.Close();

    // The print command, as the main window's: it finds the list open.
    struct Impresion : ServiciosGeneracionNulos {
        void Imprimir() override { abierta = FormIncidencias; }
        TFormIncidencias *abierta = nullptr;
    } impresion;
    {
        TFormIncidencias f(nullptr, dir.Ruta());
        EXPECT_EQ(FormIncidencias, &f);
        const QAbstractItemModel *m = f.wwDBGrid1->model();
        ASSERT_EQ(m->rowCount(), 3);
        ASSERT_EQ(m->columnCount(), 1);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Advertencias"));
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(m->index(r, 0).data().toString(), DeCp1252("L\xEDnea " + std::to_string(10 * (r + 1))));
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        f.BImprimir->click();
        EXPECT_EQ(impresion.abierta, &f);
    }
    EXPECT_EQ(FormIncidencias, nullptr);
}
