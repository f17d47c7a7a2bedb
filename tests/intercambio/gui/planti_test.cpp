// The templates window over the data module's template tables in a temporary working folder.
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "comun/gui/dialogos_guionados.h"
#include "comun/gui/guion_dialogos.h"
#include "intercambio/gui/FormColor.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/gui/reinicio.h"
#include "intercambio/plantillas.h"
#include "plataforma/campo.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QSplitter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Runs in the temporary data folder. `PlantillaActual` is a global buffer, so it is zeroed on both
// set-up and tear-down to keep one test's template name out of the next.
class Planti : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        // Runs after the base set-up, once the data folder exists.
        ReiniciarIntercambio();
    }
    void TearDown() override
    {
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        // Walks the table from `First` to `Eof`, so the cursor is left past the last row.
        for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo)->AsString());
        return v;
    }
    // The fields of the grid's shown columns, in the order they are shown.
    static QStringList Columnas(RejillaDatos *r)
    {
        QStringList l;
        const QHeaderView *h = r->horizontalHeader();
        // `logicalIndex` maps each visual position to its model column, so moved columns are
        // listed in the order they appear and hidden ones are skipped.
        for (int vi = 0; vi < h->count(); ++vi)
            if (const int c = h->logicalIndex(vi); !r->isColumnHidden(c))
                l << QString::fromLatin1(r->Modelo()->NombreDeColumna(c).c_str());
        return l;
    }
    static QModelIndex Celda(RejillaDatos *r, const char *campo)
    {
        // The cell in the model's current row, in the column of the named field.
        return r->model()->index(r->Modelo()->FilaActual(), r->Tabla()->FieldByName(campo)->Index());
    }
    // A template "ESO" with one subject name and the course ESO 1 holding that subject.
    void PlantillaConUnCurso()
    {
        ASSERT_EQ(CrearPlantilla("ESO"), 1);
        // Rows are written straight into the template's table files. `NIVCUR` "ESO1" ties the
        // course row to the subject row, and `PlantillaActual` is set last, so a window built
        // afterwards opens this template.
        const std::string pl = CarpetaPlantilla("ESO");
        EscribirFila(pl, "NomAsgpl.dbf", {{"N", "1"}, {"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"}, {"POND", "2"}});
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        EscribirFila(pl, "AsigCurPl.DBF",
                     {{"N", "1"}, {"NIVCUR", "ESO1"}, {"ABREV", "MAT"}, {"BLOQUE", "C"}, {"NHORAS", "4"}});
        std::strcpy(PlantillaActual, "ESO");
    }
    void Nombre(TTabla &t, const char *abrev, const char *nombre)
    {
        // Each name goes in through `Append` and `Post`, so the table's own checks run on it.
        ASSERT_TRUE(t.Append());
        t.FieldByName("ABREV")->SetAsString(abrev);
        t.FieldByName("NOMBRE")->SetAsString(nombre);
        ASSERT_TRUE(t.Post());
    }

};

TEST_F(Planti, SinPlantillasSoloSePuedeCrearUna)
{
    TMarcoPlanti v;
    // With no template, only the create button is usable.
    EXPECT_FALSE(Componente<QTabWidget>(v, "PageControl1")->isEnabled());
    EXPECT_FALSE(Componente<QComboBox>(v, "cbPlantillas")->isEnabled());
    EXPECT_TRUE(Componente<QPushButton>(v, "BCrearPlantilla")->isEnabled());
    DialogosGuionados dialogos;
    // Three answers are queued for four clicks: "ESO" twice, then an empty box. The fourth click
    // finds no answer left, which is the cancelled case.
    dialogos.ResponderTexto(QStringLiteral("ESO"));
    dialogos.ResponderTexto(QStringLiteral("ESO"));
    dialogos.ResponderTexto(QString());   // OK on an empty box
    v.BCrearPlantillaClick();
    EXPECT_TRUE(Componente<QTabWidget>(v, "PageControl1")->isEnabled());
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->currentText(), QStringLiteral("ESO"));
    EXPECT_STREQ(PlantillaActual, "ESO");
    // Creating the template opens its subject names table.
    EXPECT_TRUE(dm_->TablaNomAsgPl.Active());
    v.BCrearPlantillaClick();     // the same name again: chosen, not listed twice
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->count(), 1);
    // Neither an empty name nor a cancelled box makes a template.
    for (const char *caso : {"empty", "cancelled"}) {
        SCOPED_TRACE(caso);
        v.BCrearPlantillaClick();
        EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->count(), 1);
        EXPECT_STREQ(PlantillaActual, "ESO");
    }
    // Each of the four prompts was labelled "Nombre"; the first was parented to the window; none
    // of them raised a question message.
    EXPECT_EQ(dialogos.textos, std::vector<QString>(4, QStringLiteral("Nombre")));
    EXPECT_EQ(dialogos.padres.at(0), &v);
    EXPECT_TRUE(mensajes_.preguntas.empty());
}

TEST_F(Planti, TituloNombreRenumeraAlfabeticamenteYSePoneRojo)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    std::strcpy(PlantillaActual, "ESO");
    TMarcoPlanti v;
    TTabla &t = dm_->TablaNomAsgPl;
    for (const auto &[a, n] : {std::pair{"MAT", "Matem\xE1ticas"}, {"ING", "Ingl\xE9" "s"}, {"BIO", "Biolog\xED" "a"}}) {
        // `NNuevaLinea` is reset to 9 before each append; renumbering later still yields 1 to 3.
        dm_->NNuevaLinea = 9;
        Nombre(t, a, n);
    }
    // A duplicate is refused with the message.
    ASSERT_TRUE(t.Append());
    t.FieldByName("ABREV")->SetAsString("ING");
    EXPECT_FALSE(t.Post());
    EXPECT_TRUE(mensajes_.Pregunto("Esta asignatura ya existe."));
    t.Cancel();
    // The N column's title leaves the sort order empty; the NOMBRE title records the table and
    // field name in `OrdenPlanti`.
    v.DBGridPlTitleButtonClick(QStringLiteral("N"));
    EXPECT_TRUE(OrdenPlanti.empty());
    v.DBGridPlTitleButtonClick(QStringLiteral("NOMBRE"));
    EXPECT_EQ(OrdenPlanti, "TablaNomAsgPlNOMBRE");
    // The index stays on N while the rows are renumbered in name order, so Biología, Inglés and
    // Matemáticas give BIO, ING and MAT as 1, 2 and 3.
    EXPECT_EQ(t.IndexName(), "N");
    EXPECT_EQ(Columna(t, "ABREV"), (std::vector<std::string>{"BIO", "ING", "MAT"}));
    EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3"}));
    QColor rojo, negro;
    // The sorted column's title is painted red and the others black.
    Componente<RejillaDatos>(v, "DBGridNomAsgPl")->ColorTitulo(QStringLiteral("NOMBRE"), rojo);
    Componente<RejillaDatos>(v, "DBGridNomAsgPl")->ColorTitulo(QStringLiteral("ABREV"), negro);
    EXPECT_EQ(rojo, QColor(255, 0, 0));
    EXPECT_EQ(negro, QColor(0, 0, 0));
}

TEST_F(Planti, InsertarEnUnCursoYRenumerar)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    std::strcpy(PlantillaActual, "ESO");
    TMarcoPlanti v;
    v.show();
    TTabla &cursos = dm_->TablaNivCurPl;
    ASSERT_TRUE(cursos.Append());
    cursos.FieldByName("NIVEL")->SetAsString("ESO");
    // `NIVEL` "ESO" and `CURSO` "1" make the `NIVCUR` value "ESO1" that every added subject row
    // later carries.
    cursos.FieldByName("CURSO")->SetAsString("1");
    ASSERT_TRUE(cursos.Post());
    Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(1);
    // Lets the page change reach the window, which then makes the course subjects table current.
    QApplication::processEvents();
    EXPECT_EQ(TablaPlActual, &dm_->TablaAsigCurPl);
    TTabla &t = dm_->TablaAsigCurPl;
    for (const char *a : {"A", "B", "C", "D"}) {
        ASSERT_TRUE(t.Append());
        t.FieldByName("ABREV")->SetAsString(a);
        ASSERT_TRUE(t.Post());
        // Renumbering after each post gives 1 to 4.
        v.RenumerarTabla();
    }
    EXPECT_EQ(Columna(t, "NIVCUR"), (std::vector<std::string>(4, "ESO1")));
    EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
    t.First();
    // The cursor moves to the third row and the window is told the cell changed, so the insert
    // goes in at N 3 and briefly duplicates it.
    t.MoveBy(2);
    v.DBGridPlCellChanged();
    v.MInsertarClick();
    t.FieldByName("ABREV")->SetAsString("X");
    ASSERT_TRUE(t.Post());
    std::vector<std::string> ns = Columna(t, "N");
    EXPECT_EQ(std::count(ns.begin(), ns.end(), "3"), 2);
    v.RenumerarTabla();
    // Renumbering settles the five rows as 1 to 5.
    EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    t.First();
    // Line deletion acts at once and asks no confirmation question.
    v.MSuprimirLineaClick();      // at once, no question
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_TRUE(mensajes_.preguntas.empty());
}

TEST_F(Planti, ComillaEsMediaHoraYElFocoVaAlNivelVacio)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    TMarcoPlanti v;
    v.show();
    // The window must be active for `focusWidget()` to report where focus went.
    QApplication::setActiveWindow(&v);
    Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    // A line edit inside the grid's viewport picks up the grid's key handling, so a typed double
    // quote becomes ½ (U+00BD).
    auto *celda = new QLineEdit(Componente<RejillaDatos>(v, "DBGridAsigCurPl")->viewport());
    celda->show();
    QTest::keyClicks(celda, QStringLiteral("1\""));
    EXPECT_EQ(celda->text(), QStringLiteral("1") + QChar(0xBD));

    // With the course filled, entering the grid sends focus to the empty level field; with the
    // course cleared, focus goes to the course field.
    Componente<EdicionCampoMascara>(v, "EditCurso")->setText(QStringLiteral("1"));
    v.DBGridAsigCurPlEnter();
    EXPECT_EQ(QApplication::focusWidget(), Componente<EdicionCampoMascara>(v, "EditNivel"));
    Componente<EdicionCampoMascara>(v, "EditCurso")->clear();
    v.DBGridAsigCurPlEnter();
    EXPECT_EQ(QApplication::focusWidget(), Componente<EdicionCampoMascara>(v, "EditCurso"));
}

TEST_F(Planti, ColorDeUnaAsignaturaPorElDialogo)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    TMarcoPlanti v;
    TTabla &t = dm_->TablaNomAsgPl;
    Nombre(t, "MAT", "Matem\xE1ticas");
    GuionDialogos guion({[](QWidget *w) {
        auto *d = qobject_cast<TFormColor *>(w);
        ASSERT_NE(d, nullptr);
        // The handler is called with row 3's item directly, without selecting it first.
        d->fcColorListFondoDblClick(Componente<QListWidget>(*d, "fcColorListFondo")->item(3));
        d->ComboBoxEstiloChange(2);
        d->accept();
    }});
    v.BColorAsigClick();
    ASSERT_EQ(guion.Hechos(), 1);
    // The background is stored as the decimal text of row 3's colour.
    EXPECT_EQ(t.FieldByName("COLORFONDO")->AsString(), std::to_string(ColoresLista[3]));
    EXPECT_EQ(t.FieldByName("ESTILOFOND")->AsInteger(), 2);
    // The window's own sample picks up the chosen style.
    EXPECT_EQ(Componente<TShape>(v, "ShapeMuestra")->Estilo(), 2);
}

// The columns each grid shows, the subject's name looked up beside its abbreviation, and the
// form's control each column lends to its cell.
TEST_F(Planti, ColumnasYEditoresDeLasRejillas)
{
    PlantillaConUnCurso();
    TMarcoPlanti v;
    v.show();
    // Waiting until the window is exposed lets the headers lay out before the columns are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_EQ(Columnas(Componente<RejillaDatos>(v, "DBGridNomAsgPl")), (QStringList{QStringLiteral("N"), QStringLiteral("ABREV"), QStringLiteral("ABREV8"), QStringLiteral("NOMBRE"), QStringLiteral("POND")}));
    Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    RejillaDatos *cursos = Componente<RejillaDatos>(v, "DBGridAsigCurPl");
    ASSERT_EQ(cursos->model()->rowCount(), 1);
    EXPECT_EQ(Columnas(cursos), (QStringList{QStringLiteral("N"), QStringLiteral("ABREV"), QStringLiteral("NOMBRE"), QStringLiteral("BLOQUE"),
                                        QStringLiteral("NHORAS"), QStringLiteral("SESIONES")}));
    // The looked-up name column comes right after the table's own fields, so its index equals
    // `FieldCount()`.
    const int nombre = dm_->TablaAsigCurPl.FieldCount();
    // The single course row's `ABREV` "MAT" looks up its name from the names table.
    EXPECT_EQ(cursos->model()->data(cursos->model()->index(0, nombre)).toString(), DeCp1252("Matem\xE1ticas"));
    EXPECT_EQ(cursos->model()->headerData(nombre, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    const int bloque = dm_->TablaAsigCurPl.FieldByName("BLOQUE")->Index();
    // The `BLOQUE` header is split over two lines.
    EXPECT_EQ(cursos->model()->headerData(bloque, Qt::Horizontal).toString(), QStringLiteral("Com\nOpt"));
    EXPECT_EQ(Componente<CombinacionBusqueda>(v, "wwDBLookupComboDlgNomAsg")->Titulo(), QStringLiteral("Lista de nombres de asignaturas"));
    NavegadorDatos *navegador = Componente<NavegadorDatos>(v, "wwDBNavigator2");
    // The navigator's buttons carry their tooltips.
    EXPECT_EQ(navegador->BotonDe(NavegadorDatos::Retroceder10)->toolTip(), QStringLiteral("Retroceder 10 "));
    EXPECT_EQ(navegador->BotonDe(NavegadorDatos::Ultimo)->toolTip(), DeCp1252("\xDAltimo"));

    const struct {
        RejillaDatos *rejilla;
        const char *campo;
        QWidget *editor;
        int pagina;
    } casos[] = {{Componente<RejillaDatos>(v, "DBGridNomAsgPl"), "POND", Componente<QSpinBox>(v, "wwDBSpinEditPond"), 0},
                 {cursos, "ABREV", Componente<CombinacionBusqueda>(v, "wwDBLookupComboDlgNomAsg"), 1},
                 {cursos, "BLOQUE", Componente<QComboBox>(v, "wwDBComboTipoHora"), 1},
                 {cursos, "SESIONES", Componente<QLineEdit>(v, "wwDBEditSesiones"), 1}};
    for (const auto &c : casos) {
        // Each case first shows the page that holds its grid.
        Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(c.pagina);
        QApplication::processEvents();
        c.rejilla->setFocus();
        c.rejilla->setCurrentIndex(Celda(c.rejilla, c.campo));
        // F2 on the cell places the form's control inside the grid's viewport as the cell editor;
        // moving to the N column must hide it again.
        QTest::keyClick(c.rejilla, Qt::Key_F2);
        EXPECT_EQ(c.editor->parentWidget(), c.rejilla->viewport()) << c.campo;
        EXPECT_TRUE(c.editor->isVisible()) << c.campo;
        c.rejilla->setCurrentIndex(Celda(c.rejilla, "N"));
        EXPECT_FALSE(c.editor->isVisible()) << c.campo;
    }
    // The weight editor runs 1 to 5, the block combo has two entries, and the lookup lists the one
    // name in the template.
    EXPECT_EQ(Componente<QSpinBox>(v, "wwDBSpinEditPond")->maximum(), 5);
    EXPECT_EQ(Componente<QSpinBox>(v, "wwDBSpinEditPond")->minimum(), 1);
    EXPECT_EQ(Componente<QComboBox>(v, "wwDBComboTipoHora")->count(), 2);
    EXPECT_EQ(Componente<CombinacionBusqueda>(v, "wwDBLookupComboDlgNomAsg")->count(), 1);
    // The split takes digits, '½' and '.', nothing else.
    QTest::keyClicks(Componente<QLineEdit>(v, "wwDBEditSesiones"), QStringLiteral("2a.1"));
    // The `a` is dropped, so "2a.1" becomes "2.1".
    EXPECT_EQ(Componente<QLineEdit>(v, "wwDBEditSesiones")->text(), QStringLiteral("2.1"));
    // A common/optional mark other than C or O is refused.
    QAbstractItemModel *m = cursos->model();
    // A block mark other than C or O is refused through the model, with a message.
    EXPECT_FALSE(m->setData(m->index(0, bloque), QStringLiteral("X")));
    EXPECT_TRUE(mensajes_.Pregunto("'X' no es un valor v\xE1lido para BLOQUE"));
    // Drops the change left pending by the refused write.
    dm_->TablaAsigCurPl.Cancel();
}

// A subject's abbreviation changed in its line brings its name along; a name added on the names
// page appears in the courses page.
TEST_F(Planti, ElNombreBuscadoSigueALaAbreviatura)
{
    PlantillaConUnCurso();
    TMarcoPlanti v;
    v.show();
    // The name is added after the window is built and must still reach the courses page lookup.
    Nombre(dm_->TablaNomAsgPl, "ING", "Ingl\xE9s");
    Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    QAbstractItemModel *m = Componente<RejillaDatos>(v, "DBGridAsigCurPl")->model();
    const int nombre = dm_->TablaAsigCurPl.FieldCount();
    TTabla &t = dm_->TablaAsigCurPl;
    // The row is edited but not posted; the looked-up name follows each `ABREV` change at once.
    ASSERT_TRUE(t.Edit());
    t.FieldByName("ABREV")->SetAsString("ING");
    EXPECT_EQ(m->data(m->index(0, nombre)).toString(), DeCp1252("Ingl\xE9s"));
    t.FieldByName("ABREV")->SetAsString("FRA");
    // An abbreviation with no name ("FRA") shows an empty name.
    EXPECT_EQ(m->data(m->index(0, nombre)).toString(), QString());
    // Cancel restores the row's original abbreviation.
    t.Cancel();
}

// The splitters open at the configuration's positions (under 200: 450 and 540) and put theirs
// back when the window closes.
TEST_F(Planti, LosDivisoresVuelvenALaConfiguracion)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    const struct {
        int nomAsg, cursos, nomAsgAbierto, cursosAbierto;
    } casos[] = {{0, 0, 450, 540}, {199, 320, 450, 320}, {300, 200, 300, 200}};
    for (const auto &c : casos) {
        PosSplitNomAsgPl = c.nomAsg;
        PosSplitCursosPl = c.cursos;
        {
            // A fresh window is built for each case; its destruction at the end of the block
            // writes the splitter positions back to the globals.
            TMarcoPlanti v;
            // The size leaves room for the splitters to take the configured positions.
            v.resize(1100, 800);
            v.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
            Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(1);
            QApplication::processEvents();
            EXPECT_EQ(Componente<QSplitter>(v, "SplitNomAsgPl")->sizes().value(0), c.nomAsgAbierto) << c.nomAsg;
            EXPECT_EQ(Componente<QSplitter>(v, "SplitCursosPl")->sizes().value(0), c.cursosAbierto) << c.cursos;
        }
        EXPECT_EQ(PosSplitNomAsgPl, c.nomAsgAbierto);
        EXPECT_EQ(PosSplitCursosPl, c.cursosAbierto);
    }
}

// F1 asks the help for the context of where the focus is: the page, else the window.
TEST_F(Planti, ContextosDeAyuda)
{
    PlantillaConUnCurso();
    // Records the context of each help request instead of showing help; `Instalada` makes it the
    // installed help for its scope.
    struct Ayuda : Instalada<AyudaPrograma> {
        std::vector<int> pedidos;
        void MostrarAyuda(int c) override { pedidos.push_back(c); }
    } ayuda;
    // Routes F1 presses to the installed help.
    TeclaAyuda tecla;
    TMarcoPlanti v;
    v.show();
    QApplication::setActiveWindow(&v);
    // The window and any control outside a page share context 4020.
    EXPECT_EQ(ContextoAyuda(&v), 4020);
    EXPECT_EQ(ContextoAyuda(Componente<QPushButton>(v, "BSalir")), 4020);
    Componente<RejillaDatos>(v, "DBGridNomAsgPl")->setFocus();
    QTest::keyClick(Componente<RejillaDatos>(v, "DBGridNomAsgPl"), Qt::Key_F1);
    Componente<QTabWidget>(v, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    Componente<RejillaDatos>(v, "DBGridAsigCurPl")->setFocus();
    QTest::keyClick(Componente<RejillaDatos>(v, "DBGridAsigCurPl"), Qt::Key_F1);
    Componente<QPushButton>(v, "BSalir")->setFocus();
    QTest::keyClick(Componente<QPushButton>(v, "BSalir"), Qt::Key_F1);
    // The names grid asks for 1032, the courses grid for 1034, and the exit button falls back to
    // the window's 4020.
    EXPECT_EQ(ayuda.pedidos, (std::vector<int>{1032, 1034, 4020}));
}

} // namespace
