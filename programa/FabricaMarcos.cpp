#include "programa/FabricaMarcos.h"

#include "programa/Main.h"
#include "soluciones/gui/MarcoSoluc.h"

TMarcoDatosBase *TFabricaMarcos::CrearMarcoDatos(QWidget *duena, int modoCarga) { return NuevoMarcoDatos(duena, modoCarga); }

TMarcoSolucBase *TFabricaMarcos::CrearMarcoSoluc(QWidget *duena) { return new TMarcoSoluc(duena); }
