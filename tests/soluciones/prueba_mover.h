#pragma once
// What the tests of moving sessions by hand share: a stand-in for the main window's generation
// services that records the runs launched (and runs nothing).

#include "motor/generacion.h"
#include "motor/modelo.h"
#include "plataforma/servicio.h"

#include <vector>

class RunsGrabados : public Instalada<ServiciosGeneracion> {
public:
    void MostrarDialogo(TControlGenerar &) override { modos.push_back(ModoGen); }
    void AbrirMarcoSoluc() override {}
    bool HayMarcoSoluc() override { return true; }
    void MostrarIncidencias() override {}
    void ActualizarTitulo() override {}
    void SalvarDatos() override {}
    void MostrarMarcoDatos(int) override {}
    void Pitido() override {}

    std::vector<ModoGeneracion> modos;
};
