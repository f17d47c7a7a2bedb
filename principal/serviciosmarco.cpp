/*
 * Holds the data frame's change flags at their start values and the rule that clears
 * SesionesActualizadas.
 */
#include "principal/serviciosmarco.h"

#include "motor/modelo.h"

int DatosSinComprobar = 1;
int SesionesModificadas = 0;

void OlvidarSesionesSiCambiaron()
{
    if (DatosSinComprobar || SesionesModificadas || DatosModificados) SesionesActualizadas = 0;
}
