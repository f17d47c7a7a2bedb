/*
 * Resets run state: errors and department line numbers for a new data set, plus the three
 * live-editing record numbers (back to -1) for a full reset.
 */
#include "datos/reinicio.h"

#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/edicionviva.h"

#include <algorithm>
#include <iterator>

void ReiniciarConjuntoDatos()
{
    ReiniciarErrores();
    std::fill(std::begin(NLineaAsigDepart), std::end(NLineaAsigDepart), 0);
}

void ReiniciarDatos()
{
    ReiniciarConjuntoDatos();
    UltimoRegistroProf = UltimoRegistroGrup = UltimoRegistroAula = -1;
}
