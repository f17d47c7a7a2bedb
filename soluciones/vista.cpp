/*
 * Holds the view state the frames share and computes the texts that the timetable views paint. The
 * permutation list is stamped with EpocaSesiones when it is emptied, so that a later rebuild of
 * the sessions makes it stale. A rebuild also empties the journal and redescribes what is in hand.
 * TextoElemento answers the prefix and hour codes from the cell alone, then reads the session's
 * effective teacher, group, room and line, each looked up only when its index is within its
 * array's count. TextoEstadisticas halves the half-hour figures into hours and lays out the panel
 * text for the entity's kind.
 */
#include "soluciones/vista.h"

#include "motor/mascaras.h"
#include "motor/regenerar.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

int FilasVista[MaxFilasVista];
int NumFilasVista = 0;
TPermutar ListaPermutar[10];

namespace {
unsigned EpocaListaPermutar = 0;   // EpocaSesiones when the list was last emptied
} // namespace

void VaciarListaPermutar()
{
    for (TPermutar &p : ListaPermutar) p = TPermutar{};
    // Stamping the epoch here lets RevisarListaPermutar tell a list emptied after the latest
    // rebuild from one left over from before it.
    EpocaListaPermutar = EpocaSesiones;
}

void RevisarListaPermutar()
{
    if (EpocaListaPermutar != EpocaSesiones) VaciarListaPermutar();
}

int ActualizarSesiones()
{
    // Gives 0 without rebuilding when automatic reorganisation is off or the sessions are already
    // current.
    if (!ReorganizarAutomat || SesionesActualizadas) return 0;
    return RegenerarSesiones();
}

int RegenerarSesiones()
{
    Regenerar();
    // The journal and the permutation list are emptied after Regenerar because their entries are
    // session indexes that the rebuild renumbers.
    Diario.Vaciar();
    VaciarListaPermutar();
    // The status bar and the panel's foot name what is in hand again, under its new number.
    if (SesionEditada >= 0) DescribirSesion(SesionEditada);
    else DescribirTexto(TextoEditado);
    return 1;
}

int CuentaRecursos(const TRecurso *recursos)
{
    if (!recursos) return 0;
    // The array is matched by address, so only the three global arrays are recognised; a pointer
    // to any other array, or into the middle of one, gives 0.
    if (recursos == Profes) return NumProfes;
    if (recursos == Grupos) return NumGrupos;
    if (recursos == Aulas) return NumAulas;
    return 0;
}

namespace {

// A fixed-width text field as a string (it may fill its width without a terminator).
template <std::size_t N> std::string Campo(const char (&c)[N]) { return std::string(c, strnlen(c, N)); }

// A null result stands for both a missing array and an index outside [0, cuenta), so callers test
// the pointer instead; an effective index of -1 gives null.
const TRecurso *En(const TRecurso *arr, int cuenta, int i) { return arr && i >= 0 && i < cuenta ? &arr[i] : nullptr; }

std::string Numero(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    return buf;
}

// Minutes of the hour rows a session covers from the cell on, while the cells hold the same.
int MinutosSesion(int s, const TCeldaTexto &c)
{
    // The count starts at the cell's own slot when the session occupies it, and otherwise at the
    // next slot, the lower half.
    const int *oc = c.ocupacionDia;
    const int base = c.dia * NumHoras * 2;
    const int k0 = oc[c.franja] == s ? c.franja : c.franja + 1;
    // Without half hours the walk steps over whole-hour pairs of rows. For example, franja 4 with
    // rows 4 and 6 accepted and row 8 refused, each holding "60", gives 120 and the text "[120m]".
    const int paso = UsarMediasHoras ? 1 : 2;
    const int celdaSesion = base + (UsarMediasHoras ? c.franja + 1 : c.franja);
    int minutos = 0;
    for (int k = k0; k < 2 * NumHoras && k < NumFilasHoras; k += paso) {
        // The walk stops at the first cell that CeldasIguales does not accept as matching, or at
        // the end of the day's rows.
        if (!CeldasIguales(s, oc[k], celdaSesion, base + k, c.recursos, c.entidad)) break;
        minutos += std::atoi(FilasHoras[k].Minutos);
    }
    return minutos;
}

// The ring members of s that have a group and the same teacher field as s, s's first.
template <class F> void MiembrosDelProfe(int s, F &&f)
{
    const int profe = Sesiones[s].Profe;
    // The walk follows Siguiente from s back round to s. It also stops when a link leaves [0,
    // UltimaSesion] or after MaxSesiones steps, so a broken ring ends the walk instead of looping.
    int m = s;
    int vueltas = 0;
    do {
        const TSesion &x = Sesiones[m];
        if (x.Grupo < INDETERMINADO && x.Profe == profe) f(x);
        m = x.Siguiente;
    } while (m != s && m >= 0 && m <= UltimaSesion && ++vueltas < MaxSesiones);
}

} // namespace

std::string TextoElemento(std::string_view codigo, int s, const TCeldaTexto &c)
{
    const int numero = NumeroCodigoSinCaso(codigo);
    const bool linea0 = c.linea == 0;
    // The prefix and hour codes return before the session index is checked, so they are written
    // even when s names no session.
    if (numero == CodPref) return linea0 ? std::string(1, c.marca) : std::string();
    if (numero == CodHora) {
        if (!linea0) return {};
        // The upper half reads the start of row franja and the lower half reads row franja+1; the
        // start text is cut to 10 characters.
        const int fila = c.mitadSuperior ? c.franja : c.franja + 1;
        return fila >= 0 && fila < NumFilasHoras ? Campo(FilasHoras[fila].Inicio).substr(0, 10) : std::string();
    }
    if (s < 0 || s > UltimaSesion || s >= MaxSesiones) return {};
    const TSesion &x = Sesiones[s];
    const TLineaAsig *l = LineaReal(x) ? &LineasAsig[x.Linea] : nullptr;
    // Accumulating only applies in teacher views; every other view shows the session's own group
    // and student count.
    const bool acumular = c.acumularGrupos && c.recursos == Profes;
    const TNomAsig *n = x.NomAsig >= 0 && x.NomAsig < NumNomAsig ? &NomAsigs[x.NomAsig] : nullptr;
    const TRecurso *p = En(Profes, NumProfes, ProfEfectivo(x));
    const TRecurso *g = En(Grupos, NumGrupos, GrupEfectivo(x));
    const TRecurso *a = En(Aulas, NumAulas, AulaEfectiva(x));
    switch (numero) {
    case CodDura: {
        if (!linea0 || !c.ocupacionDia) return {};
        char buf[24];
        std::snprintf(buf, sizeof buf, "[%dm]", MinutosSesion(s, c));
        return buf;
    }
    case CodAs4: return n ? Campo(n->ABREV) : std::string();
    case CodAs8: return n ? Campo(n->ABREV8) : std::string();
    case CodAs40: return n ? Campo(n->NOMBRE) : std::string();
    case CodPr4: return p ? Campo(p->ABREV) : std::string();
    case CodPr40: return p ? Campo(p->NOMBRE) : std::string();
    case CodDep: return p ? Campo(p->DEPART) : std::string();
    case CodGr: return g ? Campo(g->ABREV) : std::string();
    case CodTur: return g ? Campo(g->TURNO) : std::string();
    case CodNiv: return g ? Campo(g->NIVEL) : std::string();
    case CodCur: return g ? Campo(g->CURSO) : std::string();
    case CodDG: return g ? Campo(g->DESCRIP) : std::string();
    case CodGru: {
        if (!g) return {};
        if (!acumular) return Campo(g->GRUPO);
        std::string lista;
        MiembrosDelProfe(s, [&](const TSesion &m) {
            // Members whose group index is out of range are skipped. A ring holding groups 1A and
            // 2B under the same teacher gives "1A,2B", after the trailing comma is dropped.
            if (m.Grupo >= 0 && m.Grupo < NumGrupos) lista += Campo(Grupos[m.Grupo].GRUPO) + ",";
        });
        if (!lista.empty()) lista.pop_back();
        return lista;
    }
    case CodAu4: return a ? Campo(a->ABREV) : std::string();
    case CodAu40: return a ? Campo(a->NOMBRE) : std::string();
    case CodEdif:
        // The line's building character comes first, then the first character of the room's
        // building, then "".
        if (l && l->EDIFICIO) return std::string(1, l->EDIFICIO);
        return a && a->EDIFICIO[0] ? std::string(1, a->EDIFICIO[0]) : std::string();
    case CodCon: return l && l->NCON != NINGUNO ? Numero(l->NCON) : std::string();
    case CodNAI: {
        if (!l) return {};
        int alumnos = l->NALUM;
        // The accumulated count adds NALUM over the members that have a real line; a total of 0 is
        // written as "", not "0".
        if (acumular) {
            alumnos = 0;
            MiembrosDelProfe(s, [&](const TSesion &m) {
                if (LineaReal(m)) alumnos += LineasAsig[m.Linea].NALUM;
            });
        }
        return alumnos ? Numero(alumnos) : std::string();
    }
    default: return {};
    }
}

bool SesionDeLaVista(int s, int tipoVista, const TRecurso *recursos, int entidad)
{
    if (s < 0 || s > UltimaSesion || s >= MaxSesiones) return false;
    const TSesion &x = Sesiones[s];
    switch (tipoVista) {
    // The single-entity views also require the array to match, while the all-entities views
    // compare only the index.
    case VistaProfe: return recursos == Profes && ProfEfectivo(x) == entidad;
    case VistaGrupo: return recursos == Grupos && GrupEfectivo(x) == entidad;
    case VistaAula: return recursos == Aulas && AulaEfectiva(x) == entidad;
    case VistaProfes: return ProfEfectivo(x) == entidad;
    case VistaGrupos: return GrupEfectivo(x) == entidad;
    case VistaAulas: return AulaEfectiva(x) == entidad;
    default: return false;
    }
}

int ContarReasignadas(const TRecurso *recursos, int e)
{
    int n = 0;
    // Only stored fields are compared here, not the effective ones. Teachers and rooms count when
    // either the assigned or the chosen one is the entity, groups only by Grupo, and an unknown
    // array counts 0.
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion &s = Sesiones[i];
        if (recursos == Profes)
            n += (s.Profe == e || s.ProfeElegido == e) && s.ProfeReasig < INDETERMINADO;
        else if (recursos == Grupos)
            n += s.Grupo == e && s.GrupoReasig < INDETERMINADO;
        else if (recursos == Aulas)
            n += (s.Aula == e || s.AulaElegida == e) && s.AulaReasig < INDETERMINADO;
    }
    return n;
}

namespace {

std::string Cifra(const char *forma, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, forma, v);
    return buf;
}

} // namespace

std::string TextoEstadisticas(int tipoVista, const TRecurso *recursos, int e,
                              const TEstadisticasHorario &figuras, int reasignadas)
{
    using solucion::Clave;
    const TRecurso *r = En(recursos, CuentaRecursos(recursos), e);
    // When e is out of range, r is null and the given figures are kept.
    TEstadisticasHorario f = r && r->ID == NINGUNO ? TEstadisticasHorario{} : figuras;
    // Figures are stored in half hours, so 7 becomes 3.5 and is printed "3.5"; the reassigned
    // count is a plain number and is not halved.
    const double puestas = f.puestas * 0.5, sinPoner = f.sinPoner * 0.5, huecos = f.huecos * 0.5,
                 permanencia = f.permanencia * 0.5, reasig = reasignadas;
    const std::string puestasTxt = Clave("SPuestas", "Puestas");
    const std::string sinPonerTxt = Clave("SSinPoner", "Sin poner");
    const std::string reasigTxt = Clave("SReasig", "Reasig");
    if (recursos == Profes) {
        const std::string nombre = r ? Campo(r->NOMBRE) : std::string();
        std::string t = Clave("SProfesor", "Profesor") + ": " + nombre + "\n" + puestasTxt +
                        Cifra(": %.1f ", puestas) + "   " + sinPonerTxt;
        // In the all-teachers view, permanence shares the gaps line, giving three lines that end
        // in LF. The single-teacher text puts permanence on a fourth line with no trailing LF.
        if (tipoVista == VistaProfes)
            return t + Cifra(" :%.1f ", sinPoner) + "\n" + Clave("SHuecos", "Huecos") +
                   Cifra(": %.1f ", huecos) + "   " + reasigTxt + Cifra(" : %.1f ", reasig) +
                   Clave("SPermanencia", "Permanencia") + Cifra(" :%.1f ", permanencia) + "\n";
        return t + Cifra(": %.1f ", sinPoner) + "\n" + Clave("SHuecos", "Huecos") +
               Cifra(": %.1f ", huecos) + "   " + reasigTxt + Cifra(" : %.1f ", reasig) + "\n" +
               Clave("SPermanencia", "Permanencia") + Cifra(": %.1f ", permanencia);
    }
    // Any array other than Profes and Grupos gets the room title. Groups and rooms show their
    // abbreviation and only placed, unplaced and reassigned figures.
    const std::string titulo = recursos == Grupos ? Clave("SGrupo", "Grupo") : Clave("SAula", "Aula");
    return titulo + ": " + (r ? Campo(r->ABREV) : std::string()) + "\n" + puestasTxt +
           Cifra(": %.1f ", puestas) + "\n" + sinPonerTxt + Cifra(": %.1f ", sinPoner) + "\n" +
           reasigTxt + Cifra(": %.1f ", reasig);
}
