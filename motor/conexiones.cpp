/*
 * Rebuilds the connection grids from the assignment lines. AsignaClaves runs RehacerTablaConex
 * when RehacerClaves is set, which in order resolves each line's IDs and work record, snapshots
 * the current grids into BloquesConexPrevios, counts and lists the lines under each connection
 * number, derives sessions per week, then lays every grid and numbers its column groups. A plain
 * connection gets one row per line through LlenarFilaConex; a flexible one goes to
 * RepartirConexFlexible. After laying, ConservarRejillaPrevia restores the snapshot when it holds
 * the same cells row by row and shows no teacher or room clash, so an unchanged connection keeps
 * its earlier column layout.
 */
#include "motor/conexiones.h"

#include "motor/avisos.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/conexflex.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MaxItemsPatron = 14;   // items a work record holds before its terminating 0

// --- Rebuild steps --------------------------------------------------------------------------

bool ConexValida(int n) { return n >= 0 && n < MaxConex; }
// A slot whose ID is NINGUNO is empty; counting, listing and the session totals all skip it, and
// they must agree so each list gets exactly the room its count reserved.
bool EnUso(const TLineaAsig &l) { return l.ID != NINGUNO; }
bool EsItemLongitud(char x) { return x != '(' && x != ')' && x != '.'; }

// The work records are allocated once and value-initialized, with RegistrosExtra spare slots; an
// existing block is reused. On failure nothing else has been touched yet, so the caller only
// returns 0.
bool ReservarAuxLineas()
{
    if (AuxLineasAsig) return true;
    AuxLineasAsig = new (std::nothrow) TAuxLineaAsig[MaxLineasAsig + RegistrosExtra]();
    if (AuxLineasAsig) return true;
    AvisarMemoriaInsuf("EN ASIGNACLAV 1");
    return false;
}

// The IDs that each line's abbreviations name.
void ActualizarIdsLineas()
{
    // PNumRecursos is switched to the matching table's count before each BuscarRecurso call, so
    // each search has to stay paired with the assignment just above it.
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        l.IdNomAsig = BuscarNomAsig(l.ASIG, -1);
        PNumRecursos = &NumGrupos;
        l.IdGrupo = BuscarRecurso(Grupos, l.GRUP, -1);
        PNumRecursos = &NumProfes;
        l.IdProfe = BuscarRecurso(Profes, l.PROF, -1);
        PNumRecursos = &NumAulas;
        l.IdAula = BuscarRecurso(Aulas, l.AULA, -1);
    }
}

// The subjects-of-teachers entry that serves a '*'-teacher line: same subject, and the level and
// course of the line's group.
int AsigProfDeLinea(const TLineaAsig &l)
{
    // Only a line whose teacher starts with '*' and whose group ID indexes Grupos is looked up;
    // the first entry matching subject, level and course wins, else NINGUNO.
    if (l.PROF[0] != '*' || l.IdGrupo < 0 || l.IdGrupo >= MaxGrupos) return NINGUNO;
    const TRecurso &g = Grupos[l.IdGrupo];
    for (int a = 0; a < NumAsigProf; ++a) {
        const TAsigProf &ap = AsigProfs[a];
        // strncmp is bounded by the field size, so fixed-width NIVEL and CURSO fields compare
        // correctly even when they fill their whole width without a 0.
        if (ap.IdNomAsig == l.IdNomAsig && std::strncmp(ap.NIVEL, g.NIVEL, sizeof ap.NIVEL) == 0 &&
            std::strncmp(ap.CURSO, g.CURSO, sizeof ap.CURSO) == 0)
            return a;
    }
    return NINGUNO;
}

// Copies the items of a pattern into a work field, stopping at 14 so the terminating 0 stays.
int CopiarItems(const char *patron, char (&destino)[15])
{
    // Returns how many items were copied, from 0 to 14; the pattern's first 0 item ends the copy
    // early, and index 14 is never written.
    int k = 0;
    for (; k < MaxItemsPatron; ++k) {
        char x = LongitudEnPatron(patron, k);
        if (x == 0) break;
        destino[k] = x;
    }
    return k;
}

void LlenarAuxLineas()
{
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        TAuxLineaAsig &a = AuxLineasAsig[i];
        // Every field is cleared on each rebuild so that items from a longer earlier pattern
        // cannot linger after a shorter one.
        a.NumSesiones = a.NumSesionesConex = a.SesionesSemana = 0;
        std::memset(a.Longitudes, 0, sizeof a.Longitudes);
        std::memset(a.LongitudesConex, 0, sizeof a.LongitudesConex);
        a.AsigProf = AsigProfDeLinea(l);
        a.NumSesiones = CopiarItems(l.SESI, a.Longitudes);
        // Only length items count as connected sessions; '(', ')' and '.' only shape the grid. For
        // items '(', 2, '.', 2, ')' the copy returns 5 and NumSesionesConex becomes 2.
        int n = CopiarItems(l.SESICON, a.LongitudesConex);
        for (int k = 0; k < n; ++k)
            if (EsItemLongitud(a.LongitudesConex[k])) ++a.NumSesionesConex;
    }
}

void LiberarRejillasPrevias()
{
    // Called both on failure and at the end of a rebuild; every slot is reset, and deleting a null
    // Celdas does nothing.
    for (int n = 0; n < MaxConex; ++n) {
        TBloqueConex &p = BloquesConexPrevios[n];
        p.NumFilas = p.NumColumnas = p.Tipo = 0;
        delete[] p.Celdas;
        p.Celdas = nullptr;
    }
}

// Keeps a copy of every grid for the keep step.
bool CopiarRejillasPrevias()
{
    for (int n = 0; n < MaxConex; ++n) {
        const TBloqueConex &b = BloquesConex[n];
        TBloqueConex &p = BloquesConexPrevios[n];
        // The old snapshot is dropped first, so a slot whose grid is now empty ends with null
        // Celdas, which ConservarRejillaPrevia reads as nothing to keep.
        delete[] p.Celdas;
        p.Celdas = nullptr;
        p.COLORFONDO = b.COLORFONDO;
        p.ESTILOFOND = b.ESTILOFOND;
        p.COLORFUENT = b.COLORFUENT;
        // The type is kept even without cells because PrepararListas reads it to decide whether a
        // flexible connection stays of type 2.
        p.Tipo = b.Tipo;
        p.NumFilas = b.NumFilas;
        p.NumColumnas = b.NumColumnas;
        if (b.NumFilas <= 0 || b.NumColumnas <= 0 || !b.Celdas) continue;
        // The copy includes the extra row where AgruparColumnasConex writes group numbers; the
        // spare last cell is initialized rather than copied.
        int total = (b.NumFilas + 1) * b.NumColumnas;
        p.Celdas = new (std::nothrow) TCeldaConex[total + 1];
        if (!p.Celdas) {
            AvisarMemoriaInsuf("EN ASIGNACLAV 2");
            // Both work blocks are released here, so the caller only has to return 0.
            LiberarAuxLineasAsig();
            LiberarRejillasPrevias();
            return false;
        }
        IniciarCeldaConex(&p.Celdas[total]);
        std::memcpy(static_cast<void *>(p.Celdas), b.Celdas, sizeof(TCeldaConex) * total);
    }
    return true;
}

// Counts the lines under each number; a line counts once under each number it carries. Returns
// the first number that passes 100 lines, or -1.
int ContarLineasPorConex()
{
    std::memset(LineasPorConex, 0, sizeof LineasPorConex);
    // A count is checked as soon as it grows, so the number returned is the first to exceed
    // MaxLineasConex in pass order.
    auto contar = [](int n) { return ++LineasPorConex[n] > MaxLineasConex; };
    for (int pasada = 0; pasada < 3; ++pasada) {
        for (int i = 0; i < NumLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            if (!EnUso(l)) continue;
            bool plana = ConexValida(l.NCON), flex = ConexValida(l.NCONFLEX);
            int n = -1;
            // Pass 0 counts lines only in a plain connection, pass 1 every flexible line, pass 2
            // the plain number of lines in both; a line in both kinds is counted under both
            // numbers.
            if (pasada == 0 && plana && !flex) n = l.NCON;
            if (pasada == 1 && flex) n = l.NCONFLEX;
            if (pasada == 2 && plana && flex) n = l.NCON;
            if (n >= 0 && contar(n)) return n;
        }
    }
    return -1;
}

void AvisarDemasiadasLineas(int n)
{
    CajaMensaje(FormatearMensaje("SDemasAsigConect",
                                 "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n %d", n),
                TituloAtencion, MB_OK | MB_ICONSTOP);
}

void Anadir(int n, int linea)
{
    // Appends at the first -1; each list was sized one above its count, so the final -1 that ends
    // the list is never overwritten.
    int *l = BloquesConex[n].Lineas;
    while (*l != -1) ++l;
    *l = linea;
}

// Fresh line lists, filled in slot order; the kind of each connection comes from its lines.
bool PrepararListas()
{
    // Every old list is released first, so a number with no lines ends with no list, which
    // RepartirSesionesConex checks before laying a grid.
    for (int n = 0; n < MaxConex; ++n) {
        TBloqueConex &b = BloquesConex[n];
        b.NumFilas = b.NumColumnas = b.Tipo = 0;
        LiberarBloqueConex(b);
    }
    for (int n = 0; n < MaxConex; ++n) {
        if (LineasPorConex[n] <= 0) continue;
        int *l = new (std::nothrow) int[LineasPorConex[n] + 1];
        if (!l) {
            AvisarMemoriaInsuf("EN ASIGNACLAV 2");
            LiberarAuxLineasAsig();
            LiberarRejillasPrevias();
            return false;
        }
        for (int k = 0; k <= LineasPorConex[n]; ++k) l[k] = -1;
        BloquesConex[n].Lineas = l;
    }
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (!EnUso(l)) continue;
        // A line in both a plain and a flexible connection is appended to both lists.
        if (ConexValida(l.NCON)) {
            Anadir(l.NCON, i);
            BloquesConex[l.NCON].Tipo = 0;
        }
        if (ConexValida(l.NCONFLEX)) {
            Anadir(l.NCONFLEX, i);
            // Type 1 marks a flexible connection; a previous type 2 is carried over. If one number
            // is used both as NCON and NCONFLEX, the last line listed sets the type.
            BloquesConex[l.NCONFLEX].Tipo = BloquesConexPrevios[l.NCONFLEX].Tipo == 2 ? 2 : 1;
        }
    }
    return true;
}

// Sessions per week of each line's subject in its group; connected sessions count once per
// connection column.
void ContarSesionesSemana()
{
    // First pass sums the sessions of each subject-and-group pair over all lines, so lines of the
    // same subject and group share one total.
    std::map<std::pair<int, int>, int> porAsigGrupo;
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (EnUso(l) && l.IdGrupo != NINGUNO)
            porAsigGrupo[{l.IdNomAsig, l.IdGrupo}] += AuxLineasAsig[i].NumSesiones;
    }
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (EnUso(l) && l.IdGrupo != NINGUNO)
            AuxLineasAsig[i].SesionesSemana = porAsigGrupo[{l.IdNomAsig, l.IdGrupo}];
    }
    // Lines in a plain connection are recounted within it: among its lines of the same subject and
    // group, connected sessions count once at the largest count, unconnected ones add up. Two such
    // lines of 4 sessions, 3 connected each, give 3 + 1 + 1 = 5.
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (!EnUso(l) || !ConexValida(l.NCON)) continue;
        int mayorConex = 0, resto = 0;
        for (const int *p = BloquesConex[l.NCON].Lineas; p && *p != -1; ++p) {
            const TLineaAsig &o = LineasAsig[*p];
            if (o.IdNomAsig != l.IdNomAsig || o.IdGrupo != l.IdGrupo) continue;
            const TAuxLineaAsig &a = AuxLineasAsig[*p];
            if (a.NumSesionesConex > mayorConex) mayorConex = a.NumSesionesConex;
            resto += a.NumSesiones - a.NumSesionesConex;
        }
        AuxLineasAsig[i].SesionesSemana = mayorConex + resto;
    }
}

// ReservarRejillaConex frees AuxLineasAsig when it runs out of memory, so a null pointer is the
// only failure signal here; grouping waits until every grid is laid.
bool RepartirTodas()
{
    for (int n = 0; n < MaxConex; ++n) {
        RepartirSesionesConex(n);
        if (!AuxLineasAsig) {   // a grid ran out of memory
            LiberarRejillasPrevias();
            return false;
        }
    }
    for (int n = 0; n < MaxConex; ++n) AgruparColumnasConex(n);
    return true;
}

int RehacerTablaConex()
{
    // The order is required: LlenarAuxLineas uses the IDs just resolved, the snapshot must be
    // taken before any grid or list is rebuilt, and the session totals read the new lists.
    if (!ReservarAuxLineas()) return 0;
    ActualizarIdsLineas();
    LlenarAuxLineas();
    if (!CopiarRejillasPrevias()) return 0;
    int demasiadas = ContarLineasPorConex();
    if (demasiadas >= 0) {
        AvisarDemasiadasLineas(demasiadas);
        VaciarAuxLineasAsig();
        LiberarRejillasPrevias();
        return 0;
    }
    if (!PrepararListas()) return 0;
    ContarSesionesSemana();
    if (!RepartirTodas()) return 0;
    LiberarRejillasPrevias();
    return 1;
}

// --- Grid rows ------------------------------------------------------------------------------

TCeldaConex *Celda(TBloqueConex &b, int fila, int col)
{
    // Cells are stored row by row with NumColumnas per row; row NumFilas is the extra row for
    // group numbers.
    return &b.Celdas[fila * b.NumColumnas + col];
}

// Fills one grid cell with a unit of a session: line, length u, place p in a block of s columns,
// the connection number shown in the cell, and the current block number when s > 1.
void LlenarCeldaConex(TCeldaConex &celda, int linea, int u, int p, int s, int conexion)
{
    celda.Linea = linea;
    celda.Longitud = static_cast<unsigned char>(u);
    celda.Posicion = static_cast<short>(p);
    celda.Tamano = static_cast<short>(s);
    celda.Conexion = static_cast<short>(conexion);
    // Only a unit of a block wider than one column carries a block number; single-column units get
    // NINGUNO.
    celda.Bloque = static_cast<short>(s > 1 ? ContadorBloques : NINGUNO);
}

// The sum of x / u over the length items of `items` after position k up to the next ')' (and,
// with hastaPunto, the next '.'), looking no further than the 14 items a pattern holds.
int SumaBloqueConex(const char *items, int k, int u, bool hastaPunto)
{
    // With u = 1 and items 2, '.', 3, ')' after k, the sum is 5, or 2 with hastaPunto. Lengths are
    // item values divided by u, so a remainder below u is dropped.
    int suma = 0;
    for (int i = k + 1; i < MaxItemsPatron && items[i]; ++i) {
        char x = items[i];
        if (x == ')' || (hastaPunto && x == '.')) break;
        if (EsItemLongitud(x)) suma += x / u;
    }
    return suma;
}

int RepartirConexPlana(int n)
{
    // One row per line in list order, and every cell shows this connection's number; no start
    // function is passed, so each item takes the next column in turn.
    TBloqueConex &b = BloquesConex[n];
    int filas = 0;
    while (b.Lineas[filas] != -1) ++filas;
    if (!ReservarRejillaConex(n, filas)) return 0;
    for (int r = 0; r < filas; ++r) LlenarFilaConex(n, r, b.Lineas[r], n);
    return 1;
}

// --- Keep step ------------------------------------------------------------------------------

// Two lines in one column that share no plain connection and share a teacher or a room.
bool HayChoqueEnPrevia(TBloqueConex &p)
{
    // Every pair of rows in every column is checked; two lines of the same plain connection may
    // share a teacher or room.
    for (int c = 0; c < p.NumColumnas; ++c)
        for (int r1 = 0; r1 < p.NumFilas; ++r1) {
            const TCeldaConex &x = *Celda(p, r1, c);
            if (!LineaReal(x)) continue;
            const TLineaAsig &lx = LineasAsig[x.Linea];
            for (int r2 = r1 + 1; r2 < p.NumFilas; ++r2) {
                const TCeldaConex &y = *Celda(p, r2, c);
                if (!LineaReal(y)) continue;
                const TLineaAsig &ly = LineasAsig[y.Linea];
                if (ly.NCON != NINGUNO && ly.NCON == lx.NCON) continue;
                if ((lx.IdProfe != NINGUNO && lx.IdProfe == ly.IdProfe) ||
                    (lx.IdAula != NINGUNO && lx.IdAula == ly.IdAula))
                    return true;
            }
        }
    return false;
}

bool MismaCelda(const TCeldaConex &a, const TCeldaConex &b)
{
    // Two empty cells match whatever their other fields hold, so a gap marker matches a plain
    // empty cell; an empty and a filled cell never match.
    if (a.Linea == NINGUNO || b.Linea == NINGUNO) return a.Linea == b.Linea;
    return a.Linea == b.Linea && a.Longitud == b.Longitud && a.Posicion == b.Posicion &&
           a.Tamano == b.Tamano && a.Bloque == b.Bloque;
}

// Each cell of the new row matched by a distinct cell of the previous row, in column order.
bool FilaCoincide(TBloqueConex &nueva, TBloqueConex &previa, int r)
{
    // Each new cell takes the leftmost unused equal cell of the previous row, so any rearrangement
    // passes: new A, B, empty matches previous B, empty, A. Both grids have the same width,
    // checked by the caller.
    std::vector<bool> usada(nueva.NumColumnas, false);
    for (int c = 0; c < nueva.NumColumnas; ++c) {
        const TCeldaConex &celda = *Celda(nueva, r, c);
        int k = 0;
        while (k < previa.NumColumnas && (usada[k] || !MismaCelda(celda, *Celda(previa, r, k)))) ++k;
        if (k == previa.NumColumnas) return false;
        usada[k] = true;
    }
    return true;
}

} // namespace

// --- Public ---------------------------------------------------------------------------------

void IniciarCeldaConex(TCeldaConex *celda)
{
    // Longitud 255 marks an unused cell; AgruparColumnasConex counts a column as occupied only
    // when some row differs from 255, and a gap marker sets 1 on an empty cell.
    celda->Linea = NINGUNO;
    celda->Longitud = 255;
    celda->Posicion = -1;
    celda->Tamano = -1;
    celda->Desplazamiento = 0;
    celda->Conexion = NINGUNO;
    celda->Bloque = NINGUNO;
    celda->Inicio = -1;
    celda->NumSesion = -1;
}

void LiberarAuxLineasAsig()
{
    delete[] AuxLineasAsig;
    AuxLineasAsig = nullptr;
}

int AsignaClaves()
{
    // With nothing to rebuild, the grids stay as they are and the call succeeds.
    if (!RehacerClaves) return 1;
    TextoEstado(Traducir("STrabajando", " - Trabajando . . .", BufferMensaje));
    CursorOcupado(true);
    int r = RehacerTablaConex();
    // A failure has already shown its message; the panel and the cursor are put back either way.
    TextoEstado("");
    CursorOcupado(false);
    return r;
}

int ReservarRejillaConex(int n, int filas)
{
    TBloqueConex &b = BloquesConex[n];
    delete[] b.Celdas;
    b.Celdas = nullptr;
    b.NumFilas = b.NumColumnas = 0;
    // One column per day and hour, doubled when UsarMediasHoras is 1: 5 days of 6 hours give 60
    // columns. The total adds the group-number row and one spare cell.
    const int columnas = NumDias * NumHoras * (UsarMediasHoras + 1);
    const int total = (filas + 1) * columnas + 1;
    b.Celdas = new (std::nothrow) TCeldaConex[total];
    if (!b.Celdas) {
        AvisarMemoriaInsuf("EN ASIGNACLAV 2");
        // Freeing the work records is how RepartirTodas learns that a grid could not be allocated.
        LiberarAuxLineasAsig();
        return 0;
    }
    for (int i = 0; i < total; ++i) IniciarCeldaConex(&b.Celdas[i]);
    b.NumFilas = filas;
    b.NumColumnas = columnas;
    return 1;
}

// Without a start function each item is laid at the current column and the column moves on. With
// one, each item asks it for a start column; -1 ends the row with false, and cells laid before
// stay.
bool LlenarFilaConex(int n, int fila, int linea, int conexion,
                     const std::function<int(int)> &inicio)
{
    TBloqueConex &b = BloquesConex[n];
    const char *items = AuxLineasAsig[linea].LongitudesConex;
    const int u = CeldasUnidad();
    const bool plana = !inicio;
    int j = 0, p = 0, s = 1;
    bool parentesis = false;
    for (int k = 0; k < MaxItemsPatron && items[k]; ++k) {
        const int x = items[k];
        if (x == '.') {
            s = 1;
            if (plana) {
                if (parentesis) {   // a gap marker keeps the column in the block's group
                    // In a plain row a dot inside parentheses leaves a gap column marked with
                    // Longitud 1, which AgruparColumnasConex reads as keeping the column in the
                    // group; the next part's size is then recounted.
                    if (j < b.NumColumnas) Celda(b, fila, j)->Longitud = 1;
                    s = SumaBloqueConex(items, k, u, true);
                    if (s == 0) s = 1;
                }
                ++j;
            }
            p = 0;
            continue;
        }
        if (x == '(') {
            // A parenthesis opens one block across its items: with u = 1, items '(', 2, 3, ')'
            // fill five cells with Posicion 0 to 4, Tamano 5 and one block number.
            s = SumaBloqueConex(items, k, u, plana);
            p = 0;
            ++ContadorBloques;
            parentesis = true;
            continue;
        }
        if (x == ')') {
            p = 0;
            s = 1;
            parentesis = false;
            continue;
        }
        // Inside parentheses the block keeps the size of the whole group.
        if (x > u && !parentesis) {
            s = x / u;
            if (s > 1) {
                p = 0;
                ++ContadorBloques;
            }
        }
        if (!plana) {
            // A start function is asked for at least one column even for an item shorter than u.
            j = inicio(x / u > 1 ? x / u : 1);
            if (j < 0) return false;
        }
        // Each cell covers u of the item's length, so an item of 4 with u = 2 fills two cells;
        // columns past the grid's width are dropped.
        for (int t = 0; t < x && j < b.NumColumnas; t += u, ++j) {
            LlenarCeldaConex(*Celda(b, fila, j), linea, u, p, s, conexion);
            if (s > 1) ++p;
        }
        if (x > u && !parentesis) {
            p = 0;
            s = 1;
        }
    }
    return true;
}

int RepartirSesionesConex(int n)
{
    // The block counter restarts for each connection, so its first block is number 0.
    ContadorBloques = -1;
    if (!ConexValida(n) || LineasPorConex[n] <= 0 || !BloquesConex[n].Lineas) return 0;
    int bien = BloquesConex[n].Tipo == 0 ? RepartirConexPlana(n) : RepartirConexFlexible(n);
    if (!bien) return 0;
    // The keep step runs only after the grid was laid.
    ConservarRejillaPrevia(n);
    return 1;
}

void ConservarRejillaPrevia(int n)
{
    TBloqueConex &b = BloquesConex[n];
    TBloqueConex &p = BloquesConexPrevios[n];
    // The connection named by ConexRedistribuir is always laid fresh; sizes must match so the
    // copy, which includes the group-number row, fits exactly.
    if (n == ConexRedistribuir || !p.Celdas || !b.Celdas || p.NumFilas != b.NumFilas ||
        p.NumColumnas != b.NumColumnas)
        return;
    if (HayChoqueEnPrevia(p)) return;
    for (int r = 0; r < b.NumFilas; ++r)
        if (!FilaCoincide(b, p, r)) return;
    std::memcpy(static_cast<void *>(b.Celdas), p.Celdas,
                sizeof(TCeldaConex) * (b.NumFilas + 1) * b.NumColumnas);
}

void AgruparColumnasConex(int n)
{
    TBloqueConex &b = BloquesConex[n];
    if (!b.Celdas || b.NumFilas <= 0) return;
    // A column continues a block when any row holds a unit past its block's first column.
    auto sigueBloque = [&](int c) {
        for (int r = 0; r < b.NumFilas; ++r) {
            const TCeldaConex &x = *Celda(b, r, c);
            if (LineaReal(x) && x.Posicion > 0) return true;
        }
        return false;
    };
    auto hayHueco = [&](int c) {
        for (int r = 0; r < b.NumFilas; ++r) {
            const TCeldaConex &x = *Celda(b, r, c);
            if (x.Linea == NINGUNO && x.Longitud == 1) return true;
        }
        return false;
    };
    // Each group runs from a column that starts no block past every following column that
    // continues a block or holds a gap marker.
    int g = 1;
    for (int i = 0; i < b.NumColumnas;) {
        int a = i;
        while (a < b.NumColumnas && sigueBloque(a)) ++a;
        if (a == b.NumColumnas) break;
        // The end of the grid closes the last group like any other column would.
        int e = a + 1;
        while (e < b.NumColumnas && (sigueBloque(e) || hayHueco(e))) ++e;
        for (int c = a; c < e; ++c)
            for (int r = 0; r < b.NumFilas; ++r) {
                TCeldaConex &x = *Celda(b, r, c);
                // Desplazamiento is how far a block's start lies from its group's start, and later
                // units of the block inherit it; column 0 is always 0.
                if (c == 0) x.Desplazamiento = 0;
                else if (x.Posicion == 0) x.Desplazamiento = static_cast<short>(c - a);
                else x.Desplazamiento = Celda(b, r, c - 1)->Desplazamiento;
            }
        for (int c = a; c < e; ++c) {
            bool ocupada = false;
            // Only occupied columns get the group number in the extra row; an empty column keeps
            // 255.
            for (int r = 0; r < b.NumFilas && !ocupada; ++r) ocupada = Celda(b, r, c)->Longitud != 255;
            if (ocupada) Celda(b, b.NumFilas, c)->Longitud = static_cast<unsigned char>(g);
        }
        ++g;
        i = e;
    }
}

// Each session's start and index are written into the cell its row and column name, once for its
// flexible and once for its plain connection; NINGUNO for n annotates every connection, and
// sessions on rows beyond the grid are skipped.
void AnotarSesionesEnRejilla(int n)
{
    if (!Sesiones || !BloquesConex) return;
    auto anotar = [](int conexion, const TSesion &s, int i) {
        if (conexion < 0 || conexion >= MaxConex || s.Fila >= BloquesConex[conexion].NumFilas) return;
        if (TCeldaConex *x = CeldaConex(conexion, s.Fila, s.Columna)) {
            x->Inicio = s.Inicio;
            x->NumSesion = i;
        }
    };
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion &s = Sesiones[i];
        for (int conexion : {static_cast<int>(s.NCONFLEX), static_cast<int>(s.NCON)})
            if (conexion != NINGUNO && (n == NINGUNO || conexion == n)) anotar(conexion, s, i);
    }
}
