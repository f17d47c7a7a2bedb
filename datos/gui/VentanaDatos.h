#pragma once
// What the data frame asks of the main window around it: the data mode of its tool bar and menus,
// the commands it enables as pages change, the status line, the layout of the error and solution
// panels, the caption, the grid font and the form translation. The main window installs its
// implementation while it lives (Instalada<VentanaDatos>); without one (a frame alone in a test)
// the frame does its own work and these requests do nothing.

#include "plataforma/servicio.h"

#include <QPointer>
#include <QWidget>

#include <string>

// The tool forms of the main window's side panel.
enum class FormaLateral { Pref, ColorNomAsg, DistriConex, InfoSesion };

// Commands of the main window that follow the data frame's page.
enum class OrdenVentana {
    Buscar,          // SpeedButtonBusca and MBuscar
    SuprimirLinea,   // MSuprimirLinea
    Filtro,          // SpeedButtonFiltro and MFiltro
    Seleccion,       // MCortar, MCopiar, MBorrar, SpeedButtonCorta, SpeedButtonCopia
    Imprimir,        // SpeedButton9 and MImprimir, with the font combos shown or hidden
    VerSoloSolucion, // SBLayout3
    Cortar,          // MCortar and SpeedButtonCorta
    Copiar,          // MCopiar and SpeedButtonCopia
    Pegar,           // MPegar and SpeedButtonPega
    Borrar,          // MBorrar
    RecuperarLinea,  // MRecuperarLinea
    BotonFiltro,     // SpeedButtonFiltro alone
};

class VentanaDatos {
public:
    virtual ~VentanaDatos() = default;

    // Status panel 0, repainted at once; the busy cursor on or off.
    virtual void TextoEstado(const std::string &texto) = 0;
    // The data mode: PanelSBGuardar and PanelSBDatos shown, PanelSBSoluc hidden, the menu
    // MenuDatos (when the window has one), MEditar shown, and the eight generation commands
    // enabled exactly when `generacion` is true.
    virtual void ModoDatos(bool generacion) = 0;
    // While the data mode is the one shown, the eight generation commands enabled exactly when
    // `generacion` is true; nothing in the solution mode.
    virtual void HabilitarGeneracion(bool generacion) {}
    virtual void HabilitarOrden(OrdenVentana orden, bool activa) = 0;
    // SpeedButtonBusca released.
    virtual void SoltarBuscar() = 0;
    virtual void AjustarPaneles() = 0;
    virtual void ActualizarTitulo() = 0;
    virtual void SincronizarDatosSoluc() = 0;
    // The current solution frame, when it shows one teacher, group or room of the kind of the data
    // page `paginaDatos` (its object name), moves to the one of abbreviation `abrev`.
    virtual void SeguirEnSolucion(const char *paginaDatos, const std::string &abrev) {}
    virtual void AplicarFuenteRejilla() = 0;
    virtual void TraducirForm(QWidget *form) = 0;
    // The find form hidden when shown; the find form and the side forms freed (their globals
    // null), as the frame goes.
    virtual void OcultarFormBuscar() = 0;
    virtual void LiberarFormasDatos() = 0;
    // The find form: made on first use (owned by the main window, translated) and shown without
    // blocking; it searches the frame's current table in the field of its grid's current column.
    // Returns the form, null when there is none to show.
    virtual QWidget *MostrarFormBuscar() { return nullptr; }
    // The find form when it exists and is shown; null otherwise.
    virtual QWidget *FormBuscarVisible() { return nullptr; }
    // The solution frame's own table of teachers ('P'), groups ('G') or rooms ('A') takes the
    // index, when a solution frame exists.
    virtual void IndiceTablaSoluc(char clase, const std::string &indice) {}
    // The side panel the frame docks its side forms into (PanelInfo), and the global that keeps
    // each side form (FormPref, FormColorNomAsg, FormDistriConex, FormInfoSesion). Null: the frame
    // keeps its own and shows them as windows of their own.
    virtual QWidget *PanelLateral() { return nullptr; }
    virtual QPointer<QWidget> *FormaLateralGlobal(FormaLateral cual) { return nullptr; }
};
