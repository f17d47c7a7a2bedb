// The data frame's grid commands through the main window: its edit menu and tool buttons follow
// the frame's commands, and the find form is made and titled after the grid's column.
#include "programa/gui/ventana_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"

#include <QAction>
#include <QToolButton>

namespace {

class ComandosVentana : public VentanaConModulo {
protected:
    // The window with the tiny school, its data frame on the sessions page.
    TMarcoDatos &Sesiones()
    {
        TMainForm &v = AbrirConModulo();
        escuela::CrearEscuela();
        v.MostrarMarcoDatos(0);
        auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        m->FormActivate();
        m->IrAPagina(PaginaDatos::Asig);
        return *m;
    }
};

TEST_F(ComandosVentana, ElMenuYLosBotonesSiguenALasOrdenesDelMarco)
{
    TMarcoDatos &m = Sesiones();
    TMainForm &v = *ventana;
    EXPECT_FALSE(v.Componente<QToolButton>("SpeedButtonCorta")->isEnabled()) << "the page's show disables editing";
    EXPECT_TRUE(v.Componente<QAction>("MBuscar")->isEnabled());
    RejillaDatos *r = Componente<RejillaDatos>(m, "DBGridAsig");
    const QModelIndex celda = r->model()->index(1, 0);
    m.DBGridMouseDown(r, Qt::LeftButton, Qt::ControlModifier, r->visualRect(celda).center());
    for (QAction *a : {v.Componente<QAction>("MCortar"), v.Componente<QAction>("MCopiar"), v.Componente<QAction>("MBorrar")}) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(v.Componente<QToolButton>("SpeedButtonCorta")->isEnabled());
    EXPECT_TRUE(v.Componente<QToolButton>("SpeedButtonCopia")->isEnabled());
    v.EditCut();
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 6);
    EXPECT_TRUE(v.Componente<QToolButton>("SpeedButtonPega")->isEnabled());
    EXPECT_TRUE(v.Componente<QAction>("MPegar")->isEnabled());
    EXPECT_FALSE(v.Componente<QToolButton>("SpeedButtonCorta")->isEnabled());
    v.EditPaste();
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 7);
}

TEST_F(ComandosVentana, ElTituloDelBuscadorSigueALaColumna)
{
    TMarcoDatos &m = Sesiones();
    TMainForm &v = *ventana;
    TTabla &t = dm->TablaAsig;
    RejillaDatos *r = Componente<RejillaDatos>(m, "DBGridAsig");
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("GRUP")->Index()));
    v.MBuscarClick();
    ASSERT_TRUE(FormBuscar);
    EXPECT_TRUE(FormBuscar->isVisible());
    EXPECT_EQ(FormBuscar->windowTitle(), DeCp1252("Buscar " + t.FieldByName("GRUP")->Titulo()));
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("NHORAS")->Index()));
    EXPECT_EQ(FormBuscar->windowTitle(), DeCp1252("Buscar " + t.FieldByName("NHORAS")->Titulo()));
    // Leaving the page hides it; the command shows the same form again.
    QWidget *forma = FormBuscar;
    m.IrAPagina(PaginaDatos::NomAsg);
    EXPECT_FALSE(FormBuscar->isVisible());
    v.MBuscarClick();
    EXPECT_EQ(FormBuscar.data(), forma);
    EXPECT_TRUE(FormBuscar->isVisible());
}

} // namespace
