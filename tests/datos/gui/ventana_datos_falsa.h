#pragma once
// The main window as the data frame sees it, doing nothing but counting the forms it is asked to
// translate; tests derive from it to record what they look at. Installed while it lives.

#include "datos/gui/VentanaDatos.h"

class VentanaDatosFalsa : public Instalada<VentanaDatos> {
public:
    void TextoEstado(const std::string &) override {}
    void ModoDatos(bool) override {}
    void HabilitarOrden(OrdenVentana, bool) override {}
    void SoltarBuscar() override {}
    void AjustarPaneles() override {}
    void ActualizarTitulo() override {}
    void SincronizarDatosSoluc() override {}
    void AplicarFuenteRejilla() override {}
    void TraducirForm(QWidget *) override { ++traducidas; }
    void OcultarFormBuscar() override {}
    void LiberarFormasDatos() override {}

    int traducidas = 0;
};
