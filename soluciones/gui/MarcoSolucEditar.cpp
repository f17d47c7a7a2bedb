// The frame's command "Editar" on a timetable cell: the session editor on what the cell holds.

#include "motor/comprobacion_local.h"
#include "plataforma/gui/rejilladibujo.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/RejillasHorario.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

void TMarcoSoluc::MEditarClick()
{
    RejillaDibujo *rejilla = rejillas_->Activa();
    if (rejilla) rejilla->setEnabled(false);
    int dia, franja, entidad;
    if (!CeldaActual(dia, franja, entidad) || !Recursos) {
        if (rejilla) rejilla->setEnabled(true);
        return;
    }
    int c = comploc::SesionEn(Recursos[entidad].Ocupacion, dia * NumHoras * 2 + franja);
    // An empty cell edits the unplaced session in hand, to be put there.
    if (c < 0 && solucion::IndiceSesion(SesionEditada) && Sesiones[SesionEditada].Inicio < 0) c = SesionEditada;
    const int d = BuscarTextoEnCelda(dia, franja, Recursos, entidad);
    AbrirEditorSesion(this, c, d, Recursos, entidad, dia, franja);
    if (rejilla) {
        rejilla->setEnabled(true);
        rejilla->setFocus();
    }
    RefrescarMarcoSoluc();
}
