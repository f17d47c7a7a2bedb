// The data frame the program makes, docked in the main window.
#include "programa/gui/ventana_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "tabla_danada.h"
#include "principal/Modulo.h"
#include "plataforma/gui/rejilladatos.h"

#include <QAction>
#include <QFrame>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The window of the principal tests with the data module and the program's data frame.
class VentanaConDatos : public VentanaConModulo {};

// Opening the data frame on a new window: it docks into PanelDat with its eleven pages, and a
// first check with errors opens the error grid.
TEST_F(VentanaConDatos, ElMarcoSeAcoplaAlPanelDeDatosYAbreSusErrores)
{
    TMainForm &v = AbrirConModulo();
    escuela::NuevaAsignatura("MAT", "Matematicas");
    // A second subject under an abbreviation already taken gives the checks a fault to find; both
    // rows still reach TablaNomAsg.
    escuela::NuevaAsignatura("MAT", "Otra");   // a repeated abbreviation
    v.MostrarMarcoDatos(0);
    auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->parentWidget(), v.Componente<QFrame>("PanelDat"));
    EXPECT_EQ(Componente<QTabWidget>(*m, "PageControl")->count(), 11);
    EXPECT_EQ(dm->TablaNomAsg.RecordCount(), 2);
    EXPECT_EQ(Componente<QSplitter>(*m, "SplitErrores")->sizes().value(1), 0) << "no errors yet: the error grid is closed";

    // Entering the solution panel runs the checks; the repeated abbreviation sets HayErrores to 1,
    // collapses PanelSol to height 0 and gives the splitter's second pane more than 50 pixels.
    v.PanelSolEnter();
    EXPECT_EQ(HayErrores, 1);
    EXPECT_EQ(AltoPanelSol, 0) << "the solution panel closes";
    EXPECT_EQ(v.Componente<QFrame>("PanelSol")->height(), 0);
    EXPECT_GT(Componente<QSplitter>(*m, "SplitErrores")->sizes().value(1), 50) << "the error grid opens";
}

TEST_F(VentanaConDatos, LaActivacionPoneLaVentanaEnModoDatos)
{
    TMainForm &v = AbrirConModulo();
    v.MostrarMarcoDatos(0);
    auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
    ASSERT_NE(m, nullptr);
    // With HaySolucion cleared before activation, the MPonerNoColocadas action must come out
    // disabled.
    HaySolucion = 0;
    m->FormActivate();
    EXPECT_TRUE(m->Traducido);
    EXPECT_TRUE(v.Componente<QFrame>("PanelSBDatos")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QFrame>("PanelSBSoluc")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QAction>("MPonerNoColocadas")->isEnabled()) << "no solution";
    // SpeedButton9 is re-enabled or disabled on each page change, so both directions are checked.
    m->IrAPagina(PaginaDatos::Coment);
    EXPECT_FALSE(v.Componente<QToolButton>("SpeedButton9")->isEnabled()) << "nothing to print on the comments page";
    m->IrAPagina(PaginaDatos::NomAsg);
    EXPECT_TRUE(v.Componente<QToolButton>("SpeedButton9")->isEnabled());
}

TEST_F(VentanaConDatos, ElMarcoOcultaYLiberaElFormularioDeBusqueda)
{
    TMainForm &v = AbrirConModulo();
    v.MostrarMarcoDatos(0);
    ASSERT_NE(MarcoDatos, nullptr);
    // The window hides whatever top-level widget the global FormBuscar points at, and closing the
    // frame must free it and clear the pointer.
    FormBuscar = new QWidget(&v, Qt::Window);
    FormBuscar->show();
    v.OcultarBuscarDatos();
    EXPECT_FALSE(FormBuscar->isVisible());
    // Checks stay off while the views close and go back to 1 afterwards, since the global outlives
    // this test.
    ComprobacionesActivas = 0;
    v.CerrarVistas();
    ComprobacionesActivas = 1;
    EXPECT_EQ(MarcoDatos, nullptr);
    EXPECT_EQ(FormBuscar, nullptr) << "freed with the frame";
}

TEST_F(VentanaConDatos, UnaCreacionFallidaNoDejaMarco)
{
    TMainForm &v = AbrirConModulo();
    // A teachers table lacking fields its store reads makes creation in mode 1 fail: no frame is
    // left, checks are back on, and the user was asked a question.
    CrearProfesSinCampos(carpeta.Ruta());
    v.MostrarMarcoDatos(1);
    EXPECT_EQ(MarcoDatos, nullptr);
    EXPECT_EQ(ComprobacionesActivas, 1);
    EXPECT_FALSE(mensajes.preguntas.empty());
}

} // namespace
