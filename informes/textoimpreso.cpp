/*
 * Decides what one line of a printed timetable cell shows for a given session: a box colour and
 * one text per layout slot. TextoCeldaImpresa first rejects out-of-range cells, fills the marks of
 * an empty cell, and skips sessions of another entity. For a session of the printed entity it asks
 * TextoDeCodigo for each slot's code. That helper reads the session, its subject line and name,
 * and its effective teacher, group and room. For a teacher with accumulated groups it walks the
 * session's ring through PorGruposAcumulados.
 */
#include "informes/textoimpreso.h"

#include "motor/regenerar.h"
#include "soluciones/operaciones.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reads a fixed-size char field up to its first NUL, or all N chars when it has none, so an
// unterminated field never reads past its array.
template <std::size_t N> std::string Campo(const char (&c)[N]) { return std::string(c, strnlen(c, N)); }

std::string Numero(long n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%ld", n);
    return buf;
}

std::string Minutos(int n)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%dm]", n);
    return buf;
}

int MinutosFila(int fila)
{
    // A row outside FilasHoras counts 0 minutes, so the sums in LongitudSesion and CodDura stay
    // defined past the day's last row.
    return fila >= 0 && fila < NumFilasHoras ? std::atoi(FilasHoras[fila].Minutos) : 0;
}

const TRecurso *Recurso(const TRecurso *arr, int cap, int i) { return i >= 0 && i < cap ? &arr[i] : nullptr; }

bool SesionValida(int s) { return s >= 0 && s <= UltimaSesion && s < MaxSesiones; }

// Calls f for each member of s's ring, from s, once around.
template <class F> void PorAnillo(int s, F &&f)
{
    // The walk takes at most MaxSesiones steps and passes s first; a ring that never returns to s,
    // or that links to an invalid slot, ends it instead of looping.
    int m = s;
    for (int vueltas = 0; vueltas < MaxSesiones; ++vueltas) {
        f(Sesiones[m]);
        m = Sesiones[m].Siguiente;
        if (m == s || !SesionValida(m)) break;
    }
}

// The members of s's ring that count when a teacher's groups are accumulated: an own group and
// the same own teacher as s.
template <class F> void PorGruposAcumulados(int s, F &&f)
{
    const int profe = Sesiones[s].Profe;
    PorAnillo(s, [&](const TSesion &m) {
        // s itself counts when its own group qualifies; a negative Grupo or one at or above
        // INDETERMINADO is left out.
        if (m.Grupo >= 0 && m.Grupo < INDETERMINADO && m.Profe == profe) f(m);
    });
}

// The minutes of the session at half-hour c of a one-timetable report, while the following
// half-hours hold the same lines for the entity.
int LongitudSesion(int a, const TCeldaImpresa &c)
{
    if (!c.ocupacionDia) return 0;
    const int base = c.dia * NumHoras * 2;
    const int ultima = 2 * NumHoras;
    // When the session does not occupy the cell's own half-hour, counting starts at the next one.
    int h = c.ocupacionDia[c.franja] == a ? c.franja : c.franja + 1;
    const int celdaRef = base + (UsarMediasHoras ? c.franja + 1 : c.franja);
    // With half-hours each row is compared and summed; otherwise rows go two at a time. Example
    // with half-hours: if CeldasIguales holds for rows 4, 5 and 6 but not 7, the sum is the
    // minutes of rows 4 to 6, such as 3 × 30 = 90, printed "[90m]".
    const int paso = UsarMediasHoras ? 1 : 2;
    int suma = 0;
    while (h < ultima && CeldasIguales(a, c.ocupacionDia[h], celdaRef, base + h, c.recursos, c.entidad)) {
        suma += MinutosFila(h);
        h += paso;
    }
    return suma;
}

// The printed entity's mark at the half-hour.
char MarcaCelda(const TCeldaImpresa &c)
{
    char marcas[NumCeldasSemana];
    MarcasEntidad(marcas, c.recursos[c.entidad]);
    const int celda = c.dia * NumHoras * 2 + c.franja;
    // A cell index beyond the week's mark array prints '.'.
    return celda < NumCeldasSemana ? marcas[celda] : '.';
}

struct Efectivos {
    const TRecurso *profe, *grupo, *aula;
};

std::string TextoDeCodigo(int codigo, int s, const Efectivos &e, const TCeldaImpresa &c)
{
    const TSesion &x = Sesiones[s];
    const bool primera = c.linea == 0, segunda = c.linea == c.L1;
    const bool acumular = c.recursos == Profes && c.conf->AcumularGrupos;
    const TLineaAsig *l = LineaReal(x) ? &LineasAsig[x.Linea] : nullptr;
    const TNomAsig *n = x.NomAsig >= 0 && x.NomAsig < MaxNomAsig ? &NomAsigs[x.NomAsig] : nullptr;
    switch (codigo) {
    case CodPref: return primera || segunda ? std::string(1, MarcaCelda(c)) : std::string();
    case CodHora:
        if (primera) return Campo(FilasHoras[c.franja].Inicio);
        // The lower half shows the start of the next row, and only when a lower half and a next
        // row exist.
        if (segunda && c.L1 > 0 && c.franja + 1 < NumFilasHoras) return Campo(FilasHoras[c.franja + 1].Inicio);
        return {};
    case CodDura:
        if (!primera && !segunda) return {};
        if (c.informe == InformeHorarios::Uno) return Minutos(LongitudSesion(s, c));
        // In the all-timetables grid a line spans one row, or two rows with half-hours, whatever
        // the session's real length.
        return Minutos(MinutosFila(c.franja) + (UsarMediasHoras ? MinutosFila(c.franja + 1) : 0));
    case CodAs4: return n ? Campo(n->ABREV) : std::string();
    case CodAs8: return n ? Campo(n->ABREV8) : std::string();
    case CodAs40: return n ? Campo(n->NOMBRE) : std::string();
    case CodPr4: return e.profe ? Campo(e.profe->ABREV) : std::string();
    case CodPr40: return e.profe ? Campo(e.profe->NOMBRE) : std::string();
    case CodDep: return e.profe ? Campo(e.profe->DEPART) : std::string();
    case CodGr: return e.grupo ? Campo(e.grupo->ABREV) : std::string();
    case CodTur: return e.grupo ? Campo(e.grupo->TURNO) : std::string();
    case CodNiv: return e.grupo ? Campo(e.grupo->NIVEL) : std::string();
    case CodCur: return e.grupo ? Campo(e.grupo->CURSO) : std::string();
    case CodDG: return e.grupo ? Campo(e.grupo->DESCRIP) : std::string();
    case CodGru: {
        if (!e.grupo) return {};
        if (!acumular) return Campo(e.grupo->GRUPO);
        std::string lista;
        // When accumulating, every qualifying ring member adds its group name and a comma. The
        // last comma is then dropped, so groups A and B print "A,B".
        PorGruposAcumulados(s, [&](const TSesion &m) {
            if (m.Grupo < MaxGrupos) lista += Campo(Grupos[m.Grupo].GRUPO) + ",";
        });
        if (!lista.empty()) lista.pop_back();
        return lista;
    }
    case CodAu4: return e.aula ? Campo(e.aula->ABREV) : std::string();
    case CodAu40: return e.aula ? Campo(e.aula->NOMBRE) : std::string();
    case CodEdif:
        // The subject line's building takes precedence over the first character of the room's
        // building.
        if (l && l->EDIFICIO) return std::string(1, l->EDIFICIO);
        return e.aula && e.aula->EDIFICIO[0] ? std::string(1, e.aula->EDIFICIO[0]) : std::string();
    case CodCon: return l && l->NCON != NINGUNO ? Numero(l->NCON) : std::string();
    case CodNAI: {
        if (!l) return {};
        long alumnos = l->NALUM;
        if (acumular) {
            alumnos = 0;
            PorGruposAcumulados(s, [&](const TSesion &m) {
                if (LineaReal(m)) alumnos += LineasAsig[m.Linea].NALUM;
            });
        }
        // Zero pupils, alone or summed, prints nothing.
        return alumnos ? Numero(alumnos) : std::string();
    }
    default: return {};
    }
}

bool EsDeLaEntidad(const TSesion &x, const TCeldaImpresa &c)
{
    // A session belongs to the cell when its effective resource of the printed kind is the entity;
    // any other resource array matches nothing.
    if (c.recursos == Profes) return ProfEfectivo(x) == c.entidad;
    if (c.recursos == Grupos) return GrupEfectivo(x) == c.entidad;
    if (c.recursos == Aulas) return AulaEfectiva(x) == c.entidad;
    return false;
}

} // namespace

int TextoCeldaImpresa(int sesion, const TCeldaImpresa &c, TLineaImpresa &out)
{
    const TConfHorario &conf = *c.conf;
    const bool todos = c.informe == InformeHorarios::Todos;
    if (c.recursos == Profes && conf.AcumularGrupos && c.linea > 0) return LineaParar;
    // entidad is bounded by MaxGrupos, whatever kind of resource is printed.
    if (c.franja < 0 || c.franja >= NumFilasHoras || c.dia < 0 || c.entidad < 0 ||
        c.entidad >= MaxGrupos)
        return LineaParar;

    if (!SesionValida(sesion)) {
        if (!todos || c.linea == 0) out.caja = {true, ColorBlanco, 0};
        if (c.linea != 0 && c.linea != c.L1) return LineaParar;
        const char marca = MarcaCelda(c);
        for (int i = 0; i < MaxElementosCelda; ++i) {
            if (NumeroCodigoSinCaso(TextoCodigo(conf.CodigoElemento[i])) != CodPref) continue;
            // Only CodPref slots get the mark; in the all-timetables grid the label's background
            // is painted white.
            out.textos[i] = {true, std::string(1, marca), ColorNegro, todos};
        }
        return LineaParar;
    }

    const TSesion &x = Sesiones[sesion];
    if (!EsDeLaEntidad(x, c)) return LineaDeOtro;

    const bool hayAsig = x.NomAsig >= 0 && x.NomAsig < MaxNomAsig;
    // The box takes the subject's fill in draft mode only in the all-timetables grid, while the
    // text colour never does.
    const bool colorCaja = conf.VerEnColor && (todos || !conf.Borrador) && hayAsig;
    const bool colorTexto = conf.VerEnColor && !conf.Borrador && hayAsig;
    out.caja = {true, ColorBlanco, 0};
    if (colorCaja) out.caja = {true, NomAsigs[x.NomAsig].COLORFONDO, NomAsigs[x.NomAsig].ESTILOFOND};

    const Efectivos e{Recurso(Profes, MaxProfes, ProfEfectivo(x)), Recurso(Grupos, MaxGrupos, GrupEfectivo(x)),
                      Recurso(Aulas, MaxAulas, AulaEfectiva(x))};
    for (int i = 0; i < MaxElementosCelda; ++i) {
        const std::string_view codigo = TextoCodigo(conf.CodigoElemento[i]);
        // A slot whose code text is shorter than two characters keeps the caller's fresh value, so
        // it stays hidden.
        if (codigo.size() < 2) continue;
        TLineaImpresa::Texto &t = out.textos[i];
        t.Visible = true;
        t.Color = colorTexto ? NomAsigs[x.NomAsig].COLORFUENT : ColorNegro;
        t.Texto = TextoDeCodigo(NumeroCodigoSinCaso(codigo), sesion, e, c);
    }
    return LineaLlena;
}
