#include "motor/condanillo.h"

#include "motor/busqueda.h"
#include "motor/cachebusqueda.h"
#include "motor/comprobacion_local.h"
#include "motor/incidencias.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/pila.h"
#include "motor/utiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace comploc;

namespace {

constexpr int HolguraDesconocida = 29999;
constexpr int NoCuenta = 30000;   // Holgura of a room that cannot be used; Uso not counted

// Where the member falls for a ring based at c, and the occupancies the check reads.
struct Miembro {
    TSesion &m;
    int indice;     // m's index in Sesiones, -1 for a record of its own
    int *conflictos;
    int diaInicio;
    int celda;      // the member's own first cell
    int span;
    int dia;
    int pos;        // cell within its day
    int *ocupGrupo; // effective group, teacher and room occupancies (null when none)
    int *ocupProfe;
    int *ocupAula;
    char edificio;  // the building rule's letter for the member (see FijosMiembro)
    // The last two sessions whose rings Apartar would answer 0 for again (see there).
    int listado = -1, listadoAntes = -1;
};

// What Situar reads of a member that no sweep changes: its offset in the ring and its length, and
// its reassigned or own group, teacher and room (data). A '*' teacher or room without one of its
// own has its chosen one read at every check: a choice may change it.
struct FijosMiembro {
    unsigned barrido = 0;
    int desplazamiento = 0;   // cells from the ring's base to the member's first
    int span = 0;
    int *ocupGrupo = nullptr, *ocupProfe = nullptr, *ocupAula = nullptr;
    bool profeElegido = false, aulaElegida = false;
    // The building its line asks for when the member's own teacher is bound by it, else 0.
    char edificio = 0;
    bool operator==(const FijosMiembro &) const = default;
};

FijosMiembro FijosFrescos(const TSesion &m, unsigned barrido)
{
    const int profe = PrimeroConcreto({m.ProfeReasig, m.Profe});
    const int aula = PrimeroConcreto({m.AulaReasig, m.Aula});
    const TLineaAsig *linea = m.Linea >= 0 ? LineaAsig(m.Linea) : nullptr;
    const bool profePropio = Concreto(m.Profe) && !Concreto(m.ProfeReasig);
    return {barrido,
            CeldasUnidad() * (m.Desplazamiento + m.Posicion),
            ExtensionMiembro(m),
            OcupGrupo(PrimeroConcreto({m.GrupoReasig, m.Grupo})),
            OcupProfe(profe),
            OcupAula(aula),
            profe == NINGUNO && m.Profe == INDETERMINADO,
            aula == NINGUNO && m.Aula == INDETERMINADO,
            linea && profePropio ? linea->EDIFICIO : '\0'};
}

// Kept per member within a sweep, from its first check in it.
TablaBarrido<FijosMiembro> fijosMiembros;

Miembro Situar(TSesion &m, int indice, int c, int *conflictos)
{
    const unsigned barrido = NumeroBarrido();
    FijosMiembro *f = fijosMiembros.Entrada(indice, SesionesEnUso());
    if (!f) {
        static FijosMiembro fresco;
        fresco = FijosFrescos(m, barrido);
        f = &fresco;
    } else if (f->barrido != barrido) {
        *f = FijosFrescos(m, barrido);
    } else if (VerificarCachesBusqueda) {
        ComprobarCache(*f == FijosFrescos(m, barrido));
    }
    const int cd = CeldasDia();
    const int celda = c + f->desplazamiento;
    return {m, indice, conflictos, c / cd, celda, f->span, celda / cd, celda % cd, f->ocupGrupo,
            f->profeElegido ? OcupProfe(m.ProfeElegido) : f->ocupProfe,
            f->aulaElegida ? OcupAula(m.AulaElegida) : f->ocupAula, f->edificio};
}

// The twin test. A member of type 'G' and one without any resource of its own (all missing or replaced
// by reassigned ones) are not tested for twins; the other steps still apply to them.
bool TieneRecursoPropio(const TSesion &m)
{
    return (Concreto(m.Grupo) && !Concreto(m.GrupoReasig)) ||
           (Concreto(m.Profe) && !Concreto(m.ProfeReasig)) ||
           (Concreto(m.Aula) && !Concreto(m.AulaReasig));
}

// Whether some member walked from s has the line and length of primero.
bool ConPar(int s, const TSesion &primero)
{
    bool par = false;
    RecorrerAnillo(s, [&](int k) {
        par = Sesiones[k].Linea == primero.Linea && Sesiones[k].Longitud == primero.Longitud;
        return !par;
    });
    return par;
}

// One of 64 bits for a pair of values, for the sets of pairs kept per session below.
std::uint64_t BitPar(int a, int b)
{
    const std::uint64_t par = static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
                              static_cast<std::uint32_t>(b);
    return std::uint64_t{1} << ((par * 0x9E3779B97F4A7C15ULL) >> 58);
}

// Within a sweep, where rings, lines and lengths do not change, each session keeps one bit per
// (line, length) of the members walked from it: a pair whose bit is clear is in none of them.
struct ParesSesion {
    unsigned barrido = 0;
    std::uint64_t firma = 0;
};
TablaBarrido<ParesSesion> paresSesiones;

// ConPar, false at once when the kept bits rule the pair out, else true without a walk: the
// caller's full test (AnillosGemelos) then answers.
bool PuedeTenerPar(int s, const TSesion &primero)
{
    ParesSesion *e = paresSesiones.Entrada(s, SesionesEnUso());
    if (!e) return ConPar(s, primero);
    if (e->barrido != NumeroBarrido()) {
        e->firma = 0;
        RecorrerAnillo(s, [e](int k) { e->firma |= BitPar(Sesiones[k].Linea, Sesiones[k].Longitud); });
        e->barrido = NumeroBarrido();
    }
    const bool puede = (e->firma & BitPar(primero.Linea, primero.Longitud)) != 0;
    if (VerificarCachesBusqueda && !puede) ComprobarCache(!ConPar(s, primero));
    return puede;
}

// Whether the ring of s is a twin of m's ring (AnillosGemelos from m.Siguiente). Every member of
// a twin has its line and length in the ring of s, the first one walked (m.Siguiente) too: a ring
// of s without that pair, most of them, is ruled out before the whole test.
bool Gemelo(const TSesion &m, int s)
{
    const int a = m.Siguiente;
    if (a >= 0 && a < MaxSesiones && a != s && !PuedeTenerPar(s, Sesiones[a])) return false;
    return AnillosGemelos(a, s) != 0;
}

bool GemeloEnCelda(const Miembro &x)
{
    if (x.m.TIPO == 'G' || !TieneRecursoPropio(x.m)) return false;
    // One session often holds the cell in the group, the teacher and the room: tested once.
    int probada = -1;
    for (const int *ocup : {x.ocupGrupo, x.ocupProfe, x.ocupAula}) {
        int s = SesionEn(ocup, x.celda);
        if (s < 0 || s == probada) continue;
        probada = s;
        if (Sesiones[s].Posicion == x.m.Posicion && Gemelo(x.m, s)) return true;
    }
    return false;
}

// The cuts in cells when they are filled from the left (k of them), else false: then the day has
// no parts and the cut and building rules do not apply.
bool CortesEnCeldas(int cortes[6], int &k)
{
    k = 0;
    while (k < 6 && Cortes[k] > 0) {
        cortes[k] = Cortes[k] * 2;
        ++k;
    }
    for (int i = k; i < 6; ++i)
        if (Cortes[i] != 0) return false;
    return true;
}

// The day part [desde, hasta) that holds pos, from the k cuts in cells.
void ParteDe(const int *cortes, int k, int pos, int &desde, int &hasta)
{
    desde = 0;
    hasta = CeldasDia();
    for (int i = 0; i < k; ++i) {
        if (cortes[i] <= pos) desde = cortes[i];
        else {
            hasta = cortes[i];
            return;
        }
    }
}

// The cuts of the day as the member check reads them, worked out again only when the cuts or the
// hours of the day change (they are asked for at every member of every evaluation).
constexpr int MaxCeldasMascara = 64;
struct PartesDia {
    int fuentes[7] = {-1};   // Cortes and NumHoras they were worked out from
    bool validas = false;    // CortesEnCeldas' answer
    int cortes[6] = {}, k = 0;
    int mayorParte = 0;      // the longest part of the day
    unsigned barrido = 0;    // the sweep they were last compared in
    // Bit pos of cruzan[span]: span cells from position pos cross a cut. Kept for days of up to
    // MaxCeldasMascara cells (conMascaras); a longer day compares the cuts one by one.
    bool conMascaras = false;
    std::uint64_t cruzan[MaxCeldasMascara + 1] = {};
};
PartesDia partesDia;

// Whether span cells from position pos cross one of the k cuts.
bool CruzaCorte(const int *cortes, int k, int pos, int span)
{
    for (int i = 0; i < k; ++i)
        if (pos < cortes[i] && cortes[i] < pos + span) return true;
    return false;
}

void CompararPartesDelDia()
{
    PartesDia &p = partesDia;
    p.barrido = NumeroBarrido();
    int fuentes[7];
    std::copy(Cortes, Cortes + 6, fuentes);
    fuentes[6] = NumHoras;
    if (std::equal(fuentes, fuentes + 7, p.fuentes)) return;
    std::copy(fuentes, fuentes + 7, p.fuentes);
    p.validas = CortesEnCeldas(p.cortes, p.k);
    p.mayorParte = 0;
    int desde = 0;
    for (int i = 0; p.validas && i <= p.k; ++i) {
        int hasta = i < p.k ? p.cortes[i] : CeldasDia();
        p.mayorParte = std::max(p.mayorParte, hasta - desde);
        desde = hasta;
    }
    const int cd = CeldasDia();
    p.conMascaras = p.validas && cd >= 0 && cd <= MaxCeldasMascara;
    for (int span = 0; p.conMascaras && span <= cd; ++span) {
        p.cruzan[span] = 0;
        for (int pos = 0; pos < cd; ++pos)
            if (CruzaCorte(p.cortes, p.k, pos, span)) p.cruzan[span] |= std::uint64_t{1} << pos;
    }
}

inline const PartesDia &PartesDelDia()
{
    const PartesDia &p = partesDia;
    // A sweep changes neither the cuts nor the hours: once compared in it they hold until it ends.
    if (p.barrido == 0 || p.barrido != NumeroBarrido() || VerificarCachesBusqueda) CompararPartesDelDia();
    return p;
}

// The member ends within the start day and crosses no cut.
bool DentroDelDia(const Miembro &x)
{
    if (x.pos + x.span > CeldasDia() || x.dia > x.diaInicio) return false;
    const PartesDia &p = PartesDelDia();
    if (!p.validas || x.span > p.mayorParte) return true;
    if (p.conMascaras && x.span >= 0 && x.pos >= 0 && x.pos < MaxCeldasMascara) {
        const bool cruza = (p.cruzan[x.span] >> x.pos & 1) != 0;
        if (VerificarCachesBusqueda) ComprobarCache(cruza == CruzaCorte(p.cortes, p.k, x.pos, x.span));
        return !cruza;
    }
    return !CruzaCorte(p.cortes, p.k, x.pos, x.span);
}

// Lists the ring of s, or answers that it may not be moved. 1 when stored, 0 when already listed
// or the list is full, -1 when the ring is fixed or in the chain (or any ring in the way will do
// as a refusal: BastaPrimerConflicto).
[[gnu::noinline]] int ApartarNuevo(Miembro &x, int s)
{
    if (Inamovible(s) || BastaPrimerConflicto) return -1;
    const int r = AnadirConflicto(x.conflictos, s);
    if (r == 0 || x.conflictos[ConflictosVistos] == -1) {
        x.listadoAntes = x.listado;
        x.listado = s;
    }
    return r;
}

inline int Apartar(Miembro &x, int s)
{
    // The same session meets the member in its group, teacher and room, cell after cell. Once its
    // ring is listed among the entries a listing looks through (or the list is full, or it was
    // there already), the list only grows: listing it again answers 0, without a call.
    if (s == x.listado || s == x.listadoAntes) return 0;
    return ApartarNuevo(x, s);
}

// Buildings: within one day part a teacher stays in one building.
bool EdificiosDelDia(Miembro &x)
{
    // The line's building and whether the teacher is the member's own are kept per sweep.
    if (!CambioEdifCortes || x.edificio == 0) return true;
    const PartesDia &p = PartesDelDia();
    if (!p.validas) return true;
    int desde, hasta;
    ParteDe(p.cortes, p.k, x.pos, desde, hasta);
    const int *ocup = OcupProfe(x.m.Profe);
    for (int j = desde; j < hasta; ++j) {
        int s = SesionEn(ocup, x.dia * CeldasDia() + j);
        if (s < 0) continue;
        char edificio = Sesiones[s].Profe == x.m.Profe ? Sesiones[s].EDIFICIO : 0;
        if (edificio != 0 && edificio != x.edificio && Apartar(x, s) < 0) return false;
    }
    return true;
}

// The first member of the ring of s, walked from s, of the member's subject and group (both of
// type 'G' excepted); -1 when none.
int MismaAsignatura(const TSesion &m, int s)
{
    int q = -1;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &o = Sesiones[k];
        if (q < 0 && LineaReal(o) && o.NomAsig == m.NomAsig && o.Grupo == m.Grupo && !(m.TIPO == 'G' && o.TIPO == 'G'))
            q = k;
    });
    return q;
}

// MismaAsignatura within a sweep, where rings, subjects and groups do not change: the last answer
// for each s is kept with the question it answered. Members of several subjects ask in turn about
// the same sessions, so each s also keeps one bit per (subject, group) of the members walked from
// it: a question whose bit is not set has no member to find, and is answered without a walk.
struct RespuestaAsignatura {
    unsigned barrido = 0;
    int nomAsig, grupo;
    bool tipoG;
    int q;
    unsigned barridoFirma = 0;
    std::uint64_t firma = 0;
};
TablaBarrido<RespuestaAsignatura> respuestasAsignatura;

int MismaAsignaturaGuardada(const TSesion &m, int s)
{
    const unsigned barrido = NumeroBarrido();
    // A ring of one is answered in one look, cheaper than the lookup.
    if (barrido == 0 || s >= MaxSesiones || Sesiones[s].Siguiente == s) return MismaAsignatura(m, s);
    RespuestaAsignatura *e = respuestasAsignatura.Entrada(s, SesionesEnUso());
    if (!e) return MismaAsignatura(m, s);
    RespuestaAsignatura &r = *e;
    const bool tipoG = m.TIPO == 'G';
    if (r.barrido == barrido && r.nomAsig == m.NomAsig && r.grupo == m.Grupo && r.tipoG == tipoG) {
        if (VerificarCachesBusqueda) ComprobarCache(r.q == MismaAsignatura(m, s));
        return r.q;
    }
    if (r.barridoFirma != barrido) {
        r.firma = 0;
        RecorrerAnillo(s, [&r](int k) {
            const TSesion &o = Sesiones[k];
            if (LineaReal(o)) r.firma |= BitPar(o.NomAsig, o.Grupo);
        });
        r.barridoFirma = barrido;
    }
    const int q = (r.firma & BitPar(m.NomAsig, m.Grupo)) == 0 ? -1 : MismaAsignatura(m, s);
    if (VerificarCachesBusqueda) ComprobarCache(q == MismaAsignatura(m, s));
    r.barrido = barrido;
    r.nomAsig = m.NomAsig;
    r.grupo = m.Grupo;
    r.tipoG = tipoG;
    r.q = q;
    return q;
}

// Day scans of one member or teacher, kept within a sweep with the day, the occupancy and the
// occupancy count they were made at: the candidate cells of a day are evaluated one after another,
// and at the last level nothing is placed between them.
struct ExploracionDia {
    unsigned long long epoca = 0;
    int dia = -1;
    const int *ocup = nullptr;
    int a = -1, b = -1;
};

// Looks up the scan of slot i of tabla (capacity cap) for day and ocup: null when it must be made
// afresh (outside a sweep or for a slot outside the table), else the entry, with vigente telling
// whether it holds an answer.
inline ExploracionDia *Exploracion(TablaBarrido<ExploracionDia> &tabla, int tam, int i, int dia, const int *ocup,
                                   bool &vigente)
{
    ExploracionDia *e = tabla.Entrada(i, tam);
    vigente = e && e->epoca == EpocaOcupaciones && e->dia == dia && e->ocup == ocup;
    return e;
}

TablaBarrido<ExploracionDia> primerasDelDia;   // by member index: a = the session met, b = its member
TablaBarrido<ExploracionDia> cargasDelDia;     // by teacher: a = his class cells of the day

// The first session of the start day in the group's occupancy whose ring has a member of the
// member's subject and group, and that member; -1 and -1 when none.
void PrimeraAsignaturaFresca(const Miembro &x, const int *ocup, int &s, int &q)
{
    s = q = -1;
    if (!ocup) return;
    // The cells of the start day that lie in the week, read straight from the occupancy.
    const int desde = std::max(x.diaInicio * CeldasDia(), 0);
    const int hasta = std::min(x.diaInicio * CeldasDia() + CeldasDia(), NumCeldasSemana);
    int anterior = -1;
    for (int j = desde; j < hasta; ++j) {
        const int k = ocup[j];
        // A session over several cells gives the same answer at each: asked once.
        if (k < 0 || k >= MaxSesiones || k == anterior) continue;
        anterior = k;
        const int r = MismaAsignaturaGuardada(x.m, k);
        if (r < 0) continue;
        s = k;
        q = r;
        return;
    }
}

void PrimeraAsignatura(const Miembro &x, const int *ocup, int &s, int &q)
{
    bool vigente = false;
    ExploracionDia *e = Exploracion(primerasDelDia, SesionesEnUso(), x.indice, x.diaInicio, ocup, vigente);
    if (e && vigente) {
        s = e->a;
        q = e->b;
        if (VerificarCachesBusqueda) {
            int fs, fq;
            PrimeraAsignaturaFresca(x, ocup, fs, fq);
            ComprobarCache(fs == s && fq == q);
        }
        return;
    }
    PrimeraAsignaturaFresca(x, ocup, s, q);
    if (e) *e = {EpocaOcupaciones, x.diaInicio, ocup, s, q};
}

// One session of a subject per group and day.
bool UnaAlDia(const Miembro &x)
{
    if (x.m.TIPO == 'B') return true;
    // The reassigned or own group's occupancy, as set up for the member.
    int s, q;
    PrimeraAsignatura(x, x.ocupGrupo, s, q);
    if (q < 0) return true;
    if (Inamovible(q) || BastaPrimerConflicto) return false;
    AnadirConflicto(x.conflictos, s);
    return true;
}

void AnotarProfeSinElegir(const TSesion &m)
{
    char texto[41];
    TextoSesion(m, texto);
    AnotarIncidencia(m.Linea,
                     std::string("Compruebe si el profesor de la asignatura ") + texto +
                         " es correcto.");
}

// The rooms whose abbreviation fits the room pattern of a line, in index order.
void AulasDelPatronFresco(const TLineaAsig &linea, std::vector<int> &aulas)
{
    aulas.clear();
    for (int i = 0; i < NumAulas; ++i)
        if (Aulas[i].ID != NINGUNO && CoincideComodin(linea.AULA, Aulas[i].ABREV, 0)) aulas.push_back(i);
}

// The same within a sweep, where rooms and lines do not change: kept per line from its first
// question in the sweep (counting the rooms' use and choosing one ask it twice in a row).
struct AulasDelPatron {
    unsigned barrido = 0;
    std::vector<int> aulas;
};
TablaBarrido<AulasDelPatron> aulasDelPatron;

const std::vector<int> &AulasQueEncajan(int l, const TLineaAsig &linea)
{
    static std::vector<int> fresco;
    AulasDelPatron *e = aulasDelPatron.Entrada(l, std::min(NumLineasAsig, MaxLineasAsig));
    if (!e) {
        AulasDelPatronFresco(linea, fresco);
        return fresco;
    }
    if (e->barrido != NumeroBarrido()) {
        AulasDelPatronFresco(linea, e->aulas);
        e->barrido = NumeroBarrido();
    } else if (VerificarCachesBusqueda) {
        AulasDelPatronFresco(linea, fresco);
        ComprobarCache(fresco == e->aulas);
    }
    return e->aulas;
}

// Room choice: whether room i's cells for the member are free and its week marks allow it.
bool CeldasDeAulaLibres(const Miembro &x, int i, unsigned char prefer)
{
    char tope = prefer ? 'p' - 1 : 'p';
    for (int k = x.celda; k < x.celda + x.span; ++k)
        if (k >= NumCeldasSemana || Aulas[i].Ocupacion[k] != -1 || Aulas[i].Cuadro[k] > tope)
            return false;
    return true;
}

// Room choice: whether room i, its cells free, may be taken (tomadas: the ring's concrete rooms).
bool AulaNoTomada(const std::vector<int> &tomadas, int i)
{
    return std::find(tomadas.begin(), tomadas.end(), Aulas[i].ID) == tomadas.end();
}

int Holgura(const TSesion &m, const TRecurso &aula)
{
    if (aula.MAXALUM == 0 || !Concreto(m.Profe) || m.Profe >= NumProfes || !AlumnosProfAnillo)
        return HolguraDesconocida;
    ContarAlumnosPendientes();
    return aula.MAXALUM - AlumnosProfAnillo[m.Profe];
}

// Room choice: the least spare capacity, then the least use; a later room wins a tie. Only the
// rooms fitting the pattern (in index order) can hold a spare capacity: the choice resets every
// other room's first.
int MejorAula(const std::vector<int> &aulas)
{
    int mejor = -1, mejorHolgura = HolguraDesconocida, mejorUso = NoCuenta;
    for (int i : aulas) {
        const TEleccionAula &e = EleccionAulas[i];
        if (Aulas[i].ID == NINGUNO || e.Holgura < 0 || e.Holgura >= NoCuenta) continue;
        if (e.Holgura <= mejorHolgura && e.Uso <= mejorUso) {
            mejor = i;
            mejorHolgura = e.Holgura;
            mejorUso = e.Uso;
        }
    }
    return mejor;
}

// Rooms whose Holgura or Uso were written since the choice last reset them within the open sweep.
// Nothing else writes those fields while a sweep runs, so once a sweep's first choice has reset
// every room, a later one restores only these.
std::vector<int> eleccionEscrita;
unsigned barridoEleccion = 0;

void AnotarEleccionEscrita(int i)
{
    if (BarridoCachesAbierto()) eleccionEscrita.push_back(i);
}

void OlvidarHolgurasYUsos()
{
    const auto olvidar = [](int i) { EleccionAulas[i].Holgura = EleccionAulas[i].Uso = NoCuenta; };
    if (BarridoCachesAbierto() && barridoEleccion == NumeroBarrido()) {
        for (int i : eleccionEscrita) olvidar(i);
        if (VerificarCachesBusqueda)
            for (int i = 0; i < NumAulas; ++i)
                ComprobarCache(EleccionAulas[i].Holgura == NoCuenta && EleccionAulas[i].Uso == NoCuenta);
    } else {
        for (int i = 0; i < NumAulas; ++i) olvidar(i);
        barridoEleccion = NumeroBarrido();
    }
    eleccionEscrita.clear();
}

// Chooses a room for a member of a '*' room and gives it to every member of the ring with the
// same teacher. false when no room fits.
bool ElegirAula(const Miembro &x, unsigned char prefer)
{
    const TLineaAsig *linea = LineaAsig(x.m.Linea);
    if (!linea || !EleccionAulas) return false;
    const std::vector<int> &aulas = AulasQueEncajan(x.m.Linea, *linea);
    // Only a room with its cells free can be chosen, and most choices find none: they fail here,
    // before the rooms' use is counted. Spare capacities and uses are read only by the choice that
    // writes them, after forgetting those of the one before.
    static std::vector<int> libres;
    libres.clear();
    for (int i : aulas)
        if (CeldasDeAulaLibres(x, i, prefer)) libres.push_back(i);
    if (libres.empty()) return false;
    OlvidarHolgurasYUsos();
    ContarUsoAulas(x.m);
    // The concrete rooms of the ring, gathered once for every free room of the pattern.
    static std::vector<int> tomadas;
    tomadas.clear();
    RecorrerAnillo(x.m.Siguiente, [&](int k) {
        if (Concreto(Sesiones[k].Aula)) tomadas.push_back(Sesiones[k].Aula);
    });
    for (int i : libres) {
        if (!AulaNoTomada(tomadas, i)) continue;
        if (EleccionAulas[i].ProfeAsignado == NINGUNO) {
            EleccionAulas[i].Holgura = Holgura(x.m, Aulas[i]);
            AnotarEleccionEscrita(i);
        }
    }
    int mejor = MejorAula(aulas);
    if (mejor < 0) return false;
    int profe = ProfeDeAula(x.m);
    AsignarAulaEleccion(mejor, profe);
    RecorrerAnillo(x.m.Siguiente, [&](int k) {
        TSesion &q = Sesiones[k];
        if (LineaReal(q) && (q.Profe == profe || q.ProfeElegido == profe)) q.AulaElegida = mejor;
    });
    return true;
}

// The member's cells in its group, teacher and room. Returns 0 or a refusal code; adds to
// liberadas the teacher's cells the moves would free.
int RecorrerCeldas(Miembro &x, unsigned char prefer, int &liberadas)
{
    int ultima = x.celda + x.span - 1;
    for (int k = x.celda; k <= ultima; ++k) {
        int s = SesionEn(x.ocupGrupo, k);
        if (s >= 0 && Apartar(x, s) < 0) return ResInamovible;

        s = SesionEn(x.ocupProfe, k);
        if (s >= 0) {
            int r = Apartar(x, s);
            if (r < 0) return ResInamovible;
            if (r == 1 && Sesiones[s].TIPO != 'G') liberadas += Sesiones[s].Longitud;
        } else if (x.m.Profe == INDETERMINADO && x.m.ProfeElegido == NINGUNO && k == ultima) {
            AnotarProfeSinElegir(x.m);
            return ResSinProfeElegido;
        }

        s = SesionEn(x.ocupAula, k);
        if (s >= 0) {
            if (Apartar(x, s) < 0) return ResInamovible;
        } else if (x.m.Aula == INDETERMINADO && x.m.AulaElegida == NINGUNO && k == ultima) {
            if (!ElegirAula(x, prefer)) return ResSinAula;
        }
    }
    return 0;
}

// The teacher's class cells on the start day, the moved rings' cells given back.
bool DentroDelMaximoDiario(const Miembro &x, int liberadas)
{
    if (x.m.TIPO == 'G') return true;
    int t = Concreto(x.m.Profe) ? x.m.Profe : Concreto(x.m.ProfeElegido) ? x.m.ProfeElegido
                                                                         : NINGUNO;
    const int *ocup = OcupProfe(t);
    if (!ocup) return true;
    const auto contar = [&] {
        const int desde = std::max(x.diaInicio * CeldasDia(), 0);
        const int hasta = std::min(x.diaInicio * CeldasDia() + CeldasDia(), NumCeldasSemana);
        int n = 0;
        for (int j = desde; j < hasta; ++j) {
            const int s = ocup[j];
            if (s >= 0 && s < MaxSesiones && Sesiones[s].TIPO != 'G') ++n;
        }
        return n;
    };
    bool vigente = false;
    ExploracionDia *e = Exploracion(cargasDelDia, std::min(NumProfes, MaxProfes), t, x.diaInicio, ocup, vigente);
    int n;
    if (e && vigente) {
        n = e->a;
        if (VerificarCachesBusqueda) ComprobarCache(n == contar());
    } else {
        n = contar();
        if (e) *e = {EpocaOcupaciones, x.diaInicio, ocup, n, -1};
    }
    return n + x.span - liberadas <= 2 * Profes[t].MAXHDIA;
}

// Whether a ring sits on one of the member's cells in its group, teacher or room.
bool CeldasTomadas(const Miembro &x)
{
    for (int k = x.celda; k < x.celda + x.span; ++k)
        if (SesionEn(x.ocupGrupo, k) >= 0 || SesionEn(x.ocupProfe, k) >= 0 || SesionEn(x.ocupAula, k) >= 0)
            return true;
    return false;
}

// With BastaPrimerConflicto any ring on the member's cells refuses it, whichever step meets it first
// (the twin test, or the cell walk that would list it), and no step before it can accept. For a
// member that chooses no teacher or room the steps have nothing else to do, so the cells are looked
// at first; a member that chooses one goes through them in order, its choice or incident included.
bool CeldasPrimero(const Miembro &x)
{
    return BastaPrimerConflicto && x.m.Profe != INDETERMINADO && x.m.Aula != INDETERMINADO;
}

// Whether the cell walk will have to choose a room for the member at its last cell and no room of
// its pattern has the member's cells free (ElegirAula's first test): the member is then refused,
// by that choice or by a step before it. A '*' teacher without a chosen one is left to the walk,
// which notes an incident for it first.
bool SinAulaLibre(const Miembro &x, unsigned char prefer)
{
    const TSesion &m = x.m;
    if (m.Aula != INDETERMINADO || m.AulaElegida != NINGUNO || x.ocupAula || x.span < 1) return false;
    if (m.Profe == INDETERMINADO && m.ProfeElegido == NINGUNO) return false;
    const TLineaAsig *linea = LineaAsig(m.Linea);
    if (!linea || !EleccionAulas) return false;
    for (int i : AulasQueEncajan(m.Linea, *linea))
        if (CeldasDeAulaLibres(x, i, prefer)) return false;
    return true;
}

// The steps that list the rings in the member's way, to be moved for it, in order: a session of
// the teacher's in another building within the member's day part, the first session of the day
// in its group with a member of its subject and group, and the rings on its cells in its group,
// teacher and room, where a '*' teacher or room is checked or chosen at the last cell (unless the
// cells were found free before: celdasLibres). Returns 0 when the member can take its cells with
// the listed rings moved, else the code of the first step that refuses it (a fixed ring in the
// way, or no chosen teacher or room); adds to liberadas the teacher's class cells the moves free.
// Kept out of line so that a profile shows the check's own work and this stage apart; the call
// costs about half a percent of a search.
[[gnu::noinline]] int ListarLoQueEstorba(Miembro &x, unsigned char prefer, bool celdasLibres, int &liberadas)
{
    if (!EdificiosDelDia(x)) return ResInamovible;
    if (!UnaAlDia(x)) return ResInamovible;
    if (celdasLibres) return 0;
    return RecorrerCeldas(x, prefer, liberadas);
}

// rechazoAntes: the caller reads every refusal code alike, so a member sure to be refused without
// a room may be refused before the other steps (ResSinAula).
int Comprobar(TSesion &m, int indice, int c, int *conflictos, unsigned char prefer, bool rechazoAntes)
{
    Miembro x = Situar(m, indice, c, conflictos);
    const bool celdasPrimero = CeldasPrimero(x);
    if (celdasPrimero && CeldasTomadas(x)) return ResInamovible;
    // Most members of a '*' room that still have to choose one find every room of it taken. The
    // steps before the choice have no effect on a member that is refused: the search skips them.
    if (rechazoAntes && !celdasPrimero && SinAulaLibre(x, prefer)) return ResSinAula;
    // Past this test, cells looked at first are free: no twin sits there, and the cell walk would find
    // nothing to list or choose.
    if (!celdasPrimero && GemeloEnCelda(x)) return ResGemeloEnCelda;
    if (!DentroDelDia(x)) return ResFueraDeDia;
    int liberadas = 0;
    if (int r = ListarLoQueEstorba(x, prefer, celdasPrimero, liberadas)) return r;
    if (!DentroDelMaximoDiario(x, liberadas)) return ResMaxHorasDia;
    return NumConflictos(conflictos);
}

} // namespace

int ComprobarCondicionesAnillo(TSesion &m, int c, int *conflictos, unsigned char prefer)
{
    return Comprobar(m, IndiceDe(m), c, conflictos, prefer, false);
}

int ComprobarCondicionesMiembro(int k, int c, int *conflictos, unsigned char prefer)
{
    return Comprobar(Sesiones[k], k, c, conflictos, prefer, true);
}

namespace {

// The members of a ring as the cell test reads them: within a sweep a ring's members, their
// offsets, lengths and own or reassigned resources do not change, and the search asks about one
// ring at cell after cell, and about the same rings again as it moves them.
struct CeldasDeMiembro {
    int desplazamiento, span;
    const int *ocup[3];
    bool operator==(const CeldasDeMiembro &) const = default;
};

void CeldasDelAnillo(int r, std::vector<CeldasDeMiembro> &miembros)
{
    miembros.clear();
    RecorrerAnillo(r, [&](int k) {
        const TSesion &m = Sesiones[k];
        // A member of a '*' teacher or room goes through its steps in order (CeldasPrimero).
        if (!LineaReal(m) || m.Profe == INDETERMINADO || m.Aula == INDETERMINADO) return;
        const FijosMiembro f = FijosFrescos(m, 0);
        miembros.push_back({f.desplazamiento, f.span, {f.ocupGrupo, f.ocupProfe, f.ocupAula}});
    });
}

// Kept per session walked from, from its first question in the sweep.
struct AnilloGuardado {
    unsigned barrido = 0;
    std::vector<CeldasDeMiembro> miembros;
};
TablaBarrido<AnilloGuardado> anillosConCeldas;

const std::vector<CeldasDeMiembro> &MiembrosConCeldas(int r)
{
    static std::vector<CeldasDeMiembro> fresco;
    AnilloGuardado *g = anillosConCeldas.Entrada(r, SesionesEnUso());
    if (!g) {
        CeldasDelAnillo(r, fresco);
        return fresco;
    }
    if (g->barrido != NumeroBarrido()) {
        CeldasDelAnillo(r, g->miembros);
        g->barrido = NumeroBarrido();
    } else if (VerificarCachesBusqueda) {
        CeldasDelAnillo(r, fresco);
        ComprobarCache(fresco == g->miembros);
    }
    return g->miembros;
}

} // namespace

bool AnilloConCeldasTomadas(int r, int c)
{
    for (const CeldasDeMiembro &x : MiembrosConCeldas(r)) {
        const int celda = c + x.desplazamiento;
        for (int k = celda; k < celda + x.span; ++k)
            if (SesionEn(x.ocup[0], k) >= 0 || SesionEn(x.ocup[1], k) >= 0 || SesionEn(x.ocup[2], k) >= 0)
                return true;
    }
    return false;
}

bool MiembroSinAulaLibre(int k, int c, unsigned char prefer)
{
    // A member that holds a chosen room chooses none: SinAulaLibre's first test, before the set-up.
    const TSesion &m = Sesiones[k];
    if (m.Aula != INDETERMINADO || m.AulaElegida != NINGUNO) return false;
    return SinAulaLibre(Situar(Sesiones[k], k, c, nullptr), prefer);
}

namespace {

bool ElegidaEnLinea(const TSesion &o, int linea) { return o.Linea == linea && o.Inicio >= 0 && Concreto(o.AulaElegida); }

// The room chosen by the first placed session of the line (in index order) with a concrete chosen
// room; -1 when none.
int AulaElegidaEnLineaFresca(int linea)
{
    for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
        if (ElegidaEnLinea(Sesiones[s], linea)) return Sesiones[s].AulaElegida;
    return -1;
}

// The same, within a sweep, from the sessions of the line alone.
int AulaElegidaEnLinea(int linea)
{
    int n = 0;
    const int *sesiones = SesionesDeLinea(linea, n);
    if (!sesiones) return AulaElegidaEnLineaFresca(linea);
    int elegida = -1;
    for (int i = 0; i < n && elegida < 0; ++i)
        if (ElegidaEnLinea(Sesiones[sesiones[i]], linea)) elegida = Sesiones[sesiones[i]].AulaElegida;
    if (VerificarCachesBusqueda) ComprobarCache(elegida == AulaElegidaEnLineaFresca(linea));
    return elegida;
}

} // namespace

int ContarUsoAulas(const TSesion &m)
{
    if (m.Aula != INDETERMINADO) return 0;
    if (!EleccionAulas) return 1;
    const int elegida = AulaElegidaEnLinea(m.Linea);
    if (elegida >= 0) {
        if (elegida < NumAulas) {
            EleccionAulas[elegida].Uso = 0;
            AnotarEleccionEscrita(elegida);
        }
        return 1;
    }
    const TLineaAsig *linea = LineaAsig(m.Linea);
    if (!linea) return 1;
    int celdas = std::min(NumDias * NumHoras * 2, NumCeldasSemana);
    for (int i : AulasQueEncajan(m.Linea, *linea)) {
        EleccionAulas[i].Uso = static_cast<int>(std::count_if(
            Aulas[i].Ocupacion, Aulas[i].Ocupacion + celdas, [](int v) { return v >= 0; }));
        AnotarEleccionEscrita(i);
    }
    return 1;
}

namespace {

template <std::size_t N> void EscribirAbrev(char *texto, const char (&abrev)[N], int columna)
{
    char copia[N + 1];
    std::size_t n = strnlen(abrev, N);
    std::memcpy(copia, abrev, n);
    copia[n] = '\0';
    EscribirEnPosicion(texto, copia, columna);
}

void EscribirRecurso(char *texto, const TRecurso *arr, int cap, int id, int columna)
{
    if (arr && Concreto(id) && id < cap) EscribirAbrev(texto, arr[id].ABREV, columna);
}

} // namespace

char *TextoSesion(const TSesion &s, char *texto)
{
    texto[0] = '\0';
    if (!LineaReal(s)) return texto;
    std::memset(texto, ' ', 40);
    std::memset(texto + 31, '\0', 5);
    texto[40] = '\0';
    if (s.NomAsig >= 0 && s.NomAsig < MaxNomAsig) EscribirAbrev(texto, NomAsigs[s.NomAsig].ABREV, 0);
    EscribirRecurso(texto, Grupos, MaxGrupos, PrimeroConcreto({s.GrupoReasig, s.Grupo}), 5);
    EscribirRecurso(texto, Profes, MaxProfes,
                    PrimeroConcreto({s.ProfeReasig, s.Profe, s.ProfeElegido}), 10);
    EscribirRecurso(texto, Aulas, MaxAulas,
                    PrimeroConcreto({s.AulaReasig, s.Aula, s.AulaElegida}), 15);
    char numero[16];
    int span = ExtensionMiembro(s);
    if (span > 0) {
        std::snprintf(numero, sizeof numero, "%1.1f", static_cast<double>(span) / CeldasUnidad());
        EscribirEnPosicion(texto, numero, 20);
    }
    if (s.TIPO != '\0') texto[25] = s.TIPO;
    int conexion = s.NCONFLEX != NINGUNO ? s.NCONFLEX : s.NCON;
    if (conexion != NINGUNO) {
        std::snprintf(numero, sizeof numero, "%d", conexion);
        EscribirEnPosicion(texto, numero, 28);
    }
    return texto;
}
