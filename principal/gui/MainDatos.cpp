// What the data frame asks of the main window (VentanaDatos), and the frame the program makes.
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/VentanaDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/gui/Main.h"
#include "principal/gui/MainEdicion.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QAction>
#include <QApplication>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// Answers the data frame's requests by acting on the main window's status panels, menus and
// toolbar buttons through the held reference; the side forms it hands out or frees are the shared
// QPointer variables, not members of the window.
class VentanaDatosPrincipal : public Instalada<VentanaDatos> {
public:
    explicit VentanaDatosPrincipal(TMainForm &v) : v_(v) {}

    void TextoEstado(const std::string &texto) override
    {
        // repaint() paints the panel at once instead of waiting for the event loop, so the text
        // shows even while a long step keeps the loop busy.
        v_.PanelEstado0->setText(DeCp1252(texto));
        v_.PanelEstado0->repaint();
    }

    // Shows the save and data status panels, hides the solution one and installs the data menu;
    // the move and place commands are enabled only when generacion is true.
    void ModoDatos(bool generacion) override
    {
        v_.PanelSBGuardar->show();
        v_.PanelSBDatos->show();
        v_.PanelSBSoluc->hide();
        v_.PonerMenu(v_.MenuDatos);
        v_.MEditar->menuAction()->setVisible(true);
        for (QAction *a : {v_.MMover->menuAction(), v_.MPonerNoColocadas, v_.MPonerEditada, v_.MMoverNoCondic,
                           v_.MMoverMarcadas, v_.MMoverEditada, v_.MReorganizarSistema, v_.MPonerActual})
            a->setEnabled(generacion);
    }

    // Each case sets both the menu action and its toolbar button where one exists, so the two
    // never disagree.
    void HabilitarOrden(OrdenVentana orden, bool activa) override
    {
        switch (orden) {
        case OrdenVentana::Buscar:
            v_.SpeedButtonBusca->setEnabled(activa);
            v_.MBuscar->setEnabled(activa);
            break;
        case OrdenVentana::SuprimirLinea: v_.MSuprimirLinea->setEnabled(activa); break;
        case OrdenVentana::Filtro:
            v_.SpeedButtonFiltro->setEnabled(activa);
            v_.MFiltro->setEnabled(activa);
            break;
        // Selection covers cut, copy and delete at once; a later Cortar or Copiar call can still
        // change one of them alone.
        case OrdenVentana::Seleccion:
            for (QAction *a : {v_.MCortar, v_.MCopiar, v_.MBorrar}) a->setEnabled(activa);
            v_.SpeedButtonCorta->setEnabled(activa);
            v_.SpeedButtonCopia->setEnabled(activa);
            break;
        // Printing also shows or hides the two font combo boxes, which only make sense while
        // something printable is shown.
        case OrdenVentana::Imprimir:
            v_.SpeedButton9->setEnabled(activa);
            v_.MImprimir->setEnabled(activa);
            v_.OvcFontComboBox->setVisible(activa);
            v_.OvcComboSizeFontBox->setVisible(activa);
            break;
        case OrdenVentana::VerSoloSolucion: v_.SBLayout3->setEnabled(activa); break;
        case OrdenVentana::Cortar:
            v_.MCortar->setEnabled(activa);
            v_.SpeedButtonCorta->setEnabled(activa);
            break;
        case OrdenVentana::Copiar:
            v_.MCopiar->setEnabled(activa);
            v_.SpeedButtonCopia->setEnabled(activa);
            break;
        case OrdenVentana::Pegar:
            v_.MPegar->setEnabled(activa);
            v_.SpeedButtonPega->setEnabled(activa);
            break;
        case OrdenVentana::Borrar: v_.MBorrar->setEnabled(activa); break;
        case OrdenVentana::RecuperarLinea: v_.MRecuperarLinea->setEnabled(activa); break;
        case OrdenVentana::BotonFiltro: v_.SpeedButtonFiltro->setEnabled(activa); break;
        }
    }

    QWidget *MostrarFormBuscar() override { return MostrarFormBuscarDatos(v_); }
    QWidget *FormBuscarVisible() override { return FormBuscarDatosVisible(); }
    void IndiceTablaSoluc(char clase, const std::string &indice) override { IndiceTablaSolucDatos(clase, indice); }
    QWidget *PanelLateral() override { return v_.PanelInfo; }
    // Returns the address of the shared pointer so the frame can create or clear the side form in
    // place; any value outside the four cases gets nullptr.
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

    void SoltarBuscar() override { v_.SpeedButtonBusca->setChecked(false); }
    void AjustarPaneles() override { v_.AjustarPaneles(); }
    void ActualizarTitulo() override { v_.ActualizarTitulo(); }
    void SincronizarDatosSoluc() override { v_.SincronizarDatosSoluc(); }
    // With no solution frame open the request is dropped; the page name is read as Latin-1 text.
    void SeguirEnSolucion(const char *paginaDatos, const std::string &abrev) override
    {
        if (MarcoSoluc) MarcoSoluc->SeguirDatos(QString::fromLatin1(paginaDatos), abrev);
    }
    void AplicarFuenteRejilla() override { v_.AplicarFuenteRejilla(); }
    void TraducirForm(QWidget *form) override { v_.TraducirForm(form); }

    void OcultarFormBuscar() override
    {
        if (FormBuscar && FormBuscar->isVisible()) FormBuscar->hide();
    }

    // Frees the search form as well as the four side forms; delete on a QPointer's data() does
    // nothing once Qt has already destroyed the widget, and each pointer is left null.
    void LiberarFormasDatos() override
    {
        for (QPointer<QWidget> *f : {&FormBuscar, &FormPref, &FormColorNomAsg, &FormDistriConex, &FormInfoSesion}) {
            delete f->data();
            *f = nullptr;
        }
    }

private:
    TMainForm &v_;
};

} // namespace

// The caller gets sole ownership of the adapter, which holds only a reference to the window, so
// the window must outlive it.
std::unique_ptr<VentanaDatos> NuevaVentanaDatos(TMainForm &v)
{
    return std::make_unique<VentanaDatosPrincipal>(v);
}

// Returns nullptr both when there are no working tables and when building the frame throws
// ErrorBaseDatos; the frame gets the window's Tag.
TMarcoDatosBase *NuevoMarcoDatos(TMainForm *duena)
{
    if (!DataMod) return nullptr;   // no working tables to show
    try {
        return new TMarcoDatos(duena, duena->Tag);
    } catch (const ErrorBaseDatos &) {
        // The frame has told the user; no frame is shown.
        return nullptr;
    }
}
