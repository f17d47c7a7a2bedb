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

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class AnadirRecursosGui : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        TTabla &p = dm_->TablaProf;
        p.Open();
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
    for (bool ok : {false, true}) {
        TFormAnadirProfes d;
        TTabla &t = dm_->TablaProfTemp;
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
    EXPECT_EQ(Componente<QLineEdit>(d, "EdAbrevEmpieza")->text(), QStringLiteral("Le"));
    EXPECT_EQ(Componente<QLineEdit>(d, "EdNombreEmpieza")->text(), QStringLiteral("Profesor Lengua"));
    Componente<QSpinBox>(d, "EdNumProf")->setValue(2);
    Componente<QPushButton>(d, "BAnadirBloque")->click();
    TTabla &t = dm_->TablaProfTemp;
    ASSERT_TRUE(t.FindKey({"Le02"}));
    EXPECT_EQ(t.FieldByName("NOMBRE")->AsString(), "Profesor Lengua 2");
    EXPECT_EQ(t.FieldByName("DEPART")->AsString(), "Lengua");
    TTabla &dep = dm_->TablaDepart;
    if (!dep.Active()) dep.Open();
    EXPECT_TRUE(dep.FindKey({"Lengua"}));
    EXPECT_EQ(dep.RecordCount(), 1);
    Componente<QPushButton>(d, "BOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    dm_->TablaProf.Refresh();
    EXPECT_EQ(dm_->TablaProf.RecordCount(), 3);
}

// Rows that do not fit: the message, nothing written, the dialog still open.
TEST_F(AnadirRecursosGui, AulasQueNoCabenDejanElDialogoAbierto)
{
    for (int i = 0; i < MaxAulas - 1; ++i) Aulas[i].ID = i;
    TFormAnadirAulas d;
    Componente<QSpinBox>(d, "EdNumProf")->setValue(2);
    d.EdEdificio->setText(QStringLiteral("BC"));
    Componente<QPushButton>(d, "BAnadirBloque")->click();
    d.setResult(-1);
    Componente<QPushButton>(d, "BOK")->click();
    EXPECT_EQ(d.result(), -1);
    EXPECT_EQ(mensajes_.preguntas.size(), 1u);
    dm_->TablaAula.Open();
    EXPECT_EQ(dm_->TablaAula.RecordCount(), 0);
    EXPECT_EQ(dm_->TablaAulaTemp.FieldByName("MAXALUM")->DisplayLabel, "N\xBA~Alum");
}

} // namespace
