// The window test programs reset their window layers before each test too, after the headless
// layers (comun/reinicio_capas.h).
#include "comun/reinicio_capas.h"
#include "datos/gui/reinicio.h"
#include "intercambio/gui/reinicio.h"
#include "soluciones/gui/reinicio.h"

namespace {

void ReiniciarCapasGui()
{
    ReiniciarMarcoDatos();
    ReiniciarMarcoSoluc();
    ReiniciarIntercambio();
}

[[maybe_unused]] const bool Registrado = (AnadirReinicioCapa(ReiniciarCapasGui), true);

} // namespace
