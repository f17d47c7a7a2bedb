#pragma once
// The main window's generation services as the commands that launch a run see them: each run
// launched is recorded with its mode and the session it was given (SesionEditada), and nothing
// runs. Installs itself while it lives.

#include "comun/falsos.h"
#include "motor/generacion.h"
#include "motor/modelo.h"

#include <utility>
#include <vector>

class GeneradorFalso : public ServiciosGeneracionNulos {
public:
    void MostrarDialogo(TControlGenerar &) override { lanzados.push_back({ModoGen, SesionEditada}); }
    bool HayMarcoSoluc() override { return true; }
    std::vector<std::pair<ModoGeneracion, int>> lanzados;
};
