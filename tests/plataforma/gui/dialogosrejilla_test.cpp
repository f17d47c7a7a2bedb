// The grids' search and filter dialogs over a small table, driven through their controls.
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

// Teachers "prof.dbf": N, ABREV (indexed), NOMBRE (labelled "Nombre~completo"), HORAS, NOTA
// (hidden); in N order: 1 ANA "Ana Ruiz" 18, 2 bea "Beatriz" 20, 3 BLAS "Blas Gil" 12,
// 4 LUIS "Luis Blanco" 25.
class DialogosRejilla : public ::testing::Test {
protected:
    // The file is created through a throwaway TTabla with the field and index definitions; tabla
    // then opens it by the name without extension, in N order.
    void SetUp() override
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("prof.dbf");
        t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 6), dbf::CampoTexto("NOMBRE", 20),
                       dbf::CampoEntero16("HORAS"), dbf::CampoTexto("NOTA", 5)};
        t.IndexDefs = {{"N", "N"}, {"ABREV", "ABREV"}};
        t.CreateTable();
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("prof");
        tabla.SetIndexName("N");
        // Each entry gives a label, a width and a visible flag. NOTA alone is not visible, which
        // is why the dialog lists 4 of the 5 fields, and the "~" shows as a space.
        tabla.CamposPersistentes = {{"N", "N\xBA", 4, true},
                                    {"ABREV", "Abrev", 6, true},
                                    {"NOMBRE", "Nombre~completo", 20, true},
                                    {"HORAS", "Horas", 4, true},
                                    {"NOTA", "", 5, false}};
        tabla.Open();
        const char *filas[][3] = {{"ANA", "Ana Ruiz", "18"}, {"bea", "Beatriz", "20"}, {"BLAS", "Blas Gil", "12"},
                                  {"LUIS", "Luis Blanco", "25"}};
        int n = 1;
        // N counts from 1 as rows are appended, so N order is the order of filas; HORAS is written
        // as text into the numeric field.
        for (const auto &f : filas) {
            ASSERT_TRUE(tabla.Append());
            tabla.FieldByName("N")->SetAsInteger(n++);
            tabla.FieldByName("ABREV")->SetAsString(f[0]);
            tabla.FieldByName("NOMBRE")->SetAsString(f[1]);
            tabla.FieldByName("HORAS")->SetAsString(f[2]);
            ASSERT_TRUE(tabla.Post());
        }
        // Leaves every test starting on ANA.
        tabla.First();
    }

    // Reads column 1, ABREV, of each row in the view without moving the cursor, so the result
    // reflects whatever filter is in force.
    V Abrevs()
    {
        V r;
        for (int f = 0; f < tabla.RecordCount(); ++f) r.push_back(tabla.AsStringEnFila(f, 1));
        return r;
    }

    CarpetaTemporal dir;
    TTabla tabla;
    // Tests read the messages shown through Pregunto and clear its preguntas between cases.
    MensajesGuionados mensajes;
};

// How a user fills one field's criterion in the dialog.
struct Criterio {
    const char *campo;
    const char *valor;
    // The object name of a match-kind radio button; null in range criteria.
    const char *tipo;   // the radio button of the kind of match
    bool mayusculas;
    // A non-null desde takes the range branch of Rellenar, where valor and tipo are ignored; an
    // empty end leaves that side open, as in "rango abierto".
    const char *desde = nullptr;   // non-null: by range
    const char *hasta = nullptr;
};

// A failed ASSERT here returns only from Rellenar, so the calling test goes on to its own checks.
void Rellenar(DialogoFiltroRejilla &d, const Criterio &c)
{
    ASSERT_TRUE(d.ElegirCampo(c.campo)) << c.campo;
    if (c.desde) {
        Componente<QRadioButton>(d, "RBPorRango")->click();
        QTest::keyClicks(Componente<QLineEdit>(d, "EDesde"), DeCp1252(c.desde));
        QTest::keyClicks(Componente<QLineEdit>(d, "EHasta"), DeCp1252(c.hasta));
    } else {
        QTest::keyClicks(Componente<QLineEdit>(d, "EValor"), DeCp1252(c.valor));
        Componente<QRadioButton>(d, c.tipo)->click();
    }
    // The box is clicked only for case-sensitive criteria, so it must start unchecked. For
    // example, "BEA" exact with case matches nothing, because the row holds "bea".
    if (c.mayusculas) Componente<QCheckBox>(d, "CBMayusculas")->click();
}

} // namespace

TEST_F(DialogosRejilla, FiltroPorLosControlesDelDialogo)
{
    struct Caso {
        const char *nombre;
        std::vector<Criterio> criterios;
        V esperado;
    };
    // Worked through: 15..20 keeps 18 and 20, so both ends are inclusive; ""..18 keeps 12 and 18;
    // in "dos campos" every NOMBRE contains "a", and HORAS from 19 leaves 20 and 25, so criteria
    // combine as all-must-hold.
    const Caso casos[] = {
        {"exacta sin caso", {{"ABREV", "BEA", "RBExacta", false}}, {"bea"}},
        {"exacta con caso", {{"ABREV", "BEA", "RBExacta", true}}, {}},
        {"comienzo sin caso", {{"ABREV", "b", "RBComienzo", false}}, {"bea", "BLAS"}},
        {"comienzo con caso", {{"ABREV", "B", "RBComienzo", true}}, {"BLAS"}},
        {"cualquier lugar", {{"NOMBRE", "an", "RBCualquiera", false}}, {"ANA", "LUIS"}},
        {"cualquier lugar con caso", {{"NOMBRE", "An", "RBCualquiera", true}}, {"ANA"}},
        {"rango de numeros", {{"HORAS", "", nullptr, false, "15", "20"}}, {"ANA", "bea"}},
        {"rango abierto", {{"HORAS", "", nullptr, false, "", "18"}}, {"ANA", "BLAS"}},
        {"dos campos", {{"NOMBRE", "a", "RBCualquiera", false}, {"HORAS", "", nullptr, false, "19", ""}}, {"bea", "LUIS"}},
    };
    for (const Caso &c : casos) {
        // Switching off the earlier case's filter first means each case is judged over all four
        // rows.
        tabla.SetFiltered(false);
        DialogoFiltroRejilla d(&tabla);
        for (const Criterio &cr : c.criterios) Rellenar(d, cr);
        const bool hay = !c.esperado.empty();
        // When no row matches, Aplicar answers false and the table stays unfiltered with all four
        // rows.
        EXPECT_EQ(d.Aplicar(), hay) << c.nombre;
        EXPECT_EQ(tabla.Filtered(), hay) << c.nombre;
        EXPECT_EQ(Abrevs(), hay ? c.esperado : (V{"ANA", "bea", "BLAS", "LUIS"})) << c.nombre;
        // A filter that leaves nothing is not applied, and the dialog says so.
        EXPECT_EQ(mensajes.Pregunto(wwIntl1().UserMessages.LocateNoMatches), !hay) << c.nombre;
        // Cleared so that the next case's Pregunto sees only its own messages.
        mensajes.preguntas.clear();
    }
}

TEST_F(DialogosRejilla, FiltroEnVigorBuscadosOrdenYResumen)
{
    {
        DialogoFiltroRejilla d(&tabla);
        // The hidden field is not offered; labels show on one line.
        ASSERT_EQ(Componente<QListWidget>(d, "ListaCampos")->count(), 4);
        EXPECT_EQ(Componente<QListWidget>(d, "ListaCampos")->item(2)->text(), QStringLiteral("Nombre completo"));
        // With no criterion yet, the summary button shows the no-criteria message and the summary
        // text stays hidden.
        Componente<QPushButton>(d, "BResumen")->click();
        EXPECT_TRUE(mensajes.Pregunto(wwIntl1().UserMessages.FilterDlgNoCriteria));
        EXPECT_FALSE(Componente<QPlainTextEdit>(d, "TextoResumen")->isVisibleTo(&d));
        Rellenar(d, {"NOMBRE", "i", "RBCualquiera", false});
        Rellenar(d, {"ABREV", "", nullptr, false, "B", "M"});
        // Abrev is summarised first though it was filled second; its range is shown as 'B' - 'M'.
        EXPECT_EQ(d.Resumen(), "Abrev: por Rango 'B' - 'M'\nNombre completo: Parcial cualquier lugar 'i'\n");
        Componente<QPushButton>(d, "BResumen")->click();
        EXPECT_TRUE(Componente<QPlainTextEdit>(d, "TextoResumen")->isVisibleTo(&d));
        EXPECT_EQ(Componente<QLabel>(d, "LResumen")->text(), DeCp1252(wwIntl1().FilterDialog.SummarySearchLabel));
        EXPECT_EQ(Componente<QPlainTextEdit>(d, "TextoResumen")->toPlainText(), DeCp1252(d.Resumen()));
        ASSERT_TRUE(d.Aplicar());
        // Every NOMBRE contains "i", so the B..M range decides: ANA falls before it, while bea,
        // BLAS and LUIS fall inside.
        EXPECT_EQ(Abrevs(), (V{"bea", "BLAS", "LUIS"}));
    }
    // Opened again it shows the filter in force; the fields by label, then only the searched.
    DialogoFiltroRejilla d(&tabla);
    // Alphabetical order sorts by label, which puts the label of N after "Nombre completo".
    Componente<QRadioButton>(d, "RBAlfabetico")->click();
    QStringList orden;
    for (int i = 0; i < Componente<QListWidget>(d, "ListaCampos")->count(); ++i) orden << Componente<QListWidget>(d, "ListaCampos")->item(i)->text();
    EXPECT_EQ(orden, (QStringList{QStringLiteral("Abrev"), QStringLiteral("Horas"), QStringLiteral("Nombre completo"),
                                  DeCp1252("N\xBA")}));
    // Narrows the list to the fields that hold a criterion, ABREV and NOMBRE.
    Componente<QRadioButton>(d, "RBBuscados")->click();
    ASSERT_EQ(Componente<QListWidget>(d, "ListaCampos")->count(), 2);
    // Choosing a searched field loads its criterion back into the value edit and the match radio.
    ASSERT_TRUE(d.ElegirCampo("NOMBRE"));
    EXPECT_EQ(Componente<QLineEdit>(d, "EValor")->text(), QStringLiteral("i"));
    EXPECT_TRUE(Componente<QRadioButton>(d, "RBCualquiera")->isChecked());
    EXPECT_FALSE(d.ElegirCampo("HORAS"));   // not listed among the searched
    // "Clear" empties the current field's criterion, "new search" all of them; then OK with no
    // criterion switches the filter off.
    Componente<QPushButton>(d, "BLimpiar")->click();
    EXPECT_EQ(Componente<QLineEdit>(d, "EValor")->text(), QString());
    ASSERT_EQ(Componente<QListWidget>(d, "ListaCampos")->count(), 2);   // the list is refilled on the next change of view
    Componente<QPushButton>(d, "BOtraBusqueda")->click();
    // A new search drops every criterion at once, so the searched-only list empties without a
    // change of view.
    EXPECT_EQ(Componente<QListWidget>(d, "ListaCampos")->count(), 0);
    // With no criterion, Aplicar answers true and switches the filter off instead of reporting no
    // matches.
    EXPECT_TRUE(d.Aplicar());
    EXPECT_FALSE(tabla.Filtered());
    EXPECT_EQ(tabla.RecordCount(), 4);
}

TEST_F(DialogosRejilla, LosTextosCambianAlReconectar)
{
    DialogoFiltroRejilla filtro(&tabla);
    DialogoBuscarRejilla buscar(&tabla);
    EXPECT_EQ(Componente<QRadioButton>(filtro, "RBCualquiera")->text(), QStringLiteral("Parcial &cualquier lugar"));
    EXPECT_EQ(buscar.LBuscarPor->text(), QStringLiteral("Buscar &por"));
    // guardado supplies the values written back at the end. Desconectar before changing the texts
    // and Conectar after are what make both open dialogs take the new labels.
    const TwwIntl guardado;
    wwIntl1().Desconectar();
    wwIntl1().FilterDialog.MatchAnyLabel = "&Anywhere";
    wwIntl1().SearchDialog.SearchByLabel = "Search &by";
    wwIntl1().Conectar();
    EXPECT_EQ(Componente<QRadioButton>(filtro, "RBCualquiera")->text(), QStringLiteral("&Anywhere"));
    EXPECT_EQ(buscar.LBuscarPor->text(), QStringLiteral("Search &by"));
    // The texts are put back and reconnected so that later tests sharing wwIntl1() see the
    // original labels.
    wwIntl1().FilterDialog.MatchAnyLabel = guardado.FilterDialog.MatchAnyLabel;
    wwIntl1().SearchDialog.SearchByLabel = guardado.SearchDialog.SearchByLabel;
    wwIntl1().Conectar();
}

// Searching by an indexed field as the user types; Cancel goes back, OK keeps the row, and the
// cursor gets its index back either way.
TEST_F(DialogosRejilla, BusquedaIncremental)
{
    // Row 4, LUIS, is where the cancelled pass must come back to.
    tabla.SetRecNo(4);
    // The first pass cancels and the second accepts; both start on LUIS, because the cancel
    // returns there.
    for (int aceptar = 0; aceptar < 2; ++aceptar) {
        DialogoBuscarRejilla d(&tabla);
        EXPECT_EQ(d.CamposBusqueda(), (V{"N", "ABREV"}));   // NOMBRE and HORAS have no index
        // The lower-case name is accepted, and choosing it switches the table to the ABREV index
        // while the dialog is open, so grid row 0 shows ANA.
        ASSERT_TRUE(d.SetCampoBusqueda("abrev"));
        EXPECT_EQ(tabla.IndexName(), "ABREV");
        EXPECT_EQ(d.Rejilla->model()->data(d.Rejilla->model()->index(0, 1)).toString(), QStringLiteral("ANA"));
        d.EBuscar->setFocus();
        QTest::keyClicks(d.EBuscar, QStringLiteral("b"));
        EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "BLAS");   // "BLAS" sorts before "bea"
        QTest::keyClicks(d.EBuscar, QStringLiteral("e"));
        EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "bea");
        QTest::keyClicks(d.EBuscar, QStringLiteral("x"));             // nothing starts so: it stays
        EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "bea");
        if (aceptar) d.accept();
        else d.reject();
        // Either way, closing the dialog restores the N index; only the row left current differs.
        EXPECT_EQ(tabla.IndexName(), "N");
        EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), aceptar ? "bea" : "LUIS");
    }
}
