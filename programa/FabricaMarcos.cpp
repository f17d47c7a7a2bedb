#include "programa/FabricaMarcos.h"

#include "datos/gui/MarcoDatos.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "soluciones/gui/MarcoSoluc.h"

TMarcoDatosBase *NuevoMarcoDatos(QWidget *duena, int modoCarga)
{
    if (!DataMod) return nullptr;   // no working tables to show
    try {
        return new TMarcoDatos(duena, modoCarga);
    } catch (const ErrorBaseDatos &) {
        // The frame has told the user; no frame is shown.
        return nullptr;
    }
}

TMarcoDatosBase *TFabricaMarcos::CrearMarcoDatos(QWidget *duena, int modoCarga) { return NuevoMarcoDatos(duena, modoCarga); }

TMarcoSolucBase *TFabricaMarcos::CrearMarcoSoluc(QWidget *duena) { return new TMarcoSoluc(duena); }
