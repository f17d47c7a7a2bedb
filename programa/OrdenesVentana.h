#pragma once
// The main window's commands, by the names its menu items, tool-bar buttons and splitters are
// connected to. The window (Main.h) answers each one; the menus, the tool bar and the panels
// connect their items to these slots and so never include Main.h. A connection goes straight to
// the slot, so a command that depends on which item or button asked (a history item, a layout
// button, the wizard's item) still finds it by sender().

#include <QMainWindow>

class QObject;

// A hint "short|long" on an action or a widget: the short part is the tooltip, the long part
// goes to the status line. Without a bar both are the whole text. The hint is cp1252 text.
void PonerPista(QObject *o, const char *pista);

class OrdenesVentana : public QMainWindow {
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    // Commands that are also the window's plain services.
    virtual void AbrirMarcoSoluc() = 0;
    virtual void EjecutarCombinarHorarios() = 0;

public slots:
    // Data sets and solutions.
    virtual void FileNew() = 0;
    virtual void FileOpen() = 0;
    virtual void FilePrint() = 0;
    virtual void FileExit() = 0;
    virtual void MHistClick() = 0;
    virtual void MSalvarDatosClick() = 0;
    virtual void MSalvarDatosComoClick() = 0;
    virtual void NuevaSolucClick() = 0;
    virtual void MSalvarestadoactualClick() = 0;
    virtual void MRecuperarEstadosAnterioresClick() = 0;
    virtual void MImportarDatosClick() = 0;
    virtual void MExportarClick() = 0;
    virtual void MAsistenteCombinarHorarios2Click() = 0;
    virtual void MAsistenteEntrarDatos1Click() = 0;
    virtual void MAsistenteEntrarDatos2Click() = 0;
    // The data frame's editing.
    virtual void EditCut() = 0;
    virtual void EditCopy() = 0;
    virtual void EditPaste() = 0;
    virtual void MBorrarClick() = 0;
    virtual void MInsertarClick() = 0;
    virtual void MSuprimirLineaClick() = 0;
    virtual void MRecuperarLineaClick() = 0;
    virtual void MFiltroClick() = 0;
    virtual void MBuscarClick() = 0;
    virtual void MParametrosGeneralesClick() = 0;
    virtual void MMarcoDatosClick() = 0;
    // Generation and the solution frames.
    virtual void MAsistenteGenerarClick() = 0;
    virtual void MPonerTodasClick() = 0;
    virtual void MPonerNoColocadasClick() = 0;
    virtual void MPonerEditadaClick() = 0;
    virtual void MPonerActualClick() = 0;
    virtual void MMoverNoCondicClick() = 0;
    virtual void MMoverMarcadasClick() = 0;
    virtual void MMoverEditadaClick() = 0;
    virtual void MMoverActualClick() = 0;
    virtual void MReorganizarSistemaClick() = 0;
    virtual void MReorganizarAutomatClick() = 0;
    virtual void MSincroClick() = 0;
    virtual void CBSincroClick() = 0;
    virtual void SpeedButtonEditarClick() = 0;
    virtual void SpeedButtonCopiarClick() = 0;
    // Options and help.
    virtual void MFuenteClick() = 0;
    virtual void OvcFontComboBoxChange() = 0;
    virtual void OvcComboSizeFontBoxChange() = 0;
    virtual void MCopiaSeguridadClick() = 0;
    virtual void MCambioIdiomaClick() = 0;
    virtual void MCambioTextosImpHorariosClick() = 0;
    virtual void MConfigurarplantillas0Click() = 0;
    virtual void HelpContents() = 0;
    virtual void HelpHowToUse() = 0;
    virtual void HelpAbout() = 0;
    // The layout buttons and the splitters.
    virtual void LayoutClick() = 0;
    virtual void SplitHorMoved() = 0;
    virtual void SplitVertMoved() = 0;
};
