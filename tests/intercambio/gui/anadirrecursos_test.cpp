// The bulk-add dialogs over a real data module in a temporary working folder.
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "intercambio/gui/AnadirRecursos.h"
#include "plataforma/campo.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test starts with one teacher, "Ana" (N 10, ID 0), in prof.dbf, and Profes[0].ID is set to
// the ID given to that row.
class AnadirRecursosGui : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        TTabla &p = dm_->TablaProf;
        p.Open();
        // CargaMasiva is set only around this one append and put back to 0 before the dialogs run.
        dm_->CargaMasiva = 1;
        p.Append();
        p.FieldByName("N")->SetAsInteger(10);
        p.FieldByName("ID")->SetAsInteger(0);
        p.FieldByName("ABREV")->SetAsString("Ana");
        p.FieldByName("NOMBRE")->SetAsString("Ana");
        p.Post();
        dm_->CargaMasiva = 0;
        Profes[0].ID = 0;
    }
    // A separate table opened on prof.dbf with the ABREV index reads what was written to the file,
    // not the module's open tables; it returns "?" when Ana is missing.
    std::string NombreDeAna()
    {
        TTabla t;
        t.SetDatabaseName(carpeta_.Ruta());
        t.SetTableName("prof.dbf");
        t.SetIndexName("ABREV");
        t.Open();
        return t.FindKey({"Ana"}) ? t.FieldByName("NOMBRE")->AsString() : "?";
    }

};

// An edit typed in the grid reaches prof.dbf on OK only.
TEST_F(AnadirRecursosGui, EdicionSeQuedaConOKYSePierdeConCancelar)
{
    // Cancel runs first, so its edit must leave "Ana"; the OK pass then proves that the same kind
    // of edit is written.
    for (bool ok : {false, true}) {
        TFormAnadirProfes d;
        TTabla &t = dm_->TablaProfTemp;
        // Each new dialog loads prof.dbf into TablaProfTemp, so it holds just Ana's row.
        ASSERT_EQ(t.RecordCount(), 1);
        t.First();
        ASSERT_TRUE(t.Edit());
        t.FieldByName("NOMBRE")->SetAsString(ok ? "Ana OK" : "Ana Cancelada");
        ASSERT_TRUE(t.Post());
        Componente<QPushButton>(d, ok ? "BOK" : "BCancelar")->click();
        EXPECT_EQ(d.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(NombreDeAna(), ok ? "Ana OK" : "Ana");
    }
}

TEST_F(AnadirRecursosGui, ElDepartamentoDaLosPrefijosYSeGuardaAlPostear)
{
    TFormAnadirProfes d;
    d.wwDBLookupDepartProf->setEditText(QStringLiteral("Lengua"));
    // The department "Lengua" gives the abbreviation prefix "Le" and the name prefix "Profesor
    // Lengua".
    EXPECT_EQ(Componente<QLineEdit>(d, "EdAbrevEmpieza")->text(), QStringLiteral("Le"));
    EXPECT_EQ(Componente<QLineEdit>(d, "EdNombreEmpieza")->text(), QStringLiteral("Profesor Lengua"));
    Componente<QSpinBox>(d, "EdNumProf")->setValue(2);
    Componente<QPushButton>(d, "BAnadirBloque")->click();
    TTabla &t = dm_->TablaProfTemp;
    // With 2 teachers requested, the second is numbered 02 after the prefix and named with " 2".
    ASSERT_TRUE(t.FindKey({"Le02"}));
    EXPECT_EQ(t.FieldByName("NOMBRE")->AsString(), "Profesor Lengua 2");
    EXPECT_EQ(t.FieldByName("DEPART")->AsString(), "Lengua");
    TTabla &dep = dm_->TablaDepart;
    if (!dep.Active()) dep.Open();
    EXPECT_TRUE(dep.FindKey({"Lengua"}));
    // The new department is saved once, in one row.
    EXPECT_EQ(dep.RecordCount(), 1);
    Componente<QPushButton>(d, "BOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    dm_->TablaProf.Refresh();
    // After OK prof.dbf holds Ana plus the two new teachers.
    EXPECT_EQ(dm_->TablaProf.RecordCount(), 3);
}

// The name prefix the dialog makes from the department is not cut at the 15 characters the user
// may type, and the names of the block keep their numbers whatever the department's length; what
// the user types is still held to 15 characters.
TEST_F(AnadirRecursosGui, ElPrefijoQueHaceElDialogoNoSeCortaYLosNombresGuardanSuNumero)
{
    // The names are 40 characters long: "Profesor " (9) plus the first 29 characters of the
    // department plus " 1" (2). The department is cut, never the number.
    const std::string largo = "Departamento de Ciencias de la Naturale";   // 39 characters
    struct Caso {
        std::string departamento, prefijo, nombre1, nombre3;
    } casos[] = {
        {"QUIMICA", "Profesor QUIMICA", "Profesor QUIMICA 1", "Profesor QUIMICA 3"},
        {largo, "Profesor " + largo, "Profesor Departamento de Ciencias de l 1", "Profesor Departamento de Ciencias de l 3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.departamento);
        TFormAnadirProfes d;
        d.show();
        QLineEdit *dep = d.wwDBLookupDepartProf->lineEdit();
        ASSERT_NE(dep, nullptr);
        QTest::mouseClick(dep, Qt::LeftButton);
        // Ctrl+A selects the current text so that the typed department replaces it.
        QTest::keyClick(dep, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dep, QString::fromStdString(c.departamento));
        auto *nombre = Componente<QLineEdit>(d, "EdNombreEmpieza");
        EXPECT_EQ(nombre->text().toStdString(), c.prefijo);
        Componente<QSpinBox>(d, "EdNumProf")->setValue(3);
        QTest::mouseClick(Componente<QPushButton>(d, "BAnadirBloque"), Qt::LeftButton);
        TTabla &t = dm_->TablaProfTemp;
        std::vector<std::string> nombres;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("DEPART")->AsString() == c.departamento) nombres.push_back(t.FieldByName("NOMBRE")->AsString());
        ASSERT_EQ(nombres.size(), 3u);
        EXPECT_EQ(nombres.front(), c.nombre1);
        EXPECT_EQ(nombres.back(), c.nombre3);
        // Typed over, the prefix takes 15 characters at most.
        QTest::mouseClick(nombre, Qt::LeftButton);
        QTest::keyClick(nombre, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nombre, QStringLiteral("Profesora de guardia"));
        // Typed text stops at 15 characters: "Profesora de gu".
        EXPECT_EQ(nombre->text(), QStringLiteral("Profesora de gu"));
        QTest::mouseClick(Componente<QPushButton>(d, "BCancelar"), Qt::LeftButton);
    }
}

// Rows that do not fit: the message, nothing written, the dialog still open.
TEST_F(AnadirRecursosGui, AulasQueNoCabenDejanElDialogoAbierto)
{
    // All slots but one of the rooms array get an ID, so two new rooms cannot fit.
    for (int i = 0; i < MaxAulas - 1; ++i) Aulas[i].ID = i;
    TFormAnadirAulas d;
    Componente<QSpinBox>(d, "EdNumProf")->setValue(2);
    d.EdEdificio->setText(QStringLiteral("BC"));
    Componente<QPushButton>(d, "BAnadirBloque")->click();
    // Setting -1 beforehand shows whether OK closed the dialog: it must not.
    d.setResult(-1);
    Componente<QPushButton>(d, "BOK")->click();
    EXPECT_EQ(d.result(), -1);
    // The user gets exactly one question, and no rooms are written to aula.dbf.
    EXPECT_EQ(mensajes_.preguntas.size(), 1u);
    dm_->TablaAula.Open();
    EXPECT_EQ(dm_->TablaAula.RecordCount(), 0);
    EXPECT_EQ(dm_->TablaAulaTemp.FieldByName("MAXALUM")->DisplayLabel, "N\xBA~Alum");
}

} // namespace
