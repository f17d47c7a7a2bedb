/*
 * Every public function walks a row of Combinaciones with the same two nested walkers and reads
 * only globals: RecorrerMovimientos filters the row's moves, and RecorrerMiembros visits each
 * member of a moved session's ring that has a subject line. Pertenece decides whether a member is
 * shown under an entity, and Cubre decides whether it covers a cell. Grid rows, touched entities
 * and cell colours all come from those members. HojearCombinaciones is the only function that
 * writes a global, CombinacionActual, and SesionEnCeldaCambio reads that value instead of taking a
 * row.
 */
#include "soluciones/cambios.h"

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "motor/traducir.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace solucion;

// The session number a free-text move carries; RecorrerMovimientos passes over it instead of
// reading it as a session index.
constexpr int MovimientoTexto = 20000;

// With a row outside the table, every function here yields its empty result: no grid rows, empty
// labels, no touched entities, ColorCambio::Ninguno, -1.
bool FilaValida(int fila) { return fila >= 0 && fila < NumFilasCombinacion; }

// -1 (none) or a cell of the week in use.
bool CeldaValida(int c) { return c == -1 || (c >= 0 && c < CeldasEnUso()); }

// Calls f(move) for each session move of the row that can be shown (see the header).
template <typename F> void RecorrerMovimientos(int fila, F f)
{
    if (!FilaValida(fila)) return;
    const TCombinacion &c = Combinaciones[fila];
    // A corrupt count can neither run past Movimientos nor go negative; for example,
    // NumMovimientos -3 reads no move.
    const int n = std::clamp(c.NumMovimientos, 0, MaxMovimientos);
    for (int i = 0; i < n; ++i) {
        const TMovimiento &m = c.Movimientos[i];
        // A -1 session ends the list: later moves are never read, even within the count.
        if (m.SesionMovida == -1) return;
        if (m.SesionMovida == MovimientoTexto || !IndiceSesion(m.SesionMovida)) continue;
        if (!CeldaValida(m.Origen) || !CeldaValida(m.Destino)) continue;
        f(m);
    }
}

// Calls f(k) for each member of the ring of s that has a subject line.
template <typename F> void RecorrerMiembros(int s, F f)
{
    // UltimaSesion bounds the ring walk; members without a real subject line get no grid row,
    // entity or cell.
    RecorrerAnillo(s, [&](int k) {
        if (LineaReal(Sesiones[k])) f(k);
    }, UltimaSesion);
}

// snprintf cuts anything longer than 31 characters, so the buffer is never overrun.
std::string Numero(const char *formato, double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, formato, v);
    return buf;
}

// A cell of -1 (no origin or destination) gives an empty text. A day number outside 1..7 keeps the
// hour but has no day name.
std::string DiaHora(int celda)
{
    if (celda < 0) return {};
    const int d = DiaNum(celda) - 1;
    return std::string(d >= 0 && d < 7 ? NombresDias[d] : "") + "(" + Hora(celda) + ")";
}

// Fills the row's columns in TitulosCambios' order, leaving a column empty when its value is
// missing. Example: numero 7 gives "  7", and an extension of 3 gives "1.5". The subject stays
// empty outside 0..MaxNomAsig-1, the type stays empty for 0 or a space, and the connection stays
// empty for NINGUNO.
TFilaCambios FilaDe(int numero, int k, const TMovimiento &m)
{
    const TSesion &s = Sesiones[k];
    TFilaCambios f;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", numero);
    f[0] = buf;
    if (s.NomAsig >= 0 && s.NomAsig < MaxNomAsig) f[1] = NomAsigs[s.NomAsig].ABREV;
    f[2] = AbrevGrupo(GrupEfectivo(s));
    f[3] = AbrevProfe(ProfEfectivo(s));
    f[4] = AbrevAula(AulaEfectiva(s));
    const int extension = ExtensionMiembro(s);
    if (extension != 0) f[5] = Numero("%1.1f", extension * 0.5);
    if (s.TIPO != 0 && s.TIPO != ' ') f[6] = std::string(1, s.TIPO);
    const int ncon = LineasAsig[s.Linea].NCON;
    if (ncon != NINGUNO) f[7] = std::to_string(ncon);
    f[8] = DiaHora(m.Origen);
    f[9] = DiaHora(m.Destino);
    return f;
}

// Whether member k is shown under slot id of the array.
bool Pertenece(const TSesion &s, const TRecurso *recursos, int id)
{
    // The array is matched by address against the three globals, so any other array matches
    // nothing.
    if (recursos == Profes) return ProfEfectivo(s) == id;
    if (recursos == Grupos) return GrupEfectivo(s) == id;
    if (recursos == Aulas) return AulaEfectiva(s) == id;
    return false;
}

// Whether a member of a ring at base cell covers the cell: from the start of its block (the
// base + its offset) through its own last cell.
bool Cubre(const TSesion &s, int base, int celda)
{
    // Example: base 10, CeldasUnidad 2, Desplazamiento 1, Posicion 0, Longitud 3 gives cells
    // 12..14. A Longitud of 0 counts as one cell.
    if (base < 0) return false;
    const int unidad = CeldasUnidad();
    const int desde = base + s.Desplazamiento * unidad;
    const int hasta = base + (s.Desplazamiento + s.Posicion) * unidad + std::max(s.Longitud, 1) - 1;
    return celda >= desde && celda <= hasta;
}

} // namespace

TFilaCambios TitulosCambios()
{
    // Each key has a Spanish default in cp1252, used when the language has no text for it.
    return {Clave("SNum", "N\xBA"),       Clave("SAsig", "Asig"),     Clave("SGrup", "Grup"),
            Clave("SProf", "Prof"),       Clave("SAula", "Aula"),     Clave("SSes", "Ses"),
            Clave("STip", "Tip"),         Clave("SConex", "Conex"),   Clave("SOrigen", "Origen"),
            Clave("SDestino", "Destino")};
}

std::vector<TFilaCambios> FilasCambios(int fila)
{
    std::vector<TFilaCambios> filas;
    RecorrerMovimientos(fila, [&](const TMovimiento &m) {
        RecorrerMiembros(m.SesionMovida, [&](int k) {
            // Only members at Posicion 0, the start of their block, get a row. The number counts
            // the rows made so far, starting at 1.
            if (Sesiones[k].Posicion == 0)
                filas.push_back(FilaDe(static_cast<int>(filas.size()) + 1, k, m));
        });
    });
    return filas;
}

TValoracionCambios ValoracionCambios(int fila)
{
    if (!FilaValida(fila)) return {};
    const TCombinacion &c = Combinaciones[fila];
    TValoracionCambios v;
    v.valor = Numero("%.1f", c.ValTotal);
    v.huecos = Numero("%.1f", c.ValHuecos);
    // Example: ValHuecos 12.0 with 5 teachers gives "2.40".
    v.media = Numero("%.2f", NumProfes > 0 ? c.ValHuecos / NumProfes : 0.0);
    v.xp = Numero("%.1f", c.ValProhib);
    v.pp = Numero("%.1f", c.ValPrefer);
    v.ponder = Numero("%.1f", c.ValPonder);
    v.alter = Numero("%.1f", c.ValAlter);
    return v;
}

void HojearCombinaciones(Hojeo paso)
{
    // The current value is clamped first so a stale one is pulled into range. Example: 4 proposals
    // at row 3, Siguiente stays at 3; with no proposals every step gives 0.
    const int ultima = std::max(NumCombinaciones, 1) - 1;
    int r = std::clamp(CombinacionActual, 0, ultima);
    switch (paso) {
    case Hojeo::Anterior: r = std::max(r - 1, 0); break;
    case Hojeo::Siguiente: r = std::min(r + 1, ultima); break;
    case Hojeo::Primera: r = 0; break;
    case Hojeo::Ultima: r = ultima; break;
    }
    CombinacionActual = r;
}

int RespuestaCambios(int modal)
{
    switch (modal) {
    // Answers the row shown, not the modal result; Cerrar, PonerDesplazadas and NoPoner all fall
    // to -1.
    case resultado_cambios::Poner: return CombinacionActual;
    case resultado_cambios::Parar: return -2;
    default: return -1;
    }
}

TRecursosTocados RecursosTocados(int fila)
{
    TRecursosTocados t;
    RecorrerMovimientos(fila, [&](const TMovimiento &m) {
        RecorrerMiembros(m.SesionMovida, [&](int k) {
            const TSesion &s = Sesiones[k];
            // An id below 0, meaning no teacher, group or room, is left out.
            for (auto [lista, id] : {std::pair{&t.profes, ProfEfectivo(s)},
                                     std::pair{&t.grupos, GrupEfectivo(s)},
                                     std::pair{&t.aulas, AulaEfectiva(s)}})
                if (id >= 0) lista->push_back(id);
        });
    });
    // The cut comes after sorting, so the lowest slots are kept.
    for (std::vector<int> *l : {&t.profes, &t.grupos, &t.aulas}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
        if (l->size() > MaxRejillasCambios) l->resize(MaxRejillasCambios);
    }
    return t;
}

ColorCambio ColorCeldaCambio(int fila, const TRecurso *recursos, int id, int celda)
{
    bool origen = false, destino = false;
    // Every move is scanned, so the two flags can come from different rings; one leaving the cell
    // and another reaching it gives Ambos.
    RecorrerMovimientos(fila, [&](const TMovimiento &m) {
        RecorrerMiembros(m.SesionMovida, [&](int k) {
            const TSesion &s = Sesiones[k];
            if (!Pertenece(s, recursos, id)) return;
            origen = origen || Cubre(s, m.Origen, celda);
            destino = destino || Cubre(s, m.Destino, celda);
        });
    });
    if (origen && destino) return ColorCambio::Ambos;
    if (origen) return ColorCambio::Origen;
    return destino ? ColorCambio::Destino : ColorCambio::Ninguno;
}

int SesionEnCeldaCambio(const TRecurso *recursos, int id, int celda)
{
    int respuesta = -1;
    bool hallada = false;
    // Once a member reaching the cell is found, the remaining moves and members are passed over.
    RecorrerMovimientos(CombinacionActual, [&](const TMovimiento &m) {
        if (hallada) return;
        RecorrerMiembros(m.SesionMovida, [&](int k) {
            const TSesion &s = Sesiones[k];
            if (hallada || !Pertenece(s, recursos, id)) return;
            // An origin only sets -2 until a destination is found. A member whose origin and
            // destination both cover the cell gives that member, because the destination is tested
            // second.
            if (Cubre(s, m.Origen, celda)) respuesta = -2;
            if (Cubre(s, m.Destino, celda)) {
                respuesta = k;
                hallada = true;
            }
        });
    });
    return respuesta;
}
