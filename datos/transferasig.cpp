// Transfers of the session lines (asig.dbf), the subjects of teachers (AsigProf.DBF) and the
// connections (conex.dbf).

#include "datos/transferencias.h"

#include "datos/Error.h"
#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "datos/transfercomun.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using namespace transfer;

// --- Session lines -------------------------------------------------------------------------------

// The N of the entity a line's index names, for sorting the grid by number.
int NumeroDe(const TRecurso *recursos, int indice, int capacidad)
{
    // An index outside 0 .. capacidad - 1, or an emptied slot (ID NINGUNO), gives NINGUNO, so a
    // line naming no entity shows no number.
    return indice >= 0 && indice < capacidad && recursos[indice].ID != NINGUNO ? recursos[indice].N
                                                                              : NINGUNO;
}

// The fields of asig.dbf a line is written into, looked up once per load rather than per row.
struct CamposLinea {
    explicit CamposLinea(TTabla &t)
    {
        for (std::size_t i = 0; i < std::size(nombres); ++i) campos[i] = t.FieldByName(nombres[i]);
    }
    // EscribirLinea fills these fields by position, in this order from N to AULAN, so a field
    // added or moved here must be added or moved there too.
    static constexpr const char *nombres[] = {campo::N,     campo::ID,       campo::ASIG,     campo::GRUP,
                                              campo::PROF,  campo::AULA,     campo::ACTIV,    campo::EDIFICIO,
                                              campo::NALUM, campo::NHORAS,   campo::SESI,     campo::TIPO,
                                              campo::NCON,  campo::NCONFLEX, campo::NIVELCON, campo::SESICON,
                                              campo::PREF,  campo::PROFN,    campo::GRUPN,    campo::AULAN};
    TCampo *campos[std::size(nombres)];
};

void EscribirLinea(const CamposLinea &c, const TLineaAsig &l, int n)
{
    TCampo *const *f = c.campos;
    int i = 0;
    const auto texto = [&](const std::string &v) { f[i++]->SetAsString(v); };
    const auto entero = [&](int v) { f[i++]->SetAsInteger(v); };
    entero(n);
    entero(l.ID);
    texto(Texto(l.ASIG));
    texto(Texto(l.GRUP));
    texto(Texto(l.PROF));
    texto(Texto(l.AULA));
    texto(Texto(l.ACTIV));
    // A building or type of '\0' and a student count of 0 are written as empty fields.
    texto(l.EDIFICIO ? std::string(1, l.EDIFICIO) : std::string());
    texto(l.NALUM ? std::to_string(l.NALUM) : std::string());
    texto(Texto(l.NHORAS));
    texto(Texto(l.SESI));
    texto(l.TIPO ? std::string(1, l.TIPO) : std::string());
    texto(TextoConexion(l.NCON));
    texto(TextoConexion(l.NCONFLEX));
    texto(TextoNivelConexion(l.NIVELCON));
    texto(Texto(l.SESICON));
    char pref[TamTextoCondiciones] = {};
    CondicionesATexto(l.Condiciones, pref);
    texto(pref);
    // PROFN: a teacher text starting with '*' is INDETERMINADO; an index below INDETERMINADO goes
    // through NumeroDe, which still gives NINGUNO for a negative or emptied slot.
    entero(l.PROF[0] == '*' ? INDETERMINADO
           : l.IdProfe < INDETERMINADO ? NumeroDe(Profes, l.IdProfe, MaxProfes)
                                        : NINGUNO);
    entero(l.IdGrupo < INDETERMINADO ? NumeroDe(Grupos, l.IdGrupo, MaxGrupos) : NINGUNO);
    // For the room a '*' anywhere in the text counts, not only the first character; strnlen bounds
    // the search to the field, so an unterminated AULA is not read past.
    entero(std::memchr(l.AULA, '*', strnlen(l.AULA, sizeof l.AULA)) ? INDETERMINADO
           : l.IdAula < INDETERMINADO ? NumeroDe(Aulas, l.IdAula, MaxAulas)
                                       : NINGUNO);
}

// The slot of the entity with exactly that abbreviation, else NINGUNO (a pattern match too).
int Exacto(TRecurso *recursos, int *cuenta, const char *abrev)
{
    // One global count serves teachers, groups and rooms, so it is pointed at this array's count
    // on every call; a result at or above INDETERMINADO is a pattern match.
    PNumRecursos = cuenta;
    const int r = BuscarRecurso(recursos, abrev, -1);
    return r < INDETERMINADO ? r : NINGUNO;
}

// A connection number field: stored as its value or NINGUNO; a value in range that the row
// does not show in its three-digit form is written back in that form.
short LeerConexion(TTabla &t, const char *campo)
{
    const std::string texto = Leer(t, campo);
    const short v = ConexionDeTexto(texto);
    // No connection, or a text already in three-digit form, returns without touching the row: a
    // field holding 7 is rewritten as 007, one holding 007 is not.
    if (v == NINGUNO || texto == TextoConexion(v)) return v;
    // The handlers must not store the row a second time for this rewrite.
    GuardaBandera carga(Tablas().CargaMasiva, 1);
    // The field is rewritten only when the row is already in edit or insert or Edit succeeds; no
    // Post follows here, and the value is returned either way.
    if (t.State() == dsEdit || t.State() == dsInsert || t.Edit()) Escribir(t, campo, TextoConexion(v));
    return v;
}

} // namespace

// After zeroing, every index and connection field is set to NINGUNO, since 0 there would name slot
// 0.
void VaciarLineaAsig(TLineaAsig &l)
{
    std::memset(&l, 0, sizeof l);
    l.ID = l.IdNomAsig = l.IdGrupo = l.IdProfe = l.IdAula = l.IdActiv = NINGUNO;
    l.NCON = l.NCONFLEX = l.NIVELCON = NINGUNO;
}

// The indices are read from the text fields, so those must be set first; a teacher starting with
// '*' or a room containing '*' becomes INDETERMINADO without a search.
void ResolverIndicesLinea(TLineaAsig &l)
{
    l.IdNomAsig = BuscarNomAsig(l.ASIG, -1);
    l.IdGrupo = Exacto(Grupos, &NumGrupos, l.GRUP);
    l.IdProfe = l.PROF[0] == '*' ? INDETERMINADO : Exacto(Profes, &NumProfes, l.PROF);
    l.IdAula = std::memchr(l.AULA, '*', strnlen(l.AULA, sizeof l.AULA)) ? INDETERMINADO
                                                                         : Exacto(Aulas, &NumAulas, l.AULA);
    l.IdActiv = BuscarNomAsig(l.ACTIV, -1);
}

// Rebuilds the sessions table from LineasAsig: after Reabrir each used slot is appended in slot
// order with N from 1, under CargaMasiva and with AsigEstruct closed, which reopens only once the
// table is on its first row.
void CargarTablaAsig()
{
    const TablasDatos &d = Tablas();
    if (!d.Asig) return;
    TTabla &t = *d.Asig;
    // The lines are numbered in slot order: those a page lists get their own numbers back.
    EnlaceMarcoDatos *m = Instalado<EnlaceMarcoDatos>();
    // The page's numbering is asked for before the reload and run only after it, on the new rows.
    const std::function<void()> pagina = m ? m->NumeracionDePagina() : nullptr;
    {
        GuardaBandera carga(d.CargaMasiva, 1);
        if (d.AsigEstruct) d.AsigEstruct->Close();
        Reabrir(t);
        GuardaControles controles(&t);
        const CamposLinea campos(t);
        int n = 0;
        for (int i = 0; i < NumLineasAsig && i < MaxLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            // Slots whose ID is outside 0 .. MaxLineasAsig - 1 take no row and no number, so N has
            // no gap: with slot 1's ID out of range, slots 0 and 2 become rows 1 and 2.
            if (l.ID < 0 || l.ID >= MaxLineasAsig) continue;
            // The number the table shows: a slot left empty by a deleted line takes none.
            if (AuxLineasAsig) AuxLineasAsig[l.ID].FilaTabla = n + 1;
            t.Append();
            EscribirLinea(campos, l, ++n);
            t.Post();
        }
    }
    {
        // A second guard: the move to the first row runs with controls disabled but after
        // CargaMasiva is put back.
        GuardaControles controles(&t);
        t.First();
    }
    if (d.AsigEstruct) d.AsigEstruct->Open();
    if (pagina) pagina();
}

void GuardarRegistroAsig(int hueco)
{
    EnlaceMarcoDatos *m = Instalado<EnlaceMarcoDatos>();
    TTabla *t = m && m->TablaActual() ? m->TablaActual() : Tablas().Asig;
    if (t) GuardarRegistroAsig(*t, hueco);
}

void GuardarRegistroAsig(TTabla &t, int hueco)
{
    if (hueco < 0 || hueco >= MaxLineasAsig) return;
    // FilaTabla takes the row's N, so it follows the table's numbering, not the slot.
    if (AuxLineasAsig) AuxLineasAsig[hueco].FilaTabla = LeerEntero(t, campo::N);
    TLineaAsig &l = LineasAsig[hueco];
    VaciarLineaAsig(l);
    l.ID = hueco;
    Poner(l.ASIG, Leer(t, campo::ASIG));
    Poner(l.GRUP, Leer(t, campo::GRUP));
    Poner(l.PROF, Leer(t, campo::PROF));
    Poner(l.AULA, Leer(t, campo::AULA));
    Poner(l.ACTIV, Leer(t, campo::ACTIV));
    // Resolved only after the five texts are in place, since ResolverIndicesLinea reads them.
    ResolverIndicesLinea(l);
    const std::string edificio = Leer(t, campo::EDIFICIO);
    l.EDIFICIO = edificio.empty() ? '\0' : edificio[0];
    l.NALUM = static_cast<short>(ValorTexto(Leer(t, campo::NALUM)));
    Poner(l.NHORAS, Leer(t, campo::NHORAS));
    Poner(l.SESI, Leer(t, campo::SESI));
    const std::string tipo = Leer(t, campo::TIPO);
    l.TIPO = tipo.empty() ? '\0' : tipo[0];
    l.NCON = LeerConexion(t, campo::NCON);
    l.NCONFLEX = LeerConexion(t, campo::NCONFLEX);
    l.NIVELCON = NivelDeTexto(Leer(t, campo::NIVELCON));
    Poner(l.SESICON, Leer(t, campo::SESICON));
    char pref[TamTextoCondiciones] = {};
    const std::string p = Leer(t, campo::PREF);
    // At most sizeof pref - 1 bytes reach the zeroed buffer, so a longer PREF is cut and stays
    // terminated.
    std::memcpy(pref, p.data(), std::min(p.size(), sizeof pref - 1));
    TextoACondiciones(l.Condiciones, pref);
    if (hueco >= NumLineasAsig) NumLineasAsig = hueco + 1;
}

namespace {

// The sessions table's own filter and the frame's filter dialog, taken away for a whole store and
// given back after it, every condition of them.
struct FiltrosSesiones {
    std::vector<CondicionFiltro> tabla, dialogo;
    bool filtrada = false;
};

// The filter dialog's conditions a whole store keeps: the first ones, at most this many.
constexpr std::size_t CondicionesGuardadas = 20;

// Saves the table's filter and whether it was on, and the dialog's first CondicionesGuardadas
// conditions; then empties the dialog and turns the table's filter off, the saved conditions going
// back through DevolverFiltros. Conditions past the twentieth are not given back.
FiltrosSesiones QuitarFiltros(TTabla &t, EnlaceFiltroSesiones *filtro)
{
    FiltrosSesiones f{t.Filter(), {}, t.Filtered()};
    if (filtro) {
        f.dialogo = filtro->CondicionesDialogoFiltro();
        if (f.dialogo.size() > CondicionesGuardadas) f.dialogo.resize(CondicionesGuardadas);
        filtro->FijarCondicionesDialogoFiltro({});
    }
    t.SetFiltered(false);
    return f;
}

void DevolverFiltros(TTabla &t, EnlaceFiltroSesiones *filtro, const FiltrosSesiones &f)
{
    t.SetFilter(f.tabla);
    t.SetFiltered(f.filtrada);
    if (filtro) {
        filtro->FijarCondicionesDialogoFiltro(f.dialogo);
        filtro->AplicarBarraFiltro();
    }
}

} // namespace

void GuardarTablaAsig()
{
    const TablasDatos &d = Tablas();
    if (!d.Asig || !d.Asig->Active()) return;
    TTabla &t = *d.Asig;
    t.FlushBuffers();
    if (d.AsigEstruct && d.AsigEstruct->Active()) d.AsigEstruct->Refresh();
    // An empty table returns here, before the arrays are emptied, so the lines stored before are
    // kept.
    if (t.IsEmpty()) return;
    EnlaceMarcoDatos *m = Instalado<EnlaceMarcoDatos>();
    TTabla *const actual = m ? m->TablaActual() : nullptr;
    // Without a frame the sessions table counts as current; only then is the row kept to return
    // to, else the bookmark stays empty.
    const bool eraActual = !m || actual == &t;
    EnlaceFiltroSesiones *filtro = Instalado<EnlaceFiltroSesiones>();
    TBookmark marca = eraActual ? t.GetBookmark() : TBookmark{};
    // Every slot is emptied, not only those under NumLineasAsig, so a line whose row is gone
    // leaves nothing.
    for (int s = 0; s < MaxLineasAsig; ++s) VaciarLineaAsig(LineasAsig[s]);
    {
        GuardaControles controles(&t);
        const FiltrosSesiones filtros = QuitarFiltros(t, filtro);
        if (d.AsigEstruct) d.AsigEstruct->Close();
        NumLineasAsig = 0;
        // During the walk the frame's current table is this one, the table the single-line
        // GuardarRegistroAsig(int) reads; the page's own is put back below.
        if (m) m->FijarTablaActual(&t);
        for (t.First(); !t.Eof(); t.Next()) {
            const int hueco = LeerEntero(t, campo::ID);
            // Each row goes to the slot its ID names; IDs out of range are skipped, and of two
            // rows with one ID the later wins, since each store empties the slot first.
            if (hueco >= 0 && hueco < MaxLineasAsig) GuardarRegistroAsig(t, hueco);
        }
        AsignaClaves();
        DevolverFiltros(t, filtro, filtros);
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
        t.FreeBookmark(marca);
        // The frame's current table is the page's again: a command on the subjects' page (its
        // colour, a line deleted) must not act on the lines the store went through.
        if (m) m->FijarTablaActual(actual);
    }
    // With the controls back, every '*' teacher line just stored gets its subject-of-teachers
    // entry before AsigEstruct reopens.
    CompletarAsigProf();
    AjustarPaneles();
    if (d.AsigEstruct) d.AsigEstruct->Open();
}

void GuardarTablasImportadas(TDataMod &d)
{
    for (TTabla *t : {&d.TablaNomAsg, &d.TablaNomAsgList, &d.TablaProf, &d.TablaProfList, &d.TablaGrup,
                      &d.TablaGrupList, &d.TablaAula, &d.TablaAulaList, &d.TablaAsig, &d.TablaAsigEstruct})
        t->Open();
    // The checks are off for the whole import and back at their previous value on return; the
    // names and session lines are stored again after the first AsignaClaves, and the keys assigned
    // again.
    GuardaBandera checks(&ComprobacionesActivas, 0);
    GuardarTablaNomAsg();
    GuardarTablaProf();
    GuardarTablaGrup();
    GuardarTablaAula();
    GuardarTablaAsig();
    AsignaClaves();
    GuardarTablaNomAsg();
    GuardarTablaAsig();
    AsignaClaves();
}

// --- Subjects of teachers --------------------------------------------------------------------------

namespace {

void LiberarAsigProf(TAsigProf &a)
{
    std::memset(&a, 0, sizeof a);
    a.ID = a.IdNomAsig = NINGUNO;
    for (int &p : a.IdProfes) p = NINGUNO;
}

// The first used entry below NumAsigProf with the same subject index and the group's level and
// course; -1, not NINGUNO, when there is none.
int BuscarAsigProf(int idNomAsig, const TRecurso &grupo)
{
    for (int j = 0; j < NumAsigProf; ++j) {
        const TAsigProf &a = AsigProfs[j];
        if (a.ID != NINGUNO && a.IdNomAsig == idNomAsig && Iguales(a.NIVEL, grupo.NIVEL) &&
            Iguales(a.CURSO, grupo.CURSO))
            return j;
    }
    return -1;
}

// Searches all MaxAsigProf slots, not just those under NumAsigProf: the lowest free one, or -1
// when full.
int HuecoAsigProfLibre()
{
    for (int j = 0; j < MaxAsigProf; ++j)
        if (AsigProfs[j].ID == NINGUNO) return j;
    return -1;
}

// NumAsigProf becomes one past the highest used slot: with slots 0 and 5 used it is 6; with none,
// 0.
void RecontarAsigProf()
{
    NumAsigProf = 0;
    for (int j = MaxAsigProf - 1; j >= 0; --j) {
        if (AsigProfs[j].ID != NINGUNO) {
            NumAsigProf = j + 1;
            break;
        }
    }
}

} // namespace

void CompletarAsigProf()
{
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig *l = LineaAsig(i);
        if (!l || l->ID == NINGUNO || l->PROF[0] != '*') continue;
        if (l->IdGrupo < 0 || l->IdGrupo >= MaxGrupos) continue;
        const TRecurso &grupo = Grupos[l->IdGrupo];
        if (BuscarAsigProf(l->IdNomAsig, grupo) >= 0) continue;
        const int j = HuecoAsigProfLibre();
        if (j < 0) break;
        TAsigProf &a = AsigProfs[j];
        LiberarAsigProf(a);
        a.IdNomAsig = l->IdNomAsig;
        Poner(a.ASIG, Texto(l->ASIG));
        Poner(a.NIVEL, Texto(grupo.NIVEL));
        Poner(a.CURSO, Texto(grupo.CURSO));
        a.ID = j;
        // The next line of this subject, level and course must find the slot just added.
        NumAsigProf = std::max(NumAsigProf, j + 1);
    }
    RecontarAsigProf();
}

void CargarTablaAsigProf()
{
    const TablasDatos &d = Tablas();
    if (!d.AsigProf) return;
    TTabla &t = *d.AsigProf;
    Reabrir(t);
    GuardaControles controles(&t);
    {
        GuardaBandera carga(d.CargaMasiva, 1);
        int n = 0;
        for (int i = 0; i < NumAsigProf && i < MaxAsigProf; ++i) {
            const TAsigProf &a = AsigProfs[i];
            if (a.ID < 0 || a.ID >= MaxAsigProf) continue;
            FilaAsigProf[a.ID] = i + 1;
            t.Append();
            Escribir(t, campo::N, ++n);
            Escribir(t, campo::ID, a.ID);
            Escribir(t, campo::ASIG, Texto(a.ASIG));
            Escribir(t, campo::NIVEL, Texto(a.NIVEL));
            Escribir(t, campo::CURSO, Texto(a.CURSO));
            // Ten teacher columns, PR1 .. PR10, each with its group count NGR1 .. NGR10; a count
            // of 0 is written empty.
            for (int c = 0; c < 10; ++c) {
                Escribir(t, campo::PR(c + 1).c_str(), Texto(a.PR[c]));
                Escribir(t, campo::NGR(c + 1).c_str(), a.NGR[c] ? std::to_string(a.NGR[c]) : std::string());
            }
            t.Post();
        }
    }
    t.First();
}

void GuardarRegistroAsigProf(int hueco)
{
    TTabla *t = Tablas().AsigProf;
    if (!t || hueco < 0 || hueco >= MaxAsigProf) return;
    const std::string asig = Leer(*t, campo::ASIG);
    // A row with no subject, or just - or ., stores nothing and leaves the slot as it was.
    if (asig.empty() || asig == "-" || asig == ".") return;
    TAsigProf &a = AsigProfs[hueco];
    LiberarAsigProf(a);
    a.ID = hueco;
    FilaAsigProf[hueco] = LeerEntero(*t, campo::N);
    Poner(a.ASIG, asig);
    a.IdNomAsig = BuscarNomAsig(a.ASIG, -1);
    Poner(a.NIVEL, Leer(*t, campo::NIVEL));
    Poner(a.CURSO, Leer(*t, campo::CURSO));
    for (int c = 0; c < 10; ++c) {
        Poner(a.PR[c], Leer(*t, campo::PR(c + 1).c_str()));
        PNumRecursos = &NumProfes;
        const int p = BuscarRecurso(Profes, a.PR[c], -1);
        // A text matching no teacher keeps its PR text but leaves its index NINGUNO and its group
        // count 0.
        if (p == NINGUNO) continue;
        // A text that fits teachers only as a pattern names no one teacher: no index, but its
        // group count is kept as typed.
        a.IdProfes[c] = p < INDETERMINADO ? p : NINGUNO;
        a.NGR[c] = static_cast<signed char>(ValorTexto(Leer(*t, campo::NGR(c + 1).c_str())));
    }
    if (hueco >= NumAsigProf) NumAsigProf = hueco + 1;
}

void GuardarTablaAsigProf()
{
    TTabla *t = Tablas().AsigProf;
    if (!t || !t->Active()) return;
    // All slots are emptied and the count reset before the walk, so afterwards the array holds
    // only the rows walked; then the entries are checked.
    for (int j = 0; j < MaxAsigProf; ++j) LiberarAsigProf(AsigProfs[j]);
    NumAsigProf = 0;
    RecorrerParaGuardar(*t, true, [t] {
        const int hueco = LeerEntero(*t, campo::ID);
        if (hueco >= 0 && hueco < MaxAsigProf) GuardarRegistroAsigProf(hueco);
    });
    ComprobarAsigProf();
    AjustarPaneles();
}

// --- Connections ---------------------------------------------------------------------------------

void CargarTablaConex()
{
    const TablasDatos &d = Tablas();
    if (!d.Conex || !BloquesConex) return;
    TTabla &t = *d.Conex;
    Reabrir(t);
    GuardaControles controles(&t);
    {
        GuardaBandera carga(d.CargaMasiva, 1);
        for (int n = 0; n < MaxConex; ++n) {
            TBloqueConex &b = BloquesConex[n];
            if (!b.Lineas) continue;
            // Out-of-range display values are corrected in the block itself before writing: a
            // background at or above ColorBlanco takes ColorConex(n), a style of 8 or more and a
            // font colour at or above ColorBlanco become 0.
            if (b.COLORFONDO >= ColorBlanco) b.COLORFONDO = ColorConex(n);
            if (b.ESTILOFOND >= 8) b.ESTILOFOND = 0;
            if (b.COLORFUENT >= ColorBlanco) b.COLORFUENT = 0;
            char abrev[8];
            // The abbreviation is the block number in three digits: block 7 is 007.
            std::snprintf(abrev, sizeof abrev, "%03d", n);
            t.Append();
            Escribir(t, campo::ABREV, abrev);
            Escribir(t, campo::COLORFONDO, std::to_string(b.COLORFONDO));
            Escribir(t, campo::ESTILOFOND, b.ESTILOFOND);
            Escribir(t, campo::COLORFUENT, std::to_string(b.COLORFUENT));
            t.Post();
        }
    }
    t.First();
}
