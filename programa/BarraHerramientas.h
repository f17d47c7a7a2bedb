#pragma once
// The main window's tool bar, SpeedBarInicio: four panels of buttons, PanelSBAbrir always shown,
// PanelSBGuardar from the first data frame on, PanelSBDatos while the data frame is active and
// PanelSBSoluc while a solution frame is. Every button runs a command of the window; each
// component is named as the language file names it (its objectName).

#include "datos/gui/VentanaDatos.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFont;
class QFontComboBox;
class QFrame;
class QObject;
class QToolButton;
class QWidget;
class OrdenesVentana;
class TMarcoSolucBase;

// What the solution panel's timetable buttons run: a command of the current solution frame, its
// cell layout and the copy of its timetables to the clipboard (nothing without a frame). The
// window's frames (MarcosPrincipal.h) answer.
class OrdenesSolucion {
public:
    virtual ~OrdenesSolucion() = default;
    virtual void OrdenSoluc(void (TMarcoSolucBase::*orden)()) = 0;
    virtual void ConfigurarCelda() = 0;
    virtual void CopiarClip() = 0;
};

class TBarraHerramientas {
public:
    // Builds the bar into `padre`, only PanelSBAbrir shown; the buttons run `ventana`'s commands.
    TBarraHerramientas(OrdenesVentana &ventana, QWidget *padre);

    // The timetable buttons of PanelSBSoluc run their commands on the current solution frame.
    void ConectarSoluc(OrdenesSolucion &marcos);

    QWidget *Barra() const { return SpeedBarInicio; }
    int AltoPaneles() const;
    // Which layout button `origen` is: 1, 2 or 3 for SBLayout1 to SBLayout3, else 0.
    int BotonDisposicion(const QObject *origen) const;

    // The data mode and the solution mode of the panels; PanelSBGuardar alone; none of them, as
    // at start-up with no data set.
    void ModoDatos();
    void ModoSolucion();
    // The solution's buttons are the ones shown (not the data frame's).
    bool EnModoSolucion() const;
    void MostrarGuardar();
    void ModoInicio();
    // Whether the data panel or the solution panel shows (in a window that is shown).
    bool DatosActivos() const;
    bool SolucionActiva() const;

    // The buttons of a command that follows the data frame's page.
    void HabilitarOrden(OrdenVentana orden, bool activa);
    // The solution buttons by the page shown: the timetable commands, editing and copying,
    // printing.
    void BotonesPagina(bool horario, bool editarCopiar, bool imprimir);
    void EditarCopiarVisibles(bool visibles);
    void SoltarBuscar();
    void MarcarSincro(bool marcado);
    // The font combos show `fuente` and the size `tamano`; what they hold.
    void MostrarFuente(const QFont &fuente, int tamano);
    QString FuenteElegida() const;
    int TamanoElegido() const;

    QObject *Componente(const QString &nombre) const;

private:
    void Construir();
    void Conectar(OrdenesVentana &ventana);
    void AjustarCajaFuente();

    QWidget *SpeedBarInicio;
    QFrame *PanelSBAbrir, *PanelSBGuardar, *PanelSBDatos, *PanelSBSoluc;
    QToolButton *SpeedButton4, *SpeedButton8;
    QToolButton *SpeedButton3, *SpeedButton5, *SpeedButton9, *SBLayout1, *SBLayout2, *SBLayout3;
    QToolButton *SpeedButtonCorta, *SpeedButtonCopia, *SpeedButtonPega, *SpeedButtonBusca,
        *SpeedButtonFiltro;
    QCheckBox *CBSincro;
    QFontComboBox *OvcFontComboBox;
    QComboBox *OvcComboSizeFontBox;
    QToolButton *SpeedButtonCopiar, *SpeedButtonQuitar, *SpeedButtonPoner, *SpeedButtonConfCelda,
        *SpeedButtonEditar, *SpeedButtonFijar, *SpeedButtonfijartodo, *SpeedButtonFijarhorario,
        *SpeedButtonMarcar, *SpeedButtonMarcartodo, *SpeedButtonPermutar,
        *SpeedButtonIntercambiar, *SpeedButtonCopiaClip;
};
