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

// The occupancies a placement writes: the member's effective group, teacher and room.
struct Destinos {
    int *ocup[3];
};

Destinos DestinosDe(const TSesion &m)
{
    return {{Ocupacion(Grupos, MaxGrupos, GrupoEfectivo(m)),
             Ocupacion(Profes, MaxProfes, ProfeEfectivo(m)),
             Ocupacion(Aulas, MaxAulas, AulaEfectivaEnUso(m))}};
}

// A cell a placement may take: free (negative) or already held by the ring itself.
bool CeldaDisponible(int valor, int indice) { return valor < 0 || MismoAnillo(valor, indice); }

// The occupancies a removal frees: every group, teacher and room the member may have been charged
// to (reassigned, own, chosen), whether or not the slot is still in use, so that no cell of the
// ring is left behind when a reference changed or a record was emptied after the placement. Only
// cells holding a member of the ring are touched.
int ListaQuitar(const TSesion &m, int *ocup[8], int libre[8])
{
    int n = 0;
    auto poner = [&](int *o, int v) {
        for (int i = 0; i < n; ++i)
            if (ocup[i] == o) return;
        if (o) {
            ocup[n] = o;
            libre[n++] = v;
        }
    };
    poner(Ocupacion(Grupos, MaxGrupos, m.GrupoReasig), LibreGrupo);
    poner(Ocupacion(Grupos, MaxGrupos, m.Grupo), LibreGrupo);
    for (int id : {m.ProfeReasig, m.Profe, m.ProfeElegido})
        poner(Ocupacion(Profes, MaxProfes, id), LibreProfeAula);
    for (int id : {m.AulaReasig, m.Aula, m.AulaElegida})
        poner(Ocupacion(Aulas, MaxAulas, id), LibreProfeAula);
    return n;
}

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

int MiembroCabe(const TSesion &m, int indice, int base)
{
    if (indice < 0 || indice > UltimaSesion) return 0;
    Destinos d = DestinosDe(m);
    int desde, hasta;
    CeldasMiembro(m, base, desde, hasta);
    for (int c = desde; c < hasta; ++c)
        for (int *o : d.ocup)
            if (o && !CeldaDisponible(o[c], indice)) return 0;
    return 1;
}

namespace {

// Within a sweep only placements write session indexes into occupancies, and a placement writes
// only cells that are free or its own ring's. So once a removal has scanned an occupancy whole
// for a ring, that ring's members can lie in it only in the cells its later placements wrote:
// the next removal frees those cells instead of scanning the occupancy again. Kept per ring
// identity and forgotten when the next sweep opens.
struct Tramo {
    int *ocup;
    int desde, hasta;
};
struct CeldasDeAnillo {
    unsigned barrido = 0;
    std::vector<const int *> limpias;   // scanned whole this sweep
    std::vector<Tramo> tramos;          // written since, in the occupancies scanned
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

bool Limpia(const CeldasDeAnillo &r, const int *o)
{
    return std::find(r.limpias.begin(), r.limpias.end(), o) != r.limpias.end();
}

} // namespace

// ColocarMiembro's writing, for a member known to fit.
void EscribirMiembro(TSesion &m, int indice, int base)
{
    Destinos d = DestinosDe(m);
    int desde, hasta;
    CeldasMiembro(m, base, desde, hasta);
    m.Inicio = base + CeldasUnidad() * (m.Desplazamiento + m.Posicion);
    for (int c = desde; c < hasta; ++c)
        for (int *o : d.ocup)
            if (o) o[c] = indice;
    OcupacionesCambiadas();
    if (desde < hasta)
        if (CeldasDeAnillo *r = CeldasDelAnillo(indice))
            for (int *o : d.ocup)
                if (o && Limpia(*r, o)) r->tramos.push_back({o, desde, hasta});
}

int ColocarMiembro(TSesion &m, int indice, int base)
{
    if (!MiembroCabe(m, indice, base)) return 0;
    EscribirMiembro(m, indice, base);
    return 1;
}

int ColocarAnillo(int s, int celda)
{
    SolucModificada = 1;
    if (s < 0 || s > UltimaSesion || celda < 0 || celda >= CeldasEnUso()) return 0;
    int cabeza = CabezaAnillo(s);
    // Every member is tested before any is written, so a refusal leaves the timetable untouched.
    bool cabe = true;
    const bool cerrado = RecorrerAnillo(cabeza, [&](int k) {
        if (cabe && LineaReal(Sesiones[k])) cabe = MiembroCabe(Sesiones[k], k, celda);
    });
    if (!cabe) return 0;
    // In a closed ring, writing a member fills cells with its own ring, which every other member
    // may take: each still fits, and is written without testing it again.
    RecorrerAnillo(cabeza, [&](int k) {
        if (!LineaReal(Sesiones[k])) return;
        if (cerrado) EscribirMiembro(Sesiones[k], k, celda);
        else ColocarMiembro(Sesiones[k], k, celda);
    });
    return 1;
}

namespace {

// The members of the ring being removed carry the current mark, so that telling whether a cell
// holds one of them takes one look instead of a walk of the ring.
std::vector<std::uint32_t> marcaAnillo;
std::uint32_t marcaActual = 0;

std::vector<int *> ocupacionesAnillo;
std::vector<int> libresAnillo;

// The lowest and highest index of the marked ring: a cell outside them holds no member.
int menorMarcado = 0, mayorMarcado = -1;

// Marks the members met walking from s; true when the walk came back to s (a closed ring).
bool MarcarAnillo(int s)
{
    if (marcaAnillo.empty()) marcaAnillo.assign(MaxSesiones, 0);
    if (++marcaActual == 0) {   // wrapped: no member may look marked
        std::fill(marcaAnillo.begin(), marcaAnillo.end(), 0);
        marcaActual = 1;
    }
    marcaAnillo[s] = marcaActual;
    menorMarcado = mayorMarcado = s;
    if (Sesiones[s].Siguiente == s) return true;   // a ring of one
    return RecorrerAnillo(s, [](int k) {
        marcaAnillo[k] = marcaActual;
        menorMarcado = std::min(menorMarcado, k);
        mayorMarcado = std::max(mayorMarcado, k);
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

// LiberarMarcadas for the marked ring within a sweep: an occupancy already scanned for it has
// only the cells its placements wrote since freed; any other is scanned and noted as scanned.
void LiberarMarcadasAnillo(CeldasDeAnillo &r, int *const *ocup, const int *libre, int n, int indice)
{
    OcupacionesCambiadas();
    const int celdas = CeldasEnUso();
    // Tramos are kept only for occupancies already scanned: those named now are freed cell by cell.
    const std::size_t limpiasAntes = r.limpias.size();
    std::erase_if(r.tramos, [&](const Tramo &t) {
        const int i = static_cast<int>(std::find(ocup, ocup + n, t.ocup) - ocup);
        if (i == n) return false;
        for (int c = t.desde; c < t.hasta; ++c)
            if (Marcado(t.ocup[c])) t.ocup[c] = libre[i];
        return true;   // the occupancy holds no member of the ring any more
    });
    for (int i = 0; i < n; ++i) {
        int *o = ocup[i];
        const auto hasta = r.limpias.begin() + static_cast<std::ptrdiff_t>(limpiasAntes);
        if (std::find(r.limpias.begin(), hasta, o) == hasta) {
            LiberarMarcadas(&o, &libre[i], 1, indice);
            r.limpias.push_back(o);
        } else if (VerificarCachesBusqueda) {
            for (int c = 0; c < celdas; ++c) ComprobarCache(!Marcado(o[c]));
        }
    }
}

} // namespace

int QuitarMiembro(TSesion &m, int indice, int resultado)
{
    MarcarAnillo(indice);
    if (resultado == -1) resultado = m.Inicio;
    m.Inicio = LIBRE;
    int *ocup[8];
    int libre[8];
    LiberarMarcadas(ocup, libre, ListaQuitar(m, ocup, libre), indice);
    return resultado;
}

int QuitarAnillo(int s)
{
    SolucModificada = 1;
    int resultado = -1;
    if (s < 0 || s > UltimaSesion) return resultado;
    const bool cerrado = MarcarAnillo(s);
    // Every member's occupancies are freed of the whole ring, so each occupancy named by some
    // member is scanned once for all of them.
    std::vector<int *> &ocup = ocupacionesAnillo;
    std::vector<int> &libre = libresAnillo;
    ocup.clear();
    libre.clear();
    RecorrerAnillo(s, [&](int k) {
        TSesion &m = Sesiones[k];
        if (!LineaReal(m)) return;
        if (resultado == -1) resultado = m.Inicio;
        m.Inicio = LIBRE;
        int *o[8];
        int l[8];
        const int n = ListaQuitar(m, o, l);
        for (int i = 0; i < n; ++i)
            if (std::find(ocup.begin(), ocup.end(), o[i]) == ocup.end()) {
                ocup.push_back(o[i]);
                libre.push_back(l[i]);
            }
    });
    // A broken ring has no identity its placements are recorded under: scanned whole.
    CeldasDeAnillo *r = cerrado ? CeldasDelAnillo(s) : nullptr;
    if (r) LiberarMarcadasAnillo(*r, ocup.data(), libre.data(), static_cast<int>(ocup.size()), s);
    else LiberarMarcadas(ocup.data(), libre.data(), static_cast<int>(ocup.size()), s);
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
