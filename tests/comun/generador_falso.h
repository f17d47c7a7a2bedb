#pragma once
// The main window's generation services as the commands that launch a run see them: each run
// launched is recorded with its mode and the session it was given (SesionEditada), and nothing
// runs. Installs itself while it lives.

#include "motor/generacion.h"
#include "motor/modelo.h"
#include "plataforma/servicio.h"

#include <utility>
#include <vector>

class GeneradorFalso : public Instalada<ServiciosGeneracion> {
public:
    void MostrarDialogo(TControlGenerar &) override { lanzados.push_back({ModoGen, SesionEditada}); }
    void AbrirMarcoSoluc() override {}
    bool HayMarcoSoluc() override { return true; }
    void MostrarIncidencias() override {}
    void ActualizarTitulo() override {}
    void SalvarDatos() override {}
    void MostrarMarcoDatos(int) override {}
    void Pitido() override {}
    void Imprimir() override {}
    std::vector<std::pair<ModoGeneracion, int>> lanzados;
};
