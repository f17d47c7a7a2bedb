// The solution frame's commands that move sessions by hand: fix and mark, copy, cut and paste,
// the permutation and the exchanges. Each starts from the grid's
// current cell (CeldaActual) and does nothing without one; the work is done by the headless
// operations (soluciones/mover.h, permutar.h, intercambiar.h), the frame adds its dialogs and
// the repaint.

#include "soluciones/gui/MarcoSoluc.h"

#include "motor/combinaciones.h"
#include "soluciones/costuras.h"
#include "soluciones/descripcion.h"
#include "soluciones/gui/FormIntercambiar.h"
#include "soluciones/gui/FormPermutar.h"
#include "soluciones/gui/RejillasHorario.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/intercambiar.h"
#include "soluciones/mover.h"
#include "soluciones/operaciones.h"
#include "soluciones/permutar.h"
#include "soluciones/vista.h"

#include <QSpinBox>

namespace {

void Traducir(QWidget *form)
{
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(form);
}

// The fix, mark, copy and cut commands: the operation on the current cell, then the repaint.
void EnCelda(TMarcoSoluc &m, void (*operacion)(TRecurso *, int, int, int))
{
    int dia, franja, entidad;
    if (!m.CeldaActual(dia, franja, entidad)) return;
    operacion(m.Recursos, entidad, dia, franja);
    m.RefrescarInfoSesion();
    m.RefrescarMarcoSoluc();
}

bool HayCamposBusqueda()
{
    const TDescSesionEditada &d = DescSesionEditada;
    return d.Asig[0] || d.Grup[0] || d.Prof[0] || d.Aula[0];
}

} // namespace

void TMarcoSoluc::MFijarClick() { EnCelda(*this, AlternarFija); }
void TMarcoSoluc::MFijartodoClick() { EnCelda(*this, FijarTodo); }
void TMarcoSoluc::MFijarhorarioClick() { EnCelda(*this, FijarHorario); }
void TMarcoSoluc::MMarcarClick() { EnCelda(*this, AlternarMarcada); }
void TMarcoSoluc::MMarcartodoClick() { EnCelda(*this, MarcarTodo); }
void TMarcoSoluc::MCopiarClick() { EnCelda(*this, CopiarDeCelda); }
void TMarcoSoluc::MQuitarClick() { EnCelda(*this, CortarDeCelda); }

void TMarcoSoluc::MPonerClick()
{
    int dia, franja, entidad;
    if (!CeldaActual(dia, franja, entidad)) return;
    const int r = PegarEnCelda(Recursos, entidad, dia, franja);
    if (r == 2) return;   // refused: nothing changed, nothing to repaint
    ValidarTextosLibres();
    // The panel follows the cell pasted into (chosen by a right click, which tells it nothing):
    // it describes what stands there now.
    SesionActual = SesionEnCelda(Recursos, entidad, dia, franja);
    TextoActual = BuscarTextoEnCelda(dia, franja, Recursos, entidad);
    RefrescarInfoSesion();
    RefrescarMarcoSoluc();
}

void TMarcoSoluc::MPermutarClick()
{
    int dia, franja, entidad;
    if (!CeldaActual(dia, franja, entidad)) return;
    LimpiarCombinaciones(1);
    int s = SesionEnCelda(Recursos, entidad, dia, franja);
    if (s < 0 && HayCamposBusqueda()) {
        const int t = BuscarSesionPorCampos(0);
        if (t >= 0) s = t;
    }
    if (s < 0) return;
    int r;
    {
        TFormPermutar FormPermutar(this);
        Traducir(&FormPermutar);
        r = FormPermutar.exec();
    }
    switch (r) {
    case 7:
        VaciarListaPermutar();
        RefrescarMarcoSoluc();
        return;
    case 6:
        MarcarPermutar(s, dia * NumHoras * 2 + franja);
        // The digit shows at the next paint; the timetable itself did not change.
        rejillas_->Repintar();
        return;
    case 1:
        if (PermutarSesiones() == 0) return;
        ValidarTextosLibres();
        RefrescarInfoSesion();
        RefrescarMarcoSoluc();
        return;
    default:
        return;
    }
}

void TMarcoSoluc::MIntercambiarClick()
{
    int dia, franja, entidad;
    if (!CeldaActual(dia, franja, entidad)) return;
    LimpiarCombinaciones(1);
    int r;
    {
        TFormIntercambiar FormIntercambiar(this);
        Traducir(&FormIntercambiar);
        FormIntercambiar.Recursos = Recursos;
        FormIntercambiar.RecursoActual = entidad;
        r = FormIntercambiar.exec();
        FormIntercambiar.LeerDatos(DatosIntercambio);
    }
    if (r == 1) {
        IntercambiarBandas(Recursos, entidad);
    } else if (r == 6) {
        if (!DatosProfesoresCompletos()) return;
        IntercambiarProfesores();
    }
    ValidarTextosLibres();
    RefrescarInfoSesion();
    RefrescarMarcoSoluc();
}
