// The check of the session lines: known references, the '*' rules, hours and their split, type,
// normal and flexible connections and the connected-session pattern.

#include "datos/Error.h"

#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/traducir.h"

#include <cstring>

namespace {

// Counted as one half hour by SumaCaracteres. Its presence in NHORAS, SESI or SESICON makes
// ComprobarLineaAsig turn UsarMediasHoras on.
constexpr char Media = '\xBD';   // '½'
// Bounds every pattern walk in this file. CuentaItems and LongitudTotal read at most this many
// positions, and SesionesConexEncajan copies at most this many characters into buffers one byte
// longer, so the copies stay terminated.
constexpr int AnchoPatron = 28;

// A connection number or level counts as given only when it differs from NINGUNO. The range tests
// below apply only to given values.
bool Puesto(short v) { return v != NINGUNO; }
// '.', '(' and ')' are marks in a pattern, not session lengths.
bool EsEspecial(char c) { return c == '.' || c == '(' || c == ')'; }
template <std::size_t N> bool Contiene(const char (&t)[N], char c)
{
    // strnlen limits the search to the array's size, so a field filled to its last byte with no
    // terminator is still searched only inside the array.
    return std::memchr(t, c, strnlen(t, N)) != nullptr;
}

// Sum over the characters of a pattern: '½' 1, '.', '(' and ')' nothing (when saltarEspeciales),
// any other character c 2 x (c - '0').
int SumaCaracteres(const char *patron, bool saltarEspeciales)
{
    // The result is in half hours and is compared with Revision::h. Example: "21½" gives 2×2 + 2×1
    // + 1 = 7. ComprobarHoras passes false, so there the marks are not skipped.
    int suma = 0;
    for (const char *p = patron; *p; ++p) {
        if (*p == Media) suma += 1;
        else if (!(saltarEspeciales && EsEspecial(*p))) suma += 2 * (*p - '0');
    }
    return suma;
}

// The items of a pattern read before the first item of no length or the end.
int CuentaItems(const char *patron)
{
    int n = 0;
    // Counting stops at the first position where LongitudEnPatron gives zero or one of the marks,
    // or after AnchoPatron positions. ComprobarHoras faults a count of 15 or more.
    for (char v; n < AnchoPatron && (v = LongitudEnPatron(patron, n)) != 0 && !EsEspecial(v);) ++n;
    return n;
}

// The sum of the lengths of a pattern's items, '.', '(' and ')' counting nothing.
int LongitudTotal(const char *patron)
{
    int suma = 0;
    for (int n = 0; n < AnchoPatron; ++n) {
        const char v = LongitudEnPatron(patron, n);
        if (v == 0) break;
        // Each length is read as an unsigned byte, so the sum only grows.
        if (!EsEspecial(v)) suma += static_cast<unsigned char>(v);
    }
    return suma;
}

// Whether every connected session is one of the line's sessions, each session serving once and
// half-hour sessions paired first.
bool SesionesConexEncajan(const char *sesi, const char *sesicon)
{
    // Zero-filled local copies, cut to AnchoPatron. The '*' claims written below then change only
    // these copies, never the line.
    char s[AnchoPatron + 1] = {}, c[AnchoPatron + 1] = {};
    std::memcpy(s, sesi, strnlen(sesi, AnchoPatron));
    std::memcpy(c, sesicon, strnlen(sesicon, AnchoPatron));
    const int ns = static_cast<int>(std::strlen(s)), nc = static_cast<int>(std::strlen(c));
    // First pass: each '½' in the connected pattern, taken with the character before it, claims
    // the first digit-'½' pair in the sessions with the same digit, and all four characters become
    // '*'. Example: sessions "1½2" and connected "1½" give c[1] = '½', and it matches at j = 1
    // because s[0] == c[0] == '1'.
    for (int i = 1; i < nc; ++i) {
        if (c[i] != Media) continue;
        for (int j = 1; j < ns; ++j) {
            if (s[j] == Media && s[j - 1] == c[i - 1]) {
                s[j - 1] = s[j] = c[i - 1] = c[i] = '*';
                break;
            }
        }
    }
    // Second pass: each connected character still unclaimed, and not a mark, claims the first
    // equal session that is still free. Example: sessions "22" and connected "2.2" let the first
    // '2' claim s[0], skip the '.', and let the second '2' claim s[1].
    for (int i = 0; i < nc; ++i) {
        if (c[i] == '*' || c[i] == Media || EsEspecial(c[i])) continue;
        for (int j = 0; j < ns; ++j) {
            if (s[j] == c[i]) {
                s[j] = c[i] = '*';
                break;
            }
        }
    }
    // Any character left unclaimed, including a '½' that found no matching pair, is a connected
    // session that the line does not have. An empty connected pattern passes.
    for (int i = 0; i < nc; ++i)
        if (c[i] != '*' && !EsEspecial(c[i])) return false;
    return true;
}

// False for the empty text, so an empty connected pattern is never reported here.
bool SoloPuntos(const char *t)
{
    if (!*t) return false;
    for (; *t; ++t)
        if (*t != '.') return false;
    return true;
}

// The state of one line's check: the line, its slot and row number, its hours in half hours.
struct Revision {
    TLineaAsig &l;
    int s;
    // The row number the sessions table shows for this slot, from RecontarLineas.
    int fila;
    // The line's hours in half hours (HorasAMedias of NHORAS). SESI's sum and the hour range are
    // checked against it.
    int h;

    void Fallo(const std::string &texto, int item) const
    {
        // The row goes in as LINEA fila - 1, which is at least 0 for every shown row. Through
        // AnadirError this sets HayErrores, and because TABLA is "ASIG" it also sets
        // HayErroresAsig.
        AnadirError(texto.c_str(), "ASIG", fila - 1, item);
    }
    void Fallo(const char *clave, DefectoMensaje<int> defecto, int item) const
    {
        // The message key is translated with its default text, and the line's row number fills the
        // %d.
        Fallo(FormatearMensaje(clave, defecto, fila), item);
    }
    // The first other slot in use below NumLineasAsig that meets the condition, else -1.
    template <typename F> int OtraLinea(F condicion, bool incluirPropia = false) const
    {
        // Only slots below NumLineasAsig are searched. Free slots are skipped, and the line's own
        // slot is skipped unless incluirPropia is true.
        for (int o = 0; o < NumLineasAsig; ++o)
            if ((incluirPropia || o != s) && LineasAsig[o].ID != NINGUNO && condicion(LineasAsig[o]))
                return o;
        return -1;
    }
};

// Tests 1 to 8: the subject, activity, group, teacher and room.
void ComprobarReferencias(const Revision &r)
{
    const TLineaAsig &l = r.l;
    if (BuscarNomAsig(l.ASIG, -1) == NINGUNO)
        r.Fallo("SErrAsigDesc", "Asignatura desconocida en l\xEDnea n\xBA %d", 0);
    // An activity must name a known subject whose ACTIV flag is nonzero. An empty activity is not
    // tested.
    if (!Vacio(l.ACTIV)) {
        const int a = BuscarNomAsig(l.ACTIV, -1);
        if (a == NINGUNO || NomAsigs[a].ACTIV == 0)
            r.Fallo("SErrActivDesc", "Actividad desconocida en l\xEDnea n\xBA %d", 0);
    }
    // PNumRecursos is set to the count of the array searched next before each BuscarRecurso call:
    // groups here, then teachers, then rooms.
    PNumRecursos = &NumGrupos;
    if (!Vacio(l.GRUP) && BuscarRecurso(Grupos, l.GRUP, -1) == NINGUNO)
        r.Fallo("SErrGrupDesc", "Grupo desconocido en l\xEDnea n\xBA %d", 1);
    PNumRecursos = &NumProfes;
    if (!Vacio(l.PROF) && BuscarRecurso(Profes, l.PROF, -1) == NINGUNO)
        r.Fallo("SErrProfDesc", "Profesor desconocido en l\xEDnea n\xBA %d", 2);
    // Any teacher text of two or more characters that contains a '*' (e.g. "P*") is faulted. The
    // lone "*" passes this test and is faulted only when it has no group.
    const bool profIndet = Contiene(l.PROF, '*');
    if (profIndet && std::strlen(l.PROF) >= 2)
        r.Fallo("SErrProfIndet", "Profesor indeterminado (prohibido 'P*' p.ej.) en l\xEDnea n\xBA %d",
                2);
    if (std::strcmp(l.PROF, "*") == 0 && Vacio(l.GRUP))
        r.Fallo("SErrProfIndet2", "Profesor indeterminado y sin grupo en l\xEDnea n\xBA %d", 2);
    if (Contiene(l.GRUP, '*'))
        r.Fallo("SErrGrupIndet", "Grupo indeterminado (prohibido 'G*' p.ej.) en l\xEDnea n\xBA %d", 2);
    PNumRecursos = &NumAulas;
    if (!Vacio(l.AULA) && BuscarRecurso(Aulas, l.AULA, -1) == NINGUNO)
        r.Fallo("SErrAulaDesc", "Aula desconocida en l\xEDnea n\xBA %d", 3);
}

// Tests 9 to 13: hours, split and type.
void ComprobarHoras(const Revision &r)
{
    const TLineaAsig &l = r.l;
    // The upper bound is the whole week in half hours. Example: 5 days × 6 hours gives 60.
    if (r.h < 1 || r.h > NumDias * NumHoras * 2)
        r.Fallo("SErrNHIncorr", "N\xBA de horas incorrecto en l\xEDnea n\xBA %d", 4);
    // Every '½' needs a digit before it, so "½1" and "1½½" are both faulted.
    if (l.SESI[0] == Media || std::strstr(l.SESI, "\xBD\xBD"))
        r.Fallo(TextoMensaje("SErrAntesDe",
                              "En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)"),
                4);
    // Example: SESI "21½" sums to 7, so it matches only a line whose NHORAS converts to 7 half
    // hours.
    if (SumaCaracteres(l.SESI, false) != r.h)
        r.Fallo("SErrTotSes", "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA %d", 5);
    if (CuentaItems(l.SESI) >= 15)
        r.Fallo("SErrDemaSes", "Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA %d", 5);
    // Only an empty type, 'G' or 'B' is accepted.
    if (l.TIPO != '\0' && l.TIPO != 'G' && l.TIPO != 'B')
        r.Fallo("SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA %d", 6);
}

// Tests 14 to 19: the ranges of the connection numbers and levels and their pairing.
void ComprobarNumerosConexion(const Revision &r)
{
    const TLineaAsig &l = r.l;
    if (Puesto(l.NCON) && (l.NCON < 1 || l.NCON > 999))
        r.Fallo("SErrNConIncorr",
                "N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA %d", 8);
    if (Puesto(l.NCONFLEX) && (l.NCONFLEX < 1 || l.NCONFLEX > 999))
        r.Fallo("SErrNConFlexIncorr",
                "N\xBA de conexi\xF3n flexible incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea "
                "n\xBA %d",
                8);
    if (Puesto(l.NIVELCON) && (l.NIVELCON < 1 || l.NIVELCON > 9))
        r.Fallo("SErrNivConIncorr",
                "Nivel de conexi\xF3n incorrecto (nivel<1 o nivel>9) en l\xEDnea n\xBA %d", 8);
    // Tests 17 and 18 together require the level and the flexible number to be given as a pair.
    if (Puesto(l.NIVELCON) && !Puesto(l.NCONFLEX))
        r.Fallo("SErrNivSinNconF",
                "Hay nivel de conexi\xF3n sin n\xBA de conexi\xF3n flexible en l\xEDnea n\xBA %d", 8);
    if (Puesto(l.NCONFLEX) && !Puesto(l.NIVELCON))
        r.Fallo("SErrConFSinNiv", "N\xBA de conexi\xF3n flexible sin nivel en l\xEDnea n\xBA %d", 8);
    // Dots in the connected pattern are rejected only when both the flexible number and the level
    // are given.
    if (Puesto(l.NCONFLEX) && Puesto(l.NIVELCON) && Contiene(l.SESICON, '.'))
        r.Fallo("SErrNoPtosFlex",
                "No se puede poner puntos en conexi\xF3n flexible - l\xEDnea n\xBA %d", 8);
}

// The level total of test 21: the connected lengths of the lines up to this one at this level of
// this flexible connection, in units of placement.
double TotalNivel(const Revision &r)
{
    // Only slots 0 to r.s are summed. The fault therefore appears on the line where the level's
    // total first exceeds the block's columns, and on every later line at that level. Example: two
    // lines of length 4 with CeldasUnidad() equal to 2 give 4.0.
    int suma = 0;
    for (int o = 0; o <= r.s; ++o) {
        const TLineaAsig &x = LineasAsig[o];
        if (x.ID != NINGUNO && x.NCONFLEX == r.l.NCONFLEX && x.NIVELCON == r.l.NIVELCON)
            suma += LongitudTotal(x.SESICON);
    }
    return static_cast<double>(suma) / CeldasUnidad();
}

bool ConAmbas(const TLineaAsig &x) { return Puesto(x.NCONFLEX) && Puesto(x.NCON); }

// Tests 20 to 22: the level of a line in a flexible connection.
void ComprobarNivelFlexible(const Revision &r)
{
    const TLineaAsig &l = r.l;
    // The lambdas below call the line test through this local copy.
    auto conAmbas = ConAmbas;
    const bool ambas = conAmbas(l);
    // Two lines of one normal connection at one level of one flexible connection.
    if (ambas) {
        // The message names the normal and flexible numbers of the other line that was found.
        const int o = r.OtraLinea([&](const TLineaAsig &x) {
            return conAmbas(x) && x.NCON == l.NCON && x.NCONFLEX == l.NCONFLEX &&
                   x.NIVELCON == l.NIVELCON;
        });
        if (o >= 0)
            r.Fallo(FormatearMensaje("SErrIgualNivCon",
                               "Igual nivel en la conexi\xF3n %d dentro de conexi\xF3n flexible %d "
                               "en l\xEDnea n\xBA %d",
                               LineasAsig[o].NCON, LineasAsig[o].NCONFLEX, r.fila),
                    8);
    }
    // The range guard comes before indexing BloquesConex. An out-of-range NCONFLEX is reported by
    // test 15 and is still present when this code runs.
    if (l.NCONFLEX >= 1 && l.NCONFLEX <= 999 &&
        TotalNivel(r) > BloquesConex[l.NCONFLEX].NumColumnas)
        r.Fallo(FormatearMensaje("SErrDemasHorasNiv",
                           "Demasiadas horas en el nivel %d de la conexi\xF3n flexible %d en "
                           "l\xEDnea n\xBA %d",
                           l.NIVELCON, l.NCONFLEX, r.fila),
                8);
    // Any teacher starting with '*' is faulted inside a flexible connection.
    if (l.PROF[0] == '*')
        r.Fallo("SErrProfIndetConF",
                "Profesor indeterminado usado en conexi\xF3n flexible en l\xEDnea n\xBA %d", 8);
}

// Tests 23 to 28: the normal connections inside and outside a flexible one.
void ComprobarNormalEnFlexible(const Revision &r)
{
    const TLineaAsig &l = r.l;
    auto conAmbas = ConAmbas;
    const bool ambas = conAmbas(l);
    constexpr DefectoMensaje<int, int> textoNUsa =
        "Conexi\xF3n %d usada como conexi\xF3n normal y como conexi\xF3n flexible en l\xEDnea n\xBA %d";
    // The own line is searched too, so a line whose NCON equals its NCONFLEX (e.g. both 5) is
    // faulted. No other line can match when NCON is not given, because the lines searched always
    // have NCONFLEX given.
    if (r.OtraLinea([&](const TLineaAsig &x) { return conAmbas(x) && x.NCONFLEX == l.NCON; }, true) >= 0)
        r.Fallo(FormatearMensaje("SErrNUsaConConF", textoNUsa, l.NCON, r.fila), 8);
    if (ambas) {
        // Two lines of the same normal connection inside a flexible connection may not share a
        // level.
        if (r.OtraLinea([&](const TLineaAsig &x) {
                return conAmbas(x) && x.NCON == l.NCON && x.NIVELCON == l.NIVELCON;
            }) >= 0)
            r.Fallo(FormatearMensaje("SErr2AsigNivelCon",
                               "Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible %d "
                               "en l\xEDnea n\xBA %d",
                               l.NCONFLEX, r.fila),
                    8);
        const int total = LongitudTotal(l.SESICON);
        // Every line of the same normal connection, with both numbers given, must have the same
        // total connected length as this one.
        if (r.OtraLinea([&](const TLineaAsig &x) {
                return conAmbas(x) && x.NCON == l.NCON && LongitudTotal(x.SESICON) != total;
            }) >= 0)
            r.Fallo("SErrAsigIgualNSes",
                    "Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. "
                    "L\xEDnea n\xBA %d",
                    8);
    }
    constexpr DefectoMensaje<int, int, int> textoDentroFuera =
        "Conex. normal %d usada dentro y fuera de conex. flexible %d. L\xEDnea n\xBA %d";
    // Any line of this normal connection that has a different flexible number, or none, is
    // faulted.
    if (ambas && r.OtraLinea([&](const TLineaAsig &x) {
            return Puesto(x.NCON) && x.NCON == l.NCON && x.NCONFLEX != l.NCONFLEX;
        }, true) >= 0)
        r.Fallo(FormatearMensaje("SErrNConFlexNoFlex", textoDentroFuera, l.NCON, l.NCONFLEX, r.fila), 8);
    // Any line that uses this normal number without a flexible connection is faulted. The own line
    // never matches, because this check runs only when NCONFLEX is given.
    if (r.OtraLinea([&](const TLineaAsig &x) {
            return Puesto(x.NCON) && !Puesto(x.NCONFLEX) && x.NCON == l.NCON;
        }, true) >= 0)
        r.Fallo(FormatearMensaje("SErrNConFlexNoFlex", textoDentroFuera, l.NCON, l.NCONFLEX, r.fila), 8);
    // A line whose normal number equals this flexible number is faulted, the own line included
    // (e.g. NCON and NCONFLEX both 7).
    if (r.OtraLinea([&](const TLineaAsig &x) { return x.NCON == l.NCONFLEX; }, true) >= 0)
        r.Fallo(FormatearMensaje("SErrNUsaConConF", textoNUsa, l.NCONFLEX, r.fila), 8);
}

// Tests 29 to 33: the connected-session pattern.
void ComprobarSesionesConex(const Revision &r)
{
    const TLineaAsig &l = r.l;
    const bool conexion = Puesto(l.NCON) || Puesto(l.NCONFLEX);
    // A connection number and a connected pattern must come together. Tests 29 and 30 fault either
    // one without the other.
    if (Vacio(l.SESICON) && conexion)
        r.Fallo("SErrConexSinSes",
                "Hay n\xBA de conexi\xF3n y no hay sesiones conectadas en l\xEDnea n\xBA %d", 8);
    if (!Vacio(l.SESICON) && !conexion)
        r.Fallo("SErrSesSinConex",
                "Hay sesiones conectadas y no hay n\xBA de conexi\xF3n en l\xEDnea n\xBA %d", 8);
    // For the '*' teacher, the connected pattern, with its marks skipped, must add up to the
    // line's half hours.
    if (std::strcmp(l.PROF, "*") == 0 && !Vacio(l.SESICON) && SumaCaracteres(l.SESICON, true) != r.h)
        r.Fallo("SErrTotSesDif",
                "Total de sesiones conectadas diferente de n\xBA de horas (y profesor *). L\xEDnea "
                "n\xBA %d",
                5);
    constexpr DefectoMensaje<int> textoIncorr = "Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA %d";
    if (!SesionesConexEncajan(l.SESI, l.SESICON)) r.Fallo("SErrSesConexIncorr", textoIncorr, 8);
    // A pattern made only of dots passes SesionesConexEncajan, because no non-mark character is
    // left unclaimed, so it is faulted separately.
    if (SoloPuntos(l.SESICON)) r.Fallo("SErrSesConexIncorr", textoIncorr, 8);
}

// Test 34: a '*' teacher needs a subjects-of-teachers line for the level and course of each
// group the line names.
void ComprobarProfIndeterminado(const Revision &r)
{
    const TLineaAsig &l = r.l;
    if (l.PROF[0] != '*') return;
    // Each group whose abbreviation matches the line's group needs a subjects-of-teachers line
    // with the same subject, level and course. Each matching group that has none writes its own
    // fault.
    for (int g = 0; g < NumGrupos; ++g) {
        const TRecurso &grupo = Grupos[g];
        if (grupo.ID == NINGUNO || !Iguales(grupo.ABREV, l.GRUP)) continue;
        bool definido = false;
        for (int j = 0; j < NumAsigProf && !definido; ++j) {
            const TAsigProf &a = AsigProfs[j];
            definido = a.ID != NINGUNO && Iguales(a.ASIG, l.ASIG) && Iguales(a.NIVEL, grupo.NIVEL) &&
                       Iguales(a.CURSO, grupo.CURSO);
        }
        if (!definido)
            r.Fallo("SErrProfNoDef",
                    "Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA %d", 8);
    }
}

// Tests 35 and 36: the parentheses of the connected-session pattern.
void ComprobarParentesis(const Revision &r)
{
    const char *c = r.l.SESICON;
    // Only the last '(' and the last ')' are located.
    const char *abre = std::strrchr(c, '('), *cierra = std::strrchr(c, ')');
    // Faulted when there is a '(' but no ')' anywhere in the pattern.
    if (abre && !cierra)
        r.Fallo("SErrFaltParent", "Falta cierre de par\xE9ntesis en l\xEDnea n\xBA %d", 2);
    // Faulted when the last ')' comes right after the last '(', as in "2()".
    if (abre && cierra && cierra == abre + 1)
        r.Fallo("SErrParentVac", "Par\xE9ntesis vac\xEDo en l\xEDnea n\xBA %d", 2);
}

// The row numbers of the lines while there are no work records (no connection keys built yet):
// the slot's row in array order unless the walk of the sessions table says otherwise.
int FilaSinTrabajo[MaxLineasAsig];

// Step 3: the row numbers of the lines as the sessions table shows them.
void RecontarLineas()
{
    // Without work records, each slot first gets row s + 1. This stays its row when there is no
    // active sessions table to walk.
    if (!AuxLineasAsig)
        for (int s = 0; s < MaxLineasAsig; ++s) FilaSinTrabajo[s] = s + 1;
    TTabla *t = Tablas().Asig;
    if (!t || !t->Active()) return;
    t->FlushBuffers();
    // RecorrerFilas reports each slot's shown row. The row is stored in the work record when there
    // are work records, else in FilaSinTrabajo.
    RecorrerFilas(t, MaxLineasAsig, [](int id, int fila) {
        if (AuxLineasAsig) AuxLineasAsig[id].FilaTabla = fila;
        else FilaSinTrabajo[id] = fila;
    });
}

void RecontarNumLineasAsig()
{
    NumLineasAsig = 0;
    // Scans down from the top, so NumLineasAsig becomes one past the highest used slot, or 0 when
    // every slot is free. Example: slots 0 and 3 in use give 4, and free slots 1 and 2 are skipped
    // later.
    for (int s = MaxLineasAsig - 1; s >= 0; --s) {
        if (LineasAsig[s].ID != NINGUNO) {
            NumLineasAsig = s + 1;
            break;
        }
    }
}

} // namespace

void ComprobarAsignaturas()
{
    if (!ComprobacionesActivas) return;
    // Holds EnComprobacion at 1 for the whole check and restores it on every return.
    GuardaBandera comprobando(Tablas().EnComprobacion, 1);
    if (TTabla *e = Tablas().AsigEstruct; e && e->Active()) e->FlushBuffers();
    // Row numbers are refreshed before any line is tested, because every fault row carries the
    // line's shown row.
    RecontarLineas();
    // Cleared before the header is written. The header row itself never sets the flag, so after
    // the loop the flag reflects only line faults.
    HayErroresAsig = 0;
    {
        GuardaControles controles(Tablas().Errores);
        // LINEA -1 keeps the header from setting HayErrores.
        AnadirError(TextoMensaje("SErrAsig", "EN ASIGNATURAS").c_str(), "ASIG", -1, -1);
        RecontarNumLineasAsig();
        for (int s = 0; s < NumLineasAsig; ++s) ComprobarLineaAsig(s);
    }
    // The scope above has ended before the data frame, when one is installed, learns whether any
    // line had a fault.
    if (EnlaceFiltroSesiones *f = Instalado<EnlaceFiltroSesiones>()) f->FiltroTrasComprobar(HayErroresAsig != 0);
}

void ComprobarLineaAsig(int hueco)
{
    // An out-of-range or free slot is ignored and writes nothing.
    if (hueco < 0 || hueco >= MaxLineasAsig) return;
    TLineaAsig &l = LineasAsig[hueco];
    if (l.ID == NINGUNO) return;
    // The row depends on RecontarLineas having run for the current tables. ComprobarAsignaturas
    // runs it first.
    const int fila = AuxLineasAsig ? AuxLineasAsig[hueco].FilaTabla : FilaSinTrabajo[hueco];
    // Trailing blanks are removed in the engine arrays themselves, so the comparisons and lengths
    // below see the trimmed texts.
    QuitarBlancos(l.ASIG);
    QuitarBlancos(l.GRUP);
    QuitarBlancos(l.PROF);
    QuitarBlancos(l.AULA);
    QuitarBlancos(l.SESI);
    QuitarBlancos(l.SESICON);
    const Revision r{l, hueco, fila, HorasAMedias(l.NHORAS)};
    ComprobarReferencias(r);
    ComprobarHoras(r);
    ComprobarNumerosConexion(r);
    // The flexible-connection tests run only when the line has a flexible number.
    if (Puesto(l.NCONFLEX)) {
        ComprobarNivelFlexible(r);
        ComprobarNormalEnFlexible(r);
    }
    ComprobarSesionesConex(r);
    ComprobarProfIndeterminado(r);
    // This only turns UsarMediasHoras on. Nothing in this check turns it off.
    if (Contiene(l.NHORAS, Media) || Contiene(l.SESI, Media) || Contiene(l.SESICON, Media))
        UsarMediasHoras = 1;
    ComprobarParentesis(r);
}
