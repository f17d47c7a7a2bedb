// The data frame's grid commands on the tiny school: title sort, selection, colours, the line
// deposit's commands, the filter bar and the filter dialog.
#include "marco_prueba.h"

#include "comun/gui/guion_dialogos.h"
#include "datos/Error.h"
#include "motor/busquedas.h"
#include "motor/modelo.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

using namespace escuela;

namespace {

// Fixture for the sessions grid: its helpers turn 1-based rows into grid cells, read the selection
// back as row numbers and flatten the sessions table into "ASIG GRUP" strings for comparison.
class Comandos : public PruebaMarco {
protected:
    void SetUp() override
    {
        // Anything this fixture adds to its setup has to come after the base call, which prepares
        // what the helpers and tests use.
        PruebaMarco::SetUp();
    }

    // The sessions page of the tiny school, in subject order: EF 1A, ING 1A, ING 1B, LEN 1A,
    // LEN 1B, MAT 1A, MAT 1B numbered 1..7.
    TMarcoDatos &Sesiones()
    {
        // The school is reset before the frame is made, so the frame's tables load from the tiny
        // school and not from a previous test's data.
        EscuelaLimpia();
        TMarcoDatos &m = Crear();
        m.IrAPagina(PaginaDatos::Asig);
        return m;
    }
    // A click on row `fila` (1-based) of the grid.
    static void Clic(TMarcoDatos &m, RejillaDatos *r, int fila, Qt::KeyboardModifiers mods,
                     Qt::MouseButton boton = Qt::LeftButton)
    {
        // The row is converted to the model's 0-based index (row 4 becomes model row 3), and the
        // column is looked up by the ASIG field, so the click lands on a data cell whatever the
        // column order.
        const QModelIndex celda = r->model()->index(fila - 1, r->Tabla()->FieldByName("ASIG")->Index());
        // The frame's mouse handler is called directly with the cell's centre, so no event loop or
        // focus change takes part.
        m.DBGridMouseDown(r, boton, mods, r->visualRect(celda).center());
    }
    // The rows (1-based) the grid has selected.
    static std::set<int> Seleccionadas(RejillaDatos *r)
    {
        std::set<int> s;
        TTabla *t = r->Tabla();
        // Each record is visited by its 0-based index, its bookmark is checked against the grid's
        // selection, and the row is reported 1-based. Selected bookmarks of rows 2 and 6 give {3,
        // 7}.
        for (int i = 0; i < t->RecordCount(); ++i)
            if (r->Seleccion()->Contiene(t->BookmarkEnFila(i))) s.insert(i + 1);
        return s;
    }
    static std::vector<std::string> Lineas(TTabla &t)
    {
        std::vector<std::string> v;
        // Both columns are read separately and joined by index, so they must come back with the
        // same length and row order.
        const std::vector<std::string> a = Columna(t, "ASIG"), g = Columna(t, "GRUP");
        for (size_t i = 0; i < a.size(); ++i) v.push_back(a[i] + " " + g[i]);
        return v;
    }
    static std::vector<std::string> UnoAN(int n)
    {
        std::vector<std::string> v;
        // UnoAN(3) gives {"1","2","3"}, which is the N column expected after renumbering; UnoAN(0)
        // gives an empty vector.
        for (int i = 1; i <= n; ++i) v.push_back(std::to_string(i));
        return v;
    }
};

// --- Titles --------------------------------------------------------------------------------------

TEST_F(Comandos, ClicsEnElTituloProfAlternanAbreviaturaYNumero)
{
    TMarcoDatos &m = Sesiones();
    TTabla &t = dm->TablaAsig;
    const int colProf = t.FieldByName("PROF")->Index();
    const struct {
        const char *campo;
        const char *orden;
        const char *tituloProf, *tituloGrup;
        std::vector<std::string> profes;
    } pasos[] = {
        {"PROF", "PROF", "Prof.~(abr)", "Grupo", {"*", "ANA", "ANA", "EVA", "LUIS", "LUIS", "LUIS"}},
        {"PROF", "PROFN", "Prof.~(num)", "Grupo", {"ANA", "ANA", "LUIS", "LUIS", "LUIS", "EVA", "*"}},
        {"PROF", "PROF", "Prof.~(abr)", "Grupo", {"*", "ANA", "ANA", "EVA", "LUIS", "LUIS", "LUIS"}},
        {"GRUP", "GRUP", "Prof.", "Grupo~(abr)", {}},
    };
    // The steps share one frame and run in order. The first PROF click sorts by abbreviation, the
    // second switches to PROFN (number order), the third returns to PROF, and a GRUP click moves
    // the sort there, leaving PROF with its plain title.
    for (const auto &p : pasos) {
        SCOPED_TRACE(p.campo);
        m.DBGridTitleButtonClick(Componente<RejillaDatos>(m, "DBGridAsig"), p.campo);
        EXPECT_EQ(OrdenAsig, p.orden);
        EXPECT_EQ(t.FieldByName("PROF")->DisplayLabel, p.tituloProf);
        EXPECT_EQ(t.FieldByName("GRUP")->DisplayLabel, p.tituloGrup);
        // An empty list of teachers, as in the GRUP step, skips the column check.
        if (!p.profes.empty()) {
            EXPECT_EQ(Columna(t, "PROF"), p.profes);
        }
        // Whatever order the rows take, N is renumbered 1..7 after every sort.
        EXPECT_EQ(Columna(t, "N"), UnoAN(7));
        // The sort column's title is red; the others black.
        const QVariant color = Componente<RejillaDatos>(m, "DBGridAsig")->model()->headerData(colProf, Qt::Horizontal, Qt::ForegroundRole);
        // Only the PROF header's colour is read: it is red in the steps where PROF was clicked and
        // black in the GRUP step.
        EXPECT_EQ(color.value<QColor>(), std::string(p.campo) == "PROF" ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
    // The rows were stored in their new order and checked: the lines are where they were.
    EXPECT_EQ(NumLineasAsig, 7);
    // Slot 4 is ING 1A, the only line with teacher "*", so finding "*" there shows the stored
    // order did not move lines between slots.
    EXPECT_STREQ(LineasAsig[4].PROF, "*");
    // The check that runs after the rows are stored found no faults.
    EXPECT_EQ(HayErrores, 0);
}

TEST_F(Comandos, ClicEnNNoHaceNada)
{
    TMarcoDatos &m = Sesiones();
    const std::vector<std::string> antes = Lineas(dm->TablaAsig);
    // N is not a sort column, so the order stays ASIG and every row stays where it was.
    m.DBGridTitleButtonClick(Componente<RejillaDatos>(m, "DBGridAsig"), "N");
    EXPECT_EQ(OrdenAsig, "ASIG");
    EXPECT_EQ(Lineas(dm->TablaAsig), antes);
}

TEST_F(Comandos, ClicEnAsignaturasDeProfesoresDejaSoloSusErrores)
{
    CrearEscuela();   // faults in the session lines and in the subjects of teachers
    TMarcoDatos &m = Crear();
    // Checking the data first puts faults from several tables into TablaErrores before the title
    // click.
    m.ComprobarDatos();
    m.IrAPagina(PaginaDatos::AsigProf);
    m.DBGridTitleButtonClick(Componente<RejillaDatos>(m, "DBGridAsigDeProf"), "NIVEL");
    EXPECT_EQ(OrdenAsigProf, "NIVEL");
    TTabla &e = dm->TablaErrores;
    std::set<std::string> tablas;
    // Only the distinct TABLA values are collected, so any number of error rows from one table
    // counts as that single table.
    for (int i = 0; i < e.RecordCount(); ++i) tablas.insert(e.AsStringEnFila(i, e.FieldByName("TABLA")->Index()));
    EXPECT_EQ(tablas, std::set<std::string>{"ASIGPROF"});
}

// --- Selection and colours ---------------------------------------------------------------------------

TEST_F(Comandos, SeleccionConControlYMayusculas)
{
    // Short names for the modifiers keep the case table readable.
    const auto C = Qt::ControlModifier, S = Qt::ShiftModifier, N = Qt::NoModifier;
    const struct {
        const char *caso;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> clics;
        Qt::MouseButton ultimo;
        std::set<int> filas;
    } casos[] = {
        {"3 y 7, mayusculas en 5", {{3, C}, {7, C}, {5, S}}, Qt::LeftButton, {3, 4, 5, 7}},
        {"3 y 7, mayusculas en 1", {{3, C}, {7, C}, {1, S}}, Qt::LeftButton, {1, 2, 3, 4, 5, 6, 7}},
        {"control dos veces", {{3, C}, {3, C}}, Qt::LeftButton, {}},
        {"clic sin teclas", {{3, C}, {6, C}, {5, N}}, Qt::LeftButton, {}},
        {"mayusculas sin seleccion", {{5, S}}, Qt::LeftButton, {}},
        {"boton derecho", {{3, C}, {7, C}, {5, N}}, Qt::RightButton, {3, 7}},
    };
    TMarcoDatos &m = Sesiones();
    RejillaDatos *r = Componente<RejillaDatos>(m, "DBGridAsig");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The selection is cleared so that each case starts empty on the same grid.
        r->Seleccion()->Clear();
        for (size_t i = 0; i < c.clics.size(); ++i)
            Clic(m, r, c.clics[i].first, c.clics[i].second, i + 1 == c.clics.size() ? c.ultimo : Qt::LeftButton);
        EXPECT_EQ(Seleccionadas(r), c.filas);
        // Cut and delete are enabled exactly when at least one row is selected.
        EXPECT_EQ(Componente<QAction>(m, "MCortar")->isEnabled(), !c.filas.empty());
        EXPECT_EQ(Componente<QAction>(m, "MBorrar")->isEnabled(), !c.filas.empty());
    }
}

TEST_F(Comandos, EnLasLineasDeUnProfesorNoHaySeleccion)
{
    CrearEscuela();
    TMarcoDatos &m = Crear();
    m.IrAPagina(PaginaDatos::Profes);
    // A control-click on the teacher's lines grid selects nothing, and cut and copy stay off.
    Clic(m, Componente<RejillaDatos>(m, "DBGridAsigProf"), 1, Qt::ControlModifier);
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridAsigProf")->Seleccion()->Count(), 0);
    EXPECT_FALSE(Componente<QAction>(m, "MCortar")->isEnabled());
    EXPECT_FALSE(Componente<QAction>(m, "MCopiar")->isEnabled());
}

TEST_F(Comandos, ColoresDeCeldas)
{
    EscuelaLimpia();
    TMarcoDatos &m = Crear();
    m.IrAPagina(PaginaDatos::Asig);
    // The stored colour reads 0x00BBGGRR, so 0x0000FF is shown as QColor(255,0,0). By the same
    // reading, the connection's 0xFF0000 becomes QColor(0,0,255) in the case table.
    NomAsigs[MAT].COLORFONDO = 0x0000FF;   // red, as Windows writes it
    NomAsigs[MAT].COLORFUENT = 0xFFFFFF;
    BloquesConex[ConexionEF].COLORFONDO = 0x00FF00;
    BloquesConex[ConexionEF].COLORFUENT = 0xFF0000;
    RejillaDatos *r = Componente<RejillaDatos>(m, "DBGridAsig");
    TTabla &t = dm->TablaAsig;
    ASSERT_TRUE(t.Edit());
    // Row 1 is given a subject with no name entry, so its cell falls back to the grid's colours.
    t.FieldByName("ASIG")->SetAsString("ZZZ");   // row 1 (EF 1A): a subject nobody has
    ASSERT_TRUE(t.Post());
    // The current cell is put on row 1 before the control-click on row 4 and again after it. Row 4
    // is therefore selected but not focused, and row 1 GRUP is the focused cell that the last case
    // checks.
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("GRUP")->Index()));
    Clic(m, r, 4, Qt::ControlModifier);   // LEN 1A
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("GRUP")->Index()));
    // base and letra are arbitrary input colours; wherever the handler leaves a cell alone, the
    // outputs still equal them.
    const QColor base(1, 2, 3), letra(4, 5, 6), azul(0, 0, 255), blanco(255, 255, 255);
    const struct {
        int fila;
        const char *campo;
        QColor fondo, texto;
    } casos[] = {
        {4, "GRUP", azul, blanco},                                  // selected
        {4, "N", base, letra},                                      // N keeps the grid's colours
        {6, "ASIG", QColor(255, 0, 0), QColor(255, 255, 255)},      // MAT
        {1, "ASIG", base, letra},                                   // unknown subject
        {2, "NCON", base, letra},                                   // empty connection
        {3, "NCON", QColor(0, 255, 0), QColor(0, 0, 255)},          // ING 1B, connection 001
        {1, "GRUP", base, letra},                                   // the focused cell
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.fila << " " << c.campo);
        // The colours are passed by reference, starting from the grid's own, and the handler
        // overwrites only those it decides.
        QColor fondo = base, texto = letra;
        const QModelIndex celda = r->model()->index(c.fila - 1, t.FieldByName(c.campo)->Index());
        m.DBGridCalcCellColors(r, celda, false, fondo, texto);
        EXPECT_EQ(fondo, c.fondo);
        EXPECT_EQ(texto, c.texto);
    }
}

// --- Deposit commands ----------------------------------------------------------------------------

TEST_F(Comandos, CortarTresLineasYPegarEnOtraFila)
{
    TMarcoDatos &m = Sesiones();
    TTabla &t = dm->TablaAsig;
    // Rows 2, 3 and 4 are ING 1A, ING 1B and LEN 1A, which occupy slots 4, 6 and 2 of LineasAsig.
    for (int f : {2, 3, 4}) Clic(m, Componente<RejillaDatos>(m, "DBGridAsig"), f, Qt::ControlModifier);   // ING 1A, ING 1B, LEN 1A
    m.Cortar();
    EXPECT_EQ(Lineas(t), (std::vector<std::string>{"EF 1A", "LEN 1B", "MAT 1A", "MAT 1B"}));
    for (int s : {2, 4, 6}) EXPECT_EQ(LineasAsig[s].ID, NINGUNO) << s;
    EXPECT_TRUE(Componente<QAction>(m, "MPegar")->isEnabled());
    EXPECT_FALSE(Componente<QAction>(m, "MCortar")->isEnabled());
    EXPECT_FALSE(Componente<QAction>(m, "MCopiar")->isEnabled());
    EXPECT_FALSE(Componente<QAction>(m, "MRecuperarLinea")->isEnabled());
    EXPECT_EQ(DatosModificados, 1);

    // The paste goes above the current row, so the cursor is placed on MAT 1B first.
    t.Last();   // MAT 1B
    m.Pegar();
    EXPECT_EQ(t.RecordCount(), 7);
    std::set<int> huecos;
    // Every slot is scanned; finding exactly 0..6 in use shows the three pasted lines took back
    // the slots freed by the cut.
    for (int s = 0; s < MaxLineasAsig; ++s)
        if (LineasAsig[s].ID != NINGUNO) huecos.insert(s);
    EXPECT_EQ(huecos, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    // The lines pasted come above MAT 1B, the first with its number, and the grid reads 1..7.
    EXPECT_EQ(Lineas(t), (std::vector<std::string>{"EF 1A", "LEN 1B", "MAT 1A", "ING 1A", "ING 1B", "LEN 1A", "MAT 1B"}));
    EXPECT_EQ(Columna(t, "N"), UnoAN(7));
    EXPECT_TRUE(Componente<QAction>(m, "MPegar")->isEnabled());
}

TEST_F(Comandos, SuprimirYRecuperarDosVeces)
{
    TMarcoDatos &m = Sesiones();
    TTabla &t = dm->TablaAsig;
    // In subject order, record 4 is LEN 1A (EF 1A, ING 1A, ING 1B, LEN 1A).
    t.SetRecNo(4);   // LEN 1A, slot 2
    m.SuprimirLinea();
    EXPECT_EQ(t.RecordCount(), 6);
    EXPECT_EQ(LineasAsig[2].ID, NINGUNO);
    EXPECT_TRUE(Componente<QAction>(m, "MRecuperarLinea")->isEnabled());
    EXPECT_EQ(DatosSinComprobar, 1);
    m.RecuperarLinea();
    // The deposit is not emptied by a recover: the second call adds another copy in slot 7, giving
    // 8 rows.
    m.RecuperarLinea();
    EXPECT_EQ(t.RecordCount(), 8);
    EXPECT_STREQ(LineasAsig[2].ASIG, "LEN");
    EXPECT_STREQ(LineasAsig[7].ASIG, "LEN");
    // A copy puts the clipboard rows in the deposit: recover is off.
    Clic(m, Componente<RejillaDatos>(m, "DBGridAsig"), 1, Qt::ControlModifier);
    // A copy replaces the deposit with clipboard rows, so recover turns off and paste turns on.
    m.Copiar();
    EXPECT_FALSE(Componente<QAction>(m, "MRecuperarLinea")->isEnabled());
    EXPECT_TRUE(Componente<QAction>(m, "MPegar")->isEnabled());
}

TEST_F(Comandos, SuprimirUnNombreUsadoPreguntaYNoLoDejaComoEstaba)
{
    EscuelaLimpia();
    TMarcoDatos &m = Crear();
    TTabla &t = dm->TablaNomAsg;
    t.First();
    while (!t.Eof() && t.FieldByName("ABREV")->AsString() != "MAT") t.Next();
    // The scripted answer No is given to the confirmation that the suppress command asks.
    mensajes.Responder(IDNO);
    m.SuprimirLinea();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].titulo, "Atenci\xF3n");
    EXPECT_TRUE(mensajes.Pregunto("Hay asignaturas que usan este nombre"));
    // After the No, all 4 names remain, MAT keeps its slot and no deposit table is set.
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(NomAsigs[MAT].ID, MAT);
    EXPECT_EQ(m.TablaDeposito, nullptr);
}

// A suppressed name recovered gives its name back only where nothing names another since: a
// line given another subject meanwhile keeps it; a second recover gives nothing back again.
TEST_F(Comandos, RecuperarUnNombreSoloLoDevuelveDondeNoHayOtro)
{
    EscuelaLimpia();
    TMarcoDatos &m = Crear();
    TTabla &t = dm->TablaNomAsg;
    t.First();
    while (!t.Eof() && t.FieldByName("ABREV")->AsString() != "ING") t.Next();
    // This time the answer is Yes, so ING is suppressed and the lines using it show "-".
    mensajes.Responder(IDYES);
    m.SuprimirLinea();
    ASSERT_EQ(NomAsigs[ING].ID, NINGUNO);
    ASSERT_STREQ(LineasAsig[4].ASIG, "-");
    ASSERT_STREQ(LineasAsig[6].ASIG, "-");
    // Slot 6 is given another subject while ING is gone, so the recover must leave that line
    // alone.
    std::strcpy(LineasAsig[6].ASIG, "MAT");
    LineasAsig[6].IdNomAsig = MAT;

    m.RecuperarLinea();
    const int ing = BuscarNomAsig("ING", -1);
    ASSERT_GE(ing, 0);
    EXPECT_STREQ(LineasAsig[4].ASIG, "ING");
    EXPECT_EQ(LineasAsig[4].IdNomAsig, ing);
    EXPECT_STREQ(LineasAsig[6].ASIG, "MAT");
    EXPECT_EQ(LineasAsig[6].IdNomAsig, MAT);
    EXPECT_STREQ(AsigProfs[0].ASIG, "ING");
    EXPECT_EQ(AsigProfs[0].IdNomAsig, ing);
    // The sessions table was reloaded: its line 4 reads ING again.
    const std::vector<std::string> ids = Columna(dm->TablaAsig, "ID"), asig = Columna(dm->TablaAsig, "ASIG");
    const auto linea4 = std::find(ids.begin(), ids.end(), "4");
    ASSERT_NE(linea4, ids.end());
    EXPECT_EQ(asig[static_cast<size_t>(linea4 - ids.begin())], "ING");

    m.RecuperarLinea();
    EXPECT_EQ(LineasAsig[4].IdNomAsig, ing) << "a second copy took the lines";
}

TEST_F(Comandos, PegarEnAsignaturasDeProfesoresLoCopiadoEnSesionesNoHaceNada)
{
    TMarcoDatos &m = Sesiones();
    Clic(m, Componente<RejillaDatos>(m, "DBGridAsig"), 1, Qt::ControlModifier);
    m.Copiar();
    m.IrAPagina(PaginaDatos::AsigProf);
    // The row count before the paste is kept to show that a paste of sessions rows onto this page
    // adds nothing.
    const int antes = dm->TablaAsigProf.RecordCount();
    m.Pegar();
    EXPECT_EQ(dm->TablaAsigProf.RecordCount(), antes);
}

TEST_F(Comandos, InsertarLineaTomaElNumeroDeLaActual)
{
    TMarcoDatos &m = Sesiones();
    TTabla &t = dm->TablaAsig;
    // Record 3 is ING 1B. The inserted line takes N 3 and ID 7, the first free slot after 0..6,
    // and the table stays indexed on N.
    t.SetRecNo(3);
    m.InsertarLinea();
    EXPECT_EQ(t.RecordCount(), 8);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 3);
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 7);
    EXPECT_EQ(t.IndexName(), "N");
}

// A grid paste into a full array is refused with a message and inserts nothing.
TEST_F(Comandos, PegarSinHuecoLibreAvisaYNoInserta)
{
    TMarcoDatos &m = Sesiones();
    Clic(m, Componente<RejillaDatos>(m, "DBGridAsig"), 1, Qt::ControlModifier);
    m.Copiar();
    // Each free slot gets its own index as ID, so no slot reads NINGUNO and the array counts as
    // full.
    for (int s = 0; s < MaxLineasAsig; ++s)
        if (LineasAsig[s].ID == NINGUNO) LineasAsig[s].ID = s;
    m.Pegar();
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 7);
    EXPECT_TRUE(mensajes.Pregunto("No quedan huecos libres"));
}

// --- Filter bar ----------------------------------------------------------------------------------

TEST_F(Comandos, BarraDeFiltro)
{
    const struct {
        const char *asig, *prof, *grup, *aula, *conex;
        std::vector<std::string> lineas;
        bool filtrada;
    } casos[] = {
        {"MAT", "", "", "AU1", "", {"MAT 1A"}, true},
        {"", "LUIS", "", "", "", {"ING 1B", "LEN 1A", "LEN 1B"}, true},
        {"", "", "1B", "", "001", {"ING 1B"}, true},
        {"O'H", "", "", "", "", {"O'H 1A"}, true},
        {"", "", "", "", "000", {"EF 1A", "ING 1A", "ING 1B", "LEN 1A", "LEN 1B", "MAT 1A", "MAT 1B", "O'H 1A"}, false},
        {"", "", "", "", "1000", {"EF 1A", "ING 1A", "ING 1B", "LEN 1A", "LEN 1B", "MAT 1A", "MAT 1B", "O'H 1A"}, false},
        {"", "", "", "", "x1", {"EF 1A", "ING 1A", "ING 1B", "LEN 1A", "LEN 1B", "MAT 1A", "MAT 1B", "O'H 1A"}, false},
        {"", "", "", "", "", {"EF 1A", "ING 1A", "ING 1B", "LEN 1A", "LEN 1B", "MAT 1A", "MAT 1B", "O'H 1A"}, false},
    };
    EscuelaLimpia();
    // A subject with an apostrophe is added, and the fourth case filters on it.
    NomAsigs[NuevaAsignatura("O'H", "Ohm")].POND = 3;
    // NuevaLinea returns the slot of the new line, whose TIPO is then zeroed.
    LineasAsig[NuevaLinea("O'H", "1A", "EVA", "AU1", "1", "1")].TIPO = '\0';
    TMarcoDatos &m = Crear();
    m.IrAPagina(PaginaDatos::Asig);
    TTabla &t = dm->TablaAsig;
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.asig << "|" << c.prof << "|" << c.grup << "|" << c.aula << "|" << c.conex);
        // The case texts are byte strings and are converted to QString before they are placed in
        // the boxes.
        Componente<QComboBox>(m, "CBAsigFiltro")->setEditText(DeCp1252(c.asig));
        Componente<QComboBox>(m, "CBProfFiltro")->setEditText(DeCp1252(c.prof));
        Componente<QComboBox>(m, "CBGrupFiltro")->setEditText(DeCp1252(c.grup));
        Componente<QComboBox>(m, "CBAulaFiltro")->setEditText(DeCp1252(c.aula));
        Componente<QComboBox>(m, "CBConexFiltro")->setEditText(DeCp1252(c.conex));
        // The change handler runs once, after all five boxes are set, so it filters on all of them
        // together.
        PaginaSesiones(m).CBFiltroChange();
        EXPECT_EQ(Lineas(t), c.lineas);
        EXPECT_EQ(Columna(t, "N"), UnoAN(static_cast<int>(c.lineas.size())));
        EXPECT_EQ(t.Filtered(), c.filtrada);
        // The filter command is off while the bar filters; the connection texts 000, 1000 and x1
        // filter nothing, the same as all boxes empty.
        EXPECT_EQ(Componente<QAction>(m, "MFiltro")->isEnabled(), !c.filtrada);
    }
}

TEST_F(Comandos, UnaComprobacionConFallosQuitaLaBarra)
{
    TMarcoDatos &m = Sesiones();
    Componente<QComboBox>(m, "CBProfFiltro")->setEditText(QStringLiteral("LUIS"));
    PaginaSesiones(m).CBFiltroChange();
    ASSERT_TRUE(dm->TablaAsig.Filtered());
    // An invalid TIPO makes the check fail, and that failure clears the bar's filter and its box.
    LineasAsig[0].TIPO = 'Z';
    ComprobarAsignaturas();
    EXPECT_FALSE(dm->TablaAsig.Filtered());
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 7);
    EXPECT_TRUE(Componente<QComboBox>(m, "CBProfFiltro")->currentText().isEmpty());
    EXPECT_TRUE(Componente<QFrame>(m, "Draw3D8")->isHidden());
    EXPECT_EQ(Columna(dm->TablaAsig, "N"), UnoAN(7));
}

TEST_F(Comandos, ElDialogoDeFiltroYSusDosMensajes)
{
    TMarcoDatos &m = Sesiones();
    Componente<RejillaDatos>(m, "DBGridAsig")->setFocus();
    // Each scripted handler answers one modal dialog, in order. The first types "MA" and accepts;
    // the second presses BOtraBusqueda and accepts.
    GuionDialogos guion({
        [](QWidget *w) {
            auto *d = qobject_cast<DialogoFiltroRejilla *>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Filtrar asignaturas"));
            QTest::keyClicks(Componente<QLineEdit>(*d, "EValor"), QStringLiteral("MA"));
            Componente<QDialogButtonBox>(*d, "Botones")->button(QDialogButtonBox::Ok)->click();
        },
        [](QWidget *w) {
            auto *d = qobject_cast<DialogoFiltroRejilla *>(w);
            ASSERT_NE(d, nullptr);
            Componente<QPushButton>(*d, "BOtraBusqueda")->click();
            Componente<QDialogButtonBox>(*d, "Botones")->button(QDialogButtonBox::Ok)->click();
        },
    });
    // The first Filtrar meets the first handler and turns the filter on, leaving only the MAT
    // lines, renumbered 1..2.
    m.Filtrar();
    EXPECT_EQ(Lineas(dm->TablaAsig), (std::vector<std::string>{"MAT 1A", "MAT 1B"}));
    EXPECT_EQ(Columna(dm->TablaAsig, "N"), UnoAN(2));
    EXPECT_TRUE(mensajes.Pregunto("Filtro activado"));
    EXPECT_TRUE(Componente<QFrame>(m, "Draw3D8")->isHidden());
    EXPECT_TRUE(Componente<QToolButton>(m, "DBGridAsigIButton")->isEnabled());
    // The second Filtrar meets the second handler and turns the filter off, giving back all 7
    // rows, showing Draw3D8 and disabling the grid's IButton.
    m.Filtrar();
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 7);
    EXPECT_TRUE(mensajes.Pregunto("Filtro desactivado"));
    EXPECT_FALSE(Componente<QFrame>(m, "Draw3D8")->isHidden());
    EXPECT_FALSE(Componente<QToolButton>(m, "DBGridAsigIButton")->isEnabled());
    // Both scripted dialogs were used, so Filtrar opened exactly one dialog per call.
    EXPECT_TRUE(guion.Terminado());
}

} // namespace
