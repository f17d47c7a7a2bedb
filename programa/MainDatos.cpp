// What the data frame asks of the main window (VentanaDatos).
#include "datos/gui/VentanaDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/textoqt.h"
#include "programa/BarraHerramientas.h"
#include "programa/LineaEstado.h"
#include "programa/Main.h"
#include "programa/MainEdicion.h"
#include "programa/MarcosPrincipal.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QApplication>

namespace {

// Answers the data frame through the parts copied into p_ and through the window itself. As an
// Instalada it is the installed VentanaDatos while it lives.
class VentanaDatosPrincipal : public Instalada<VentanaDatos> {
public:
    VentanaDatosPrincipal(TMainForm &v, const TPartesVentana &p) : v_(v), p_(p) {}

    void TextoEstado(const std::string &texto) override { p_.linea.Texto(DeCp1252(texto), true); }

    void ModoDatos(bool generacion) override
    {
        p_.barra.ModoDatos();
        p_.menus.ModoDatos(generacion);
    }

    // The menus follow the generation flag only while the tool bar shows the data panel, so the
    // solution mode's menus are left alone.
    void HabilitarGeneracion(bool generacion) override
    {
        if (p_.barra.DatosActivos()) p_.menus.HabilitarGeneracion(generacion);
    }

    void HabilitarOrden(OrdenVentana orden, bool activa) override
    {
        p_.barra.HabilitarOrden(orden, activa);
        p_.menus.HabilitarOrden(orden, activa);
    }

    QWidget *MostrarFormBuscar() override { return MostrarFormBuscarDatos(v_); }
    QWidget *FormBuscarVisible() override { return FormBuscarDatosVisible(); }
    void IndiceTablaSoluc(char clase, const std::string &indice) override { IndiceTablaSolucDatos(clase, indice); }
    QWidget *PanelLateral() override { return p_.paneles.Lateral(); }
    // Gives the data frame the global QPointer behind each side form, so it can make, find and
    // clear them. A value outside the four cases gives null.
    QPointer<QWidget> *FormaLateralGlobal(FormaLateral cual) override
    {
        switch (cual) {
        case FormaLateral::Pref: return &FormPref;
        case FormaLateral::ColorNomAsg: return &FormColorNomAsg;
        case FormaLateral::DistriConex: return &FormDistriConex;
        case FormaLateral::InfoSesion: return &FormInfoSesion;
        }
        return nullptr;
    }

    void SoltarBuscar() override { p_.barra.SoltarBuscar(); }
    void AjustarPaneles() override { v_.AjustarPaneles(); }
    void ActualizarTitulo() override { v_.ActualizarTitulo(); }
    void SincronizarDatosSoluc() override { v_.SincronizarDatosSoluc(); }
    void SeguirEnSolucion(const char *paginaDatos, const std::string &abrev) override
    {
        // Nothing happens while no solution frame is open; the page name is read as Latin-1.
        if (MarcoSoluc) MarcoSoluc->SeguirDatos(QString::fromLatin1(paginaDatos), abrev);
    }
    // The grid font goes to the named grids of the data frame and of the current solution frame
    // alike.
    void AplicarFuenteRejilla() override { v_.Comandos().marcos.AplicarFuente(); }
    void TraducirForm(QWidget *form) override { v_.TraducirForm(form); }

    void OcultarFormBuscar() override
    {
        if (FormBuscar && FormBuscar->isVisible()) FormBuscar->hide();
    }

    // Deleting a null QPointer's data does nothing, so each form that was never made is just
    // cleared. This list also takes FormBuscar, which CerrarVistas leaves.
    void LiberarFormasDatos() override
    {
        for (QPointer<QWidget> *f : {&FormBuscar, &FormPref, &FormColorNomAsg, &FormDistriConex, &FormInfoSesion}) {
            delete f->data();
            *f = nullptr;
        }
    }

private:
    TMainForm &v_;
    TPartesVentana p_;
};

} // namespace

std::unique_ptr<VentanaDatos> NuevaVentanaDatos(TMainForm &v, const TPartesVentana &partes)
{
    return std::make_unique<VentanaDatosPrincipal>(v, partes);
}
