/*
 * Empties the title-click sort key and forgets the chosen template table.
 */
#include "intercambio/gui/reinicio.h"

#include "intercambio/gui/Planti.h"

void ReiniciarIntercambio()
{
    OrdenPlanti.clear();
    TablaPlActual = nullptr;
}
