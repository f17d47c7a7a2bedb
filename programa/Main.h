#pragma once
// The main window: menus, tool bar, status line, the panels that dock the data frame and the
// first solution frame, the ten solution-frame slots, and the routing of every command to the
// frame, dialog or subsystem that does the work. The window coordinates: its parts own their
// widgets, each named (objectName) as the window's design names it, so that TraducirForm finds
// them, and the window's commands keep their names here (those its menus, tool bar and panels
// connect to are declared in OrdenesVentana.h, which its parts see instead of this header).
//
// Ownership: every widget and action is owned by the window through Qt's parent chain; the
// window's parts (menus, tool bar, status line, panels) hold theirs privately. Frames
// are owned by the window too and are held here and in the globals by QPointer, so a frame that
// is closed and deleted never leaves a dangling pointer behind.

#include "datos/gui/MarcoDatosBase.h"
#include "plataforma/servicio.h"
#include "principal/archivodatos.h"
#include "programa/OrdenesVentana.h"
#include "programa/VentanaPrincipal.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QAnyStringView>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class MensajesQt;
class ProveedorMensajes;
class TDialogosSoluciones;
struct TRelojRespaldo;
class QMenuBar;
class QTimer;
class QWidget;
class TBarraHerramientas;
class TComandosArchivo;
class TComandosIntercambio;
class TComandosOpciones;
class TLineaEstado;
class TMainForm;
class TMarcosPrincipal;
class TMenusPrincipal;
class TomaCarpeta;
class TPanelesPrincipal;
class VentanaDatos;
class TVentanaSoluciones;

extern TMainForm *MainForm;

// What allocates the engine arrays when the main window is made: the engine's ReservarMemoria
// while nothing is installed (a test installs an allocation that fails).
class ReservaMemoria {
public:
    virtual ~ReservaMemoria() = default;
    virtual int Reservar() = 0;   // 1 when every array was allocated, 0 otherwise
};

// A component of the window's parts (menus and items, tool bar, panels, status line) by the name
// the language file knows it by; null when none.
QObject *BuscarComponente(const TPartesVentana &partes, const QString &nombre);
// The main window's answer to the data frame's requests, installed while it lives.
std::unique_ptr<VentanaDatos> NuevaVentanaDatos(TMainForm &v, const TPartesVentana &partes);

class TMainForm : public OrdenesVentana, public VentanaPrincipal {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // False when another copy of the program works in the current folder, or the engine arrays
    // could not be allocated: the user has been told, and the program must end without running.
    bool Iniciado() const { return iniciado_; }

    // --- Plain services ---------------------------------------------------------------------
    void VaciarErrores();
    void OcultarBuscarDatos() override;
    void MostrarMarcoDatos(int modoCarga) override;
    void AbrirMarcoSoluc() override;
    void AjustarPaneles();
    void ActualizarTitulo() override;
    void SincronizarDatosSoluc();
    void AbrirAsistenteEntrarDatos();
    void EjecutarCombinarHorarios() override;
    void TraducirForm(QWidget *form) override;
    void AplicarIdioma() override;
    void CambiarArchivoIdioma() override;

    // --- Data sets (ComandosArchivo.h) -----------------------------------------------------
    // Closes and frees the side forms, the data frame and every solution frame, and clears
    // their globals. Callers switch the data checks off around it.
    void CerrarVistas();
    void AvisarMemoriaInsuf(const char *lugar);
    void MAbrirSolClick();

    // --- Import and export (ComandosIntercambio.h) -----------------------------------------
    int ImportardatosGestion();
    int ImportarDatosGrupos();
    int ImportarDatosGestionM10();
    int Exportar();
    int Exportar2();

    // The automatic backup's clock, from the window's creation to its destruction.
    std::unique_ptr<TRelojRespaldo> RelojRespaldo;
    int AsistenteGenerarActivo = 0;

    // The window's parts, and the frames and commands it routes to.
    TPartesVentana Partes() const;
    TComandosVentana Comandos() const override;
    // The generation wizard, opened by the command named `emisor` (the menu item, or a solution
    // frame's popup item "MAsistentePonerGenerar", "MAsistenteMoverGenerar" or
    // "MAsistenteMoverGenerar2", which choose the wizard's current-session mode).
    void AbrirAsistenteGenerar(const QString &emisor) override;
    QMainWindow &Ventana() override { return *this; }

    // A component of the window itself (its menus and items, tool bar, panels and status line)
    // by the name the language file knows it by; null when there is none of that name and kind.
    template <class T = QObject>
    T *Componente(QAnyStringView nombre) const
    {
        return qobject_cast<T *>(BuscarComponente(Partes(), nombre.toString()));
    }

public slots:
    // --- Life of the window ---------------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void ShowHint(const QString &pista);
    void AplicacionOciosa();

    // --- Commands -------------------------------------------------------------------------
    void FileNew() override;
    void FileOpen() override;
    void FilePrint() override;
    void FileExit() override;
    void MHistClick() override;
    void MSalvarDatosClick() override;
    void MSalvarDatosComoClick() override;
    void NuevaSolucClick() override;
    void MSalvarestadoactualClick() override;
    void MRecuperarEstadosAnterioresClick() override;
    void MImportarDatosClick() override;
    void MExportarClick() override;
    void MAsistenteCombinarHorarios2Click() override;
    void MAsistenteEntrarDatos1Click() override;
    void MAsistenteEntrarDatos2Click() override;
    void EditCut() override;
    void EditCopy() override;
    void EditPaste() override;
    void MBorrarClick() override;
    void MInsertarClick() override;
    void MSuprimirLineaClick() override;
    void MRecuperarLineaClick() override;
    void MFiltroClick() override;
    void MBuscarClick() override;
    void MParametrosGeneralesClick() override;
    void MMarcoDatosClick() override;
    void MAsistenteGenerarClick() override;
    void MPonerTodasClick() override;
    void MPonerNoColocadasClick() override;
    void MPonerEditadaClick() override;
    void MPonerActualClick() override;
    void MMoverNoCondicClick() override;
    void MMoverMarcadasClick() override;
    void MMoverEditadaClick() override;
    void MMoverActualClick() override;
    void MReorganizarSistemaClick() override;
    void MReorganizarAutomatClick() override;
    void MSincroClick() override;
    void CBSincroClick() override;
    void MFuenteClick() override;
    void OvcFontComboBoxChange() override;
    void OvcComboSizeFontBoxChange() override;
    void MCopiaSeguridadClick() override;
    void MCambioIdiomaClick() override;
    void MCambioTextosImpHorariosClick() override;
    void MConfigurarplantillas0Click() override;
    void HelpContents() override;
    void HelpHowToUse() override;
    void HelpAbout() override;
    void LayoutClick() override;
    void SplitHorMoved() override;
    void SplitVertMoved() override;
    void PanelSolEnter();
    void PanelDatEnter();
    void PanelDatExit();
    void PanelInfoExit();
    void SpeedButtonEditarClick() override;
    void SpeedButtonCopiarClick() override;

private:
    // Another copy holds the working folder: said through the message seam.
    void AvisarCarpetaOcupada();
    void FormClose(bool &cerrar);
    void FormDestroy();

    // The window's parts, each owning its widgets: the menu bars, the tool bar, the status line
    // and the panels.
    std::unique_ptr<TMenusPrincipal> menus_;
    std::unique_ptr<TBarraHerramientas> barra_;
    std::unique_ptr<TLineaEstado> linea_;
    std::unique_ptr<TPanelesPrincipal> paneles_;
    // The frames the window holds and the commands routed to them; the commands of the data
    // sets, of the options and of import and export.
    std::unique_ptr<TMarcosPrincipal> marcos_;
    std::unique_ptr<TComandosArchivo> archivo_;
    std::unique_ptr<TComandosOpciones> opciones_;
    std::unique_ptr<TComandosIntercambio> intercambio_;
    // What the window hears from the configuration, the history and the data-set reader, installed
    // from FormCreate to FormDestroy.
    class Oyentes;
    std::unique_ptr<Oyentes> oyentes_;
    // What a generation run needs from the window, installed while the window lives.
    class ServiciosGen;
    std::unique_ptr<ServiciosGen> serviciosGen_;
    std::unique_ptr<MensajesQt> mensajes_;
    // The window's boxes are installed only when no other is (a test's fakes stay).
    std::optional<InstaladaDurante<ProveedorMensajes>> instalacionMensajes_;
    // The placement report, the room choice and the dialog of proposed changes, owned by this
    // window and installed for the solution operations and the engine while it lives.
    std::unique_ptr<TDialogosSoluciones> dialogosSoluciones_;
    std::unique_ptr<TVentanaSoluciones> ventanaSoluciones_;   // what the solution frames ask
    QTimer *relojOcioso_ = nullptr;
    std::unique_ptr<VentanaDatos> ventanaDatos_;
    // The focus entering or leaving the panels, heard from the application: the panels' enter
    // and exit handlers.
    class SeguimientoFoco;
    std::unique_ptr<SeguimientoFoco> foco_;
    // This copy's hold of CarpetaTrabajo, taken first at creation and kept to the end.
    std::unique_ptr<TomaCarpeta> toma_;
    bool iniciado_ = false;
    bool destruido_ = false;
    bool cierreAceptado_ = false;   // the user agreed to close: later close requests just close
    // The window's own events (a hint, its activation, its close, its size) to its handlers;
    // last, so it goes first.
    class Eventos;
    std::unique_ptr<Eventos> eventos_;
};
