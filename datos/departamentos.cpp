/*
 * Moves department subject lines between the department table and the AsigDeparts array, totals
 * their hours, and turns one department's marked lines into subject lines (LineasAsig) and
 * teachers' subjects (AsigProfs). Loading writes each used slot as a row numbered from 1. Storing
 * reads each row back into the slot its ID names and resolves the subject and teacher IDs from the
 * texts. CrearAsignaturasDepart checks every marked line of the department, first its groups and
 * then its hours, and builds the new lines only while no error has been recorded. It then checks
 * that enough slots are free and asks before replacing lines that would lose data. Only after all
 * that does it write both arrays. NLineaAsigDepart links each slot to the row number it was stored
 * from, so that errors can name that row.
 */
#include "datos/departamentos.h"

#include "datos/Error.h"
#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "datos/transfercomun.h"
#include "datos/transferencias.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "principal/campos.h"
#include "principal/serviciosmarco.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Indexed by slot ID, it holds the N field of the row the slot was last stored from.
// CrearAsignaturasDepart passes it to each error as the row number.
int NLineaAsigDepart[MaxAsigDepart];

namespace {

using namespace transfer;

// A department line has this many teacher entries, each with a text (PR), a count of groups (NGR),
// a list of groups (GR) and a resolved ID (IdProfes).
constexpr int NumProfesLinea = 10;
// In SESI a digit d counts 2*d halves of an hour, and this mark counts one half.
constexpr unsigned char Media = 0xBD;   // '½'

// The slot is zeroed first and its IDs are then set to NINGUNO, because 0 is a valid ID. Elsewhere
// a slot counts as free exactly when its ID is NINGUNO.
void VaciarAsigDepart(TAsigDepart &a)
{
    std::memset(static_cast<void *>(&a), 0, sizeof a);
    a.ID = a.IdNomAsig = NINGUNO;
    for (int &p : a.IdProfes) p = NINGUNO;
}

// Fills the current row, which must already be in append state. `n` is the row number shown to the
// user, not the slot ID. A TIPO of '\0' is written as an empty text.
void EscribirAsigDepart(TTabla &t, const TAsigDepart &a, int n)
{
    Escribir(t, campo::N, n);
    Escribir(t, campo::ID, a.ID);
    Escribir(t, campo::DEPART, Texto(a.DEPART));
    t.FieldByName(campo::MARCA)->SetAsBoolean(a.MARCA != 0);
    Escribir(t, campo::ASIG, Texto(a.ASIG));
    Escribir(t, campo::NIVEL, Texto(a.NIVEL));
    Escribir(t, campo::CURSO, Texto(a.CURSO));
    Escribir(t, campo::NHORAS, Texto(a.NHORAS));
    Escribir(t, campo::SESI, Texto(a.SESI));
    Escribir(t, campo::TIPO, a.TIPO ? std::string(1, a.TIPO) : std::string());
    Escribir(t, campo::NGRUPOS, a.NGRUPOS);
    t.FieldByName(campo::THORAS)->SetAsFloat(a.THORAS);
    Escribir(t, campo::GRUPOS, Texto(a.GRUPOS));
    t.FieldByName(campo::PROFINDET)->SetAsBoolean(a.PROFINDET != 0);
    for (int j = 0; j < NumProfesLinea; ++j) {
        // The table's teacher fields are numbered from 1, so entry j goes to PR(j+1), NGR(j+1) and
        // GR(j+1).
        Escribir(t, campo::PR(j + 1).c_str(), Texto(a.PR[j]));
        Escribir(t, campo::NGR(j + 1).c_str(), std::to_string(a.NGR[j]));
        Escribir(t, campo::GR(j + 1).c_str(), Texto(a.GR[j]));
    }
}

} // namespace

// --- Transfers -----------------------------------------------------------------------------------

void CargarTablaAsigDepart(TTabla &t)
{
    Reabrir(t);
    GuardaControles controles(&t);
    {
        GuardaBandera carga(Tablas().CargaMasiva, 1);
        int n = 0;
        // Slots whose ID is out of range, freed slots included, are skipped, and `n` counts only
        // the rows written. For example, if slots 0 and 2 are used and slot 1 is free, the rows
        // get N=1 and N=2.
        for (int i = 0; i < NumAsigDepart && i < MaxAsigDepart; ++i) {
            const TAsigDepart &a = AsigDeparts[i];
            if (a.ID < 0 || a.ID >= MaxAsigDepart) continue;
            t.Append();
            EscribirAsigDepart(t, a, ++n);
            t.Post();
        }
    }
    t.First();
}

// A row whose subject text is empty, "-" or "." is not a department line and is never stored.
bool EsAsigDeLinea(const std::string &asig)
{
    return !asig.empty() && asig != "-" && asig != ".";
}

// The slot is emptied before it is filled, so any field the row does not supply stays zero or
// NINGUNO. The slot's ID comes from `id`, not from the row. An out-of-range id, or a row with no
// subject, leaves the slot unchanged.
void GuardarRegistroAsigDepart(TTabla &t, int id)
{
    if (id < 0 || id >= MaxAsigDepart) return;
    const std::string asig = Leer(t, campo::ASIG);
    if (!EsAsigDeLinea(asig)) return;
    TAsigDepart &a = AsigDeparts[id];
    VaciarAsigDepart(a);
    a.ID = id;
    // The row number is kept apart from the slot so that check errors can point at the row the
    // user sees.
    NLineaAsigDepart[id] = LeerEntero(t, campo::N);
    a.MARCA = t.FieldByName(campo::MARCA)->AsBoolean() ? 1 : 0;
    Poner(a.DEPART, Leer(t, campo::DEPART));
    Poner(a.ASIG, asig);
    Poner(a.NIVEL, Leer(t, campo::NIVEL));
    Poner(a.CURSO, Leer(t, campo::CURSO));
    Poner(a.NHORAS, Leer(t, campo::NHORAS));
    Poner(a.SESI, Leer(t, campo::SESI));
    a.IdNomAsig = BuscarNomAsig(a.ASIG, -1);
    const std::string tipo = Leer(t, campo::TIPO);
    a.TIPO = tipo.empty() ? '\0' : tipo[0];
    a.NGRUPOS = LeerEntero(t, campo::NGRUPOS);
    // THORAS is truncated to an int, so 7.5 hours is stored as 7.
    a.THORAS = static_cast<int>(t.FieldByName(campo::THORAS)->AsFloat());
    Poner(a.GRUPOS, Leer(t, campo::GRUPOS));
    a.PROFINDET = t.FieldByName(campo::PROFINDET)->AsBoolean() ? 1 : 0;
    for (int j = 0; j < NumProfesLinea; ++j) {
        Poner(a.PR[j], Leer(t, campo::PR(j + 1).c_str()));
        // The count is set just before each search of Profes through the PNumRecursos pointer that
        // BuscarRecurso is given.
        PNumRecursos = &NumProfes;
        const int p = BuscarRecurso(Profes, a.PR[j], -1);
        // An unknown teacher text leaves its entry with no ID, no count and no groups, so the
        // groups typed for it are dropped.
        if (p == NINGUNO) continue;
        // A text that fits teachers only as a pattern names no one teacher: no ID, but its
        // groups are kept as typed.
        if (p < INDETERMINADO) a.IdProfes[j] = Profes[p].ID;
        a.NGR[j] = ValorTexto(Leer(t, campo::NGR(j + 1).c_str()));
        Poner(a.GR[j], Leer(t, campo::GR(j + 1).c_str()));
    }
    // The count only grows here, to one past the highest slot stored.
    if (id >= NumAsigDepart) NumAsigDepart = id + 1;
}

// Rebuilds the array from scratch: every slot is emptied and the count reset, then every row is
// stored by its ID. Rows with an invalid ID or no subject leave their slots empty. The cursor, the
// filter and the record filter are restored afterwards.
void GuardarTablaAsigDepart(TTabla &t)
{
    if (!t.Active()) return;
    for (int i = 0; i < MaxAsigDepart; ++i) VaciarAsigDepart(AsigDeparts[i]);
    NumAsigDepart = 0;
    TBookmark marca = t.GetBookmark();
    {
        GuardaControles controles(&t);
        // Every department's lines are stored, not only those of the department shown.
        const bool filtrada = t.Filtered();
        // Both the plain filter flag and the record filter conditions are saved and cleared, so
        // the loop visits every row.
        const std::vector<CondicionFiltro> registro = t.FiltroRegistro();
        t.SetFiltered(false);
        t.SetFiltroRegistro({});
        for (t.First(); !t.Eof(); t.Next()) {
            const int id = LeerEntero(t, campo::ID);
            if (id >= 0 && id < MaxAsigDepart) GuardarRegistroAsigDepart(t, id);
        }
        t.SetFiltroRegistro(registro);
        t.SetFiltered(filtrada);
        // The table returns to the saved row only if that row still exists.
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
    }
    t.FreeBookmark(marca);
    AjustarPaneles();
}

// Stores only the rows RecorrerFilas visits and leaves every other slot as it was. The count is
// then recomputed from all slots. For example, if slots 0 to 5 are used and only the row of slot 2
// is stored, the count stays 6.
void GuardarFilasAsigDepart(TTabla &t)
{
    RecorrerFilas(&t, MaxAsigDepart, [&t](int id, int) { GuardarRegistroAsigDepart(t, id); });
    // Counting afresh from 0 would leave the lines of later slots of other departments out.
    NumAsigDepart = 0;
    for (int i = 0; i < MaxAsigDepart; ++i)
        if (AsigDeparts[i].ID != NINGUNO) NumAsigDepart = i + 1;
}

// Maps a grid column to its teacher field. Columns 13, 16, … up to 40 give PR1 to PR10; for
// example (40−13)/3+1 = 10. Any other column, such as 14, gives an empty name.
std::string CampoProfesColumnaDepart(int columna)
{
    if (columna < 13 || columna > 40 || (columna - 13) % 3 != 0) return {};
    return campo::PR((columna - 13) / 3 + 1);
}

// Copies the current abbreviations of subject names and teachers into every used department line,
// found through the IDs resolved at storing. Returns true if any text changed.
bool PropagarADepartamentos()
{
    bool cambio = false;
    // The texts are compared first, so the change flag is raised only on a real difference. The
    // copy takes all five bytes of the abbreviation.
    const auto copiar = [&cambio](char (&destino)[5], const char (&abrev)[5]) {
        if (Iguales(destino, abrev)) return;
        std::memcpy(destino, abrev, sizeof destino);
        cambio = true;
    };
    for (int i = 0; i < NumAsigDepart && i < MaxAsigDepart; ++i) {
        TAsigDepart &a = AsigDeparts[i];
        if (a.ID == NINGUNO) continue;
        // The ID is used as an index into NomAsigs, so it is range-checked and the slot must be in
        // use before it is read.
        if (a.IdNomAsig >= 0 && a.IdNomAsig < MaxNomAsig && NomAsigs[a.IdNomAsig].ID != NINGUNO)
            copiar(a.ASIG, NomAsigs[a.IdNomAsig].ABREV);
        for (int j = 0; j < NumProfesLinea; ++j) {
            const int p = a.IdProfes[j];
            if (p >= 0 && p < MaxProfes && Profes[p].ID != NINGUNO) copiar(a.PR[j], Profes[p].ABREV);
        }
    }
    return cambio;
}

// --- Totals ---------------------------------------------------------------------------------------

int ProfesDeDepartamento(const std::string &dep)
{
    // Opens a separate table on the same database and table name, so the shared teacher table's
    // cursor and state are never moved. Counts only rows whose DEPART text matches `dep` exactly.
    // Returns 0 when there is no teacher table.
    const TTabla *prof = Tablas().Prof;
    if (!prof) return 0;
    TTabla t;
    t.SetDatabaseName(prof->DatabaseName());
    t.SetTableName(prof->TableName());
    t.Open();
    int n = 0;
    for (t.First(); !t.Eof(); t.Next())
        if (Leer(t, campo::DEPART) == dep) ++n;
    t.Close();
    return n;
}

namespace {

// The hours of the line in row `fila` of the view: its groups times its hours.
double HorasDeFila(TTabla &t, int fila)
{
    // Reads the row's texts by their position in the view, without moving the cursor. For example,
    // NGRUPOS "3" with NHORAS worth 5 halves gives 3 × 2.5 = 7.5. A count text that is not a
    // number gives 0.
    const int medias = HorasAMedias(t.AsStringEnFila(fila, t.FieldByName(campo::NHORAS)->Index()).c_str());
    return std::atoi(t.AsStringEnFila(fila, t.FieldByName(campo::NGRUPOS)->Index()).c_str()) * (medias * 0.5);
}

} // namespace

float CalcularHorasDepart(TTabla &t)
{
    if (!t.Active()) return 0;
    // A pending edit is stored first, so that the total counts it. Called while the table is
    // storing a row (from a handler of that store), nothing more can be stored and the cursor
    // cannot move: the total is counted from the rows as they stand, and their hours are written
    // at the next call.
    const bool pendiente = (t.State() == dsEdit || t.State() == dsInsert) && t.Modified();
    float suma = 0;
    // If the pending edit cannot be posted, the total is only read from the view and no row's
    // THORAS is written.
    if (pendiente && !t.Post()) return SumarHorasDepart(t);
    // The rows are listed first and visited by bookmark: posting a row can move it in the view
    // (a new line shares its number with the line it was inserted by).
    std::vector<TBookmark> filas;
    // The bookmarks are taken from view positions before any row is touched.
    for (int f = 0, n = t.RecordCount(); f < n; ++f) filas.push_back(t.BookmarkEnFila(f));
    TBookmark marca = t.GetBookmark();
    {
        GuardaControles controles(&t);
        for (const TBookmark &fila : filas) {
            // A row that has vanished or cannot be reached is skipped.
            if (!t.BookmarkValid(fila) || !t.GotoBookmark(fila)) continue;
            // Uses the same formula as HorasDeFila, but read from the current record: halves × 0.5
            // × groups.
            const double horas = HorasAMedias(Leer(t, campo::NHORAS).c_str()) * 0.5 * LeerEntero(t, campo::NGRUPOS);
            // A row that cannot enter edit state keeps its old THORAS and is left out of the
            // returned total.
            if (!t.Edit()) continue;
            t.FieldByName(campo::THORAS)->SetAsFloat(horas);
            t.Post();
            suma += static_cast<float>(horas);
        }
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
    }
    t.FreeBookmark(marca);
    return suma;
}

// Adds up the hours of every row in view order without editing anything, so it is usable while the
// table is storing a row.
float SumarHorasDepart(TTabla &t)
{
    float suma = 0;
    if (t.Active())
        for (int f = 0, n = t.RecordCount(); f < n; ++f) suma += static_cast<float>(HorasDeFila(t, f));
    return suma;
}

std::string TextoTotalHoras(float total)
{
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, total);
    return std::string(texto, r.ptr);
}

// --- Group lists ------------------------------------------------------------------------------------

namespace {

// Trims only spaces and tabs at both ends, not newlines.
std::string SinBlancos(const std::string &s)
{
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t a = 0, b = s.size();
    while (a < b && blanco(s[a])) ++a;
    while (b > a && blanco(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// A group belongs to a course only when it is used and both its level and its course texts match.
bool EsDelCurso(const TRecurso &g, const std::string &nivel, const std::string &curso)
{
    return g.ID != NINGUNO && Texto(g.NIVEL) == nivel && Texto(g.CURSO) == curso;
}

} // namespace

// Splits the list at commas and trims each item. An empty item is skipped and not counted. Each
// item counts once in `items` and is then either unknown, a repeat, or added to `grupos` in order
// of first appearance. For example, "A, B,,A, Z", where A and B belong to the course and Z does
// not, gives items 4, grupos [A,B], repetidos 1 and desconocidos 1.
ListaGruposDepart BuscarGruposDepart(const std::string &nivel, const std::string &curso,
                                     const std::string &lista)
{
    ListaGruposDepart r;
    std::size_t desde = 0;
    // The `<=` test also handles the text after the last comma. An empty list makes one pass with
    // an empty item and gives all zeros.
    while (desde <= lista.size()) {
        std::size_t coma = lista.find(',', desde);
        if (coma == std::string::npos) coma = lista.size();
        const std::string item = SinBlancos(lista.substr(desde, coma - desde));
        desde = coma + 1;
        if (item.empty()) continue;
        ++r.items;
        int id = -1;
        // The search stops at the first group of the course with that name.
        for (int g = 0; g < NumGrupos && g < MaxGrupos && id < 0; ++g)
            if (EsDelCurso(Grupos[g], nivel, curso) && Texto(Grupos[g].GRUPO) == item) id = Grupos[g].ID;
        if (id < 0)
            ++r.desconocidos;
        else if (std::find(r.grupos.begin(), r.grupos.end(), id) != r.grupos.end())
            ++r.repetidos;
        else
            r.grupos.push_back(id);
    }
    return r;
}

// --- Subject lines from department lines -------------------------------------------------------

namespace {

// The table name given with every error of these checks.
constexpr const char *TablaError = "DEPART";

// One department line under check: its slot, its row number and what its lists gave.
struct RevisionDepart {
    const TAsigDepart &a;
    int fila;

    void Fallo(const std::string &texto, int item) const { AnadirError(texto.c_str(), TablaError, fila - 1, item); }
    void Fallo(const char *clave, DefectoMensaje<int> defecto, int item) const
    {
        Fallo(FormatearMensaje(clave, defecto, fila), item);
    }
};

// A subject line as the creation starts it: no room, activity, connection or conditions.
TLineaAsig LineaNueva()
{
    // Every byte is zeroed, then the IDs and connection numbers are set to NINGUNO, because 0 is a
    // valid value for each of them.
    TLineaAsig l;
    std::memset(static_cast<void *>(&l), 0, sizeof l);
    l.ID = l.IdNomAsig = l.IdGrupo = l.IdProfe = l.IdAula = l.IdActiv = NINGUNO;
    l.NCON = l.NCONFLEX = l.NIVELCON = NINGUNO;
    return l;
}

// The checks of the groups (steps 1 to 7). Returns false when the line's checks stop early;
// fills the line's groups and, per teacher, the groups its list named.
bool RevisarGrupos(const RevisionDepart &r, std::vector<int> &grupos, std::vector<int> (&deProfe)[NumProfesLinea])
{
    const TAsigDepart &a = r.a;
    const std::string nivel = Texto(a.NIVEL), curso = Texto(a.CURSO);
    int delNivel = 0;
    std::vector<int> delCurso;
    for (int g = 0; g < NumGrupos && g < MaxGrupos; ++g) {
        const TRecurso &x = Grupos[g];
        if (x.ID == NINGUNO || Texto(x.NIVEL) != nivel) continue;
        ++delNivel;
        if (Texto(x.CURSO) == curso) delCurso.push_back(x.ID);
    }
    if (delNivel == 0) {
        r.Fallo("SErrNivelDepart", "Nivel desconocido en l\xEDnea n\xBA %d", 1);
        return false;
    }
    if (delCurso.empty()) {
        r.Fallo("SErrCursoDepart", "Curso desconocido en l\xEDnea n\xBA %d", 2);
        return false;
    }
    const ListaGruposDepart nombrados = BuscarGruposDepart(nivel, curso, Texto(a.GRUPOS));
    if (nombrados.items == 0) {
        // With no groups named, every group of the course is taken; a wrong NGRUPOS is reported
        // but the check continues.
        if (a.NGRUPOS != static_cast<int>(delCurso.size()))
            r.Fallo("SErrNumGruposDepart", "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA %d", 7);
        grupos = delCurso;
    } else {
        if (a.NGRUPOS != nombrados.items) {
            r.Fallo("SErrNumGruposDepart", "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA %d", 7);
            return false;
        }
        for (int k = 0; k < nombrados.desconocidos; ++k)
            r.Fallo("SErrGrupoNoExisteDepart", "Grupo no existe en l\xEDnea n\xBA %d", 8);
        for (int k = 0; k < nombrados.repetidos; ++k)
            r.Fallo("SErrGrupoRepetidoDepart", "Grupo repetido en l\xEDnea n\xBA %d", 8);
        grupos = nombrados.grupos;
    }

    // Each group goes to one teacher at most: a group two lists name would get two subject
    // lines of the same subject and group, the second overwriting the first.
    std::vector<int> yaNombrados;
    int suma = 0;
    for (int j = 0; j < NumProfesLinea; ++j) {
        // Entries whose ID is at or above INDETERMINADO are skipped: their counts add nothing to
        // the sum and their groups are not checked.
        if (a.IdProfes[j] >= INDETERMINADO) continue;
        suma += a.NGR[j];
        const ListaGruposDepart l = BuscarGruposDepart(nivel, curso, Texto(a.GR[j]));
        if (l.items > 0 && a.NGR[j] != l.items)
            r.Fallo("SErrNumGruposProfDepart", "N\xBA de grupos err\xF3neo en un profesor en l\xEDnea n\xBA %d", 10);
        int ajenos = l.desconocidos;
        int repetidos = l.repetidos;
        for (int g : l.grupos) {
            // A group a teacher names that is not among the line's own groups is reported as not
            // existing.
            if (std::find(grupos.begin(), grupos.end(), g) == grupos.end()) ++ajenos;
            if (std::find(yaNombrados.begin(), yaNombrados.end(), g) != yaNombrados.end())
                ++repetidos;
            else
                yaNombrados.push_back(g);
        }
        for (int k = 0; k < ajenos; ++k)
            r.Fallo("SErrGrupoNoExisteProfDepart", "Grupo no existe en un profesor en l\xEDnea n\xBA %d", 9);
        for (int k = 0; k < repetidos; ++k)
            r.Fallo("SErrGrupoRepetidoDepart", "Grupo repetido en l\xEDnea n\xBA %d", 9);
        // These are the teacher's known groups, in order; CrearLineas gives each of them a line
        // for this teacher.
        deProfe[j] = l.grupos;
    }
    if (suma != static_cast<int>(grupos.size()))
        r.Fallo("SErrSumaGruposProfDepart",
                "Suma de grupos de profesores distinta de n\xBA de grupos en l\xEDnea n\xBA %d", 10);
    return true;
}

// The checks of hours, split and type (steps 8 to 12).
void RevisarHoras(const RevisionDepart &r)
{
    const TAsigDepart &a = r.a;
    const int medias = HorasAMedias(a.NHORAS);
    if (medias < 1 || medias > NumDias * NumHoras * 2)
        r.Fallo("SErrNHIncorr", "N\xBA de horas incorrecto en l\xEDnea n\xBA %d", 5);
    const std::size_t n = strnlen(a.SESI, sizeof a.SESI);
    int total = 0;
    bool mediaSuelta = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(a.SESI[i]);
        if (c == Media) {
            if (i == 0 || static_cast<unsigned char>(a.SESI[i - 1]) == Media) mediaSuelta = true;
            total += 1;
        } else {
            total += 2 * (c - '0');
        }
    }
    if (mediaSuelta)
        r.Fallo(TextoMensaje("SErrAntesDe", "En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)"), 6);
    if (total != medias)
        r.Fallo("SErrTotSes", "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA %d", 6);
    int sesiones = 0;
    while (sesiones <= 28 && LongitudEnPatron(a.SESI, sesiones) != 0) ++sesiones;
    if (sesiones > 14) r.Fallo("SErrDemaSes", "Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA %d", 6);
    // The only types accepted are none ('\0'), 'G' and 'B'.
    if (a.TIPO != '\0' && a.TIPO != 'G' && a.TIPO != 'B')
        r.Fallo("SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA %d", 7);
}

// The new line's ID is left as NINGUNO; Escribir gives it its slot. When PROFINDET is set, the
// teacher is "*" with INDETERMINADO, whatever teacher j is.
TLineaAsig LineaDe(const TAsigDepart &a, int grupo, int j)
{
    TLineaAsig l = LineaNueva();
    Poner(l.ASIG, Texto(a.ASIG));
    l.IdNomAsig = a.IdNomAsig;
    Poner(l.GRUP, Texto(Grupos[grupo].ABREV));
    l.IdGrupo = Grupos[grupo].ID;
    if (a.PROFINDET) {
        Poner(l.PROF, "*");
        l.IdProfe = INDETERMINADO;
    } else {
        Poner(l.PROF, Texto(a.PR[j]));
        l.IdProfe = a.IdProfes[j];
    }
    Poner(l.NHORAS, Texto(a.NHORAS));
    Poner(l.SESI, Texto(a.SESI));
    l.TIPO = a.TIPO;
    return l;
}

// Creation steps 1 and 2: the lines of the groups each teacher named, then each teacher's
// remaining count from the groups left.
void CrearLineas(const TAsigDepart &a, std::vector<int> grupos, const std::vector<int> (&deProfe)[NumProfesLinea],
                 std::vector<TLineaAsig> &nuevas)
{
    constexpr int Usado = -1;
    const auto tomar = [&grupos](int g) {
        auto it = std::find(grupos.begin(), grupos.end(), g);
        if (it != grupos.end()) *it = Usado;
    };
    for (int j = 0; j < NumProfesLinea; ++j)
        for (int g : deProfe[j]) {
            nuevas.push_back(LineaDe(a, g, j));
            tomar(g);
        }
    for (int j = 0; j < NumProfesLinea; ++j)
        for (int k = static_cast<int>(deProfe[j].size()); k < a.NGR[j]; ++k) {
            auto it = std::find_if(grupos.begin(), grupos.end(), [](int g) { return g != Usado; });
            if (it == grupos.end()) break;
            nuevas.push_back(LineaDe(a, *it, j));
            *it = Usado;
        }
}

// The key for replacing a line: the first used slot with the same subject ID and group ID, or -1
// if there is none.
int LineaDelMismo(int idNomAsig, int idGrupo)
{
    for (int s = 0; s < MaxLineasAsig; ++s) {
        const TLineaAsig &l = LineasAsig[s];
        if (l.ID != NINGUNO && l.IdNomAsig == idNomAsig && l.IdGrupo == idGrupo) return s;
    }
    return -1;
}

// The key for replacing a teacher's subject: the same subject ID, level text and course text.
int AsigProfDelMismo(const TAsigDepart &a)
{
    for (int s = 0; s < MaxAsigProf; ++s) {
        const TAsigProf &p = AsigProfs[s];
        if (p.ID != NINGUNO && p.IdNomAsig == a.IdNomAsig && Texto(p.NIVEL) == Texto(a.NIVEL) &&
            Texto(p.CURSO) == Texto(a.CURSO))
            return s;
    }
    return -1;
}

// Counts free slots over the whole capacity, not only up to the array's count.
template <typename R> int HuecosLibres(const R *registros, int capacidad)
{
    return static_cast<int>(std::count_if(registros, registros + capacidad, [](const R &r) { return r.ID == NINGUNO; }));
}

// Only used lines that are marked and belong to the named department are checked and written.
bool EsDelDepartamento(const TAsigDepart &a, const std::string &dep)
{
    return a.ID != NINGUNO && a.MARCA && Texto(a.DEPART) == dep;
}

// The slots the commit would take that no line of the same key holds yet: the subject lines
// (by subject and group) and the subjects of teachers (by subject, level and course).
std::pair<int, int> HuecosNecesarios(const std::vector<TLineaAsig> &nuevas, const std::string &dep)
{
    std::set<std::pair<int, int>> lineas;
    for (const TLineaAsig &l : nuevas)
        if (LineaDelMismo(l.IdNomAsig, l.IdGrupo) < 0) lineas.insert({l.IdNomAsig, l.IdGrupo});
    std::set<std::tuple<int, std::string, std::string>> asigProfs;
    for (int i = 0; i < MaxAsigDepart; ++i) {
        const TAsigDepart &a = AsigDeparts[i];
        if (EsDelDepartamento(a, dep) && a.PROFINDET && AsigProfDelMismo(a) < 0)
            asigProfs.insert({a.IdNomAsig, Texto(a.NIVEL), Texto(a.CURSO)});
    }
    return {static_cast<int>(lineas.size()), static_cast<int>(asigProfs.size())};
}

// What subject line l holds that the line `nueva` made from a department line replaces or leaves
// empty (its room, activity, building, pupils, connections, connected sessions and conditions,
// and its teacher when another takes it), as the user reads it: "aula A1BA, conexi\xF3n 321,
// profesor ANA". Empty when it holds none of them.
std::string LoQueSePierde(const TLineaAsig &l, const TLineaAsig &nueva)
{
    std::string r;
    const auto con = [&r](const char *clave, const char *defecto, const std::string &valor) {
        if (valor.empty()) return;
        if (!r.empty()) r += ", ";
        r += TextoMensaje(clave, defecto) + " " + valor;
    };
    const auto numero = [](int n, int mayor) { return n >= 1 && n <= mayor ? std::to_string(n) : std::string(); };
    // The buffer is zeroed so the text always has an end, even if CondicionesATexto writes
    // nothing.
    char condiciones[TamTextoCondiciones] = {};
    CondicionesATexto(l.Condiciones, condiciones);
    std::string textoCondiciones = condiciones;
    while (!textoCondiciones.empty() && (textoCondiciones.back() == ' ' || textoCondiciones.back() == '\n' ||
                                         textoCondiciones.back() == '\r'))
        textoCondiciones.pop_back();
    con("SPierdeAula", "aula", Texto(l.AULA));
    con("SPierdeActividad", "actividad", Texto(l.ACTIV));
    con("SPierdeEdificio", "edificio", l.EDIFICIO && l.EDIFICIO != ' ' ? std::string(1, l.EDIFICIO) : "");
    con("SPierdeAlumnos", "alumnos", l.NALUM > 0 ? std::to_string(l.NALUM) : "");
    con("SPierdeConexion", "conexi\xF3n", numero(l.NCON, 999));
    con("SPierdeConexFlex", "conexi\xF3n flexible", numero(l.NCONFLEX, 999));
    con("SPierdeNivelCon", "nivel de conexi\xF3n", numero(l.NIVELCON, 9));
    con("SPierdeSesiCon", "sesiones conectadas", Texto(l.SESICON));
    con("SPierdeCondiciones", "condiciones", textoCondiciones);
    if (Texto(l.PROF) != Texto(nueva.PROF)) con("SPierdeProfesor", "profesor", Texto(l.PROF));
    return r;
}

// Asks before the new lines replace lines that hold what they would lose, naming each such line
// and what it loses; No (the default) keeps every line. True when nothing would be lost or the
// user said Yes.
bool ConfirmarReemplazos(const std::vector<TLineaAsig> &nuevas)
{
    constexpr int MaxNombradas = 15;
    std::set<int> vistas;
    std::string lista;
    int nombradas = 0, mas = 0;
    for (const TLineaAsig &l : nuevas) {
        const int s = LineaDelMismo(l.IdNomAsig, l.IdGrupo);
        if (s < 0 || !vistas.insert(s).second) continue;
        const TLineaAsig &antes = LineasAsig[s];
        const std::string perdido = LoQueSePierde(antes, l);
        if (perdido.empty()) continue;
        if (nombradas == MaxNombradas) {
            ++mas;
            continue;
        }
        lista += Texto(antes.ASIG) + " " + Texto(antes.GRUP) + ": " + perdido + "\n";
        ++nombradas;
    }
    if (nombradas == 0) return true;
    if (mas > 0) lista += FormatearMensaje("SYOtrasLineas", "y %d l\xEDneas m\xE1s", mas) + "\n";
    const std::string texto = TextoMensaje("SReemplazarLineasDepart",
                                           "Estas l\xEDneas de asignaturas se reemplazan y pierden lo "
                                           "que tienen:") +
                              "\n" + lista + TextoMensaje("SReemplazarlas", "\xBFReemplazarlas?");
    return CajaMensaje(texto, TituloAtencion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Each new line replaces the whole record of the slot with the same subject and group, or takes
// the first free slot. Either way its ID becomes its slot, and NumLineasAsig is raised to cover
// it. A line written earlier in this loop is found again by the key, so a repeated pair reuses its
// slot.
void Escribir(const std::vector<TLineaAsig> &nuevas)
{
    for (TLineaAsig l : nuevas) {
        int s = LineaDelMismo(l.IdNomAsig, l.IdGrupo);
        if (s < 0) {
            for (s = 0; s < MaxLineasAsig && LineasAsig[s].ID != NINGUNO; ++s) {
            }
            if (s == MaxLineasAsig) continue;   // counted beforehand: never happens
            if (s + 1 > NumLineasAsig) NumLineasAsig = s + 1;
        }
        l.ID = s;
        LineasAsig[s] = l;
    }
}

// For each marked line of the department with PROFINDET set, finds or creates the teacher's
// subject with the same subject, level and course. It then overwrites all ten teacher IDs, texts
// and counts; GR is not copied. Returns the number of department lines written, which can exceed
// the number of slots used.
int EscribirAsigProfs(const std::string &dep)
{
    int escritas = 0;
    for (int i = 0; i < MaxAsigDepart; ++i) {
        const TAsigDepart &a = AsigDeparts[i];
        if (!EsDelDepartamento(a, dep) || !a.PROFINDET) continue;
        int s = AsigProfDelMismo(a);
        if (s < 0) {
            for (s = 0; s < MaxAsigProf && AsigProfs[s].ID != NINGUNO; ++s) {
            }
            if (s == MaxAsigProf) continue;     // counted beforehand: never happens
            TAsigProf &p = AsigProfs[s];
            p.ID = s;
            Poner(p.ASIG, Texto(a.ASIG));
            p.IdNomAsig = a.IdNomAsig;
            Poner(p.NIVEL, Texto(a.NIVEL));
            Poner(p.CURSO, Texto(a.CURSO));
            if (s + 1 > NumAsigProf) NumAsigProf = s + 1;
        }
        TAsigProf &p = AsigProfs[s];
        for (int j = 0; j < NumProfesLinea; ++j) {
            p.IdProfes[j] = a.IdProfes[j];
            Poner(p.PR[j], Texto(a.PR[j]));
            p.NGR[j] = static_cast<signed char>(a.NGR[j]);
        }
        ++escritas;
    }
    return escritas;
}

} // namespace

// Every marked line is checked, even after an error, so that all faults are listed. Lines are
// built only while no error has been recorded. Any error means nothing is written at all. After
// the checks come, in order, the slot count, the replacement prompt and the writes.
ResultadoCrearAsignaturas CrearAsignaturasDepart(const std::string &dep)
{
    ResultadoCrearAsignaturas r;
    std::vector<TLineaAsig> nuevas;
    VaciarErrores();
    {
        GuardaBandera comprobacion(Tablas().EnComprobacion, 1);
        // Reset so that only this run's faults decide whether anything is written.
        HayErrores = 0;
        // The heading entry takes -1 for both row and item, so it points at no line.
        AnadirError(TextoMensaje("SErrDepart", "EN DEPARTAMENTOS").c_str(), TablaError, -1, -1);
        for (int i = 0; i < MaxAsigDepart; ++i) {
            const TAsigDepart &a = AsigDeparts[i];
            if (!EsDelDepartamento(a, dep)) continue;
            const RevisionDepart revision{a, NLineaAsigDepart[i]};
            std::vector<int> grupos;
            std::vector<int> deProfe[NumProfesLinea];
            if (!RevisarGrupos(revision, grupos, deProfe)) continue;
            RevisarHoras(revision);
            // Building stops at the first error, since anything built after it would be thrown
            // away at the end anyway.
            if (!HayErrores) CrearLineas(a, grupos, deProfe, nuevas);
        }
        if (!HayErrores) {
            const auto [lineas, asigProfs] = HuecosNecesarios(nuevas, dep);
            const int faltanLineas = lineas - HuecosLibres(LineasAsig, MaxLineasAsig);
            const int faltanAsigProfs = asigProfs - HuecosLibres(AsigProfs, MaxAsigProf);
            // Not a fault of one line: the rows point at no line and raise the flag themselves.
            if (faltanLineas > 0) {
                AnadirError(FormatearMensaje("SErrSinHuecoAsigDepart",
                                             "Faltan %d huecos libres para las nuevas asignaturas", faltanLineas)
                                .c_str(),
                            TablaError, -1, -1);
                HayErrores = 1;
            }
            if (faltanAsigProfs > 0) {
                AnadirError(FormatearMensaje("SErrSinHuecoAsigProfDepart",
                                             "Faltan %d huecos libres para las nuevas asignaturas de profesores",
                                             faltanAsigProfs)
                                .c_str(),
                            TablaError, -1, -1);
                HayErrores = 1;
            }
        }
    }
    if (HayErrores) {
        AnadirError(TextoMensaje("SHayErrorDepart", "Hay errores. No se han creado las asignaturas.").c_str(),
                    TablaError, -1, -1);
        r.errores = true;
        return r;
    }
    // With no lines to create, `r` is returned as it stands and no prompt is shown.
    if (nuevas.empty()) return r;
    if (!ConfirmarReemplazos(nuevas)) {
        r.cancelado = true;
        return r;
    }
    Escribir(nuevas);
    r.lineas = static_cast<int>(nuevas.size());
    r.asigProfs = EscribirAsigProfs(dep);
    // These flags are raised only after both arrays have been written.
    DatosModificados = 1;
    DatosSinComprobar = 1;
    SesionesModificadas = 1;
    return r;
}
