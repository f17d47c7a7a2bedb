// The template window's unit reset brings back the state the program starts with (taken before
// any test runs): no sort key and no template table chosen.
#include "comun/estado_arranque.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/gui/reinicio.h"
#include "plataforma/tabla.h"

#include <gtest/gtest.h>

namespace {

Estado Globales()
{
    return {Valor("OrdenPlanti", OrdenPlanti),
            Valor("TablaPlActual", static_cast<const void *>(TablaPlActual))};
}

const EstadoArranque &Arranque = EstadoArranque::Registrar(Globales);

TEST(ReinicioIntercambio, ReiniciarIntercambioDevuelveElEstadoDelArranque)
{
    TTabla plantilla;
    TablaPlActual = &plantilla;
    OrdenPlanti = "TablaNomAsgPlNOMBRE";
    ReiniciarIntercambio();
    Arranque.ComprobarComoAlArrancar();
}

} // namespace
