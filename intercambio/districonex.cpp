/*
 * Maps the engine's connection blocks and cells onto the distribution grid and runs its commands.
 * TDistribucionConex keeps the connection shown (ConexActual), its level count, the columns in
 * use, the selected level and per-level combination state. MostrarConexion must run before Tamano,
 * AspectoCelda or TextoDiaHora are used. Grid coordinates are shifted: row 0 is the column header,
 * row 1 a strip of lengths, and rows from 2 are the connection's levels, while column 0 holds the
 * level headers. Actualizar, OtraCombinacion and Fijar change engine state and mark the data set
 * as modified.
 */
#include "intercambio/districonex.h"

#include "datos/Error.h"
#include "intercambio/celdasconex.h"
#include "motor/analisisconex.h"
#include "motor/anillos.h"
#include "motor/conexflex.h"
#include "motor/conexiones.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace celdasconex;

namespace {

// Header cells alternate white and grey.
void Alternar(AspectoCeldaConex &a, int k)
{
    // Odd indexes get a grey background with white text and even ones the reverse, so column 3 is
    // grey.
    const bool impar = k % 2 != 0;
    a.fondo = impar ? ColorGrisConex : ColorBlancoConex;
    a.letra = impar ? ColorBlancoConex : ColorGrisConex;
}

} // namespace

std::string TextoCabeceraConex(int n) { return std::to_string(n); }

TDistribucionConex::TDistribucionConex() : HistorialFila(MaxHistorial)
{
    for (auto &h : HistorialFila) h.fill(-1);
}

// Every accessor goes through this check, so without a valid number and the blocks array they
// return null or do nothing.
bool TDistribucionConex::HayConexion() const { return ConexValida(ConexActual) && BloquesConex; }

TBloqueConex *TDistribucionConex::Bloque() const
{
    return HayConexion() ? &BloquesConex[ConexActual] : nullptr;
}

bool TDistribucionConex::Flexible() const
{
    const TBloqueConex *b = Bloque();
    // Types 1 and 2 are the flexible kinds; Fijar switches between them.
    return b && (b->Tipo == 1 || b->Tipo == 2);
}

TCeldaConex *TDistribucionConex::Celda(int fila, int columna) const
{
    if (!HayConexion() || fila < 0 || columna < 0) return nullptr;
    return CeldaConex(ConexActual, fila, columna);
}

TCeldaConex *TDistribucionConex::CeldaArrastrada() const
{
    // A negative source column means no drag is in progress. The dragged cell always lies on the
    // selected level.
    return ColOrigenArrastre < 0 ? nullptr : Celda(FilaSel, ColOrigenArrastre);
}

// At least one column, so the grid keeps a data column even when none is used.
int TDistribucionConex::ContarColsUsadas(const TBloqueConex &b) { return std::max(1, ColumnasUsadas(b)); }

void TDistribucionConex::SeleccionarFila(int filaRejilla)
{
    // Grid rows are shifted by the two header rows, so grid row 5 selects level 3. The result is
    // clamped to existing levels, giving 0 when there are none.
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
    // The vectors are resized on every showing so that indexing them by level stays in range.
    CombNivel.assign(filas, {});
    PermNivel.assign(filas, {});
    NumCombNivel.assign(filas, 0);
    NumPermNivel.assign(filas, 0);
    TotalCombNivel.assign(filas, 0);
    TotalPermNivel.assign(filas, 0);
    if (Flexible()) {
        const unsigned c = static_cast<unsigned>(ColsUsadas);
        for (std::size_t j = 0; j < filas; ++j) {
            // Each level starts from the identity order 0..ColumnasPorCombinacion-1. Its totals
            // are the factorial and the pairs among the used columns: 5 columns give 10.
            // ColsUsadas is at least 1, so c - 1 cannot wrap.
            for (int i = 0; i < ColumnasPorCombinacion; ++i) CombNivel[j][i] = static_cast<unsigned char>(i);
            TotalPermNivel[j] = Factorial(ColumnasPorCombinacion);
            TotalCombNivel[j] = c * (c - 1) / 2;
        }
    }
    // With no levels, the history and the marking of sessions are skipped, and
    // CombinacionesPreparadas stays as it was.
    if (FilasConex <= 0) return;
    // A level selected in a taller connection becomes this one's last, so that its placed cells
    // are marked below like every other connection's.
    FilaSel = std::clamp(FilaSel, 0, FilasConex - 1);

    PrepararHistorial();

    AnotarSesionesEnRejilla(n);
    CombinacionesPreparadas = 1;
}

void TDistribucionConex::PrepararHistorial()
{
    // Only the first entry of each history row is reset; row 0 then receives the selected level's
    // lines, with NINGUNO where a cell is missing.
    for (auto &h : HistorialFila) h[0] = -1;
    for (int c = 0; c < ColsUsadas; ++c) {
        const TCeldaConex *x = Celda(FilaSel, c);
        HistorialFila[0][c] = static_cast<short>(x ? x->Linea : NINGUNO);
    }
    NumHistorial = 1;
    // Records which level the history was taken from.
    filaHistorial_ = FilaSel;
}

TamanoRejillaConex TDistribucionConex::Tamano() const
{
    const TBloqueConex *b = Bloque();
    if (!b) return {};
    TamanoRejillaConex t;
    // Adds one header column, plus one more for a flexible connection: 4 used columns in a
    // flexible connection give 6.
    t.columnas = ColsUsadas + (Flexible() ? 2 : 1);
    t.filas = FilasConex + 2;
    t.visible = b->NumFilas > 0 || b->NumColumnas > 0;
    return t;
}

AspectoCeldaConex TDistribucionConex::AspectoCelda(int col, int fila, int colActual, int filaActual) const
{
    AspectoCeldaConex a;
    const TBloqueConex *b = Bloque();
    // The corner cell and negative coordinates keep the default aspect.
    if (!b || col < 0 || fila < 0 || (col == 0 && fila == 0)) return a;
    if (fila == 0) {
        Alternar(a, col);
        a.texto = TextoCabeceraConex(col);
        return a;
    }
    if (fila == 1) {
        a.fondo = ColorGrisConex;
        if (col == 0) return a;
        // The strip reads the block's extra row at index NumFilas. Length 255 stays grey, an odd
        // length is white and an even one black. The cell is drawn wide when the next column has
        // the same length, so equal lengths join.
        const TCeldaConex *g = CeldaConex(ConexActual, b->NumFilas, col - 1);
        if (!g || g->Longitud == 255) return a;
        a.fondo = g->Longitud % 2 != 0 ? ColorBlancoConex : ColorNegroConex;
        const TCeldaConex *siguiente = CeldaConex(ConexActual, b->NumFilas, col);
        a.ancho = siguiente && siguiente->Longitud == g->Longitud;
        return a;
    }
    if (col == 0) {
        Alternar(a, fila);
        // Levels are shown counted from 1: grid row 2 shows "1". The selected level's header turns
        // red in a flexible connection.
        a.texto = TextoCabeceraConex(fila - 1);
        if (Flexible() && fila == FilaSel + 2) a.letra = ColorRojoConex;
        return a;
    }
    const TCeldaConex *c = fila - 2 < FilasConex ? Celda(fila - 2, col - 1) : nullptr;
    if (c && LineaReal(*c)) {
        const int id = LineasAsig[c->Linea].IdNomAsig;
        // The subject's colours and abbreviation apply only for a used name slot. ABREV is read
        // with a bound, since it may fill its array with no terminator.
        if (id >= 0 && id < MaxNomAsig && NomAsigs[id].ID != NINGUNO) {
            a.fondo = NomAsigs[id].COLORFONDO;
            a.letra = NomAsigs[id].COLORFUENT;
            a.texto = std::string(NomAsigs[id].ABREV, strnlen(NomAsigs[id].ABREV, sizeof NomAsigs[id].ABREV));
        }
        // A cell that is not the last of its session's span joins the next one. The stripe shows a
        // placed session, but in a plain connection only when that session is not also in a
        // flexible one.
        a.ancho = c->Posicion < c->Tamano - 1;
        a.franja = Colocada(*c) && (Flexible() || !DeConexFlexible(*c));
    }
    // In a flexible connection the current cell is shown with its colours swapped.
    if (Flexible() && col == colActual && fila == filaActual) std::swap(a.fondo, a.letra);
    return a;
}

std::string TDistribucionConex::TextoDiaHora(int col, int fila) const
{
    if (fila - 2 < 0 || col - 1 < 0 || fila - 2 >= FilasConex) return {};
    const TCeldaConex *c = Celda(fila - 2, col - 1);
    if (!c || !Colocada(*c)) return {};
    if (!Flexible() && DeConexFlexible(*c)) return {};
    // The day has 2 * NumHoras positions. With NumHoras 6 and Inicio 15, this gives day 15/12+1 =
    // 2 and hour (3+2)*0.5, printed as "2.5".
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
    // Called only after HayConexion, so the block exists. It scans every column of the block, not
    // only the used ones.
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
        // No is the default button, and any answer but Yes leaves everything as it was.
        if (CajaMensaje(texto, TituloAdvertencia, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return false;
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
    // ConexRedistribuir holds the connection only during AsignaClaves, Regenerar and the
    // re-showing. The flag set to 1 by MostrarConexion is then cleared.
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
    // On failure the analysis state is cleared and nothing is marked as modified.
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
    // 2 is the fixed kind. Asking for the type already set returns false without marking the data
    // set.
    const int tipo = fijada ? 2 : 1;
    if (b.Tipo == tipo) return false;
    b.Tipo = tipo;
    Marcar();
    return true;
}
