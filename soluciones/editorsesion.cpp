/*
 * Edits the global solution behind the session editor and its information panel. ReasignarSesion
 * treats the teacher, group and room boxes in that order. Each change is spread over the session's
 * ring with RecorrerAnillo, and a No to a clash question stops the kinds that are still to come.
 * The split and grid functions keep Sesiones and the connection cells from CeldaConex in step.
 * Free texts are written into TextosLibres slots, and each save or removal is first passed to
 * Diario. Every function that changes the solution sets SolucModificada.
 */
#include "soluciones/editorsesion.h"

#include "motor/anillos.h"
#include "motor/busquedas.h"
#include "motor/colocacion.h"
#include "motor/comprobacion_local.h"
#include "motor/condiciones.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace {

using comploc::Concreto;
using namespace solucion;

// Width of one free-text line; LineaTexto and AnadirTextoCelda cut to it.
constexpr int AnchoLineaTexto = 25;

// Strips only blanks (' '), not tabs. The trailing ones go first, through reverse iterators: "  ab
// " gives "ab", and a text of blanks only gives an empty string.
std::string Recortar(std::string t)
{
    const auto no = [](unsigned char c) { return c != ' '; };
    t.erase(std::find_if(t.rbegin(), t.rend(), no).base(), t.end());
    t.erase(t.begin(), std::find_if(t.begin(), t.end(), no));
    return t;
}

// Connection numbers run from 1 to 999; any other value, including NINGUNO, means no connection.
bool ConexValida(int n) { return n >= 1 && n <= 999; }

// A session has a connection cell only when both its row and its column are set (not
// SinFilaConex).
bool ConCelda(const TSesion &s) { return s.Fila != SinFilaConex && s.Columna != SinFilaConex; }

// Null when the number is out of range or the session has no cell; every caller skips null.
TCeldaConex *CeldaDe(int n, const TSesion &s)
{
    return ConexValida(n) && ConCelda(s) ? CeldaConex(n, s.Fila, s.Columna) : nullptr;
}

// --- Reassignment --------------------------------------------------------------------------------

enum Clase { ClaseProf, ClaseGrup, ClaseAula };

// Returns a reference, so the same call both reads and writes the kind's reassignment field.
int &Reasignado(TSesion &s, Clase c)
{
    return c == ClaseProf ? s.ProfeReasig : c == ClaseGrup ? s.GrupoReasig : s.AulaReasig;
}

// Points the shared PNumRecursos at the chosen array's count before searching; the pointer stays
// set after the call.
int Resolver(Clase c, const std::string &texto)
{
    TRecurso *arr = c == ClaseProf ? Profes : c == ClaseGrup ? Grupos : Aulas;
    PNumRecursos = c == ClaseProf ? &NumProfes : c == ClaseGrup ? &NumGrupos : &NumAulas;
    return BuscarRecurso(arr, texto.c_str(), -1);
}

// The names a question gives of member m.
std::string NombreGrupo(const TSesion &m)
{
    // A reassigned group comes before the session's own group; "----" when neither is concrete.
    if (Concreto(m.GrupoReasig)) return AbrevGrupo(m.GrupoReasig);
    if (!Concreto(m.Grupo)) return "----";
    return AbrevGrupo(m.Grupo);
}

std::string NombreProfe(const TSesion &m)
{
    if (Concreto(m.ProfeReasig)) return AbrevProfe(m.ProfeReasig);
    // Order: the reassigned teacher, then the chosen one when the own teacher is INDETERMINADO,
    // then the own teacher.
    if (m.Profe == INDETERMINADO && Concreto(m.ProfeElegido)) return AbrevProfe(m.ProfeElegido);
    if (!Concreto(m.Profe)) return "----";
    return AbrevProfe(m.Profe);
}

std::string AbrevAsig(const TSesion &m)
{
    // Empty when NomAsig is outside 0..MaxNomAsig-1.
    return m.NomAsig >= 0 && m.NomAsig < MaxNomAsig ? std::string(NomAsigs[m.NomAsig].ABREV) : std::string();
}

// Member m already uses the new resource of the kind under its own (or chosen) name.
bool UsaYa(const TSesion &m, Clase c, int nuevo)
{
    // Teacher and room also count the chosen resource; a group counts only its own.
    if (c == ClaseProf) return m.Profe == nuevo || m.ProfeElegido == nuevo;
    if (c == ClaseGrup) return m.Grupo == nuevo;
    return m.Aula == nuevo || m.AulaElegida == nuevo;
}

bool Preguntar(const TSesion &m, Clase c)
{
    const std::string a = AbrevAsig(m), g = NombreGrupo(m), p = NombreProfe(m);
    std::string texto;
    if (c == ClaseProf)
        texto = FormatearMensaje("SProfReasig",
                                 "El profesor reasignado tiene %s del grupo %s en esa misma sesi\xF3n.\\n "
                                 "\xBF" "Efectuar el cambio?.",
                                 a.c_str(), g.c_str());
    else if (c == ClaseGrup)
        texto = FormatearMensaje("SGrupReasig",
                                 "El grupo reasignado tiene %s del profesor %s en esa misma sesi\xF3n.\\n "
                                 "\xBF" "Efectuar el cambio?.",
                                 a.c_str(), p.c_str());
    else
        texto = FormatearMensaje("SAulaReasig",
                                 "El aula reasignada tiene %s del profesor %s grupo %s en esa misma "
                                 "sesi\xF3n.\\n \xBF" "Efectuar el cambio?.",
                                 a.c_str(), p.c_str(), g.c_str());
    // True only when the user answers Yes.
    return CajaMensaje(texto, TituloAdvertencia, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The clash questions for kind c; false after a No.
bool SinConflicto(int s, Clase c, int nuevo)
{
    // A non-concrete resource, such as NINGUNO from an empty box, can't clash, so no question is
    // asked.
    if (!Concreto(nuevo)) return true;
    bool seguir = true;
    RecorrerAnillo(s, [&](int k) {
        // Members skipped: s itself; for teachers, members without a real line; members already
        // reassigned to nuevo; members that don't use nuevo. Each other member gets one question,
        // and its answer is returned to the walk.
        if (k == s) return true;
        TSesion &m = Sesiones[k];
        if (c == ClaseProf && !LineaReal(m)) return true;
        if (Reasignado(m, c) == nuevo || !UsaYa(m, c, nuevo)) return true;
        seguir = Preguntar(m, c);
        return seguir;
    }, UltimaSesion);
    return seguir;
}

void Aplicar(int s, Clase c, int nuevo)
{
    const TSesion &e = Sesiones[s];
    // The block is read before any field of s changes.
    const short bloque = e.Bloque;
    Reasignado(Sesiones[s], c) = nuevo;
    // Read after s is reassigned. A room reassignment leaves the teacher as it was, so this is s's
    // teacher for the room rule.
    const int profe = ProfEfectivo(Sesiones[s]);
    RecorrerAnillo(s, [&](int k) {
        TSesion &m = Sesiones[k];
        // Members without a line are never reassigned.
        if (m.Linea == NINGUNO) return;
        // With bloque NINGUNO only s itself counts as the block, so unrelated members that also
        // have NINGUNO are not caught.
        const bool delBloque = k == s || (m.Bloque == bloque && bloque != NINGUNO);
        const bool mismoProfe = c == ClaseAula && profe >= 0 && ProfEfectivo(m) == profe;
        // For rooms, members with s's effective teacher also get the room. For example, three ring
        // members taught by the same teacher all move to the new room.
        if (delBloque || mismoProfe) Reasignado(m, c) = nuevo;
    }, UltimaSesion);
    SolucModificada = 1;
}

} // namespace

ResultadoReasignacion ReasignarSesion(int s, const TCajasReasignacion &cajas)
{
    // Invalid indexes and placed sessions (Inicio >= 0) are refused before any box is read.
    if (!IndiceSesion(s) || Sesiones[s].Inicio >= 0) return ResultadoReasignacion::NadaAplicado;
    // Holds references to the caller's strings; the array lives only for this call.
    const struct {
        Clase c;
        const std::string &texto, &propio;
    } clases[] = {{ClaseProf, cajas.prof, cajas.propioProf},
                  {ClaseGrup, cajas.grup, cajas.propioGrup},
                  {ClaseAula, cajas.aula, cajas.propioAula}};
    for (const auto &k : clases) {
        // A box that shows the session's own label clears s's reassignment only. The flag is set
        // only when a reassignment was actually there.
        if (k.texto == k.propio) {
            if (Reasignado(Sesiones[s], k.c) != NINGUNO) {
                Reasignado(Sesiones[s], k.c) = NINGUNO;
                SolucModificada = 1;
            }
            continue;
        }
        // An empty box gives NINGUNO. It passes SinConflicto and Aplicar spreads it, which clears
        // the kind over the whole block.
        const int nuevo = k.texto.empty() ? NINGUNO : Resolver(k.c, k.texto);
        // Text that names no single resource leaves this kind alone, with no message.
        if (!k.texto.empty() && !Concreto(nuevo)) continue;
        // Kinds already applied in this call stay applied; only this kind and the later ones are
        // skipped.
        if (!SinConflicto(s, k.c, nuevo)) return ResultadoReasignacion::Detenido;
        Aplicar(s, k.c, nuevo);
    }
    return ResultadoReasignacion::Aplicado;
}

void AjustarDescripcionReasignada(const std::string *tipo)
{
    TDescSesionEditada &d = DescSesionEditada;
    // A duration that begins with '.' becomes an empty string.
    if (d.Duracion[0] == '.') d.Duracion[0] = '\0';
    if (!tipo) return;
    // The first 4 characters with blanks stripped; memcpy also copies the terminating zero.
    const std::string t = Recortar(tipo->substr(0, 4));
    std::memcpy(d.Tipo, t.c_str(), t.size() + 1);
}

// --- Connection grid ------------------------------------------------------------------------------

void EscribirCeldasConexFlex(int n)
{
    if (!ConexValida(n)) return;
    // Bounded by both UltimaSesion and the array size.
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion &s = Sesiones[i];
        if (s.NCONFLEX != n) continue;
        TCeldaConex *c = CeldaDe(n, s);
        if (!c) continue;
        c->Linea = s.Linea;
        // Only the low byte of the length fits the cell.
        c->Longitud = static_cast<unsigned char>(s.Longitud & 0xFF);
        c->Posicion = s.Posicion;
        c->Tamano = s.Tamano;
        c->Desplazamiento = s.Desplazamiento;
        c->Bloque = s.Bloque;
        c->Inicio = s.Inicio;
        // The cell keeps the session's index so the grid can find its way back to the session.
        c->NumSesion = i;
    }
}

void RefrescarCeldasConex(int n, bool flexible)
{
    if (!ConexValida(n)) return;
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion &s = Sesiones[i];
        // flexible picks NCONFLEX, otherwise NCON. Only the start cell and the index are
        // refreshed.
        if ((flexible ? s.NCONFLEX : s.NCON) != n) continue;
        if (TCeldaConex *c = CeldaDe(n, s)) {
            c->Inicio = s.Inicio;
            c->NumSesion = i;
        }
    }
}

int ConexDeSesion(int s)
{
    if (!IndiceSesion(s)) return NINGUNO;
    const TSesion &e = Sesiones[s];
    // A flexible connection takes priority over a plain one.
    if (ConexValida(e.NCONFLEX)) return e.NCONFLEX;
    if (ConexValida(e.NCON)) return e.NCON;
    return NINGUNO;
}

TTamanoConex TamanoRejillaConex(int linea, int conex)
{
    TTamanoConex t;
    if (!ConexValida(conex)) {
        // An invalid line keeps the defaults: 1 column, 1 row, conLineas true.
        if (!LineaReal(linea)) return t;
        // Units of the line: half hours divided by the cells per unit, at least 1 column.
        t.columnas = std::max(1, HorasAMedias(LineasAsig[linea].NHORAS) / CeldasUnidad());
        return t;
    }
    const TBloqueConex &b = BloquesConex[conex];
    int ultima = -1;
    // Finds the rightmost column that holds a real line in any row.
    for (int f = 0; f < b.NumFilas; ++f)
        for (int c = 0; c < b.NumColumnas; ++c) {
            const TCeldaConex *celda = CeldaConex(conex, f, c);
            if (celda && LineaReal(celda->Linea)) ultima = std::max(ultima, c);
        }
    t.conLineas = ultima >= 0;
    // No real line anywhere leaves ultima at -1, which gives 1 column and conLineas false. With 2
    // rows and lines in columns 0 and 3, the grid is 4 columns by 3 rows.
    t.columnas = ultima + 1 > 0 ? ultima + 1 : 1;
    // One extra row on top for the strip row 0.
    t.filas = std::max(0, b.NumFilas) + 1;
    return t;
}

int SesionContada(int linea, int k)
{
    // A negative k could never count down to 0, so it returns -1 at once.
    if (k < 0) return -1;
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
        if (Sesiones[i].Linea == linea && k-- == 0) return i;
    return -1;
}

TPinturaConex PinturaCeldaConex(int s, int conex, int col, int fila)
{
    TPinturaConex p;
    // The default white cell is returned for an invalid session or one without a real line.
    if (!IndiceSesion(s) || !LineaReal(Sesiones[s])) return p;
    const TSesion &e = Sesiones[s];
    if (!ConexValida(conex)) {
        // Without a connection only row 0 is drawn: one cell per unit of s's line.
        if (fila != 0) return p;
        if (e.NomAsig >= 0 && e.NomAsig < MaxNomAsig) {
            p.color = static_cast<std::uint32_t>(NomAsigs[e.NomAsig].COLORFONDO);
            p.nomAsig = e.NomAsig;
        }
        // Column col shows the col-th session of the line. It widens when it isn't the last unit
        // of its ring (Posicion < Tamano - 1), and it is marked when placed.
        const int u = SesionContada(e.Linea, col);
        if (u >= 0) {
            p.ensanchar = Sesiones[u].Posicion < Sesiones[u].Tamano - 1;
            p.colocada = Sesiones[u].Inicio >= 0;
        }
        return p;
    }
    const TBloqueConex &b = BloquesConex[conex];
    if (fila == 0) {
        // The strip is read from the extra cell row at index NumFilas. It is grey unless that cell
        // has a Longitud other than 255.
        p.color = 0x808080;
        const TCeldaConex *extra = col < b.NumColumnas ? CeldaConex(conex, b.NumFilas, col) : nullptr;
        if (extra && extra->Longitud != 255) {
            // Odd lengths paint white and even ones black. The cell widens when the next column's
            // strip cell has the same length, so equal neighbours join.
            p.color = extra->Longitud % 2 ? 0xFFFFFF : 0x000000;
            const TCeldaConex *sig = CeldaConex(conex, b.NumFilas, col + 1);
            p.ensanchar = sig && sig->Longitud == extra->Longitud;
        }
        return p;
    }
    // Grid rows from 1 map to connection row fila - 1: (col 0, fila 1) shows cell (0, 0). Anything
    // beyond the connection stays white.
    if (fila - 1 >= b.NumFilas || col >= b.NumColumnas) return p;
    const TCeldaConex *c = CeldaConex(conex, fila - 1, col);
    if (!c || !LineaReal(c->Linea)) return p;
    const int nom = LineasAsig[c->Linea].IdNomAsig;
    if (nom < 0 || nom >= MaxNomAsig) return p;
    p.color = static_cast<std::uint32_t>(NomAsigs[nom].COLORFONDO);
    p.nomAsig = nom;
    p.ensanchar = c->Posicion < c->Tamano - 1;
    p.colocada = c->Inicio >= 0;
    return p;
}

// --- Split -----------------------------------------------------------------------------------------

namespace {

// Turns the session into a single unit outside any block, marked as split. Siguiente is left to
// the caller.
void Suelta(TSesion &m)
{
    m.Posicion = 0;
    m.Tamano = 1;
    m.Bloque = NINGUNO;
    m.Disgregada = 1;
    m.Desplazamiento = 0;
}

} // namespace

bool PuedeDisgregar(int s)
{
    // Needs more than one unit and NCONFLEX exactly NINGUNO.
    return IndiceSesion(s) && Sesiones[s].Tamano > 1 && Sesiones[s].NCONFLEX == NINGUNO;
}

bool DisgregarSesion(int s)
{
    if (!IndiceSesion(s)) return false;
    const TSesion &e = Sesiones[s];
    // A flexible connection is never split.
    if (ConexValida(e.NCONFLEX)) return false;
    if (!ConexValida(e.NCON)) {
        // Members are collected before any Siguiente is rewritten; rewriting them during the walk
        // would cut the ring being walked.
        std::vector<int> miembros;
        RecorrerAnillo(s, [&](int k) { miembros.push_back(k); }, UltimaSesion);
        for (int k : miembros) {
            Suelta(Sesiones[k]);
            // Each unit becomes a ring of one.
            Sesiones[k].Siguiente = k;
        }
        SolucModificada = 1;
        return true;
    }
    // Each column of the connection becomes a ring of its rows, in row order.
    const int n = e.NCON;
    // The std::map visits columns in ascending order. Each pair is (row, session index), so
    // sorting orders a column by row.
    std::map<int, std::vector<std::pair<int, int>>> columnas;
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        TSesion &m = Sesiones[i];
        // Sessions of the connection without a cell are left untouched.
        if (m.NCON != n || !ConCelda(m)) continue;
        columnas[m.Columna].push_back({m.Fila, i});
    }
    for (auto &[col, filas] : columnas) {
        std::sort(filas.begin(), filas.end());
        for (std::size_t j = 0; j < filas.size(); ++j) {
            TSesion &m = Sesiones[filas[j].second];
            Suelta(m);
            // The last row links back to the first, which closes the ring: rows 2, 0, 1 become
            // 0→1→2→0. A column with one row points to itself.
            m.Siguiente = filas[(j + 1) % filas.size()].second;
            if (TCeldaConex *c = CeldaDe(n, m)) {
                // The cell mirrors the new single-unit position and size.
                c->Posicion = 0;
                c->Tamano = 1;
            }
        }
    }
    SolucModificada = 1;
    return true;
}

// --- Free texts ------------------------------------------------------------------------------------

std::string LineaTexto(const std::string &linea) { return linea.substr(0, AnchoLineaTexto); }

namespace {

void Parar(const char *clave, const char *defecto)
{
    // A stop box with the translated text, or with the default text when there is no translation.
    CajaMensaje(TextoMensaje(clave, defecto), TituloAtencion, MB_OK | MB_ICONSTOP);
}

// The owner of a kind: NINGUNO for an empty box, -1 after a refusal.
int Dueno(Clase c, const std::string &caja, int celda)
{
    // Only the first 4 characters are read, with blanks stripped. A blank box means no owner
    // (NINGUNO), not a refusal.
    const std::string texto = Recortar(caja.substr(0, 4));
    if (texto.empty()) return NINGUNO;
    const int id = Resolver(c, texto);
    // Both tables are indexed by the Clase value: teacher 0, group 1, room 2.
    static const char *const desc[][2] = {{"SProfDesc", "Profesor desconocido"},
                                          {"SGrupDesc", "Grupo desconocido"},
                                          {"SAulaDesc", "Aula desconocido"}};
    static const char *const ocup[][2] = {
        {"SProfOcup", "El profesor tiene la celda ocupada por una sesi\xF3n normal"},
        {"SGrupOcup", "El grupo tiene la celda ocupada por una sesi\xF3n normal"},
        {"SAulaOcup", "El aula tiene la celda ocupada por una sesi\xF3n normal"}};
    if (!Concreto(id)) {
        Parar(desc[c][0], desc[c][1]);
        return -1;
    }
    const TRecurso *arr = c == ClaseProf ? Profes : c == ClaseGrup ? Grupos : Aulas;
    // A cell outside 0..NumCeldasSemana-1 skips the occupancy check. Inside, any Ocupacion >= 0
    // refuses the owner.
    if (celda >= 0 && celda < NumCeldasSemana && arr[id].Ocupacion[celda] >= 0) {
        Parar(ocup[c][0], ocup[c][1]);
        return -1;
    }
    return id;
}

} // namespace

int GuardarTextoLibre(int t, int celda, const TTextoEscrito &texto)
{
    // Any t outside the slot range asks for a new slot; a negative result means the limit was
    // reached.
    if (t < 0 || t >= MaxTextosLibres) t = NuevoTextoLibre();
    if (t < 0) {
        CajaMensaje(FormatearMensaje("SLimTextLib",
                                     "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)",
                                     MaxTextosLibres),
                    TituloAtencion, MB_OK | MB_ICONSTOP);
        return -1;
    }
    int duenos[3];
    const std::string *cajas[] = {&texto.prof, &texto.grup, &texto.aula};
    // Owners are resolved teacher, group, room. The first refusal returns before anything is
    // written or journaled, so the later boxes are not checked and at most one stop box shows.
    for (int c = ClaseProf; c <= ClaseAula; ++c)
        if ((duenos[c] = Dueno(static_cast<Clase>(c), *cajas[c], celda)) == -1) return -1;
    // Kept alive until the function returns, around the journal entry and the write.
    TOperacionManual op;
    // Called before the slot is overwritten.
    Diario.GuardarTexto(t);
    TTextoLibre &x = TextosLibres[t];
    // Zeroing clears the old lines too, so a slot released below keeps no text.
    std::memset(&x, 0, sizeof x);
    x.Profe = duenos[ClaseProf];
    x.Grupo = duenos[ClaseGrup];
    x.Aula = duenos[ClaseAula];
    // Three empty owners release the slot instead of storing text.
    if (x.Profe == NINGUNO && x.Grupo == NINGUNO && x.Aula == NINGUNO) {
        x.Inicio = LIBRE;
    } else {
        x.Inicio = static_cast<short>(celda);
        // Five lines, each cut to 25 characters; memcpy also copies the terminating zero.
        for (int k = 0; k < 5; ++k) {
            const std::string l = LineaTexto(texto.lineas[k]);
            std::memcpy(x.Texto[k], l.c_str(), l.size() + 1);
        }
    }
    SolucModificada = 1;
    return t;
}

bool QuitarTextoLibre(int t)
{
    // Out-of-range slots and slots with a negative Inicio are refused with no journal entry.
    if (t < 0 || t >= MaxTextosLibres || TextosLibres[t].Inicio < 0) return false;
    TOperacionManual op;
    Diario.GuardarTexto(t);
    TTextoLibre &x = TextosLibres[t];
    std::memset(&x, 0, sizeof x);
    // Set after the zeroing, so the owners read as NINGUNO and not 0.
    x.Profe = x.Grupo = x.Aula = NINGUNO;
    x.Inicio = LIBRE;
    SolucModificada = 1;
    return true;
}

bool AnadirTextoCelda(const std::string &linea)
{
    const std::string texto = LineaTexto(linea);
    // The blank check uses the stripped text, but the stored key is the 25-character cut with its
    // blanks kept.
    if (Recortar(texto).empty() || !DataMod) return false;
    TTabla &t = DataMod->TablaTextosCelda;
    if (!t.Active()) t.Open();
    // The index is switched to TEXTO so that FindKey looks the line up by its text; an existing
    // line adds nothing.
    if (t.IndexName() != campo::TEXTO) t.SetIndexName(campo::TEXTO);
    if (t.FindKey({texto})) return false;
    if (!t.Append()) return false;
    t.FieldByName(campo::TEXTO)->SetAsString(texto);
    // True only when both Append and Post succeed.
    return t.Post();
}

// --- Closing -----------------------------------------------------------------------------------------

void ElegirProfesAlCerrar(int s)
{
    // Invalid indexes do nothing.
    if (!IndiceSesion(s)) return;
    RecorrerAnillo(s, [](int k) {
        TSesion &m = Sesiones[k];
        if (!LineaReal(m)) return;
        // A negative chosen teacher is reset to NINGUNO before the test below.
        if (m.ProfeElegido < 0) m.ProfeElegido = NINGUNO;
        // Only members whose own teacher is INDETERMINADO and whose chosen and reassigned values
        // are both at least INDETERMINADO are passed on. The last argument tells whether the
        // member is placed.
        if (m.Profe == INDETERMINADO && m.ProfeElegido >= INDETERMINADO && m.ProfeReasig >= INDETERMINADO)
            AsignarProfesIndeterminados(k, 0, m.Inicio >= 0);
    }, UltimaSesion);
}
