// The main window as the solution frames see it, with the session-information panel as a window
// of its own: what the panel's tests install in place of the program's window.
#pragma once

#include "plataforma/servicio.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/VentanaSoluciones.h"

class VentanaConPanel : public Instalada<VentanaSoluciones> {
public:
    TMarcoSolucBase *MarcoAInformar() override { return marco; }
    void HacerActual(int) override {}
    void ModoSolucion() override {}
    void OcultarBuscarDatos() override {}
    void ActualizarTitulo() override {}
    void BotonesPagina(bool, bool, bool) override {}
    void EditarCopiarVisibles(bool) override {}
    void EntrarEnDatos() override {}
    void OcultarFormulariosDatos() override {}
    TFormInfoSesionBase *InfoSesion(bool) override { return &panel; }
    void AsistenteGenerar(const QString &) override {}
    void TraducirForm(QWidget *) override {}
    TMarcoSolucBase *MarcoActual() override { return marco; }

    TMarcoSolucBase *marco = nullptr;
    TFormInfoSesion panel;
};
