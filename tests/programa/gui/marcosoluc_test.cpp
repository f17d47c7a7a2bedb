// The main window with real solution frames: the frames reach it through its seam (activation,
// the solution mode, the tool buttons by page, the frame the status text reports on) and a
// closed frame leaves no pointer behind.

#include "ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/escuela.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/transferencias.h"
#include "plataforma/gui/rejilladibujo.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/VentanaSoluciones.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

TMarcoSoluc *Marco(int slot) { return qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[slot].data()); }

TEST_F(VentanaPrueba, MarcosDeSolucionReales)
{
    TMainForm &v = Abrir();
    marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
    v.show();
    v.AbrirMarcoSoluc();
    v.AbrirMarcoSoluc();
    ASSERT_NE(Marco(0), nullptr);
    ASSERT_NE(Marco(1), nullptr);
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[1]);
    VentanaSoluciones *seam = Instalado<VentanaSoluciones>();
    ASSERT_NE(seam, nullptr);
    // The statistics describe the current frame, whichever window is active.
    EXPECT_EQ(seam->MarcoAInformar(), ListaMarcoSoluc[1]);

    // Activating the docked frame makes it current and puts the window in solution mode.
    v.Componente<QFrame>("PanelSBSoluc")->hide();
    Marco(0)->FormActivate();
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[0]);
    EXPECT_TRUE(v.Componente<QFrame>("PanelSBSoluc")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QFrame>("PanelSBDatos")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QMenu>("MEditar")->menuAction()->isVisible());
    EXPECT_TRUE(v.Componente<QAction>("MPonerActual")->isEnabled());

    // The tool buttons follow the page shown.
    Componente<QTabWidget>(*Marco(0), "PageControl")->setCurrentWidget(Componente<QWidget>(*Marco(0), "TabComent"));
    EXPECT_FALSE(v.Componente<QToolButton>("SpeedButtonQuitar")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QToolButton>("SpeedButtonEditar")->isVisibleTo(&v));
    EXPECT_FALSE(v.Componente<QAction>("MImprimir")->isEnabled());
    Componente<QTabWidget>(*Marco(0), "PageControl")->setCurrentWidget(Componente<QWidget>(*Marco(0), "TabGrupos"));
    EXPECT_TRUE(v.Componente<QToolButton>("SpeedButtonQuitar")->isVisibleTo(&v));
    EXPECT_TRUE(v.Componente<QToolButton>("SpeedButtonEditar")->isVisibleTo(&v));
    EXPECT_TRUE(v.Componente<QAction>("MImprimir")->isEnabled());

    // A floating frame closed by the user gives its slot back; the current frame is never it.
    Marco(1)->FormActivate();
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[1]);
    ListaMarcoSoluc[1]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v.MarcoSolucUsado[1], 0);
    EXPECT_EQ(ListaMarcoSoluc[1], nullptr);
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[0]);
    MarcoSoluc->RefrescarMarcoSoluc();
}

// The session-information panel and the session editor in the window: a cell chosen in a frame
// docks the panel in the side panel on that cell's session, a copy describes it in status panel 2
// and at the panel's foot, and the "Editar" tool button opens the editor on the cell.
TEST_F(VentanaPrueba, PanelDeSesionYEditorEnLaVentana)
{
    TServiciosInfoSesion servicios;
    TMainForm &v = Abrir();
    escuela::CrearEscuelaColocada();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    ReorganizarAutomat = 0;
    SesionesActualizadas = 1;
    marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
    v.show();
    v.AbrirMarcoSoluc();
    TMarcoSoluc *m = Marco(0);
    ASSERT_NE(m, nullptr);
    m->FormActivate();
    Componente<QTabWidget>(*m, "PageControl")->setCurrentWidget(Componente<QWidget>(*m, "TabGrupo"));
    QCoreApplication::processEvents();
    // MAT 1A stands on day 2, first hour (cell 12).
    EnPaginaDelante<RejillaDibujo>(*m)->SetCelda(2, 1);
    m->DrawGridKeyUp(nullptr);
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), v.Componente<QFrame>("PanelInfo"));
    EXPECT_EQ(SesionActual, 0);
    EXPECT_EQ(Componente<QLabel>(*panel, "labNomAsg")->text(), QStringLiteral("MAT"));
    Componente<QPushButton>(*panel, "BCopiar")->click();
    EXPECT_EQ(SesionEditada, 0);
    EXPECT_TRUE(v.Componente<QLabel>("PanelEstado2")->text().contains(QStringLiteral("MAT")));
    EXPECT_TRUE(Componente<QLabel>(*panel, "LSesEditada")->text().startsWith(QStringLiteral("MAT 1A")));
    int vista = -2;
    GuionDialogos guion({[&vista](QWidget *w) {
        auto *e = qobject_cast<TFormEditarSesion1 *>(w);
        ASSERT_NE(e, nullptr);
        vista = e->SesionMostrada;
        e->reject();
    }});
    v.SpeedButtonEditarClick();
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(vista, 0);
}

} // namespace
