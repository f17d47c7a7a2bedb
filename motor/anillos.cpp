#include "motor/anillos.h"

#include "motor/cachebusqueda.h"
#include "motor/combinaciones.h"
#include "motor/modelo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

bool IndiceSesion(int i) { return i >= 0 && i < MaxSesiones; }

bool LineaReal(const TSesion &m) { return m.Linea >= 0 && m.Linea < MaxLineasAsig; }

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
             Ocupacion(Aulas, MaxAulas, AulaEfectiva(m))}};
}

// A cell a placement may take: free (negative) or already held by the ring itself.
bool CeldaDisponible(int valor, int indice) { return valor < 0 || MismoAnillo(valor, indice); }

// Walks a ring from `desde` until back at it, calling f(index) for every member. The walk stops
// early on a link out of range or after MaxSesiones steps, so a broken ring cannot hang it.
template <typename F> void RecorrerAnillo(int desde, F f)
{
    int k = desde;
    for (int pasos = 0; pasos < MaxSesiones; ++pasos) {
        f(k);
        k = Sesiones[k].Siguiente;
        if (k == desde || !IndiceSesion(k)) return;
    }
}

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

int CeldasUnidad() { return 2 - UsarMediasHoras; }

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

int ColocarMiembro(TSesion &m, int indice, int base)
{
    if (!MiembroCabe(m, indice, base)) return 0;
    Destinos d = DestinosDe(m);
    int desde, hasta;
    CeldasMiembro(m, base, desde, hasta);
    m.Inicio = base + CeldasUnidad() * (m.Desplazamiento + m.Posicion);
    for (int c = desde; c < hasta; ++c)
        for (int *o : d.ocup)
            if (o) o[c] = indice;
    return 1;
}

int ColocarAnillo(int s, int celda)
{
    SolucModificada = 1;
    if (s < 0 || s > UltimaSesion || celda < 0 || celda >= CeldasEnUso()) return 0;
    int cabeza = CabezaAnillo(s);
    // Every member is tested before any is written, so a refusal leaves the timetable untouched.
    bool cabe = true;
    RecorrerAnillo(cabeza, [&](int k) {
        if (cabe && LineaReal(Sesiones[k])) cabe = MiembroCabe(Sesiones[k], k, celda);
    });
    if (!cabe) return 0;
    RecorrerAnillo(cabeza, [&](int k) {
        if (LineaReal(Sesiones[k])) ColocarMiembro(Sesiones[k], k, celda);
    });
    return 1;
}

namespace {

// The members of the ring being removed carry the current mark, so that telling whether a cell
// holds one of them takes one look instead of a walk of the ring.
std::vector<std::uint32_t> marcaAnillo;
std::uint32_t marcaActual = 0;

void MarcarAnillo(int s)
{
    if (marcaAnillo.empty()) marcaAnillo.assign(MaxSesiones, 0);
    if (++marcaActual == 0) {   // wrapped: no member may look marked
        std::fill(marcaAnillo.begin(), marcaAnillo.end(), 0);
        marcaActual = 1;
    }
    marcaAnillo[s] = marcaActual;
    if (Sesiones[s].Siguiente == s) return;   // a ring of one
    RecorrerAnillo(s, [](int k) { marcaAnillo[k] = marcaActual; });
}

// QuitarMiembro with the ring of indice marked.
int QuitarMiembroMarcado(TSesion &m, int indice, int resultado)
{
    if (resultado == -1) resultado = m.Inicio;
    m.Inicio = LIBRE;
    int *ocup[8];
    int libre[8];
    int n = ListaQuitar(m, ocup, libre);
    int celdas = CeldasEnUso();
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < celdas; ++c) {
            const int v = ocup[i][c];
            if (v < 0) continue;
            const bool delAnillo = v < MaxSesiones && marcaAnillo[v] == marcaActual;
            if (VerificarCachesBusqueda) ComprobarCache(delAnillo == (MismoAnillo(v, indice) != 0));
            if (delAnillo) ocup[i][c] = libre[i];
        }
    return resultado;
}

} // namespace

int QuitarMiembro(TSesion &m, int indice, int resultado)
{
    MarcarAnillo(indice);
    return QuitarMiembroMarcado(m, indice, resultado);
}

int QuitarAnillo(int s)
{
    SolucModificada = 1;
    int resultado = -1;
    if (s < 0 || s > UltimaSesion) return resultado;
    MarcarAnillo(s);
    RecorrerAnillo(s, [&](int k) {
        if (LineaReal(Sesiones[k])) resultado = QuitarMiembroMarcado(Sesiones[k], k, resultado);
    });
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
