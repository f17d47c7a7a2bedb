#pragma once
// The generation dialog without its window: TControlGenerar holds what the dialog's controls hold
// (the conditions tree, the depth slider, the two time fields, the advanced switch, the labels,
// which buttons show, the two clocks, the current weight set) and carries exactly the logic of its
// creation, its close, its four buttons and its one-second timer. The window (or a test, or the
// benchmark) drives it: it calls the handlers and shows the members; the engine reaches it through
// FormGenerar while a run lives.
//
// Time comes from a FuenteTiempo, so a test runs the dialog on a clock it moves by hand. Time
// limits are plain seconds on that clock: a per-ring limit of 90 minutes is 5,400 seconds, and
// it is tested only while a ring is in hand.

#include "motor/arbolcondiciones.h"
#include "plataforma/servicio.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TTabla;

// What a run needs of the data module and the data-set file (principal/ implements and installs
// it; a run says so and writes no backup while it is missing).
class ServiciosDatosGen {
public:
    virtual ~ServiciosDatosGen() = default;
    // The data module's "confgen.DBF" and groups tables; null while there is no data module (the
    // dialog then keeps a confgen table of its own in CarpetaTrabajo and lists the groups in slot
    // order).
    virtual TTabla *TablaConfGen() = 0;
    virtual TTabla *TablaGrup() = 0;
    // Writes the data set in memory to the backup file (the end of a full run).
    virtual void EscribirRespaldo() = 0;
};

// A monotonic time source in seconds.
class FuenteTiempo {
public:
    virtual ~FuenteTiempo() = default;
    virtual double Segundos() const = 0;
};

// The steady clock of the system.
FuenteTiempo &RelojSistema();

// A clock in timer mode: Start sets it to 0 and runs it, Stop freezes it.
class RelojGen {
public:
    explicit RelojGen(const FuenteTiempo &fuente) : fuente_(&fuente) {}
    void Start();
    void Stop();
    bool Corriendo() const { return corriendo_; }
    double Segundos() const;   // time shown: since Start, frozen at Stop

private:
    const FuenteTiempo *fuente_;
    double inicio_ = 0, parado_ = 0;
    bool corriendo_ = false;
};

// Modal results of the dialog.
constexpr int mrNone = 0;
constexpr int mrCancel = 2;

// Where the overview grid of the groups lies inside its 210 x 141 area.
struct TMedidasCuadritos {
    int filas = 0, columnas = 0;
    int izquierda = 0, arriba = 0, ancho = 0, alto = 0;   // offsets inside the area, pixels
};
// Rows are the groups shown; columns the hours of the week (half hours when in use); 3 pixels each,
// at most 210 x 141, centred.
TMedidasCuadritos MedirCuadritos(int filas);

// What the dialog repaints after the controller changed it: one of its value labels (each named
// as the dialog's label), the buttons, the conditions tree, the parameters after the advanced
// switch, or the parameters as a whole.
enum class Repintado {
    labMemDisp, labTotSes, labActSes, labSinColSes, labPond, labAlter, labContig, labPrefer,
    labProhib, labPot, labTextoGen, labCombEncontradas,
    Botones, TreeCondiciones, CBGenAvanzada, Parametros
};

// The target's name, the dialog component it stands for ("labPot", "Botones", ...).
const char *NombreRepintado(Repintado r);

class TControlGenerar {
public:
    // confgen: the weight-set table ("confgen.DBF"); null: the data module's when it exists, else
    // one of the dialog's own on "confgen.DBF" in CarpetaTrabajo.
    explicit TControlGenerar(const FuenteTiempo &reloj = RelojSistema(), TTabla *confgen = nullptr);
    ~TControlGenerar();
    TControlGenerar(const TControlGenerar &) = delete;
    TControlGenerar &operator=(const TControlGenerar &) = delete;

    // --- Handlers ----------------------------------------------------------------------------
    void FormCreate();
    void FormClose();
    void BGenerarClick();
    void BPararClick();
    void BSigSesClick();
    void BSalirClick();
    void Timer1Timer();
    // Checks or unchecks "Generaci\xF3n avanzada"; a change of state runs its click handler.
    void MarcarGenAvanzada(bool marcada);
    void CBGenAvanzadaClick();
    // Copies the current weight set into the weights (after the weight-set editor closed).
    void BConfGenAvClick();
    // A checked option gives its criterion its image.
    void TreeCondicionesToggleCheckbox(TNodoArbol &criterio, int opcion);
    // Closes the dialog with a modal result (once): FormClose runs.
    void Cerrar(int resultado = mrCancel);

    // Loads the tree file of the current mode and fills it from the parameters.
    void CargarArbolCondiciones();
    // Invalidates the overview grid.
    void RefrescarCuadritos();
    // A label or control changed and should be painted now.
    void Repintar(Repintado componente);
    // Sets the text of value label `etiqueta` (one of the lab* targets) and repaints it.
    void PonerEtiqueta(Repintado etiqueta, const std::string &texto);
    // The controller's text behind a value label; nullptr for the targets that are no label.
    std::string *TextoEtiqueta(Repintado etiqueta);

    // --- Controls ----------------------------------------------------------------------------
    TArbolNodos TreeCondiciones = ArbolCondicionesReferencia();
    int TrackBarPotencia = 2;
    int EdTiempoMaxSesion = 0;
    int EdTiempoParada = 10;
    bool CBGenAvanzada = true;
    bool ControlesAvanzados = true;   // BConfGenAv, LCombEncontradas, labCombEncontradas and the
                                      // weight-set edit and navigator
    int AltoArbol = 144;
    std::string labMemDisp, labTotSes, labActSes, labSinColSes, labPond, labAlter, labContig,
        labPrefer, labProhib, labPot, labTextoGen, labCombEncontradas;
    bool BGenerar = true, BParar = true, BSigSes = true, BSalir = true;   // visible
    RelojGen OvcClockTotal, OvcClockSesion;
    bool Timer1 = false;               // enabled
    TTabla *TablaConfGen = nullptr;
    std::vector<int> FilasVista;       // group IDs of the overview's rows
    TMedidasCuadritos Cuadritos;
    int ModalResult = mrNone;
    bool Cerrado = false;

    // A ring is in hand (set by the run around each placement): only then does the per-ring time
    // limit apply.
    bool AnilloEnMano = false;

    // --- What the window supplies (each may stay empty) ---------------------------------------
    std::function<void(Repintado componente)> AlRepintar;
    std::function<void()> AlRefrescarCuadritos;
    std::function<void()> AlCerrar;
    // Starts the continuation of a paused run that the timer decided (the run state set for it);
    // empty: the timer presses "&Generar" itself. A window hands it to its event queue, so that
    // the run does not go on inside the timer's own tick, which would hold the timer (and the
    // clocks it moves) still until the run stops again.
    std::function<void()> AlContinuar;
    // "grup.DBF" IDs in its index order; empty: the data module's open groups table, else the
    // group slots.
    std::function<std::vector<int>()> IdsTablaGrup;

    void Botones(bool generar, bool parar, bool saltar, bool salir);

private:
    void Dispatch();
    void AbrirConfGen();
    void FilasCuadritos();

    std::unique_ptr<TTabla> confgenPropia_;
    bool enBucle_ = false;
};

// The dialog of the current run; null outside a run.
extern TControlGenerar *FormGenerar;

// Sets a value label of the generation dialog when one is open (FormGenerar), and repaints it.
void EtiquetaGen(Repintado etiqueta, const std::string &texto);

// Invalidates the overview grid of the current run's dialog, if any (after every removal and
// placement the run and the search make).
void RefrescarCuadritos();

// Reads every generation parameter from the dialog's controls and the current weight set.
void LeerParametrosGen(TControlGenerar &dialog);

// The five weights from the current row of the weight-set table (every weight 0 when it has no
// row); nothing when the table is not open.
void LeerPesosConfGen(TTabla &confgen);
// True when the current row of "confgen.DBF" holds the five weights in use.
bool FilaConPesosEnUso(const TTabla &confgen);
// Stands the open table on the first row that holds the weights in use, on its first row when
// none does.
void SituarEnPesosEnUso(TTabla &confgen);

// The wizard's choice that AplicarPresetGen applies.
enum class PresetGen { Prueba, Media1, Media2, Alta };
struct TEleccionAsistenteGen {
    PresetGen preset = PresetGen::Prueba;
    bool MostrarCambios = false;
    std::function<void()> OcultarAsistente;
};

// Applies the generation wizard's preset to the dialog's controls and to the weights, and makes
// the weight set of those weights (found, or appended with the preset's description) current.
void AplicarPresetGen(TControlGenerar &dialog, const TEleccionAsistenteGen &eleccion);
