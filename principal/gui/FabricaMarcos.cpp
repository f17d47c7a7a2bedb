/*
 * Supplies the program's frames: the data frame from NuevoMarcoDatos and a new TMarcoSoluc, each
 * parented to duena.
 */
#include "principal/gui/FabricaMarcos.h"

#include "principal/gui/Main.h"
#include "soluciones/gui/MarcoSoluc.h"

TMarcoDatosBase *TFabricaMarcos::CrearMarcoDatos(TMainForm *duena) { return NuevoMarcoDatos(duena); }

TMarcoSolucBase *TFabricaMarcos::CrearMarcoSoluc(TMainForm *duena) { return new TMarcoSoluc(duena); }
