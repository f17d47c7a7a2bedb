/*
 * Puts the data frame's change flags, the data set's path and name, and PanelesUsuario back to
 * their start values.
 */
#include "principal/reinicio.h"

#include "principal/Modulo.h"
#include "principal/serviciosmarco.h"
#include "principal/ventana.h"

void ReiniciarCambiosDatos()
{
    DatosSinComprobar = 1;
    SesionesModificadas = 0;
    // Without a data module there is nothing kept to forget, so the call is skipped.
    if (DataMod) DataMod->OlvidarUsosQuitados();
}

void ReiniciarPrincipal()
{
    ReiniciarCambiosDatos();
    RutaDatos.clear();
    NombreDatos.clear();
    PanelesUsuario.reset();
}
