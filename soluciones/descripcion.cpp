/*
 * Fills the description of the session or free text being put, and finds sessions from typed
 * fields. DescribirSesion and DescribirTexto set SesionAPoner or TextoAPoner, write the
 * fixed-width fields of DescSesionEditada and show a panel and a label through the
 * DescripcionEditada seam, which may be absent. BuscarSesionPorCampos resolves the typed fields
 * with ComprobarCamposEditada, then scans the sessions cyclically with Coincide. For a found
 * unplaced '*' room ring it records the typed room as chosen, under one journal operation.
 * SiguienteSesionIgual steps cyclically to the next first unit with the same subject, group and
 * teacher.
 */
#include "soluciones/descripcion.h"

#include "motor/busquedas.h"
#include "motor/comprobacion_local.h"
#include "motor/condiciones.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "motor/utiles.h"
#include "plataforma/mensajes.h"
#include "principal/ventana.h"
#include "soluciones/costuras.h"
#include "soluciones/diario.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <cstdio>
#include <cstring>
#include <string>

// Every text field starts empty and CeldaPosicion at -1, the value for nothing described.
TDescSesionEditada DescSesionEditada = {{}, {}, {}, {}, {}, {}, {}, {}, {}, -1};

namespace {

using comploc::Concreto;
using namespace solucion;

// Copies a text into a fixed field, cut to its width.
template <std::size_t N> void Poner(char (&campo)[N], const std::string &texto)
{
    // Cut to N - 1 bytes so the terminator always fits: a 12-character text in a 10-byte field
    // keeps its first 9.
    const std::size_t n = std::min(texto.size(), N - 1);
    std::memcpy(campo, texto.data(), n);
    campo[n] = '\0';
}

// An empty abbreviation gives no parentheses, so a session without a reassignment adds nothing to
// the panel or label.
std::string Entre(const std::string &abrev) { return abrev.empty() ? "" : "(" + abrev + ")"; }

// The length of the whole session a member belongs to, in half-hour cells.
int LongitudSesion(const TSesion &s)
{
    const int unidad = CeldasUnidadSesion(s);
    // A member longer than one unit already covers the whole session; otherwise the session is
    // Tamano units. With unit 2, a member of Longitud 2 and Tamano 3 gives 6 cells, three hours.
    if (s.Longitud > unidad || s.Tamano <= 0) return s.Longitud;
    return s.Tamano * unidad;
}

// "Día: d, Hora: h" of a placed cell, "Sin colocar" of an unplaced one. The translated words are
// joined to the numbers, never used as a format.
std::string Posicion(int celda)
{
    if (celda < 0) return Clave("SSinColocar", "Sin colocar");
    // The day is the cell over the day's NumHoras * 2 half-hour cells: with NumHoras 6, cell 25 is
    // day 3.
    return Clave("SDia", "D\xED" "a") + ": " + std::to_string(celda / (NumHoras * 2) + 1) + ", " +
           Clave("SHora", "Hora") + ": " + Hora(celda);
}

void Mostrar(const std::string &panel, const std::string &etiqueta)
{
    // Without an installed seam nothing is shown; the description fields are filled all the same.
    if (DescripcionEditada *d = Instalado<DescripcionEditada>()) {
        d->PanelEstado2(panel);
        d->EtiquetaSesEditada(etiqueta);
    }
}

void VaciarTextoAPoner()
{
    // The whole record is zeroed and its start set to LIBRE, so no earlier free text stays
    // selected.
    std::memset(&TextoAPoner, 0, sizeof TextoAPoner);
    TextoAPoner.Inicio = LIBRE;
}

void Aviso(const std::string &texto, unsigned icono)
{
    CajaMensaje(texto, TituloAtencion, MB_OK | icono);
}

int BuscarEn(TRecurso *recursos, int &cuenta, const char *abrev)
{
    // PnumRecursos is pointed at the searched array's own count before each BuscarRecurso call,
    // which takes only the array and the abbreviation.
    PNumRecursos = &cuenta;
    return BuscarRecurso(recursos, abrev, -1);
}

} // namespace

// --- Describe --------------------------------------------------------------------------------------

void DescribirSesion(int n)
{
    TDescSesionEditada &d = DescSesionEditada;
    std::string reasGrup, reasProf, reasAula;
    // An index out of range or a session without a subject line empties every field and leaves
    // SesionAPoner as it was.
    if (!IndiceSesion(n) || !LineaReal(Sesiones[n])) {
        d.Asig[0] = d.Grup[0] = d.Prof[0] = d.Aula[0] = d.Duracion[0] = d.Tipo[0] = '\0';
        d.Posicion[0] = '\0';
        d.CeldaPosicion = -1;
    } else {
        SesionAPoner = n;
        const TSesion &s = Sesiones[n];
        Poner(d.Asig, s.NomAsig >= 0 && s.NomAsig < MaxNomAsig ? NomAsigs[s.NomAsig].ABREV : "");
        // When the session's own teacher or room is not Concreto, the chosen one is shown instead.
        const int profe = Concreto(s.Profe) ? s.Profe : s.ProfeElegido;
        const int aula = Concreto(s.Aula) ? s.Aula : s.AulaElegida;
        Poner(d.Prof, AbrevProfe(profe));
        Poner(d.Grup, AbrevGrupo(s.Grupo));
        Poner(d.Aula, AbrevAula(aula));
        // ProfIndet and PatronAula mark a teacher or room that is INDETERMINADO, the room with its
        // line's pattern.
        Poner(d.ProfIndet, s.Profe == INDETERMINADO ? "*" : "");
        Poner(d.PatronAula, s.Aula == INDETERMINADO ? LineasAsig[s.Linea].AULA : "");
        reasGrup = Entre(AbrevGrupo(s.GrupoReasig));
        reasProf = Entre(AbrevProfe(s.ProfeReasig));
        reasAula = Entre(AbrevAula(s.AulaReasig));
        const int u = LongitudSesion(s);
        // Hours from half-hour cells: 5 cells give "2" followed by a half mark.
        Poner(d.Duracion, std::to_string(u / 2) + (u % 2 ? "\xBD" : ""));
        Poner(d.Tipo, std::string(1, s.TIPO));
        d.CeldaPosicion = s.Inicio;
        Poner(d.Posicion, Posicion(s.Inicio));
    }
    // Describing a session always clears the free text being put, so only one of the two is
    // active.
    VaciarTextoAPoner();
    // A session whose subject abbreviation came out empty also clears both displays.
    if (d.Asig[0] == '\0') {
        Mostrar("", "");
        return;
    }
    const std::string panel = Clave("SAsig", "Asig") + ": " + d.Asig + "  " + Clave("SGrup", "Grup") +
                              ": " + d.Grup + reasGrup + "  " + Clave("SProf", "Prof") + ": " +
                              d.Prof + reasProf + "  " + Clave("SAula", "Aula") + ": " + d.Aula +
                              reasAula + "  " + Clave("SSes", "Ses") + ": " + d.Duracion + "  " +
                              Clave("STipo", "Tipo") + ": " + d.Tipo + " (" + d.Posicion + ")";
    const std::string etiqueta = std::string(d.Asig) + " " + d.Grup + reasGrup + " " + d.Prof +
                                 reasProf + " " + d.Aula + reasAula + "  " + d.Duracion + "  " +
                                 d.Tipo + "  \n" + d.Posicion;
    Mostrar(panel, etiqueta);
}

void DescribirTexto(int n)
{
    TDescSesionEditada &d = DescSesionEditada;
    // Out of range, TextoAPoner and SesionAPoner stay as they were; only the position is emptied.
    if (n >= 0 && n < MaxTextosLibres) {
        SesionAPoner = -1;
        TextoAPoner = TextosLibres[n];
        d.CeldaPosicion = TextoAPoner.Inicio;
        Poner(d.Posicion, Posicion(TextoAPoner.Inicio));
    } else {
        d.CeldaPosicion = -1;
        d.Posicion[0] = '\0';
    }
    // An unplaced free text becomes TextoAPoner but shows nothing.
    if (d.CeldaPosicion < 0) {
        Mostrar("", "");
        return;
    }
    const TTextoLibre &t = TextoAPoner;
    const std::string g = AbrevGrupo(t.Grupo), p = AbrevProfe(t.Profe), a = AbrevAula(t.Aula);
    // Only the first line of the text is shown, read up to its width since it may lack a
    // terminator.
    const std::string linea(t.Texto[0], strnlen(t.Texto[0], sizeof t.Texto[0]));
    Mostrar(Clave("SGrup", "Grup") + ": " + g + "  " + Clave("SProf", "Prof") + ": " + p + "  " +
                Clave("SAula", "Aula") + ": " + a + "  " + Clave("STexto", "Texto") + ": " + linea +
                "  (" + d.Posicion + ")",
            g + " " + p + " " + a + " " + linea + " \n" + d.Posicion);
}

// --- Find ------------------------------------------------------------------------------------------

int ComprobarCamposEditada(int &asig, int &grup, int &prof, int &aula)
{
    TDescSesionEditada &d = DescSesionEditada;
    // Fields are checked in order and the first refusal stops the check, so one stop box names one
    // field.
    if (d.Asig[0] == '\0') {
        Aviso(Clave("SEscriAsig", "Se debe escribir un nombre de asignatura."), MB_ICONSTOP);
        return 1;
    }
    asig = BuscarNomAsig(d.Asig, -1);
    if (asig == NINGUNO) {
        Aviso(Clave("SAsigDesc", "Asignatura desconocida."), MB_ICONSTOP);
        return 1;
    }
    // Empty fields stay NINGUNO, which the matching functions take as any value.
    grup = prof = aula = NINGUNO;
    if (d.Grup[0] && (grup = BuscarEn(Grupos, NumGrupos, d.Grup)) == NINGUNO) {
        Aviso("Grupo desconocido.", MB_ICONSTOP);
        return 1;
    }
    if (d.Prof[0] && (prof = BuscarEn(Profes, NumProfes, d.Prof)) == NINGUNO) {
        Aviso(Clave("SProfDesc", "Profesor desconocido."), MB_ICONSTOP);
        return 1;
    }
    if (d.Aula[0] && (aula = BuscarEn(Aulas, NumAulas, d.Aula)) == NINGUNO) {
        Aviso(Clave("SAulaDesc", "Aula desconocida."), MB_ICONSTOP);
        return 1;
    }
    return 0;
}

namespace {

struct Campos {
    int asig, grup, prof, aula, longitud;
};

// A typed teacher matches a '*' session whose chosen teacher he is or, with none chosen, one of
// the teachers of its subject of teachers.
bool ProfeCoincide(const TSesion &s, int prof)
{
    // An untyped teacher or the session's own teacher matches at once.
    if (prof == NINGUNO || s.Profe == prof) return true;
    // Only a '*' teacher on a real line, with a valid subject of teachers, can match any other
    // teacher.
    if (s.Profe != INDETERMINADO || !LineaReal(s)) return false;
    if (s.AsigProf < 0 || s.AsigProf >= MaxAsigProf) return false;
    // A chosen teacher decides alone; the subject's list is consulted only when none is chosen.
    if (Concreto(s.ProfeElegido)) return s.ProfeElegido == prof;
    for (int t : AsigProfs[s.AsigProf].IdProfes)
        if (t == prof) return true;
    return false;
}

bool AulaCoincide(const TSesion &s, int aula)
{
    if (aula == NINGUNO || s.Aula == aula) return true;
    if (s.Aula != INDETERMINADO) return false;
    // A '*' room off a real line matches any typed room; otherwise the line's room pattern must
    // fit the typed room text.
    if (!LineaReal(s)) return true;
    return CoincideComodin(LineasAsig[s.Linea].AULA, DescSesionEditada.Aula, 0) == 1;
}

bool Coincide(const TSesion &s, const Campos &c, bool soloSinColocar)
{
    const TDescSesionEditada &d = DescSesionEditada;
    if (s.NomAsig != c.asig) return false;
    if (c.grup != NINGUNO && s.Grupo != c.grup) return false;
    if (!ProfeCoincide(s, c.prof) || !AulaCoincide(s, c.aula)) return false;
    // The length is compared only on the first unit of a session that is not Disgregada, and only
    // when a duration was typed.
    if (d.Duracion[0] && !s.Disgregada && s.Posicion == 0 &&
        LongitudSesion(s) != c.longitud)
        return false;
    if (d.Tipo[0] && s.TIPO != d.Tipo[0]) return false;
    // In the first pass only unplaced sessions match.
    return !soloSinColocar || s.Inicio < 0;
}

// After a find: the typed room becomes the chosen room of the members of the
// found '*' room ring that the typed teacher teaches.
void ElegirAulaEscrita(int s, const Campos &c)
{
    // Only an unplaced '*' room session with a concrete typed room is changed; each member is
    // journalled before its change, so the whole ring undoes as one operation.
    if (Sesiones[s].Aula != INDETERMINADO || Sesiones[s].Inicio >= 0 || !Concreto(c.aula)) return;
    TOperacionManual op;
    RecorrerAnillo(s, [&](int k) {
        TSesion &m = Sesiones[k];
        // Members taught by another teacher, or with a room of their own, keep theirs.
        if (m.Profe != c.prof || m.Aula != INDETERMINADO) return;
        Diario.GuardarSesion(k);
        m.AulaElegida = c.aula;
    });
}

} // namespace

int BuscarSesionPorCampos(int start)
{
    Campos c{};
    if (ComprobarCamposEditada(c.asig, c.grup, c.prof, c.aula) != 0) {
        SesionAPoner = -1;
        return -1;
    }
    // An empty duration field is not compared by Coincide, whatever this length is.
    c.longitud = LongitudEnPatron(DescSesionEditada.Duracion, 0);
    if (start < 0) start = 0;
    const int total = UltimaSesion + 1;
    int encontrada = -1;
    // Start 0 runs two passes, unplaced sessions first, then any; another start runs only the
    // second. With 10 sessions and start 7, the inner loop checks 7 to 9, then 0 to 6; total > 0
    // guards the modulo.
    for (int pasada = start == 0 ? 0 : 1; pasada < 2 && encontrada < 0; ++pasada)
        for (int i = start; i <= start + UltimaSesion && total > 0; ++i) {
            const int k = i % total;
            if (Coincide(Sesiones[k], c, pasada == 0)) {
                encontrada = k;
                break;
            }
        }
    if (encontrada < 0) {
        Poner(DescSesionEditada.Posicion, Clave("SSesDesc", "Sesi\xF3n desconocida"));
        Aviso(Clave("SSesNoExiste", "Esta sesi\xF3n no existe en los datos"), MB_ICONEXCLAMATION);
        SesionAPoner = -1;
        return -1;
    }
    SesionAPoner = encontrada;
    ElegirAulaEscrita(encontrada, c);
    return SesionAPoner;
}

int SiguienteSesionIgual(int n)
{
    if (n < 0) return n;
    TDescSesionEditada &d = DescSesionEditada;
    if (!IndiceSesion(n)) {
        Poner(d.Posicion, Clave("SSesDesc", "Sesi\xF3n desconocida"));
        SesionAPoner = -1;
        return -1;
    }
    const TSesion &e = Sesiones[n];
    // The teacher to match: the session's own when Concreto, else its chosen one when it is '*',
    // else NINGUNO, which matches any.
    const int profe = Concreto(e.Profe)                                          ? e.Profe
                      : e.Profe == INDETERMINADO && Concreto(e.ProfeElegido) ? e.ProfeElegido
                                                                                 : NINGUNO;
    const int total = UltimaSesion + 1;
    // The scan starts after n and ends at n itself, so n is found again only when no other session
    // matches.
    for (int i = n + 1; i <= n + total; ++i) {
        const int k = i % total;
        const TSesion &s = Sesiones[k];
        // Only first units (Posicion 0) are stepped to.
        if (s.NomAsig != e.NomAsig || s.Posicion != 0) continue;
        if (e.Grupo != NINGUNO && s.Grupo != e.Grupo) continue;
        if (profe != NINGUNO && s.Profe != profe &&
            !(s.Profe == INDETERMINADO && s.ProfeElegido == profe))
            continue;
        SesionAPoner = k;
        if (s.Inicio < 0) {
            Poner(d.Posicion, Clave("SSinColocar", "Sin colocar"));
        } else {
            char buf[64];
            // The hour counts half-hours from 1: with NumHoras 6, cell 25 is day 3, hour (1 + 2) *
            // 0.5 = 1.5.
            std::snprintf(buf, sizeof buf, "Dia: %d, Hora: %1.1f", s.Inicio / (NumHoras * 2) + 1,
                          (s.Inicio % (NumHoras * 2) + 2) * 0.5);
            Poner(d.Posicion, buf);
        }
        return SesionAPoner;
    }
    Poner(d.Posicion, Clave("SSesDesc", "Sesi\xF3n desconocida"));
    SesionAPoner = -1;
    return -1;
}

int CeldasUnidadSesion(const TSesion &s)
{
    // Lengths 1 and 2 are the ring's own unit; any other length uses CeldasUnidad().
    return s.Longitud == 1 || s.Longitud == 2 ? s.Longitud : CeldasUnidad();
}
