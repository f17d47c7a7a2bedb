#include "motor/analisisconex.h"

#include "motor/conexflex.h"
#include "motor/modelo.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int MaxFilaAnalisis = 9;

TCeldaConex &Celda(TBloqueConex &b, int fila, int col)
{
    return b.Celdas[fila * b.NumColumnas + col];
}

// The columns the analysis turns: those up to the rightmost line, and at least one, so that a
// whole turn of an empty grid still ends.
int ColumnasAnalizadas(const TBloqueConex &b) { return std::max(1, ColumnasUsadas(b)); }

// Every column from the first one holding a placed cell on stays where it is.
void MarcarColumnasMovibles(TBloqueConex &b, int usadas)
{
    std::fill(std::begin(ColumnasMovibles), std::end(ColumnasMovibles), 1);
    for (int r = 0; r < b.NumFilas; ++r)
        for (int c = 0; c < usadas; ++c) {
            if (Celda(b, r, c).Inicio >= 0) ColumnasMovibles[c] = 0;
            if (c > 0 && ColumnasMovibles[c - 1] == 0) ColumnasMovibles[c] = 0;
        }
}

std::vector<int> ListaMovibles(int usadas)
{
    std::vector<int> r;
    for (int c = 0; c < usadas && c < NumCeldasSemana; ++c)
        if (ColumnasMovibles[c]) r.push_back(c);
    return r;
}

// The rows a shared plain connection ties to row L (L among them when its lines carry one).
std::vector<bool> FilasAtadas(TBloqueConex &b, int L, const std::vector<int> &movibles)
{
    std::vector<bool> atada(b.NumFilas, false);
    for (int r = 0; r < b.NumFilas; ++r)
        for (int c : movibles) {
            const TCeldaConex &x = Celda(b, L, c), &y = Celda(b, r, c);
            if (!LineaReal(x) || !LineaReal(y)) continue;
            int ncon = LineasAsig[y.Linea].NCON;
            if (ncon != NINGUNO && ncon == LineasAsig[x.Linea].NCON) atada[r] = true;
        }
    return atada;
}

// One step to the left over the movable columns; the first movable cell goes to the last.
void Rotar(TBloqueConex &b, int fila, const std::vector<int> &movibles)
{
    if (movibles.empty()) return;
    TCeldaConex aparte = Celda(b, fila, movibles.front());
    for (std::size_t i = 0; i + 1 < movibles.size(); ++i)
        Celda(b, fila, movibles[i]) = Celda(b, fila, movibles[i + 1]);
    Celda(b, fila, movibles.back()) = aparte;
}

// Blocks must keep their columns together, inside the used columns, and placed cells unmoved.
bool BloquesEnteros(TBloqueConex &b, int L, const std::vector<int> &filas, int usadas)
{
    for (int c = 0; c + 1 < usadas; ++c) {
        if (!LineaReal(Celda(b, L, c))) continue;
        for (int f : filas) {
            const TCeldaConex &x = Celda(b, f, c), &y = Celda(b, f, c + 1);
            if (!LineaReal(x) || !LineaReal(y)) continue;
            if (x.Tamano == 1 && y.Tamano == 1) continue;
            if (x.Posicion > 0 && c == 0) return false;
            if (y.Posicion < y.Tamano - 1 && c == usadas - 2) return false;
            if (x.Bloque == NINGUNO) continue;
            if (x.Bloque == y.Bloque && y.Posicion != x.Posicion + 1) return false;
            if (x.Bloque != y.Bloque && x.Posicion != x.Tamano - 1) return false;
            if (x.Inicio >= 0) return false;
        }
    }
    return true;
}

bool SinConflictos(int n, TBloqueConex &b, const std::vector<int> &filas, int usadas)
{
    for (int f : filas)
        for (int c = 0; c < usadas; ++c) {
            const TCeldaConex &x = Celda(b, f, c);
            if (LineaReal(x) && ConflictoCeldaConex(n, x.Linea, c) == 1) return false;
        }
    return true;
}

// The nested loops over rows 1..9: counters resume from EstadoAnalisisConex each time a row's
// loop is entered; true once an arrangement is found.
struct Analisis {
    int n;
    int cuenta;           // movable columns
    int c[MaxFilaAnalisis + 1];
    int a = 0;            // steps of the last row move
};

bool BucleFila(Analisis &an, int L)
{
    const TBloqueConex &b = BloquesConex[an.n];
    an.c[L] = EstadoAnalisisConex[L];
    while (an.c[L] < an.cuenta) {
        if (L + 1 < b.NumFilas && L < MaxFilaAnalisis && BucleFila(an, L + 1)) return true;
        an.a = AnalizarFilaConex(an.n, L);
        an.c[L] += an.a;
        if (L < MaxFilaAnalisis && an.c[L + 1] == an.cuenta)
            for (int i = L + 1; i <= MaxFilaAnalisis; ++i) an.c[i] = 0;
        if (an.a > 0 && an.a < an.cuenta) return true;
        an.c[L] += 1;
    }
    return false;
}

// Every column gets a number; columns tied by a block share it.
void NumerarGrupos(TBloqueConex &b)
{
    int g = 1;
    for (int c = 0; c < b.NumColumnas; ++c) {
        Celda(b, b.NumFilas, c).Longitud = static_cast<unsigned char>(g);
        bool sigue = false;
        for (int r = 0; r < b.NumFilas && !sigue; ++r) {
            const TCeldaConex &x = Celda(b, r, c);
            sigue = LineaReal(x) && x.Posicion < x.Tamano - 1;
        }
        if (!sigue) ++g;
    }
}

} // namespace

int AnalizarConex(int n)
{
    TBloqueConex &b = BloquesConex[n];
    if (b.Tipo == 0 || !b.Celdas) return 0;
    const int usadas = ColumnasAnalizadas(b);
    MarcarColumnasMovibles(b, usadas);
    Analisis an{n, static_cast<int>(ListaMovibles(usadas).size()), {}, 0};
    std::copy(std::begin(EstadoAnalisisConex), std::end(EstadoAnalisisConex), an.c);
    if (b.NumFilas > 1) BucleFila(an, 1);
    NumerarGrupos(b);
    for (int L = 1; L <= MaxFilaAnalisis; ++L) EstadoAnalisisConex[L] = an.c[L];
    return an.a != 0 ? 1 : 0;
}

int AnalizarFilaConex(int n, int L)
{
    TBloqueConex &b = BloquesConex[n];
    if (!b.Celdas || L < 0 || L >= b.NumFilas) return 0;
    const int usadas = ColumnasAnalizadas(b);
    const std::vector<int> movibles = ListaMovibles(usadas);
    std::vector<bool> atada = FilasAtadas(b, L, movibles);
    std::vector<int> filas;
    for (int r = 0; r < b.NumFilas; ++r)
        if (atada[r]) {
            if (r < L) return usadas;   // that row's loop moves them
            filas.push_back(r);
        }
    if (filas.empty()) filas.push_back(L);
    for (int k = 1;; ++k) {
        for (int f : filas) Rotar(b, f, movibles);
        if (k == usadas) return k;
        if (BloquesEnteros(b, L, filas, usadas) && SinConflictos(n, b, filas, usadas)) return k;
    }
}
