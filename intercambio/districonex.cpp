#include "intercambio/districonex.h"

#include "datos/Error.h"
#include "motor/anillos.h"
#include "motor/conexflex.h"
#include "motor/conexiones.h"
#include "motor/analisisconex.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "motor/utiles.h"
#include "plataforma/mensajes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool ConexValida(int n) { return n >= 1 && n < MaxConex; }

// The session a cell stands for, when it names one.
const TSesion *SesionDe(const TCeldaConex &c)
{
    if (!Sesiones || c.NumSesion < 0 || c.NumSesion > UltimaSesion || c.NumSesion >= MaxSesiones)
        return nullptr;
    return &Sesiones[c.NumSesion];
}

bool DeConexFlexible(const TCeldaConex &c)
{
    const TSesion *s = SesionDe(c);
    return s && ConexValida(s->NCONFLEX);
}

bool Colocada(const TCeldaConex &c) { return LineaReal(c) && c.Inicio >= 0; }

// The line's plain connection, NINGUNO when it has none.
int PlanaDe(const TCeldaConex &c)
{
    if (!LineaReal(c)) return NINGUNO;
    const int n = LineasAsig[c.Linea].NCON;
    return ConexValida(n) ? n : NINGUNO;
}

// Header cells alternate white and grey.
void Alternar(AspectoCeldaConex &a, int k)
{
    const bool impar = k % 2 != 0;
    a.fondo = impar ? ColorGrisConex : ColorBlancoConex;
    a.letra = impar ? ColorBlancoConex : ColorGrisConex;
}

bool Comparten(int x, int y) { return x != NINGUNO && x == y; }

void Marcar() { DatosModificados = 1; }

} // namespace

std::string TextoCabeceraConex(int n)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, n < 10 ? " %d" : "%d", n);
    return std::string(texto, std::min<std::size_t>(2, std::strlen(texto)));
}

TDistribucionConex::TDistribucionConex() : HistorialFila(MaxHistorial)
{
    for (auto &h : HistorialFila) h.fill(-1);
}

bool TDistribucionConex::HayConexion() const { return ConexValida(ConexActual) && BloquesConex; }

TBloqueConex *TDistribucionConex::Bloque() const
{
    return HayConexion() ? &BloquesConex[ConexActual] : nullptr;
}

bool TDistribucionConex::Flexible() const
{
    const TBloqueConex *b = Bloque();
    return b && (b->Tipo == 1 || b->Tipo == 2);
}

TCeldaConex *TDistribucionConex::Celda(int fila, int columna) const
{
    if (!HayConexion() || fila < 0 || columna < 0) return nullptr;
    return CeldaConex(ConexActual, fila, columna);
}

TCeldaConex *TDistribucionConex::CeldaArrastrada() const
{
    return ColOrigenArrastre < 0 ? nullptr : Celda(FilaSel, ColOrigenArrastre);
}

int TDistribucionConex::ContarColsUsadas(const TBloqueConex &b) { return std::max(1, ColumnasUsadas(b)); }

void TDistribucionConex::SeleccionarFila(int filaRejilla)
{
    FilaSel = std::clamp(filaRejilla - 2, 0, std::max(0, FilasConex - 1));
}

// --- Showing ------------------------------------------------------------------------------------

void TDistribucionConex::MostrarConexion(int n)
{
    ConexActual = n;
    if (!HayConexion()) return;
    const TBloqueConex &b = BloquesConex[n];
    ColsUsadas = ContarColsUsadas(b);
    FilasConex = std::max(0, b.NumFilas);

    // The per-level state covers the connection's own rows.
    const auto filas = static_cast<std::size_t>(FilasConex);
    CombNivel.assign(filas, {});
    PermNivel.assign(filas, {});
    NumCombNivel.assign(filas, 0);
    NumPermNivel.assign(filas, 0);
    TotalCombNivel.assign(filas, 0);
    TotalPermNivel.assign(filas, 0);
    if (Flexible()) {
        const unsigned c = static_cast<unsigned>(ColsUsadas);
        for (std::size_t j = 0; j < filas; ++j) {
            for (int i = 0; i < ColumnasPorCombinacion; ++i) CombNivel[j][i] = static_cast<unsigned char>(i);
            TotalPermNivel[j] = Factorial(ColumnasPorCombinacion);
            TotalCombNivel[j] = c * (c - 1) / 2;
        }
    }
    if (FilasConex <= 0) return;
    // A level selected in a taller connection becomes this one's last, so that its placed cells
    // are marked below like every other connection's.
    FilaSel = std::clamp(FilaSel, 0, FilasConex - 1);

    PrepararHistorial();

    if (Sesiones)
        for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
            const TSesion &s = Sesiones[i];
            if (s.NCONFLEX != n && s.NCON != n) continue;
            if (s.Fila >= b.NumFilas) continue;   // never the group row
            if (TCeldaConex *x = CeldaConex(n, s.Fila, s.Columna)) {
                x->Inicio = s.Inicio;
                x->NumSesion = i;
            }
        }
    CombinacionesPreparadas = 1;
}

void TDistribucionConex::PrepararHistorial()
{
    for (auto &h : HistorialFila) h[0] = -1;
    for (int c = 0; c < ColsUsadas; ++c) {
        const TCeldaConex *x = Celda(FilaSel, c);
        HistorialFila[0][c] = static_cast<short>(x ? x->Linea : NINGUNO);
    }
    NumHistorial = 1;
    filaHistorial_ = FilaSel;
}

TamanoRejillaConex TDistribucionConex::Tamano() const
{
    const TBloqueConex *b = Bloque();
    if (!b) return {};
    TamanoRejillaConex t;
    t.columnas = ColsUsadas + (Flexible() ? 2 : 1);
    t.filas = FilasConex + 2;
    t.visible = b->NumFilas > 0 || b->NumColumnas > 0;
    return t;
}

AspectoCeldaConex TDistribucionConex::AspectoCelda(int col, int fila, int colActual, int filaActual) const
{
    AspectoCeldaConex a;
    const TBloqueConex *b = Bloque();
    if (!b || col < 0 || fila < 0 || (col == 0 && fila == 0)) return a;
    if (fila == 0) {
        Alternar(a, col);
        a.texto = TextoCabeceraConex(col);
        return a;
    }
    if (fila == 1) {
        a.fondo = ColorGrisConex;
        if (col == 0) return a;
        const TCeldaConex *g = CeldaConex(ConexActual, b->NumFilas, col - 1);
        if (!g || g->Longitud == 255) return a;
        a.fondo = g->Longitud % 2 != 0 ? ColorBlancoConex : ColorNegroConex;
        const TCeldaConex *siguiente = CeldaConex(ConexActual, b->NumFilas, col);
        a.ancho = siguiente && siguiente->Longitud == g->Longitud;
        return a;
    }
    if (col == 0) {
        Alternar(a, fila);
        a.texto = TextoCabeceraConex(fila - 1);
        if (Flexible() && fila == FilaSel + 2) a.letra = ColorRojoConex;
        return a;
    }
    const TCeldaConex *c = fila - 2 < FilasConex ? Celda(fila - 2, col - 1) : nullptr;
    if (c && LineaReal(*c)) {
        const int id = LineasAsig[c->Linea].IdNomAsig;
        if (id >= 0 && id < MaxNomAsig && NomAsigs[id].ID != NINGUNO) {
            a.fondo = NomAsigs[id].COLORFONDO;
            a.letra = NomAsigs[id].COLORFUENT;
            a.texto = std::string(NomAsigs[id].ABREV, strnlen(NomAsigs[id].ABREV, 2));
        }
        a.ancho = c->Posicion < c->Tamano - 1;
        a.franja = Colocada(*c) && (Flexible() || !DeConexFlexible(*c));
    }
    if (Flexible() && col == colActual && fila == filaActual) std::swap(a.fondo, a.letra);
    return a;
}

std::string TDistribucionConex::TextoDiaHora(int col, int fila) const
{
    if (fila - 2 < 0 || col - 1 < 0 || fila - 2 >= FilasConex) return {};
    const TCeldaConex *c = Celda(fila - 2, col - 1);
    if (!c || !Colocada(*c)) return {};
    if (!Flexible() && DeConexFlexible(*c)) return {};
    const int p = c->Inicio, horas = 2 * std::max(1, NumHoras);
    char hora[32];
    std::snprintf(hora, sizeof hora, "%1.1f", (p % horas + 2) * 0.5);
    // The words are translated texts: they are joined, never used as a format.
    return TextoMensaje("SDia", "D\xED" "a") + ": " + std::to_string(p / horas + 1) + ", " +
           TextoMensaje("SHora", "Hora") + ": " + hora;
}

// --- Commands -----------------------------------------------------------------------------------

bool TDistribucionConex::CeldaColocadaEnFilas() const
{
    const TBloqueConex *b = Bloque();
    for (int r = 0; r < FilasConex; ++r)
        for (int c = 0; c < b->NumColumnas; ++c)
            if (const TCeldaConex *x = Celda(r, c); x && Colocada(*x)) return true;
    return false;
}

bool TDistribucionConex::Actualizar(const std::function<void()> &ajustarPaneles)
{
    if (!HayConexion()) return false;
    if (CeldaColocadaEnFilas()) {
        const std::string texto = TextoMensaje(
            "SHaySesColocEnConex", "Hay sesiones colocadas en esta conexi\xF3n. Para efectuar esta "
                                   "acci\xF3n hay que quitarlas. \xBF" "Continuar?");
        if (CajaMensaje(texto, TituloAdvertencia, MB_YESNO | MB_ICONWARNING) != IDYES) return false;
        const TBloqueConex *b = Bloque();
        for (int r = 0; r < FilasConex; ++r)
            for (int c = 0; c < b->NumColumnas; ++c) {
                TCeldaConex *x = Celda(r, c);
                if (x && Colocada(*x) && SesionDe(*x)) QuitarAnillo(x->NumSesion);
            }
    }
    std::fill(std::begin(EstadoAnalisisConex), std::end(EstadoAnalisisConex), 0);
    VaciarErrores();
    if (ajustarPaneles) ajustarPaneles();
    const int n = ConexActual;
    ConexRedistribuir = n;
    AsignaClaves();
    Regenerar();
    MostrarConexion(n);
    ConexRedistribuir = NINGUNO;
    CombinacionesPreparadas = 0;
    Marcar();
    return true;
}

bool TDistribucionConex::OtraCombinacion()
{
    if (!HayConexion()) return false;
    CombinacionesPreparadas = 0;
    if (AnalizarConex(ConexActual)) {
        Marcar();
        return true;
    }
    std::fill(std::begin(EstadoAnalisisConex), std::end(EstadoAnalisisConex), 0);
    return false;
}

bool TDistribucionConex::Fijar(bool fijada)
{
    if (!Flexible()) return false;
    TBloqueConex &b = *Bloque();
    const int tipo = fijada ? 2 : 1;
    if (b.Tipo == tipo) return false;
    b.Tipo = tipo;
    Marcar();
    return true;
}

// --- Exchanges by level ---------------------------------------------------------------------------

bool TDistribucionConex::OtraCombinacionPorNivel(int filaRejilla)
{
    if (!Flexible()) return false;
    if (!CombinacionesPreparadas) MostrarConexion(ConexActual);
    if (FilasConex <= 0) return false;
    SeleccionarFila(filaRejilla);
    // A level chosen since the counters were prepared (by the keys) gets a history of its own.
    if (FilaSel != filaHistorial_) PrepararHistorial();
    const int f = FilaSel;
    if (NumCombNivel[f] >= TotalCombNivel[f]) {
        for (int i = 0; i < ColumnasPorCombinacion; ++i) CombNivel[f][i] = PermNivel[f][i] = static_cast<unsigned char>(i);
        NumCombNivel[f] = NumPermNivel[f] = 0;
    }
    ++NumPermNivel[f];
    if (NumPermNivel[f] >= TotalPermNivel[f] && !AvanzarCombinacion()) return false;
    // A press that finds nothing new leaves the row as it found it.
    std::vector<TCeldaConex> antes;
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
    for (int c = 0; c < ColsUsadas; ++c) copia.push_back(*Celda(f, c));
    for (int i = 0; i < ColumnasPorCombinacion; ++i) {
        const int s = CombNivel[f][i], t = CombNivel[f][PermNivel[f][i]];
        for (int k = 0; k < ancho; ++k) *Celda(f, s + k) = copia[static_cast<std::size_t>(t + k)];
    }
    // The moved cells take the offset the other rows have in their column.
    for (int i = 0; i < ColumnasPorCombinacion; ++i) {
        const int s = CombNivel[f][i];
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
        int ancho = 1;
        for (int i = 0; i < ColumnasPorCombinacion; ++i)
            if (const TCeldaConex *x = Celda(f, CombNivel[f][i]); LineaReal(*x)) ancho = std::max<int>(ancho, x->Tamano);
        if (!PermutacionCabe(ancho)) {
            ++NumPermNivel[f];
            continue;
        }
        IntercambiarBloques(ancho);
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
    NumHistorial = (NumHistorial + 1) % MaxHistorial;
}

// --- Dragging -------------------------------------------------------------------------------------

bool TDistribucionConex::PulsarRaton(int filaRejilla, int columna)
{
    ColOrigenArrastre = -1;
    if (!HayConexion()) return false;
    ColsUsadas = ContarColsUsadas(*Bloque());
    SeleccionarFila(filaRejilla);
    if (!Flexible() || columna < 0 || columna > ColsUsadas - 1 || FilasConex <= 0) return false;
    const TCeldaConex *x = Celda(FilaSel, columna);
    LongArrastre = 1;
    if (!x || !LineaReal(*x) || Colocada(*x)) return false;
    if (PlanaDe(*x) != NINGUNO) return EmpezarArrastrePlana(columna);
    int inicio = columna;
    if (x->Tamano > 1) {
        while (inicio > 0 && Celda(FilaSel, inicio)->Posicion > 0) --inicio;
        LongArrastre = x->Tamano;
    }
    ColOrigenArrastre = inicio;
    return true;
}

// A line of a plain connection nested in the flexible one: the block spans every row that holds
// that plain connection, over the columns its sessions take.
bool TDistribucionConex::EmpezarArrastrePlana(int columna)
{
    const int g = PlanaDe(*Celda(FilaSel, columna));
    auto alguna = [&](int c, auto condicion) {
        for (int r = 0; r < FilasConex; ++r) {
            const TCeldaConex *x = Celda(r, c);
            if (x && x->Conexion == g && LineaReal(*x) && condicion(*x)) return true;
        }
        return false;
    };
    int primera = columna;
    while (primera > 0 && alguna(primera, [](const TCeldaConex &x) { return x.Posicion > 0; })) --primera;
    int ultima = primera;
    while (ultima < ColsUsadas - 1 &&
           alguna(ultima, [](const TCeldaConex &x) { return x.Posicion < x.Tamano - 1; }))
        ++ultima;
    for (int c = primera; c <= ultima; ++c)
        if (alguna(c, [](const TCeldaConex &x) { return Colocada(x); })) return false;
    ColOrigenArrastre = primera;
    LongArrastre = ultima - primera + 1;
    return true;
}

// The rows a drop moves: the selected one, and with a nested plain connection every row that
// holds a cell of it within the block.
std::vector<int> TDistribucionConex::FilasDelBloque(int g) const
{
    std::vector<int> filas{FilaSel};
    if (g == NINGUNO) return filas;
    for (int r = 0; r < FilasConex; ++r) {
        if (r == FilaSel) continue;
        for (int k = 0; k < LongArrastre; ++k)
            if (Mueve(g, r, *Celda(r, ColOrigenArrastre + k))) {
                filas.push_back(r);
                break;
            }
    }
    return filas;
}

// Whether a source cell of the block goes with it: every cell of the selected row, or with a
// nested plain connection the cells of that connection.
bool TDistribucionConex::Mueve(int g, int fila, const TCeldaConex &origen) const
{
    if (g == NINGUNO) return fila == FilaSel;
    return origen.Conexion == g && LineaReal(origen);
}

bool TDistribucionConex::AlgunaColocada(int g, const std::vector<int> &filas) const
{
    for (int r : filas)
        for (int k = 0; k < LongArrastre; ++k) {
            const TCeldaConex &origen = *Celda(r, ColOrigenArrastre + k);
            if (Mueve(g, r, origen) && Colocada(origen)) return true;
        }
    return false;
}

bool TDistribucionConex::PuedeSoltar(int g, const std::vector<int> &filas, int destino) const
{
    for (int r : filas)
        for (int k = 0; k < LongArrastre; ++k) {
            const TCeldaConex &origen = *Celda(r, ColOrigenArrastre + k), &meta = *Celda(r, destino + k);
            const bool mueve = Mueve(g, r, origen);
            if ((mueve || r == FilaSel) && meta.Linea != NINGUNO) return false;
            if (mueve && LineaReal(origen) && !ComprobarColumna(origen.Linea, destino + k)) return false;
        }
    return true;
}

void TDistribucionConex::MoverBloque(int g, const std::vector<int> &filas, int destino)
{
    for (int k = 0; k < LongArrastre; ++k)
        for (int r : filas) {
            TCeldaConex *origen = Celda(r, ColOrigenArrastre + k);
            if (!Mueve(g, r, *origen)) continue;
            *Celda(r, destino + k) = *origen;
            IniciarCeldaConex(origen);
        }
}

bool TDistribucionConex::SoltarRaton(int columna)
{
    bool movido = false;
    const TCeldaConex *arrastrada = CeldaArrastrada();
    if (Flexible() && arrastrada && LineaReal(*arrastrada) && columna >= 0 && columna != ColOrigenArrastre) {
        const bool comprobar = columna < ColsUsadas;
        const int destino = comprobar ? columna : ColsUsadas;
        // A block that would pass the last column of the grid has nowhere to go.
        const bool cabe = destino + LongArrastre <= Bloque()->NumColumnas &&
                          ColOrigenArrastre + LongArrastre <= Bloque()->NumColumnas;
        const int g = PlanaDe(*arrastrada);
        const std::vector<int> filas = FilasDelBloque(g);
        if (cabe && !AlgunaColocada(g, filas) && (!comprobar || PuedeSoltar(g, filas, destino))) {
            MoverBloque(g, filas, destino);
            Marcar();
            movido = true;
        }
    }
    ColOrigenArrastre = -1;
    if (HayConexion()) {
        ColsUsadas = ContarColsUsadas(*Bloque());
        AgruparColumnasConex(ConexActual);
    }
    CombinacionesPreparadas = 0;
    return movido;
}
