// The main window's wizards of data entry and generation. Member definitions of TMainForm.
#include "programa/Main.h"

#include "intercambio/gui/FormAsistenteEntrarDatos.h"
#include "intercambio/gui/FormAsistenteGenerar.h"
#include "plataforma/servicio.h"
#include "programa/BarraHerramientas.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"
#include "principal/ventana.h"

#include <QWidget>

namespace {

// What the data-entry wizard asks of the window.
class VentanaAsistenteDatos : public VentanaEntrarDatos {
public:
    VentanaAsistenteDatos(TMainForm &v, const TPartesVentana &p) : v_(v), p_(p) {}
    ~VentanaAsistenteDatos() override
    {
        if (guardados_) PanelesUsuario.reset();
    }
    void VerSoloDatos() override
    {
        // The data alone only for the wizard's while: the settings written meanwhile (the
        // backup's) keep the panels as the user left them.
        if (!PanelesUsuario) {
            PanelesUsuario = PanelesDelUsuario();
            guardados_ = true;
        }
        p_.paneles.DisponerConLateral(2, v_.size(), p_.barra.AltoPaneles());
        p_.barra.Barra()->hide();
        p_.menus.Ocultar(true);
    }
    void VerDatosYSolucion() override
    {
        p_.paneles.DisponerConLateral(1, v_.size(), p_.barra.AltoPaneles());
        p_.barra.Barra()->show();
        p_.menus.Poner(p_.menus.Datos());
        p_.menus.Ocultar(false);
        // The side panel as the wizard found it: its strip over the frames may have made a side
        // form want a scroll bar, which widened the panel for the while.
        if (guardados_) {
            if (PanelesUsuario) AnchoPanelInfo = PanelesUsuario->AnchoInfo;
            p_.paneles.PonerGuardados();
            PanelesUsuario.reset();
            guardados_ = false;
        }
    }
    void ActualizarTitulo() override { v_.ActualizarTitulo(); }

private:
    TMainForm &v_;
    TPartesVentana p_;
    bool guardados_ = false;   // this wizard keeps the panels it found in PanelesUsuario
};

} // namespace

void TMainForm::MAsistenteGenerarClick() { AbrirAsistenteGenerar(sender() ? sender()->objectName() : QString()); }

void TMainForm::AbrirAsistenteGenerar(const QString &emisor)
{
    TMainForm &v = *this;
    TFormAsistenteGenerar asistente(&v);
    FormAsistenteGenerar = &asistente;
    asistente.Tag = 1;
    if (emisor == QStringLiteral("MAsistentePonerGenerar")) asistente.Tag = 2;
    if (emisor == QStringLiteral("MAsistenteMoverGenerar") || emisor == QStringLiteral("MAsistenteMoverGenerar2"))
        asistente.Tag = 3;
    v.TraducirForm(&asistente);
    v.AsistenteGenerarActivo = 1;
    asistente.exec();
    v.AsistenteGenerarActivo = 0;
}

void TMainForm::MAsistenteEntrarDatos1Click()
{
    FileNew();
    AbrirAsistenteEntrarDatos();
}

void TMainForm::MAsistenteEntrarDatos2Click() { AbrirAsistenteEntrarDatos(); }

void TMainForm::AbrirAsistenteEntrarDatos()
{
    // A new wizard every time; the one before (hidden by its Cerrar) goes.
    if (FormAsistenteEntrarDatos) FormAsistenteEntrarDatos->deleteLater();
    FormAsistenteEntrarDatos = new TFormAsistenteEntrarDatos(this, std::make_unique<VentanaAsistenteDatos>(*this, Partes()));
    TraducirForm(FormAsistenteEntrarDatos);
    FormAsistenteEntrarDatos->show();
}
