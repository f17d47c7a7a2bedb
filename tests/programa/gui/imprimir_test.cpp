// The main window's print command on a real solution frame: the timetable pages open the print
// selection of their view; while the data frame's tool bar shows, the solution frame is not the
// frame in question.

#include "ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "informes/gui/Selecimp.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The data module the program makes before its main window, and ends after it.
class VentanaConModulo : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        modulo_ = std::make_unique<TDataMod>();
    }
    void TearDown() override
    {
        ventana.reset();
        modulo_.reset();
        VentanaPrueba::TearDown();
    }

private:
    std::unique_ptr<TDataMod> modulo_;
};

TEST_F(VentanaConModulo, ImprimirAbreLaSeleccionDeLaPaginaDeHorarios)
{
    TMainForm &v = Abrir();
    marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
    v.show();
    v.AbrirMarcoSoluc();
    auto *marco = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(marco, nullptr);
    marco->FormActivate();
    ASSERT_TRUE(v.Componente<QFrame>("PanelSBSoluc")->isVisibleTo(&v));

    QStringList titulos;
    const auto cancelar = [&titulos](QWidget *w) {
        auto *d = qobject_cast<TFormSelecImprimir *>(w);
        ASSERT_NE(d, nullptr);
        titulos << d->windowTitle();
        Componente<QPushButton>(*d, "BCancelar")->click();
    };
    GuionDialogos guion({cancelar, cancelar});
    Componente<QTabWidget>(*marco, "PageControl")->setCurrentWidget(Componente<QWidget>(*marco, "TabGrupos"));
    v.Componente<QAction>("MImprimir")->trigger();
    Componente<QTabWidget>(*marco, "PageControl")->setCurrentWidget(Componente<QWidget>(*marco, "TabProfe"));
    v.Componente<QAction>("MImprimir")->trigger();
    EXPECT_EQ(titulos, (QStringList{DeCp1252("Selecci\xF3n de horarios de grupos"),
                                    DeCp1252("Selecci\xF3n de profesores")}));

    // The comments page prints nothing yet, nor does the solution frame while the data frame's
    // tool bar shows.
    Componente<QTabWidget>(*marco, "PageControl")->setCurrentWidget(Componente<QWidget>(*marco, "TabComent"));
    v.Componente<QAction>("MImprimir")->trigger();
    Componente<QTabWidget>(*marco, "PageControl")->setCurrentWidget(Componente<QWidget>(*marco, "TabGrupos"));
    v.Componente<QFrame>("PanelSBSoluc")->hide();
    v.Componente<QFrame>("PanelSBDatos")->show();
    v.Componente<QAction>("MImprimir")->trigger();
    EXPECT_EQ(guion.Hechos(), 2);
}

} // namespace
