/*
 * Resets the shared data state first, then every page's sort field to its first value.
 */
#include "datos/gui/reinicio.h"

#include "datos/gui/MarcoDatos.h"
#include "datos/reinicio.h"

void ReiniciarMarcoDatos()
{
    ReiniciarDatos();
    OrdenNomAsg = "ABREV";
    OrdenAsigProf = OrdenAsig = OrdenProf = OrdenGrup = OrdenAula = OrdenConex = OrdenDepart = "ASIG";
}
