/*
 * Judges one manual placement cell by cell. For a ring member and its ring's start cell,
 * EvaluarCeldaSesion builds a Contexto with Preparar. It then gathers problem flags from the
 * same-subject check, the cuts, building changes, the occupants met in each cell of the span and
 * the teacher's hours that day. It returns the flags times 256 plus the number of rings listed,
 * and returns at once with ProblemaFija when a fixed occupant is met. Along the way the engine may
 * pick teachers for '*' members and the user may be asked for a room, each change journaled. The
 * ComprobarCondiciones functions build week masks and return the first broken condition code, or
 * 1.
 */
#include "soluciones/evaluacion.h"

#include "motor/busqueda.h"
#include "motor/busquedas.h"
#include "motor/colocacion.h"
#include "motor/comprobacion_local.h"
#include "motor/mascaras.h"
#include "motor/utiles.h"
#include "soluciones/costuras.h"
#include "soluciones/diario.h"
#include "soluciones/formato.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using comploc::Concreto;
using comploc::OcupAula;
using comploc::OcupGrupo;
using comploc::OcupProfe;
using comploc::SesionEn;

// Position of the member in Sesiones by pointer difference, so m must be a record of that array.
int Indice(const TSesion &m) { return static_cast<int>(&m - Sesiones); }

// Every negative id becomes NINGUNO before the occupancy lookups.
int Ninguno(int id) { return id < 0 ? NINGUNO : id; }

// What one evaluation works with: the member's cells and the occupancies it is judged on.
struct Contexto {
    // a is the member's first cell in the week and span its length in cells. h is a's cell within
    // its own day, and dia is the day of the ring's start cell. A member whose offset carries it
    // into a later day has a in a day other than dia.
    int indice, unidad, a, span, h, dia, celdasDia;
    // Occupancy arrays of the effective group, teacher and room; callers test them for null before
    // use.
    int *grupo, *profe, *aula;
    int *aulaPropia;   // the reassigned room's, else the own room's: the chosen one is not tested
};

Contexto Preparar(const TSesion &m, int inicio)
{
    Contexto c{};
    c.indice = Indice(m);
    c.unidad = CeldasUnidad();
    c.celdasDia = comploc::CeldasDia();
    // The member starts unidad cells per step of Desplazamiento plus Posicion after the ring's
    // start: with unidad 2, inicio 10 and offset 3, a is 16.
    c.a = inicio + c.unidad * (m.Desplazamiento + m.Posicion);
    c.span = ExtensionMiembro(m);
    c.h = c.a % c.celdasDia;
    c.dia = inicio / c.celdasDia;
    c.grupo = OcupGrupo(Ninguno(GrupEfectivo(m)));
    c.profe = OcupProfe(Ninguno(ProfEfectivo(m)));
    c.aula = OcupAula(Ninguno(AulaEfectiva(m)));
    c.aulaPropia = OcupAula(comploc::PrimeroConcreto({m.AulaReasig, m.Aula}));
    return c;
}

// The same subject already that day for the group. -1 when the session has no timetable
// to look at (the evaluation then ends with 0).
int MismaAsignaturaEseDia(const TSesion &m, const Contexto &c)
{
    // Sessions of type 'G' are never warned about a repeated subject.
    if (m.TIPO == 'G') return 0;
    // The timetable scanned is the first that exists among the reassigned group, the group, the
    // teacher and the room.
    const int *ocup = OcupGrupo(m.GrupoReasig);
    if (!ocup) ocup = OcupGrupo(m.Grupo);
    if (!ocup) ocup = OcupProfe(m.Profe);
    if (!ocup) ocup = OcupAula(m.Aula);
    if (!ocup) return -1;
    // Every cell of the start day, from dia*celdasDia up to the first cell of the next day.
    for (int p = c.dia * c.celdasDia; p < (c.dia + 1) * c.celdasDia; ++p) {
        const int k = SesionEn(ocup, p);
        if (k < 0) continue;
        bool igual = false;
        // An occupant stands for its whole ring: the subject repeats when any ring member has the
        // same subject name and group, unless both it and m are of type 'B'.
        RecorrerAnillo(k, [&](int j) {
            const TSesion &o = Sesiones[j];
            if (o.NomAsig == m.NomAsig && o.Grupo == m.Grupo && !(o.TIPO == 'B' && m.TIPO == 'B'))
                igual = true;
        });
        // Stops at the first repeat; ProblemaYaExiste is 1, so the caller takes the result
        // straight as a flag.
        if (igual) return ProblemaYaExiste;
    }
    return 0;
}

// A cut inside the span, when some part of the day could hold the span.
int Corte(const Contexto &c)
{
    // Each positive cut k whose cell 2*k lies strictly inside the day becomes a boundary at cell
    // 2*k.
    int cortes[6], n = 0;
    for (int k : Cortes)
        if (k > 0 && 2 * k < c.celdasDia) cortes[n++] = 2 * k;
    if (n == 0) return 0;
    for (int i = 1; i < n; ++i)   // the cuts in order of the day
        for (int j = i; j > 0 && cortes[j - 1] > cortes[j]; --j) std::swap(cortes[j - 1], cortes[j]);
    // mayor ends as the longest stretch between boundaries, counting from the day's start and to
    // its end. Cuts at cells 6 and 14 of a 20-cell day give stretches of 6, 8 and 6, so mayor is
    // 8.
    int mayor = 0, desde = 0;
    for (int i = 0; i < n; ++i) {
        mayor = std::max(mayor, cortes[i] - desde);
        desde = cortes[i];
    }
    mayor = std::max(mayor, c.celdasDia - desde);
    // A span longer than every stretch must cross some cut wherever it goes, so no warning is
    // given for it.
    if (c.span > mayor) return 0;
    // A cut exactly at h or at h+span is an edge of the span, not a break inside it.
    for (int i = 0; i < n; ++i)
        if (c.h < cortes[i] && cortes[i] < c.h + c.span) return ProblemaCorte;
    return 0;
}

bool OtroEdificio(const int *ocup, int celda, char edificio)
{
    const int k = SesionEn(ocup, celda);
    if (k < 0) return false;
    const char e = Sesiones[k].EDIFICIO;
    // A neighbour counts only when it has a building set (neither '\0' nor blank) that differs
    // from this session's building.
    return e != '\0' && e != ' ' && e != edificio;
}

// A change of building in one timetable: the cell before the session and, failing that, the cell after it
// while that cell stays within the day.
bool CambioEdificio(const int *ocup, const Contexto &c, char edificio)
{
    if (!ocup) return false;
    // The cell before is looked at only when the session does not open the day. The cell after is
    // looked at only when the span ends before the day's end.
    if (c.h > 0 && OtroEdificio(ocup, c.a - 1, edificio)) return true;
    return c.h + c.span < c.celdasDia && OtroEdificio(ocup, c.a + c.span, edificio);
}

int Edificio(const TSesion &m, const Contexto &c)
{
    // A session with no building never raises a building flag.
    if (m.EDIFICIO == '\0' || m.EDIFICIO == ' ') return 0;
    // The teacher is the first concrete id among the reassigned, chosen and own teacher; the group
    // is the reassigned one before the own one.
    const int profe = comploc::PrimeroConcreto({m.ProfeReasig, m.ProfeElegido, m.Profe});
    const int grupo = comploc::PrimeroConcreto({m.GrupoReasig, m.Grupo});
    int flags = 0;
    if (CambioEdificio(OcupProfe(profe), c, m.EDIFICIO)) flags |= ProblemaEdificioProf;
    if (CambioEdificio(OcupGrupo(grupo), c, m.EDIFICIO)) flags |= ProblemaEdificioGrupo;
    return flags;
}

// What meeting an occupant in a cell of the span gave.
enum class Ocupante { Ninguno, Anadido, YaListado, Fijo };

// Lists the ring occupying cell p through AnadirConflicto. A fixed or chained occupant is never
// listed and is reported as Fijo; YaListado means AnadirConflicto returned false.
Ocupante Encontrar(const int *ocup, int p, int *lista)
{
    const int k = SesionEn(ocup, p);
    if (k < 0) return Ocupante::Ninguno;
    if (Sesiones[k].Marcas & (MarcaFija | MarcaEnCadena)) return Ocupante::Fijo;
    return AnadirConflicto(lista, k) ? Ocupante::Anadido : Ocupante::YaListado;
}

// The sessions the engine's teacher choice for k may write: those of k's line, or of every line of
// its connection.
std::vector<int> SesionesDeLaEleccion(int k)
{
    const TSesion &s = Sesiones[k];
    // When the line has no connection, the sessions of the same line are taken. Otherwise every
    // real-line session with that connection number is taken, scanning through UltimaSesion
    // inclusive.
    const int ncon = LineaReal(s) ? LineasAsig[s.Linea].NCON : NINGUNO;
    std::vector<int> v;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &o = Sesiones[i];
        if (LineaReal(o) && (ncon == NINGUNO ? o.Linea == s.Linea : o.NCON == ncon)) v.push_back(i);
    }
    return v;
}

// The members of the ring with a '*' teacher and none chosen get one from the engine,
// uncounted. The engine gives the teacher to every session of the line; a placed session keeps
// the one its cells are charged to. Every change is journaled.
void ElegirProfes(int indice)
{
    RecorrerAnillo(indice, [](int k) {
        const TSesion &m = Sesiones[k];
        // Only real-line members whose own teacher is '*' and that have neither a chosen nor a
        // reassigned teacher get a choice.
        if (!LineaReal(m) || m.Profe != INDETERMINADO || Concreto(m.ProfeElegido) ||
            Concreto(m.ProfeReasig))
            return;
        std::vector<int> afectadas = SesionesDeLaEleccion(k);
        std::vector<int> previos;
        // Each affected session is journaled and its chosen teacher saved before the engine
        // writes.
        for (int i : afectadas) {
            Diario.GuardarSesion(i);
            previos.push_back(Sesiones[i].ProfeElegido);
        }
        AsignarProfesIndeterminados(k, 0, false);
        // Placed sessions (Inicio >= 0) get their previous choice back; unplaced ones keep the
        // engine's pick.
        for (std::size_t j = 0; j < afectadas.size(); ++j)
            if (Sesiones[afectadas[j]].Inicio >= 0) Sesiones[afectadas[j]].ProfeElegido = previos[j];
    });
}

bool LibreEnSpan(int aula, const Contexto &c)
{
    const int *ocup = OcupAula(aula);
    // A room without a timetable counts as not free. The span is checked up to the week's end,
    // with no day boundary.
    if (!ocup) return false;
    for (int p = c.a; p < c.a + c.span && p < NumCeldasSemana; ++p)
        if (SesionEn(ocup, p) >= 0) return false;
    return true;
}

bool AulaDeMiembro(int indice, int aula)
{
    bool es = false;
    // A room that some ring member already uses as its effective room is not offered again.
    RecorrerAnillo(indice, [&](int k) { es = es || AulaEfectiva(Sesiones[k]) == aula; });
    return es;
}

// The room choice's dialog: its texts and rooms; the abbreviation kept, and
// whether the user cancelled.
std::string PreguntarAula(const TSesion &m, const Contexto &c, bool &cancelado)
{
    const TLineaAsig &l = LineasAsig[m.Linea];
    const std::string elegida = solucion::AbrevAula(m.AulaElegida);
    TVistaSelecAula v;
    // The top label names the chosen room as occupied, or says the subject has no room when none
    // is chosen.
    v.labAulaActual =
        Concreto(m.AulaElegida)
            ? formato::Traducido("SAulaXOcup", "El aula %s est\xE1 ocupada.", elegida.c_str())
            : formato::Traducido("SAsigXSinAula", "La asignatura %s no tiene aula:\n", l.ASIG);
    std::string lista = formato::Traducido(
        "SPuedeIntentar", "Puede intentar poner %s en una de las siguientes:\n", l.ASIG);
    // Offered rooms have an id, an abbreviation fitting the line's room pattern, no ring member
    // using them, and every cell of the span free.
    for (int r = 0; r < NumAulas && r < MaxAulas; ++r) {
        if (Aulas[r].ID == NINGUNO || !CoincideComodin(l.AULA, Aulas[r].ABREV, 0)) continue;
        if (AulaDeMiembro(c.indice, r) || !LibreEnSpan(r, c)) continue;
        lista += std::string(Aulas[r].ABREV) + ", ";
        v.aulas.emplace_back(Aulas[r].ABREV);
    }
    // With no candidate, the list text becomes the no-room message and conAulas is cleared.
    if (v.aulas.empty()) {
        lista = formato::Traducido(
            "SAEsaHora", "A esa hora, no hay aula disponible para la asignatura %s", l.ASIG);
        v.conAulas = false;
    }
    v.labAulasDisp = lista;
    std::string abrev;
    SeleccionAula *dialogo = Ranura<SeleccionAula>::Requerido("la selecci\xF3n de aula");
    // With no room-selection dialog available, or with the dialog declined, the choice counts as
    // cancelled.
    cancelado = !dialogo || !dialogo->Elegir(v, abrev);
    // On cancel, the current choice's abbreviation is returned.
    if (cancelado) return elegida;
    while (!abrev.empty() && abrev.back() == ' ') abrev.pop_back();
    return abrev;
}

// The room choice of a '*' room member, on the last cell of its span.
int ElegirAula(TSesion &m, const Contexto &c)
{
    // Only members whose own room is '*', with no reassigned room and a real line, get a room
    // choice.
    if (Concreto(m.AulaReasig) || m.Aula != INDETERMINADO || !LineaReal(m)) return 0;
    // A chosen room that is still free over the whole span needs no question.
    if (Concreto(m.AulaElegida) && LibreEnSpan(m.AulaElegida, c)) return 0;
    bool cancelado = false;
    const std::string abrev = PreguntarAula(m, c, cancelado);
    // A cancelled dialog leaves ProblemaNoCabe set whatever follows.
    int flags = cancelado ? ProblemaNoCabe : 0;
    const TLineaAsig &l = LineasAsig[m.Linea];
    // An empty answer, or one outside the line's room pattern, changes nothing.
    if (abrev.empty() || !CoincideComodin(l.AULA, abrev.c_str(), 0)) return flags;
    // PNumRecursos is pointed at the room count before BuscarRecurso searches Aulas.
    PNumRecursos = &NumAulas;
    const int aula = BuscarRecurso(Aulas, abrev.c_str(), -1);
    if (!Concreto(aula)) return flags;
    const int profe = m.Profe == INDETERMINADO ? m.ProfeElegido : m.Profe;
    // The room goes to this member and to each real-line ring member sharing its teacher, own or
    // chosen; a member is journaled only when its room actually changes.
    RecorrerAnillo(c.indice, [&](int k) {
        TSesion &o = Sesiones[k];
        if (!LineaReal(o) || (k != c.indice && o.Profe != profe && o.ProfeElegido != profe)) return;
        if (o.AulaElegida == aula) return;
        Diario.GuardarSesion(k);
        o.AulaElegida = aula;
    });
    // The written room is checked again, and a room busy in the span still blocks.
    if (!LibreEnSpan(aula, c)) flags |= ProblemaNoCabe;
    return flags;
}

// The teacher's hours that day with this session, less what it displaces.
int HorasProfe(const TSesion &m, const Contexto &c, int desplazada)
{
    // Type 'G' sessions and sessions without a concrete own teacher are not counted.
    if (m.TIPO == 'G' || !Concreto(m.Profe)) return 0;
    const int t = Concreto(m.ProfeReasig) ? m.ProfeReasig : m.Profe;
    const int *ocup = OcupProfe(t);
    if (!ocup) return 0;
    int cuenta = 0;
    // Counts the occupied non-'G' cells of the teacher's timetable that day.
    for (int p = c.dia * c.celdasDia; p < (c.dia + 1) * c.celdasDia; ++p) {
        const int k = SesionEn(ocup, p);
        if (k >= 0 && Sesiones[k].TIPO != 'G') ++cuenta;
    }
    // MAXHDIA counts two cells per hour. With MAXHDIA 5 the limit is 10 cells, so 8 occupied cells
    // plus a span of 4 less 2 displaced gives 10 and no warning.
    return cuenta + c.span - desplazada > Profes[t].MAXHDIA * 2 ? ProblemaHorasProf : 0;
}

} // namespace

int EvaluarCeldaSesion(TSesion &m, int inicio, int *lista)
{
    Contexto c = Preparar(m, inicio);
    const int yaExiste = MismaAsignaturaEseDia(m, c);
    // With no timetable to look at, the evaluation reports nothing at all.
    if (yaExiste < 0) return 0;
    int flags = yaExiste;
    // The span runs past the day's last cell, or the member's first cell lies in a later day than
    // the ring's start.
    if (c.h + c.span > c.celdasDia || c.a / c.celdasDia > c.dia) flags |= ProblemaNoCabe;
    flags |= Corte(c);
    flags |= Edificio(m, c);
    int desplazada = 0;
    const int fin = std::min(c.a + c.span, NumCeldasSemana);
    for (int p = c.a; p < fin; ++p) {
        // Cells of the span in another day are skipped, so only occupants of the start day are
        // listed.
        if (p / c.celdasDia != c.dia) continue;
        // A fixed occupant ends the evaluation: the flags are returned shifted, with no ring
        // count.
        if (Encontrar(c.grupo, p, lista) == Ocupante::Fijo) return (flags | ProblemaFija) * 256;
        // The teacher's timetable is fetched again in each cell because ElegirProfes may have
        // given this member a chosen teacher in an earlier cell.
        c.profe = OcupProfe(Ninguno(ProfEfectivo(m)));
        const int k = SesionEn(c.profe, p);
        const Ocupante profe = Encontrar(c.profe, p, lista);
        if (profe == Ocupante::Fijo) return (flags | ProblemaFija) * 256;
        // Only a newly listed non-'G' teacher occupant adds its length to the hours that
        // HorasProfe subtracts.
        if (profe == Ocupante::Anadido && Sesiones[k].TIPO != 'G') desplazada += Sesiones[k].Longitud;
        // The engine's teacher choice runs wherever the teacher's occupant was none or newly
        // listed.
        if (profe != Ocupante::YaListado) ElegirProfes(c.indice);
        const Ocupante aula = Encontrar(c.aulaPropia, p, lista);
        if (aula == Ocupante::Fijo) return (flags | ProblemaFija) * 256;
        if (aula == Ocupante::YaListado) continue;
        // The room is chosen once, at the span's last cell, after the occupants of its cells have
        // been listed.
        if (p == c.a + c.span - 1) flags |= ElegirAula(m, c);
    }
    flags |= HorasProfe(m, c, desplazada);
    // ProblemaCorte with 2 rings listed gives 16*256+2 = 4098.
    return flags * 256 + NumConflictos(lista);
}

int EvaluarCeldaTexto(int celda, int *lista)
{
    const TTextoLibre &t = TextoAPoner;
    // The text's group, teacher and room are each checked at its one cell; a fixed occupant
    // returns ProblemaFija*256, which is 1024.
    for (const int *ocup : {OcupGrupo(t.Grupo), OcupProfe(t.Profe), OcupAula(t.Aula)})
        if (Encontrar(ocup, celda, lista) == Ocupante::Fijo) return ProblemaFija * 256;
    return NumConflictos(lista);
}

namespace {

// The marks a resource is judged by: its week marks with its day conditions written over them.
void MascaraRecurso(const TRecurso *arr, int cap, int id, char *mascara)
{
    // The mask starts all '.', and an unset or out-of-range id leaves it that way. Only
    // NumDias*NumHoras*2 cells of Cuadro are copied, capped at the week, before the day conditions
    // are written over them.
    std::memset(mascara, '.', NumCeldasSemana);
    if (!Concreto(id) || id >= cap) return;
    const int celdas = std::min(NumDias * NumHoras * 2, NumCeldasSemana);
    std::memcpy(mascara, arr[id].Cuadro, static_cast<std::size_t>(celdas));
    CondicionesAMarcas(mascara, arr[id].Condiciones, 1);
}

// Marks 'x' and 'z' prohibit a cell; 'p' marks it undesired.
bool Prohibida(char c) { return c == 'x' || c == 'z'; }

struct Mascaras {
    char grupo[NumCeldasSemana], profe[NumCeldasSemana], aula[NumCeldasSemana];
    int g, p, a;
};

void Llenar(Mascaras &k, int g, int p, int a)
{
    k.g = g;
    k.p = p;
    k.a = a;
    MascaraRecurso(Grupos, MaxGrupos, g, k.grupo);
    MascaraRecurso(Profes, MaxProfes, p, k.profe);
    MascaraRecurso(Aulas, MaxAulas, a, k.aula);
}

int MarcaEnCelda(const Mascaras &k, int p)
{
    // Checks group, then teacher, then room, skipping any that is not concrete; the first hit wins
    // and 1 means none.
    if (Concreto(k.g) && Prohibida(k.grupo[p])) return CondProhibGrupo;
    if (Concreto(k.p) && Prohibida(k.profe[p])) return CondProhibProfe;
    if (Concreto(k.a) && Prohibida(k.aula[p])) return CondProhibAula;
    return 1;
}

int NoDeseadaEnCelda(const Mascaras &k, int p)
{
    if (Concreto(k.g) && k.grupo[p] == 'p') return CondNoDeseGrupo;
    if (Concreto(k.p) && k.profe[p] == 'p') return CondNoDeseProfe;
    if (Concreto(k.a) && k.aula[p] == 'p') return CondNoDeseAula;
    return 1;
}

} // namespace

int ComprobarCondicionesSesion(const TSesion &m, int inicio)
{
    if (!LineaReal(m)) return 1;
    const TLineaAsig &l = LineasAsig[m.Linea];
    char linea[NumCeldasSemana];
    // The subject line's conditions are merged onto a week mask that starts all '.'.
    std::memset(linea, '.', sizeof linea);
    FundirCondiciones(linea, l.Condiciones, 0);
    Mascaras k;
    Llenar(k, Ninguno(GrupEfectivo(m)), Ninguno(ProfEfectivo(m)), Ninguno(AulaEfectiva(m)));
    const Contexto c = Preparar(m, inicio);
    // The span is clipped to the week, so only cells inside it are judged.
    const int desde = std::max(c.a, 0), hasta = std::min(c.a + c.span, NumCeldasSemana);
    // First pass: the prohibitions of the resources and then those of the line, cell by cell.
    for (int p = desde; p < hasta; ++p) {
        const int r = MarcaEnCelda(k, p);
        if (r != 1) return r;
        if (Prohibida(linea[p])) return CondProhibAsig;
    }
    for (int p = desde; p < hasta; ++p) {
        // Second pass: the special conditions of each resource that has a timetable, in group,
        // teacher, room order.
        if (c.grupo && ComprobarCondEspeciales(c.grupo, Grupos[k.g].Condiciones, p, 'p') > 0)
            return CondEspGrupo;
        if (c.profe && ComprobarCondEspeciales(c.profe, Profes[k.p].Condiciones, p, 'p') > 0)
            return CondEspProfe;
        if (c.aula && ComprobarCondEspeciales(c.aula, Aulas[k.a].Condiciones, p, 'p') > 0)
            return CondEspAula;
    }
    // The line's special conditions are checked once, from the span's first cell.
    if (desde < hasta && ComprobarCondEspecialesSesion(m, l.Condiciones, desde, 'p') > 0)
        return CondEspAsig;
    // Last pass: undesired cells, the resources before the line.
    for (int p = desde; p < hasta; ++p) {
        const int r = NoDeseadaEnCelda(k, p);
        if (r != 1) return r;
        if (linea[p] == 'p') return CondNoDeseAsig;
    }
    return 1;
}

int ComprobarCondicionesTexto(int celda)
{
    // A cell outside the week breaks nothing.
    if (celda < 0 || celda >= NumCeldasSemana) return 1;
    const TTextoLibre &t = TextoAPoner;
    Mascaras k;
    Llenar(k, t.Grupo, t.Profe, t.Aula);
    const int r = MarcaEnCelda(k, celda);
    return r != 1 ? r : NoDeseadaEnCelda(k, celda);
}
