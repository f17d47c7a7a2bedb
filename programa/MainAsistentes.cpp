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
    void VerSoloDatos() override
    {
        if (anchoInfo_ < 0) anchoInfo_ = AnchoPanelInfo;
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
        if (anchoInfo_ >= 0) {
            AnchoPanelInfo = anchoInfo_;
            p_.paneles.PonerGuardados();
            anchoInfo_ = -1;
        }
    }
    void ActualizarTitulo() override { v_.ActualizarTitulo(); }

private:
    TMainForm &v_;
    TPartesVentana p_;
    int anchoInfo_ = -1;   // the side panel's width before the wizard laid the frames out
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
