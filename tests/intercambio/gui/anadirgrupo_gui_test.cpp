// The add-group dialog over a real data module and a small template.
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "intercambio/gui/AnadirGrupo.h"
#include "intercambio/plantillas.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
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
        std::strcpy(PlantillaActual, "ESO");
        const std::string pl = CarpetaPlantilla("ESO");
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        for (const auto &[a, b] : {std::pair{"A", "C"}, {"B", "O"}, {"C", "C"}}) {
            EscribirFila(pl, "AsigCurPl.DBF", {{"NIVCUR", "ESO1"}, {"ABREV", a}, {"BLOQUE", b}, {"NHORAS", "2"}});
            EscribirFila(pl, "NomAsgpl.dbf", {{"ABREV", a}, {"NOMBRE", std::string("Nombre ") + a}});
        }
    }
    void TearDown() override
    {
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }

};

TEST_F(AnadirGrupoGui, DeLaPlantillaActualAUnGrupoCreado)
{
    TFormAnadirGrupo d;
    EXPECT_EQ(d.cbPlantillas->currentText(), QStringLiteral("ESO"));
    EXPECT_EQ(d.wwDBLookupComboNivCur->currentText(), QStringLiteral("ESO1"));
    EXPECT_EQ(d.lnivelcur->text(), QStringLiteral("ESO 1"));
    QTest::keyClicks(d.EdTurno, QStringLiteral("M"));
    QTest::keyClicks(d.EdGrupo, QStringLiteral("A"));
    EXPECT_EQ(d.EdAbrev->text(), QStringLiteral("ME1A"));
    EXPECT_EQ(d.SGOptativas->item(0, 0)->text(), QStringLiteral("B"));
    EXPECT_EQ(d.SGOptativas->item(0, 1)->text(), QStringLiteral("Nombre B"));
    EXPECT_EQ(d.SGOptativas->item(1, 0)->text(), QString());
    EXPECT_EQ(dm_->TablaAsigTemp.RecordCount(), 2);
    d.SBDerTodo->click();
    EXPECT_EQ(d.SGOptativas->item(0, 0)->text(), QString());
    EXPECT_EQ(dm_->TablaAsigTemp.RecordCount(), 3);
    d.BCrearGrupo->click();
    EXPECT_EQ(d.TablaGrup2.RecordCount(), 1);
    TTabla asig;
    asig.SetDatabaseName(carpeta_.Ruta());
    asig.SetTableName("asig.dbf");
    asig.Open();
    EXPECT_EQ(asig.RecordCount(), 3);

    // "Bach" has no course: the lists stay empty.
    d.cbPlantillas->setCurrentText(QStringLiteral("Bach"));
    EXPECT_EQ(d.wwDBLookupComboNivCur->count(), 0);
    EXPECT_EQ(d.lnivelcur->text(), QStringLiteral("----"));
}

} // namespace
