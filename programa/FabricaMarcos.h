#pragma once
// How the main window makes its frames: it asks the installed factory for the data frame and for
// each solution frame, then docks or floats what it gets. The program installs TFabricaMarcos for
// the window's life; tests install frames of their own. While none is installed the window makes
// no frame.

#include "plataforma/servicio.h"

class QWidget;
class TMarcoDatosBase;
class TMarcoSolucBase;

class FabricaMarcos {
public:
    virtual ~FabricaMarcos() = default;
    // A new frame with `duena` as its parent, which the window takes over; null when none is
    // made (the user has been told why).
    // The data frame fills the working tables from the engine arrays when `modoCarga` is 0 and
    // keeps them as they are otherwise (they were just filled by an import).
    virtual TMarcoDatosBase *CrearMarcoDatos(QWidget *duena, int modoCarga) = 0;
    virtual TMarcoSolucBase *CrearMarcoSoluc(QWidget *duena) = 0;
};

// The data frame the program shows, in load mode `modoCarga`: null when there are no working
// tables to show or its creation failed, after the user was told why.
TMarcoDatosBase *NuevoMarcoDatos(QWidget *duena, int modoCarga);

// The program's frames: the data frame of NuevoMarcoDatos and a TMarcoSoluc.
class TFabricaMarcos : public Instalada<FabricaMarcos> {
public:
    TMarcoDatosBase *CrearMarcoDatos(QWidget *duena, int modoCarga) override;
    TMarcoSolucBase *CrearMarcoSoluc(QWidget *duena) override;
};
