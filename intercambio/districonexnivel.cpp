/*
 * Exchanges column blocks within one level (connection row) of a flexible connection by stepping
 * through combinations of ColumnasPorCombinacion used columns and, for each combination, the
 * permutations of those columns. OtraCombinacionPorNivel advances the counters in CombNivel and
 * PermNivel. AplicarCombinacionNivel then tries each candidate in turn: CombinacionValida filters
 * the chosen columns, PermutacionCabe with ComprobarColumna checks that the moved lines fit and
 * clash with no other row's teacher or room, and IntercambiarBloques moves the cells. YaVista and
 * GuardarEnHistorial keep an arrangement from coming back, so successive presses walk one sequence
 * until the combinations run out.
 */
#include "intercambio/celdasconex.h"
#include "intercambio/districonex.h"
#include "motor/conexflex.h"
#include "motor/conexiones.h"
#include "motor/utiles.h"

#include <algorithm>
#include <vector>

using namespace celdasconex;

// --- Exchanges by level ---------------------------------------------------------------------------

bool TDistribucionConex::OtraCombinacionPorNivel(int filaRejilla)
{
    if (!Flexible()) return false;
    // A drag sets CombinacionesPreparadas to 0; showing the connection again rebuilds the
    // per-level counters.
    if (!CombinacionesPreparadas) MostrarConexion(ConexActual);
    if (FilasConex <= 0) return false;
    SeleccionarFila(filaRejilla);
    // A level chosen since the counters were prepared (by the keys) gets a history of its own.
    if (FilaSel != filaHistorial_) PrepararHistorial();
    const int f = FilaSel;
    // Once every combination has been tried, the counters return to columns 0..k-1 with the
    // identity pattern, so this press starts the cycle again.
    if (NumCombNivel[f] >= TotalCombNivel[f]) {
        for (int i = 0; i < ColumnasPorCombinacion; ++i) CombNivel[f][i] = PermNivel[f][i] = static_cast<unsigned char>(i);
        NumCombNivel[f] = NumPermNivel[f] = 0;
    }
    ++NumPermNivel[f];
    if (NumPermNivel[f] >= TotalPermNivel[f] && !AvanzarCombinacion()) return false;
    // A press that finds nothing new leaves the row as it found it.
    std::vector<TCeldaConex> antes;
    // Every row is saved, not only the selected one, because IntercambiarBloques also rewrites the
    // offsets of the other rows' cells in the chosen columns.
    for (int r = 0; r < FilasConex; ++r)
        for (int c = 0; c < ColsUsadas; ++c) antes.push_back(*Celda(r, c));
    if (AplicarCombinacionNivel()) {
        Marcar();
        return true;
    }
    auto copia = antes.begin();
    for (int r = 0; r < FilasConex; ++r)
        for (int c = 0; c < ColsUsadas; ++c) *Celda(r, c) = *copia++;
    return false;
}

bool TDistribucionConex::AvanzarCombinacion()
{
    const int f = FilaSel;
    NumPermNivel[f] = 1;
    do {
        SiguienteCombinacion(CombNivel[f].data(), ColsUsadas, ColumnasPorCombinacion);
        if (++NumCombNivel[f] >= TotalCombNivel[f]) return false;
    } while (!CombinacionValida());
    for (int i = 0; i < ColumnasPorCombinacion; ++i) PermNivel[f][i] = static_cast<unsigned char>(i);
    return true;
}

bool TDistribucionConex::CombinacionValida() const
{
    const int f = FilaSel;
    std::vector<const TCeldaConex *> elegidas;
    for (int i = 0; i < ColumnasPorCombinacion; ++i) {
        const int c = CombNivel[f][i];
        const TCeldaConex *x = c < ColsUsadas ? Celda(f, c) : nullptr;
        if (!x) return false;
        // A real line cannot be picked in the middle of a multi-column session (Posicion > 0), nor
        // when it belongs to a nested plain connection whose block spans other rows.
        if (LineaReal(*x) && (x->Posicion > 0 || PlanaDe(*x) != NINGUNO)) return false;
        elegidas.push_back(x);
    }
    auto distintas = [](const TCeldaConex &a, const TCeldaConex &b) {
        if (LineaReal(a) != LineaReal(b)) return true;
        if (!LineaReal(a)) return false;
        const TLineaAsig &la = LineasAsig[a.Linea], &lb = LineasAsig[b.Linea];
        return la.IdNomAsig != lb.IdNomAsig || la.IdGrupo != lb.IdGrupo || la.IdProfe != lb.IdProfe ||
               la.IdAula != lb.IdAula;
    };
    // At least one chosen cell must differ from the first, either in being a line or in its
    // subject, group, teacher or room. For example, two empty cells give nothing new and are
    // refused.
    for (std::size_t i = 1; i < elegidas.size(); ++i)
        if (distintas(*elegidas[0], *elegidas[i])) return true;
    return false;
}

bool TDistribucionConex::ComprobarColumna(int linea, int columna) const
{
    if (!LineaReal(linea)) return true;
    const TLineaAsig &l = LineasAsig[linea];
    for (int r = 0; r < FilasConex; ++r) {
        const TCeldaConex *x = Celda(r, columna);
        if (!x) return false;   // no cell there: nothing may go there
        if (Colocada(*x)) return false;
        // The selected row is skipped because its cells are the ones being rearranged.
        if (r == FilaSel || !LineaReal(*x)) continue;
        const TLineaAsig &o = LineasAsig[x->Linea];
        if (Comparten(l.IdProfe, o.IdProfe) || Comparten(l.IdAula, o.IdAula)) return false;
    }
    return true;
}

// Every chosen block must lie inside the used columns, both where it is and where it goes, and
// each of its lines must be free to stand in its new column.
bool TDistribucionConex::PermutacionCabe(int ancho) const
{
    const int f = FilaSel;
    for (int i = 0; i < ColumnasPorCombinacion; ++i) {
        const int s = CombNivel[f][i], t = CombNivel[f][PermNivel[f][i]];
        // Both the block at s and the one at t must end inside the used columns. With ColsUsadas 5
        // and width 2, a block at column 4 is refused.
        if (s + ancho > ColsUsadas || t + ancho > ColsUsadas) return false;
        if (!LineaReal(*Celda(f, s))) continue;
        for (int k = 0; k < ancho; ++k) {
            const TCeldaConex *x = Celda(f, s + k);
            if (LineaReal(*x) && !ComprobarColumna(x->Linea, t + k)) return false;
        }
    }
    return true;
}

void TDistribucionConex::IntercambiarBloques(int ancho)
{
    const int f = FilaSel;
    std::vector<TCeldaConex> copia;
    // The row is copied first so that each move reads the cell as it was before the exchange.
    for (int c = 0; c < ColsUsadas; ++c) copia.push_back(*Celda(f, c));
    for (int i = 0; i < ColumnasPorCombinacion; ++i) {
        const int s = CombNivel[f][i], t = CombNivel[f][PermNivel[f][i]];
        for (int k = 0; k < ancho; ++k) *Celda(f, s + k) = copia[static_cast<std::size_t>(t + k)];
    }
    // The moved cells take the offset the other rows have in their column.
    for (int i = 0; i < ColumnasPorCombinacion; ++i) {
        const int s = CombNivel[f][i];
        // If the other rows hold Posicion 0 and 1 in column s, every sized cell of that column
        // gets Desplazamiento 1.
        short mayor = 0;
        for (int r = 0; r < FilasConex; ++r)
            if (r != f) mayor = std::max(mayor, Celda(r, s)->Posicion);
        for (int r = 0; r < FilasConex; ++r)
            if (TCeldaConex *x = Celda(r, s); x->Tamano >= 1) x->Desplazamiento = mayor;
    }
}

bool TDistribucionConex::AplicarCombinacionNivel()
{
    const int f = FilaSel;
    for (;;) {
        if (NumPermNivel[f] >= TotalPermNivel[f] && !AvanzarCombinacion()) return false;
        Permutacion(ColumnasPorCombinacion, NumPermNivel[f], PermNivel[f].data());
        ++NumPermNivel[f];
        if (!CombinacionValida()) continue;
        // The width is the largest Tamano among the real lines at the chosen columns, or 1 when
        // all are empty. A 2-column session makes every block 2 wide.
        int ancho = 1;
        for (int i = 0; i < ColumnasPorCombinacion; ++i)
            if (const TCeldaConex *x = Celda(f, CombNivel[f][i]); LineaReal(*x)) ancho = std::max<int>(ancho, x->Tamano);
        if (!PermutacionCabe(ancho)) {
            ++NumPermNivel[f];
            continue;
        }
        IntercambiarBloques(ancho);
        // A repeated arrangement is not undone here; if the loop ends without a new one,
        // OtraCombinacionPorNivel restores the saved rows.
        if (YaVista()) {
            ++NumPermNivel[f];
            continue;
        }
        GuardarEnHistorial();
        AgruparColumnasConex(ConexActual);
        return true;
    }
}

bool TDistribucionConex::YaVista() const
{
    for (const auto &h : HistorialFila) {
        // Slots fill in order, so the first empty one ends the search; after the history wraps,
        // every slot is compared.
        if (h[0] == -1) return false;
        bool igual = true;
        for (int c = 0; c < ColsUsadas && igual; ++c) igual = h[c] == Celda(FilaSel, c)->Linea;
        if (igual) return true;
    }
    return false;
}

void TDistribucionConex::GuardarEnHistorial()
{
    auto &h = HistorialFila[static_cast<std::size_t>(NumHistorial)];
    for (int c = 0; c < ColsUsadas; ++c) h[c] = static_cast<short>(Celda(FilaSel, c)->Linea);
    // After slot 999 the next write goes to slot 0, overwriting the oldest arrangement.
    NumHistorial = (NumHistorial + 1) % MaxHistorial;
}
