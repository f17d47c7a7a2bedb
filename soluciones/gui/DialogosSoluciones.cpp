/*
 * Builds each dialog on the stack over the owner window, translates it when a translator is given,
 * runs it modally and turns its result into the seam's answer. For the proposed changes, the
 * current combination is reset and status panel 0 shows a working message. The wait cursor covers
 * only the filling of the grid. The panel is cleared once the user closes the dialog, and the
 * modal result goes to RespuestaCambios.
 */
#include "soluciones/gui/DialogosSoluciones.h"

#include "motor/combinaciones.h"
#include "motor/traducir.h"
#include "soluciones/cambios.h"
#include "soluciones/gui/FormCambios.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/FormSelecAula.h"

#include <QApplication>

TDialogosSoluciones::TDialogosSoluciones(TEntornoDialogos entorno) : entorno_(std::move(entorno)) {}

TDialogosSoluciones::~TDialogosSoluciones() = default;

int TDialogosSoluciones::Mostrar(const TVistaInforme &informe)
{
    TFormInforme dialogo(entorno_.duena, informe, entorno_.salvarEstado, entorno_.traducir);
    if (entorno_.traducir) entorno_.traducir(&dialogo);
    return dialogo.exec();
}

bool TDialogosSoluciones::Elegir(const TVistaSelecAula &vista, std::string &abrev)
{
    TFormSelecAula dialogo(entorno_.duena);
    if (entorno_.traducir) entorno_.traducir(&dialogo);
    dialogo.Preparar(vista);
    // Only result 1 counts as a choice, and an empty abbreviation from the dialog is also reported
    // as no choice.
    if (dialogo.exec() != 1) return false;
    abrev = dialogo.AulaElegida();
    return !abrev.empty();
}

int TDialogosSoluciones::ElegirCombinacion()
{
    CombinacionActual = 0;
    if (entorno_.panelEstado0)
        entorno_.panelEstado0(TextoMensaje("STrabajando", " - Trabajando . . ."));
    // The hourglass shows while the dialog is prepared; the dialog itself takes the user's clicks.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFormCambios dialogo(entorno_.duena, entorno_.salvarEstado, entorno_.traducir);
    if (entorno_.traducir) entorno_.traducir(&dialogo);
    dialogo.Iniciar();
    LlenarRejillaCambios(dialogo);
    QApplication::restoreOverrideCursor();
    const int modal = dialogo.exec();
    if (entorno_.panelEstado0) entorno_.panelEstado0("");
    return RespuestaCambios(modal);
}
