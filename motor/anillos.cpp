#include "motor/anillos.h"

#include "motor/cachebusqueda.h"
#include "motor/combinaciones.h"
#include "motor/modelo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

bool IndiceSesion(int i) { return i >= 0 && i < MaxSesiones; }

// The occupancy of slot id of a resource array, or null when id names no slot of it. Slots are
// indexed only below the capacity: a "valid" reference may still be larger.
int *Ocupacion(TRecurso *arr, int cap, int id)
{
    return arr && EsValido(id) && id < cap ? arr[id].Ocupacion : nullptr;
}

// Every occupancy by one number, its key: the group slots, then the teachers', then the rooms'.
constexpr int ClaveProfes = MaxGrupos;
constexpr int ClaveAulas = MaxGrupos + MaxProfes;
constexpr int NumClaves = MaxGrupos + MaxProfes + MaxAulas;

int LibreDeClave(int clave) { return clave < ClaveProfes ? LibreGrupo : LibreProfeAula; }

// The occupancies a placement writes: the member's effective group, teacher and room, with their
// keys (-1 where there is none).
struct Destinos {
    int *ocup[3];
    int clave[3];
};

Destinos DestinosDe(const TSesion &m)
{
    const int g = GrupoEfectivo(m), p = ProfeEfectivo(m), a = AulaEfectivaEnUso(m);
    Destinos d{{Ocupacion(Grupos, MaxGrupos, g), Ocupacion(Profes, MaxProfes, p), Ocupacion(Aulas, MaxAulas, a)},
               {g, ClaveProfes + p, ClaveAulas + a}};
    for (int i = 0; i < 3; ++i)
        if (!d.ocup[i]) d.clave[i] = -1;
    return d;
}

// A cell a placement may take: free (negative) or already held by the ring itself.
bool CeldaDisponible(int valor, int indice) { return valor < 0 || MismoAnillo(valor, indice); }

} // namespace

int CeldasEnUso() { return NumDias * NumHoras * 2; }

void CeldasMiembro(const TSesion &m, int base, int &desde, int &hasta)
{
    int celdasDia = NumHoras * 2;
    int longitud = static_cast<signed char>(m.Longitud & 0xFF);
    desde = base + CeldasUnidad() * (m.Desplazamiento + m.Posicion);
    hasta = desde + longitud;
    int finDia = (base / celdasDia + 1) * celdasDia;
    if (hasta > finDia) hasta = finDia;
    if (desde < 0) desde = 0;
    if (hasta > NumCeldasSemana) hasta = NumCeldasSemana;
}

namespace {

int MismoAnilloFresco(int a, int b)
{
    if (Sesiones[a].Siguiente == a || Sesiones[b].Siguiente == b) return 0;
    bool encontrado = false;
    RecorrerAnillo(a, [&](int k) { encontrado = encontrado || k == b; });
    return encontrado ? 1 : 0;
}

} // namespace

int MismoAnillo(int a, int b)
{
    if (a < 0 || b < 0) return 0;
    if (a == b) return 1;
    if (!IndiceSesion(a) || !IndiceSesion(b)) return 0;
    if (!BarridoCachesAbierto()) return MismoAnilloFresco(a, b);
    const int mismo = IdentidadAnillo(a) == IdentidadAnillo(b) ? 1 : 0;
    if (VerificarCachesBusqueda) ComprobarCache(mismo == MismoAnilloFresco(a, b));
    return mismo;
}

namespace {

// Where a member goes for a base cell: its occupancies and its cells [desde, hasta).
struct Lugar {
    Destinos d;
    int desde, hasta;
};

Lugar LugarDe(const TSesion &m, int base)
{
    Lugar l{DestinosDe(m), 0, 0};
    CeldasMiembro(m, base, l.desde, l.hasta);
    return l;
}

// MiembroCabe for member indice whose place l is known.
bool CabeEn(const Lugar &l, int indice)
{
    for (int c = l.desde; c < l.hasta; ++c)
        for (int *o : l.d.ocup)
            if (o && !CeldaDisponible(o[c], indice)) return false;
    return true;
}

} // namespace

int MiembroCabe(const TSesion &m, int indice, int base)
{
    if (indice < 0 || indice > UltimaSesion) return 0;
    return CabeEn(LugarDe(m, base), indice) ? 1 : 0;
}

namespace {

// Within a sweep only placements write session indexes into occupancies, and a placement writes
// only cells that are free or its own ring's. So once a removal has scanned an occupancy whole
// for a ring, that ring's members can lie in it only in the cells its later placements wrote:
// the next removal frees those cells instead of scanning the occupancy again. Kept per ring
// identity and forgotten when the next sweep opens.
// Placements record every stretch they write, whether or not its occupancy was scanned yet: a
// stretch in an occupancy that is still to be scanned only frees again what the scan frees.
struct Tramo {
    int *ocup;
    int clave;
    int desde, hasta;
};
struct CeldasDeAnillo {
    unsigned barrido = 0;
    std::vector<int> limpias;    // keys of the occupancies scanned whole this sweep
    std::vector<Tramo> tramos;   // written by the ring's placements since the sweep opened
};
TablaBarrido<CeldasDeAnillo> celdasAnillos;

// The record of the ring of s in the open sweep; null outside one.
CeldasDeAnillo *CeldasDelAnillo(int s)
{
    const unsigned barrido = NumeroBarrido();
    if (barrido == 0) return nullptr;
    CeldasDeAnillo *e = celdasAnillos.Entrada(IdentidadAnillo(s), SesionesEnUso());
    if (!e) return nullptr;
    CeldasDeAnillo &r = *e;
    if (r.barrido != barrido) {
        r.barrido = barrido;
        r.limpias.clear();
        r.tramos.clear();
    }
    return &r;
}

// ColocarMiembro's writing, for a member known to fit, at its place l; the stretches written are
// recorded in r (the record of the member's ring, null outside a sweep).
void EscribirMiembro(TSesion &m, int indice, int base, const Lugar &l, CeldasDeAnillo *r)
{
    const Destinos &d = l.d;
    const int desde = l.desde, hasta = l.hasta;
    m.Inicio = base + CeldasUnidad() * (m.Desplazamiento + m.Posicion);
    for (int c = desde; c < hasta; ++c)
        for (int *o : d.ocup)
            if (o) o[c] = indice;
    OcupacionesCambiadas();
    if (desde < hasta && r)
        for (int i = 0; i < 3; ++i)
            if (d.ocup[i]) r->tramos.push_back({d.ocup[i], d.clave[i], desde, hasta});
}

} // namespace

int ColocarMiembro(TSesion &m, int indice, int base)
{
    if (indice < 0 || indice > UltimaSesion) return 0;
    const Lugar l = LugarDe(m, base);
    if (!CabeEn(l, indice)) return 0;
    EscribirMiembro(m, indice, base, l, CeldasDelAnillo(indice));
    return 1;
}

int ColocarAnillo(int s, int celda)
{
    SolucModificada = 1;
    if (s < 0 || s > UltimaSesion || celda < 0 || celda >= CeldasEnUso()) return 0;
    int cabeza = CabezaAnillo(s);
    // Every member is tested before any is written, so a refusal leaves the timetable untouched.
    // The place each member is tested at is kept, in the order of the walk, for its writing.
    static std::vector<Lugar> lugares;
    lugares.clear();
    bool cabe = true;
    const bool cerrado = RecorrerAnillo(cabeza, [&](int k) {
        if (!cabe || !LineaReal(Sesiones[k])) return;
        if (k > UltimaSesion) {
            cabe = false;
            return;
        }
        lugares.push_back(LugarDe(Sesiones[k], celda));
        cabe = CabeEn(lugares.back(), k);
    });
    if (!cabe) return 0;
    // In a closed ring, writing a member fills cells with its own ring, which every other member
    // may take: each still fits, and is written without testing it again.
    CeldasDeAnillo *r = cerrado ? CeldasDelAnillo(cabeza) : nullptr;
    std::size_t i = 0;
    RecorrerAnillo(cabeza, [&](int k) {
        if (!LineaReal(Sesiones[k])) return;
        if (cerrado) EscribirMiembro(Sesiones[k], k, celda, lugares[i++], r);
        else ColocarMiembro(Sesiones[k], k, celda);
    });
    return 1;
}

namespace {

// The members of the ring being removed carry the current mark, so that telling whether a cell
// holds one of them takes one look instead of a walk of the ring. Each removal takes a new mark.
std::vector<std::uint32_t> marcaAnillo;
std::uint32_t marcaActual = 0;

// The occupancies the removal in course frees, without repeats, with the value a freed cell takes.
std::vector<int *> ocupacionesAnillo;
std::vector<int> libresAnillo;
std::vector<int> clavesAnillo;
// Per occupancy key: the mark of the last removal that named it (en) and its position in the lists
// above (pos); the mark of the last removal that found it among the ring's scanned (limpia).
struct ClaveQuitar {
    std::uint32_t en = 0, limpia = 0;
    int pos = 0;
};
std::vector<ClaveQuitar> clavesQuitar;

// The lowest and highest index of the marked ring: a cell outside them holds no member.
int menorMarcado = 0, mayorMarcado = -1;

// Takes a new mark for a removal and makes sure every table is allocated.
void NuevaMarca()
{
    if (marcaAnillo.empty()) {
        marcaAnillo.assign(MaxSesiones, 0);
        clavesQuitar.assign(NumClaves, {});
    }
    if (++marcaActual == 0) {   // wrapped: nothing may look marked
        std::fill(marcaAnillo.begin(), marcaAnillo.end(), 0);
        std::fill(clavesQuitar.begin(), clavesQuitar.end(), ClaveQuitar{});
        marcaActual = 1;
    }
}

// Marks the members met walking from s, calling f on each; true when the walk came back to s
// (a closed ring).
template <typename F> bool MarcarAnillo(int s, F f)
{
    NuevaMarca();
    menorMarcado = mayorMarcado = s;
    return RecorrerAnillo(s, [&f](int k) {
        marcaAnillo[k] = marcaActual;
        menorMarcado = std::min(menorMarcado, k);
        mayorMarcado = std::max(mayorMarcado, k);
        f(k);
    });
}

bool Marcado(int v) { return v >= menorMarcado && v <= mayorMarcado && marcaAnillo[v] == marcaActual; }

// Whether some of the n values lies in [menor, mayor]: one pass without a branch per value.
bool AlgunoEnRango(const int *v, int n, int menor, int mayor)
{
    const unsigned rango = static_cast<unsigned>(mayor - menor);
    unsigned hay = 0;
    int c = 0;
    for (; c + 4 <= n; c += 4)
        hay |= (static_cast<unsigned>(v[c] - menor) <= rango) | (static_cast<unsigned>(v[c + 1] - menor) <= rango) |
               (static_cast<unsigned>(v[c + 2] - menor) <= rango) | (static_cast<unsigned>(v[c + 3] - menor) <= rango);
    for (; c < n; ++c) hay |= static_cast<unsigned>(v[c] - menor) <= rango;
    return hay != 0;
}

// Frees every cell of the n occupancies that holds a member of the marked ring. The members'
// indexes span [menorMarcado, mayorMarcado]: an occupancy with no value there is passed over.
void LiberarMarcadas(int *const *ocup, const int *libre, int n, int indice)
{
    OcupacionesCambiadas();
    const int celdas = CeldasEnUso();
    for (int i = 0; i < n; ++i) {
        int *o = ocup[i];
        if (VerificarCachesBusqueda)
            for (int c = 0; c < celdas; ++c)
                if (o[c] >= 0) ComprobarCache(Marcado(o[c]) == (MismoAnillo(o[c], indice) != 0));
        if (!AlgunoEnRango(o, celdas, menorMarcado, mayorMarcado)) continue;
        for (int c = 0; c < celdas; ++c)
            if (Marcado(o[c])) o[c] = libre[i];
    }
}

// Names an occupancy for the removal in course, once.
inline void NombrarOcupacion(TRecurso *arr, int cap, int primera, int id, int libre)
{
    int *o = Ocupacion(arr, cap, id);
    if (!o) return;
    ClaveQuitar &k = clavesQuitar[static_cast<std::size_t>(primera + id)];
    if (k.en == marcaActual) return;
    k.en = marcaActual;
    k.pos = static_cast<int>(ocupacionesAnillo.size());
    ocupacionesAnillo.push_back(o);
    libresAnillo.push_back(libre);
    clavesAnillo.push_back(primera + id);
}

// Every group, teacher and room member m may have been charged to (reassigned, own, chosen),
// whether or not the slot is still in use, so that no cell of the ring is left behind when a
// reference changed or a record was emptied after the placement.
void NombrarOcupacionesMiembro(const TSesion &m)
{
    for (int id : {m.GrupoReasig, m.Grupo}) NombrarOcupacion(Grupos, MaxGrupos, 0, id, LibreGrupo);
    for (int id : {m.ProfeReasig, m.Profe, m.ProfeElegido})
        NombrarOcupacion(Profes, MaxProfes, ClaveProfes, id, LibreProfeAula);
    for (int id : {m.AulaReasig, m.Aula, m.AulaElegida})
        NombrarOcupacion(Aulas, MaxAulas, ClaveAulas, id, LibreProfeAula);
}

// LiberarMarcadas for the marked ring within a sweep, over the occupancies named: the stretches
// its placements wrote in them are freed, and an occupancy not scanned whole yet in the sweep is
// scanned and noted as scanned.
void LiberarMarcadasAnillo(CeldasDeAnillo &r, int indice)
{
    OcupacionesCambiadas();
    const int celdas = CeldasEnUso();
    std::erase_if(r.tramos, [&](const Tramo &t) {
        if (clavesQuitar[static_cast<std::size_t>(t.clave)].en != marcaActual) return false;
        const int libre = LibreDeClave(t.clave);
        for (int c = t.desde; c < t.hasta; ++c)
            if (Marcado(t.ocup[c])) t.ocup[c] = libre;
        return true;   // the stretch holds no member of the ring any more
    });
    for (int clave : r.limpias) clavesQuitar[static_cast<std::size_t>(clave)].limpia = marcaActual;
    for (std::size_t i = 0; i < ocupacionesAnillo.size(); ++i) {
        int *o = ocupacionesAnillo[i];
        if (clavesQuitar[static_cast<std::size_t>(clavesAnillo[i])].limpia != marcaActual) {
            LiberarMarcadas(&o, &libresAnillo[i], 1, indice);
            r.limpias.push_back(clavesAnillo[i]);
        } else if (VerificarCachesBusqueda) {
            for (int c = 0; c < celdas; ++c) ComprobarCache(!Marcado(o[c]));
        }
    }
}

} // namespace

int QuitarMiembro(TSesion &m, int indice, int resultado)
{
    ocupacionesAnillo.clear();
    libresAnillo.clear();
    clavesAnillo.clear();
    MarcarAnillo(indice, [](int) {});
    if (resultado == -1) resultado = m.Inicio;
    m.Inicio = LIBRE;
    NombrarOcupacionesMiembro(m);
    LiberarMarcadas(ocupacionesAnillo.data(), libresAnillo.data(), static_cast<int>(ocupacionesAnillo.size()), indice);
    return resultado;
}

int QuitarAnillo(int s)
{
    SolucModificada = 1;
    int resultado = -1;
    if (s < 0 || s > UltimaSesion) return resultado;
    // Every member's occupancies are freed of the whole ring, so each occupancy named by some
    // member is scanned once for all of them.
    ocupacionesAnillo.clear();
    libresAnillo.clear();
    clavesAnillo.clear();
    const bool cerrado = MarcarAnillo(s, [&](int k) {
        TSesion &m = Sesiones[k];
        if (!LineaReal(m)) return;
        if (resultado == -1) resultado = m.Inicio;
        m.Inicio = LIBRE;
        NombrarOcupacionesMiembro(m);
    });
    // A broken ring has no identity its placements are recorded under: scanned whole.
    CeldasDeAnillo *r = cerrado ? CeldasDelAnillo(s) : nullptr;
    if (r) LiberarMarcadasAnillo(*r, s);
    else LiberarMarcadas(ocupacionesAnillo.data(), libresAnillo.data(), static_cast<int>(ocupacionesAnillo.size()), s);
    return resultado;
}

int AplicarCombinacion(int n)
{
    if (n < 0 || n >= NumFilasCombinacion) return 0;
    const TCombinacion &f = Combinaciones[n];
    int movs = f.NumMovimientos < 0 ? 0 : f.NumMovimientos > MaxMovimientos ? MaxMovimientos
                                                                           : f.NumMovimientos;
    // Session moves only: a free-text move (20000) of a manual row is beyond UltimaSesion.
    auto sesion = [](int i) { return i >= 0 && i <= UltimaSesion; };
    for (int i = movs - 1; i >= 0; --i)
        if (sesion(f.Movimientos[i].SesionMovida) && f.Movimientos[i].Origen >= 0)
            QuitarAnillo(f.Movimientos[i].SesionMovida);
    int todas = 1;
    for (int i = movs - 1; i >= 0; --i)
        if (sesion(f.Movimientos[i].SesionMovida) && f.Movimientos[i].Destino >= 0)
            todas &= ColocarAnillo(f.Movimientos[i].SesionMovida, f.Movimientos[i].Destino);
    return todas;
}
