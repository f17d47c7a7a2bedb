#pragma once
// The data frame as its pages, commands, side forms and error panel see it (MarcoPaginas), and as
// the data module's table events see it (ServiciosMarcoDatos). The calls are answered from the
// frame's state, which stays the frame's (its answers are the frame's code, MarcoDatosEnlace.cpp).
// The frame holds one from its first moment to its last; the data module reaches it while the
// frame lives.

#include "datos/gui/MarcoPaginas.h"
#include "principal/serviciosmarco.h"

class TMarcoDatos;

class TEnlacePaginas final : public MarcoPaginas, public Instalada<ServiciosMarcoDatos> {
public:
    explicit TEnlacePaginas(TMarcoDatos &marco) : m_(marco) {}

    // --- MarcoPaginas ----------------------------------------------------------------------------
    void Activar(RejillaDatos *rejilla, TTabla *actual, TTabla *maestra) override;
    RejillaDatos *RejillaActiva() const override;
    TTabla *TablaActiva() const override;
    TTabla *TablaMaestraActiva() const override;
    PaginaDatos Pagina() const override;
    void SalirPagina() override;
    void Renumerar() override;
    // With the hourglass meanwhile.
    void RenumerarTabla(TTabla &t) override;
    ComandosPaginas &Comandos() override;
    void OcultarFormasLaterales() override;
    void EnfocarRejilla() override;
    void MostrarErrores() override;
    void AjustarPaneles() override;
    void Editado() override;
    void IrACampo(RejillaDatos *rejilla, const std::string &campo) override;
    // The frame filters the new grid's keys and its viewport's mouse.
    RejillaDatos *NuevaRejilla(const char *nombre, QWidget *padre) override;
    void MostrarFormPref() override;
    void RecursosMostrados(TRecurso *recursos) override;
    TRecurso *RecursosActivos() const override;
    TuberiaEdicion *Tuberia() const override;

    // --- MarcoPaginas and ServiciosMarcoDatos ----------------------------------------------------
    void ActualizarPref() override;

    // --- ServiciosMarcoDatos ---------------------------------------------------------------------
    PaginaMarco PaginaActiva() const override;
    std::string TituloLFlex() const override;

private:
    TMarcoDatos &m_;
};
