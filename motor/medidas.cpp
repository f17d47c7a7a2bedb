// Class hours, weighting density, gaps and alternation (declared in mascaras.h).
#include "motor/anillos.h"
#include "motor/cachebusqueda.h"
#include "motor/condiciones_locales.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"

#include <algorithm>
#include <cstring>

// Zero means the advanced engine is off. Aplicabilidad and MedirAlternancia read it at every call.
int GenAvanzada = 0;

namespace {

enum Clase { CGrupo, CProfe, CAula };

int RecursoDeLinea(const TLineaAsig &l, Clase k)
{
    return k == CGrupo ? l.IdGrupo : k == CProfe ? l.IdProfe : l.IdAula;
}

bool ConexValida(int n) { return n >= 1 && n <= 999; }

// Class time of a connection for one resource: column by column, the longest member of the
// resource among the grid's rows (the extra row excluded).
int HorasConexion(int conn, Clase k, int id)
{
    // A connection whose grid has no cells counts nothing.
    const TBloqueConex &b = BloquesConex[conn];
    if (!b.Celdas) return 0;
    int total = 0;
    for (int col = 0; col < b.NumColumnas; ++col) {
        int mayor = 0;
        for (int fila = 0; fila < b.NumFilas; ++fila) {
            const TCeldaConex &c = b.Celdas[fila * b.NumColumnas + col];
            // Cells without a real line are empty grid positions.
            if (!LineaReal(c)) continue;
            // Only members using this resource count, and only the longest one per column, since
            // members of one column share their cells. Column lengths 2 and 4 give 4.
            if (RecursoDeLinea(LineasAsig[c.Linea], k) == id) mayor = std::max<int>(mayor, c.Longitud);
        }
        total += mayor;
    }
    return total;
}

int HorasClaseDe(Clase k, int id)
{
    int total = 0;
    int porConex[MaxConex] = {};   // class time already counted per connection
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (l.ID == NINGUNO || RecursoDeLinea(l, k) != id) continue;
        // NCONFLEX takes precedence over NCON. A line with neither valid is counted by its own
        // NHORAS.
        int conn = ConexValida(l.NCONFLEX) ? l.NCONFLEX : ConexValida(l.NCON) ? l.NCON : 0;
        if (!conn) {
            total += HorasAMedias(l.NHORAS);
            continue;
        }
        // Summed SESI beyond summed SESICON is class time outside the connection, added for every
        // line. Example: SESI summing 6 and SESICON 4 adds 2 units.
        int s = condloc::SumaLongitudes(l.SESI), c = condloc::SumaLongitudes(l.SESICON);
        if (c < s) total += s - c;   // the sessions outside the connection
        // The connection's column time is added at the first line met. When that time is 0 the
        // entry stays 0, so later lines recompute it but still add nothing.
        if (porConex[conn] <= 0) {
            porConex[conn] = HorasConexion(conn, k, id);
            total += porConex[conn];
        }
    }
    return total;
}

// The occupancy that governs a session's alternation: the first valid group, teacher or room
// reference, in that order of fields.
const int *OcupacionGobernante(const TSesion &s)
{
    // References are tried group first, reassigned before original. The first valid id decides
    // even when it is beyond its array, which gives null.
    struct Ref {
        int id;
        TRecurso *arr;
        int cap;
    } refs[] = {{s.GrupoReasig, Grupos, MaxGrupos}, {s.Grupo, Grupos, MaxGrupos},
                {s.ProfeReasig, Profes, MaxProfes}, {s.Profe, Profes, MaxProfes},
                {s.ProfeElegido, Profes, MaxProfes}, {s.AulaReasig, Aulas, MaxAulas},
                {s.Aula, Aulas, MaxAulas},           {s.AulaElegida, Aulas, MaxAulas}};
    for (const Ref &r : refs)
        if (EsValido(r.id)) return r.id < r.cap ? r.arr[r.id].Ocupacion : nullptr;
    return nullptr;
}

// True when the ring of v has a member of the same subject and group as s.
bool AnilloDeLaAsignatura(int v, const TSesion &s)
{
    bool hay = false;
    // The callback returns !hay, so it answers false at the first match to stop walking the ring.
    RecorrerAnillo(v, [&](int k) {
        hay = Sesiones[k].NomAsig == s.NomAsig && Sesiones[k].Grupo == s.Grupo;
        return !hay;
    });
    return hay;
}

bool DiaConAsignatura(const int *ocup, int dia, const TSesion &s)
{
    // Days outside the week, such as dia-2 on the first day, count as having no session of the
    // subject.
    if (dia < 0 || dia >= NumDias) return false;
    int celdasDia = NumHoras * 2;
    for (int c = dia * celdasDia; c < (dia + 1) * celdasDia; ++c) {
        int v = ocup[c];
        // Free cells (negative) and indices beyond UltimaSesion are passed over before any ring is
        // walked.
        if (v >= 0 && v <= UltimaSesion && AnilloDeLaAsignatura(v, s)) return true;
    }
    return false;
}

// Steps 3 and 4: 3 when alternation cannot apply, 0 when the day is already ruled out, else -1.
int Aplicabilidad(const TSesion &s, int dia, signed char nivel)
{
    if (!AuxLineasAsig || !LineaReal(s)) return 3;
    // w is the line's sessions per week. With five days, w of 1 or 4 (5 - 4 < 2) is not
    // applicable, while w of 2 or 3 goes on.
    int w = AuxLineasAsig[s.Linea].SesionesSemana;
    if (w <= 1 || NumDias <= 2) return 3;
    if (NumDias == 3 && w != 2) return 3;
    if (NumDias > 3 && NumDias - w < 2) return 3;
    // When the line fills all but two days, under the advanced engine or at level 2 and above, any
    // day after the first is ruled out. This happens while exactly none of the line's sessions are
    // placed, or exactly one with the advanced engine.
    if (w == NumDias - 2 && (GenAvanzada || nivel >= 2)) {
        int colocadas = 0;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == s.Linea && Sesiones[i].Inicio != -1) ++colocadas;
        if (dia > 0 && colocadas == (GenAvanzada ? 1 : 0)) return 0;
    }
    return -1;
}

} // namespace

int HorasClaseGrupo(int id) { return HorasClaseDe(CGrupo, id); }

int HorasClaseAula(int id) { return HorasClaseDe(CAula, id); }

int HorasClaseProf(int id)
{
    int total = HorasClaseDe(CProfe, id);
    // An invalid id or a teacher without an abbreviation gets no share of the '*' lines.
    if (id < 0 || id >= MaxProfes || !Profes[id].ABREV[0]) return total;
    const char *abrev = Profes[id].ABREV;
    for (int i = 0; i < NumAsigProf; ++i) {
        const TAsigProf &a = AsigProfs[i];
        if (a.ID == NINGUNO) continue;
        // Each of the ten PR slots equal to the abbreviation adds the '*' line's hours times its
        // NGR count, truncated to int.
        for (int k = 0; k < 10; ++k)
            if (std::strncmp(a.PR[k], abrev, sizeof a.PR[k]) == 0)
                total += static_cast<int>(HorasAsigNivelCurso(a.ASIG, a.NIVEL, a.CURSO) * a.NGR[k]);
    }
    return total;
}

int HorasClase(unsigned char tipo, int id)
{
    switch (tipo) {
    case 1: return HorasClaseGrupo(id);
    case 2: return HorasClaseProf(id);
    case 3: return HorasClaseAula(id);
    default: return 0;
    }
}

double HorasAsigNivelCurso(const char *asig, const char *nivel, const char *curso)
{
    // Groups are scanned in order. The first group of the level and course holding the subject's
    // '*' line gives the answer.
    for (int g = 0; g < NumGrupos; ++g) {
        const TRecurso &gr = Grupos[g];
        if (gr.ID == NINGUNO || std::strncmp(gr.NIVEL, nivel, 5) != 0 ||
            std::strncmp(gr.CURSO, curso, 3) != 0)
            continue;
        for (int i = 0; i < NumLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            if (l.ID != NINGUNO && std::strcmp(l.PROF, "*") == 0 &&
                std::strncmp(l.ASIG, asig, sizeof l.ASIG) == 0 &&
                std::strncmp(l.GRUP, gr.ABREV, sizeof l.GRUP) == 0)
                return HorasAMedias(l.NHORAS);
        }
    }
    return 0;
}

int PonderacionGrupo(int g, int tamano)
{
    int suma = 0;
    unsigned char contada[MaxConex] = {};
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (l.ID == NINGUNO || l.IdGrupo != g) continue;
        // Lines without a valid subject name add no weight.
        if (l.IdNomAsig < 0 || l.IdNomAsig >= MaxNomAsig) continue;
        bool conex = ConexValida(l.NCON);
        // A connection is weighted once, by the first of its lines met.
        if (conex && contada[l.NCON]) continue;
        suma += NomAsigs[l.IdNomAsig].POND * HorasAMedias(l.NHORAS);
        if (conex) contada[l.NCON] = 1;
    }
    // Integer division plus one: a sum of 45 with tamano 10 gives 5.
    return tamano <= 0 ? 1 : suma / tamano + 1;
}

void ContarHuecos(const TRecurso *arr, int indice, int &huecos, int &prohibidas, int &indeseadas)
{
    bool dias[7];
    // The arrays hold seven days, so at most seven days are counted.
    int h[7] = {}, p[7] = {}, i[7] = {};
    std::fill(dias, dias + 7, true);
    ContarHuecosPorDia(arr, indice, dias, h, p, i);
    huecos = prohibidas = indeseadas = 0;
    for (int d = 0; d < NumDias && d < 7; ++d) {
        huecos += h[d];
        prohibidas += p[d];
        indeseadas += i[d];
    }
}

void ContarHuecosPorDia(const TRecurso *arr, int indice, const bool *dias, int *huecos, int *prohibidas,
                        int *indeseadas)
{
    const TRecurso &r = arr[indice];
    // The array is recognised by its address. Any other array has no cache, and its marks are
    // built here.
    const int tipo = arr == Grupos ? 0 : arr == Profes ? 1 : arr == Aulas ? 2 : -1;
    // Within a sweep of the search a resource's marks come from its cache.
    const char *marcas = tipo >= 0 ? MascaraRecurso(tipo, indice) : nullptr;
    char propias[NumCeldasSemana];
    // With VerificarCachesBusqueda set, the marks are rebuilt even when cached and compared with
    // the cache. The cached marks are still the ones used.
    if (!marcas || VerificarCachesBusqueda) {
        std::memset(propias, '.', sizeof propias);
        std::memcpy(propias, r.Cuadro, CeldasEnUso());
        CondicionesAMarcas(propias, r.Condiciones, 1);
        if (marcas) ComprobarCache(std::memcmp(propias, marcas, CeldasEnUso()) == 0);
        else marcas = propias;
    }
    const int celdasDia = NumHoras * 2;
    // The cells of the day where a part starts (after a cut) and ends (before one).
    bool empieza[NumCeldasSemana] = {}, acaba[NumCeldasSemana] = {};
    // A cut at hour c starts a part at half-hour cell 2c and ends the previous one at 2c-1; a cut
    // of 0 is ignored. Cut 3 starts a part at cell 6 and ends one at cell 5.
    for (int c : Cortes)
        if (c != 0) {
            if (2 * c < celdasDia) empieza[2 * c] = true;
            if (2 * c - 1 >= 0 && 2 * c - 1 < celdasDia) acaba[2 * c - 1] = true;
        }
    for (int d = 0; d < NumDias && d < 7; ++d) {
        if (!dias[d]) continue;
        huecos[d] = prohibidas[d] = indeseadas[d] = 0;
        int primero = 0, ultimo = -1, usadas = 0;
        for (int h = 0; h < celdasDia; ++h) {
            // At each part start the span resets. primero starts above any cell, so the first
            // taken cell sets it.
            if (h == 0 || empieza[h]) primero = celdasDia + 1, ultimo = -1, usadas = 0;
            int c = d * celdasDia + h;
            if (r.Ocupacion[c] >= 0) {
                ++usadas;
                primero = std::min(primero, h);
                ultimo = std::max(ultimo, h);
                if (marcas[c] >= 'x') ++prohibidas[d];
                if (marcas[c] >= 'p') ++indeseadas[d];
            }
            // At a part's end, free cells between its first and last taken cells count as gaps:
            // taken cells 2 and 6 with 3 used give 6 - 2 + 1 - 3 = 2.
            if ((acaba[h] || h == celdasDia - 1) && ultimo >= 0)
                huecos[d] += ultimo - primero + 1 - usadas;
        }
    }
}

unsigned char MedirAlternancia(const TSesion &s, int celda, signed char nivel)
{
    const int *ocup = OcupacionGobernante(s);
    if (!ocup) return 3;
    int dia = celda / (NumHoras * 2);
    // Sessions of TIPO 'G', and every session at level 0, are not measured.
    if (s.TIPO == 'G' || nivel == 0) return 3;
    int previo = Aplicabilidad(s, dia, nivel);
    if (previo >= 0) return static_cast<unsigned char>(previo);
    bool real = LineaReal(s);
    // p1 and p2 are the one and two days before, n1 and n2 the days after. The result is bad for
    // two days in a row on one side, or for both neighbouring days.
    bool p1 = real && DiaConAsignatura(ocup, dia - 1, s);
    bool p2 = real && DiaConAsignatura(ocup, dia - 2, s);
    bool n1 = real && DiaConAsignatura(ocup, dia + 1, s);
    bool n2 = real && DiaConAsignatura(ocup, dia + 2, s);
    bool mala = (p1 && p2) || (n1 && n2) || (p1 && n1);
    // With the advanced engine: 0 when bad, 1 with a neighbouring day, 2 with none. At level 2 and
    // above without it, any neighbour gives 0 and none gives 3. At level 1, bad gives 0, anything
    // else 1.
    if (GenAvanzada) return mala ? 0 : (p1 || n1) ? 1 : 2;
    if (nivel >= 2) return (p1 || n1) ? 0 : 3;
    if (nivel == 1) return mala ? 0 : 1;
    return 3;
}
