// The main window's commands by their names: each hands the command to the part of the window
// that does it (the data-set commands, the options, import and export, the frames).
#include "programa/Main.h"

#include "plataforma/gui/textoqt.h"
#include "programa/ComandosArchivo.h"
#include "programa/ComandosIntercambio.h"
#include "programa/ComandosOpciones.h"
#include "programa/MarcosPrincipal.h"

#include <QAction>

// --- Data sets ---------------------------------------------------------------------------------

void TMainForm::FileNew() { archivo_->FileNew(); }
void TMainForm::FileOpen() { archivo_->FileOpen(); }
void TMainForm::MSalvarDatosClick() { archivo_->MSalvarDatosClick(); }
void TMainForm::MSalvarDatosComoClick() { archivo_->MSalvarDatosComoClick(); }
void TMainForm::MSalvarestadoactualClick() { archivo_->MSalvarestadoactualClick(); }
void TMainForm::MRecuperarEstadosAnterioresClick() { archivo_->MRecuperarEstadosAnterioresClick(); }
void TMainForm::MCopiaSeguridadClick() { archivo_->MCopiaSeguridadClick(); }
void TMainForm::MAbrirSolClick() { archivo_->MAbrirSolClick(); }
void TMainForm::NuevaSolucClick() { archivo_->NuevaSolucClick(); }
void TMainForm::EjecutarCombinarHorarios() { archivo_->EjecutarCombinarHorarios(); }
void TMainForm::MAsistenteCombinarHorarios2Click() { archivo_->MAsistenteCombinarHorarios2Click(); }
// The side forms are deleted and the data frame is closed, so it commits its page, before it is
// deleted. Every slot is then emptied and MarcoSoluc is cleared.
void TMainForm::CerrarVistas() { marcos_->CerrarVistas(); }
// The leading :: calls the free function of that name rather than this member, so the call does
// not recurse.
void TMainForm::AvisarMemoriaInsuf(const char *lugar) { ::AvisarMemoriaInsuf(lugar); }

// The history items carry their path in their data.
void TMainForm::MHistClick()
{
    // The sender is null when the slot is called directly, and it is not a QAction when some other
    // object sends the signal; neither case opens anything.
    auto *item = qobject_cast<QAction *>(sender());
    if (!item) return;
    // The item's data holds the path as a QString; ARuta gives the string the data-set commands
    // take.
    const std::string ruta = ARuta(item->data().toString());
    archivo_->AbrirHistoria(ruta);
}

// --- Import and export ---------------------------------------------------------------------------

void TMainForm::MImportarDatosClick() { intercambio_->MImportarDatosClick(); }
// The import and export counts come back from intercambio_ unchanged.
int TMainForm::ImportardatosGestion() { return intercambio_->ImportardatosGestion(); }
int TMainForm::ImportarDatosGrupos() { return intercambio_->ImportarDatosGrupos(); }
int TMainForm::ImportarDatosGestionM10() { return intercambio_->ImportarDatosGestionM10(); }
void TMainForm::MExportarClick() { intercambio_->MExportarClick(); }
int TMainForm::Exportar() { return intercambio_->Exportar(); }
int TMainForm::Exportar2() { return intercambio_->Exportar2(); }

// --- Options -------------------------------------------------------------------------------------

void TMainForm::MParametrosGeneralesClick() { opciones_->MParametrosGeneralesClick(); }
void TMainForm::MFuenteClick() { opciones_->MFuenteClick(); }
void TMainForm::OvcFontComboBoxChange() { opciones_->OvcFontComboBoxChange(); }
void TMainForm::OvcComboSizeFontBoxChange() { opciones_->OvcComboSizeFontBoxChange(); }
void TMainForm::MCambioIdiomaClick() { opciones_->MCambioIdiomaClick(); }
void TMainForm::AplicarIdioma() { opciones_->AplicarIdioma(); }
void TMainForm::CambiarArchivoIdioma() { opciones_->CambiarArchivoIdioma(); }
void TMainForm::MCambioTextosImpHorariosClick() { opciones_->MCambioTextosImpHorariosClick(); }
void TMainForm::MConfigurarplantillas0Click() { opciones_->MConfigurarplantillas0Click(); }
// Both help items open the same help.
void TMainForm::HelpContents() { opciones_->AbrirAyuda(); }
void TMainForm::HelpHowToUse() { opciones_->AbrirAyuda(); }
void TMainForm::HelpAbout() { opciones_->HelpAbout(); }

// --- Frames ----------------------------------------------------------------------------------------

void TMainForm::MostrarMarcoDatos(int modoCarga) { marcos_->MostrarDatos(modoCarga); }
// The data frame is shown first if there is none. The frame then takes the first free slot: slot 0
// docks in the panels and any later slot floats as a tool window over the main window. With all
// slots taken, or no frame factory installed, nothing opens.
void TMainForm::AbrirMarcoSoluc() { marcos_->AbrirSoluc(); }
// Nothing happens while no data frame exists.
void TMainForm::OcultarBuscarDatos() { marcos_->OcultarBuscarDatos(); }
// Acts only when Sincronizar is set, both frames exist, HayErrores is zero and DataMod is set.
// Only on the teachers, groups or rooms page, and only when that table is open and not empty, does
// the solution frame follow that table's current ABREV.
void TMainForm::SincronizarDatosSoluc() { marcos_->SincronizarSoluc(); }
// Pending comments are committed first. The incidents dialog is printed while it is active;
// otherwise the data frame's error list or page is printed while the data panel shows; otherwise
// the solution frame's timetable page is printed, or its report when the page does not print.
void TMainForm::FilePrint() { marcos_->Imprimir(); }

// The data frame's editing commands, only while its tool-bar panel shows.
void TMainForm::EditCut() { marcos_->OrdenDatos(&TMarcoDatosBase::Cortar); }
// OrdenDatos also refuses when the data frame's pane is dragged shut or its focused control is
// clipped out of view, as FueraDeLaVista judges.
void TMainForm::EditCopy() { marcos_->OrdenDatos(&TMarcoDatosBase::Copiar); }
void TMainForm::EditPaste() { marcos_->OrdenDatos(&TMarcoDatosBase::Pegar); }
void TMainForm::MBorrarClick() { marcos_->OrdenDatos(&TMarcoDatosBase::Borrar); }
void TMainForm::MInsertarClick() { marcos_->OrdenDatos(&TMarcoDatosBase::InsertarLinea); }
void TMainForm::MSuprimirLineaClick() { marcos_->OrdenDatos(&TMarcoDatosBase::SuprimirLinea); }
void TMainForm::MRecuperarLineaClick() { marcos_->OrdenDatos(&TMarcoDatosBase::RecuperarLinea); }
void TMainForm::MFiltroClick() { marcos_->OrdenDatos(&TMarcoDatosBase::Filtrar); }
// The find command goes to the data frame, which shows the find form through
// MostrarFormBuscarDatos.
void TMainForm::MBuscarClick() { marcos_->OrdenDatos(&TMarcoDatosBase::MBuscarClick); }

// The current solution frame's commands: nothing without one.
void TMainForm::MPonerActualClick() { marcos_->OrdenSoluc(&TMarcoSolucBase::MPonerGenerarClick); }
// OrdenSoluc does nothing when there is no current solution frame or when that frame is out of
// view.
void TMainForm::MMoverActualClick() { marcos_->OrdenSoluc(&TMarcoSolucBase::MMoverGenerarClick); }
// On a timetable page this runs MEditarClick; on any other page it runs MEditar2Click. Both go
// through the same guards as OrdenSoluc.
void TMainForm::SpeedButtonEditarClick() { marcos_->EditarSoluc(); }
// On a timetable page this runs MCopiarClick; on any other page it runs MCopiar1Click.
void TMainForm::SpeedButtonCopiarClick() { marcos_->CopiarSoluc(); }
