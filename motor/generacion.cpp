#include "motor/generacion.h"

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/condanillo.h"
#include "motor/conexiones.h"
#include "motor/controlgen.h"
#include "motor/copiasolucion.h"
#include "motor/criterios.h"
#include "motor/incidencias.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/pila.h"
#include "motor/regenerar.h"
#include "motor/reinicio.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/tabla.h"

#include <charconv>
#include <cstring>
#include <chrono>
#include <cstring>
#include <random>

int EstadoGen = GenCorriendo;
int SesionEnCurso = -1;
int SesionReanudacion = -1;
int AnilloIntentado = -1;
int CopiaSesionEditada = -1;
unsigned char DesdeSolucion = 0;
int PasadaRepaso = 0;
int ParadoPorUsuario = 0;
double MarcaPausa = 0;
int IncidenciaAnotada = 0;
int EsModoPoner = 1;
int MemoriaBusqueda = 0;
int SesionesDesplazadas[MaxSesionesDesplazadas];

namespace {

// The list starts empty (-1 filled) before anything runs.
const bool DesplazadasVacias = [] {
    for (int &l : SesionesDesplazadas) l = -1;
    return true;
}();

constexpr int DesplazadasLeidas = 200;

// --- Random numbers ------------------------------------------------------------------------------

// The generator's seed at start-up; the reset seeds it again with it.
constexpr std::uint32_t SemillaArranque = 1;

std::mt19937 &Generador()
{
    static std::mt19937 g(SemillaArranque);
    return g;
}

bool semillaFija = false;
std::uint32_t semillaGen = 0;

std::uint32_t SemillaLanzamiento()
{
    if (semillaFija) return semillaGen;
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// --- Helpers -------------------------------------------------------------------------------------

// The walks check that a driver is installed before they start (MotorListo); a missing one met
// here (it went away mid-run) ends the walk and stops the run as an unplaceable ring would.
int InicioAnillo(int n)
{
    MotorGeneracion *m = Instalado<MotorGeneracion>();
    return m ? m->InicioAnillo(n) : -1;
}

int ColocarAnilloGen(int r, int evitar)
{
    if (MotorGeneracion *m = Requerido<MotorGeneracion>(NombreMotorGeneracion))
        return m->ColocarAnilloGen(r, evitar);
    EstadoGen = GenParar;
    return 0;
}

void InformarNoColocable(int s)
{
    if (MotorGeneracion *m = Instalado<MotorGeneracion>()) m->InformarNoColocable(s);
}



// --- The walk --------------------------------------------------------------------------------------

enum class Bucle { PonerTodas, PonerNoColocadas, PonerDesplazadas, MoverNoCondic, MoverMarcadas };

enum class FinRecorrido {
    Terminado,    // the cursor went below 0: the mode's end follows
    Devuelto,     // the loop returned (pause, stop, end of the review): no end
};

bool EsPoner(Bucle b) { return b == Bucle::PonerTodas || b == Bucle::PonerNoColocadas || b == Bucle::PonerDesplazadas; }

bool EnDesplazadas(int linea)
{
    for (int i = 0; i < DesplazadasLeidas; ++i)
        if (SesionesDesplazadas[i] == linea) return true;
    return false;
}

bool Seleccionada(Bucle b, const TSesion &s, int indice)
{
    switch (b) {
    case Bucle::PonerTodas:
    case Bucle::PonerNoColocadas: return (s.Marcas & MarcaFija) == 0 && s.Inicio == LIBRE;
    case Bucle::PonerDesplazadas: return s.Inicio == LIBRE && EnDesplazadas(s.Linea);
    case Bucle::MoverNoCondic:
        return s.Inicio >= 0 && (s.Marcas & MarcaFija) == 0 && IncumpleCriterios(indice);
    case Bucle::MoverMarcadas:
        // A marked ring that is not placed has no base cell to lift it from.
        return (s.Marcas & MarcaMarcada) != 0 && s.Inicio >= 0;
    }
    return false;
}

// The next step of a walk that passes over an unselected session.
int Siguiente(Bucle b, int n) { return EsPoner(b) ? InicioAnillo(n) : n - 1; }

// Skips the empty cells of connection columns; false when the walk went below 0.
bool SaltarVacias()
{
    while (SesionEnCurso >= 0 && Sesion(SesionEnCurso) && Sesion(SesionEnCurso)->Linea == NINGUNO)
        --SesionEnCurso;
    return SesionEnCurso >= 0 && Sesion(SesionEnCurso);
}

// A Poner walk passes over the twins of a ring that found no place while it stays out.
bool GemeloDeIntentado()
{
    return AnilloIntentado >= 0 && AnillosGemelos(AnilloIntentado, SesionEnCurso) == 1 &&
           Sesiones[AnilloIntentado].Inicio == LIBRE;
}

// The search ran out of memory (it leaves the skip state with the cursor abandoned): the run
// stops on that ring, as after "&Parar", instead of ending as if complete.
bool SinMemoria() { return EstadoGen == GenSaltar && SesionEnCurso <= SesionAbandonada; }

// Set when the run stopped for lack of memory, also in the review pass, whose caller would
// otherwise end the run.
bool paradaPorMemoria = false;

void PararPorMemoria(TControlGenerar &d)
{
    paradaPorMemoria = true;
    // "&Generar" tries the ring again: it was not found unplaceable, so its twins stay in the walk.
    SesionEnCurso = SesionReanudacion = AnilloIntentado;
    AnilloIntentado = -1;
    d.BPararClick();
    d.PonerEtiqueta(Repintado::labTextoGen,
                    Traducir("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", BufferMensaje));
}

// The outcome of one ring; true when the walk goes on.
bool Resultado(TControlGenerar &d, bool poner, FinRecorrido &fin)
{
    fin = FinRecorrido::Devuelto;
    if (SinMemoria()) {
        PararPorMemoria(d);
        return false;
    }
    if (PasadaRepaso == 1) {
        if (ParadoPorUsuario) {
            ParadoPorUsuario = 0;
            return false;
        }
        SesionEnCurso = InicioAnillo(SesionReanudacion);
        EstadoGen = GenCorriendo;
        return true;
    }
    if (EstadoGen == GenParar) {
        InformarNoColocable(AnilloIntentado);
        SesionEnCurso = InicioAnillo(AnilloIntentado);
        if (!poner) SesionReanudacion = SesionEnCurso;
        return false;
    }
    if (EstadoGen == GenSaltar && SesionEnCurso > 0) {
        SesionEnCurso = InicioAnillo(SesionEnCurso);
        if (!poner) SesionReanudacion = SesionEnCurso;
        EstadoGen = GenCorriendo;
        return true;
    }
    if (EstadoGen == GenPararSinInforme) {
        SesionEnCurso = InicioAnillo(AnilloIntentado);
        return false;
    }
    SesionEnCurso = InicioAnillo(SesionEnCurso);
    return true;
}

FinRecorrido Recorrer(TControlGenerar &d, Bucle b)
{
    const bool poner = EsPoner(b);
    EsModoPoner = poner ? 1 : 0;
    paradaPorMemoria = false;
    if (!MotorListo(d)) return FinRecorrido::Devuelto;
    // "&Parar" pressed while the run was being prepared (its checks handle events) holds: the walk
    // does not begin, and "&Generar" begins it where it would have.
    if (ParadoPorUsuario != 0 && PasadaRepaso == 0) {
        SesionReanudacion = SesionEnCurso;
        return FinRecorrido::Devuelto;
    }
    EstadoGen = GenCorriendo;
    while (SesionEnCurso >= 0) {
        if (!SaltarVacias()) break;
        SesionReanudacion = SesionEnCurso;
        if (!Seleccionada(b, Sesiones[SesionEnCurso], SesionEnCurso)) {
            SesionEnCurso = Siguiente(b, SesionEnCurso);
            continue;
        }
        if (poner && GemeloDeIntentado()) {
            SesionEnCurso = InicioAnillo(SesionEnCurso);
            continue;
        }
        AnilloIntentado = SesionEnCurso;
        TextoProgresoGen(SesionEnCurso);
        d.AnilloEnMano = true;
        if (poner) ColocarAnilloGen(SesionEnCurso, -1);
        else MoverAnillo(d, SesionEnCurso);
        d.AnilloEnMano = false;
        FinRecorrido fin;
        if (!Resultado(d, poner, fin)) return fin;
    }
    return FinRecorrido::Terminado;
}

// --- The two single-session modes --------------------------------------------------------------

void AvisoSesionEditada(TControlGenerar &d, const char *clave, const char *defecto)
{
    Traducir(clave, defecto, BufferMensaje);
    CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
    d.BPararClick();
}

bool SesionValida(int s) { return s >= 0 && s <= UltimaSesion && Sesion(s); }

// The regeneration numbers the sessions afresh: the session the user chose is known again
// (RecordarSesion, motor/regenerar.h).
void ReencontrarSesionEditada(const SesionRecordada &e)
{
    if (e.linea == NINGUNO) return;
    const int nueva = ReencontrarSesion(e);
    if (SesionEditada == CopiaSesionEditada) SesionEditada = nueva;
    CopiaSesionEditada = nueva;
}

// The first unplaced session of s's line, or s itself when there is none.
int NoColocadaDeLaLinea(int s)
{
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Sesiones[i].Linea == Sesiones[s].Linea && Sesiones[i].Inicio == LIBRE) return i;
    return s;
}

void FinSesionEditada(TControlGenerar &d, int s)
{
    if (SinMemoria()) {
        PararPorMemoria(d);
        return;
    }
    if (EstadoGen == GenParar) {
        ParadoPorUsuario = 1;
        InformarNoColocable(s);
    } else {
        TerminarGeneracion(d);
    }
}

// --- Preparation ---------------------------------------------------------------------------------

void VaciarTextosLibres()
{
    for (int i = 0; i < MaxTextosLibres; ++i) {
        std::memset(&TextosLibres[i], 0, sizeof TextosLibres[i]);
        TextosLibres[i].Inicio = LIBRE;
    }
}

bool HayTextosLibres()
{
    for (int i = 0; i < MaxTextosLibres; ++i)
        if (TextosLibres[i].Inicio != LIBRE) return true;
    return false;
}

// The free-text question of a run that keeps the solution; false when the user cancelled.
bool PreguntarTextosLibres()
{
    if ((ModoGen != ModoGeneracion::PonerNoColocadas && ModoGen != ModoGeneracion::PonerTodas) || !HayTextosLibres()) return true;
    Traducir("SHayTextosLibres", "Esta soluci\xF3n contiene textos libres. \xBF" "Conservarlos?", BufferMensaje);
    const int r = CajaMensaje(BufferMensaje, TituloAdvertencia, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (r == IDCANCEL) return false;
    if (r == IDNO) VaciarTextosLibres();
    return true;
}

// The incidents table of the run, in the working folder; null when it is not there.
std::unique_ptr<TTabla> TablaIncidencias()
{
    auto t = std::make_unique<TTabla>();
    t->SetDatabaseName(CarpetaTrabajo);
    t->SetTableName("Inciden.dbf");
    if (!archivos::Existe(t->Ruta())) return nullptr;
    return t;
}

void VaciarTablaIncidencias()
{
    if (auto t = TablaIncidencias()) {
        t->Open();
        t->EmptyTable();
        t->Close();
    }
}

bool HayIncidencias()
{
    auto t = TablaIncidencias();
    if (!t) return false;
    t->Open();
    const bool hay = !t->IsEmpty();
    t->Close();
    return hay;
}

} // namespace

// --- Random numbers ------------------------------------------------------------------------------

int Azar(int n)
{
    if (n <= 0) return 0;
    return static_cast<int>(Generador()() % static_cast<std::uint32_t>(n));
}

void SembrarAzar(std::uint32_t semilla) { Generador().seed(semilla); }

void FijarSemillaGen(std::uint32_t semilla)
{
    semillaFija = true;
    semillaGen = semilla;
}

void SemillaGenDelReloj() { semillaFija = false; }

void ReiniciarGeneracion()
{
    EstadoGen = GenCorriendo;
    SesionEnCurso = SesionReanudacion = AnilloIntentado = CopiaSesionEditada = -1;
    DesdeSolucion = 0;
    PasadaRepaso = ParadoPorUsuario = 0;
    MarcaPausa = 0;
    IncidenciaAnotada = 0;
    EsModoPoner = 1;
    MemoriaBusqueda = 0;
    EsPonerTodas = 1;
    ModoGen = ModoGeneracion::Ninguno;
    FormGenerar = nullptr;
    paradaPorMemoria = false;
    SemillaGenDelReloj();
    SembrarAzar(SemillaArranque);
}

bool MotorListo(TControlGenerar &d)
{
    if (Requerido<MotorGeneracion>(NombreMotorGeneracion)) return true;
    d.BPararClick();
    return false;
}

// --- Launch ----------------------------------------------------------------------------------------

void PrepararLanzamiento(ModoGeneracion modo)
{
    VaciarCachesProfes();
    SembrarAzar(SemillaLanzamiento());
    ModoGen = modo;
    AnilloIntentado = -1;
    EsPonerTodas = modo == ModoGeneracion::PonerTodas ? 1 : 0;
    IncidenciaAnotada = 0;
    VaciarIncidencias();
    VaciarTablaIncidencias();
}

void LanzarGeneracion(ModoGeneracion modo, const TEleccionAsistenteGen *eleccion)
{
    if (DatosGeneracion *datos = Instalado<DatosGeneracion>()) {
        datos->GuardarDatos();
        datos->CargarTablaAsig();
    }
    PrepararLanzamiento(modo);
    {
        TControlGenerar dialogo;
        FormGenerar = &dialogo;
        dialogo.FormCreate();
        if (eleccion) AplicarPresetGen(dialogo, *eleccion);
        if (ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>()) sv->MostrarDialogo(dialogo);
        dialogo.Cerrar();
        FormGenerar = nullptr;
    }
    if (auto t = TablaIncidencias()) EscribirIncidencias(CarpetaTrabajo);
    // Read after the dialog: it ran the event loop, and the window may be gone.
    ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>();
    if (!HayErrores && sv && !sv->HayMarcoSoluc()) sv->AbrirMarcoSoluc();
    if (HayIncidencias() && sv) sv->MostrarIncidencias();
}

// --- Preparation ---------------------------------------------------------------------------------

void PrepararGeneracion(TControlGenerar &d)
{
    ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>();
    if (SolucModificada) {
        Traducir("SSolucActModif", "Soluci\xF3n actual han sido modificada. \xBFSalvar?", BufferMensaje);
        const int r = CajaMensaje(BufferMensaje, TituloAdvertencia, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (r == IDCANCEL) {
            d.Botones(true, false, false, true);
            return;
        }
        if (r == IDYES && sv) sv->SalvarDatos();
    }
    DesdeSolucion = 0;
    PasadaRepaso = 0;
    HaySolucion = 1;
    if (sv) sv->ActualizarTitulo();
    if (UsarMediasHoras) {
        ContigIni = 2;
        ContigFin = 0;
    }
    RehacerClaves = 1;
    // A run the checks refuse leaves the timetable the user had, not an empty one.
    const CopiaSolucion anterior;
    VaciarSolucion(1);
    if (!AsignaClaves()) return anterior.Devolver();
    RehacerClaves = 0;
    if (!Numerar()) {
        anterior.Devolver();
        d.Cerrar();
        if (sv) sv->MostrarMarcoDatos(0);
        return;
    }
    if (!Apilar()) {
        anterior.Devolver();
        d.Cerrar();
        return;
    }
    SesionesActualizadas = 1;
    SesionEnCurso = UltimaSesion;
    EjecutarPonerTodas(d);
    RehacerClaves = 1;
}

int PrepararDesdeSolucion()
{
    DesdeSolucion = 1;
    if (!HaySolucion) {
        Traducir("SNoHaySoluc", "No hay soluci\xF3n en memoria.", BufferMensaje);
        CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (NumLineasAsig < 1) {
        Traducir("SNoHayAsig", "No hay asignaturas para colocar.", BufferMensaje);
        CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (!PreguntarTextosLibres()) return 0;
    const int reorganizar = ReorganizarAutomat;
    ReorganizarAutomat = 0;
    MotorGeneracion *motor = Requerido<MotorGeneracion>(NombreMotorGeneracion);
    const SesionRecordada elegida = RecordarSesion(CopiaSesionEditada);
    const int res = motor ? motor->Regenerar() : 0;
    ReorganizarAutomat = reorganizar;
    if (res) ReencontrarSesionEditada(elegida);
    return res ? 1 : 0;
}

// --- The loops -------------------------------------------------------------------------------------

void EjecutarPonerTodas(TControlGenerar &d)
{
    if (Recorrer(d, Bucle::PonerTodas) != FinRecorrido::Terminado) return;
    RepasarNoColocadas(d);
    if (!paradaPorMemoria) TerminarGeneracion(d);
}

void EjecutarPonerNoColocadas(TControlGenerar &d)
{
    if (Recorrer(d, Bucle::PonerNoColocadas) == FinRecorrido::Terminado && PasadaRepaso == 0)
        TerminarGeneracion(d);
}

void EjecutarPonerDesplazadas(TControlGenerar &d)
{
    if (Recorrer(d, Bucle::PonerDesplazadas) == FinRecorrido::Terminado) TerminarGeneracion(d);
}

void EjecutarMoverNoCondic(TControlGenerar &d)
{
    if (Recorrer(d, Bucle::MoverNoCondic) == FinRecorrido::Terminado) TerminarGeneracion(d);
}

void EjecutarMoverMarcadas(TControlGenerar &d)
{
    if (Recorrer(d, Bucle::MoverMarcadas) == FinRecorrido::Terminado) TerminarGeneracion(d);
}

void EjecutarPonerEditada(TControlGenerar &d, int s)
{
    EsModoPoner = 1;
    if (!MotorListo(d)) return;
    // As at the start of a walk: "&Generar" after the session found no place (or was skipped)
    // tries it afresh, instead of a search that gives up at once on the stop left from before.
    EstadoGen = GenCorriendo;
    if (!SesionValida(s)) {
        AvisoSesionEditada(d, "SNoSesEdit", "No hay sesi\xF3n editada");
        return;
    }
    if (Sesiones[s].Inicio != LIBRE) s = NoColocadaDeLaLinea(s);
    if (Sesiones[s].Inicio != LIBRE) {
        AvisoSesionEditada(d, "SSesEditColoc", "La sesi\xF3n editada ya est\xE1 colocada");
        return;
    }
    TextoProgresoGen(s);
    d.AnilloEnMano = true;
    ColocarAnilloGen(s, -1);
    d.AnilloEnMano = false;
    FinSesionEditada(d, s);
}

void EjecutarMoverEditada(TControlGenerar &d, int s)
{
    EsModoPoner = 0;
    if (!MotorListo(d)) return;
    EstadoGen = GenCorriendo;
    if (!SesionValida(s)) {
        AvisoSesionEditada(d, "SNoSesEdit", "No hay sesi\xF3n editada");
        return;
    }
    if (Sesiones[s].Inicio < 0) {
        AvisoSesionEditada(d, "SSesEditnoColoc", "La sesi\xF3n editada no est\xE1 colocada");
        return;
    }
    TextoProgresoGen(s);
    d.AnilloEnMano = true;
    MoverAnillo(d, s);
    d.AnilloEnMano = false;
    FinSesionEditada(d, s);
}

void MoverAnillo(TControlGenerar &d, int s)
{
    TSesion &m = Sesiones[s];
    const int base = BaseAnillo(m);
    RecorrerAnillo(s, [](int i) {
        Sesiones[i].ProfeElegidoPrevio = Sesiones[i].ProfeElegido;
        Sesiones[i].AulaElegidaPrevia = Sesiones[i].AulaElegida;
    }, UltimaSesion);
    QuitarAnillo(s);
    d.RefrescarCuadritos();
    ColocarAnilloGen(s, base);
    if (Sesiones[s].Inicio >= 0) return;
    RecorrerAnillo(s, [](int i) {
        Sesiones[i].ProfeElegido = Sesiones[i].ProfeElegidoPrevio;
        Sesiones[i].AulaElegida = Sesiones[i].AulaElegidaPrevia;
    }, UltimaSesion);
    ColocarAnillo(s, base);
    d.RefrescarCuadritos();
}

int IncumpleCriterios(int p)
{
    const TSesion &m = Sesiones[p];
    // The criteria take a ring's start cell and add the member's offset; handing them the start
    // less the offset makes them judge the member at its own cell.
    const int c = m.Inicio - CeldasUnidad() * m.Desplazamiento;
    if (ComprobarPreferencias(m, c, PreferIni) == 2) return 0;
    const bool cumple = ComprobarPonderAlta(m, c, PonderIni) == 1 &&
                        MedirAlternancia(m, m.Inicio, static_cast<signed char>(AlterFin)) >= AlterFin &&
                        ComprobarContiguidad(m, c, ContigSinHuecos) == 1 &&
                        ComprobarPreferencias(m, c, PreferIni) == 1 &&
                        ComprobarMinSesProf(-1, &m, c, MinSesProf) == 1;
    return cumple ? 0 : 1;
}

// --- Review, progress, end -----------------------------------------------------------------------

int ContarNoColocadas()
{
    int n = 0;
    for (int i = 0; i <= UltimaSesion; ++i)
        if (LineaReal(Sesiones[i]) && Sesiones[i].Inicio == LIBRE) ++n;
    return n;
}

void RepasarNoColocadas(TControlGenerar &d)
{
    if (ContarNoColocadas() > UltimaSesion / 10) return;
    d.Botones(false, true, false, false);
    SesionEnCurso = UltimaSesion;
    PasadaRepaso = 1;
    Potencia = 1;
    EjecutarPonerNoColocadas(d);
    PasadaRepaso = 0;
}

void TextoProgresoGen(int s)
{
    if (!FormGenerar || s < 0 || s > UltimaSesion) return;
    TControlGenerar &d = *FormGenerar;
    d.PonerEtiqueta(Repintado::labTotSes, std::to_string(UltimaSesion + 1));
    // Shown at once: an advanced run reads "0" until its search finds a combination.
    d.PonerEtiqueta(Repintado::labCombEncontradas, "0");
    d.PonerEtiqueta(Repintado::labActSes, std::to_string(s + 1));
    int u = 0;
    if (ModoGen == ModoGeneracion::PonerTodas) {
        u = s;
        for (int i = s + 1; i <= UltimaSesion; ++i)
            if (LineaReal(Sesiones[i]) && Sesiones[i].Inicio == LIBRE) ++u;
    } else {
        u = ContarNoColocadas();
    }
    d.PonerEtiqueta(Repintado::labSinColSes, std::to_string(u));

    std::string banner =
        PasadaRepaso == 1 ? TextoMensaje("SRepasando1", "*\n * *   R E P A S A N D O   1  * *\n")
        : DesdeSolucion   ? TextoMensaje("SRegenerando", "*\n * *   R E G E N E R A N D O   * *\n")
                          : TextoMensaje("Sgenerando", "*\n * *     G E N E R A N D O     * *\n");
    char descripcion[64];
    TextoSesion(Sesiones[s], descripcion);
    banner.append("* ").append(descripcion).append("  *\n*");
    d.PonerEtiqueta(Repintado::labTextoGen, banner);
}

void AtenderMensajes(TControlGenerar &d)
{
    // The search calls this many times a second, while the figure changes only when a level takes
    // or frees memory: its text is kept from the call before (rewritten when the figure moved),
    // compared in place with the label's, and the label is rewritten and repainted when they differ.
    static int memoriaTexto = 0;
    static char texto[24];
    static std::size_t largo = 0;
    if (largo == 0 || memoriaTexto != MemoriaBusqueda) {
        memoriaTexto = MemoriaBusqueda;
        largo = static_cast<std::size_t>(std::to_chars(texto, texto + sizeof texto, MemoriaBusqueda * 100).ptr - texto);
    }
    const std::string &etiqueta = d.labMemDisp;
    const bool igual = etiqueta.size() == largo && std::memcmp(etiqueta.data(), texto, largo) == 0;
    if (!igual) d.PonerEtiqueta(Repintado::labMemDisp, std::string(texto, largo));
    AtenderEventos();
}

void AtenderMensajes()
{
    if (FormGenerar) AtenderMensajes(*FormGenerar);
    else AtenderEventos();
}

void AtenderDialogoSiToca()
{
    // Only the search moves the memory figure: these steps leave the dialog's label alone, so the
    // figure the end of a run shows stays while its backup is written.
    if (FormGenerar && TocaAtenderEventos()) AtenderEventos();
}

void TerminarGeneracion(TControlGenerar &d)
{
    if (ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>()) sv->Pitido();
    d.PonerEtiqueta(Repintado::labActSes, "0");
    d.PonerEtiqueta(Repintado::labMemDisp, "1048576");
    int n = 0;
    for (int i = 0; i <= UltimaSesion; ++i) {
        TSesion &s = Sesiones[i];
        if (!LineaReal(s) || s.Inicio != LIBRE) continue;
        ++n;
        if (s.Aula == INDETERMINADO) s.AulaElegida = NINGUNO;
        if (s.Profe == INDETERMINADO) s.ProfeElegido = NINGUNO;
    }
    d.PonerEtiqueta(Repintado::labSinColSes, std::to_string(n));
    d.PonerEtiqueta(Repintado::labTextoGen, " \n* * *   F I N   * * * ");
    MarcaPausa = 0;
    HaySolucion = 1;
    SolucModificada = 1;
    // The end shows before the backup is written, which takes a while on a large school.
    AtenderEventos();
    if (auto *s = Requerido<ServiciosDatosGen>("el m\xF3" "dulo de datos")) s->EscribirRespaldo();
    d.Botones(false, false, false, true);
}
