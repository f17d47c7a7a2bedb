#pragma once
// What the solution frames ask of the main window (soluciones/gui/VentanaSoluciones.h), done on
// the window's slots, panels, tool bar and menus. Made by the main window, installed while it
// lives.

#include "soluciones/gui/VentanaSoluciones.h"

#include "programa/VentanaPrincipal.h"

class TVentanaSoluciones : public Instalada<VentanaSoluciones> {
public:
    TVentanaSoluciones(VentanaPrincipal &ventana, const TPartesVentana &partes) : v_(ventana), p_(partes) {}

    TMarcoSolucBase *MarcoAInformar() override;
    void HacerActual(int slot) override;
    void ModoSolucion() override;
    void OcultarBuscarDatos() override;
    void ActualizarTitulo() override;
    void BotonesPagina(bool horario, bool editarCopiar, bool imprimir) override;
    void EditarCopiarVisibles(bool visibles) override;
    void EntrarEnDatos() override;
    void OcultarFormulariosDatos() override;
    TFormInfoSesionBase *InfoSesion(bool crear) override;
    void AsistenteGenerar(const QString &emisor) override;
    void TraducirForm(QWidget *form) override;
    TMarcoSolucBase *MarcoActual() override;
    bool SolucionEnUso() override;
    void PanelEstado2(const QString &texto) override;

private:
    VentanaPrincipal &v_;
    TPartesVentana p_;
};
