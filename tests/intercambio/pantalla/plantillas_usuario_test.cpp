// The templates window on a real display: a template made with "Crear Plantilla", its name
// typed into the box the button opens.
#include "comun/gui/componente.h"
#include "comun/gui/usuario.h"

#include "comun/carpeta_datos.h"
#include "intercambio/gui/Planti.h"
#include "principal/config.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstring>

using namespace usuario;

namespace {

class PlantillasEnPantalla : public PruebaCarpetaDatos {
protected:
    void TearDown() override
    {
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }
};

} // namespace

// The box comes up under the title "Nombre" with the keyboard in its text; the name typed and
// taken with Enter becomes the current template, listed and open.
TEST_F(PlantillasEnPantalla, UnaPlantillaNuevaSeNombraEnLaCajaDeCrearPlantilla)
{
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    ASSERT_TRUE(Alcanzable(Componente<QPushButton>(v, "BCrearPlantilla")));
    QString titulo;
    bool escrito = false;
    AlAbrirse caja([&](QWidget *d) {
        titulo = d->windowTitle();
        ASSERT_NE(EsperarFocoEn<QLineEdit>(), nullptr) << "the keyboard is not in the box";
        ASSERT_TRUE(Teclear(QStringLiteral("ESO")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
        escrito = true;
    });
    Clic(Componente<QPushButton>(v, "BCrearPlantilla"));
    ASSERT_TRUE(EsperarQue([&] { return escrito && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(titulo.toStdString(), "Nombre");
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->currentText().toStdString(), "ESO");
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->count(), 1);
    EXPECT_STREQ(PlantillaActual, "ESO");
    EXPECT_TRUE(Componente<QTabWidget>(v, "PageControl1")->isEnabled());
    EXPECT_TRUE(dm_->TablaNomAsgPl.Active());
}
