#pragma once
// A generation run and its seven modes, headless. LanzarGeneracion is the single entry; inside the
// dialog (TControlGenerar) "&Generar" prepares a run (PrepararGeneracion for "PonerTodas",
// PrepararDesdeSolucion for the others) and runs the mode's walk over the session stack, from the
// top down, handing each selected ring to the ring placement driver. The run state below is shared
// with the dialog's buttons and timer, which act on the run only through EstadoGen.

#include "plataforma/progreso.h"
#include "plataforma/servicio.h"

#include <cstdint>
#include <string>

enum class ModoGeneracion;  // motor/modelo.h

class TControlGenerar;
struct TEleccionAsistenteGen;

// --- Run state ---------------------------------------------------------------------------------
constexpr int GenCorriendo = 0;
constexpr int GenParar = 1;           // "&Parar", or a ring found no place
constexpr int GenSaltar = 2;          // skip the ring in hand
constexpr int GenPararSinInforme = 3; // a stop met while a change combination was applied

constexpr int SesionAbandonada = -111;   // SesionEnCurso after the search abandoned a ring

extern int EstadoGen;
extern int SesionEnCurso;           // cursor of the walk
extern int SesionReanudacion;       // top of the ring examined last; "&Generar" resumes there
extern int AnilloIntentado;         // the ring last handed to the driver; -1 at every launch
extern int CopiaSesionEditada;      // SesionEditada when the dialog was created
extern unsigned char DesdeSolucion; // the run started from the solution in memory
extern int PasadaRepaso;            // 1 during the review pass after "PonerTodas"
extern int ParadoPorUsuario;        // no automatic continuation
extern double MarcaPausa;           // total clock at the last unplaceable ring; 0 none
extern int IncidenciaAnotada;
extern int EsModoPoner;             // 1 in the Poner modes, 0 in the Mover modes
extern int MemoriaBusqueda;         // memory held by the search, as the dialog shows it

// Subject lines displaced by the last manual placement, -1 filled; the run reads entries 0..199.
constexpr int MaxSesionesDesplazadas = 205;
extern int SesionesDesplazadas[MaxSesionesDesplazadas];

// --- Random numbers ------------------------------------------------------------------------------
// The next draw of the run's generator modulo n; 0 when n is 0 or less.
int Azar(int n);
void SembrarAzar(std::uint32_t semilla);
// The seed of the next launch: the current time, unless a fixed one is set (tests, benchmarks).
void FijarSemillaGen(std::uint32_t semilla);
void SemillaGenDelReloj();

// --- The ring placement driver and the regeneration ----------------------------------------------
// The run cannot work without them: it reads them through this seam (plataforma/servicio.h) with
// Requerido, so a run with none installed says so and stops before touching the stack. The
// engine's own driver is TMotorColocacion (motor/colocacion.h), installed by the program at
// start-up; tests install stand-ins.
class MotorGeneracion {
public:
    virtual ~MotorGeneracion() = default;
    virtual int ColocarAnilloGen(int r, int evitar) = 0;   // 1 placed, 0 not (EstadoGen 1)
    virtual void InformarNoColocable(int s) = 0;           // banner and MarcaPausa
    virtual int InicioAnillo(int n) = 0;                   // top of the ring stored below
    virtual int Regenerar() = 0;                           // 1 rebuilt, 0 failed
};
// The seam's name in the message that tells it is missing.
constexpr char NombreMotorGeneracion[] = "el motor de colocaci\xF3n";

// Whether the placement driver is installed. When it is not, the user is told (a stop box) and
// the run is stopped in the dialog before anything changes, so "&Generar" neither empties the
// solution nor seems to run and finish without placing anything.
bool MotorListo(TControlGenerar &dialogo);

// --- What the main window and the data entry supply ----------------------------------------------
// Each is installed by its owner while it lives. Without them a run still works headless: nothing
// is stored from or refilled into the data frame, no dialog is shown (the caller drives it), no
// frame or list opens and nothing is saved.

// The data entry, before the dialog is created.
class DatosGeneracion {
public:
    virtual ~DatosGeneracion() = default;
    virtual void GuardarDatos() = 0;              // data frame into the arrays
    virtual void CargarTablaAsig() = 0;           // sessions table refilled from the arrays
};

// The main window.
class ServiciosGeneracion {
public:
    virtual ~ServiciosGeneracion() = default;
    virtual void MostrarDialogo(TControlGenerar &dialogo) = 0;   // creation done; shows it modally
    virtual void AbrirMarcoSoluc() = 0;
    virtual bool HayMarcoSoluc() = 0;             // some solution frame slot is in use
    virtual void MostrarIncidencias() = 0;        // the incidents list, modal
    virtual void ActualizarTitulo() = 0;
    virtual void SalvarDatos() = 0;               // the main window's "save"
    virtual void MostrarMarcoDatos(int pagina) = 0;
    virtual void Pitido() = 0;
    virtual void Imprimir() = 0;                  // the print command (the incidents list's)
    // The dialog closed: the current solution frame shows the solution the run left.
    virtual void RefrescarMarcoSoluc() = 0;
};

// --- The run -------------------------------------------------------------------------------------
// `eleccion`: the generation wizard's choice, applied to the new dialog; null from every other
// command.
void LanzarGeneracion(ModoGeneracion modo, const TEleccionAsistenteGen *eleccion = nullptr);
// The engine part of the launch: caches, seed, mode, run state, the incidents emptied.
void PrepararLanzamiento(ModoGeneracion modo);

void PrepararGeneracion(TControlGenerar &dialog);
int PrepararDesdeSolucion();

void EjecutarPonerTodas(TControlGenerar &dialog);
void EjecutarPonerNoColocadas(TControlGenerar &dialog);
void EjecutarPonerDesplazadas(TControlGenerar &dialog);
void EjecutarMoverNoCondic(TControlGenerar &dialog);
void EjecutarMoverMarcadas(TControlGenerar &dialog);
void EjecutarPonerEditada(TControlGenerar &dialog, int s);
void EjecutarMoverEditada(TControlGenerar &dialog, int s);

// Lifts the ring of s and places it anywhere but at its base cell; puts it back there, with its
// chosen teachers and rooms, when no other place is found.
void MoverAnillo(TControlGenerar &dialog, int s);
void RepasarNoColocadas(TControlGenerar &dialog);
void TerminarGeneracion(TControlGenerar &dialog);

void TextoProgresoGen(int s);
void AtenderMensajes(TControlGenerar &dialog);
// The search's form: through FormGenerar, or just the pump outside a run.
void AtenderMensajes();
// The search's call at every evaluated start cell: AtenderMensajes on the pump's clock
// (plataforma/progreso.h), once its interval has passed since the events were last handled.
inline void AtenderMensajesSiToca()
{
    if (TocaAtenderEventos()) AtenderMensajes();
}
// The same clock in the run's other long steps (the checks before a run, the ordering, the
// backup at its end), which also run outside a run: there they handle events only while the
// generation dialog is up, whose modality keeps every other window from acting meanwhile. They
// leave the dialog's memory figure as it stands.
void AtenderDialogoSiToca();

// Sessions with a real line that are not placed.
int ContarNoColocadas();
// 1 when the placed member p breaks one of the criteria of "MoverNoCondic".
int IncumpleCriterios(int p);
