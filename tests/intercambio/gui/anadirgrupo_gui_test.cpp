// The add-group dialog over a real data module and a small template.
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "comun/gui/usuario.h"
#include "intercambio/gui/AnadirGrupo.h"
#include "intercambio/gui/AnadirRecursos.h"
#include "intercambio/plantillas.h"
#include "plataforma/campo.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class AnadirGrupoGui : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        for (const char *n : {"Bach", "ESO"}) ASSERT_EQ(CrearPlantilla(n), 1);
        // PlantillaActual is a plain char buffer, so the current template is set by copying the
        // name in; TearDown zeroes it again so no later test inherits "ESO".
        std::strcpy(PlantillaActual, "ESO");
        const std::string pl = CarpetaPlantilla("ESO");
        // ESO gets one level-course, ESO1, whose NIVEL and CURSO make the label "ESO 1" checked
        // below; Bach is left without any, which the first test's last check relies on.
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        // A and C are in block "C" and B in block "O": the tests expect A and C in the group's
        // list and only B among the optional subjects, each named "Nombre " plus its abbreviation.
        for (const auto &[a, b] : {std::pair{"A", "C"}, {"B", "O"}, {"C", "C"}}) {
            EscribirFila(pl, "AsigCurPl.DBF", {{"NIVCUR", "ESO1"}, {"ABREV", a}, {"BLOQUE", b}, {"NHORAS", "2"}});
            EscribirFila(pl, "NomAsgpl.dbf", {{"ABREV", a}, {"NOMBRE", std::string("Nombre ") + a}});
        }
    }
    void TearDown() override
    {
        // The whole buffer is cleared, not just the first byte, so nothing of the name is left
        // behind.
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }

};

TEST_F(AnadirGrupoGui, DeLaPlantillaActualAUnGrupoCreado)
{
    TFormAnadirGrupo d;
    // A new dialog starts on the current template and its first level-course, with no user action.
    EXPECT_EQ(Componente<QComboBox>(d, "cbPlantillas")->currentText(), QStringLiteral("ESO"));
    EXPECT_EQ(Componente<QComboBox>(d, "wwDBLookupComboNivCur")->currentText(), QStringLiteral("ESO1"));
    EXPECT_EQ(Componente<QLabel>(d, "lnivelcur")->text(), QStringLiteral("ESO 1"));
    QTest::keyClicks(Componente<QLineEdit>(d, "EdTurno"), QStringLiteral("M"));
    QTest::keyClicks(Componente<QLineEdit>(d, "EdGrupo"), QStringLiteral("A"));
    // With turn "M" and group "A" the proposed abbreviation is ME1A; with both empty it is E1, as
    // the third test shows, so turn, level initial, course and group are joined in that order.
    EXPECT_EQ(Componente<QLineEdit>(d, "EdAbrev")->text(), QStringLiteral("ME1A"));
    EXPECT_EQ(Componente<QTableWidget>(d, "SGOptativas")->item(0, 0)->text(), QStringLiteral("B"));
    EXPECT_EQ(Componente<QTableWidget>(d, "SGOptativas")->item(0, 1)->text(), QStringLiteral("Nombre B"));
    // Only B, the one subject of block "O", is offered as optional; the temporary table holds the
    // two common ones, A and C.
    EXPECT_EQ(Componente<QTableWidget>(d, "SGOptativas")->rowCount(), 1);
    EXPECT_EQ(dm_->TablaAsigTemp.RecordCount(), 2);
    // Moving all optional subjects across empties the grid and adds B, giving 3 rows.
    Componente<QToolButton>(d, "SBDerTodo")->click();
    EXPECT_EQ(Componente<QTableWidget>(d, "SGOptativas")->rowCount(), 0);
    EXPECT_EQ(dm_->TablaAsigTemp.RecordCount(), 3);
    // Creating the group writes one group row and its three subject lines into asig.dbf in the
    // data folder.
    Componente<QPushButton>(d, "BCrearGrupo")->click();
    EXPECT_EQ(d.TablaGrup2.RecordCount(), 1);
    TTabla asig;
    asig.SetDatabaseName(carpeta_.Ruta());
    asig.SetTableName("asig.dbf");
    asig.Open();
    EXPECT_EQ(asig.RecordCount(), 3);

    // "Bach" has no course: the lists stay empty.
    Componente<QComboBox>(d, "cbPlantillas")->setCurrentText(QStringLiteral("Bach"));
    // Switching to Bach, which has no level-course, empties the lookup and puts "----" in the
    // label instead of keeping ESO's values.
    EXPECT_EQ(Componente<QComboBox>(d, "wwDBLookupComboNivCur")->count(), 0);
    EXPECT_EQ(Componente<QLabel>(d, "lnivelcur")->text(), QStringLiteral("----"));
}

// The group's existing lines change only through the moves; a line inserted with the navigator
// is entered in the cells, through the lookups over the data set's subjects, teachers and rooms
// and the split edit.
TEST_F(AnadirGrupoGui, LaLineaInsertadaSeEscribeConLasBusquedas)
{
    // One row in each of the subject-name, teacher and room tables, so each lookup below must list
    // exactly 1 row.
    EscribirFila(carpeta_.Ruta(), "Nomasg.dbf", {{"ABREV", "FIS"}, {"NOMBRE", "F\xEDsica"}});
    EscribirFila(carpeta_.Ruta(), "prof.dbf", {{"ABREV", "Ana"}, {"NOMBRE", "Ana Ruiz"}});
    EscribirFila(carpeta_.Ruta(), "aula.dbf", {{"ABREV", "LAB"}, {"NOMBRE", "Laboratorio"}});
    TFormAnadirGrupo d;
    // The dialog is shown and made active so that focus and key events such as F2 reach the grid.
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::keyClicks(Componente<QLineEdit>(d, "EdGrupo"), QStringLiteral("A"));
    RejillaDatos *r = Componente<RejillaDatos>(d, "DBGridAsigGrup");
    // The two rows are the course's common subjects, A and C; they cannot be edited until a row is
    // inserted.
    ASSERT_EQ(r->model()->rowCount(), 2);
    EXPECT_EQ(r->editTriggers(), QAbstractItemView::NoEditTriggers);
    r->setFocus();
    // Inserting through the navigator puts the table in dsInsert, and only in that state does the
    // grid allow editing.
    Componente<NavegadorDatos>(d, "wwDBNavigator1")->Pulsar(NavegadorDatos::Insertar);
    ASSERT_EQ(r->Tabla()->State(), dsInsert);
    EXPECT_NE(r->editTriggers(), QAbstractItemView::NoEditTriggers);
    // For each field: the editor that must open inside the cell, and for the lookups their title
    // and row count; SESI has no lookup, so its title and count are left unused.
    const struct {
        const char *campo;
        QWidget *editor;
        const char *titulo;
        int filas;
    } casos[] = {{"ASIG", Componente<CombinacionBusqueda>(d, "wwDBLookupComboDlgNomAsg"), "Nombres de asignaturas", 1},
                 {"PROF", Componente<CombinacionBusqueda>(d, "wwDBLookupComboDlgProfes"), "Profesores", 1},
                 {"AULA", Componente<CombinacionBusqueda>(d, "wwDBLookupComboDlgAulas"), "Aulas", 1},
                 {"SESI", Componente<QLineEdit>(d, "wwDBEditSesiones"), nullptr, 0}};
    const int fila = r->Modelo()->FilaActual();
    for (const auto &c : casos) {
        r->setCurrentIndex(r->model()->index(fila, r->Tabla()->FieldByName(c.campo)->Index()));
        QTest::keyClick(r, Qt::Key_F2);
        // An editor whose parent is the grid's viewport was opened in the cell, not as a separate
        // widget.
        EXPECT_EQ(c.editor->parentWidget(), r->viewport()) << c.campo;
        if (auto *b = qobject_cast<CombinacionBusqueda *>(c.editor)) {
            EXPECT_EQ(b->Titulo(), QString::fromLatin1(c.titulo));
            EXPECT_EQ(b->count(), c.filas);
        }
    }
    // The sessions edit drops the "x", so typing "1x1" leaves "11", and that is the value stored
    // by Post.
    QTest::keyClicks(Componente<QLineEdit>(d, "wwDBEditSesiones"), QStringLiteral("1x1"));
    EXPECT_EQ(Componente<QLineEdit>(d, "wwDBEditSesiones")->text(), QStringLiteral("11"));
    r->setCurrentIndex(r->model()->index(fila, r->Tabla()->FieldByName("ASIG")->Index()));
    r->Tabla()->Post();
    EXPECT_EQ(r->Tabla()->FieldByName("SESI")->AsString(), "11");
    // Once the row is posted, the grid is read-only again.
    EXPECT_EQ(r->editTriggers(), QAbstractItemView::NoEditTriggers);
    NavegadorDatos *grupos = Componente<NavegadorDatos>(d, "wwDBNavigator2");
    EXPECT_EQ(grupos->BotonDe(NavegadorDatos::Primero)->toolTip(), QStringLiteral("Move to first record"));
    EXPECT_EQ(grupos->BotonDe(NavegadorDatos::Borrar)->toolTip(), QStringLiteral("Delete current record"));
}

// What one showing leaves in the group's list is not the next showing's: the list is built afresh
// at every opening (the course's common subjects for the proposed abbreviation), whatever the
// group of the data set that comes first, and a created group holds only what its list showed.
TEST_F(AnadirGrupoGui, CadaAperturaEmpiezaConLaListaDeSuCurso)
{
    // The data set already holds group 1A with three lines (MAT, LEN, FIS) that have a teacher and
    // a room; the dialog's lists must not carry these into a new group.
    EscribirFila(carpeta_.Ruta(), "grup.DBF", {{"N", "10"}, {"ID", "0"}, {"ABREV", "1A"}});
    for (const char *a : {"MAT", "LEN", "FIS"})
        EscribirFila(carpeta_.Ruta(), "asig.dbf",
                     {{"ASIG", a}, {"GRUP", "1A"}, {"PROF", "Ana"}, {"AULA", "LAB"}, {"NHORAS", "4"}});
    // The subject column is sorted after reading so the checks do not depend on row order.
    const auto listadas = [](TFormAnadirGrupo &d) {
        RejillaDatos *r = Componente<RejillaDatos>(d, "DBGridAsigGrup");
        const int col = r->Tabla()->FieldByName("ASIG")->Index();
        QStringList l;
        for (int f = 0; f < r->model()->rowCount(); ++f) l << r->model()->index(f, col).data().toString();
        l.sort();
        return l;
    };
    const QStringList comunes{QStringLiteral("A"), QStringLiteral("C")};
    // The first opening loads 1A's lines and leaves without creating anything; the second must
    // still start from the course's common subjects and creates group E1.
    for (int apertura = 0; apertura < 2; ++apertura) {
        TFormAnadirGrupo d;
        d.show();
        QApplication::setActiveWindow(&d);
        // Clicks go to the screen, so the test waits until the dialog is exposed.
        ASSERT_TRUE(usuario::EsperarQue([&] { return usuario::Expuesta(&d); }));
        EXPECT_EQ(Componente<QLineEdit>(d, "EdAbrev")->text(), QStringLiteral("E1")) << apertura;
        EXPECT_EQ(listadas(d), comunes) << apertura;
        EXPECT_EQ(Componente<QTableWidget>(d, "SGOptativas")->rowCount(), 1) << apertura;
        if (apertura == 0) {
            // Fill the list with a group of the data set, then leave without creating anything.
            QLineEdit *abrev = Componente<QLineEdit>(d, "EdAbrev");
            usuario::Clic(abrev);
            // End and two Backspaces remove the "E1" that was proposed, and typing "1A" names the
            // existing group, whose three lines then fill the list.
            QTest::keyClick(abrev, Qt::Key_End);
            QTest::keyClick(abrev, Qt::Key_Backspace);
            QTest::keyClick(abrev, Qt::Key_Backspace);
            QTest::keyClicks(abrev, QStringLiteral("1A"));
            ASSERT_EQ(listadas(d), (QStringList{QStringLiteral("FIS"), QStringLiteral("LEN"), QStringLiteral("MAT")}));
            usuario::Clic(Componente<QPushButton>(d, "BSalir"));
            // Leaving through BSalir ends the dialog with result 2.
            EXPECT_EQ(d.result(), 2);
            continue;
        }
        usuario::Clic(Componente<QPushButton>(d, "BCrearGrupo"));
    }
    TTabla asig;
    asig.SetDatabaseName(carpeta_.Ruta());
    asig.SetTableName("asig.dbf");
    asig.Open();
    QStringList deE1, de1A;
    // E1's rows must be exactly A and C with an empty teacher, which shows that nothing from the
    // abandoned 1A list was copied; 1A keeps its own three lines.
    for (asig.First(); !asig.Eof(); asig.Next()) {
        const QString a = QString::fromStdString(asig.FieldByName("ASIG")->AsString());
        const std::string g = asig.FieldByName("GRUP")->AsString();
        (g == "E1" ? deE1 : de1A) << a;
        if (g == "E1") {
            EXPECT_EQ(asig.FieldByName("PROF")->AsString(), "") << a.toStdString();
        }
    }
    deE1.sort();
    de1A.sort();
    EXPECT_EQ(deE1, comunes);
    EXPECT_EQ(de1A, (QStringList{QStringLiteral("FIS"), QStringLiteral("LEN"), QStringLiteral("MAT")}));
}

// Each dialog names its help topic.
TEST_F(AnadirGrupoGui, ContextosDeAyudaDeLosDialogos)
{
    // Each dialog is built on the heap and freed by unique_ptr once its help context has been
    // read.
    const struct {
        std::function<QDialog *()> crear;
        int contexto;
    } casos[] = {{[] { return new TFormAnadirGrupo; }, 4003},
                 {[] { return new TFormAnadirProfes; }, 4005},
                 {[] { return new TFormAnadirAulas; }, 4001}};
    for (const auto &c : casos) {
        std::unique_ptr<QDialog> d(c.crear());
        EXPECT_EQ(ContextoAyuda(d.get()), c.contexto);
    }
}

} // namespace
