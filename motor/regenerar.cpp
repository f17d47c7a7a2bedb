#include "motor/regenerar.h"

#include "motor/anillos.h"
#include "motor/copiasolucion.h"
#include "motor/busquedas.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <new>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

TSesion *SesionesPrevias = nullptr;
int UltimaSesionPrevia = -1;
int SesionAPoner = -1;

namespace {

bool Vacia(const TSesion &s) { return s.Linea == NINGUNO; }

// The format version letter of the data set in memory.
char Version() { return FirmaArchivo[8]; }

int PuntosCampos(const TSesion &n, const TSesion &v)
{
    return (n.NomAsig == v.NomAsig ? 1 : 0) + (n.Grupo == v.Grupo ? 2 : 0) +
           (n.Profe == v.Profe ? 4 : 0) + (n.Aula == v.Aula ? 8 : 0);
}

bool Aceptable(int valor, int pasada) { return pasada == 1 ? valor == 15 : valor != 0; }

bool MismaConexion(const TSesion &n, const TSesion &v)
{
    return n.NCON == v.NCON && n.NCONFLEX == v.NCONFLEX;
}

// The members of the new ring of s in index order; empty when the walk does not come back to s
// within the sessions in use (a broken ring cannot be paired).
std::vector<int> MiembrosNuevos(int s)
{
    std::vector<int> m;
    if (!RecorrerAnillo(s, [&](int k) { m.push_back(k); }, UltimaSesion)) return {};
    std::sort(m.begin(), m.end());
    return m;
}

// --- Candidate index over the new sessions -------------------------------------------------------
// A new session can pair with an old copy only when it is unplaced, the connection numbers and one
// of the four fields agree, or both are empty cells. So the candidates of a copy are found in the
// lists of its field values, which hold the unplaced sessions only (a session leaves them when it
// is placed), instead of walking every session. The lists are ordered by index and walked merged,
// so the candidates come in the order a walk over all sessions would meet them, and the walk stops
// at the first one that fits.
class IndiceNuevas {
public:
    void Construir()
    {
        for (auto &m : campos_) m.clear();
        vacias_.clear();
        lugares_.clear();
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &s = Sesiones[i];
            if (Vacia(s)) vacias_.insert(i);
            if (LineaReal(s)) lugares_.emplace(Lugar(s, s.Linea), i);
            if (s.Inicio >= 0) continue;
            for (int f = 0; f < 4; ++f) campos_[f][Clave(f, s)].insert(i);
        }
    }

    // Session i has been placed: it can no longer be a candidate.
    void Quitar(int i)
    {
        const TSesion &s = Sesiones[i];
        for (int f = 0; f < 4; ++f) {
            auto it = campos_[f].find(Clave(f, s));
            if (it != campos_[f].end()) it->second.erase(i);
        }
    }

    // The new session in the place of session v: the same line (in the slot it has now), column
    // and row, both in a connection or both not. -1 when there is none.
    int EnSuLugar(const TSesion &v, int linea) const
    {
        auto it = lugares_.find(Lugar(v, linea));
        return it == lugares_.end() ? -1 : it->second;
    }

    // Calls f(c), in index order, for every new session that may compare above 0 (pass 2) or 15
    // (pass 1) with v, until f answers true; a superset that f filters with the comparison itself.
    // Whether f answered true.
    template <typename F> bool Recorrer(const TSesion &v, int pasada, F f) const
    {
        std::vector<std::pair<Lista::const_iterator, Lista::const_iterator>> listas;
        auto anadir = [&](const Lista &l) { listas.emplace_back(l.begin(), l.end()); };
        if (Vacia(v)) anadir(vacias_);
        const Lista *menor = nullptr;
        bool falta = false;
        for (int fld = 0; fld < 4; ++fld) {
            auto it = campos_[fld].find(Clave(fld, v));
            if (it == campos_[fld].end()) {
                falta = true;
                continue;
            }
            if (pasada == 2)
                anadir(it->second);
            else if (!menor || it->second.size() < menor->size())
                menor = &it->second;
        }
        // An exact match agrees in all four fields, so the shortest list holds every one.
        if (pasada == 1 && menor && !falta) anadir(*menor);
        for (;;) {
            int c = -1;
            for (const auto &l : listas)
                if (l.first != l.second && (c < 0 || *l.first < c)) c = *l.first;
            if (c < 0) return false;
            if (f(c)) return true;
            for (auto &l : listas)
                if (l.first != l.second && *l.first == c) ++l.first;
        }
    }

private:
    using Lista = std::set<int>;

    static std::uint64_t Clave(int f, const TSesion &s)
    {
        const int valores[4] = {s.NomAsig, s.Grupo, s.Profe, s.Aula};
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(valores[f])) << 32) |
               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(s.NCON)) << 16) |
               static_cast<std::uint16_t>(s.NCONFLEX);
    }

    static std::uint64_t Lugar(const TSesion &s, int linea)
    {
        const bool conexion = s.NCON != NINGUNO || s.NCONFLEX != NINGUNO;
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(linea)) << 24) |
               (static_cast<std::uint64_t>(s.Columna) << 16) | (static_cast<std::uint64_t>(s.Fila) << 8) |
               (conexion ? 1u : 0u);
    }

    std::unordered_map<std::uint64_t, Lista> campos_[4];
    Lista vacias_;
    std::unordered_map<std::uint64_t, int> lugares_;   // the place of every session with a line
};

IndiceNuevas Indice;
// The index holds the new stack while Regenerar pairs; any other caller gets it built afresh.
bool IndiceVigente = false;

using Comparador = int (*)(const TSesion &, const TSesion &);

// The lines given another slot: old line -> its new slot. A group's lines entered again from a
// template leave their slots for new ones; each keeps its lessons there, and a twin of it (the same
// subject, group, teacher and room) left out of the group does not take them.
std::unordered_map<int, int> LineasMovidas;

// The slot old line l has now.
int LineaPropia(int l)
{
    auto it = LineasMovidas.find(l);
    return it == LineasMovidas.end() ? l : it->second;
}

// An old line whose slot no longer holds its subject, group, teacher and room moved to a slot that
// holds them now and held no such line before. The lines are matched in slot order, first those of
// as many sessions of the same lengths, then any.
void HallarLineasMovidas()
{
    LineasMovidas.clear();
    using Campos = std::array<int, 4>;
    // The subject, group, teacher and room of each line, by slot; all NINGUNO for a slot unused.
    auto camposDe = [](const TSesion *arr, int ultima) {
        std::vector<Campos> r(static_cast<std::size_t>(MaxLineasAsig), Campos{NINGUNO, NINGUNO, NINGUNO, NINGUNO});
        for (int i = 0; i <= ultima; ++i) {
            const TSesion &x = arr[i];
            if (LineaReal(x) && x.Linea < MaxLineasAsig) r[x.Linea] = {x.NomAsig, x.Grupo, x.Profe, x.Aula};
        }
        return r;
    };
    const std::vector<Campos> viejos = camposDe(SesionesPrevias, UltimaSesionPrevia),
                              nuevos = camposDe(Sesiones, UltimaSesion);
    const Campos ninguno{NINGUNO, NINGUNO, NINGUNO, NINGUNO};
    // The lines whose slot holds other fields than before: those that went, and, by their fields,
    // those that came.
    std::vector<int> idas;
    std::map<Campos, std::vector<int>> llegadas;
    for (int l = 0; l < MaxLineasAsig; ++l) {
        if (viejos[l] == nuevos[l]) continue;
        if (viejos[l] != ninguno) idas.push_back(l);
        if (nuevos[l] != ninguno) llegadas[nuevos[l]].push_back(l);
    }
    std::erase_if(idas, [&](int l) { return !llegadas.count(viejos[l]); });
    if (idas.empty()) return;
    // The lengths of the sessions of the lines that may pair, in index order.
    std::unordered_map<int, std::vector<int>> longViejas, longNuevas;
    for (int l : idas) longViejas[l];
    for (const auto &[campos, v] : llegadas)
        for (int l : v) longNuevas[l];
    auto anotar = [](const TSesion *arr, int ultima, std::unordered_map<int, std::vector<int>> &longitudes) {
        for (int i = 0; i <= ultima; ++i)
            if (LineaReal(arr[i]))
                if (auto it = longitudes.find(arr[i].Linea); it != longitudes.end())
                    it->second.push_back(arr[i].Longitud);
    };
    anotar(SesionesPrevias, UltimaSesionPrevia, longViejas);
    anotar(Sesiones, UltimaSesion, longNuevas);
    std::unordered_set<int> tomadas;
    for (bool exacta : {true, false})
        for (int v : idas) {
            if (LineasMovidas.count(v)) continue;
            for (int n : llegadas.at(viejos[v])) {
                if (tomadas.count(n) || (exacta && longNuevas.at(n) != longViejas.at(v))) continue;
                LineasMovidas[v] = n;
                tomadas.insert(n);
                break;
            }
        }
}

// Set during the passes that keep each old ring to its own line: a new session of another line
// never takes its place or its edits, however many fields agree.
bool SoloSuLinea = false;

bool LineaPermitida(const TSesion &nueva, const TSesion &vieja)
{
    return !SoloSuLinea || !LineaReal(vieja) || nueva.Linea == LineaPropia(vieja.Linea);
}

// Each old member k (copies t .. t + tamano - 1), in order, takes the first new member of
// `nuevos` not yet taken that it compares acceptably with. 0 when some old member finds none;
// else the lowest comparison accepted, or (ultimo) the last one.
int EmparejarMiembros(const std::vector<int> &nuevos, int t, int tamano, std::vector<int> &pares,
                      std::vector<int> &fuentes, int pasada, Comparador comparar, bool ultimo)
{
    const int n = static_cast<int>(nuevos.size());
    pares.assign(n, -1);
    fuentes.resize(n);
    for (int p = 0; p < n; ++p) fuentes[p] = t + std::min(p, tamano - 1);
    std::vector<char> tomado(n, 0);
    int resultado = 15;
    for (int k = 0; k < tamano; ++k) {
        bool hallado = false;
        for (int l = 0; l < n && !hallado; ++l) {
            // A new session already given the edits of an unplaced ring is taken, though unplaced.
            if (tomado[l] || Sesiones[nuevos[l]].Emparejada == 1) continue;
            if (!LineaPermitida(Sesiones[nuevos[l]], SesionesPrevias[t + k])) continue;
            const int q = comparar(Sesiones[nuevos[l]], SesionesPrevias[t + k]);
            if (!Aceptable(q, pasada)) continue;
            tomado[l] = 1;
            pares[l] = nuevos[l];
            fuentes[l] = t + k;
            resultado = ultimo ? q : std::min(resultado, q);
            hallado = true;
        }
        if (!hallado) return 0;
    }
    return resultado;
}

// The order in which new rings are tried for an old ring whose first copy is an empty cell: every
// empty cell compares exactly with it, so instead of trying every one, only the rings that hold a
// match for the first real old member can fit. Each ring is tried at the place of its first
// member that is a candidate, which is where a walk over all sessions would have tried it.
std::vector<int> CandidatosPorMiembroReal(int t, int tamano, int pasada)
{
    const TSesion &v0 = SesionesPrevias[t];
    std::vector<int> orden;
    int k = -1;
    for (int i = t; i < t + tamano && k < 0; ++i)
        if (LineaReal(SesionesPrevias[i])) k = i;
    if (k < 0) {
        Indice.Recorrer(v0, pasada, [&](int c) { return orden.push_back(c), false; });
        return orden;
    }
    std::unordered_set<int> vistos;
    Indice.Recorrer(SesionesPrevias[k], pasada, [&](int e) {
        if (!Aceptable(CompararSesiones(Sesiones[e], SesionesPrevias[k]), pasada)) return false;
        std::vector<int> anillo = MiembrosNuevos(e);
        if (anillo.empty() || !vistos.insert(anillo.front()).second) return false;
        for (int m : anillo)
            if (Sesiones[m].Emparejada != 1 && Aceptable(CompararSesiones(Sesiones[m], v0), pasada)) {
                orden.push_back(m);
                break;
            }
        return false;
    });
    std::sort(orden.begin(), orden.end());
    return orden;
}

// Tries new ring c for old ring t: the first candidate whose ring fits gives the pairing.
int ProbarCandidato(int c, int t, std::vector<int> &pares, std::vector<int> &fuentes, int tamano, int pasada,
                    std::unordered_set<int> &probados)
{
    const TSesion &s = Sesiones[c];
    if (s.Emparejada == 1 || !Aceptable(CompararSesiones(s, SesionesPrevias[t]), pasada)) return 0;
    std::vector<int> anillo = MiembrosNuevos(c);
    if (static_cast<int>(anillo.size()) != tamano || !probados.insert(anillo.front()).second) return 0;
    return EmparejarMiembros(anillo, t, tamano, pares, fuentes, pasada, CompararSesiones, false);
}

// The new ring in the place of old ring t (its first member with a line in the same line, column
// and row): its member to try against old member t, or -1. Twin rings (the sessions of a line
// split alike, the columns of a connection alike) all fit an old ring, and a lesson read from a
// file stays in the record it was read from only when its own ring is tried first.
int CandidatoEnSuLugar(int t, int tamano, int pasada)
{
    int k = t;
    while (k < t + tamano && !LineaReal(SesionesPrevias[k])) ++k;
    if (k == t + tamano) return -1;
    const int n = Indice.EnSuLugar(SesionesPrevias[k], LineaPropia(SesionesPrevias[k].Linea));
    if (n < 0 || k == t) return n;
    const TSesion &v0 = SesionesPrevias[t];
    int c = -1;
    RecorrerAnillo(n, [&](int m) {
        if (c < 0 && Sesiones[m].Emparejada != 1 && Aceptable(CompararSesiones(Sesiones[m], v0), pasada)) c = m;
    }, UltimaSesion);
    return c;
}

int EmparejarPrincipal(int t, std::vector<int> &pares, std::vector<int> &fuentes, int tamano, int pasada)
{
    std::unordered_set<int> probados;   // lowest member of every ring already tried
    int q = 0;
    auto probar = [&](int c) { return (q = ProbarCandidato(c, t, pares, fuentes, tamano, pasada, probados)) != 0; };
    if (const int c = CandidatoEnSuLugar(t, tamano, pasada); c >= 0 && probar(c)) return q;
    if (Vacia(SesionesPrevias[t])) {
        for (int c : CandidatosPorMiembroReal(t, tamano, pasada))
            if (probar(c)) return q;
        return 0;
    }
    return Indice.Recorrer(SesionesPrevias[t], pasada, probar) ? q : 0;
}

// A split ring pairs with the `tamano` sessions that start at a candidate, whatever rings they are
// in; the pairing re-links them into one ring.
int EmparejarDisgregadas(int t, std::vector<int> &pares, std::vector<int> &fuentes, int tamano, int pasada)
{
    const TSesion &v0 = SesionesPrevias[t];
    int q = 0;
    Indice.Recorrer(v0, pasada, [&](int c) {
        const TSesion &s = Sesiones[c];
        if (s.Emparejada == 1 || !Aceptable(CompararSesionesDisgregadas(s, v0), pasada)) return false;
        if (c + tamano - 1 > UltimaSesion) return true;   // every later candidate runs past too
        std::vector<int> bloque(tamano);
        for (int i = 0; i < tamano; ++i) bloque[i] = c + i;
        q = EmparejarMiembros(bloque, t, tamano, pares, fuentes, pasada, CompararSesionesDisgregadas, true);
        return q != 0;
    });
    return q;
}

// The pairing of files of a format before 'E', whose sessions were whole (a two-hour session was
// one record) while the new stack splits them into units. A single old session longer than one
// unit pairs with a new ring of the same subject, group, teacher and room whose members add up
// to its length, each member taking its data from it; any other old ring pairs member by member
// as in the main pairing but without the place test. A new ring of a plain connection whose
// lowest member is placed, and an old connection ring with members longer than one unit, are
// passed over.
int CompararAntigua(const TSesion &n, const TSesion &v)
{
    if (v.Emparejada == 1) return 0;
    if (Vacia(n) && Vacia(v)) return 1;
    if (!MismaConexion(n, v) || n.Inicio >= 0 || n.Longitud != v.Longitud) return 0;
    return PuntosCampos(n, v);
}

int EmparejarAntiguas(int t, std::vector<int> &pares, std::vector<int> &fuentes, int &tamano, int pasada)
{
    const TSesion &v0 = SesionesPrevias[t];
    const int unidad = CeldasUnidad();
    const bool entera = tamano == 1 && LineaReal(v0) && v0.Longitud > unidad;
    for (int i = t; i < t + tamano; ++i)
        if (!entera && tamano > 1 && SesionesPrevias[i].Longitud > unidad) return 0;
    std::unordered_set<int> probados;
    int q = 0;
    Indice.Recorrer(v0, pasada, [&](int c) {
        const TSesion &s = Sesiones[c];
        if (s.Emparejada == 1 || s.Inicio >= 0) return false;
        std::vector<int> anillo = MiembrosNuevos(c);
        if (anillo.empty() || !probados.insert(anillo.front()).second) return false;
        const TSesion &cabeza = Sesiones[anillo.front()];
        if (EsValido(cabeza.NCON) && cabeza.NCON < MaxConex && BloquesConex[cabeza.NCON].Tipo == 0 &&
            cabeza.Inicio >= 0)
            return false;
        if (!entera) {
            if (static_cast<int>(anillo.size()) != tamano) return false;
            q = EmparejarMiembros(anillo, t, tamano, pares, fuentes, pasada, CompararAntigua, false);
            return q != 0;
        }
        int suma = 0, minimo = 15;
        bool vale = true;
        for (int m : anillo) {
            const TSesion &u = Sesiones[m];
            const int p = PuntosCampos(u, v0);
            vale = vale && LineaReal(u) && u.Inicio < 0 && MismaConexion(u, v0) && Aceptable(p, pasada) &&
                   LineaPermitida(u, v0);
            minimo = std::min(minimo, p);
            suma += u.Longitud;
        }
        if (!vale || suma != v0.Longitud) return false;
        pares = anillo;
        fuentes.assign(anillo.size(), t);
        tamano = static_cast<int>(anillo.size());
        q = minimo;
        return true;
    });
    return q;
}

// A ring stored on another unit than the new stack's: whole-hour members after the half hours
// were turned on (or half-hour members after they were turned off), or a session stored as one
// record over its whole length. Nothing of the line changed, so the ring pairs with the new ring
// of the same line that covers the same length; each new member takes its data from the old
// member under its cell (the old member's start moved on by the difference of their offsets)
// and keeps the new ring's own layout. A connection ring is paired by its cells instead (below):
// its grid is rebuilt on the new unit and may lay its lines out otherwise.
struct MiembroViejo {
    int copia, desde, longitud;   // the copy, its offset in the ring and its length in cells
};

// The old ring's members in ring order with their offsets, when it is a free ring of real
// members some of which are not one unit of the new stack long; empty otherwise.
std::vector<MiembroViejo> RepartoViejo(int t, int tamano)
{
    std::vector<MiembroViejo> m;
    bool otra = false;
    for (int i = t; i < t + tamano; ++i) {
        const TSesion &v = SesionesPrevias[i];
        if (!LineaReal(v) || v.Disgregada || v.NCON != NINGUNO || v.NCONFLEX != NINGUNO || v.Longitud < 1) return {};
        otra = otra || v.Longitud != CeldasUnidad();
        m.push_back({i, v.Posicion, v.Longitud});
    }
    if (!otra) return {};
    std::sort(m.begin(), m.end(), [](const MiembroViejo &a, const MiembroViejo &b) { return a.desde < b.desde; });
    int desde = 0;
    for (MiembroViejo &x : m) {
        x.desde = desde;
        desde += x.longitud;
    }
    return m;
}

// Pairs new ring `anillo` (its members in place order) with the old members: the member at
// offset o takes its data from the old member covering o. 0 when the lengths differ or some pair
// does not compare acceptably; else the lowest comparison.
int RepartirEnUnidades(const std::vector<int> &anillo, const std::vector<MiembroViejo> &viejos, int pasada,
                       std::vector<int> &pares, std::vector<int> &fuentes)
{
    int total = 0, nuevo = 0;
    for (const MiembroViejo &v : viejos) total += v.longitud;
    for (int m : anillo) {
        const TSesion &n = Sesiones[m];
        if (!LineaReal(n) || n.Inicio >= 0 || n.Emparejada == 1 || n.Longitud != CeldasUnidad()) return 0;
        nuevo += n.Longitud;
    }
    if (nuevo != total) return 0;
    pares = anillo;
    fuentes.assign(anillo.size(), -1);
    int q = 15, desde = 0;
    std::size_t k = 0;
    for (std::size_t p = 0; p < anillo.size(); ++p) {
        while (desde >= viejos[k].desde + viejos[k].longitud) ++k;
        const TSesion &n = Sesiones[anillo[p]], &v = SesionesPrevias[viejos[k].copia];
        const int valor = MismaConexion(n, v) && LineaPermitida(n, v) ? PuntosCampos(n, v) : 0;
        if (!Aceptable(valor, pasada)) return 0;
        q = std::min(q, valor);
        fuentes[p] = viejos[k].copia;
        desde += n.Longitud;
    }
    return q;
}

int EmparejarOtraUnidad(int t, std::vector<int> &pares, std::vector<int> &fuentes, int &tamano, int pasada)
{
    const std::vector<MiembroViejo> viejos = RepartoViejo(t, tamano);
    if (viejos.empty()) return 0;
    const TSesion &v0 = SesionesPrevias[viejos.front().copia];
    std::unordered_set<int> probados;
    int q = 0;
    Indice.Recorrer(v0, pasada, [&](int c) {
        std::vector<int> anillo = MiembrosNuevos(c);
        if (anillo.empty() || !probados.insert(anillo.front()).second) return false;
        std::sort(anillo.begin(), anillo.end(),
                  [](int a, int b) { return Sesiones[a].Posicion < Sesiones[b].Posicion; });
        q = RepartirEnUnidades(anillo, viejos, pasada, pares, fuentes);
        return q != 0;
    });
    if (q) tamano = static_cast<int>(pares.size());
    return q;
}

// The offset in cells of a member from the base of its ring.
int DesplazamientoEnAnillo(const TSesion &s) { return s.Longitud * (s.Desplazamiento + s.Posicion); }

// A connection ring stored on another unit: the new grid is built on the new unit, so the ring
// pairs with a new ring of the same connection that, at the old base, lays every line over
// exactly the cells of the week that line held. Each new member takes its data from the old
// member of its line under its first cell. A ring that the new grid cannot lay out so is left,
// as any ring whose sessions changed.
using CeldasDeLinea = std::map<std::pair<int, int>, int>;   // (line, cell) -> the copy holding it

bool EsConexion(const TSesion &s) { return s.NCON != NINGUNO || s.NCONFLEX != NINGUNO; }

// The cells of the week each line had unplaced in an old ring: a line that joined a flexible
// connection where its cells were not free stays out of a ring the others kept.
using CeldasSinColocar = std::map<int, int>;   // line -> cells

// The cells held by old ring t's placed members and its base, when it is a connection ring whose
// real members are not yet carried over, some placed and some not one unit of the new stack
// long; empty otherwise. `sinColocar` gets the cells of the unplaced members by line.
CeldasDeLinea CeldasConexViejas(int t, int tamano, int &base, CeldasSinColocar &sinColocar)
{
    bool otra = false;
    sinColocar.clear();
    for (int i = t; i < t + tamano; ++i) {
        const TSesion &v = SesionesPrevias[i];
        if (v.Disgregada || !EsConexion(v)) return {};
        if (!LineaReal(v)) continue;
        if (v.Longitud < 1 || v.Emparejada == 1) return {};
        otra = otra || v.Longitud != CeldasUnidad();
        if (v.Inicio < 0) sinColocar[v.Linea] += v.Longitud;
    }
    CeldasDeLinea celdas;
    for (int i = t; otra && i < t + tamano; ++i) {
        const TSesion &v = SesionesPrevias[i];
        if (!LineaReal(v) || v.Inicio < 0) continue;
        base = v.Inicio - DesplazamientoEnAnillo(v);
        for (int c = v.Inicio; c < v.Inicio + v.Longitud; ++c)
            if (!celdas.emplace(std::make_pair(v.Linea, c), i).second) return {};
    }
    return celdas;
}

// Pairs new ring `anillo` with the old cells at base: every real new member unplaced and over
// cells its line held, or, as long as its line had as many cells unplaced in the old ring, left
// unplaced; every cell held covered once. 0 when not; else the lowest comparison.
int CubrirCeldasConex(const std::vector<int> &anillo, const CeldasDeLinea &viejas, CeldasSinColocar sinColocar,
                      int base, int pasada, std::vector<int> &pares, std::vector<int> &fuentes)
{
    pares.assign(anillo.size(), -1);
    fuentes.assign(anillo.size(), -1);
    std::set<std::pair<int, int>> cubiertas;
    int q = 15;
    for (std::size_t p = 0; p < anillo.size(); ++p) {
        const TSesion &n = Sesiones[anillo[p]];
        if (!LineaReal(n)) continue;
        if (n.Inicio >= 0 || n.Longitud < 1) return 0;
        const int desde = base + DesplazamientoEnAnillo(n);
        bool tenidas = true;
        for (int c = desde; c < desde + n.Longitud && tenidas; ++c)
            tenidas = viejas.count({n.Linea, c}) && !cubiertas.count({n.Linea, c});
        if (!tenidas) {
            auto it = sinColocar.find(n.Linea);
            if (it == sinColocar.end() || it->second < n.Longitud) return 0;
            it->second -= n.Longitud;
            continue;
        }
        for (int c = desde; c < desde + n.Longitud; ++c) cubiertas.insert({n.Linea, c});
        const int fuente = viejas.at({n.Linea, desde});
        const TSesion &v = SesionesPrevias[fuente];
        const int valor = MismaConexion(n, v) ? PuntosCampos(n, v) : 0;
        if (!Aceptable(valor, pasada)) return 0;
        q = std::min(q, valor);
        pares[p] = anillo[p];
        fuentes[p] = fuente;
    }
    return cubiertas.size() == viejas.size() ? q : 0;
}

int EmparejarConexOtraUnidad(int t, std::vector<int> &pares, std::vector<int> &fuentes, int &tamano, int pasada)
{
    int base = 0;
    CeldasSinColocar sinColocar;
    const CeldasDeLinea viejas = CeldasConexViejas(t, tamano, base, sinColocar);
    if (viejas.empty()) return 0;
    std::unordered_set<int> probados;
    int q = 0;
    Indice.Recorrer(SesionesPrevias[viejas.begin()->second], pasada, [&](int c) {
        const std::vector<int> anillo = MiembrosNuevos(c);
        if (anillo.empty() || !probados.insert(anillo.front()).second) return false;
        q = CubrirCeldasConex(anillo, viejas, sinColocar, base, pasada, pares, fuentes);
        return q != 0;
    });
    if (q) tamano = static_cast<int>(pares.size());
    return q;
}

// --- The steps of Regenerar --------------------------------------------------------------------

std::string TextoTrabajando(const char *paso)
{
    char buf[TamBufferMensaje];
    return Traducir("STrabajando", " - Trabajando . . .", buf) + paso;
}

void Estado(const char *paso) { TextoEstado(TextoTrabajando(paso)); }

// The occupancies a placed session is charged to: its effective group, teacher and room.
void OcupacionesDe(const TSesion &s, int *ocup[3])
{
    const int g = GrupoEfectivo(s), p = ProfeEfectivo(s), a = AulaEfectivaEnUso(s);
    ocup[0] = g < MaxGrupos ? Grupos[g].Ocupacion : nullptr;
    ocup[1] = p < MaxProfes ? Profes[p].Ocupacion : nullptr;
    ocup[2] = a < MaxAulas ? Aulas[a].Ocupacion : nullptr;
}

// The cells a placed member covers: from its start over its length, never past its day or the
// week in use, as a placement of its ring writes them.
void CeldasColocada(const TSesion &s, int &desde, int &hasta)
{
    const int base = BaseAnillo(s);
    CeldasMiembro(s, base, desde, hasta);
    const int celdasDia = NumHoras * 2;
    hasta = std::min({hasta, (s.Inicio / celdasDia + 1) * celdasDia, CeldasEnUso()});
    desde = std::max(desde, s.Inicio);
}

// f on each occupancy cell that placed session i covers.
template <typename F> void PorCeldaOcupada(int i, F f)
{
    int *ocup[3];
    OcupacionesDe(Sesiones[i], ocup);
    int desde, hasta;
    CeldasColocada(Sesiones[i], desde, hasta);
    for (int c = desde; c < hasta; ++c)
        for (int *o : ocup)
            if (o) f(o[c]);
}

void EscribirOcupacion(int i)
{
    PorCeldaOcupada(i, [i](int &celda) { celda = i; });
}

// Takes placed session i out: its cells in the occupancy that it holds are freed.
void QuitarColocada(int i)
{
    PorCeldaOcupada(i, [i](int &celda) {
        if (celda == i) celda = LIBRE;
    });
    Sesiones[i].Inicio = LIBRE;
}

// Whether no cell a placed session s would cover is held in its group's, teacher's or room's
// occupancy.
bool CeldasSinOcupar(const TSesion &s)
{
    int *ocup[3];
    OcupacionesDe(s, ocup);
    int desde, hasta;
    CeldasColocada(s, desde, hasta);
    for (int c = desde; c < hasta; ++c)
        for (int *o : ocup)
            if (o && o[c] >= 0) return false;
    return true;
}

// What a new session takes from the old one it pairs with besides its cell: the fixed and marked
// flags, the chosen and the reassigned teacher, group and room.
void CopiarEleccion(TSesion &n, const TSesion &o)
{
    n.Marcas = o.Marcas & 0xFF;
    n.ProfeElegido = o.ProfeElegido;
    n.ProfeElegidoPrevio = o.ProfeElegidoPrevio;
    n.AulaElegida = o.AulaElegida;
    n.AulaElegidaPrevia = o.AulaElegidaPrevia;
    n.ProfeReasig = o.ProfeReasig;
    n.GrupoReasig = o.GrupoReasig;
    n.AulaReasig = o.AulaReasig;
}

// Step 4 for one paired position p. `otraUnidad`: the pairing spread an old ring over the units
// of a new one (EmparejarOtraUnidad, EmparejarConexOtraUnidad), whose members keep their own
// layout. `sinColocar`: the old ring is unplaced and carried for what the user edited in it; its
// new members stay unplaced but are taken, so that no later old ring overwrites them.
void TrasladarPosicion(const std::vector<int> &pares, const std::vector<int> &fuentes, int p, bool otraUnidad,
                       bool sinColocar)
{
    const int tamano = static_cast<int>(pares.size());
    TSesion &n = Sesiones[pares[p]];
    TSesion &o = SesionesPrevias[fuentes[p]];
    if (o.Disgregada && (Vacia(n) || Version() >= 'E')) {
        // Re-linked as a fresh ring: the first points to the last, every other to the one before.
        const int sig = p == 0 ? pares[tamano - 1] : pares[p - 1];
        if (sig >= 0) n.Siguiente = sig;
        if (Vacia(n)) n.Disgregada = o.Disgregada;
    }
    if (!LineaReal(n)) return;
    n.Inicio = o.Inicio;
    CopiarEleccion(n, o);
    if (otraUnidad) {
        n.Inicio += DesplazamientoEnAnillo(n) - DesplazamientoEnAnillo(o);
    } else if (Version() >= 'E') {
        n.Bloque = o.Bloque;
        n.Posicion = o.Posicion;
        n.Tamano = o.Tamano;
        n.Disgregada = o.Disgregada;
        n.Desplazamiento = o.Desplazamiento;
        if (EsValido(n.NCON) && n.NCON < MaxConex && BloquesConex[n.NCON].Tipo == 0)
            if (TCeldaConex *celda = CeldaConex(n.NCON, n.Fila, n.Columna)) {
                celda->Posicion = n.Posicion;
                celda->Tamano = n.Tamano;
            }
    } else if (o.Longitud > CeldasUnidad()) {
        n.Inicio += CeldasUnidad() * n.Posicion;
    }
    if (sinColocar) {
        n.Inicio = LIBRE;
        o.Emparejada = 1;
        n.Emparejada = 1;
        if (IndiceVigente) Indice.Quitar(pares[p]);
        return;
    }
    if (n.Inicio < 0 || n.Inicio >= CeldasEnUso()) {
        n.Inicio = LIBRE;
        return;
    }
    o.Emparejada = 1;
    EscribirOcupacion(pares[p]);
    if (IndiceVigente) Indice.Quitar(pares[p]);
}

// EmparejarSesiones; `otraUnidad` tells a ring spread over the units of a new one.
int Emparejar(int anillo, std::vector<int> &pares, std::vector<int> &fuentes, int &tamano, int pasada,
              bool &otraUnidad)
{
    pares.clear();
    fuentes.clear();
    otraUnidad = false;
    if (!SesionesPrevias || anillo < 0 || anillo > UltimaSesionPrevia || tamano < 1) return 0;
    if (!IndiceVigente) Indice.Construir();
    if (SesionesPrevias[anillo].Disgregada) return EmparejarDisgregadas(anillo, pares, fuentes, tamano, pasada);
    if (Version() < 'E') return EmparejarAntiguas(anillo, pares, fuentes, tamano, pasada);
    if (const int q = EmparejarPrincipal(anillo, pares, fuentes, tamano, pasada)) return q;
    int q = EmparejarOtraUnidad(anillo, pares, fuentes, tamano, pasada);
    if (!q) q = EmparejarConexOtraUnidad(anillo, pares, fuentes, tamano, pasada);
    otraUnidad = q != 0;
    return q;
}

// Whether the old ring of copies t .. t + tamano - 1 is unplaced, not yet carried and of no
// flexible connection (RecuperarConexFlexibles copies those whole), and some real member of it
// passes `tiene`.
template <typename F> bool AnilloSinColocarCon(int t, int tamano, F tiene)
{
    bool alguno = false;
    for (int i = t; i < t + tamano; ++i) {
        const TSesion &v = SesionesPrevias[i];
        if (!LineaReal(v)) continue;
        if (v.Inicio >= 0 || v.Emparejada == 1 || v.NCONFLEX != NINGUNO) return false;
        alguno = alguno || tiene(v);
    }
    return alguno;
}

// Whether the unplaced old ring holds an edit the user made in the session editor: a reassigned
// teacher, group or room, or a split.
bool AnilloEditadoSinColocar(int t, int tamano)
{
    return AnilloSinColocarCon(t, tamano, [](const TSesion &v) {
        return v.Disgregada || EsValido(v.ProfeReasig) || EsValido(v.GrupoReasig) || EsValido(v.AulaReasig);
    });
}

// Whether the unplaced old ring holds a teacher or room a run chose for it (a '*' line's teacher
// is chosen for all its sessions, placed or not). Such a ring is carried to the same new ring
// exactly, so that a timetable opened and looked at keeps what was read; a choice that finds no
// such ring goes, unsaid, as it is no edit of the user.
bool AnilloConEleccionSinColocar(int t, int tamano)
{
    return AnilloSinColocarCon(t, tamano,
                               [](const TSesion &v) { return EsValido(v.ProfeElegido) || EsValido(v.AulaElegida); });
}

// Whether the members of a pairing that go to another line than their old session's find their
// cells free. A lesson carried to a line that only shares some field with it (its own line
// changed) is not that line's lesson: it may take a cell nobody holds, but a lesson that kept its
// place is never made to give way to it.
bool LibreParaOtraLinea(const std::vector<int> &pares, const std::vector<int> &fuentes)
{
    for (int p = 0; p < static_cast<int>(pares.size()); ++p) {
        if (pares[p] < 0) continue;
        const TSesion &o = SesionesPrevias[fuentes[p]];
        TSesion n = Sesiones[pares[p]];
        if (!LineaReal(n) || n.Linea == LineaPropia(o.Linea) || o.Inicio < 0 || o.Inicio >= CeldasEnUso()) continue;
        n.Inicio = o.Inicio;
        CopiarEleccion(n, o);
        if (Version() >= 'E') {
            n.Posicion = o.Posicion;
            n.Tamano = o.Tamano;
            n.Desplazamiento = o.Desplazamiento;
        }
        if (!CeldasSinOcupar(n)) return false;
    }
    return true;
}

// Whether old session t heads a ring (its link goes to a later copy) some other real member of
// which is placed: a line that joined a connection where its cells were not free stays out of the
// ring the other lines keep, and the ring is still theirs to carry.
bool OtroMiembroColocado(int t)
{
    const int ultimo = std::min(SesionesPrevias[t].Siguiente, UltimaSesionPrevia);
    for (int i = t + 1; i <= ultimo; ++i)
        if (LineaReal(SesionesPrevias[i]) && SesionesPrevias[i].Inicio >= 0) return true;
    return false;
}

// One pass of step 4. The placed rings go first (`sinColocar` false); then, so that they never
// take a new ring a placed one could have kept its cells in, the unplaced rings that carry an
// edit of the user (`sinColocar` true): their reassignments and splits are kept, not their cells.
// `soloSuLinea`: an old ring pairs only with a new ring of its own line.
void Pasada(int pasada, bool sinColocar, bool soloSuLinea)
{
    SoloSuLinea = soloSuLinea;
    std::vector<int> pares, fuentes;
    int ultimoPorcentaje = -1;
    int t = 0;
    while (t <= UltimaSesionPrevia) {
        const TSesion &v = SesionesPrevias[t];
        if (v.Emparejada == 1 || (!sinColocar && LineaReal(v) && v.Inicio < 0 && !OtroMiembroColocado(t))) {
            ++t;
            continue;
        }
        int tamano = std::max(1, v.Siguiente - t + 1);
        tamano = std::min(tamano, UltimaSesionPrevia - t + 1);
        const int anillo = t;
        t += tamano;
        if (sinColocar && !AnilloEditadoSinColocar(anillo, tamano) &&
            !(pasada == 1 && soloSuLinea && AnilloConEleccionSinColocar(anillo, tamano)))
            continue;
        if (!sinColocar) {
            const int porcentaje = UltimaSesion > 0 ? static_cast<int>(t * 100LL / UltimaSesion) : 100;
            if (porcentaje % 2 == 0 && porcentaje != ultimoPorcentaje) {
                MedidorProgreso(std::min(porcentaje, 100));
                ultimoPorcentaje = porcentaje;
            }
        }
        bool otraUnidad = false;
        if (!Aceptable(Emparejar(anillo, pares, fuentes, tamano, pasada, otraUnidad), pasada)) continue;
        if (!sinColocar && !otraUnidad && !LibreParaOtraLinea(pares, fuentes)) continue;
        for (int p = 0; p < static_cast<int>(pares.size()); ++p)
            if (pares[p] >= 0) TrasladarPosicion(pares, fuentes, p, otraUnidad, sinColocar);
    }
    SoloSuLinea = false;
}

// The edits of unplaced rings that the passes could not carry while their line still has unplaced
// sessions free to take them (its sessions split otherwise, or its connection changed): the edit
// is dropped and that is said. An edit whose session is no more (its line lost the hours) goes
// with it, as the session does.
int EdicionesPerdidas()
{
    std::unordered_set<int> libres;   // lines with a new unplaced session no edit went to
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (LineaReal(s) && s.Inicio < 0 && s.Emparejada != 1) libres.insert(s.Linea);
    }
    int perdidas = 0;
    for (int t = 0; t <= UltimaSesionPrevia;) {
        const TSesion &v = SesionesPrevias[t];
        if (v.Emparejada == 1) {
            ++t;
            continue;
        }
        const int tamano = std::min(std::max(1, v.Siguiente - t + 1), UltimaSesionPrevia - t + 1);
        if (AnilloEditadoSinColocar(t, tamano))
            for (int i = t; i < t + tamano; ++i)
                if (LineaReal(SesionesPrevias[i]) && libres.count(SesionesPrevias[i].Linea)) {
                    ++perdidas;
                    break;
                }
        t += tamano;
    }
    return perdidas;
}

// --- Lessons carried by their cells across a change of connection ---------------------------------
// A line that leaves or joins a connection, or a connection given another number, changes the
// connection's rings, and no new ring pairs with an old one. Those lessons are carried by their
// line and cells instead: a new ring goes where the lines of its members held the same cells, each
// member taking the data of the old session that held them. A member of a line that joins the
// connection held no such cells with the others; it comes in where the others stay when its cells
// are free, else the ring stays out.

bool ConexionPlana(const TSesion &s) { return EsValido(s.NCON) && s.NCONFLEX == NINGUNO; }

int InicioMiembro(const TSesion &m, int base) { return base + CeldasUnidad() * (m.Desplazamiento + m.Posicion); }

// A cell of a group's, teacher's or room's occupancy.
using CeldaOcupada = std::pair<const int *, int>;

struct LeccionesViejas {
    // By the slot each line has now.
    std::map<std::pair<int, int>, std::vector<int>> porCelda;   // (line, start) -> old copies
    std::unordered_map<int, std::vector<int>> porLinea;          // line -> old copies, in order
    std::unordered_map<int, std::set<int>> conexiones;          // line -> its old connections
    // The cells that the flexible connections' members take back later (RecuperarConexFlexibles):
    // their lines did not leave, so a lesson carried by its cells never goes over them.
    std::set<CeldaOcupada> flexibles;
};

// Whether member s of a new ring, not found among the old lessons, may come in: its line was in
// none of the old connections of the lessons found (it joins them).
bool EntraNuevo(const TSesion &s, const LeccionesViejas &viejas, const std::set<int> &halladas)
{
    auto it = viejas.conexiones.find(s.Linea);
    if (it != viejas.conexiones.end())
        for (int n : it->second)
            if (EsValido(n) && halladas.count(n)) return false;
    return true;
}

// Whether member s may go at `inicio`: its cells lie in one day of the week, and its group,
// teacher and room are free there of every ring kept so far and of the cells `reservadas`.
bool CeldasLibres(const TSesion &s, int inicio, const std::set<CeldaOcupada> *reservadas = nullptr)
{
    const int celdasDia = NumHoras * 2;
    if (inicio % celdasDia + s.Longitud > celdasDia) return false;
    TSesion puesta = s;
    puesta.Inicio = inicio;
    int *ocup[3];
    OcupacionesDe(puesta, ocup);
    for (int c = inicio; c < inicio + s.Longitud; ++c)
        for (int *o : ocup)
            if (o && (o[c] >= 0 || (reservadas && reservadas->count({o, c})))) return false;
    return true;
}

// Puts the real members `reales` of a new ring at `base` when each is found among the old lessons
// of its line there or joins them, and all their cells are free; true when put.
bool PonerEnBase(const std::vector<int> &reales, int base, const LeccionesViejas &viejas)
{
    std::vector<int> fuentes(reales.size(), -1);
    std::set<int> usadas, halladas;
    for (std::size_t k = 0; k < reales.size(); ++k) {
        const TSesion &s = Sesiones[reales[k]];
        const int inicio = InicioMiembro(s, base);
        if (inicio < 0 || inicio >= CeldasEnUso()) return false;
        auto it = viejas.porCelda.find({s.Linea, inicio});
        if (it == viejas.porCelda.end()) continue;
        for (int o : it->second) {
            const TSesion &v = SesionesPrevias[o];
            if (v.Emparejada == 1 || v.Longitud != s.Longitud || usadas.count(o)) continue;
            fuentes[k] = o;
            usadas.insert(o);
            halladas.insert(v.NCON);
            break;
        }
    }
    if (usadas.empty()) return false;
    for (std::size_t k = 0; k < reales.size(); ++k) {
        const TSesion &s = Sesiones[reales[k]];
        if (fuentes[k] < 0 && !EntraNuevo(s, viejas, halladas)) return false;
        if (!CeldasLibres(s, InicioMiembro(s, base), &viejas.flexibles)) return false;
    }
    for (std::size_t k = 0; k < reales.size(); ++k) {
        TSesion &n = Sesiones[reales[k]];
        if (fuentes[k] >= 0) {
            TSesion &o = SesionesPrevias[fuentes[k]];
            CopiarEleccion(n, o);
            o.Emparejada = 1;
        }
        n.Inicio = InicioMiembro(n, base);
        EscribirOcupacion(reales[k]);
        if (IndiceVigente) Indice.Quitar(reales[k]);
    }
    return true;
}

void PasadaPorCeldas()
{
    std::unordered_set<int> lineasConex;
    std::unordered_map<int, int> flexibleDe;   // line -> its flexible connection now
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!LineaReal(s)) continue;
        if (ConexionPlana(s)) lineasConex.insert(s.Linea);
        if (s.NCONFLEX != NINGUNO) flexibleDe[s.Linea] = s.NCONFLEX;
    }
    // A lesson of a flexible connection whose line is no longer in it goes by its cells too.
    auto salioDeFlexible = [&](const TSesion &v) {
        auto it = flexibleDe.find(LineaPropia(v.Linea));
        return it == flexibleDe.end() || it->second != v.NCONFLEX;
    };
    LeccionesViejas viejas;
    for (int i = 0; i <= UltimaSesionPrevia; ++i) {
        const TSesion &v = SesionesPrevias[i];
        if (!LineaReal(v)) continue;
        const int linea = LineaPropia(v.Linea);
        viejas.conexiones[linea].insert(v.NCON);
        if (v.Inicio < 0 || v.Emparejada == 1) continue;
        if (v.NCONFLEX != NINGUNO && !salioDeFlexible(v) && v.Longitud == CeldasUnidad() &&
            v.Inicio < CeldasEnUso()) {
            int *ocup[3];
            OcupacionesDe(v, ocup);
            int desde, hasta;
            CeldasColocada(v, desde, hasta);
            for (int c = desde; c < hasta; ++c)
                for (const int *o : ocup)
                    if (o) viejas.flexibles.insert({o, c});
        }
        if (v.NCONFLEX != NINGUNO ? !salioDeFlexible(v) : !ConexionPlana(v) && !lineasConex.count(linea))
            continue;
        viejas.porCelda[{linea, v.Inicio}].push_back(i);
        viejas.porLinea[linea].push_back(i);
    }
    if (viejas.porLinea.empty()) return;
    // The unplaced new rings with a member whose line held such lessons, their real members each.
    std::vector<std::vector<int>> anillos;
    std::vector<char> visto(UltimaSesion + 1, 0);
    for (int r = 0; r <= UltimaSesion; ++r) {
        if (visto[r]) continue;
        visto[r] = 1;
        std::vector<int> reales;
        bool libre = true, tiene = false;
        for (int m : MiembrosNuevos(r)) {
            visto[m] = 1;
            const TSesion &s = Sesiones[m];
            libre = libre && s.Inicio < 0 && s.Emparejada != 1 && s.NCONFLEX == NINGUNO;
            if (!LineaReal(s)) continue;
            reales.push_back(m);
            tiene = tiene || viejas.porLinea.count(s.Linea);
        }
        if (libre && tiene) anillos.push_back(std::move(reales));
    }
    // The larger rings first: where a line that left a connection shares a group with a line still
    // in it, its lessons now clash with the connection's, and the connection keeps its cells.
    std::stable_sort(anillos.begin(), anillos.end(),
                     [](const std::vector<int> &x, const std::vector<int> &y) { return x.size() > y.size(); });
    for (const std::vector<int> &reales : anillos) {
        // The bases to try: where the first member whose line held lessons had one of its length.
        auto ancla = std::find_if(reales.begin(), reales.end(),
                                  [&](int m) { return viejas.porLinea.count(Sesiones[m].Linea) != 0; });
        if (ancla == reales.end()) continue;
        const TSesion &a = Sesiones[*ancla];
        for (int o : viejas.porLinea.at(a.Linea)) {
            const TSesion &v = SesionesPrevias[o];
            if (v.Emparejada == 1 || v.Longitud != a.Longitud) continue;
            if (PonerEnBase(reales, v.Inicio - InicioMiembro(a, 0), viejas)) break;
        }
    }
}

// The ring of every session of arr[0 .. ultima]: the lowest index on the cycle of its Siguiente
// links, or its own index when its walk does not come back to it.
std::vector<int> AnillosDeSesiones(const TSesion *arr, int ultima)
{
    const int n = ultima + 1;
    std::vector<int> anillo(n, -1);
    std::vector<int> camino;
    for (int i = 0; i < n; ++i) {
        if (anillo[i] >= 0) continue;
        camino.assign(1, i);
        int k = arr[i].Siguiente;
        while (k != i && k >= 0 && k < n && anillo[k] < 0 && static_cast<int>(camino.size()) <= n) {
            camino.push_back(k);
            k = arr[k].Siguiente;
        }
        if (k != i) {
            anillo[i] = i;
            continue;
        }
        const int menor = *std::min_element(camino.begin(), camino.end());
        for (int m : camino) anillo[m] = menor;
    }
    return anillo;
}

// The cells of the placed lessons of arr[0 .. ultima], each as (line, ring, cell), the line's
// number mapped by `linea`, sorted: the cells each ring holds for each line.
using CeldaDeLeccion = std::array<int, 3>;
template <typename F> std::vector<CeldaDeLeccion> CeldasColocadas(const TSesion *arr, int ultima, F linea)
{
    const std::vector<int> anillo = AnillosDeSesiones(arr, ultima);
    std::vector<CeldaDeLeccion> r;
    for (int i = 0; i <= ultima; ++i) {
        const TSesion &s = arr[i];
        if (!Colocada(s)) continue;
        const int l = linea(s.Linea);
        for (int c = s.Inicio; c < s.Inicio + std::max<int>(1, s.Longitud); ++c) r.push_back({l, anillo[i], c});
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// The placed lessons taken out: an old lesson (the cells one ring held for one line) stays when
// its line (in the slot it moved to, if it moved) still holds every cell of it. A lesson that only
// moved (its line in cells it did not hold, as when the line joined a connection elsewhere) makes
// up for one of its line that did not stay. A change of unit (sessions split or joined where they
// were) takes nothing out.
int LeccionesQuitadas()
{
    // A line that moved to another slot counts under its new slot, any other under its own.
    const std::vector<CeldaDeLeccion> antes = CeldasColocadas(SesionesPrevias, UltimaSesionPrevia, LineaPropia);
    const std::vector<CeldaDeLeccion> ahora = CeldasColocadas(Sesiones, UltimaSesion, [](int l) { return l; });
    using Tramo = std::pair<std::vector<CeldaDeLeccion>::const_iterator, std::vector<CeldaDeLeccion>::const_iterator>;
    auto deLinea = [](const std::vector<CeldaDeLeccion> &v, int l) -> Tramo {
        auto menor = [](const CeldaDeLeccion &x, int y) { return x[0] < y; };
        auto mayor = [](int y, const CeldaDeLeccion &x) { return y < x[0]; };
        return {std::lower_bound(v.begin(), v.end(), l, menor), std::upper_bound(v.begin(), v.end(), l, mayor)};
    };
    auto celdas = [](Tramo t) {
        std::vector<int> r;
        for (auto it = t.first; it != t.second; ++it) r.push_back((*it)[2]);
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    };
    // The rings of the stretch with some cell out of `todo`.
    auto fuera = [](Tramo t, const std::vector<int> &todo) {
        int n = 0;
        for (auto it = t.first; it != t.second;) {
            const int anillo = (*it)[1];
            bool falta = false;
            for (; it != t.second && (*it)[1] == anillo; ++it)
                falta = falta || !std::binary_search(todo.begin(), todo.end(), (*it)[2]);
            n += falta;
        }
        return n;
    };
    int quitadas = 0;
    for (auto it = antes.begin(); it != antes.end();) {
        const Tramo viejo = deLinea(antes, (*it)[0]), nuevo = deLinea(ahora, (*it)[0]);
        const int perdidas = fuera(viejo, celdas(nuevo)), movidas = fuera(nuevo, celdas(viejo));
        quitadas += std::max(0, perdidas - movidas);
        it = viejo.second;
    }
    return quitadas;
}

// Every new session that is on no ring (its walk never comes back to it) becomes a ring of one.
// A session is on a ring exactly when it lies on a cycle of the Siguiente links, which one walk
// per chain finds, so rings of any size are kept.
void RepararAnillos()
{
    const int n = UltimaSesion + 1;
    std::vector<int> estado(n, 0);   // 0 unseen, 1 on the walk in hand, 2 done
    std::vector<char> enCiclo(n, 0);
    std::vector<int> camino;
    for (int s = 0; s < n; ++s) {
        if (estado[s]) continue;
        camino.clear();
        int k = s;
        while (k >= 0 && k < n && estado[k] == 0) {
            estado[k] = 1;
            camino.push_back(k);
            k = Sesiones[k].Siguiente;
        }
        if (k >= 0 && k < n && estado[k] == 1)
            for (auto it = camino.rbegin(); it != camino.rend(); ++it) {
                enCiclo[*it] = 1;
                if (*it == k) break;
            }
        for (int c : camino) estado[c] = 2;
    }
    for (int s = 0; s < n; ++s)
        if (!enCiclo[s]) {
            TSesion &m = Sesiones[s];
            m.Siguiente = s;
            m.Posicion = 0;
            m.Tamano = 1;
            m.Bloque = NINGUNO;
            m.Disgregada = 1;
        }
}

// The key of a flexible connection member's saved copy: its connection, level and column, subject,
// group and teacher. The level, not the grid row: a level emptied (its only line left the
// connection or changed level) takes a row out and moves every higher level a row down, and their
// lessons did not change. An empty cell holds nothing of any level.
std::array<int, 6> ClaveFlexible(const TSesion &s)
{
    return {s.NCONFLEX, LineaReal(s) ? s.NIVELCON : NINGUNO, s.Columna, s.NomAsig, s.Grupo, s.Profe};
}

// A member that took its saved copy: its line looked up again by the abbreviations of its subject,
// group and teacher ("*" for '*') in its connection, and the room taken from it when found.
void BuscarLineaDeNuevo(TSesion &s)
{
    if (!EsValido(s.NomAsig) || s.NomAsig >= MaxNomAsig || NomAsigs[s.NomAsig].ID == NINGUNO) return;
    const char *grup = EsValido(s.Grupo) && s.Grupo < MaxGrupos ? Grupos[s.Grupo].ABREV : "";
    const char *prof = s.Profe == INDETERMINADO                       ? "*"
                       : EsValido(s.Profe) && s.Profe < MaxProfes ? Profes[s.Profe].ABREV
                                                                    : "";
    const int l = BuscarLineaAsigConex(NomAsigs[s.NomAsig].ABREV, grup, prof, s.NCON);
    if (l != NINGUNO) {
        s.Linea = LineasAsig[l].ID;
        s.Aula = LineasAsig[l].IdAula;
    }
}

// The base of the first other placed member of session i's ring, LIBRE when none is placed.
int BaseOtroColocado(int i)
{
    int base = LIBRE;
    RecorrerAnillo(i, [&](int k) {
        if (base == LIBRE && k != i && Colocada(Sesiones[k])) base = BaseAnillo(Sesiones[k]);
    }, UltimaSesion);
    return base;
}

// A member of a flexible ring that had no saved copy (its line joined the connection or changed
// level) goes where the other members of its column were kept, when its cells are free there.
void PonerConColumna(int i)
{
    TSesion &s = Sesiones[i];
    const int base = BaseOtroColocado(i);
    if (base == LIBRE) return;
    const int inicio = InicioMiembro(s, base);
    if (inicio < 0 || inicio + s.Longitud > CeldasEnUso() || !CeldasLibres(s, inicio)) return;
    s.Inicio = inicio;
    EscribirOcupacion(i);
}

// The flexible connection members take back their saved copy whole, keeping their link, their
// place in the new grid (row and level) and their connection's number, their line looked up again
// by abbreviation. A copy laid
// on another unit (a real member not one unit long) comes from a grid whose columns are other
// cells: the passes carried it over by its cells, or it stays out. Members without a copy follow
// their column.
// The number each saved flexible connection has now: the one its first line that is still in a
// flexible connection is in (a connection renumbered keeps its lessons).
std::unordered_map<int, int> NumerosFlexiblesNuevos()
{
    std::unordered_map<int, int> porLinea, numeros;
    for (int i = 0; i <= UltimaSesion; ++i)
        if (LineaReal(Sesiones[i]) && Sesiones[i].NCONFLEX != NINGUNO)
            porLinea.emplace(Sesiones[i].Linea, Sesiones[i].NCONFLEX);
    for (int i = 0; i <= UltimaSesionPrevia; ++i) {
        const TSesion &v = SesionesPrevias[i];
        if (!LineaReal(v) || v.NCONFLEX == NINGUNO) continue;
        auto it = porLinea.find(v.Linea);
        if (it != porLinea.end()) numeros.emplace(v.NCONFLEX, it->second);
    }
    return numeros;
}

// The key of a flexible member's line in its connection and level: its key without the column.
std::array<int, 5> ClaveLineaFlexible(const std::array<int, 6> &c) { return {c[0], c[1], c[3], c[4], c[5]}; }

void RecuperarConexFlexibles()
{
    const std::unordered_map<int, int> numeros = NumerosFlexiblesNuevos();
    std::map<std::array<int, 6>, int> copias;
    for (int i = UltimaSesionPrevia; i >= 0; --i) {
        std::array<int, 6> clave = ClaveFlexible(SesionesPrevias[i]);
        if (auto it = numeros.find(clave[0]); it != numeros.end()) clave[0] = it->second;
        copias[clave] = i;
    }
    // The copies of each line in its connection and level, in column order.
    std::map<std::array<int, 5>, std::vector<int>> deLinea;
    for (const auto &[clave, i] : copias)
        if (LineaReal(SesionesPrevias[i])) deLinea[ClaveLineaFlexible(clave)].push_back(i);
    std::unordered_set<int> tomadas;
    auto tomar = [&](int i, int c) {
        TSesion &s = Sesiones[i];
        const TSesion &copia = SesionesPrevias[c];
        tomadas.insert(c);
        const int siguiente = s.Siguiente, nivel = s.NIVELCON, numero = s.NCONFLEX, emparejada = s.Emparejada;
        const unsigned char fila = s.Fila;
        s = copia;
        // The copy's pairing mark is the passes' scratch, not the lesson's: the record keeps its own.
        s.Emparejada = emparejada;
        s.Siguiente = siguiente;
        s.Fila = fila;
        s.NIVELCON = static_cast<short>(nivel);
        s.NCONFLEX = static_cast<short>(numero);
        BuscarLineaDeNuevo(s);
        if (Colocada(s) && s.Inicio < CeldasEnUso()) EscribirOcupacion(i);
    };
    std::vector<int> sinCopia;
    for (int i = 0; i <= UltimaSesion; ++i) {
        TSesion &s = Sesiones[i];
        if (s.NCONFLEX == NINGUNO) continue;
        auto it = copias.find(ClaveFlexible(s));
        if (it == copias.end()) {
            if (LineaReal(s)) sinCopia.push_back(i);
            continue;
        }
        const TSesion &copia = SesionesPrevias[it->second];
        if (LineaReal(copia) && copia.Longitud != CeldasUnidad()) continue;
        tomar(i, it->second);
    }
    // A member without a copy in its column: a line of its level laid in other columns than before
    // (a line of the same group moved to a lower level and takes the columns ahead of it), or a
    // line that joined. Beside placed members, it follows them, also when the passes placed it
    // elsewhere: they may have carried another column's cells to its ring, which the other members
    // have just left for their own copies. Alone in its ring, it keeps what the passes gave it, or
    // else takes the first copy of its line at its level not yet taken, where its cells are free.
    for (int i : sinCopia) {
        if (const int base = BaseOtroColocado(i); base != LIBRE) {
            if (Colocada(Sesiones[i]) && Sesiones[i].Inicio != InicioMiembro(Sesiones[i], base)) QuitarColocada(i);
            if (!Colocada(Sesiones[i])) PonerConColumna(i);
            continue;
        }
        if (Colocada(Sesiones[i])) continue;
        std::array<int, 6> clave = ClaveFlexible(Sesiones[i]);
        auto it = deLinea.find(ClaveLineaFlexible(clave));
        if (it == deLinea.end()) continue;
        for (int c : it->second) {
            const TSesion &copia = SesionesPrevias[c];
            if (tomadas.count(c) || copia.Longitud != Sesiones[i].Longitud || copia.Longitud != CeldasUnidad()) continue;
            if (Colocada(copia) && (copia.Inicio >= CeldasEnUso() || !CeldasLibres(Sesiones[i], copia.Inicio))) continue;
            tomar(i, c);
            break;
        }
    }
}

// Whether placed member m may keep its cells: inside the week, no cell already held by a ring
// kept before, and no kept session of its line at its start cell.
bool MiembroLibre(const TSesion &m, const std::unordered_set<long long> &lineaCelda)
{
    if (m.Inicio >= CeldasEnUso()) return false;
    if (lineaCelda.count(static_cast<long long>(m.Linea) * NumCeldasSemana + m.Inicio)) return false;
    return CeldasSinOcupar(m);
}

// Removes double bookings: the rings are taken in the order of their first placed member and the
// occupancy is written afresh, ring by ring; a ring that would share a cell of a group, teacher or
// room with a ring kept before it (or repeat a kept session of its line at the same start) is
// taken out. Overlaps are found cell by cell, so rings that start apart are caught too, and no
// cell of a ring that stays is ever freed.
void QuitarChoques()
{
    VaciarOcupacion();
    const int n = UltimaSesion + 1;
    std::vector<char> visto(n, 0);
    std::unordered_set<long long> lineaCelda;
    std::vector<int> anillo;
    for (int o = 0; o < n; ++o) {
        if (visto[o] || !Colocada(Sesiones[o])) continue;
        anillo.clear();
        RecorrerAnillo(o, [&](int k) {
            if (visto[k]) return false;
            visto[k] = 1;
            anillo.push_back(k);
            return true;
        }, n - 1);
        bool libre = true;
        for (int m : anillo)
            if (Colocada(Sesiones[m])) libre = libre && MiembroLibre(Sesiones[m], lineaCelda);
        for (int m : anillo) {
            TSesion &s = Sesiones[m];
            if (!Colocada(s)) continue;
            if (!libre) {
                s.Inicio = LIBRE;
                SolucModificada = 1;
                continue;
            }
            EscribirOcupacion(m);
            lineaCelda.insert(static_cast<long long>(s.Linea) * NumCeldasSemana + s.Inicio);
        }
    }
}

// Step 2 of RecuperarIndeterminado: the teachers' subject of the '*' line for s's group, and one
// more group for the chosen teacher.
void AsignarAsigProf(TSesion &s)
{
    const TLineaAsig &l = LineasAsig[s.Linea];
    if (l.PROF[0] != '*' || !EsValido(l.IdGrupo) || l.IdGrupo >= MaxGrupos || Grupos[l.IdGrupo].ID == NINGUNO)
        return;
    const TRecurso &g = Grupos[l.IdGrupo];
    for (int i = 0; i < NumAsigProf; ++i) {
        TAsigProf &a = AsigProfs[i];
        if (a.ID == NINGUNO || a.IdNomAsig != l.IdNomAsig) continue;
        if (std::strncmp(a.NIVEL, g.NIVEL, sizeof a.NIVEL) != 0 || std::strncmp(a.CURSO, g.CURSO, sizeof a.CURSO) != 0)
            continue;
        s.AsigProf = i;
        for (int p = 0; p < 10; ++p)
            if (a.IdProfes[p] == s.ProfeElegido) {
                ++a.GruposDados[p];
                break;
            }
        return;
    }
}

bool EsIndeterminadoColocada(const TSesion &s)
{
    return Colocada(s) && !EsValido(s.Profe) && !EsValido(s.ProfeReasig);
}

// RecuperarIndeterminado over every session in index order, the earlier placed sessions of each
// line and chosen teacher looked up in a table instead of a walk.
void RecuperarTodos()
{
    std::unordered_map<long long, int> primera;
    for (int s = 0; s <= UltimaSesion; ++s) {
        TSesion &m = Sesiones[s];
        const long long clave = static_cast<long long>(m.Linea) * 65536 + m.ProfeElegido;
        if (!EsIndeterminadoColocada(m)) continue;
        auto it = primera.find(clave);
        if (it != primera.end())
            m.AsigProf = Sesiones[it->second].AsigProf;
        else
            AsignarAsigProf(m);
        primera.emplace(clave, s);
    }
}

// The warning of lessons taken out: how many placed lessons came out of the timetable, or, when
// none did, that an edit of the user was dropped.
void AvisarSesionesQuitadas(int quitadas)
{
    std::string texto =
        quitadas > 0
            ? FormatearMensaje("SQuitadasColocadas",
                               "Se han quitado sesiones colocadas debido a los cambios efectuados en los datos: %d.",
                               quitadas)
            : TextoMensaje("SQuitadoSes",
                           "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.");
    texto += "\n\n";
    if (ReorganizarAutomat)
        texto += TextoMensaje("STengaEnCuenta",
                              "Tenga en cuenta que est\xE1 activada la reorganizaci\xF3n autom\xE1tica.");
    CajaMensaje(texto, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}

void LiberarPrevias()
{
    delete[] SesionesPrevias;
    SesionesPrevias = nullptr;
}

} // namespace

// --- Comparisons ---------------------------------------------------------------------------------

int CompararSesiones(const TSesion &nueva, const TSesion &vieja)
{
    if (vieja.Emparejada == 1) return 0;
    if (Vacia(nueva) && Vacia(vieja)) return 15;
    if (!MismaConexion(nueva, vieja) || nueva.Inicio >= 0 || nueva.Posicion != vieja.Posicion ||
        nueva.Longitud != vieja.Longitud)
        return 0;
    return PuntosCampos(nueva, vieja);
}

int CompararSesionesDisgregadas(const TSesion &nueva, const TSesion &vieja)
{
    if (vieja.Emparejada == 1) return 0;
    if (Vacia(nueva) && Vacia(vieja)) return 1;
    if (!MismaConexion(nueva, vieja) || nueva.Inicio >= 0) return 0;
    return PuntosCampos(nueva, vieja);
}

int CompararSesionesAntiguas(const TSesion &nueva, const TSesion &vieja)
{
    if (vieja.Emparejada == 1) return 0;
    if (Vacia(nueva) && Vacia(vieja)) return 1;
    if (!MismaConexion(nueva, vieja) || nueva.Inicio >= 0 || nueva.Longitud != vieja.Longitud) return 0;
    if (nueva.Tamano * nueva.Longitud == vieja.Longitud) return 0;
    return PuntosCampos(nueva, vieja);
}

int EmparejarSesiones(int anillo, std::vector<int> &pares, std::vector<int> &fuentes, int &tamano,
                      int pasada)
{
    bool otraUnidad = false;
    return Emparejar(anillo, pares, fuentes, tamano, pasada, otraUnidad);
}

// --- Regenerar -----------------------------------------------------------------------------------

SesionRecordada RecordarSesion(int s)
{
    if (!Sesiones || s < 0 || s > UltimaSesion || Vacia(Sesiones[s])) return {};
    const TSesion &x = Sesiones[s];
    return {x.Linea, x.Inicio < 0 ? LIBRE : x.Inicio, x.Tamano * x.Longitud};
}

int ReencontrarSesion(const SesionRecordada &r)
{
    if (r.linea == NINGUNO) return -1;
    int otra = -1;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &x = Sesiones[i];
        if (x.Linea != r.linea || (x.Inicio < 0) != (r.inicio < 0)) continue;
        if (r.inicio >= 0 ? x.Inicio == r.inicio : x.Tamano * x.Longitud == r.longitud) return i;
        if (r.inicio < 0 && otra < 0) otra = i;
    }
    return otra;
}

int Regenerar()
{
    // What the user holds to put: its index changes with the numbering, its free text does not.
    const SesionRecordada enMano = RecordarSesion(SesionEditada);
    const int textoEnMano = TextoEditado;
    SesionesPrevias = new (std::nothrow) TSesion[UltimaSesion + 101];
    if (!SesionesPrevias) {
        Traducir("SMemInsufRegen", "Memoria insuficiente para regenerar.", BufferMensaje);
        CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONSTOP);
        return 0;
    }
    std::copy(Sesiones, Sesiones + UltimaSesion + 1, SesionesPrevias);
    UltimaSesionPrevia = UltimaSesion;

    EsPonerTodas = 0;
    // Refused by the checks, the regeneration leaves the timetable as it was.
    const CopiaSolucion anterior;
    VaciarSolucion(0);
    if (!Numerar() || !Apilar()) {
        anterior.Devolver();
        LiberarPrevias();
        return 0;
    }
    EsPonerTodas = 1;

    CursorOcupado(true);
    Estado(" 1/4");
    MedidorProgreso(0);
    for (int i = 0; i <= UltimaSesion; ++i) Sesiones[i].Emparejada = 0;
    for (int i = 0; i <= UltimaSesionPrevia; ++i) SesionesPrevias[i].Emparejada = 0;
    HallarLineasMovidas();
    Indice.Construir();
    IndiceVigente = true;
    // Every pairing looks for the ring's own line first: a twin line (the same subject, group,
    // teacher and room) pairs exactly as well, and would take the lessons of a line that did not
    // change. A lesson whose line changed stays with its line rather than going to another line
    // that only shares its subject; then its lessons go by their cells when the line's connection
    // changed; only then may a ring pair with any new ring that agrees in some field. An edit of
    // an unplaced ring stays on its line.
    Pasada(1, false, true);
    Pasada(1, false, false);
    Estado(" 2/4");
    Pasada(2, false, true);
    PasadaPorCeldas();
    Pasada(2, false, false);
    Pasada(1, true, true);
    Pasada(2, true, true);
    const int edicionesPerdidas = EdicionesPerdidas();
    IndiceVigente = false;

    RepararAnillos();
    for (int i = 0; i <= UltimaSesion; ++i) Sesiones[i].Emparejada = 0;
    // The flexible members take their copies before the double bookings are removed, so that the
    // occupancy written afresh there covers them too.
    Estado(" 3/4");
    RecuperarConexFlexibles();
    Estado(" 4/4");
    QuitarChoques();

    MedidorProgreso(0);
    TextoEstado("");
    CursorOcupado(false);
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Sesiones[i].Inicio < 0) Sesiones[i].Inicio = LIBRE;
    for (int i = 0; i < MaxAsigProf; ++i) std::memset(AsigProfs[i].GruposDados, 0, sizeof AsigProfs[i].GruposDados);
    RecuperarTodos();

    // Only a placed lesson taken out, or an edit dropped, is reported: new hours or lines come in
    // unplaced, and that is nothing taken out of the timetable.
    const int quitadas = LeccionesQuitadas();
    if (UltimaSesionPrevia > 0 && UltimaSesion > 0 && (edicionesPerdidas > 0 || quitadas > 0))
        AvisarSesionesQuitadas(quitadas);

    LiberarPrevias();
    SesionesActualizadas = 1;
    if (Version() < 'K') FirmaArchivo[8] = 'K';
    SesionAPoner = -1;
    SesionEditada = ReencontrarSesion(enMano);
    TextoEditado = textoEnMano;
    return 1;
}

// --- '*' teachers --------------------------------------------------------------------------------

// A placed session of a '*' line takes the teachers' subject of an earlier placed session of its
// line and chosen teacher; the first placed one finds it and counts one group more for the
// teacher. An unplaced session counts nothing and passes nothing on: the line counts once as soon
// as any of its sessions is placed, as a file read again counts it.
void RecuperarIndeterminado(int s)
{
    if (!Sesiones || s < 0 || s >= MaxSesiones) return;
    TSesion &m = Sesiones[s];
    if (!EsIndeterminadoColocada(m)) return;
    for (int i = 0; i < s; ++i)
        if (Sesiones[i].Linea == m.Linea && Sesiones[i].ProfeElegido == m.ProfeElegido &&
            EsIndeterminadoColocada(Sesiones[i])) {
            m.AsigProf = Sesiones[i].AsigProf;
            return;
        }
    AsignarAsigProf(m);
}

// --- Equal cells -----------------------------------------------------------------------------------

namespace {

constexpr int MaxListaCelda = 200;

// The members of s's ring with a real line that start at celda and pass the filter (at most 200).
template <typename F> std::vector<int> MiembrosEnCelda(int s, int celda, F filtro)
{
    std::vector<int> r;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &m = Sesiones[k];
        if (LineaReal(m) && m.Inicio == celda && filtro(m) && static_cast<int>(r.size()) < MaxListaCelda)
            r.push_back(k);
    }, UltimaSesion);
    return r;
}

// Each member of one list has a twin in the other and the counts agree.
template <typename G> bool ListasGemelas(const std::vector<int> &a, const std::vector<int> &b, G gemelos)
{
    if (a.size() != b.size()) return false;
    auto cubre = [&](const std::vector<int> &x, const std::vector<int> &y) {
        for (int i : x) {
            bool hallado = false;
            for (int j : y) hallado = hallado || gemelos(Sesiones[i], Sesiones[j]);
            if (!hallado) return false;
        }
        return true;
    };
    return cubre(a, b) && cubre(b, a);
}

int GrupoValido(const TSesion &s) { return EsValido(s.GrupoReasig) ? s.GrupoReasig : s.Grupo; }
int ProfeValido(const TSesion &s)
{
    return EsValido(s.ProfeReasig) ? s.ProfeReasig : EsValido(s.Profe) ? s.Profe : s.ProfeElegido;
}
int AulaValida(const TSesion &s)
{
    return EsValido(s.AulaReasig) ? s.AulaReasig : EsValido(s.Aula) ? s.Aula : s.AulaElegida;
}

bool Concierne(const TSesion &m, const TRecurso *arr, int id)
{
    if (arr == Profes) return m.ProfeReasig == id || m.Profe == id || m.ProfeElegido == id;
    if (arr == Grupos) return m.GrupoReasig == id || m.Grupo == id;
    if (arr == Aulas) return m.AulaReasig == id || m.Aula == id || m.AulaElegida == id;
    return false;
}

int CompararCeldas(int a, int b, int celdaA, int celdaB, const TRecurso *arr, int id, bool conAula)
{
    if (a < 0 || b < 0 || celdaA < 0 || celdaB < 0) return 0;
    auto filtro = [&](const TSesion &m) { return Concierne(m, arr, id); };
    auto gemelos = [&](const TSesion &x, const TSesion &y) {
        return x.Linea == y.Linea && GrupoValido(x) == GrupoValido(y) && ProfeValido(x) == ProfeValido(y) &&
               (!conAula || AulaValida(x) == AulaValida(y));
    };
    // A cell where neither session has a member of the entity holds nothing to compare: it is
    // not the same session (a selected session that has left its cell matches no other).
    const std::vector<int> ma = MiembrosEnCelda(a, celdaA, filtro), mb = MiembrosEnCelda(b, celdaB, filtro);
    if (ma.empty() || mb.empty()) return 0;
    return ListasGemelas(ma, mb, gemelos) ? 1 : 0;
}

} // namespace

int AnillosIguales(int a, int b, int celdaA, int celdaB)
{
    if (a < 0 || b < 0 || celdaA < 0 || celdaB < 0) return 0;
    auto todos = [](const TSesion &) { return true; };
    auto gemelos = [](const TSesion &x, const TSesion &y) { return x.Linea == y.Linea; };
    return ListasGemelas(MiembrosEnCelda(a, celdaA, todos), MiembrosEnCelda(b, celdaB, todos), gemelos) ? 1 : 0;
}

int CeldasIguales(int a, int b, int celdaA, int celdaB, const TRecurso *arr, int id)
{
    return CompararCeldas(a, b, celdaA, celdaB, arr, id, true);
}

int CeldasIgualesSinAula(int a, int b, int celdaA, int celdaB, const TRecurso *arr, int id)
{
    return CompararCeldas(a, b, celdaA, celdaB, arr, id, false);
}

// --- Comment texts -------------------------------------------------------------------------------

namespace {

constexpr int TamTextoRecurso = 300;

char LetraRecurso(const TRecurso *arr)
{
    return arr == Profes ? 'P' : arr == Grupos ? 'G' : arr == Aulas ? 'A' : 0;
}

int NumTextosEnUso() { return NumProfes + NumGrupos + NumAulas; }

void LimpiarTexto(TTextoRecurso &t)
{
    std::memset(static_cast<void *>(&t), 0, sizeof t);
    t.ID = NINGUNO;
}

} // namespace

int LeerTextoRecurso(const TRecurso *arr, int indice)
{
    std::memset(BufTextoRecurso, 0, TamTextoRecurso);
    const char letra = LetraRecurso(arr);
    if (!letra || indice < 0) return 0;
    const int id = arr[indice].ID;
    bool hallado = false;
    for (int i = 0; i < NumTextosEnUso(); ++i) {
        TTextoRecurso &t = TextosRecurso[i];
        if (t.ID == NINGUNO) {
            LimpiarTexto(t);
            continue;
        }
        if (t.Tipo != letra || t.ID != id) continue;
        if (hallado) {
            LimpiarTexto(t);
            continue;
        }
        std::memcpy(BufTextoRecurso, t.Texto, TamTextoRecurso);
        BufTextoRecurso[TamTextoRecurso - 1] = 0;
        hallado = true;
    }
    return hallado ? 1 : 0;
}

void GuardarTextoRecurso(const TRecurso *arr, int indice)
{
    const char letra = LetraRecurso(arr);
    if (!letra || indice < 0 || BufTextoRecurso[0] == 0) return;
    const int id = arr[indice].ID;
    TTextoRecurso *destino = nullptr;
    for (int i = 0; i < NumTextosEnUso() && !destino; ++i)
        if (TextosRecurso[i].Tipo == letra && TextosRecurso[i].ID == id) destino = &TextosRecurso[i];
    for (int i = 0; i < NumTextosEnUso() && !destino; ++i)
        if (TextosRecurso[i].ID == NINGUNO) destino = &TextosRecurso[i];
    if (!destino) return;
    destino->ID = id;
    destino->Tipo = letra;
    std::memcpy(destino->Texto, BufTextoRecurso, TamTextoRecurso);
    destino->Texto[TamTextoRecurso - 1] = 0;
}
