/*
 * Builds the manual-placement report line by line and records the moves of the placement.
 * ComprobarColocacionManual either takes the free-text path or walks the session's ring, checking
 * the first unit of each block through ComprobarMiembro. A blocking line ends the walk; otherwise
 * Desplazadas lists the rings in the way. An Escritor carries the report and the caller's two
 * flags, so every helper appends lines and raises flags the same way, and ColocacionBloqueada
 * copies the blocking flag at each exit. MostrarInforme then calls ExtraerDesplazadas, which reads
 * the moves back from row CombManual into SesionesDesplazadas, and enables the dialog's buttons
 * from those results.
 */
#include "soluciones/informe.h"

#include "motor/anillos.h"
#include "motor/avanzado.h"
#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "motor/comprobacion_local.h"
#include "motor/condanillo.h"
#include "motor/condiciones.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "principal/ventana.h"
#include "soluciones/costuras.h"
#include "soluciones/evaluacion.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Cleared at the start of ComprobarColocacionManual and copied from the blocking flag at each of
// its exits; MostrarInforme enables both placing buttons only while it is 0.
int ColocacionBloqueada = 0;

namespace {

using comploc::Concreto;
using namespace solucion;

// Free-text moves are recorded under this number instead of a session index, both for the text
// being put and for texts that would be removed.
constexpr int MovimientoTexto = 20000;
// The entries of SesionesDesplazadas the run "PonerDesplazadas" reads.
constexpr int DesplazadasLeidas = 200;

// "LUNES(1.0)": the day name and the hour of a cell.
std::string DiaHora(int celda)
{
    // The code counts two cells per hour, so a day spans 2 * NumHoras cells: with NumHoras 6, cell
    // 15 falls on day 1. A day outside 0..6 leaves the name empty.
    const int d = celda / (2 * NumHoras);
    const std::string nombre = d >= 0 && d < 7 ? NombresDias[d] : "";
    return nombre + "(" + Hora(celda) + ")";
}

// TextoSesion writes into a 64-byte buffer; an index that IndiceSesion rejects gives an empty
// text.
std::string Descripcion(int s)
{
    char buf[64] = {};
    return IndiceSesion(s) ? TextoSesion(Sesiones[s], buf) : "";
}

// The first 10 characters of the description, used as the prefix of the member warnings.
std::string Corta(int s) { return Descripcion(s).substr(0, 10); }

// Writes the report's lines and keeps its two flags.
struct Escritor {
    TInformeColocacion &informe;
    // These are references to the caller's flags. Bloqueo and Aviso only ever set them to 1, so
    // any 1 the caller passed in stays.
    int &bloqueante;
    int &avisos;

    void Linea(const std::string &t) { AnadirLineaInforme(informe, t); }
    void Bloqueo(const std::string &t)
    {
        Linea(t);
        bloqueante = 1;
    }
    void Aviso(const std::string &t)
    {
        Linea(t);
        avisos = 1;
    }
};

// The fixed sessions in the way: every fixed session that covers one of the cells
// [desde, hasta) in a timetable of the given group, teacher or room.
void LineasFijas(Escritor &e, const int *ocups[3], int desde, int hasta)
{
    // The sessions already reported, each stored as ",k,". The commas keep 1 from matching inside
    // 11, so a fixed session found at several cells, or in several of the three timetables, gives
    // only one line.
    std::string hechas;
    // Cells before 0 or past the week are skipped. Each cell is looked up in the group, teacher
    // and room occupancy, in that order.
    for (int p = std::max(desde, 0); p < hasta && p < NumCeldasSemana; ++p)
        for (int r = 0; r < 3; ++r) {
            const int k = comploc::SesionEn(ocups[r], p);
            // A negative answer is a free cell; only sessions with MarcaFija set count as in the
            // way.
            if (k < 0 || !(Sesiones[k].Marcas & MarcaFija)) continue;
            const std::string marca = "," + std::to_string(k) + ",";
            if (hechas.find(marca) != std::string::npos) continue;
            hechas += marca;
            e.Bloqueo(FormatearMensaje("SDesplazarSesFija",
                                         "Es necesario desplazar una sesi\xF3n fija: (%s)",
                                         Descripcion(k).c_str()));
        }
}

// The rings to displace, their moves and their lines.
void Desplazadas(Escritor &e, const int *desplazadas)
{
    // Nothing is written, not even the heading, when all MaxConflictos entries are -1.
    bool alguna = false;
    for (int i = 0; i < MaxConflictos; ++i) alguna = alguna || desplazadas[i] != -1;
    if (!alguna) return;
    // The heading is a plain line and raises neither flag; only the member lines below it are
    // warnings.
    e.Linea(Clave("SNecDespl", "Es necesario desplazar:") + " ");
    for (int i = 0; i < MaxConflictos; ++i) {
        const int d = desplazadas[i];
        // Entries that IndiceSesion rejects, including the -1 fill, are passed over.
        if (!IndiceSesion(d)) continue;
        int menor = -1, temprana = -1;
        // One walk of the ring finds the least valid Siguiente among members of a real subject
        // line, and the earliest placed start; with starts 12 and 8 in the ring, temprana is 8.
        RecorrerAnillo(d, [&](int k) {
            const TSesion &m = Sesiones[k];
            const int sig = m.Siguiente;
            if (LineaReal(m) && IndiceSesion(sig) && (menor < 0 || sig < menor)) menor = sig;
            if (m.Inicio >= 0 && (temprana < 0 || m.Inicio < temprana)) temprana = m.Inicio;
        });
        // Records a move of that session with destination -1, which ExtraerDesplazadas reads as a
        // session taken out, from the ring's earliest start.
        AnadirMovimiento(menor, -1, temprana);
        RecorrerAnillo(d, [&](int k) {
            // One warning per block: only real members at Posicion 0 are named.
            if (LineaReal(Sesiones[k]) && Sesiones[k].Posicion == 0) e.Aviso(" - " + Descripcion(k));
        });
    }
}

std::string TextoCondiciones(const char *codigos)
{
    char texto[TamTextoCondiciones] = {};
    CondicionesATexto(codigos, texto);
    // Characters below 32 become '-', so a condition text with line breaks stays on one report
    // line.
    for (char *c = texto; *c; ++c)
        if (static_cast<unsigned char>(*c) < 32) *c = '-';
    return texto;
}

// The warning line of a condition code.
void LineaCondicion(Escritor &e, int codigo, int grupo, int profe, int aula, int nomAsig,
                    const char *condLinea)
{
    const std::string g = AbrevGrupo(grupo), p = AbrevProfe(profe), a = AbrevAula(aula);
    const std::string asig = nomAsig >= 0 && nomAsig < MaxNomAsig ? NomAsigs[nomAsig].ABREV : "";
    // Gives the conditions of a concrete entity inside its array, and an empty text for any other
    // id, so the line still names the entity.
    auto cond = [](const TRecurso *arr, int cap, int id) {
        return Concreto(id) && id < cap ? TextoCondiciones(arr[id].Condiciones) : std::string();
    };
    // Each code gives at most one warning; a code not listed here writes nothing.
    switch (codigo) {
    case CondProhibGrupo: e.Aviso(Clave("SCeldaProhibGrupo", "Celda prohibida para el grupo") + " " + g); break;
    case CondProhibProfe: e.Aviso(Clave("SCeldaProhibProfe", "Celda prohibida para el profesor") + " " + p); break;
    case CondProhibAula: e.Aviso(Clave("SCeldaProhibAula", "Celda prohibida para el aula") + " " + a); break;
    case CondNoDeseGrupo: e.Aviso(Clave("SCeldaNoDeseGrupo", "Celda no deseada por el grupo") + " " + g); break;
    case CondNoDeseProfe: e.Aviso(Clave("SCeldaNoDeseProfe", "Celda no deseada por el profesor") + " " + p); break;
    case CondNoDeseAula: e.Aviso(Clave("SCeldaNoDeseAula", "Celda no deseada para el aula") + " " + a); break;
    case CondProhibAsig: e.Aviso(Clave("SCeldaProhibAsig", "Celda prohibida para la asignatura") + " " + asig); break;
    case CondNoDeseAsig: e.Aviso(Clave("SCeldaNoDeseAsig", "Celda no deseada para la asignatura") + " " + asig); break;
    case CondEspGrupo:
        e.Aviso(FormatearMensaje("SNoPrefGrup", "No se cumplen pref (%s) del grupo %s",
                                   cond(Grupos, MaxGrupos, grupo).c_str(), g.c_str()));
        break;
    case CondEspProfe:
        e.Aviso(FormatearMensaje("SNoPrefProf", "No se cumplen pref (%s) del profesor %s",
                                   cond(Profes, MaxProfes, profe).c_str(), p.c_str()));
        break;
    case CondEspAula:
        e.Aviso(FormatearMensaje("SNoPrefAula", "No se cumplen pref (%s) del aula %s",
                                   cond(Aulas, MaxAulas, aula).c_str(), a.c_str()));
        break;
    // The subject's preferences come from the condition string the caller passes, not from an
    // entity array.
    case CondEspAsig:
        e.Aviso(FormatearMensaje("SNoPrefAsig", "No se cumplen pref (%s) de la asignatura %s",
                                   TextoCondiciones(condLinea).c_str(), asig.c_str()));
        break;
    default: break;
    }
}

// The free texts at the cells [desde, hasta) owned by one of the given owners: a warning line
// and a move each.
void TextosQueSeVan(Escritor &e, int desde, int hasta, int profe, int grupo, int aula)
{
    for (int n = 0; n < MaxTextosLibres; ++n) {
        const TTextoLibre &t = TextosLibres[n];
        // Only placed texts whose start lies in [desde, hasta) are considered.
        if (t.Inicio < 0 || t.Inicio < desde || t.Inicio >= hasta) continue;
        // A text counts when any one of its concrete owners matches; an owner that is not concrete
        // never matches.
        const bool suyo = (Concreto(t.Profe) && t.Profe == profe) ||
                          (Concreto(t.Grupo) && t.Grupo == grupo) ||
                          (Concreto(t.Aula) && t.Aula == aula);
        if (!suyo) continue;
        e.Aviso(FormatearMensaje(
            "SElimTexto", "Se eliminar\xE1 un texto del prof: %s grupo: %s y aula: %s. dia: %d hora: %1.1f",
            AbrevProfe(t.Profe).c_str(), AbrevGrupo(t.Grupo).c_str(), AbrevAula(t.Aula).c_str(), DiaNum(t.Inicio),
            HoraNum(t.Inicio)));
        // Recorded as a move of a text from its start, with destination -1.
        AnadirMovimiento(MovimientoTexto, -1, t.Inicio);
    }
}

// The check of putting the free text `t` (the copy TextoAPoner).
void ComprobarTexto(Escritor &e, const TTextoLibre &t, int celda, int *desplazadas)
{
    const int r = EvaluarCeldaTexto(celda, desplazadas);
    // The evaluation packs a count into the low byte and problem flags above it: r 515 gives
    // cuenta 3 and flags 2.
    const int cuenta = r % 256, flags = r / 256;
    // The text's move into the cell is recorded before any check, so it is in row CombManual even
    // when the check blocks.
    AnadirMovimiento(MovimientoTexto, celda, -1);
    e.Linea(Clave("SParaPonerTexto", "Para poner texto en") + " " + (celda != -1 ? DiaHora(celda) : ""));
    // Ten or more sessions to displace block the placement.
    if (cuenta >= 10) e.Bloqueo(Clave("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
    if (flags & ProblemaFija) {
        // A fixed session in the way blocks even when LineasFijas then finds no line to write.
        e.bloqueante = 1;
        // Only the text's own cell is searched, in the text's group, teacher and room timetables.
        const int *ocups[3] = {comploc::OcupGrupo(t.Grupo), comploc::OcupProfe(t.Profe),
                               comploc::OcupAula(t.Aula)};
        LineasFijas(e, ocups, celda, celda + 1);
    }
    // The text's cell conditions give at most one warning; the codes are the session ones without
    // the subject codes.
    switch (ComprobarCondicionesTexto(celda)) {
    case CondProhibGrupo: e.Aviso(Clave("SCeldaProhibGrupo", "Celda prohibida para el grupo") + " " + AbrevGrupo(t.Grupo)); break;
    case CondProhibProfe: e.Aviso(Clave("SCeldaProhibProfe", "Celda prohibida para el profesor ") + " " + AbrevProfe(t.Profe)); break;
    case CondProhibAula: e.Aviso(Clave("SCeldaProhibAula", "Celda prohibida para el aula ") + " " + AbrevAula(t.Aula)); break;
    case CondNoDeseGrupo: e.Aviso(Clave("SCeldaNoDeseGrupo", "Celda no deseada por el grupo") + " " + AbrevGrupo(t.Grupo)); break;
    case CondNoDeseProfe: e.Aviso(Clave("SCeldaNoDeseProfe", "Celda no deseada por el profesor") + " " + AbrevProfe(t.Profe)); break;
    case CondNoDeseAula: e.Aviso(Clave("SCeldaNoDeseAula", "Celda no deseada para el aula") + " " + AbrevAula(t.Aula)); break;
    default: break;
    }
    // Unlike a session, a text check carries on after a blocking problem, so removed texts and
    // rings in the way are still listed.
    TextosQueSeVan(e, celda, celda + 1, t.Profe, t.Grupo, t.Aula);
    Desplazadas(e, desplazadas);
}

bool OtraDeLaLineaColocada(int s)
{
    // Scans every session up to UltimaSesion for another session of the same subject line that is
    // placed.
    for (int i = 0; i <= UltimaSesion; ++i)
        if (i != s && Sesiones[i].Linea == Sesiones[s].Linea && Sesiones[i].Inicio >= 0) return true;
    return false;
}

// The check of one member (the first unit of its block). false when a blocking line ended the check.
bool ComprobarMiembro(Escritor &e, int k, int celda, int *desplazadas)
{
    TSesion &m = Sesiones[k];
    const bool real = LineaReal(m);
    // The evaluation writes no line but may ask for the room: the line that heads the member's
    // lines describes it with the room chosen.
    const int r = real ? EvaluarCeldaSesion(m, celda, desplazadas) : 0;
    if (real)
        e.Linea(Clave("SParaPoner", "Para poner") + " " + Descripcion(k) +
                (celda != -1 ? " -> " + DiaHora(celda) : ""));
    const int cuenta = r % 256, flags = r / 256;
    if (cuenta >= 10) e.Bloqueo(Clave("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
    // A part of the member that does not fit blocks.
    if (flags & ProblemaNoCabe) e.Bloqueo(Clave("SParteNoCabe", "Parte de la sesi\xF3n no cabe."));
    if (flags & ProblemaFija) {
        e.bloqueante = 1;
        int desde, hasta;
        // Searches the cells the member would cover, stretched to at least its extension; a
        // negative effective entity is looked up as NINGUNO.
        CeldasMiembro(m, celda, desde, hasta);
        hasta = std::max(hasta, desde + ExtensionMiembro(m));
        const int *ocups[3] = {comploc::OcupGrupo(GrupEfectivo(m) < 0 ? NINGUNO : GrupEfectivo(m)),
                               comploc::OcupProfe(ProfEfectivo(m) < 0 ? NINGUNO : ProfEfectivo(m)),
                               comploc::OcupAula(AulaEfectiva(m) < 0 ? NINGUNO : AulaEfectiva(m))};
        LineasFijas(e, ocups, desde, hasta);
    }
    // A block returns false, which ends the ring walk in ComprobarColocacionManual before any
    // warning is written for this member.
    ColocacionBloqueada = e.bloqueante;
    if (e.bloqueante) return false;

    // The warnings below are written only for a member that passed the blocking checks; each
    // problem flag gives its own line.
    const std::string corta = Corta(k);
    if (flags & ProblemaYaExiste) e.Aviso(corta + Clave("SYaExiste", ", ya existe en ese d\xED" "a."));
    // Names the reassigned teacher when it is concrete, otherwise the member's own teacher.
    if (flags & ProblemaHorasProf)
        e.Aviso(Clave("SMasHosrasProf", "M\xE1s horas de las permitidas por profesor y d\xED" "a para ") +
                " " + AbrevProfe(Concreto(m.ProfeReasig) ? m.ProfeReasig : m.Profe));
    if (flags & ProblemaCorte) e.Aviso(corta + Clave("SSobreCorte", ", se colocar\xE1 sobre un corte."));
    if (flags & ProblemaEdificioProf)
        e.Aviso(corta + Clave("SCambioEdifProf", ", cambiar\xE1 de edificio el profesor."));
    if (flags & ProblemaEdificioGrupo)
        e.Aviso(corta + Clave("SCambioEdifGrup", ", cambiar\xE1 de edificio el grupo."));
    // Alternation is measured only when another session of the line is placed, with requirement 2,
    // and fails below 2.
    if (real && OtraDeLaLineaColocada(k) && MedirAlternancia(m, celda, 2) < 2)
        e.Aviso(Clave("SAterNoCumple", "La alternancia no se cumple para") + " " +
                Descripcion(k).substr(0, 9));
    if (real)
        LineaCondicion(e, ComprobarCondicionesSesion(m, celda), GrupEfectivo(m), ProfEfectivo(m),
                       AulaEfectiva(m), m.NomAsig, LineasAsig[m.Linea].Condiciones);
    if (real) {
        // The member's first cell is the target cell moved on by CeldasUnidad() times
        // (Desplazamiento + Posicion): with CeldasUnidad() 2 and Desplazamiento 1, cell 20 gives
        // 22.
        const int desde = celda + CeldasUnidad() * (m.Desplazamiento + m.Posicion);
        TextosQueSeVan(e, desde, desde + ExtensionMiembro(m), ProfEfectivo(m), GrupEfectivo(m),
                       AulaEfectiva(m));
    }
    return true;
}

} // namespace

void AnadirLineaInforme(TInformeColocacion &informe, std::string_view texto)
{
    // A negative count or a full report drops the line without notice.
    if (informe.NumLineasInforme < 0 || informe.NumLineasInforme >= TInformeColocacion::MaxLineas) return;
    char *linea = informe.LineasInforme[informe.NumLineasInforme++];
    // Cut to AnchoLinea - 1 characters to leave room for the NUL: a 150-character text keeps its
    // first 99.
    const std::size_t n = std::min(texto.size(), static_cast<std::size_t>(TInformeColocacion::AnchoLinea - 1));
    std::memcpy(linea, texto.data(), n);
    linea[n] = '\0';
}

void ComprobarColocacionManual(TInformeColocacion &informe, int celda, int &bloqueante,
                               int &avisos, int *desplazadas)
{
    // Cleared first, so every return below leaves a value set by this check.
    ColocacionBloqueada = 0;
    Escritor e{informe, bloqueante, avisos};
    const int s = SesionAPoner;
    // With no session chosen and a placed text copy, the free-text path runs and ends the check.
    if (s < 0 && TextoAPoner.Inicio >= 0) {
        ComprobarTexto(e, TextoAPoner, celda, desplazadas);
        ColocacionBloqueada = bloqueante;
        return;
    }
    // An unknown session, or one already placed, is refused with one blocking line and no move.
    if (!IndiceSesion(s)) {
        e.Bloqueo(Clave("SSesDesc", "Sesi\xF3n desconocida."));
        ColocacionBloqueada = 1;
        return;
    }
    if (Sesiones[s].Inicio >= 0) {
        e.Bloqueo(Clave("SSesColoc", "Sesi\xF3n ya colocada."));
        ColocacionBloqueada = 1;
        return;
    }
    // The session's move into the cell is recorded before its members are checked.
    AnadirMovimiento(s, celda, -1);
    bool seguir = true;
    RecorrerAnillo(s, [&](int k) {
        // Each member at Posicion 0 is checked in ring order until one returns false; later
        // members are passed over without lines.
        if (seguir && Sesiones[k].Posicion == 0) seguir = ComprobarMiembro(e, k, celda, desplazadas);
    });
    // The rings in the way are listed only when no member blocked.
    if (seguir) Desplazadas(e, desplazadas);
    // Copies the caller's flag, which this function never clears.
    ColocacionBloqueada = bloqueante;
}

void ExtraerDesplazadas(TInformeColocacion &)
{
    // All entries are cleared first, so any entry not filled below reads -1.
    for (int &l : SesionesDesplazadas) l = -1;
    const TCombinacion &f = Combinaciones[CombManual];
    // The move count is clamped to 0..MaxMovimientos before any move is read.
    const int n = std::clamp(f.NumMovimientos, 0, MaxMovimientos);
    int siguiente = 0;
    for (int i = 0; i < n && siguiente < DesplazadasLeidas; ++i) {
        const TMovimiento &m = f.Movimientos[i];
        // Only moves of a valid session with destination -1, the take-outs, are read.
        if (!IndiceSesion(m.SesionMovida) || m.Destino != -1) continue;
        bool otraVez = false;
        // A take-out counts only when no later move names a session of the same ring: with moves
        // "A out", "B out", then A's ring placed again, only B's line is kept.
        for (int j = i + 1; j < n && !otraVez; ++j)
            otraVez = IndiceSesion(f.Movimientos[j].SesionMovida) &&
                      MismoAnillo(f.Movimientos[j].SesionMovida, m.SesionMovida);
        // Stores the session's subject line, not the session, up to DesplazadasLeidas entries.
        if (!otraVez) SesionesDesplazadas[siguiente++] = Sesiones[m.SesionMovida].Linea;
    }
    CombinacionActual = CombManual;
}

int MostrarInforme(TInformeColocacion &informe)
{
    // Runs first because SesionesDesplazadas decides whether the second button is enabled.
    ExtraerDesplazadas(informe);
    TVistaInforme v;
    // Copies lines up to the count and never past MaxLineas.
    for (int i = 0; i < informe.NumLineasInforme && i < TInformeColocacion::MaxLineas; ++i)
        v.lineas.emplace_back(informe.LineasInforme[i]);
    v.poner = !ColocacionBloqueada;
    // Placing the displaced sessions also needs at least one line in the first entry.
    v.ponerDesplazadas = !ColocacionBloqueada && SesionesDesplazadas[0] != -1;
    InformeColocacion *dialogo = Requerido<InformeColocacion>("el informe de colocaci\xF3n");
    // With no report installed the answer is 2.
    if (!dialogo) return 2;
    const int r = dialogo->Mostrar(v);
    // A result counts only for an enabled button: 1 places, and 6 places with the displaced
    // sessions. Anything else, including a disabled button's result, gives 2.
    if (r == 1 && v.poner) return 1;
    if (r == 6 && v.ponerDesplazadas) return 6;
    return 2;
}
