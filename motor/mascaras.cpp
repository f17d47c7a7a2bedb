/*
 * Builds week masks by merging mark strings and condition codes, counts the allowed cells of a
 * mask, and sums marks per day and hour for the counts. FundirMarcas is the single merge step.
 * FundirCondiciones turns codes into a scratch string of '.' and merges it, and FundirLinea and
 * FundirLineaSuma apply both to a line's teacher, group and room. The line sum uses the file-local
 * LineaSumada, sized by SumarLineas and emptied when it ends, so each line of a connection is
 * summed only once.
 */
#include "motor/mascaras.h"

#include "motor/anillos.h"
#include "motor/condiciones_locales.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "motor/utiles.h"
#include "plataforma/progreso.h"

#include <cstring>
#include <string>
#include <vector>

using condloc::Entrada;

namespace {

// A fixed 5-character field as text, whether or not a NUL ends it within the field.

// The pre-run checks match every line against every resource: no copy of the field.
bool Encaja(const char *patron, const char (&campo)[5])
{
    if (patron[0] == '*' && patron[1] == '\0') return true;   // fits every field
    // strnlen bounds the read to the 5 bytes, so a field filled to its end without a NUL still
    // gives its full text. Only an answer of exactly 1 counts as a fit.
    return CoincideComodinExacto(patron, std::string_view(campo, strnlen(campo, sizeof campo))) == 1;
}

// Lines already counted by the running line sum; empty outside it.
std::vector<unsigned char> LineaSumada;

// Connection numbers 1 to 999 join lines; 0 or any other value means an ordinary line.
bool EsLineaConex(const TLineaAsig &l) { return l.NCON >= 1 && l.NCON <= 999; }

// Null for a negative or out-of-range id, which the callers take as no record to merge or test.
const TRecurso *Registro(const TRecurso *arr, int cap, int id)
{
    return id >= 0 && id < cap ? &arr[id] : nullptr;
}

// Writes the kind of one day entry over its cells.
void EscribirEntrada(char *marcas, const Entrada &e)
{
    int celdasDia = NumHoras * 2;
    // Day '@' covers every day, and a letter 'A', 'B'… gives day 0, 1…. desde to hasta-1 are
    // half-hour cells of the day. With NumHoras 7 a day spans 14 cells, so 'B' writes from cell 14
    // + desde.
    int primero = e.dia == '@' ? 0 : e.dia - 'A';
    int ultimo = e.dia == '@' ? NumDias - 1 : primero;
    for (int d = primero; d <= ultimo; ++d)
        for (int h = e.desde; h < e.hasta; ++h) marcas[d * celdasDia + h] = e.tipo;
}

// Teacher, group and room marks and codes of one line, then the line's own codes.
void FundirLinea(const TLineaAsig &l, char *mascara, int modo)
{
    const TRecurso *fuentes[] = {Registro(Profes, MaxProfes, l.IdProfe),
                                 Registro(Grupos, MaxGrupos, l.IdGrupo),
                                 Registro(Aulas, MaxAulas, l.IdAula)};
    // Missing references are skipped, and the line's own codes merge after all three resources.
    for (const TRecurso *r : fuentes)
        if (r) {
            FundirMarcas(mascara, r->Cuadro, modo);
            FundirCondiciones(mascara, r->Condiciones, modo);
        }
    FundirCondiciones(mascara, l.Condiciones, modo);
}

// The week marks (not the codes) of one line's teacher, group and room, then the line's codes.
void FundirLineaSuma(const TLineaAsig &l, char *mascara)
{
    // Always mode 0, and the resources' condition codes are left out: only their week marks and
    // the line's own codes reach the sum mask.
    const TRecurso *fuentes[] = {Registro(Profes, MaxProfes, l.IdProfe),
                                 Registro(Grupos, MaxGrupos, l.IdGrupo),
                                 Registro(Aulas, MaxAulas, l.IdAula)};
    for (const TRecurso *r : fuentes)
        if (r) FundirMarcas(mascara, r->Cuadro, 0);
    FundirCondiciones(mascara, l.Condiciones, 0);
}

// A resource reference that is no concrete record, or one whose abbreviation fits the pattern.
bool RecursoEncaja(const TRecurso *arr, int cap, int id, const char *patron)
{
    // No record counts as a fit, so a line without a teacher, group or room is not excluded by
    // that pattern.
    const TRecurso *r = Registro(arr, cap, id);
    return !r || Encaja(patron, r->ABREV);
}

void MarcarSumada(int linea)
{
    // Indices outside LineaSumada are ignored. This includes every call made while no line sum
    // runs, when the size is 0.
    if (linea >= 0 && linea < static_cast<int>(LineaSumada.size())) LineaSumada[linea] = 1;
}

// m is tested for non-zero first because strchr also finds the terminating NUL, so '\0' would
// otherwise count as allowed.
bool EsPermitida(char m) { return m && std::strchr(".poad", m); }
bool EsProhibida(char m) { return m == 'x' || m == 'z'; }

// Cells the number-of-days entry e keeps out of the count: its range on n days, less the cells of
// that range already prohibited (at most as many as it reserves).
int Reserva(const char *copia, const Entrada &e)
{
    // The entry's day holds a digit, the number of days, capped at NumDias. Example: half-hours 4
    // to 8 (4 cells) on 3 days reserve 12 cells. If 5 cells of that range over the week are
    // already 'x' or 'z', 7 stay reserved.
    int n = e.dia - '0';
    if (n > NumDias) n = NumDias;
    int reserva = (e.hasta - e.desde) * n;
    int devueltas = 0;
    int celdasDia = NumHoras * 2;
    for (int d = 0; d < NumDias; ++d)
        for (int h = e.desde; h < e.hasta; ++h)
            if (devueltas < reserva && EsProhibida(copia[d * celdasDia + h])) ++devueltas;
    return reserva - devueltas;
}

void SumarLineas(const char *patAsig, const char *patGrup, const char *patProf,
                 const char *patAula, TCuentaCelda *cuentas)
{
    // One flag per possible line, all clear, so MascaraLineaSuma can flag the lines it sums as
    // part of a connection.
    LineaSumada.assign(MaxLineasAsig, 0);
    char mascara[NumCeldasSemana];
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        // A line already summed with its connection is skipped, so that connection is counted
        // once.
        if (l.ID == NINGUNO || LineaSumada[i]) continue;
        if (!Encaja(patAsig, l.ASIG) || !Encaja(patProf, l.PROF) || !Encaja(patGrup, l.GRUP) ||
            !Encaja(patAula, l.AULA))
            continue;
        MascaraLineaSuma(l, patGrup, patProf, patAula, mascara);
        SumarMarcas(mascara, cuentas);
        // Progress is the share of lines passed: line index 49 of 200 gives 25. It is reported
        // only for lines that fit.
        MedidorProgreso((i + 1) * 100 / NumLineasAsig);
    }
    // Emptying the flags ends the line sum, so MarcarSumada does nothing outside it.
    LineaSumada.clear();
    LineaSumada.shrink_to_fit();
}

void SumarRecursos(const TRecurso *arr, int num, const char *patron, TCuentaCelda *cuentas)
{
    for (int i = 0; i < num; ++i) {
        if (arr[i].ID == NINGUNO || !Encaja(patron, arr[i].ABREV)) continue;
        SumarMarcas(arr[i].Cuadro, cuentas);
        MedidorProgreso((i + 1) * 100 / num);
    }
}

} // namespace

void FundirMarcas(char *mascara, const char *marcas, int modo)
{
    // Only the cells in use are merged; the rest of the 280 keep what they had.
    int celdas = CeldasEnUso();
    for (int c = 0; c < celdas; ++c) {
        char m = marcas[c], &k = mascara[c];
        if (modo == 0) {
            // Mode 0 keeps the higher code among '.', 'p', 'x', 'z'. An 'x' over a 'p' turns it
            // into 'x', while a 'p' over an 'x' leaves 'x'. Marks 'a', 'd' and 'o' are ignored in
            // this mode.
            if ((m == '.' || m == 'p' || m == 'x' || m == 'z') && m > k) k = m;
        } else if (modo == 1) {
            // No mode 1 rule writes over an 'x' or 'z' already in the mask, so prohibitions
            // survive.
            if (m == 'a' && (k == '.' || k == 'd'))
                k = 'a';
            else if (m == 'd' && k == 'a')
                k = 'd';
            else if (m == 'o' && (k == '.' || k == 'p' || k == 'a' || k == 'd'))
                k = 'o';
        }
    }
}

void CondicionesAMarcas(char *marcas, const char *codigos, int modo)
{
    for (int k = 0; k < NumCondiciones; ++k) {
        Entrada e = condloc::LeerEntrada(codigos, k);
        if (!condloc::EsMarca(e.tipo)) continue;   // blocks, intervals and empty entries
        // Only entries for all days ('@') or for a named day below NumDias are written; any other
        // day is skipped.
        if (e.dia != '@' && !(condloc::DiaNombrado(e.dia) && e.dia - 'A' < NumDias)) continue;
        if (modo == 0 && (e.tipo == 'a' || e.tipo == 'd' || e.tipo == 'o')) continue;
        EscribirEntrada(marcas, e);
    }
}

void FundirCondiciones(char *mascara, const char *codigos, int modo)
{
    // The scratch string starts all '.', so cells the codes do not name merge as free.
    char auxiliar[NumCeldasSemana];
    std::memset(auxiliar, '.', sizeof auxiliar);
    CondicionesAMarcas(auxiliar, codigos, modo);
    FundirMarcas(mascara, auxiliar, modo);
}

void MascaraLineaAsig(const TLineaAsig &linea, char *mascara, int modo)
{
    if (!EsLineaConex(linea)) {
        FundirLinea(linea, mascara, modo);
        return;
    }
    // A connected line merges every live line of its connection, itself included, into one mask.
    for (int i = 0; i < NumLineasAsig; ++i)
        if (LineasAsig[i].ID != NINGUNO && LineasAsig[i].NCON == linea.NCON)
            FundirLinea(LineasAsig[i], mascara, modo);
}

int ContarCeldasPermitidas(const char *marcas, const char *codigos)
{
    char copia[NumCeldasSemana];
    // The count works on a copy, so the caller's marks stay unchanged.
    std::memcpy(copia, marcas, sizeof copia);
    if (codigos) FundirCondiciones(copia, codigos, 0);
    int cuenta = 0;
    int celdas = CeldasEnUso();
    for (int c = 0; c < celdas; ++c)
        if (EsPermitida(copia[c])) ++cuenta;
    // Without codes there are no number-of-days reservations to take off.
    if (!codigos) return cuenta;
    for (int k = 0; k < NumCondiciones; ++k) {
        Entrada e = condloc::LeerEntrada(codigos, k);
        // Only number-of-days entries reserve cells; other kinds change the count only through the
        // marks merged above.
        if (condloc::EntradaDias(e)) cuenta -= Reserva(copia, e);
    }
    return cuenta;
}

void SumarMarcasPorCelda(const char *patAsig, const char *patGrup, const char *patProf,
                         const char *patAula, int tipo, TCuentaCelda *cuentas)
{
    Traducir("STrabajando", " - Trabajando . . .", BufferMensaje);
    TextoEstado(BufferMensaje);
    CursorOcupado(true);
    // The NumDias x NumHoras records are cleared before any sum, so an unknown tipo leaves them
    // all zero.
    std::memset(static_cast<void *>(cuentas), 0, sizeof(TCuentaCelda) * NumDias * NumHoras);
    switch (tipo) {
    case 0: SumarLineas(patAsig, patGrup, patProf, patAula, cuentas); break;
    case 1: SumarRecursos(Grupos, NumGrupos, patGrup, cuentas); break;
    case 2: SumarRecursos(Profes, NumProfes, patProf, cuentas); break;
    case 3: SumarRecursos(Aulas, NumAulas, patAula, cuentas); break;
    default: break;
    }
    // The status text and cursor are reset whatever tipo was given.
    TextoEstado(" ");
    CursorOcupado(false);
}

void MascaraLineaSuma(const TLineaAsig &linea, const char *patGrup, const char *patProf,
                      const char *patAula, char *mascara)
{
    // Only the cells in use start free; cells beyond them keep whatever the caller's buffer held.
    std::memset(mascara, '.', CeldasEnUso());
    if (!EsLineaConex(linea)) {
        FundirLineaSuma(linea, mascara);
        MarcarSumada(linea.ID);
        return;
    }
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (l.ID == NINGUNO || l.NCON != linea.NCON) continue;
        FundirLineaSuma(l, mascara);
        // Every member's marks go into the mask. Only members that fit all three patterns are
        // flagged as summed, so SumarLineas skips just those later.
        if (RecursoEncaja(Profes, MaxProfes, l.IdProfe, patProf) &&
            RecursoEncaja(Grupos, MaxGrupos, l.IdGrupo, patGrup) &&
            RecursoEncaja(Aulas, MaxAulas, l.IdAula, patAula))
            MarcarSumada(i);
    }
}

void SumarMarcas(const char *marcas, TCuentaCelda *cuentas)
{
    for (int d = 0; d < NumDias; ++d)
        for (int h = 0; h < NumHoras; ++h) {
            TCuentaCelda &k = cuentas[d * NumHoras + h];
            // A mark string has two half-hour cells per hour: hour h of day d reads cells
            // d*2*NumHoras + 2h and the next one. With NumHoras 7, day 1 hour 3 reads cells 20 and
            // 21.
            char primera = marcas[d * NumHoras * 2 + 2 * h];
            char segunda = marcas[d * NumHoras * 2 + 2 * h + 1];
            k.PermitidasPrimera += EsPermitida(primera);
            k.ProhibidasPrimera += EsProhibida(primera);
            k.PermitidasSegunda += EsPermitida(segunda);
            k.ProhibidasSegunda += EsProhibida(segunda);
        }
}
