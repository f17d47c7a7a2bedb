/*
 * Drives the week-marks editor over shared globals: the engine arrays of groups, teachers, rooms
 * and session lines, and DatosModificados. CargarPref runs first: it empties the state and,
 * through LeerRecurso, CargarDeSesiones or CargarDeCruce, fills in the kind, the texts, the marks
 * and the table or line they came from. PrepararVistaPref then builds the shown marks from the
 * macro and the record's own marks, and TeclearPref with TerminarEdicionPref edits them. The
 * write-backs store only after EsSuFila or EsSuLinea confirm that the destination still rests on
 * the record loaded. The clipboard lives in the same state, but Vaciar leaves it alone.
 */
#include "datos/preferencias.h"

#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/mascaras.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// Order of the space-key cycle. The terminator after 'o' sends the cycle back to '.'.
constexpr char CicloMarcas[] = ".pxzado";

// Cells the current days and hours use. The merge of macro and own marks and the copy into the
// engine's Cuadro touch no cell beyond this count.
int CeldasEnUso() { return NumDias * NumHoras * 2; }

void Copiar(char *destino, std::size_t tamano, const std::string &texto)
{
    // Cuts to tamano - 1 bytes and zero-fills the rest, so the field is always NUL-ended:
    // "ABCDEFG" copied into AbrevPref[6] keeps "ABCDE".
    const std::size_t n = std::min(texto.size(), tamano - 1);
    std::memcpy(destino, texto.data(), n);
    std::memset(destino + n, 0, tamano - n);
}

template <std::size_t N> void Copiar(char (&destino)[N], const std::string &texto) { Copiar(destino, N, texto); }

std::string Campo(TTabla &t, const char *nombre)
{
    // A missing field reads as "", just like an empty one.
    TCampo *c = t.FindField(nombre);
    return c ? c->AsString() : std::string();
}

// The canonical text of ten condition codes.
std::string TextoDeCondiciones(const char *codigos)
{
    char texto[TamTextoCondiciones];
    CondicionesATexto(codigos, texto);
    return texto;
}

// The codes a macro text parses into (the text itself is not touched).
void CondicionesDeTexto(const std::string &texto, char *codigos)
{
    std::vector<char> copia(texto.begin(), texto.end());
    // Padding with zeros hands the parser a writable, NUL-ended buffer of at least
    // TamTextoCondiciones + 1 bytes, whatever the text's length.
    copia.resize(std::max<std::size_t>(copia.size(), TamTextoCondiciones) + 1, '\0');
    std::memset(codigos, 0, 41);
    TextoACondiciones(codigos, copia.data());
}

TRecurso *ArrayDeTipo(char tipo, int &cuenta)
{
    // Only 'g', 'p' and 'a' have an engine array; any other kind gives null and a count of 0.
    switch (tipo) {
    case 'g': cuenta = NumGrupos; return Grupos;
    case 'p': cuenta = NumProfes; return Profes;
    case 'a': cuenta = NumAulas; return Aulas;
    default: cuenta = 0; return nullptr;
    }
}

// The engine slot of a master row: the slot its ID names, when that slot is in use.
TRecurso *RecursoDeFila(TTabla &maestra, char tipo)
{
    int cuenta = 0;
    TRecurso *arr = ArrayDeTipo(tipo, cuenta);
    TCampo *campo = maestra.FindField(campo::ID);
    if (!arr || !campo || campo->IsNull() || maestra.IsEmpty()) return nullptr;
    const int id = campo->AsInteger();
    // A slot is in use only when its stored ID equals its index. An ID out of range, or one whose
    // slot holds another ID, yields null.
    if (id < 0 || id >= cuenta || arr[id].ID != id) return nullptr;
    return &arr[id];
}

// The group, teacher or room of a master row: abbreviation, macro, slot and week marks (CUAD1,
// then CUAD2 past cell 200).
void LeerRecurso(TEstadoPref &e, TTabla &t)
{
    Copiar(e.AbrevPref, Campo(t, campo::ABREV));
    Copiar(e.TextoPref, Campo(t, campo::PREF));
    // IdPref is set only when the slot exists. Otherwise it keeps the NINGUNO that Vaciar left,
    // and EsSuFila then matches the row by its abbreviation.
    if (TRecurso *r = RecursoDeFila(t, e.TipoPref)) e.IdPref = r->ID;
    TextosACuadro(e.CuadroPref, Campo(t, campo::CUAD1), Campo(t, campo::CUAD2));
    e.MaestraPref = &t;
}

// Whether a write-back may go to table m: the one the record shown was read from, resting on it.
bool EsSuFila(const TEstadoPref &e, TTabla &m)
{
    // The check is by pointer identity, so a write never goes to another table, even one holding
    // the same record.
    if (&m != e.MaestraPref || !m.Active() || m.IsEmpty()) return false;
    if (e.IdPref != NINGUNO) {
        TCampo *id = m.FindField(campo::ID);
        return id && !id->IsNull() && id->AsInteger() == e.IdPref;
    }
    return Campo(m, campo::ABREV) == e.AbrevPref;
}

// Whether the sessions table rests on the line shown.
bool EsSuLinea(const TEstadoPref &e, TTabla &t)
{
    TCampo *id = t.FindField(campo::ID);
    // The current row's ID must equal the ID of the line loaded.
    return e.LineaPref && t.Active() && !t.IsEmpty() && id && !id->IsNull() && id->AsInteger() == e.LineaPref->ID;
}

std::string Hora1(int mediasHoras)
{
    // "%3.1f" of the hours, whatever the C library's locale says about the decimal point.
    char buf[32];
    // 7 half hours give "3.5", and 25 give "12.5".
    auto r = std::to_chars(buf, buf + sizeof buf, mediasHoras * 0.5, std::chars_format::fixed, 1);
    std::string s(buf, r.ptr);
    if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
    return s;
}

std::string Recortar(const std::string &patron)
{
    // Only the first four characters count: "  AB  XY" keeps "  AB" and trims to "AB"; an
    // all-blank pattern gives "".
    std::string s = patron.substr(0, 4);
    const auto primero = s.find_first_not_of(' ');
    if (primero == std::string::npos) return {};
    s.erase(0, primero);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

} // namespace

TEstadoPref::TEstadoPref()
{
    // Only the constructor blanks the clipboard marks. Vaciar leaves them, so a copy outlives
    // every reload.
    std::memset(CuadroCopiado, '.', sizeof CuadroCopiado);
    Vaciar();
}

// Leaves the clipboard and AvanzarCelda untouched.
void TEstadoPref::Vaciar()
{
    TipoPref = 0;
    LineaPref = nullptr;
    MaestraPref = nullptr;
    IdPref = NINGUNO;
    std::memset(AbrevPref, 0, sizeof AbrevPref);
    std::memset(CuadroPref, '.', sizeof CuadroPref);
    std::memset(MarcasVistas, '.', sizeof MarcasVistas);
    std::memset(MarcasMacro, '.', sizeof MarcasMacro);
    std::memset(TextoPref, 0, sizeof TextoPref);
    MacroMezclada = 0;
}

int CeldaPref(int hora, int columna)
{
    // Cells run day by day, then hour by hour, then half by half: hour 2, column 3 (day 1, second
    // half) is cell 2 * NumHoras + 5.
    return (columna / 2) * NumHoras * 2 + hora * 2 + columna % 2;
}

bool ColumnaPrefVisible(int columna)
{
    if (columna < 0 || columna >= NumDias * 2) return false;
    // Without half hours only the even columns, the first halves, show.
    return UsarMediasHoras || columna % 2 == 0;
}

void SiguienteCeldaPref(int &hora, int &columna)
{
    for (int c = columna + 1; c < NumDias * 2; ++c)
        if (ColumnaPrefVisible(c)) {
            columna = c;
            return;
        }
    // Column 0 is always shown, so the next row starts there; on the last row the cursor stays
    // put.
    if (hora + 1 < NumHoras) {
        ++hora;
        columna = 0;
    }
}

// --- Which record is shown -------------------------------------------------------------------

namespace {

// The sessions page: the row's own line, or the group, teacher or room of the grid column.
void CargarDeSesiones(TEstadoPref &e, const OrigenPref &o, TTabla *&maestra)
{
    TTabla &t = *o.actual;
    const std::string grup = Campo(t, campo::GRUP), prof = Campo(t, campo::PROF), aula = Campo(t, campo::AULA);
    // The macro is cut to what TextoPref holds.
    const std::string pref = Campo(t, campo::PREF).substr(0, LargoTextoPref);
    int columna = o.columna;
    maestra = nullptr;
    std::string clave;
    // Columns 3, 4 and 5 lead to the group, teacher or room. A blank group, a teacher starting
    // with '*', or a room holding '*' falls back to the row's own line, as any other column does.
    if (columna == 3) {
        if (grup.empty()) columna = 2;
        else maestra = o.grupList, e.TipoPref = 'g', clave = grup;
    } else if (columna == 4) {
        if (prof.empty() || prof[0] == '*') columna = 2;
        else maestra = o.profList, e.TipoPref = 'p', clave = prof;
    } else if (columna == 5) {
        if (aula.empty() || aula.find('*') != std::string::npos) columna = 2;
        else maestra = o.aulaList, e.TipoPref = 'a', clave = aula;
    }
    if (maestra) {
        // The list table is opened if closed and switched to its ABREV index, so FindKey searches
        // abbreviations. A miss leaves kind 0, with maestra still pointing at the list table.
        if (!maestra->Active()) maestra->Open();
        maestra->SetIndexName(campo::ABREV);
        if (!maestra->FindKey({clave})) {
            e.TipoPref = 0;
            return;
        }
        LeerRecurso(e, *maestra);
        return;
    }
    // The row's own line: its slot is its ID (two lines alike in every text stay apart).
    TCampo *campoId = t.FindField(campo::ID);
    const int id = campoId && !campoId->IsNull() ? campoId->AsInteger() : NINGUNO;
    // The ID must be a valid slot index and that slot must be in use; otherwise nothing is shown.
    TLineaAsig *l = id >= 0 && id < NumLineasAsig ? LineaAsig(id) : nullptr;
    if (!l || l->ID != id) {
        e.TipoPref = 0;
        return;
    }
    e.TipoPref = 's';
    // Here the macro comes from the row's PREF field, while a cross-table line takes its engine
    // codes as canonical text.
    Copiar(e.TextoPref, pref);
    Copiar(e.AbrevPref, l->ASIG);
    e.LineaPref = l;
}

void CargarDeCruce(TEstadoPref &e, int s)
{
    // The cross table names the line's slot directly. An unused slot leaves the state empty.
    TLineaAsig *l = s >= 0 && s < NumLineasAsig ? LineaAsig(s) : nullptr;
    if (!l || l->ID != s) return;
    e.TipoPref = 's';
    Copiar(e.TextoPref, TextoDeCondiciones(l->Condiciones));
    Copiar(e.AbrevPref, l->ASIG);
    e.LineaPref = l;
}

} // namespace

void CargarPref(TEstadoPref &e, const OrigenPref &o, TTabla *&maestra)
{
    // On the departments page the call returns before Vaciar, keeping the state loaded earlier.
    if (maestra && maestra == o.depart) return;
    e.Vaciar();
    if (o.pagina == PaginaDatos::Asig && o.actual) {
        CargarDeSesiones(e, o, maestra);
        return;
    }
    if (o.pagina == PaginaDatos::PGA && !o.actual) {
        CargarDeCruce(e, o.lineaPGA);
        return;
    }
    // Other pages need the current table and an active, non-empty master. Outside groups, teachers
    // and rooms the kind stays 0, so LeerRecurso still copies the texts and marks but finds no
    // slot.
    if (!o.actual || !maestra || !maestra->Active() || maestra->IsEmpty()) return;
    switch (o.pagina) {
    case PaginaDatos::Grupos: e.TipoPref = 'g'; break;
    case PaginaDatos::Profes: e.TipoPref = 'p'; break;
    case PaginaDatos::Aulas: e.TipoPref = 'a'; break;
    default: break;
    }
    LeerRecurso(e, *maestra);
}

// --- What the grid shows -----------------------------------------------------------------------

std::string PrepararVistaPref(TEstadoPref &e)
{
    std::memset(e.MarcasVistas, '.', sizeof e.MarcasVistas);
    e.MacroMezclada = 0;
    switch (e.TipoPref) {
    case 'g':
    case 'p':
    case 'a': {
        // The macro's codes are turned into marks. The record's own mark fills only the in-use
        // cells the macro leaves '.': macro 'x' over own 'p' shows 'x', while macro '.' over 'p'
        // shows 'p'.
        std::memset(e.MarcasMacro, '.', sizeof e.MarcasMacro);
        char codigos[41];
        CondicionesDeTexto(e.TextoPref, codigos);
        CondicionesAMarcas(e.MarcasMacro, codigos, 1);
        std::memcpy(e.MarcasVistas, e.MarcasMacro, sizeof e.MarcasVistas);
        for (int c = 0; c < CeldasEnUso(); ++c)
            if (e.MarcasVistas[c] == '.') e.MarcasVistas[c] = e.CuadroPref[c];
        e.MacroMezclada = 1;
        return e.AbrevPref;
    }
    case 's':
        // A session line's mask also becomes CuadroPref and MarcasMacro, so with MacroMezclada at
        // 0, TerminarEdicionPref turns every typed mark back.
        if (e.LineaPref) MascaraLineaAsig(*e.LineaPref, e.MarcasVistas, 0);
        std::memcpy(e.CuadroPref, e.MarcasVistas, sizeof e.CuadroPref);
        std::memcpy(e.MarcasMacro, e.MarcasVistas, sizeof e.MarcasMacro);
        return e.LineaPref ? std::string(e.LineaPref->ASIG) : std::string();
    default: return {};
    }
}

RecuentoPref RecuentoDePref(const TEstadoPref &e)
{
    RecuentoPref r;
    const char tipo = e.TipoPref;
    const std::string abrev = e.AbrevPref;
    if (tipo == 'g' || tipo == 'p' || tipo == 'a') {
        // Tot adds the half hours of every line in use that names this abbreviation in the column
        // of the kind.
        for (int i = 0; i < NumLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            if (l.ID == NINGUNO) continue;
            const char *clave = tipo == 'g' ? l.GRUP : tipo == 'p' ? l.PROF : l.AULA;
            if (abrev == clave) r.tot += HorasAMedias(l.NHORAS);
        }
        int cuenta = 0;
        TRecurso *arr = ArrayDeTipo(tipo, cuenta);
        int id = e.IdPref;
        // When IdPref is not a slot in use, the slot is searched by abbreviation, with
        // PNumRecursos first pointed at the kind's count.
        if (id < 0 || id >= cuenta || arr[id].ID != id) {
            PNumRecursos = tipo == 'g' ? &NumGrupos : tipo == 'p' ? &NumProfes : &NumAulas;
            id = BuscarRecurso(arr, e.AbrevPref, -1);
        }
        if (EsValido(id) && id < cuenta) {
            const TRecurso &rec = arr[id];
            if (tipo == 'g')
                r.nombre = std::string(rec.ABREV) + " >> " + rec.TURNO + " " + rec.NIVEL + " " + rec.CURSO + " " +
                           rec.GRUPO;
            else
                r.nombre = std::string(rec.ABREV) + " >> " + rec.NOMBRE;
            r.real = tipo == 'g' ? HorasClaseGrupo(id) : tipo == 'p' ? HorasClaseProf(id) : HorasClaseAula(id);
            // Disp counts the allowed cells of the slot's own marks under its codes.
            r.disp = ContarCeldasPermitidas(rec.Cuadro, rec.Condiciones);
            // A teacher's total also takes the subject assignments. Each of the ten PR entries
            // naming the teacher adds the subject's hours for its level and course times that
            // entry's NGR, truncated to an int at each step.
            if (tipo == 'p') {
                double tot = r.tot;
                for (int i = 0; i < NumAsigProf; ++i) {
                    const TAsigProf &a = AsigProfs[i];
                    for (int k = 0; k < 10; ++k)
                        if (abrev == a.PR[k])
                            tot = static_cast<int>(tot + HorasAsigNivelCurso(a.ASIG, a.NIVEL, a.CURSO) * a.NGR[k]);
                }
                r.tot = static_cast<int>(tot);
            }
        }
    } else if (tipo == 's' && e.LineaPref) {
        const TLineaAsig &l = *e.LineaPref;
        const int n = BuscarNomAsig(l.ASIG, -1);
        if (n >= 0 && n < NumNomAsig) r.nombre = std::string(l.ASIG) + " >> " + NomAsigs[n].NOMBRE;
        // A line's total and real figures are both its own hours, in half-hour units.
        r.tot = r.real = HorasAMedias(l.NHORAS);
        // The merged mask already holds the day entries of the line's own codes; the engine's own
        // count of a line's allowed cells passes no codes either.
        r.disp = ContarCeldasPermitidas(e.MarcasVistas, nullptr);
    }
    // Figures print in hours: tot 7, real 6 and disp 20 give "Tot:3.5 Real:3.0 Disp:10.0 " when
    // the keys translate to their defaults.
    r.recuento = Traducir("STot", "Tot", BufferMensaje) + ":" + Hora1(r.tot) + " " +
                 Traducir("SReal", "Real", BufferMensaje) + ":" + Hora1(r.real) + " " +
                 Traducir("SDisp", "Disp", BufferMensaje) + ":" + Hora1(r.disp) + " ";
    return r;
}

// --- Typing in the grid ------------------------------------------------------------------------

bool TeclearPref(TEstadoPref &e, char tecla, int hora, int columna)
{
    // Any key, Enter included, marks the data as changed.
    DatosModificados = 1;
    e.AvanzarCelda = 1;
    const int c = CeldaPref(hora, columna);
    if (tecla == '\r' || tecla == '\n') return true;
    if (tecla == ' ') {
        // Space steps to the next mark of the cycle and keeps the cursor: 'p' gives 'x', and 'o'
        // gives '.'. A mark outside the cycle restarts at '.'.
        const char *p = std::strchr(CicloMarcas, e.MarcasVistas[c]);
        e.MarcasVistas[c] = p && p[1] ? p[1] : '.';
        e.AvanzarCelda = 0;
    } else {
        if (std::strchr("PXZADO", tecla)) tecla = static_cast<char>(tecla - 'A' + 'a');
        // The tecla test keeps a NUL key from matching the string's terminator. Unknown keys such
        // as 'q' give '.'.
        e.MarcasVistas[c] = tecla && std::strchr(CicloMarcas, tecla) ? tecla : '.';
    }
    // The mark passes through TerminarEdicionPref at once, which may still put it back.
    TerminarEdicionPref(e, c);
    return e.AvanzarCelda != 0;
}

void TerminarEdicionPref(TEstadoPref &e, int c)
{
    // Cells outside the week are ignored.
    if (c < 0 || c >= NumCeldasSemana) return;
    if (e.MacroMezclada == 0) e.MarcasVistas[c] = e.MarcasMacro[c];
    if (e.MarcasMacro[c] == '.') {
        e.CuadroPref[c] = e.MarcasVistas[c];
        // Without half hours the cell is the hour's first half, and the mark also goes into the
        // second half.
        if (!UsarMediasHoras && c + 1 < NumCeldasSemana) e.CuadroPref[c + 1] = e.MarcasVistas[c];
    } else {
        // The macro wins: a cell it sets shows the macro's mark, whatever was typed.
        e.MarcasVistas[c] = e.MarcasMacro[c];
    }
}

// --- Write-backs -------------------------------------------------------------------------------

std::string GuardarMacroPref(TEstadoPref &e, const std::string &texto, const DestinoPref &d)
{
    char codigos[41];
    // Parsing and printing back makes the text canonical, so texts meaning the same codes are
    // stored alike.
    CondicionesDeTexto(texto, codigos);
    Copiar(e.TextoPref, TextoDeCondiciones(codigos));
    const std::string canonico = e.TextoPref;

    // The guard keeps the frame's change handlers out for the whole write. Saving antes lets this
    // call only add to an earlier change flag, never clear it.
    GuardaBandera carga(d.cargaMasiva, 1);
    const int antes = DatosModificados;
    bool cambio = false;
    if (e.TipoPref == 's') {
        if (d.sesiones) {
            // The sessions table is written only while it rests on this line, and only when its
            // PREF differs.
            if (EsSuLinea(e, *d.sesiones) && Campo(*d.sesiones, campo::PREF) != canonico) {
                cambio = true;
                d.sesiones->Edit();
                d.sesiones->FieldByName(campo::PREF)->SetAsString(canonico);
                d.sesiones->Post();
            }
        } else if (e.LineaPref) {
            // Without a sessions table, the change is judged against the canonical text of the
            // engine codes.
            cambio = canonico != TextoDeCondiciones(e.LineaPref->Condiciones);
        }
        // The line's engine codes are replaced whether or not the table changed.
        if (e.LineaPref) std::memcpy(e.LineaPref->Condiciones, codigos, sizeof codigos);
    } else if ((e.TipoPref == 'g' || e.TipoPref == 'p' || e.TipoPref == 'a') && d.maestra &&
               EsSuFila(e, *d.maestra)) {
        TTabla &m = *d.maestra;
        {
            GuardaControles controles(&m);
            if (Campo(m, campo::PREF) != canonico) {
                cambio = true;
                m.Edit();
                // Post runs only when Edit left the table in edit or insert state.
                if (m.State() == dsEdit || m.State() == dsInsert) {
                    m.FieldByName(campo::PREF)->SetAsString(canonico);
                    m.Post();
                }
            }
        }
        // The engine slot takes the codes even when PREF already held the canonical text.
        if (TRecurso *r = RecursoDeFila(m, e.TipoPref)) std::memcpy(r->Condiciones, codigos, sizeof codigos);
    }
    DatosModificados = antes || cambio;
    return canonico;
}

void GuardarCuadroPref(TEstadoPref &e, const DestinoPref &d)
{
    if ((e.TipoPref != 'g' && e.TipoPref != 'p' && e.TipoPref != 'a') || !d.maestra) return;
    TTabla &m = *d.maestra;
    // Nothing is stored unless the master still rests on the record loaded.
    if (!EsSuFila(e, m)) return;
    GuardaBandera carga(d.cargaMasiva, 1);
    const int antes = DatosModificados;
    bool cambio = false;
    // CuadroPref is split into the two field texts, and the row is edited only when either of them
    // differs.
    const std::string cuad1 = TextoCuad1(e.CuadroPref), cuad2 = TextoCuad2(e.CuadroPref);
    {
        GuardaControles controles(&m);
        if (Campo(m, campo::CUAD1) != cuad1 || Campo(m, campo::CUAD2) != cuad2) {
            cambio = true;
            m.Edit();
            m.FieldByName(campo::CUAD1)->SetAsString(cuad1);
            m.FieldByName(campo::CUAD2)->SetAsString(cuad2);
            m.Post();
        }
    }
    // Only the in-use cells are copied into the slot's Cuadro.
    if (TRecurso *r = RecursoDeFila(m, e.TipoPref)) std::memcpy(r->Cuadro, e.CuadroPref, CeldasEnUso());
    DatosModificados = antes || cambio;
}

// --- Clipboard ---------------------------------------------------------------------------------

void CopiarPref(TEstadoPref &e)
{
    // Whole arrays are copied, including cells beyond those in use.
    std::memcpy(e.CuadroCopiado, e.CuadroPref, sizeof e.CuadroCopiado);
    std::memcpy(e.TextoCopiado, e.TextoPref, sizeof e.TextoCopiado);
    e.HayCopia = true;
}

void CortarPref(TEstadoPref &e, const DestinoPref &d)
{
    CopiarPref(e);
    std::memset(e.CuadroPref, '.', sizeof e.CuadroPref);
    std::memset(e.TextoPref, 0, sizeof e.TextoPref);
    // Only a session line stores the cleared macro at once. A group, teacher or room keeps the
    // change in the state until the editor's exits.
    if (e.TipoPref == 's') GuardarMacroPref(e, e.TextoPref, d);
}

void PegarPref(TEstadoPref &e, const DestinoPref &d)
{
    std::memcpy(e.CuadroPref, e.CuadroCopiado, sizeof e.CuadroPref);
    std::memcpy(e.TextoPref, e.TextoCopiado, sizeof e.TextoPref);
    // For a session line the pasted macro is stored at once, while the pasted marks stay only in
    // CuadroPref.
    if (e.TipoPref == 's') GuardarMacroPref(e, e.TextoPref, d);
}

// --- The summary -------------------------------------------------------------------------------

ResumenPref CalcularResumenPref(int tag, const std::string &asig, const std::string &grup,
                                const std::string &prof, const std::string &aula)
{
    ResumenPref r;
    // A tag outside 1..4 returns an empty summary, with no rows or columns.
    if (tag < 1 || tag > 4) return r;
    const std::string pa = Recortar(asig), pg = Recortar(grup), pp = Recortar(prof), pu = Recortar(aula);
    std::vector<TCuentaCelda> cuentas(static_cast<std::size_t>(NumDias * NumHoras));
    // Tags 1 to 4 become kinds 0 to 3. Counts are per day-and-hour cell, indexed day by day as d *
    // NumHoras + h.
    SumarMarcasPorCelda(pa.c_str(), pg.c_str(), pp.c_str(), pu.c_str(), tag - 1, cuentas.data());

    // Column 0 holds labels, and day d takes columns 2d + 1 and 2d + 2. Rows 0 to 2 hold the day
    // names, the half-hour titles and the legend, and row h + 3 holds hour h. Five days give 11
    // columns.
    r.columnas = NumDias * 2 + 1;
    r.filas = NumHoras + 3;
    r.celdas.assign(static_cast<std::size_t>(r.columnas * r.filas), std::string());
    r.anchoCero.assign(static_cast<std::size_t>(r.columnas), false);
    auto celda = [&](int fila, int col) -> std::string & { return r.celdas[fila * r.columnas + col]; };
    celda(1, 0) = Traducir("SHora", "Hora", BufferMensaje);
    for (int d = 0; d < NumDias; ++d) {
        // Without half hours, each day's second column is marked as width 0.
        r.anchoCero[2 * d + 2] = !UsarMediasHoras;
        celda(0, 2 * d + 1) = NombresDias[d];
        if (UsarMediasHoras) {
            celda(1, 2 * d + 1) = "1\xAA/2";
            celda(1, 2 * d + 2) = "2\xAA/2";
        }
        celda(2, 2 * d + 1) = celda(2, 2 * d + 2) = ".p/xz";
    }
    char buf[32];
    for (int h = 0; h < NumHoras; ++h) {
        // Hour numbers are 1-based and padded to two characters.
        std::snprintf(buf, sizeof buf, "%2d", h + 1);
        celda(h + 3, 0) = buf;
        for (int d = 0; d < NumDias; ++d) {
            const TCuentaCelda &k = cuentas[static_cast<std::size_t>(d * NumHoras + h)];
            // Each cell reads allowed/prohibited for its half, such as "3/1".
            std::snprintf(buf, sizeof buf, "%d/%d", k.PermitidasPrimera, k.ProhibidasPrimera);
            celda(h + 3, 2 * d + 1) = buf;
            std::snprintf(buf, sizeof buf, "%d/%d", k.PermitidasSegunda, k.ProhibidasSegunda);
            celda(h + 3, 2 * d + 2) = buf;
        }
    }
    return r;
}
