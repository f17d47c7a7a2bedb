#pragma once
// How the main window makes its frames: it asks the installed factory for the data frame and for
// each solution frame, then docks or floats what it gets. The program installs TFabricaMarcos for
// the window's life; tests install frames of their own. While none is installed the window makes
// no frame.

#include "plataforma/servicio.h"

class TMainForm;
class TMarcoDatosBase;
class TMarcoSolucBase;

class FabricaMarcos {
public:
    virtual ~FabricaMarcos() = default;
    // A new frame with `duena` as its parent, which the window takes over; null when none is
    // made (the user has been told why).
    virtual TMarcoDatosBase *CrearMarcoDatos(TMainForm *duena) = 0;
    virtual TMarcoSolucBase *CrearMarcoSoluc(TMainForm *duena) = 0;
};

// The program's frames: the data frame of NuevoMarcoDatos and a TMarcoSoluc.
class TFabricaMarcos : public Instalada<FabricaMarcos> {
public:
    TMarcoDatosBase *CrearMarcoDatos(TMainForm *duena) override;
    TMarcoSolucBase *CrearMarcoSoluc(TMainForm *duena) override;
};
