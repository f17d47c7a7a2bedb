#pragma once
// Start-up of the exchange layer's windows: the factories of the data frame's add dialogs and of
// its side forms for the subject-name colours and the connections distribution, installed for the
// program's life.

void InstalarFormasIntercambio();
