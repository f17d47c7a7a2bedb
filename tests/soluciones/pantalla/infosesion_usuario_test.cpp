// The session-information panel beside a solution frame on a real display, used by clicks: a
// free text copied with the panel's "Copiar" is what an empty cell clicked next offers to put.
#include "comun/gui/usuario.h"

#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/prueba_marco.h"
#include "soluciones/gui/ventana_con_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace escuela;
using namespace usuario;

namespace {

// The solution window as the program is to the frame: its panel is a window of its own here.
using Ventana = VentanaConPanel;

class PanelSesionEnPantalla : public PruebaMarco {
protected:
    void TearDown() override
    {
        if (ventana_) ventana_->marco = nullptr;
        ventana_.reset();
        PruebaMarco::TearDown();
    }
    std::unique_ptr<Ventana> ventana_ = std::make_unique<Ventana>();
};

} // namespace

// 1A's view: a session stored by "Copiar" on its cell, then a free text copied by the text
// page's "Copiar"; an empty cell clicked next opens the "Texto libre" page on that text, and
// "Sesión almacenada" names the text, not the session copied before it.
TEST_F(PanelSesionEnPantalla, ElTextoCopiadoEsLoQueOfreceLaCeldaVacia)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    Texto(5, Celda(1, 0), NINGUNO, G1A, NINGUNO, "Tutoria");
    HaySolucion = 1;
    TMarcoSoluc &m = Abrir("TabGrupo");
    ventana_->marco = &m;
    ASSERT_TRUE(Mostrar(&m, {900, 600}));
    ASSERT_EQ(m.Recursos, Grupos);
    ASSERT_EQ(m.RecursoActual, G1A);
    RejillaDibujo *g = RejillaActiva(m);
    ASSERT_NE(g, nullptr);
    TFormInfoSesion &p = ventana_->panel;

    // The panel, a window of its own here, comes up at the first click and takes the focus;
    // the user clicks the cell again in the frame.
    Clic(g->viewport(), Centro(g, 1, 1));   // Monday 1: the session
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(&p); })) << "the panel did not come up";
    EXPECT_TRUE(EsperarLoEncolado());
    Clic(g->viewport(), Centro(g, 1, 1));
    ASSERT_TRUE(EsperarQue([&] { return SesionActual == s; }));
    Clic(Componente<QPushButton>(p, "BCopiar"));
    ASSERT_EQ(SesionEditada, s);

    Clic(g->viewport(), Centro(g, 2, 1));   // Tuesday 1: the free text
    auto *paginas = Componente<QTabWidget>(p, "PageControl");
    ASSERT_EQ(paginas->currentWidget(), Componente<QWidget>(p, "TabTextoLibre"));
    Clic(Componente<QPushButton>(p, "BCopiarTexto"));
    ASSERT_EQ(TextoEditado, 5);

    Clic(g->viewport(), Centro(g, 3, 1));   // Wednesday 1: empty
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(paginas->currentWidget(), Componente<QWidget>(p, "TabTextoLibre"))
        << "the page shown: " << paginas->tabText(paginas->currentIndex()).toStdString();
    const QString almacenada = Componente<QLabel>(p, "LSesEditada")->text();
    EXPECT_FALSE(almacenada.contains(QStringLiteral("MAT"))) << almacenada.toStdString();
    EXPECT_TRUE(Componente<QPushButton>(p, "BPonerTexto")->isEnabled());
}
