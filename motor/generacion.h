#pragma once
// A generation run and its seven modes, headless. LanzarGeneracion is the single entry; inside the
// dialog (TControlGenerar) "&Generar" prepares a run (PrepararGeneracion for "PonerTodas",
// PrepararDesdeSolucion for the others) and runs the mode's walk over the session stack, from the
// top down, handing each selected ring to the ring placement driver. The run state below is shared
// with the dialog's buttons and timer, which act on the run only through EstadoGen.

#include <cstdint>
#include <functional>
#include <string>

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
// The run calls them through this table. Each entry is empty until the driver is linked here
// (Regenerar is linked from the start); tests install their own.
struct TMotorGeneracion {
    std::function<int(int r, int evitar)> ColocarAnilloGen;   // 1 placed, 0 not (EstadoGen 1)
    std::function<void(int s)> InformarNoColocable;           // banner and MarcaPausa
    std::function<int(int n)> InicioAnillo;                   // top of the ring stored below
    std::function<int()> Regenerar;                           // 1 rebuilt, 0 failed
};
TMotorGeneracion &MotorGeneracion();

// --- What the main window and the data entry supply (each may stay empty) ----------------------
struct TServiciosGeneracion {
    std::function<void()> GuardarDatos;              // data frame into the arrays
    std::function<void()> CargarTablaAsig;           // sessions table refilled from the arrays
    // The generation wizard's choice while the wizard runs, else null: applied to the new dialog.
    std::function<const TEleccionAsistenteGen *()> PresetAsistente;
    std::function<void(TControlGenerar &)> MostrarDialogo;   // creation done; shows it modally
    std::function<void()> AbrirMarcoSoluc;
    std::function<bool()> HayMarcoSoluc;             // some solution frame slot is in use
    std::function<void()> MostrarIncidencias;        // the incidents list, modal
    std::function<void()> ActualizarTitulo;
    std::function<void()> SalvarDatos;               // the main window's "save"
    std::function<void(int)> MostrarMarcoDatos;
    std::function<void()> Pitido;
};
TServiciosGeneracion &ServiciosGeneracion();

// --- The run -------------------------------------------------------------------------------------
void LanzarGeneracion(const std::string &modo);
// The engine part of the launch: caches, seed, mode, run state, the incidents emptied.
void PrepararLanzamiento(const std::string &modo);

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

// Sessions with a real line that are not placed.
int ContarNoColocadas();
// 1 when the placed member p breaks one of the criteria of "MoverNoCondic".
int IncumpleCriterios(int p);
