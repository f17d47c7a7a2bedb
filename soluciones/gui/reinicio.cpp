/*
 * Puts the solution engine back, then clears the session editor's loading flag and shown
 * connection.
 */
#include "soluciones/gui/reinicio.h"

#include "motor/modelo.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/reinicio.h"

void ReiniciarMarcoSoluc()
{
    ReiniciarTodoSoluciones();
    CargandoSesion = false;
    ConexMostrada = NINGUNO;
}
