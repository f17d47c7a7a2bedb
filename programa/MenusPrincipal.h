#pragma once
// The main window's two menu bars, MenuInicio (no data set shown) and MenuDatos, held one above
// the other in the window's menu widget with one of them (or none) shown. Every menu and item is
// named as the language file names it (its objectName), and each item runs a command of the
// window. The bars change with the frame the user works in and with the history.

#include "datos/gui/VentanaDatos.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class OrdenesVentana;

class TMenusPrincipal {
public:
    // Builds both bars and sets their holder as the window's menu widget, MenuInicio shown.
    explicit TMenusPrincipal(OrdenesVentana &ventana);

    // The bar shown: MenuInicio, MenuDatos or, for null, none.
    void Poner(QMenuBar *menu);
    // While a wizard leads the user through the data pages no bar is shown: the one the program
    // puts meanwhile (a page or a frame activated) comes when they are shown again.
    void Ocultar(bool ocultas);
    QMenuBar *Actual() const;
    QMenuBar *Inicio() const { return MenuInicio; }
    QMenuBar *Datos() const { return MenuDatos; }

    // The data mode: MenuDatos, MEditar shown, the generation commands enabled as `generacion`.
    void ModoDatos(bool generacion);
    // The solution mode: MenuDatos, MEditar hidden, the generation commands enabled.
    void ModoSolucion();
    // The generation commands that work on the solution (MMover and its entries, the entries of
    // MPoner but "Todas las sesiones", MReorganizarSistema) enabled as `generacion`.
    void HabilitarGeneracion(bool generacion);
    // The items of a command that follows the data frame's page.
    void HabilitarOrden(OrdenVentana orden, bool activa);
    void HabilitarImprimir(bool activa);
    // From the first solution frame on: the solution menu, its new-frame item and the export.
    void HabilitarSoluciones();
    void MarcarSincro(bool marcado);
    void MarcarReorganizar(bool marcado);
    bool ReorganizarMarcado() const;
    // The ten history items, one per entry of the history, newest first, in both bars.
    void ReconstruirHistoria();

    // The menu, item or bar of that name; null when the bars have none.
    QObject *Componente(const QString &nombre) const;

private:
    void Construir(OrdenesVentana &ventana);

    QWidget *BarraMenus;
    QMenuBar *MenuInicio, *MenuDatos;
    QMenuBar *puesto_ = nullptr;   // the bar put last
    bool ocultas_ = false;
    QMenu *MArchivos0, *MHistoria0, *MAsistentes1, *MUtilidades0, *MAyuda0;
    QAction *MNuevosdatos0, *MAbrirDatos0, *MHist0[5], *MAsistenteEntrarDatos1,
        *MAsistenteCombinarHorarios1, *MImprimir0, *MImportarDatos0, *MSalir, *MFuente0,
        *MCopiaSeguridad0, *MCambioIdioma0, *MCambioTextosImpHorarios0, *MConfigurarplantillas0,
        *MContenidos0, *MComoUsarAyuda0, *MAcercaDe0;
    QMenu *MArchivos, *MHistoria, *MAsistentes2, *MEditar, *MDatos, *MGenerar, *MPoner, *MMover,
        *MSoluciones, *MUtilidades, *MAyuda;
    QAction *MNuevosDatos, *MAbrirDatos, *MHist[5], *MSalvarDatos, *MSalvarDatosComo,
        *MAsistenteEntrarDatos2, *MAsistenteCombinarHorarios2, *MNuevaSol, *MSalvarestadoactual,
        *MRecuperarEstadosAnteriores, *MImprimir, *MImportarDatos, *MSalir1;
    QAction *MCortar, *MCopiar, *MPegar, *MBorrar, *MInsertar, *MSuprimirLinea, *MRecuperarLinea,
        *MFiltro, *MBuscar;
    QAction *MParametrosGenerales, *MMarcoDatos;
    QAction *MAsistenteGenerar, *MPonerTodas, *MPonerNoColocadas, *MPonerEditada, *MPonerActual,
        *MMoverNoCondic, *MMoverMarcadas, *MMoverEditada, *MMoverActual, *MReorganizarSistema,
        *MReorganizarAutomat;
    QAction *MMarcoSoluciones, *MSincro, *MExportar;
    QAction *MFuente, *MCopiaSeguridad, *MCambioIdioma, *MCambioTextosImpHorarios,
        *MConfigurarPlantillas, *MContenidos, *MComoUsar, *MAcercaDe;
};
