#include "motor/conexflex.h"

#include "motor/avisos.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int MaxItemsPatron = 14;
constexpr unsigned MaxOrdenes = 1000;   // orders tried per attempt

TCeldaConex &Celda(TBloqueConex &b, int fila, int col)
{
    return b.Celdas[fila * b.NumColumnas + col];
}

bool Comparten(const TLineaAsig &a, const TLineaAsig &b)
{
    return (a.IdProfe != NINGUNO && a.IdProfe == b.IdProfe) ||
           (a.IdAula != NINGUNO && a.IdAula == b.IdAula);
}

// The lines of connection n that belong to plain connection `ncon`.
std::vector<const TLineaAsig *> LineasDePlana(int n, int ncon)
{
    std::vector<const TLineaAsig *> r;
    for (const int *p = BloquesConex[n].Lineas; p && *p != -1; ++p)
        if (LineasAsig[*p].NCON == ncon) r.push_back(&LineasAsig[*p]);
    return r;
}

// k! as far as it matters for counting orders: saturates instead of wrapping.
unsigned long long FactorialSaturado(int k)
{
    unsigned long long f = 1;
    for (int i = 2; i <= k; ++i) {
        if (f > ~0ULL / static_cast<unsigned long long>(i)) return ~0ULL;
        f *= static_cast<unsigned long long>(i);
    }
    return f;
}

// Columns the widest level takes.
int ColumnasNecesarias(const TBloqueConex &b, int u)
{
    int suma[10] = {};
    for (const int *p = b.Lineas; *p != -1; ++p) {
        int nivel = LineasAsig[*p].NIVELCON;
        if (nivel < 0 || nivel > 9) continue;
        const char *items = AuxLineasAsig[*p].LongitudesConex;
        for (int k = 0; k < MaxItemsPatron && items[k]; ++k)
            if (items[k] != '(' && items[k] != ')' && items[k] != '.') suma[nivel] += items[k];
    }
    int mayor = 0;
    for (int s : suma)
        if (s > mayor) mayor = s;
    return mayor / u;
}

// Where one line of a level may go in row m.
class ColocadorFlex {
public:
    ColocadorFlex(int n, int m, int linea)
        : n_(n), m_(m), linea_(linea), b_(BloquesConex[n]), ncon_(LineasAsig[linea].NCON)
    {
        anidada_ = ncon_ != NINGUNO && PlanaEnFilasPrevias();
    }

    // The first column from the left that starts c qualifying columns, or -1.
    int BuscarInicio(int c) const
    {
        for (int j = 0; j + c <= b_.NumColumnas; ++j) {
            int t = 0;
            while (t < c && Cabe(j + t)) ++t;
            if (t == c) return j;
        }
        return -1;
    }

private:
    // Some earlier row already holds a line of this line's plain connection.
    bool PlanaEnFilasPrevias() const
    {
        for (int r = 0; r < m_; ++r)
            for (int c = 0; c < b_.NumColumnas; ++c)
                if (DeMiPlana(Celda(b_, r, c))) return true;
        return false;
    }
    bool DeMiPlana(const TCeldaConex &x) const
    {
        return LineaReal(x.Linea) && LineasAsig[x.Linea].NCON == ncon_;
    }
    bool Cabe(int col) const
    {
        if (Celda(b_, m_, col).Linea != NINGUNO) return false;
        if (!anidada_) return ConflictoCeldaConex(n_, linea_, col) == 0;
        // A plain connection nested in the flexible one keeps its columns.
        for (int r = 0; r < m_; ++r)
            if (DeMiPlana(Celda(b_, r, col))) return true;
        return false;
    }

    int n_, m_, linea_;
    TBloqueConex &b_;
    int ncon_;
    bool anidada_ = false;
};

// Lays the connected sessions of one line into row m, each item at the first place that fits.
// False when an item finds no place (the items laid before it stay).
bool LlenarLineaFlex(int n, int m, int linea)
{
    const ColocadorFlex colocador(n, m, linea);
    return LlenarFilaConex(n, m, linea, LineasAsig[linea].NCON,
                           [&](int columnas) { return colocador.BuscarInicio(columnas); });
}

// One pass over a level in the given order; the index in `orden` of the line that failed, or -1.
int LlenarPasada(int n, int m, const std::vector<int> &lineas, const std::vector<unsigned char> &orden)
{
    for (std::size_t i = 0; i < orden.size(); ++i)
        if (!LlenarLineaFlex(n, m, lineas[orden[i]])) return static_cast<int>(i);
    return -1;
}

int UltimaColumnaOcupada(TBloqueConex &b, int m)
{
    for (int c = b.NumColumnas - 1; c > 0; --c)
        if (LineaReal(Celda(b, m, c).Linea)) return c;
    return 0;
}

void VaciarFila(TBloqueConex &b, int m)
{
    for (int c = 0; c < b.NumColumnas; ++c) IniciarCeldaConex(&Celda(b, m, c));
}

// The lines left out of an accepted row (the one that failed and those after it) lose their
// connected sessions: each is listed with the data errors.
void AvisarLineasSinSitio(int n, const std::vector<int> &lineas,
                          const std::vector<unsigned char> &orden, int desde)
{
    for (std::size_t i = static_cast<std::size_t>(desde); i < orden.size(); ++i) {
        const int linea = lineas[orden[i]];
        const TLineaAsig &l = LineasAsig[linea];
        const int fila = AuxLineasAsig[linea].FilaTabla;
        const std::string texto = FormatearMensaje(
            "SSinSitioConexFlex",
            "Sesiones conectadas sin sitio en conexi\xF3n flexible %d (%s %s %s) en l\xEDnea n\xBA %d",
            n, l.ASIG, l.GRUP, l.PROF, fila);
        AvisarErrorDatos(texto.c_str(), "ASIG", fila > 0 ? fila - 1 : -1, 8);
    }
}

// Lays one level into row m, trying other orders of its lines until the row is accepted: on the
// first attempt every line must fit within the columns the widest level needs, on the second
// anywhere; the third attempt takes what its pass laid.
void LlenarNivel(int n, int m, const std::vector<int> &lineas, int necesarias)
{
    TBloqueConex &b = BloquesConex[n];
    const int k = static_cast<int>(lineas.size());
    std::vector<unsigned char> orden(lineas.size());
    for (int i = 0; i < k; ++i) orden[i] = static_cast<unsigned char>(i);
    const unsigned long long ordenes = FactorialSaturado(k);
    unsigned numOrden = 0;
    int intento = 1;
    for (;;) {
        int fallida = LlenarPasada(n, m, lineas, orden);
        int ultima = UltimaColumnaOcupada(b, m);
        if (necesarias > b.NumColumnas) intento = 3;
        if (intento >= 3 || (fallida < 0 && (intento == 2 || ultima < necesarias))) {
            if (fallida >= 0) AvisarLineasSinSitio(n, lineas, orden, fallida);
            return;
        }
        VaciarFila(b, m);
        if (numOrden < MaxOrdenes && numOrden + 1ULL < ordenes) {
            ++numOrden;
        } else {
            numOrden = 0;
            ++intento;
        }
        Permutacion(k, numOrden, orden.data());
    }
}

} // namespace

int RepartirConexFlexible(int n)
{
    TBloqueConex &b = BloquesConex[n];
    int tope = -1;
    for (const int *p = b.Lineas; *p != -1; ++p)
        if (LineasAsig[*p].NIVELCON > tope) tope = LineasAsig[*p].NIVELCON;
    if (tope < 1 || tope > 9) return 0;
    if (!ReservarRejillaConex(n, tope + 1)) return 0;
    const int necesarias = ColumnasNecesarias(b, CeldasUnidad());
    // Every line of a level takes part, however many a level holds.
    std::vector<int> niveles[10];
    for (const int *p = b.Lineas; *p != -1; ++p) {
        int nivel = LineasAsig[*p].NIVELCON;
        if (nivel >= 0 && nivel <= tope) niveles[nivel].push_back(*p);
    }
    int m = 0;
    for (int nivel = 0; nivel <= tope; ++nivel) {
        if (niveles[nivel].empty()) continue;
        LlenarNivel(n, m, niveles[nivel], necesarias);
        ++m;
    }
    b.NumFilas = m;
    return 1;
}

int ConflictoCeldaConex(int n, int linea, int columna)
{
    TBloqueConex &b = BloquesConex[n];
    if (!b.Celdas || columna < 0 || columna >= b.NumColumnas) return 0;
    const TLineaAsig &l = LineasAsig[linea];
    const int c = l.NCON;
    for (int i = 0; i < b.NumFilas; ++i) {
        const int y = Celda(b, i, columna).Linea;
        if (!LineaReal(y) || y == linea) continue;
        const TLineaAsig &ly = LineasAsig[y];
        const int bn = ly.NCON;
        if (c != NINGUNO && c == bn) continue;   // one team
        if (c == NINGUNO && bn == NINGUNO) {
            if (Comparten(ly, l)) return 1;
        } else if (c == NINGUNO) {
            for (const TLineaAsig *o : LineasDePlana(n, bn))
                if (Comparten(*o, l)) return 1;
        } else if (bn == NINGUNO) {
            for (const TLineaAsig *o : LineasDePlana(n, c))
                if (Comparten(*o, ly)) return 1;
        } else {
            auto deB = LineasDePlana(n, bn);
            for (const TLineaAsig *o : LineasDePlana(n, c))
                for (const TLineaAsig *q : deB)
                    if (Comparten(*q, *o)) return 1;
        }
    }
    return 0;
}

void Permutacion(int n, unsigned k, unsigned char *out)
{
    if (n <= 0) return;
    if (n == 1) {
        out[0] = 0;
        return;
    }
    if (n == 2) {
        out[0] = k == 0 ? 0 : 1;
        out[1] = k == 0 ? 1 : 0;
        return;
    }
    std::vector<unsigned char> resto;
    for (int i = 0; i < n; ++i) resto.push_back(static_cast<unsigned char>(i));
    unsigned long long kk = k;
    for (int q = n - 1; q >= 2; --q) {
        // Factorials are exact here (saturated), so long levels get true orders too.
        unsigned long long f = FactorialSaturado(q);
        unsigned long long idx = kk / f;
        if (idx >= resto.size()) idx = resto.size() - 1;   // k beyond n! has no order of its own
        out[q] = resto[idx];
        resto.erase(resto.begin() + static_cast<long>(idx));
        kk %= f;
    }
    out[0] = kk == 0 ? resto[1] : resto[0];
    out[1] = kk == 0 ? resto[0] : resto[1];
}

std::uint32_t Factorial(int n)
{
    std::uint32_t f = 1;
    for (int i = 2; i <= n; ++i) f *= static_cast<std::uint32_t>(i);
    return f;
}
