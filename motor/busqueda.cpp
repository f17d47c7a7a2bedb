#include "motor/busqueda.h"

#include "motor/anillos.h"
#include "motor/avisos.h"
#include "motor/cachebusqueda.h"
#include "motor/combinaciones.h"
#include "motor/condanillo.h"
#include "motor/controlgen.h"
#include "motor/criterios.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "plataforma/servicio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

int Conflictos[MaxConflictos] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

bool IndiceSesion(int i) { return i >= 0 && i < MaxSesiones; }

// Whether some member of the ring of s satisfies f.
// Members marked in the chain since the last clear: a sweep clears only these.
std::vector<int> marcadosEnCadena;
// Set when the list grew past its bound without a clear: the next clear walks every session.
bool cadenaDesbordada = false;

template <typename F> bool AlgunMiembro(int s, F f)
{
    bool hay = false;
    RecorrerAnillo(s, [&](int k) { hay = hay || f(k); });
    return hay;
}

// The conflict list of the evaluation in hand while EvaluarInicio runs within a sweep. It starts
// empty and only AnadirConflicto writes it then, each ring at the first free entry: the entries in
// use are counted and the rings among the first ConflictosVistos marked by identity (listado[id]
// == sello), so that asking whether a ring is listed is one look-up instead of a pass over the list.
struct ListaEvaluada {
    int *lista = nullptr;
    int n = 0;
    unsigned sello = 0;
    std::vector<unsigned> listado;
};
ListaEvaluada listaEvaluada;

void AbrirListaEvaluada(int *lista)
{
    ListaEvaluada &l = listaEvaluada;
    if (l.listado.empty()) l.listado.assign(MaxSesiones, 0);
    if (++l.sello == 0) {
        std::fill(l.listado.begin(), l.listado.end(), 0);
        l.sello = 1;
    }
    l.lista = lista;
    l.n = 0;
}

// Closes the list when the evaluation returns.
struct ListaAbierta {
    ~ListaAbierta() { listaEvaluada.lista = nullptr; }
};

} // namespace

int ExtensionMiembro(const TSesion &m)
{
    const int unidad = CeldasUnidad();
    return m.Longitud > unidad ? m.Longitud : (m.Tamano - m.Posicion) * unidad;
}

int AnadirConflicto(int *lista, int s)
{
    if (!IndiceSesion(s)) return 0;
    int cabeza = CabezaAnillo(s);
    const auto listadoFresco = [&] {
        return AlgunMiembro(cabeza, [&](int k) {
            for (int i = 0; i < ConflictosVistos; ++i)
                if (lista[i] == k) return true;
            return false;
        });
    };
    bool listado;
    if (lista == listaEvaluada.lista && BarridoCachesAbierto()) {
        ListaEvaluada &l = listaEvaluada;
        const int id = IdentidadAnillo(cabeza);
        listado = l.listado[static_cast<std::size_t>(id)] == l.sello;
        if (VerificarCachesBusqueda) {
            ComprobarCache(listado == listadoFresco());
            ComprobarCache(l.n == NumConflictos(lista));
        }
        if (listado || l.n >= MaxConflictos) return 0;
        lista[l.n] = cabeza;
        if (l.n < ConflictosVistos) l.listado[static_cast<std::size_t>(id)] = l.sello;
        ++l.n;
        return 1;
    }
    if (BarridoCachesAbierto()) {
        // Within a sweep a ring is known by its identity: no walk of its members.
        const int id = IdentidadAnillo(cabeza);
        listado = false;
        // The kept identities are read straight from their table; one not kept yet is computed
        // (which may fill the table, read again after it).
        const RespuestaBarrido *ids = IdentidadesGuardadas;
        int tam = VerificarCachesBusqueda ? 0 : TamRespuestasGuardadas;
        for (int i = 0; i < ConflictosVistos && !listado; ++i) {
            const int e = lista[i];
            if (!IndiceSesion(e)) continue;
            if (e < tam && ids[e].barrido == BarridoEnCurso) {
                listado = ids[e].valor == id;
            } else {
                listado = IdentidadAnillo(e) == id;
                ids = IdentidadesGuardadas;
                tam = VerificarCachesBusqueda ? 0 : TamRespuestasGuardadas;
            }
        }
        if (VerificarCachesBusqueda) ComprobarCache(listado == listadoFresco());
    } else {
        listado = listadoFresco();
    }
    if (listado) return 0;
    for (int i = 0; i < MaxConflictos; ++i)
        if (lista[i] == -1) {
            lista[i] = cabeza;
            return 1;
        }
    return 0;
}

int NumConflictos(const int *lista)
{
    int n = 0;
    while (n < MaxConflictos && lista[n] != -1) ++n;
    return n;
}

void MarcarEnCadena(int s)
{
    RecorrerAnillo(s, [](int k) {
        if (!LineaReal(Sesiones[k])) return;
        Sesiones[k].Marcas |= MarcaEnCadena;
        if (marcadosEnCadena.size() >= static_cast<std::size_t>(MaxSesiones)) {
            marcadosEnCadena.clear();
            cadenaDesbordada = true;
        }
        marcadosEnCadena.push_back(k);
    });
}

void DesmarcarEnCadena(int s)
{
    RecorrerAnillo(s, [](int k) {
        if (LineaReal(Sesiones[k])) Sesiones[k].Marcas &= MarcaFija | MarcaMarcada;
    });
}

bool EnCadena(int s) { return IndiceSesion(s) && (Sesiones[s].Marcas & MarcaEnCadena) != 0; }

namespace {

// What a sweep asks of a whole ring and never changes within it (lines, lengths and rooms of the
// members are data): kept per session, from a walk of its ring at the first question of the sweep.
struct DatosAnillo {
    unsigned barrido = 0;
    bool cerrado = false;          // the walk from the session came back to it
    std::vector<std::uint64_t> pares; // (line, length) of every member, sorted, without repeats
    std::uint64_t firma = 0;          // one bit per pair: a ring whose bits are not all in another's
                                      // cannot have all its pairs there
    int propio = -1;                  // another member of a closed ring whose entry holds the data
};
TablaBarrido<DatosAnillo> datosAnillos;

// The ring's data within the open sweep; null outside one.
const DatosAnillo *DatosDelAnillo(int s)
{
    const unsigned barrido = NumeroBarrido();
    if (barrido == 0) return nullptr;
    DatosAnillo *e = datosAnillos.Entrada(s, SesionesEnUso());
    if (!e) return nullptr;
    DatosAnillo &d = *e;
    if (d.barrido == barrido) {
        if (d.propio < 0) return &d;
        return datosAnillos.Entrada(d.propio, SesionesEnUso());
    }
    d.barrido = barrido;
    d.propio = -1;
    d.pares.clear();
    d.firma = 0;
    static std::vector<int> miembros;
    miembros.clear();
    d.cerrado = RecorrerAnillo(s, [&d](int k) {
        const TSesion &m = Sesiones[k];
        const std::uint64_t par = static_cast<std::uint64_t>(static_cast<std::uint32_t>(m.Linea)) << 32 |
                                  static_cast<std::uint32_t>(m.Longitud);
        d.pares.push_back(par);
        d.firma |= std::uint64_t{1} << ((par * 0x9E3779B97F4A7C15ULL) >> 58);
        miembros.push_back(k);
    });
    std::sort(d.pares.begin(), d.pares.end());
    d.pares.erase(std::unique(d.pares.begin(), d.pares.end()), d.pares.end());
    // Walked from any member, a closed ring gives the same data: its members read this entry.
    if (d.cerrado)
        for (int k : miembros)
            if (k != s)
                if (DatosAnillo *o = datosAnillos.Entrada(k, SesionesEnUso()); o && o->barrido != barrido) {
                    o->barrido = barrido;
                    o->propio = s;
                }
    return &d;
}

int AnillosGemelosFresco(int a, int b)
{
    // Each walk stops at its answer: the first member of a without a match in b, the first match.
    const auto tienePar = [b](int p) {
        const TSesion &sp = Sesiones[p];
        bool par = false;
        RecorrerAnillo(b, [&](int k) {
            par = Sesiones[k].Linea == sp.Linea && Sesiones[k].Longitud == sp.Longitud;
            return !par;
        });
        return par;
    };
    bool todos = true;
    RecorrerAnillo(a, [&](int p) {
        todos = tienePar(p);
        return todos;
    });
    return todos ? 1 : 0;
}

} // namespace

int AnillosGemelos(int a, int b)
{
    if (a < 0 || b < 0) return 0;
    if (a == b) return 1;
    if (!IndiceSesion(a) || !IndiceSesion(b)) return 0;
    // Against a ring of one, every member of a must match b itself; a ring of one is matched in
    // one walk of b. Within a sweep, larger closed rings compare by their sets of (line, length)
    // pairs.
    const TSesion &sb = Sesiones[b];
    if (sb.Siguiente == b) {
        bool todos = true;
        RecorrerAnillo(a, [&](int p) {
            todos = Sesiones[p].Linea == sb.Linea && Sesiones[p].Longitud == sb.Longitud;
            return todos;
        });
        return todos ? 1 : 0;
    }
    if (Sesiones[a].Siguiente == a) return AnillosGemelosFresco(a, b);
    // Questions come mostly about one ring a in a row (a member against the rings in its cells):
    // a's data are kept from the question before while the sweep lasts (entries do not move then).
    static int ultimaA = -1;
    static unsigned barridoA = 0;
    static const DatosAnillo *datosA = nullptr;
    if (a != ultimaA || barridoA != NumeroBarrido()) {
        datosA = DatosDelAnillo(a);
        ultimaA = a;
        barridoA = NumeroBarrido();
    }
    const DatosAnillo *da = datosA;
    const DatosAnillo *db = da && da->cerrado ? DatosDelAnillo(b) : nullptr;
    if (db && db->cerrado) {
        const int gemelos = (da->firma & ~db->firma) == 0 && da->pares.size() <= db->pares.size() &&
                                    std::includes(db->pares.begin(), db->pares.end(), da->pares.begin(),
                                                  da->pares.end())
                                ? 1
                                : 0;
        if (VerificarCachesBusqueda) ComprobarCache(gemelos == AnillosGemelosFresco(a, b));
        return gemelos;
    }
    return AnillosGemelosFresco(a, b);
}

// --- The search ----------------------------------------------------------------------------------

bool BastaPrimerConflicto = false;
unsigned char PotenciaActual = 0;
unsigned char MinSesProfActual = 0;
int EnArbol = 0;
TNodoBusqueda *RaizBusqueda = nullptr;

namespace {

bool Concreto(int ref) { return ref >= 0 && ref < INDETERMINADO; }

int CeldasDiaBusqueda() { return 2 * NumHoras; }

// Rooms the search took rings out of since the last reset of their cells: a sweep resets only
// these instead of every room. A room's flag says whether it is in the list.
std::vector<int> aulasConRetiradas;
std::vector<char> aulaAnotada;

// The work tables of the evaluations: within a sweep nothing else writes them, so once a table
// has been cleared whole in the sweep, each later clear resets only the entries written since (the
// rooms given, the teachers counted).
std::vector<int> aulasAsignadas;
std::vector<int> profesConAlumnos;
bool eleccionLimpia = false, alumnosLimpios = false;

// The merged marks of each line the candidate cells are drawn from. They depend only on the data,
// never on the placements: a mask is kept with a copy of everything it was built from (the week
// marks and codes of the teacher, group and room of each line merged, the lines' codes, the week's
// shape) and reused, in later sweeps too, while those compare equal; within a sweep, once checked,
// it is trusted. A connected line's mask merges every line of its connection. Outside a sweep
// nothing is kept.
struct MascaraGuardada {
    unsigned barrido = 0;   // the sweep that last checked it
    std::vector<char> fuentes;
    char marcas[NumCeldasSemana];
};
TablaBarrido<std::unique_ptr<MascaraGuardada>> mascarasLineas;
// The lines of each connection, in order, gathered once per sweep that asks for one.
std::vector<std::vector<int>> lineasConexion(1000);
std::vector<int> conexionesAnotadas;   // the connections with lines in lineasConexion
unsigned barridoConexiones = 0;
bool enBarrido = false;

void AnotarAula(int id)
{
    if (id < 0 || id >= MaxAulas || id >= NumAulas) return;
    if (aulaAnotada.empty()) aulaAnotada.assign(MaxAulas, 0);
    if (aulaAnotada[static_cast<std::size_t>(id)]) return;
    aulaAnotada[static_cast<std::size_t>(id)] = 1;
    aulasConRetiradas.push_back(id);
}

// Takes the ring of s out and returns its base cell (-1 when it was not placed). The rooms it
// frees are noted for the reset of their cells.
int QuitarAnilloBusqueda(int s)
{
    int base = -1;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &m = Sesiones[k];
        if (!LineaReal(m)) return;
        for (int id : {m.AulaReasig, m.Aula, m.AulaElegida}) AnotarAula(id);
        if (base < 0 && m.Inicio >= 0) base = BaseAnillo(m);
    });
    QuitarAnillo(s);
    RefrescarCuadritos();
    return base;
}

// The members each ring the search took out of the way held a cell when it was taken out. A ring
// part placed (a regeneration keeps the members whose cells still fit and leaves a newcomer out)
// goes back as it was: neither completed nor lost when the newcomer has no room at its cell.
// Per session: 0 not noted (a ring put back without having been taken out goes back whole),
// 1 placed when taken out, 2 already out. A ring put back forgets its notes.
std::vector<unsigned char> puestoAlApartar;

int ApartarDelCamino(int s)
{
    if (puestoAlApartar.empty()) puestoAlApartar.assign(MaxSesiones, 0);
    RecorrerAnillo(s, [](int k) { puestoAlApartar[k] = LineaReal(Sesiones[k]) && Sesiones[k].Inicio >= 0 ? 1 : 2; });
    return QuitarAnilloBusqueda(s);
}

void DevolverAlSitio(int s, int base)
{
    const auto puesto = [](int k) { return puestoAlApartar.empty() || puestoAlApartar[k] != 2; };
    bool entero = true;
    RecorrerAnillo(s, [&](int k) { entero = entero && (!LineaReal(Sesiones[k]) || puesto(k)); });
    if (!(entero && ColocarAnillo(s, base)))
        RecorrerAnillo(s, [&](int k) {
            if (LineaReal(Sesiones[k]) && puesto(k)) ColocarMiembro(Sesiones[k], k, base);
        });
    if (!puestoAlApartar.empty()) RecorrerAnillo(s, [](int k) { puestoAlApartar[k] = 0; });
}

void VaciarArray(TNodoBusqueda *nodos)
{
    for (int i = 0; i < NodosPorArray; ++i) nodos[i] = {-1, -1, -1, nullptr};
}

// --- EvaluarInicio's steps ---

struct PlanReparto;
// Within a sweep the rooms the last evaluation's sharing plan gave open aulasAsignadas (planAplicado,
// its first enPlan entries; null when they do not). The next evaluation's clear is then left
// pending (olvidoPendiente) until its own plan is known: the same plan again keeps those rooms
// with their teachers and only the entries after them are cleared.
const PlanReparto *planAplicado = nullptr;
std::size_t enPlan = 0;
bool olvidoPendiente = false;

void OlvidarEleccionAulasYa()
{
    olvidoPendiente = false;
    planAplicado = nullptr;
    if (eleccionLimpia) {
        for (int i : aulasAsignadas) EleccionAulas[i].ProfeAsignado = NINGUNO;
    } else {
        for (int i = 0; i < NumAulas; ++i) EleccionAulas[i].ProfeAsignado = NINGUNO;
    }
    aulasAsignadas.clear();
    // Outside a sweep every evaluation clears the table whole; within one, only the first.
    eleccionLimpia = enBarrido;
}

void OlvidarEleccionAulas()
{
    if (!EleccionAulas) return;
    if (eleccionLimpia && planAplicado) olvidoPendiente = true;
    else OlvidarEleccionAulasYa();
}

// What the sharing of rooms in a ring does, in order: the rooms given to teachers (room, teacher)
// and the rooms the '*'-room members take (member, room). With it, for the early refusal for want
// of a room, per '*'-room member (as in MiembrosReparto::sinAula): whether another '*'-room
// member's teacher is its own or its chosen one.
struct PlanReparto {
    std::vector<std::pair<int, int>> dadas, elegidas;
    std::vector<char> compartido;
    bool operator==(const PlanReparto &) const = default;
};

// The members of a ring that share rooms, in the order of the walk from one of them: those with a
// concrete room and those with a '*' room (members with a real line only), and apart those of a
// '*' teacher, whose chosen teacher the early refusal for want of a room reads. Within a sweep the
// plan of the sharing is kept with the count of changes to chosen teachers it was made at (they
// are the only data it reads that a sweep may change). With them, every member with a real line:
// those whose chosen rooms a refused evaluation clears.
struct MiembrosReparto {
    unsigned barrido = 0;
    std::vector<int> reales;
    std::vector<int> conAula, sinAula;
    std::vector<int> profeComodin;   // the members of a '*' teacher, whatever their room
    PlanReparto plan;
    bool conPlan = false;
    unsigned long long elegidosEn = 0;
};

// Moves whenever a sweep gives a session another chosen teacher: within a sweep only the undoing
// of a displaced ring does, putting back the teacher it had before.
unsigned long long cambiosElegidos = 0;

void MiembrosRepartoFrescos(int r, MiembrosReparto &e)
{
    e.reales.clear();
    e.conAula.clear();
    e.sinAula.clear();
    e.profeComodin.clear();
    RecorrerAnillo(r, [&](int k) {
        const TSesion &m = Sesiones[k];
        if (!LineaReal(m)) return;
        e.reales.push_back(k);
        if (Concreto(m.Aula)) e.conAula.push_back(k);
        else if (m.Aula == INDETERMINADO) e.sinAula.push_back(k);
        if (m.Profe == INDETERMINADO) e.profeComodin.push_back(k);
    });
}

// The same within a sweep, where lines and rooms do not change: kept per session walked from.
TablaBarrido<MiembrosReparto> miembrosReparto;

// The kept entry of r within a sweep, or (guardado false) one computed afresh.
MiembrosReparto &MiembrosDelReparto(int r, bool &guardado)
{
    static MiembrosReparto fresco;
    MiembrosReparto *e = miembrosReparto.Entrada(r, SesionesEnUso());
    guardado = e != nullptr;
    if (!e) {
        MiembrosRepartoFrescos(r, fresco);
        return fresco;
    }
    if (e->barrido != NumeroBarrido()) {
        MiembrosRepartoFrescos(r, *e);
        e->barrido = NumeroBarrido();
        e->conPlan = false;
    } else if (VerificarCachesBusqueda) {
        MiembrosRepartoFrescos(r, fresco);
        ComprobarCache(fresco.reales == e->reales && fresco.conAula == e->conAula &&
                       fresco.sinAula == e->sinAula && fresco.profeComodin == e->profeComodin);
    }
    return *e;
}

// A teacher's '*'-room members share the room of his concrete-room member (the last one met
// walking the ring, when several match). The concrete-room members' rooms are given in the order
// of the walk and the '*'-room members matched against them.
void PlanearReparto(const MiembrosReparto &miembros, PlanReparto &plan)
{
    struct Dada {
        int aula, profe, elegido;
    };
    static std::vector<Dada> dadas;
    dadas.clear();
    plan.dadas.clear();
    plan.elegidas.clear();
    const std::vector<int> &sinAula = miembros.sinAula;
    plan.compartido.assign(sinAula.size(), 0);
    for (std::size_t i = 0; i < sinAula.size(); ++i) {
        const int k = sinAula[i];
        const TSesion &m = Sesiones[k];
        plan.compartido[i] = std::any_of(sinAula.begin(), sinAula.end(), [&](int j) {
            const int t = ProfeDeAula(Sesiones[j]);
            return j != k && (t == m.Profe || t == m.ProfeElegido);
        });
    }
    for (int k : miembros.conAula) {
        const TSesion &m = Sesiones[k];
        int t = Concreto(m.Profe) ? m.Profe : Concreto(m.ProfeElegido) ? m.ProfeElegido : -1;
        if (t < 0) continue;
        if (m.Aula < NumAulas) plan.dadas.emplace_back(m.Aula, t);
        dadas.push_back({m.Aula, m.Profe, m.ProfeElegido});
    }
    if (dadas.empty()) return;
    for (int j : miembros.sinAula) {
        const TSesion &q = Sesiones[j];
        for (auto d = dadas.rbegin(); d != dadas.rend(); ++d)
            if ((Concreto(d->profe) && q.Profe == d->profe) || (Concreto(d->elegido) && q.ProfeElegido == d->elegido)) {
                plan.elegidas.emplace_back(j, d->aula);
                break;
            }
    }
}

// The plan of a ring's sharing, from its members as MiembrosDelReparto gave them: kept within a
// sweep while no chosen teacher changes (guardado), else worked out afresh.
const PlanReparto &PlanDelReparto(MiembrosReparto &miembros, bool guardado)
{
    static PlanReparto fresco;
    if (!guardado) {
        PlanearReparto(miembros, fresco);
        return fresco;
    }
    if (!miembros.conPlan || miembros.elegidosEn != cambiosElegidos) {
        if (planAplicado == &miembros.plan) planAplicado = nullptr;
        PlanearReparto(miembros, miembros.plan);
        miembros.elegidosEn = cambiosElegidos;
        miembros.conPlan = true;
    } else if (VerificarCachesBusqueda) {
        PlanearReparto(miembros, fresco);
        ComprobarCache(fresco == miembros.plan);
    }
    return miembros.plan;
}

// Whether the rooms' teachers and the rooms listed as given are those the plan alone gives.
bool SoloElPlan(const PlanReparto &plan)
{
    std::vector<int> esperados(static_cast<std::size_t>(std::max(NumAulas, 0)), NINGUNO);
    std::vector<int> dadas;
    for (const auto &[aula, profe] : plan.dadas)
        if (aula >= 0 && aula < NumAulas) {
            esperados[static_cast<std::size_t>(aula)] = profe;
            dadas.push_back(aula);
        }
    for (int i = 0; i < NumAulas; ++i)
        if (EleccionAulas[i].ProfeAsignado != esperados[static_cast<std::size_t>(i)]) return false;
    return dadas == aulasAsignadas;
}

void RepartirAulasAnillo(const PlanReparto &plan, bool guardado)
{
    if (olvidoPendiente && &plan == planAplicado) {
        // The rooms given since the plan's were free when given (a choice takes only a room no
        // teacher holds): clearing them leaves the plan's rooms as giving them again would.
        for (std::size_t i = enPlan; i < aulasAsignadas.size(); ++i)
            EleccionAulas[aulasAsignadas[i]].ProfeAsignado = NINGUNO;
        aulasAsignadas.resize(enPlan);
        olvidoPendiente = false;
        if (VerificarCachesBusqueda) ComprobarCache(SoloElPlan(plan));
    } else {
        if (olvidoPendiente) OlvidarEleccionAulasYa();
        for (const auto &[aula, profe] : plan.dadas) AsignarAulaEleccion(aula, profe);
        // Only a plan kept for the sweep stays where it is until the next evaluation.
        if (guardado && eleccionLimpia && EleccionAulas) {
            planAplicado = &plan;
            enPlan = aulasAsignadas.size();
        }
    }
    for (const auto &[miembro, aula] : plan.elegidas) Sesiones[miembro].AulaElegida = aula;
}

// The pupils each teacher has in the ring at its busiest moment. A session counts once, from its
// first unit over its whole span (its units follow one another with the same pupils); a teacher's
// sessions at different times of a connection column do not add up, those at the same time do.
void ContarAlumnosProfes(int r)
{
    if (!AlumnosProfAnillo) return;
    if (alumnosLimpios) {
        for (int t : profesConAlumnos) AlumnosProfAnillo[t] = 0;
    } else {
        std::fill(AlumnosProfAnillo, AlumnosProfAnillo + NumProfes, 0);
    }
    profesConAlumnos.clear();
    alumnosLimpios = enBarrido;
    struct Clase {
        int profe, desde, hasta, alumnos;
    };
    static std::vector<Clase> clases;
    clases.clear();
    RecorrerAnillo(r, [&](int k) {
        const TSesion &m = Sesiones[k];
        if (!LineaReal(m) || m.Posicion != 0) return;
        int t = Concreto(m.Profe) ? m.Profe : Concreto(m.ProfeElegido) ? m.ProfeElegido : -1;
        if (t < 0 || t >= NumProfes) return;
        const int desde = CeldasUnidad() * m.Desplazamiento;
        clases.push_back({t, desde, desde + std::max(1, ExtensionMiembro(m)), m.NALUM});
    });
    // A teacher with one class in the ring has its pupils alone; only a teacher with several
    // compares them.
    static std::vector<int> clasesDe;
    if (clasesDe.size() < static_cast<std::size_t>(NumProfes)) clasesDe.resize(static_cast<std::size_t>(NumProfes), 0);
    for (const Clase &a : clases) ++clasesDe[static_cast<std::size_t>(a.profe)];
    for (const Clase &a : clases) {
        int alumnos = a.alumnos;
        if (clasesDe[static_cast<std::size_t>(a.profe)] > 1) {
            alumnos = 0;
            for (const Clase &b : clases)
                if (b.profe == a.profe && b.desde <= a.desde && a.desde < b.hasta) alumnos += b.alumnos;
        }
        AlumnosProfAnillo[a.profe] = std::max(AlumnosProfAnillo[a.profe], alumnos);
        profesConAlumnos.push_back(a.profe);
    }
    for (const Clase &a : clases) clasesDe[static_cast<std::size_t>(a.profe)] = 0;
}

// Whether the ring with these members is sure to be refused at c for want of a room: one of its
// '*'-room members has no room of its pattern free there, whatever the members checked before it
// do. A member's check may give its chosen room to the ring's other '*'-room members of its
// teacher, so a member sharing its teacher with another is not answered here; and a ring with a
// '*' teacher not yet chosen is left to the walk, which notes an incident for it. The refusal is
// the walk's own: the search reads every refusal alike and the refused evaluation forgets the
// rooms chosen on its way, so answering it before the walk leaves the same state behind.
bool SinAulaSegura(const MiembrosReparto &miembros, const PlanReparto &plan, int c, unsigned char prefer)
{
    const std::vector<int> &sinAula = miembros.sinAula;
    const std::vector<char> &compartido = plan.compartido;
    for (std::size_t i = 0; i < sinAula.size(); ++i) {
        // A shared member is not answered whatever its rooms: they are not looked at.
        if (compartido[i] || !MiembroSinAulaLibre(sinAula[i], c, prefer)) continue;
        const std::vector<int> &comodin = miembros.profeComodin;
        return std::none_of(comodin.begin(), comodin.end(), [](int j) { return Sesiones[j].ProfeElegido == NINGUNO; });
    }
    return false;
}

// The hard check and the criteria of member k at the ring's start cell c.
bool MiembroAdmitido(int k, int c, unsigned char pond, unsigned char alter,
                     unsigned char contig, unsigned char prefer, int *conflictos)
{
    TSesion &m = Sesiones[k];
    // At level 0 no measure falls below the level: the measure is not taken.
    if (alter != 0 && MedirAlternancia(m, c, static_cast<signed char>(alter)) < alter) return false;
    int res = ComprobarCondicionesMiembro(k, c, conflictos, prefer);
    if (res > NodosPorArray) return false;   // a refusal code, or more rings than can move
    return ComprobarPonderAlta(m, c, pond) != 0 && ComprobarContiguidad(m, c, contig) != 0 &&
           ComprobarPreferenciasMiembro(k, c, prefer) != 0 &&
           ComprobarMinSesProf(-1, &m, c, MinSesProfActual) != 0;
}

// The '*'-room ring under evaluation whose pupils per teacher are still to be counted, or -1.
int anilloSinContar = -1;

// Forgets the count left pending when the evaluation ends.
struct CuentaPendiente {
    ~CuentaPendiente() { anilloSinContar = -1; }
};

// --- CandidatosInicio's steps ---

// The merged marks of the line (mode 0, then the further marks).
void MascaraBusquedaFresca(int linea, char *mascara)
{
    std::memset(mascara, '.', NumCeldasSemana);
    MascaraLineaAsig(LineasAsig[linea], mascara, 0);
    MascaraLineaAsig(LineasAsig[linea], mascara, 1);
}

bool LineaConexion(const TLineaAsig &l) { return l.NCON >= 1 && l.NCON <= 999; }

// The lines merged into the mask of linea, as MascaraLineaAsig walks them.
const std::vector<int> &LineasFundidas(int linea, std::vector<int> &sola)
{
    const TLineaAsig &l = LineasAsig[linea];
    if (!LineaConexion(l)) {
        sola.assign(1, linea);
        return sola;
    }
    if (barridoConexiones != NumeroBarrido()) {
        barridoConexiones = NumeroBarrido();
        for (int c : conexionesAnotadas) lineasConexion[c].clear();
        conexionesAnotadas.clear();
        for (int i = 0; i < NumLineasAsig; ++i)
            if (LineasAsig[i].ID != NINGUNO && LineaConexion(LineasAsig[i])) {
                std::vector<int> &lineas = lineasConexion[LineasAsig[i].NCON];
                if (lineas.empty()) conexionesAnotadas.push_back(LineasAsig[i].NCON);
                lineas.push_back(i);
            }
    }
    return lineasConexion[l.NCON];
}

// Counts the bytes of the sources of a mask, so that the copy is allocated once.
struct ContarFuentes {
    std::size_t n = 0;
    void operator()(const void *, std::size_t k) { n += k; }
};

// Writes the sources of a mask into a copy.
struct CopiarFuentes {
    std::vector<char> &v;
    void operator()(const void *p, std::size_t n)
    {
        const char *c = static_cast<const char *>(p);
        v.insert(v.end(), c, c + n);
    }
};

// Compares the sources of a mask with a copy, in place.
struct CompararFuentes {
    const std::vector<char> &v;
    std::size_t pos = 0;
    bool iguales = true;
    void operator()(const void *p, std::size_t n)
    {
        iguales = iguales && pos + n <= v.size() && std::memcmp(v.data() + pos, p, n) == 0;
        pos += n;
    }
};

template <typename F> void AnotarRecurso(F &anotar, const TRecurso *arr, int cap, int id)
{
    const bool hay = id >= 0 && id < cap;
    anotar(&hay, sizeof hay);
    if (!hay) return;
    anotar(arr[id].Cuadro, sizeof arr[id].Cuadro);
    anotar(arr[id].Condiciones, sizeof arr[id].Condiciones);
}

// Hands anotar everything the mask of linea is built from.
template <typename F> void FuentesMascara(int linea, F &anotar)
{
    anotar(&NumDias, sizeof NumDias);
    anotar(&NumHoras, sizeof NumHoras);
    static std::vector<int> sola;
    for (int i : LineasFundidas(linea, sola)) {
        const TLineaAsig &l = LineasAsig[i];
        anotar(&i, sizeof i);
        AnotarRecurso(anotar, Profes, MaxProfes, l.IdProfe);
        AnotarRecurso(anotar, Grupos, MaxGrupos, l.IdGrupo);
        AnotarRecurso(anotar, Aulas, MaxAulas, l.IdAula);
        anotar(l.Condiciones, sizeof l.Condiciones);
    }
}

// Whether the sources of the mask of linea are those copied in v.
bool MismasFuentes(int linea, const std::vector<char> &v)
{
    CompararFuentes comparar{v};
    FuentesMascara(linea, comparar);
    return comparar.iguales && comparar.pos == v.size();
}

// The line whose kept mask serves linea: every line of a connection merges the same lines, so
// they share the mask kept for the first of them.
int LineaDeMascara(int linea)
{
    if (!LineaConexion(LineasAsig[linea])) return linea;
    static std::vector<int> sola;
    const std::vector<int> &lineas = LineasFundidas(linea, sola);
    return lineas.empty() ? linea : lineas.front();
}

const char *MascaraBusqueda(int linea)
{
    static char fresca[NumCeldasSemana];
    if (enBarrido) linea = LineaDeMascara(linea);
    std::unique_ptr<MascaraGuardada> *guardada =
        enBarrido ? mascarasLineas.Entrada(linea, std::min(NumLineasAsig, MaxLineasAsig)) : nullptr;
    if (!guardada) {
        MascaraBusquedaFresca(linea, fresca);
        return fresca;
    }
    auto &g = *guardada;
    if (!g) g = std::make_unique<MascaraGuardada>();
    const unsigned barrido = NumeroBarrido();
    if (g->barrido == barrido) return g->marcas;
    if (g->barrido != 0 && MismasFuentes(linea, g->fuentes)) {
        if (VerificarCachesBusqueda) {
            MascaraBusquedaFresca(linea, fresca);
            ComprobarCache(std::memcmp(fresca, g->marcas, NumCeldasSemana) == 0);
        }
    } else {
        MascaraBusquedaFresca(linea, g->marcas);
        ContarFuentes contar;
        FuentesMascara(linea, contar);
        g->fuentes.clear();
        g->fuentes.reserve(contar.n);
        CopiarFuentes copiar{g->fuentes};
        FuentesMascara(linea, copiar);
    }
    g->barrido = barrido;
    return g->marcas;
}

int PasoInicio(const TSesion &m)
{
    if (UsarMediasHoras == 0) return 2;
    if (SesionesMitadHora == 0) return ExtensionMiembro(m) % 2 ? 1 : 2;
    return 1;
}

// AnadirCandidato for a cell known to carry the mark swept, with the answer of CabeEnDia for
// every member already known per position of the day (it does not depend on the day).
void Ofrecer(const bool *cabe, int d, int j, char *mascara, int *lista, int &cuenta)
{
    const int celda = d * CeldasDiaBusqueda() + j;
    mascara[celda] = 0;
    if (cabe[j]) lista[cuenta++] = celda;
}

// The six sweeps of one day, one mark each: 'o' from the start of the day, '.' from a random
// even position round to it, 'a' from the start, 'd' from the end down, then 'p' and 'x'. They
// visit the same positions (every paso-th), so one pass sorts the positions by their mark and
// each sweep offers its own in its order.
void CandidatosDia(const bool *cabe, int d, int paso, char *mascara, int *lista, int &cuenta)
{
    const int celdasDia = CeldasDiaBusqueda();
    constexpr char marcas[] = {'o', '.', 'a', 'd', 'p', 'x'};
    short posiciones[6][NumCeldasSemana];
    int cuantas[6] = {};
    const char *dia = mascara + d * celdasDia;
    for (int j = 0; j < celdasDia; j += paso) {
        const char *m = std::find(marcas, marcas + 6, dia[j]);
        if (m == marcas + 6) continue;
        const auto k = static_cast<std::size_t>(m - marcas);
        posiciones[k][cuantas[k]++] = static_cast<short>(j);
    }
    auto ofrecer = [&](int k, int desde, int hasta) {
        for (int i = desde; i < hasta; ++i) Ofrecer(cabe, d, posiciones[k][i], mascara, lista, cuenta);
    };
    ofrecer(0, 0, cuantas[0]);
    int r0 = Azar(celdasDia);
    if (r0 % 2) --r0;
    const int giro = static_cast<int>(std::lower_bound(posiciones[1], posiciones[1] + cuantas[1], r0) - posiciones[1]);
    ofrecer(1, giro, cuantas[1]);
    ofrecer(1, 0, giro);
    ofrecer(2, 0, cuantas[2]);
    for (int i = cuantas[3] - 1; i >= 0; --i) Ofrecer(cabe, d, posiciones[3][i], mascara, lista, cuenta);
    ofrecer(4, 0, cuantas[4]);
    ofrecer(5, 0, cuantas[5]);
}

// The cells from a position of the day that member m needs before the day ends: its length, or
// for a unit of a longer session the units up to that session's end.
int AlcanceEnDia(const TSesion &m)
{
    return m.Bloque == NINGUNO ? m.Longitud : CeldasUnidad() * (m.Tamano + m.Desplazamiento);
}

// Whether every member of the ring of r ends within the day from position j.
bool AnilloCabeEnDia(int r, int j)
{
    bool cabe = true;
    RecorrerAnillo(r, [&](int k) {
        if (cabe && LineaReal(Sesiones[k])) cabe = CabeEnDia(Sesiones[k], j);
    });
    return cabe;
}

// Subjects of 2 sessions in 3 days, 3 in 5 or 4 in 7 fall on alternate days from the first day.
bool DiasAlternos(int linea)
{
    int spw = AuxLineasAsig ? AuxLineasAsig[linea].SesionesSemana : 0;
    return (NumDias == 3 && spw == 2) || (NumDias == 5 && spw == 3) || (NumDias == 7 && spw == 4);
}

// --- Recurrir's steps ---

// The rings the tree holds, by identity: marcaArbol[id] == sello for each ring a node of the tree
// holds. Node arrays get their rings right after they are made and keep them until they are freed,
// so the marks are made again at the first question after an array was made or freed (or in a new
// sweep, where identities are new).
std::vector<unsigned> marcaArbol;
unsigned sello = 0;
unsigned long long cambiosArbol = 0, cambiosMarcados = ~0ull;
unsigned barridoMarcado = 0;
const TNodoBusqueda *raizMarcada = nullptr;

void MarcarArbol(const TNodoBusqueda *nodos)
{
    if (!nodos) return;
    for (int i = 0; i < NodosPorArray; ++i) {
        if (IndiceSesion(nodos[i].Anillo)) marcaArbol[static_cast<std::size_t>(IdentidadAnillo(nodos[i].Anillo))] = sello;
        MarcarArbol(nodos[i].Hijos);
    }
}

bool EnArbolMarcado(int s)
{
    if (cambiosMarcados != cambiosArbol || barridoMarcado != NumeroBarrido() || raizMarcada != RaizBusqueda) {
        if (marcaArbol.empty()) marcaArbol.assign(MaxSesiones, 0);
        if (++sello == 0) {
            std::fill(marcaArbol.begin(), marcaArbol.end(), 0);
            sello = 1;
        }
        MarcarArbol(RaizBusqueda);
        cambiosMarcados = cambiosArbol;
        barridoMarcado = NumeroBarrido();
        raizMarcada = RaizBusqueda;
    }
    return marcaArbol[static_cast<std::size_t>(IdentidadAnillo(s))] == sello;
}

// Whether the tree holds a ring of the list, walking the tree for each.
bool ConflictoEnArbolRecorrido()
{
    EnArbol = 0;
    for (int i = 0; i < NodosPorArray; ++i)
        if (Conflictos[i] != -1) AnilloEnArbol(RaizBusqueda, Conflictos[i]);
    return EnArbol != 0;
}

// The rings in the way may not include a ring the search is already placing or moving.
int DescartarSiEnArbol(int u)
{
    if (u < 1 || u > NodosPorArray) return u;
    if (!BarridoCachesAbierto()) return ConflictoEnArbolRecorrido() ? NoCabe : u;
    bool enArbol = false;
    for (int i = 0; i < NodosPorArray && !enArbol; ++i)
        enArbol = IndiceSesion(Conflictos[i]) && EnArbolMarcado(Conflictos[i]);
    if (VerificarCachesBusqueda) ComprobarCache(enArbol == ConflictoEnArbolRecorrido());
    return enArbol ? NoCabe : u;
}

bool RaizAvanzada(unsigned char profundidad)
{
    return GenAvanzada != 0 && profundidad == PotenciaActual;
}

void Puntuar(TNodoBusqueda *nodos)
{
    if (MotorAvanzado *a = Instalado<MotorAvanzado>()) a->PuntuarCombinacion(nodos);
}

struct Niveles {
    unsigned char pond, alter, contig, prefer;
};

// The ring fits at cell as the timetable stands. true when the walk stops (placed).
bool ColocarLibre(TNodoBusqueda &nodo, int celda, unsigned char profundidad, TNodoBusqueda *nodos)
{
    nodo.Destino = celda;
    if (RaizAvanzada(profundidad)) {
        if (ColocarAnillo(nodo.Anillo, celda)) {
            Puntuar(nodos);
            QuitarAnilloBusqueda(nodo.Anillo);
        }
        nodo.Destino = -1;
        return false;
    }
    if (!ColocarAnillo(nodo.Anillo, celda)) {
        nodo.Destino = -1;
        return false;
    }
    RefrescarCuadritos();
    MarcarEnCadena(nodo.Anillo);
    return true;
}

// Undoes a displacement attempt of nodo: its ring out, the displaced rings back.
void DeshacerIntento(TNodoBusqueda &nodo)
{
    QuitarAnilloBusqueda(nodo.Anillo);
    DesmarcarEnCadena(nodo.Anillo);
    DeshacerRama(nodo.Hijos);
    LiberarNodos(nodo.Hijos);
    nodo.Hijos = nullptr;
    nodo.Destino = -1;
}

// Rings are in the way of nodo's ring at cell: takes them out, places the ring and asks the next
// level to place them elsewhere. true when the walk stops (placed).
bool ColocarDesplazando(TNodoBusqueda &nodo, int celda, unsigned char profundidad,
                        const Niveles &n, TNodoBusqueda *nodos)
{
    nodo.Hijos = NuevosNodos();
    if (!nodo.Hijos) {
        AvisarMemoriaInsuf("EN RECURRE 2");
        EstadoGen = GenSaltar;
        SesionEnCurso = SesionAbandonada;
        return false;
    }
    for (int i = 0; i < NodosPorArray; ++i) nodo.Hijos[i].Anillo = Conflictos[i];
    for (int i = 0; i < NodosPorArray; ++i) {
        TNodoBusqueda &h = nodo.Hijos[i];
        if (h.Anillo == -1) continue;
        h.Origen = ApartarDelCamino(h.Anillo);
        RecorrerAnillo(h.Anillo, [](int k) {
            TSesion &m = Sesiones[k];
            if (!LineaReal(m)) return;
            m.AulaElegidaPrevia = m.AulaElegida;
            m.ProfeElegidoPrevio = m.ProfeElegido;
        });
    }
    int r = 0;
    if (ColocarAnillo(nodo.Anillo, celda)) {
        RefrescarCuadritos();
        MarcarEnCadena(nodo.Anillo);
        nodo.Destino = celda;
        r = Recurrir(nodo.Hijos, profundidad - 1, n.pond, n.alter, n.contig, n.prefer);
        if (r == 1 && RaizAvanzada(profundidad)) {
            Puntuar(nodos);
            r = 0;
        }
    }
    if (r == 1) return true;
    DeshacerIntento(nodo);
    return false;
}

// Whether an evaluation of ring r leaves nothing behind but its answer: no member has a '*'
// teacher or room (whose check chooses one or records an incident) or a chosen room (which a
// failed evaluation of the simple engine forgets).
bool SinEleccion(int r)
{
    return !AlgunMiembro(r, [](int k) {
        const TSesion &m = Sesiones[k];
        return LineaReal(m) && (m.Profe == INDETERMINADO || m.Aula == INDETERMINADO || m.AulaElegida != NINGUNO);
    });
}

// Walks the candidate cells of one node; true when its ring was placed.
bool ColocarNodo(TNodoBusqueda &nodo, int *lista, unsigned char profundidad, const Niveles &n,
                 TNodoBusqueda *nodos)
{
    CandidatosInicio(nodo.Anillo, lista);
    const int total = CeldasEnUso();
    for (int i = 0; i < total; ++i)
        if (lista[i] == nodo.Origen) lista[i] = -1;
    // At the last level a ring in the way only skips the cell.
    const bool basta = profundidad == 0 && SinEleccion(nodo.Anillo);
    for (int i = 0; i < total; ++i) {
        if (EstadoGen != GenCorriendo) return false;
        int celda = lista[i];
        if (celda == -1) continue;
        BastaPrimerConflicto = basta;
        int u = EvaluarInicio(nodo.Anillo, celda, n.pond, n.alter, n.contig, n.prefer, Conflictos);
        BastaPrimerConflicto = false;
        // At the last level a ring in the way skips the cell, whether the tree holds it or not.
        if (u > 0 && profundidad == 0) continue;
        u = DescartarSiEnArbol(u);
        if (u > NodosPorArray) continue;
        if (GenAvanzada != 0 && NumCombinaciones >= NumFilasCombinacion - 1) continue;
        if (u == 0 ? ColocarLibre(nodo, celda, profundidad, nodos)
                   : ColocarDesplazando(nodo, celda, profundidad, n, nodos))
            return true;
    }
    return false;
}

} // namespace

long long EvaluacionesBusqueda = 0;

int MemoriaListaCandidatos() { return 4 * NumDias * NumHoras; }

TNodoBusqueda *NuevosNodos()
{
    TNodoBusqueda *nodos = new (std::nothrow) TNodoBusqueda[NodosPorArray];
    if (!nodos) return nullptr;
    ++cambiosArbol;
    VaciarArray(nodos);
    MemoriaBusqueda += MemoriaArrayNodos;
    return nodos;
}

void LiberarNodos(TNodoBusqueda *nodos)
{
    if (!nodos) return;
    ++cambiosArbol;
    for (int i = 0; i < NodosPorArray; ++i) {
        LiberarNodos(nodos[i].Hijos);
        nodos[i].Hijos = nullptr;
    }
    delete[] nodos;
    MemoriaBusqueda -= MemoriaArrayNodos;
}

void ContarAlumnosPendientes()
{
    if (anilloSinContar < 0) return;
    const int r = anilloSinContar;
    anilloSinContar = -1;
    ContarAlumnosProfes(r);
}

int EvaluarInicio(int r, int c, unsigned char pond, unsigned char alter, unsigned char contig,
                  unsigned char prefer, int *conflictos)
{
    if (c == -1 || !IndiceSesion(r)) return NoCabe;
    std::fill(conflictos, conflictos + MaxConflictos, -1);
    const ListaAbierta abierta;
    if (BarridoCachesAbierto()) AbrirListaEvaluada(conflictos);
    OlvidarEleccionAulas();
    ++EvaluacionesBusqueda;
    AtenderMensajesSiToca();
    // The search sets BastaPrimerConflicto only for a ring with no '*' teacher or room and no
    // chosen room: its evaluation chooses no room, so there is none to share or to forget.
    const bool sinEleccion = BastaPrimerConflicto;
    // Rooms given to teachers and their pupils are read only by the choice of a '*' room.
    const CuentaPendiente cuenta;
    // The ring's members as the sharing, the early refusal and the clearing after a refusal read
    // them, looked up once; a ring that chooses rooms has '*'-room members among them.
    bool guardado = false;
    MiembrosReparto *miembros = sinEleccion ? nullptr : &MiembrosDelReparto(r, guardado);
    const bool conAulaComodin = miembros && !miembros->sinAula.empty();
    // Its plan of the sharing when it has some.
    const PlanReparto *plan = conAulaComodin ? &PlanDelReparto(*miembros, guardado) : nullptr;
    if (EsModoPoner == 1 && conAulaComodin) {
        RepartirAulasAnillo(*plan, guardado);
        // The members' teachers, pupils and places do not change while the ring is evaluated:
        // counted when a room is first chosen, the pupils are those counted here.
        anilloSinContar = r;
    }
    if (olvidoPendiente) OlvidarEleccionAulasYa();
    // Answers the walk would give, found without it. With BastaPrimerConflicto any ring on a
    // member's cells refuses that member, and so the evaluation, which leaves nothing behind then.
    // Most evaluations of a ring with '*' rooms end at a member with every room of its pattern
    // taken, after the members before it listed what is in their way: answered without the walk
    // where the simple engine forgets the rooms a refused evaluation chose.
    const bool rechazada = sinEleccion ? AnilloConCeldasTomadas(r, c)
                                       : GenAvanzada == 0 && conAulaComodin && EleccionAulas &&
                                             SinAulaSegura(*miembros, *plan, c, prefer);
    // The walk stops at the first member refused. Under the caches' check it is taken even for a
    // ring answered before it, and must refuse it too.
    bool falla = false;
    if (!rechazada || VerificarCachesBusqueda) {
        const auto admitido = [&](int k) { return MiembroAdmitido(k, c, pond, alter, contig, prefer, conflictos); };
        // The kept members with a real line are those of the walk, in its order.
        if (miembros)
            falla = !std::all_of(miembros->reales.begin(), miembros->reales.end(), admitido);
        else
            RecorrerAnillo(r, [&](int k) {
                if (LineaReal(Sesiones[k])) falla = !admitido(k);
                return !falla;
            });
    }
    if (rechazada && VerificarCachesBusqueda) ComprobarCache(falla);
    falla = falla || rechazada;
    if (!falla) return NumConflictos(conflictos);
    if (GenAvanzada == 0 && miembros)
        for (int k : miembros->reales) Sesiones[k].AulaElegida = NINGUNO;
    else if (GenAvanzada == 0 && VerificarCachesBusqueda)
        RecorrerAnillo(r, [](int k) { ComprobarCache(!LineaReal(Sesiones[k]) || Sesiones[k].AulaElegida == NINGUNO); });
    return NoCabe;
}

bool CabeEnDia(const TSesion &m, int j) { return j + AlcanceEnDia(m) <= CeldasDiaBusqueda(); }

void AnadirCandidato(int r, int d, int j, char *mascara, char marca, int *lista, int &cuenta)
{
    const int celda = d * CeldasDiaBusqueda() + j;
    if (mascara[celda] != marca) return;
    mascara[celda] = 0;
    if (AnilloCabeEnDia(r, j)) lista[cuenta++] = celda;
}

int DiaMenosCargado(int s)
{
    if (!IndiceSesion(s)) return 0;
    const TSesion &m = Sesiones[s];
    int t = Concreto(m.ProfeReasig) ? m.ProfeReasig
            : Concreto(m.Profe)     ? m.Profe
            : Concreto(m.ProfeElegido) ? m.ProfeElegido
                                       : -1;
    if (t < 0 || t >= MaxProfes || !Profes[t].Ocupacion) return 0;
    const int celdasDia = CeldasDiaBusqueda();
    const int inicio = Azar(NumDias);
    int dia = inicio, mejor = celdasDia;
    for (int i = 0; i < NumDias; ++i) {
        int d = (inicio + i) % NumDias;
        const int *o = Profes[t].Ocupacion + d * celdasDia;
        int n = static_cast<int>(std::count_if(o, o + celdasDia, [](int v) { return v >= 0; }));
        if (n < mejor) {
            mejor = n;
            dia = d;
        }
    }
    return dia;
}

void CandidatosInicio(int r, int *lista)
{
    const int total = CeldasEnUso();
    std::fill(lista, lista + total, -1);
    if (!IndiceSesion(r) || !LineaReal(Sesiones[r])) return;
    const TSesion &m = Sesiones[r];
    char mascara[NumCeldasSemana];
    std::memcpy(mascara, MascaraBusqueda(m.Linea), NumCeldasSemana);
    int f = DiaMenosCargado(r);
    if (DiasAlternos(m.Linea)) f = 0;
    const int paso = PasoInicio(m);
    // The ring ends within the day from position j when its member needing most cells does.
    bool conMiembros = false;
    int alcance = 0;
    RecorrerAnillo(r, [&](int k) {
        if (!LineaReal(Sesiones[k])) return;
        alcance = conMiembros ? std::max(alcance, AlcanceEnDia(Sesiones[k])) : AlcanceEnDia(Sesiones[k]);
        conMiembros = true;
    });
    bool cabe[NumCeldasSemana];
    for (int j = 0; j < CeldasDiaBusqueda() && j < NumCeldasSemana; ++j)
        cabe[j] = !conMiembros || j + alcance <= CeldasDiaBusqueda();
    if (VerificarCachesBusqueda)
        for (int j = 0; j < CeldasDiaBusqueda() && j < NumCeldasSemana; ++j) ComprobarCache(cabe[j] == AnilloCabeEnDia(r, j));
    int cuenta = 0;
    for (int dd = f; dd < f + 2 * NumDias; dd += 2)
        CandidatosDia(cabe, dd % NumDias, paso, mascara, lista, cuenta);
    if (NumDias % 2 == 0)
        for (int dd = f + 1; dd < f + 1 + 2 * NumDias; dd += 2)
            CandidatosDia(cabe, dd % NumDias, paso, mascara, lista, cuenta);
}

int Recurrir(TNodoBusqueda *nodos, unsigned char profundidad, unsigned char pond,
             unsigned char alter, unsigned char contig, unsigned char prefer)
{
    if (EstadoGen == GenParar) SesionEnCurso = SesionAbandonada;
    const bool raiz = !enBarrido;
    if (raiz) {
        eleccionLimpia = alumnosLimpios = false;
        enBarrido = true;
        AbrirBarridoCaches();
    }
    int lista[NumCeldasSemana];   // filled by each node's CandidatosInicio
    MemoriaBusqueda += MemoriaListaCandidatos();
    const Niveles n{pond, alter, contig, prefer};
    bool ok = true;
    for (int j = 0; j < NodosPorArray && ok; ++j) {
        if (nodos[j].Anillo == -1) continue;
        ok = ColocarNodo(nodos[j], lista, profundidad, n, nodos);
    }
    MemoriaBusqueda -= MemoriaListaCandidatos();
    if (raiz) {
        enBarrido = false;
        CerrarBarridoCaches();
    }
    return ok ? 1 : 0;
}

void AnilloEnArbol(const TNodoBusqueda *nodos, int s)
{
    if (!nodos || s == -1) return;
    for (int i = 0; i < NodosPorArray && !EnArbol; ++i) {
        if (MismoAnillo(nodos[i].Anillo, s)) {
            EnArbol = 1;
            return;
        }
        AnilloEnArbol(nodos[i].Hijos, s);
    }
}

void QuitarColocadosRama(TNodoBusqueda *nodos)
{
    if (!nodos) return;
    for (int i = 0; i < NodosPorArray; ++i) {
        if (nodos[i].Anillo >= 0 && nodos[i].Destino != -1) QuitarAnilloBusqueda(nodos[i].Anillo);
        QuitarColocadosRama(nodos[i].Hijos);
    }
}

void RestaurarDesplazadosRama(TNodoBusqueda *nodos)
{
    if (!nodos) return;
    for (int i = 0; i < NodosPorArray; ++i) {
        TNodoBusqueda &h = nodos[i];
        if (h.Anillo >= 0 && h.Origen != -1) {
            RecorrerAnillo(h.Anillo, [](int k) {
                TSesion &m = Sesiones[k];
                if (!LineaReal(m)) return;
                m.AulaElegida = m.AulaElegidaPrevia;
                if (m.ProfeElegido != m.ProfeElegidoPrevio) ++cambiosElegidos;
                m.ProfeElegido = m.ProfeElegidoPrevio;
            });
            DevolverAlSitio(h.Anillo, h.Origen);
            DesmarcarEnCadena(h.Anillo);
            RefrescarCuadritos();
        }
        RestaurarDesplazadosRama(h.Hijos);
    }
}

void DeshacerRama(TNodoBusqueda *nodos)
{
    QuitarColocadosRama(nodos);
    RestaurarDesplazadosRama(nodos);
}

void AsignarAulaEleccion(int aula, int profe)
{
    if (!EleccionAulas || aula < 0 || aula >= NumAulas) return;
    EleccionAulas[aula].ProfeAsignado = profe;
    aulasAsignadas.push_back(aula);
}

void LimpiarCadena(bool todas)
{
    if (todas || cadenaDesbordada) {
        for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) Sesiones[i].Marcas &= ~MarcaEnCadena;
        cadenaDesbordada = false;
    } else {
        for (int k : marcadosEnCadena)
            if (IndiceSesion(k)) Sesiones[k].Marcas &= ~MarcaEnCadena;
    }
    marcadosEnCadena.clear();
}

void LiberarCeldasAulas(bool todas)
{
    const int celdas = std::min(CeldasEnUso(), NumCeldasSemana);
    auto liberar = [&](int id) {
        if (Aulas[id].ID == NINGUNO || !Aulas[id].Ocupacion) return;
        // Every negative cell becomes -1, a session stays: written without a branch, so that the
        // sweep of every room at a ring's first sweep runs several cells at a time.
        int *o = Aulas[id].Ocupacion;
        int c = 0;
        for (; c + 4 <= celdas; c += 4)
            for (int k = 0; k < 4; ++k) o[c + k] = std::max(o[c + k], -1);
        for (; c < celdas; ++c) o[c] = std::max(o[c], -1);
    };
    if (todas) {
        for (int id = 0; id < NumAulas && id < MaxAulas; ++id) liberar(id);
    } else {
        for (int id : aulasConRetiradas) liberar(id);
    }
    for (int id : aulasConRetiradas) aulaAnotada[static_cast<std::size_t>(id)] = 0;
    aulasConRetiradas.clear();
}
