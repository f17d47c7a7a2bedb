// The templates window over the data module's template tables in a temporary working folder.
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/guion_dialogos.h"
#include "intercambio/gui/FormColor.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/plantillas.h"
#include "plataforma/campo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class Planti : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        OrdenPlanti.clear();
    }
    void TearDown() override
    {
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo)->AsString());
        return v;
    }
    void Nombre(TTabla &t, const char *abrev, const char *nombre)
    {
        ASSERT_TRUE(t.Append());
        t.FieldByName("ABREV")->SetAsString(abrev);
        t.FieldByName("NOMBRE")->SetAsString(nombre);
        ASSERT_TRUE(t.Post());
    }

};

TEST_F(Planti, SinPlantillasSoloSePuedeCrearUna)
{
    TMarcoPlanti v;
    EXPECT_FALSE(v.PageControl1->isEnabled());
    EXPECT_FALSE(v.cbPlantillas->isEnabled());
    EXPECT_TRUE(v.BCrearPlantilla->isEnabled());
    int preguntas = 0;
    v.PedirNombre = [&preguntas] { return ++preguntas == 1 ? std::string("ESO") : std::string("ESO"); };
    v.BCrearPlantillaClick();
    EXPECT_TRUE(v.PageControl1->isEnabled());
    EXPECT_EQ(v.cbPlantillas->currentText(), QStringLiteral("ESO"));
    EXPECT_STREQ(PlantillaActual, "ESO");
    EXPECT_TRUE(dm_->TablaNomAsgPl.Active());
    v.BCrearPlantillaClick();     // the same name again: chosen, not listed twice
    EXPECT_EQ(v.cbPlantillas->count(), 1);
    v.PedirNombre = [] { return std::string(); };
    v.BCrearPlantillaClick();
    EXPECT_EQ(v.cbPlantillas->count(), 1);
    EXPECT_TRUE(mensajes_.preguntas.empty());
}

TEST_F(Planti, TituloNombreRenumeraAlfabeticamenteYSePoneRojo)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    std::strcpy(PlantillaActual, "ESO");
    TMarcoPlanti v;
    TTabla &t = dm_->TablaNomAsgPl;
    for (const auto &[a, n] : {std::pair{"MAT", "Matem\xE1ticas"}, {"ING", "Ingl\xE9" "s"}, {"BIO", "Biolog\xED" "a"}}) {
        dm_->NNuevaLinea = 9;
        Nombre(t, a, n);
    }
    // A duplicate is refused with the message.
    ASSERT_TRUE(t.Append());
    t.FieldByName("ABREV")->SetAsString("ING");
    EXPECT_FALSE(t.Post());
    EXPECT_TRUE(mensajes_.Pregunto("Esta asignatura ya existe."));
    t.Cancel();
    v.DBGridPlTitleButtonClick(QStringLiteral("N"));
    EXPECT_TRUE(OrdenPlanti.empty());
    v.DBGridPlTitleButtonClick(QStringLiteral("NOMBRE"));
    EXPECT_EQ(OrdenPlanti, "TablaNomAsgPlNOMBRE");
    EXPECT_EQ(t.IndexName(), "N");
    EXPECT_EQ(Columna(t, "ABREV"), (std::vector<std::string>{"BIO", "ING", "MAT"}));
    EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3"}));
    QColor rojo, negro;
    v.DBGridNomAsgPl->ColorTitulo(QStringLiteral("NOMBRE"), rojo);
    v.DBGridNomAsgPl->ColorTitulo(QStringLiteral("ABREV"), negro);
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
    cursos.FieldByName("CURSO")->SetAsString("1");
    ASSERT_TRUE(cursos.Post());
    v.PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(TablaPlActual, &dm_->TablaAsigCurPl);
    TTabla &t = dm_->TablaAsigCurPl;
    for (const char *a : {"A", "B", "C", "D"}) {
        ASSERT_TRUE(t.Append());
        t.FieldByName("ABREV")->SetAsString(a);
        ASSERT_TRUE(t.Post());
        v.RenumerarTabla();
    }
    EXPECT_EQ(Columna(t, "NIVCUR"), (std::vector<std::string>(4, "ESO1")));
    EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
    t.First();
    t.MoveBy(2);
    v.DBGridPlCellChanged();
    v.MInsertarClick();
    t.FieldByName("ABREV")->SetAsString("X");
    ASSERT_TRUE(t.Post());
    std::vector<std::string> ns = Columna(t, "N");
    EXPECT_EQ(std::count(ns.begin(), ns.end(), "3"), 2);
    v.RenumerarTabla();
    EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    t.First();
    v.MSuprimirLineaClick();      // at once, no question
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_TRUE(mensajes_.preguntas.empty());
}

TEST_F(Planti, ComillaEsMediaHoraYElFocoVaAlNivelVacio)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    TMarcoPlanti v;
    v.show();
    QApplication::setActiveWindow(&v);
    v.PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    auto *celda = new QLineEdit(v.DBGridAsigCurPl->viewport());
    celda->show();
    QTest::keyClicks(celda, QStringLiteral("1\""));
    EXPECT_EQ(celda->text(), QStringLiteral("1") + QChar(0xBD));

    v.EditCurso->setText(QStringLiteral("1"));
    v.DBGridAsigCurPlEnter();
    EXPECT_EQ(QApplication::focusWidget(), v.EditNivel);
    v.EditCurso->clear();
    v.DBGridAsigCurPlEnter();
    EXPECT_EQ(QApplication::focusWidget(), v.EditCurso);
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
        d->fcColorListFondoDblClick(d->fcColorListFondo->item(3));
        d->ComboBoxEstiloChange(2);
        d->accept();
    }});
    v.BColorAsigClick();
    ASSERT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(t.FieldByName("COLORFONDO")->AsString(), std::to_string(ColoresLista[3]));
    EXPECT_EQ(t.FieldByName("ESTILOFOND")->AsInteger(), 2);
    EXPECT_EQ(v.ShapeMuestra->Estilo(), 2);
}

} // namespace
