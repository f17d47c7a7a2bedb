/*
 * Implements the windowless generation dialog, its clocks, the overview grid's measurements and
 * the weight-set helpers. FormCreate copies the global parameters into the controls, resets the
 * run state, starts both clocks, collects the overview rows and opens the weight-set table.
 * FormClose reverses this: it reads the controls back into the globals and then closes the table.
 * BGenerarClick blocks re-entry with enBucle_ and hands off to Dispatch, which prepares a run
 * while EstadoGen is GenCorriendo and then runs the selected mode. Timer1Timer applies the
 * per-ring limit and resumes a paused run; the free functions reach the live dialog through
 * FormGenerar.
 */
#include "motor/controlgen.h"

#include "motor/campos.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/recursosgen.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <chrono>

// The destructor clears this only when it points at the dialog being destroyed, so EtiquetaGen and
// RefrescarCuadritos then do nothing instead of touching a dead dialog.
TControlGenerar *FormGenerar = nullptr;

namespace {

class FuenteSistema : public FuenteTiempo {
public:
    double Segundos() const override
    {
        using namespace std::chrono;
        // The steady clock's epoch is arbitrary, but RelojGen only subtracts two readings, so only
        // differences matter.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

// The overview area in pixels and one cell's side; MedirCuadritos clamps the grid to this area and
// centres it.
constexpr int AnchoAreaCuadritos = 210;
constexpr int AltoAreaCuadritos = 141;
constexpr int PixelesCelda = 3;

} // namespace

FuenteTiempo &RelojSistema()
{
    // A function-local static, built on first use and shared by every dialog that takes the
    // default clock.
    static FuenteSistema reloj;
    return reloj;
}

// --- Clocks --------------------------------------------------------------------------------------

void RelojGen::Start()
{
    // Start always restarts from zero: Segundos measures from this base.
    inicio_ = fuente_->Segundos();
    corriendo_ = true;
}

void RelojGen::Stop()
{
    // Freezes only a running clock, so a second Stop keeps the first frozen value.
    if (corriendo_) parado_ = fuente_->Segundos() - inicio_;
    corriendo_ = false;
}

double RelojGen::Segundos() const
{
    // Before any Stop a stopped clock reads 0.
    return corriendo_ ? fuente_->Segundos() - inicio_ : parado_;
}

TMedidasCuadritos MedirCuadritos(int filas)
{
    TMedidasCuadritos m;
    m.filas = filas;
    m.columnas = NumDias * NumHoras * (UsarMediasHoras ? 2 : 1);
    // Example: 5 days of 7 hours without half hours gives 35 columns, 105 pixels wide, left
    // (210-105)/2 = 52; 100 rows would need 300 pixels, clamped to 141 with arriba 0.
    m.ancho = std::min(m.columnas * PixelesCelda, AnchoAreaCuadritos);
    m.alto = std::min(m.filas * PixelesCelda, AltoAreaCuadritos);
    m.izquierda = (AnchoAreaCuadritos - m.ancho) / 2;
    m.arriba = (AltoAreaCuadritos - m.alto) / 2;
    return m;
}

// --- The dialog ------------------------------------------------------------------------------------

TControlGenerar::TControlGenerar(const FuenteTiempo &reloj, TTabla *confgen)
    : OvcClockTotal(reloj), OvcClockSesion(reloj), TablaConfGen(confgen)
{
    // The table comes from the caller, else from the data services, else from a table the dialog
    // owns on the confgen schema's file. In every case TablaConfGen is non-null afterwards, which
    // AbrirConfGen and FormClose rely on when they dereference it unchecked.
    if (!TablaConfGen)
        if (auto *s = Requerido<ServiciosDatosGen>("el m\xF3" "dulo de datos"))
            TablaConfGen = s->TablaConfGen();
    if (!TablaConfGen) {
        confgenPropia_ = std::make_unique<TTabla>();
        confgenPropia_->SetDatabaseName(CarpetaTrabajo);
        confgenPropia_->SetTableName(EsquemaConfGen().archivo);
        TablaConfGen = confgenPropia_.get();
    }
}

TControlGenerar::~TControlGenerar()
{
    if (FormGenerar == this) FormGenerar = nullptr;
}

void TControlGenerar::Botones(bool generar, bool parar, bool saltar, bool salir)
{
    BGenerar = generar;
    BParar = parar;
    BSigSes = saltar;
    BSalir = salir;
    // All four visibilities are set before one repaint of the buttons.
    Repintar(Repintado::Botones);
}

const char *NombreRepintado(Repintado r)
{
    switch (r) {
    case Repintado::labMemDisp: return "labMemDisp";
    case Repintado::labTotSes: return "labTotSes";
    case Repintado::labActSes: return "labActSes";
    case Repintado::labSinColSes: return "labSinColSes";
    case Repintado::labPond: return "labPond";
    case Repintado::labAlter: return "labAlter";
    case Repintado::labContig: return "labContig";
    case Repintado::labPrefer: return "labPrefer";
    case Repintado::labProhib: return "labProhib";
    case Repintado::labPot: return "labPot";
    case Repintado::labTextoGen: return "labTextoGen";
    case Repintado::labCombEncontradas: return "labCombEncontradas";
    case Repintado::Botones: return "Botones";
    case Repintado::TreeCondiciones: return "TreeCondiciones";
    case Repintado::CBGenAvanzada: return "CBGenAvanzada";
    case Repintado::Parametros: return "Parametros";
    }
    // Reached only for a value outside the enumerators, since every enumerator has its case.
    return "";
}

void TControlGenerar::Repintar(Repintado componente)
{
    if (AlRepintar) AlRepintar(componente);
}

std::string *TControlGenerar::TextoEtiqueta(Repintado etiqueta)
{
    switch (etiqueta) {
    case Repintado::labMemDisp: return &labMemDisp;
    case Repintado::labTotSes: return &labTotSes;
    case Repintado::labActSes: return &labActSes;
    case Repintado::labSinColSes: return &labSinColSes;
    case Repintado::labPond: return &labPond;
    case Repintado::labAlter: return &labAlter;
    case Repintado::labContig: return &labContig;
    case Repintado::labPrefer: return &labPrefer;
    case Repintado::labProhib: return &labProhib;
    case Repintado::labPot: return &labPot;
    case Repintado::labTextoGen: return &labTextoGen;
    case Repintado::labCombEncontradas: return &labCombEncontradas;
    // The targets that are no label get nullptr, so PonerEtiqueta stores nothing for them but
    // still repaints.
    default: return nullptr;
    }
}

void EtiquetaGen(Repintado etiqueta, const std::string &texto)
{
    if (FormGenerar) FormGenerar->PonerEtiqueta(etiqueta, texto);
}

void TControlGenerar::PonerEtiqueta(Repintado etiqueta, const std::string &texto)
{
    // The repaint below runs whether or not a text was stored.
    if (std::string *t = TextoEtiqueta(etiqueta)) *t = texto;
    Repintar(etiqueta);
}

void TControlGenerar::RefrescarCuadritos()
{
    if (AlRefrescarCuadritos) AlRefrescarCuadritos();
}

void TControlGenerar::FormCreate()
{
    for (std::string *l : {&labMemDisp, &labTotSes, &labActSes, &labSinColSes, &labPond, &labAlter,
                           &labContig, &labPrefer, &labProhib, &labPot, &labTextoGen, &labCombEncontradas})
        l->clear();
    // Controls are loaded from the globals; MarcarGenAvanzada reloads the tree a second time only
    // when the switch changes state.
    TrackBarPotencia = Potencia;
    CargarArbolCondiciones();
    EdTiempoMaxSesion = TiempoMaxSesion;
    EdTiempoParada = TiempoParada;
    MarcarGenAvanzada(GenAvanzada != 0);
    Botones(true, false, false, true);

    // GenCorriendo makes the first Generar prepare before running, and SesionReanudacion is where
    // BGenerarClick resumes.
    EstadoGen = GenCorriendo;
    MemoriaBusqueda = 0;
    PasadaRepaso = 0;
    SesionEnCurso = UltimaSesion;
    SesionReanudacion = UltimaSesion;
    CopiaSesionEditada = SesionEditada;

    Timer1 = true;
    AtenderMensajes(*this);
    OvcClockTotal.Start();
    OvcClockSesion.Start();
    // FilasCuadritos must run before the measurement, which sizes the grid from FilasVista.
    FilasCuadritos();
    AbrirConfGen();
    Cuadritos = MedirCuadritos(static_cast<int>(FilasVista.size()));
}

void TControlGenerar::FilasCuadritos()
{
    FilasVista.clear();
    if (IdsTablaGrup) {
        // Rows come from the first source present: the callback, then the data module's open
        // groups table, then the group slots. IDs outside 0..MaxGrupos-1 are dropped from each.
        for (int id : IdsTablaGrup())
            if (id >= 0 && id < MaxGrupos) FilasVista.push_back(id);
        return;
    }
    TTabla *grup = Instalado<ServiciosDatosGen>() ? Instalado<ServiciosDatosGen>()->TablaGrup()
                                                       : nullptr;
    if (grup && grup->Active()) {
        TTabla &t = *grup;
        // The bookmark puts the table back on the row it stood on, so the walk leaves the current
        // record unchanged.
        const TBookmark marca = t.GetBookmark();
        for (t.First(); !t.Eof(); t.Next()) {
            const int id = t.FieldByName(campo::ID)->AsInteger();
            if (id >= 0 && id < MaxGrupos) FilasVista.push_back(id);
        }
        t.GotoBookmark(marca);
        return;
    }
    // Without the groups table the rows follow the slots, the order the table is loaded in.
    for (int g = 0; g < NumGrupos; ++g)
        if (Grupos[g].ID >= 0 && Grupos[g].ID < MaxGrupos) FilasVista.push_back(Grupos[g].ID);
}

void TControlGenerar::AbrirConfGen()
{
    // A table already open keeps its current row instead of being moved to the in-use set.
    if (TablaConfGen->Active()) return;
    try {
        TablaConfGen->Open();
    } catch (const ErrorBaseDatos &e) {
        // The weight sets ship with the program; without them the weights stay as they are.
        CajaMensaje(e.what(), TituloAtencion, MB_OK | MB_ICONSTOP);
        return;
    }
    // The set chosen at the last opening is the one in use: the dialog shows it and the run
    // reads it, instead of the table's first row.
    SituarEnPesosEnUso(*TablaConfGen);
}

void TControlGenerar::FormClose()
{
    // The parameters are read while the weight-set table is still open, because LeerPesosConfGen
    // reads nothing from a closed table.
    LeerParametrosGen(*this);
    Timer1 = false;
    OvcClockSesion.Stop();
    OvcClockTotal.Stop();
    // Setting this makes the next AsignaClaves rebuild the connection keys.
    RehacerClaves = 1;
    if (TablaConfGen->Active()) TablaConfGen->Close();
    if (ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>()) sv->RefrescarMarcoSoluc();
}

void TControlGenerar::Cerrar(int resultado)
{
    // Closing happens only once, and FormClose runs before AlCerrar so the window sees the
    // parameters already read.
    if (Cerrado) return;
    Cerrado = true;
    ModalResult = resultado;
    FormClose();
    if (AlCerrar) AlCerrar();
}

void TControlGenerar::CargarArbolCondiciones()
{
    ControlesAvanzados = CBGenAvanzada;
    // The advanced tree is 144 tall and the plain one 177, and each mode reads its own tree file.
    AltoArbol = CBGenAvanzada ? 144 : 177;
    const std::string ruta =
        archivos::Unir(CarpetaTrabajo, CBGenAvanzada ? "nodos2.tvw" : "nodos1.tvw");
    // A file that is missing or damaged is reported and the built-in tree stands in for it, so
    // the dialog never offers the other engine's criteria.
    if (!LeerArchivoNodos(ruta, TreeCondiciones)) {
        CajaMensaje("No se puede abrir el archivo " + texto::Utf8ACp1252(ruta), TituloAtencion,
                    MB_OK | MB_ICONSTOP);
        TreeCondiciones = ArbolCondicionesReferencia();
    }
    RellenarArbolCondiciones(TreeCondiciones);
    Repintar(Repintado::TreeCondiciones);
}

void TControlGenerar::MarcarGenAvanzada(bool marcada)
{
    // An unchanged state returns early, so the tree is not reloaded and its marks stay.
    if (CBGenAvanzada == marcada) return;
    CBGenAvanzada = marcada;
    CBGenAvanzadaClick();
}

void TControlGenerar::CBGenAvanzadaClick()
{
    // Leaving advanced mode clears MostrarCambios, which LeerParametrosGen would otherwise use to
    // turn advanced mode back on.
    if (!CBGenAvanzada) MostrarCambios = 0;
    CargarArbolCondiciones();
}

void TControlGenerar::BConfGenAvClick()
{
    if (TablaConfGen->Active()) LeerPesosConfGen(*TablaConfGen);
}

void TControlGenerar::TreeCondicionesToggleCheckbox(TNodoArbol &criterio, int opcion)
{
    MarcarOpcion(criterio, opcion);
}

// --- Buttons and timer ---------------------------------------------------------------------------

void TControlGenerar::BGenerarClick()
{
    // The timer starts a continuation only while no walk runs; a click that arrives inside one
    // (through the pump) must not start a second.
    if (enBucle_ || Cerrado) return;
    // Clearing the pause mark and the user stop lets the timer continue this run; while it runs
    // only Parar and the session skip are visible.
    MarcaPausa = 0;
    ParadoPorUsuario = 0;
    Botones(false, true, true, false);
    SesionEnCurso = SesionReanudacion;
    RefrescarCuadritos();
    // A fresh run overrides the resume point and starts from UltimaSesion.
    if (EstadoGen == GenCorriendo) SesionEnCurso = UltimaSesion;
    enBucle_ = true;
    Dispatch();
    enBucle_ = false;
}

void TControlGenerar::Dispatch()
{
    // In PonerTodas mode a fresh run's click only prepares, and a later click places. The other
    // modes prepare from the solution and close the dialog when that fails.
    if (!MotorListo(*this)) return;
    if (ModoGen == ModoGeneracion::PonerTodas) {
        if (EstadoGen == GenCorriendo) {
            RefrescarCuadritos();
            PrepararGeneracion(*this);
        } else {
            EjecutarPonerTodas(*this);
        }
        return;
    }
    if (EstadoGen == GenCorriendo) {
        if (!PrepararDesdeSolucion()) {
            Cerrar();
            return;
        }
        // The regeneration emptied the timetable and wrote it back without a word to the
        // overview, which the pumping meanwhile painted empty.
        RefrescarCuadritos();
    }
    // "&Parar" pressed during the preparation (the regeneration handles events) holds; the next
    // "&Generar" starts the mode without preparing again.
    if (ParadoPorUsuario != 0) return;
    if (ModoGen == ModoGeneracion::PonerNoColocadas) EjecutarPonerNoColocadas(*this);
    else if (ModoGen == ModoGeneracion::PonerEditada) EjecutarPonerEditada(*this, CopiaSesionEditada);
    else if (ModoGen == ModoGeneracion::PonerDesplazadas) EjecutarPonerDesplazadas(*this);
    else if (ModoGen == ModoGeneracion::MoverNoCondic) EjecutarMoverNoCondic(*this);
    else if (ModoGen == ModoGeneracion::MoverMarcadas) EjecutarMoverMarcadas(*this);
    else if (ModoGen == ModoGeneracion::MoverEditada) EjecutarMoverEditada(*this, CopiaSesionEditada);
}

void TControlGenerar::BPararClick()
{
    MarcaPausa = 0;
    // This flag stops the timer's automatic continuation. Only the session clock stops; the total
    // clock keeps running.
    ParadoPorUsuario = 1;
    Botones(true, false, false, true);
    EstadoGen = GenParar;
    OvcClockSesion.Stop();
}

void TControlGenerar::BSigSesClick()
{
    Botones(true, false, false, true);
    // The timer calls this when the per-ring limit passes; unlike Parar it leaves the clocks and
    // ParadoPorUsuario as they are.
    EstadoGen = GenSaltar;
}

void TControlGenerar::BSalirClick()
{
    CopiaSesionEditada = -1;
    Cerrar(mrCancel);
}

void TControlGenerar::Timer1Timer()
{
    if (!Timer1 || Cerrado) return;
    // In poner mode the wait is TiempoParada seconds, else 1 second.
    const double pausa = EsModoPoner == 1 ? TiempoParada : 1;
    // Limits are compared as plain seconds, so values of an hour or more hold as they read.
    if (TiempoMaxSesion > 0 && AnilloEnMano && OvcClockSesion.Corriendo() &&
        OvcClockSesion.Segundos() > TiempoMaxSesion * 60.0)
        BSigSesClick();
    // Example: a pause marked at 30 s with a wait of 10 s continues on the first tick after the
    // total clock passes 40. Zeroing the mark allows one continuation per mark, and GenParar keeps
    // BGenerarClick from restarting the run as fresh.
    if (ParadoPorUsuario == 0 && MarcaPausa != 0 && OvcClockTotal.Segundos() - MarcaPausa > pausa) {
        MarcaPausa = 0;
        EstadoGen = GenParar;
        if (AlContinuar) AlContinuar();
        else BGenerarClick();
    }
}

void RefrescarCuadritos()
{
    // Does nothing outside a run.
    if (FormGenerar) FormGenerar->RefrescarCuadritos();
}

// --- Parameters ------------------------------------------------------------------------------------

bool FilaConPesosEnUso(const TTabla &t)
{
    // The row matches only when all five weights equal the global ones.
    return t.FieldByName(campo::HUECOS)->AsInteger() == PesoHuecos &&
           t.FieldByName(campo::PROHIB)->AsInteger() == PesoProhib &&
           t.FieldByName(campo::PREFER)->AsInteger() == PesoPrefer &&
           t.FieldByName(campo::ALTER)->AsInteger() == PesoAlter &&
           t.FieldByName(campo::PONDER)->AsInteger() == PesoPonder;
}

void SituarEnPesosEnUso(TTabla &t)
{
    for (t.First(); !t.Eof(); t.Next())
        if (FilaConPesosEnUso(t)) return;
    // No matching row leaves the table on its first row, and an empty table stays at its end.
    t.First();
}

void LeerPesosConfGen(TTabla &confgen)
{
    if (!confgen.Active()) return;
    // An open but empty table sets all five weights to 0.
    if (confgen.IsEmpty()) {
        PesoHuecos = PesoProhib = PesoPrefer = PesoPonder = PesoAlter = 0;
        return;
    }
    PesoHuecos = confgen.FieldByName(campo::HUECOS)->AsInteger();
    PesoProhib = confgen.FieldByName(campo::PROHIB)->AsInteger();
    PesoPrefer = confgen.FieldByName(campo::PREFER)->AsInteger();
    PesoPonder = confgen.FieldByName(campo::PONDER)->AsInteger();
    PesoAlter = confgen.FieldByName(campo::ALTER)->AsInteger();
}

void LeerParametrosGen(TControlGenerar &d)
{
    // A review pass forces depth 1; otherwise the slider is clamped to 1..6, so 9 reads as 6 and 0
    // as 1.
    Potencia = static_cast<unsigned char>(PasadaRepaso != 0 ? 1 : std::clamp(d.TrackBarPotencia, 1, 6));
    ContraerArbol(d.TreeCondiciones);
    LeerCriteriosArbol(d.TreeCondiciones);
    // Negative entries become 0, and a per-ring limit of 0 turns the timer's limit check off.
    TiempoMaxSesion = std::max(0, d.EdTiempoMaxSesion);
    TiempoParada = std::max(0, d.EdTiempoParada);
    if (MostrarCambios == 1) {
        d.MarcarGenAvanzada(true);
        d.Repintar(Repintado::CBGenAvanzada);
    }
    // Read after the MostrarCambios override above, so a forced advanced mode is what gets stored.
    GenAvanzada = d.CBGenAvanzada ? 1 : 0;
    // Weights come last, from whatever row the table stands on.
    if (d.TablaConfGen) LeerPesosConfGen(*d.TablaConfGen);
}

// --- Presets of the generation wizard ----------------------------------------------------------

namespace {

// The controls each preset sets; its weights and description are those of its initial weight set.
struct DefPreset {
    int tiempoMax, tiempoParada, potencia;
    bool avanzada;
};

const DefPreset &Preset(PresetGen p)
{
    // Indexed by the PresetGen order. For example, Media2 gives no per-ring limit, no pause wait,
    // depth 4 and advanced mode, while Prueba gives a one-minute limit without advanced mode.
    static const DefPreset presets[] = {{1, 0, 2, false}, {1, 0, 3, true}, {0, 0, 4, true}, {0, 0, 6, true}};
    return presets[static_cast<int>(p)];
}

void MarcarCriterio(TArbolNodos &arbol, const char *clave, int opcion)
{
    if (TNodoArbol *c = BuscarCriterio(arbol, clave)) MarcarOpcion(*c, opcion);
}

// Stands the table on the first row with the weights in memory, appending one when none has them.
void SituarConjuntoPesos(TTabla &t, const char *descripcion)
{
    for (t.First(); !t.Eof(); t.Next())
        if (FilaConPesosEnUso(t)) return;
    t.Append();
    t.FieldByName(campo::DESCRIP)->SetAsString(descripcion);
    t.FieldByName(campo::HUECOS)->SetAsInteger(PesoHuecos);
    t.FieldByName(campo::PROHIB)->SetAsInteger(PesoProhib);
    t.FieldByName(campo::PREFER)->SetAsInteger(PesoPrefer);
    t.FieldByName(campo::ALTER)->SetAsInteger(PesoAlter);
    t.FieldByName(campo::PONDER)->SetAsInteger(PesoPonder);
    t.Post();
}

} // namespace

void AplicarPresetGen(TControlGenerar &d, const TEleccionAsistenteGen &e)
{
    ContraerArbol(d.TreeCondiciones);
    // The requested state is the same one p.avanzada asks for later, so the call below changes
    // nothing. The tree reload it would otherwise trigger therefore cannot wipe the marks made in
    // between.
    d.MarcarGenAvanzada(e.preset != PresetGen::Prueba);
    TArbolNodos &a = d.TreeCondiciones;
    // Every optional criterion is reset first; Mostrar Cambios is checked again afterwards only
    // when the wizard asked for it.
    MarcarCriterio(a, "Mostrar Cambios", 0);
    MarcarCriterio(a, "Asig. con ponderaci\xF3n alta", 0);
    MarcarCriterio(a, "Sesiones en mitad de una hora", 0);
    MarcarCriterio(a, "Cambio de edificio solo en cortes", 0);
    MarcarCriterio(a, "M\xEDnimo de sesiones por profesor", 1);
    if (e.MostrarCambios) MarcarCriterio(a, "Mostrar Cambios", 1);

    const DefPreset &p = Preset(e.preset);
    // The initial weight sets are indexed in the same preset order as the control table.
    const TConjuntoPesos &pesos = ConjuntosPesosIniciales()[static_cast<std::size_t>(e.preset)];
    // The test preset switches off the five weighted criteria.
    if (e.preset == PresetGen::Prueba)
        for (const char *c : {"Ponderaci\xF3n", "Alternancia", "Contig\xFCidad", "Preferencias", "Prohibiciones"})
            MarcarCriterio(a, c, 0);
    d.EdTiempoMaxSesion = p.tiempoMax;
    d.EdTiempoParada = p.tiempoParada;
    d.TrackBarPotencia = p.potencia;
    d.MarcarGenAvanzada(p.avanzada);
    PesoHuecos = pesos.HUECOS;
    PesoProhib = pesos.PROHIB;
    PesoPrefer = pesos.PREFER;
    PesoAlter = pesos.ALTER;
    PesoPonder = pesos.PONDER;
    // With no open table the weights apply without a current set being chosen.
    if (d.TablaConfGen && d.TablaConfGen->Active()) SituarConjuntoPesos(*d.TablaConfGen, pesos.DESCRIP.c_str());
    if (e.OcultarAsistente) e.OcultarAsistente();
    d.Repintar(Repintado::Parametros);
}
