// The data frame's unit reset brings back the sort fields the program starts with (taken before
// any test runs) and the checks' state below it.
#include "comun/estado_arranque.h"
#include "datos/Error.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/reinicio.h"

#include <gtest/gtest.h>

namespace {

Estado Globales()
{
    return {Valor("OrdenNomAsg", OrdenNomAsg), Valor("OrdenAsigProf", OrdenAsigProf),
            Valor("OrdenAsig", OrdenAsig),     Valor("OrdenProf", OrdenProf),
            Valor("OrdenGrup", OrdenGrup),     Valor("OrdenAula", OrdenAula),
            Valor("OrdenConex", OrdenConex),   Valor("OrdenDepart", OrdenDepart),
            Valor("HayErroresAsig", HayErroresAsig)};
}

const EstadoArranque &Arranque = EstadoArranque::Registrar(Globales);

TEST(ReinicioMarcoDatos, ReiniciarMarcoDatosDevuelveElEstadoDelArranque)
{
    // Title clicks on every page, by number where the column has one, and faulty session lines.
    OrdenNomAsg = "NOMBRE";
    OrdenAsigProf = "NIVEL";
    OrdenAsig = "PROFN";
    OrdenProf = "GRUPN";
    OrdenGrup = "AULAN";
    OrdenAula = "PROF";
    OrdenConex = "NCON";
    OrdenDepart = "DEPART";
    HayErroresAsig = 1;
    ReiniciarMarcoDatos();
    Arranque.ComprobarComoAlArrancar();
}

} // namespace
