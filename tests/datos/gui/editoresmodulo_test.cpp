// The module's column editors and masks applied to a grid: which column gets a mask, a check
// box or a named control, by the module's table name.
#include "datos/gui/editoresmodulo.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(EditoresModulo, CadaTablaRecibeLosSuyos)
{
    CarpetaTemporal dir;
    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("lineas.dbf");
    t.FieldDefs = {dbf::CampoTexto("ASIG", 6), dbf::CampoTexto("NALUM", 3), dbf::CampoTexto("SESI", 14),
                   dbf::CampoTexto("ACTIV", 6), dbf::CampoTexto("NOTA", 4)};
    t.CreateTable();
    t.Open();
    ASSERT_TRUE(t.Append());
    QWidget form;
    auto *combo = new QComboBox(&form);
    combo->setObjectName(QStringLiteral("wwDBLookupComboDlgNomAsg"));

    struct Caso {
        const char *tabla;
        int mascaras;            // columns NALUM and SESI with a mask
        bool casillaActiv;       // ACTIV a check box ("TablaNomAsg" only)
        bool editorAsig;         // ASIG edited by the form's named combo
    };
    const Caso casos[] = {
        {"TablaAsig", 2, false, true},
        {"TablaAsigEditSes", 2, false, false},
        {"TablaNomAsg", 0, true, false},
        {"TablaNoExiste", 0, false, false},
    };
    for (const Caso &c : casos) {
        auto *rejilla = new RejillaDatos(&form);
        AplicarEditoresModulo(*rejilla, c.tabla);
        rejilla->SetTabla(&t);
        const ModeloTabla *m = rejilla->Modelo();
        EXPECT_EQ((m->Mascara(1) != nullptr) + (m->Mascara(2) != nullptr), c.mascaras) << c.tabla;
        EXPECT_EQ(m->Mascara(4), nullptr) << c.tabla;
        EXPECT_EQ(m->EsCasilla(3), c.casillaActiv) << c.tabla;
        EXPECT_EQ(rejilla->EditorNombrado(0) == combo, c.editorAsig) << c.tabla;
        delete rejilla;
    }
    EXPECT_EQ(MascaraModulo("TablaAsigCurPl", "sesiones"), "*14[#,\xBD,.]");
    EXPECT_EQ(MascaraModulo("TablaAsig", "NOTA"), "");
}
