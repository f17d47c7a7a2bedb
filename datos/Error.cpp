/*
 * Records the faults found by the data checks and runs the checks of subject names, of groups,
 * teachers and rooms, and of subjects of teachers. Every fault goes through AnadirError, which
 * writes a row to the errors table when there is one and raises HayErrores for slot rows and
 * HayErroresAsig for subject-line rows; AvisarError lets each engine report through once until the
 * set is cleared. Each table check returns at once while ComprobacionesActivas is off, holds
 * EnComprobacion at 1, recounts the slot-to-row map, writes a header row with line -1, then checks
 * slot by slot, trimming blanks in place.
 */
#include "datos/Error.h"

#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "motor/avisos.h"
#include "motor/busquedas.h"
#include "motor/traducir.h"
#include "plataforma/texto.h"
#include "principal/tablastrabajo.h"

#include <cstring>
#include <set>
#include <string>
#include <tuple>

// Raised by AnadirError and cleared only by ReiniciarErrores; VaciarErrores leaves it as it is.
int HayErroresAsig = 0;

namespace {

// Whether the text is the header of the session-line check in the current language. Fetched into
// a buffer of its own, so that the caller's BufferMensaje survives.
bool EsCabeceraAsignaturas(const char *texto)
{
    char cabecera[TamBufferMensaje];
    Traducir("SErrAsig", "EN ASIGNATURAS", cabecera);
    return std::strcmp(cabecera, texto) == 0;
}

void EscribirFila(TTabla &t, const char *texto, const char *tabla, int linea, int item)
{
    // Opens the table when it is closed, so a fault can be written whatever state the table was
    // left in.
    if (!t.Active()) t.Open();
    t.Append();
    t.FieldByName(campo::TABLA)->SetAsString(tabla);
    t.FieldByName(campo::LINEA)->SetAsInteger(linea);
    t.FieldByName(campo::ITEM)->SetAsInteger(item);
    // strnlen caps the copy at AnadirError's width, so a longer text is cut rather than read past.
    t.FieldByName(campo::TEXTO)->SetAsString(std::string(texto, strnlen(texto, AnchoTextoError)));
    t.Post();
}

// The engine's reports written since the table was last emptied. The engine rebuilds its keys
// several times in one check pass and repeats each report at every rebuild; it is listed once.
std::set<std::tuple<std::string, std::string, int, int>> AvisosEscritos;

// A fault of a slot whose row is number `fila` (1-based) of its table.
void Fallo(const std::string &texto, const char *tabla, int fila, int item)
{
    AnadirError(texto.c_str(), tabla, fila - 1, item);
}

// Headers carry line and item -1, so they never raise HayErrores.
void Cabecera(const std::string &texto, const char *tabla) { AnadirError(texto.c_str(), tabla, -1, -1); }

} // namespace

void AnadirError(const char *texto, const char *tabla, int linea, int item)
{
    // Without an errors table nothing is written, but the flags below are still raised.
    if (TTabla *t = Tablas().Errores) EscribirFila(*t, texto, tabla, linea, item);
    if (linea >= 0) HayErrores = 1;
    // The subject-line header is matched by its translated text, so only real faults of ASIG raise
    // the flag.
    if (std::strcmp(tabla, "ASIG") == 0 && !EsCabeceraAsignaturas(texto)) HayErroresAsig = 1;
}

void AvisarError(const char *texto, const char *tabla, int linea, int item)
{
    // insert(...).second is false for a tuple already held, so a repeated report writes nothing.
    if (AvisosEscritos.insert({texto, tabla, linea, item}).second)
        AnadirError(texto, tabla, linea, item);
}

void ReiniciarErrores()
{
    // Leaves the errors table and HayErrores untouched.
    HayErroresAsig = 0;
    AvisosEscritos.clear();
}

void VaciarErrores()
{
    AvisosEscritos.clear();
    // Emptied while closed, then reopened with a new row appended.
    if (TTabla *t = Tablas().Errores) {
        t->Close();
        t->EmptyTable();
        t->Open();
        t->Append();
    }
    HayErrores = 0;
}

// --- Subject names ---------------------------------------------------------------------------

void ComprobarNombresAsig()
{
    if (!ComprobacionesActivas) return;
    // The guard holds EnComprobacion at 1 for the whole check.
    GuardaBandera comprobando(Tablas().EnComprobacion, 1);
    // Refills FilaNomAsig, the table row number of each slot, which the messages below quote.
    RecontarFilas(Tablas().NomAsg, FilaNomAsig, MaxNomAsig);
    GuardaControles controles(Tablas().Errores);
    Cabecera(TextoMensaje("SErrNomAsig", "EN NOMBRES DE ASIGNATURAS"), "NOMASG");
    // Stops at NumNomAsig or MaxNomAsig, whichever is lower.
    for (int s = 0; s < NumNomAsig && s < MaxNomAsig; ++s) ComprobarLineaNomAsig(s);
}

void ComprobarLineaNomAsig(int hueco)
{
    // Out-of-range slots are ignored, so a caller may pass any index.
    if (hueco < 0 || hueco >= MaxNomAsig) return;
    TNomAsig &a = NomAsigs[hueco];
    if (a.ID == NINGUNO) return;
    // Trimmed in place, so the stored abbreviation and name lose their blanks.
    QuitarBlancos(a.ABREV);
    QuitarBlancos(a.NOMBRE);
    const int fila = FilaNomAsig[hueco];
    if (Vacio(a.ABREV))
        Fallo(FormatearMensaje("SErrSinNomAsig", "Sin abreviatura en l\xEDnea n\xBA %d", fila), "NOMASG",
              fila, 0);
    if (BuscarNomAsig(a.ABREV, a.ID) != NINGUNO)
        Fallo(FormatearMensaje("SErrAbrevRep", "Abreviatura repetida en n\xBA %d", fila), "NOMASG", fila,
              0);
    // The weight must lie in 1..5; 0 or 6 gives a fault on item 2.
    if (a.POND < 1 || a.POND > 5)
        Fallo(FormatearMensaje("SErrPond", "Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA %d (entre 1 y 5)",
                         fila),
              "NOMASG", fila, 2);
}

// --- Groups, teachers and rooms ------------------------------------------------------------------

namespace {

// Everything a check of one resource class needs: its array, count, table, slot-to-row map,
// message key and default header, the table name given to faults, and whether the group fields are
// checked.
struct DatosClase {
    TRecurso *recursos;
    int *cuenta;
    TTabla *tabla;
    int *mapa;
    const char *clave, *cabecera, *tablaError;
    bool grupos;
};

bool Clase(const char *nombre, DatosClase &d)
{
    const TablasDatos &t = Tablas();
    // Names are matched ignoring case, so "grup" or "PROF" also select a class.
    if (texto::CompararSinMayusculas(nombre, "Grup") == 0)
        d = {Grupos, &NumGrupos, t.Grup, FilaGrup, "SErrGrup", "EN GRUPOS:", "GRUPOS", true};
    else if (texto::CompararSinMayusculas(nombre, "Prof") == 0)
        d = {Profes, &NumProfes, t.Prof, FilaProf, "SErrProf", "EN PROFESORES:", "PROFES", false};
    else if (texto::CompararSinMayusculas(nombre, "Aula") == 0)
        d = {Aulas, &NumAulas, t.Aula, FilaAula, "SErrAula", "EN AULAS:", "AULAS", false};
    else
        return false;
    return true;
}

// strchr would also find the terminating NUL, so '\0' is excluded first.
bool MarcaValida(char c) { return c != '\0' && std::strchr(".pxzoad", c); }

void ComprobarRecurso(const DatosClase &d, int s)
{
    TRecurso &r = d.recursos[s];
    if (r.ID == NINGUNO) return;
    QuitarBlancos(r.ABREV);
    const int fila = d.mapa[s];
    // Every fault of a resource is written with item -1.
    auto fallo = [&](const char *clave, DefectoMensaje<int> defecto) {
        Fallo(FormatearMensaje(clave, defecto, fila), d.tablaError, fila, -1);
    };
    if (Vacio(r.ABREV)) fallo("SErrSinAbrev", "N\xBA %d sin abreviatura");
    if (d.grupos) {
        if (Vacio(r.NIVEL)) fallo("SErrGrupSinNivel", "Grupo n\xBA %d sin nivel");
        if (Vacio(r.CURSO)) fallo("SErrGrupSinCurso", "Grupo n\xBA %d sin curso");
        if (Vacio(r.GRUPO)) fallo("SErrGrupSinGrupo", "Grupo n\xBA %d sin grupo");
    }
    // The search takes its count through PNumRecursos, which ComprobarTabla points at this class's
    // count; slot s itself is excluded.
    if (BuscarRecurso(d.recursos, r.ABREV, s) < INDETERMINADO)
        fallo("SErrAbrevRep", "Abreviatura repetida en n\xBA %d");
    // Two cells per day and hour, capped by the week's cells: 5 days of 6 hours give 60.
    const int celdas = NumDias * NumHoras * 2;
    for (int c = 0; c < celdas && c < NumCeldasSemana; ++c) {
        if (MarcaValida(r.Cuadro[c])) continue;
        // One fault per bad cell; resetting it to '.' keeps the next check from reporting it
        // again.
        fallo("SErrCaracIncorr", "Caracter incorrecto en el cuadro horario N\xBA %d");
        r.Cuadro[c] = '.';
    }
}

} // namespace

int ComprobarTabla(const char *nombre, int indice)
{
    if (!ComprobacionesActivas) return 0;
    DatosClase d;
    // An unknown class name returns 1, as a fault would.
    if (!Clase(nombre, d)) return 1;
    GuardaBandera comprobando(Tablas().EnComprobacion, 1);
    // Without an open table (no data module) the array alone tells whether there is anything.
    const bool abierta = d.tabla && d.tabla->Active();
    // An empty class returns 0 without even a header row.
    if (abierta ? d.tabla->IsEmpty() : *d.cuenta == 0) return 0;
    PNumRecursos = d.cuenta;
    // The map of all three classes is bounded by MaxGrupos.
    RecontarFilas(d.tabla, d.mapa, MaxGrupos);
    GuardaControles controles(Tablas().Errores);
    Cabecera(TextoMensaje(d.clave, d.cabecera) + " ", d.tablaError);
    // Cleared after the header so the result reflects only this pass, though it also drops flags
    // raised by earlier checks.
    HayErrores = 0;
    // A negative index checks every slot; index 4 checks slot 4 only.
    const int desde = indice < 0 ? 0 : indice;
    const int hasta = indice < 0 ? *d.cuenta : indice + 1;
    for (int s = desde; s < hasta && s < MaxGrupos; ++s) ComprobarRecurso(d, s);
    return HayErrores ? 1 : 0;
}

// --- Subjects of teachers ------------------------------------------------------------------------

namespace {

bool HayNivelCurso(const TAsigProf &a)
{
    // True when any group in use has the row's level and course.
    for (int g = 0; g < NumGrupos; ++g)
        if (Grupos[g].ID != NINGUNO && Iguales(Grupos[g].NIVEL, a.NIVEL) &&
            Iguales(Grupos[g].CURSO, a.CURSO))
            return true;
    return false;
}

// The first subjects-of-teachers slot in use of that subject, level and course, else -1.
int AsigProfDe(const char *asig, const TRecurso &grupo)
{
    for (int j = 0; j < NumAsigProf; ++j) {
        const TAsigProf &a = AsigProfs[j];
        if (a.ID != NINGUNO && std::strncmp(a.ASIG, asig, sizeof a.ASIG) == 0 &&
            Iguales(a.NIVEL, grupo.NIVEL) && Iguales(a.CURSO, grupo.CURSO))
            return j;
    }
    return -1;
}

// How many '*' subject lines each subjects-of-teachers slot serves: per line, the first of its
// groups (by abbreviation) whose level and course have a slot of the line's subject.
void ContarLineasIndeterminadas(int *contador)
{
    for (int l = 0; l < NumLineasAsig; ++l) {
        const TLineaAsig &linea = LineasAsig[l];
        // Only lines whose teacher begins with '*' are counted.
        if (linea.ID == NINGUNO || linea.PROF[0] != '*') continue;
        for (int g = 0; g < NumGrupos; ++g) {
            // Abbreviations are compared on their first 5 characters.
            if (Grupos[g].ID == NINGUNO || std::strncmp(Grupos[g].ABREV, linea.GRUP, 5) != 0)
                continue;
            const int j = AsigProfDe(linea.ASIG, Grupos[g]);
            if (j >= 0) {
                ++contador[j];
                // Each line counts towards one slot at most, the one of its first matching group.
                break;
            }
        }
    }
}

void ComprobarColumnas(TAsigProf &a, int fila, int contado)
{
    int suma = 0;
    // The sum takes all ten columns, even those with no positive count.
    for (int c = 0; c < 10; ++c) suma += a.NGR[c];
    for (int c = 0; c < 10; ++c) {
        QuitarBlancos(a.PR[c]);
        // A column with no positive group count needs no teacher.
        if (a.NGR[c] <= 0) continue;
        if (Vacio(a.PR[c])) {
            Fallo(FormatearMensaje("SErrSinProfCol", "Sin profesor en columna %d, l\xEDnea %d.", c + 1,
                             fila),
                  "ASIGPROF", fila, 0);
            continue;
        }
        // Points the search at the teachers' count before looking up a teacher.
        PNumRecursos = &NumProfes;
        if (BuscarRecurso(Profes, a.PR[c], -1) == NINGUNO)
            Fallo(FormatearMensaje("SErrProfDescCol", "Profesor desconocido en columna %d l\xEDnea %d.",
                             c + 1, fila),
                  "ASIGPROF", fila, 1);
    }
    // Columns of 2 and 1 groups against 3 counted lines pass; against 4 the fault quotes 3 and 4.
    if (contado != suma)
        Fallo(FormatearMensaje("SErrSimGrupIncorr",
                         "Suma de grupos en l\xEDnea %d incorrecto (puestos: %d; en asignaturas:%d)",
                         fila, suma, contado),
              "ASIGPROF", fila, 0);
}

// Each slot must share out among its teachers as many groups as there are '*' subject lines of
// its subject in groups of its level and course.
void ComprobarGruposAsigProf()
{
    static int contador[MaxAsigProf];
    // The static counts are zeroed on every call.
    std::memset(contador, 0, sizeof contador);
    ContarLineasIndeterminadas(contador);
    for (int j = 0; j < NumAsigProf && j < MaxAsigProf; ++j)
        if (AsigProfs[j].ID != NINGUNO) ComprobarColumnas(AsigProfs[j], FilaAsigProf[j], contador[j]);
}

} // namespace

void ComprobarAsigProf()
{
    if (!ComprobacionesActivas) return;
    GuardaBandera comprobando(Tablas().EnComprobacion, 1);
    RecontarFilas(Tablas().AsigProf, FilaAsigProf, MaxAsigProf);
    GuardaControles controles(Tablas().Errores);
    Cabecera(TextoMensaje("SErrAsigProf", "EN ASIGNATURAS DE PROFESORES"), "ASIGPROF");
    for (int s = 0; s < NumAsigProf && s < MaxAsigProf; ++s) ComprobarLineaAsigProf(s);
}

void ComprobarLineaAsigProf(int hueco)
{
    // Out-of-range slots are ignored, as for the subject names.
    if (hueco < 0 || hueco >= MaxAsigProf) return;
    TAsigProf &a = AsigProfs[hueco];
    if (a.ID == NINGUNO) return;
    QuitarBlancos(a.ASIG);
    QuitarBlancos(a.NIVEL);
    QuitarBlancos(a.CURSO);
    const int fila = FilaAsigProf[hueco];
    auto fallo = [&](const char *clave, DefectoMensaje<int> defecto, int item) {
        Fallo(FormatearMensaje(clave, defecto, fila), "ASIGPROF", fila, item);
    };
    if (Vacio(a.ASIG)) fallo("SErrSinAsig", "Sin asignatura en l\xEDnea n\xBA %d", 0);
    if (Vacio(a.NIVEL)) fallo("SErrSinNivel", "Sin nivel en l\xEDnea n\xBA %d", 1);
    if (Vacio(a.CURSO)) fallo("SErrSinCurso", "Sin curso en l\xEDnea n\xBA %d", 2);
    // Existence is checked only for a non-empty subject, so a blank one gives a single fault.
    if (!Vacio(a.ASIG) && BuscarNomAsig(a.ASIG, -1) == NINGUNO)
        fallo("SErrNoExistAsig", "No existe asignatura de l\xEDnea n\xBA %d", 0);
    if (!HayNivelCurso(a)) fallo("SErrNoExistNivCur", "No existe Nivel/Curso de l\xEDnea n\xBA %d", 1);
    int suma = 0;
    bool sinProfesor = true;
    for (int c = 0; c < 10; ++c) {
        suma += a.NGR[c];
        if (!Vacio(a.PR[c])) sinProfesor = false;
    }
    if (suma <= 0)
        fallo("SErrSinNGrup", "No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA %d", 0);
    if (sinProfesor)
        fallo("SErrSinProf", "No se ha asignado ning\xFAn profesor en l\xEDnea n\xBA %d", 0);
    // Checking the last slot also runs the group-count check over every slot, so a full pass ends
    // with it.
    if (hueco == NumAsigProf - 1) ComprobarGruposAsigProf();
}
