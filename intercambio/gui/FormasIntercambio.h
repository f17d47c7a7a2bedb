#pragma once
// Start-up of the exchange layer's windows: the factories of the data frame's side forms for the
// subject-name colours and the connections distribution, and what the distribution needs of the
// main window.

#include <functional>

// `refrescarMarcoSoluc` refreshes the current solution frame (after Actualizar).
void InstalarFormasIntercambio(std::function<void()> refrescarMarcoSoluc);
