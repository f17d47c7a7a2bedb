// The names page's colour side form over a real data frame: the line the dialog writes reaches
// its subject-name record through the frame's live editing.
#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/FormColor.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Each test runs in a temporary working folder, with the data module, work tables and school built
// there and the data frame shown on its subject-names page.
class ColorNomAsgMarco : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        DatosModificados = 0;
        // The working folder is switched before anything is created, and restored in TearDown
        // after the frame and data module are destroyed.
        anterior_ = fs::current_path();
        fs::current_path(carpeta_.Ruta());
        dm_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        escuela::CrearEscuela();
        marco_ = std::make_unique<TMarcoDatos>(nullptr, 0);
        marco_->show();
        QApplication::processEvents();
        marco_->IrAPagina(PaginaDatos::NomAsg);
        // Reset after the page change so only the colour edit counts.
        DatosModificados = 0;
    }
    void TearDown() override
    {
        // The frame goes before the data module, the reverse of the order of creation.
        marco_.reset();
        dm_.reset();
        fs::current_path(anterior_);
    }

    CarpetaTemporal carpeta_;
    fs::path anterior_;
    std::unique_ptr<TDataMod> dm_;
    std::unique_ptr<TMarcoDatos> marco_;
};

} // namespace

TEST_F(ColorNomAsgMarco, OKLlegaAlRegistroDeLaAsignatura)
{
    TTabla &t = dm_->TablaNomAsg;
    ASSERT_EQ(marco_->TablaActual(), &t);
    ASSERT_GT(t.RecordCount(), 0);
    // The current record's ID indexes NomAsigs, so the dialog's result can be checked both in the
    // table and in the record.
    const int id = t.FieldByName("ID")->AsInteger();
    TFormColorNomAsg forma;
    // The scripted dialog picks background row 12, confirms it with a double click, sets style 7
    // and accepts.
    GuionDialogos guion({[](QWidget *w) {
        auto *d = qobject_cast<TFormColor *>(w);
        ASSERT_NE(d, nullptr);
        Componente<QListWidget>(*d, "fcColorListFondo")->setCurrentRow(12);
        d->fcColorListFondoDblClick(Componente<QListWidget>(*d, "fcColorListFondo")->item(12));
        d->ComboBoxEstiloChange(7);
        d->accept();
    }});
    forma.BColorAsigClick();
    ASSERT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(t.FieldByName("COLORFONDO")->AsString(), std::to_string(ColoresLista[12]));
    EXPECT_EQ(NomAsigs[id].COLORFONDO, ColoresLista[12]);
    EXPECT_EQ(NomAsigs[id].ESTILOFOND, 7);
    // One edit marks the data modified exactly once.
    EXPECT_EQ(DatosModificados, 1);
}
