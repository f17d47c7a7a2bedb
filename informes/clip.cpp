/*
 * Turns timetable views into tab-separated text, one column per day. TextoCeldaClip writes one
 * session's cell text from the view's element codes, walking the session's ring to find the member
 * that belongs to the view's entity on the asked line. Copia holds the state both layouts share:
 * the view's entity array and count, its hour range, the split of cell lines between full and half
 * hours, and the selection filters. TextoHorariosClip writes one block per chosen entity, hours
 * down and days across. TextoListaHorariosClip writes one row per entity and line, with every
 * day's hours side by side. Free cells take their free text instead.
 */
#include "informes/clip.h"

#include "motor/traducir.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// Fixed-size char fields may fill their array with no terminator; strnlen stops at N, so a full
// 4-char ABREV gives 4 characters and never reads past it.
template <std::size_t N> std::string_view Campo(const char (&c)[N]) { return {c, strnlen(c, N)}; }

bool SesionValida(int s) { return s >= 0 && s <= UltimaSesion && s < MaxSesiones; }

bool VistaDeProfes(int tipo) { return tipo == VistaProfe || tipo == VistaProfes; }

const TRecurso *Recurso(const TRecurso *arr, int cap, int i) { return i >= 0 && i < cap ? &arr[i] : nullptr; }

// The entity of the view a ring member belongs to, by the kind of view.
int DuenoDe(const TSesion &m, const TRecurso *recursos)
{
    if (recursos == Profes) return ProfEfectivo(m);
    if (recursos == Grupos) return GrupEfectivo(m);
    return AulaEfectiva(m);
}

// Calls f for each member of s's ring, from s, once around; f returns false to stop.
template <class F> void PorAnillo(int s, F &&f)
{
    int m = s;
    // The MaxSesiones cap ends a walk whose links never come back to s; a link to an invalid index
    // ends it too.
    for (int vueltas = 0; vueltas < MaxSesiones; ++vueltas) {
        if (!f(m)) return;
        m = Sesiones[m].Siguiente;
        if (m == s || !SesionValida(m)) return;
    }
}

// Appends the text cut and padded to `ancho`, then the separator.
void Elemento(std::string &d, std::string_view texto, std::size_t ancho, std::string_view separador)
{
    // Cuts or pads to exactly `ancho`: "MATEM" at width 4 gives "MATE", and "FQ" gives "FQ" plus
    // two blanks, each followed by the separator.
    texto = texto.substr(0, ancho);
    d.append(texto);
    d.append(ancho - texto.size(), ' ');
    d.append(separador);
}

std::string Numero(long n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%ld", n);
    return buf;
}

} // namespace

TRecurso *RecursosDeVista(int tipoVista)
{
    switch (tipoVista) {
    case VistaProfe: case VistaProfes: return Profes;
    case VistaGrupo: case VistaGrupos: return Grupos;
    case VistaAula: case VistaAulas: return Aulas;
    default: return nullptr;
    }
}

int NumeroInicial(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    long long n = 0;
    // Each step is capped at INT_MAX, so a long run of digits cannot overflow. " -12abc" gives
    // -12, "+7" gives 7, and text with no leading digits gives 0.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) n = std::min<long long>(n * 10 + (t[i] - '0'), INT_MAX);
    return static_cast<int>(negativo ? -n : n);
}

int TextoCeldaClip(int tipoVista, const TConfHorario &conf, int entidad, int sesion, std::string &d,
                   char terminador, std::string_view separador, int linea, int s, int dia)
{
    const bool acumular = VistaDeProfes(tipoVista) && conf.AcumularGrupos;
    // Returns -2 for a request that cannot be described: a line past 0 in an accumulating teacher
    // view, an invalid session, a view with no entity array, or an entity out of range. Returns -1
    // when the ring has no member on that line, and 1 when `d` holds the text.
    if ((acumular && linea >= 1) || !SesionValida(sesion)) return -2;
    const TRecurso *recursos = RecursosDeVista(tipoVista);
    if (!recursos || entidad < 0 || entidad >= MaxGrupos) return -2;

    int descrita = -1, cuenta = 0;
    // Picks the (linea+1)th ring member owned by the entity: for linea 1, the second matching
    // member. The lambda stops the walk as soon as one is found.
    PorAnillo(sesion, [&](int m) {
        if (DuenoDe(Sesiones[m], recursos) == entidad && ++cuenta > linea) descrita = m;
        return descrita < 0;
    });
    if (descrita < 0) return -1;

    const TSesion &x = Sesiones[descrita];
    const TLineaAsig *l = LineaReal(x) ? &LineasAsig[x.Linea] : nullptr;
    const TNomAsig *asig = x.NomAsig >= 0 && x.NomAsig < MaxNomAsig ? &NomAsigs[x.NomAsig] : nullptr;
    const TRecurso *profe = Recurso(Profes, MaxProfes, ProfEfectivo(x));
    const TRecurso *grupo = Recurso(Grupos, MaxGrupos, GrupEfectivo(x));
    const TRecurso *aula = Recurso(Aulas, MaxAulas, AulaEfectiva(x));
    // Preference, hour and duration print only on the first line, so cells of several lines do not
    // repeat them.
    const bool primera = linea == 0;
    const bool filaValida = s >= 0 && s < NumFilasHoras;

    // The ring members whose groups a teacher cell gathers: an own group, the same own teacher.
    auto acumulados = [&](auto &&f) {
        PorAnillo(sesion, [&](int m) {
            const TSesion &y = Sesiones[m];
            if (y.Grupo >= 0 && y.Grupo < MaxGrupos && y.Profe == x.Profe) f(y);
            return true;
        });
    };

    d.clear();
    for (const auto &slot : conf.CodigoElemento) {
        switch (NumeroCodigoSinCaso(TextoCodigo(slot))) {
        case CodPref: {
            // Each day holds NumHoras*2 half-hour slots. With NumHoras 8, day 2 and slot 3 this
            // gives 2*16+3 = 35.
            const int celda = dia * NumHoras * 2 + s;
            if (primera && celda >= 0 && celda < NumCeldasSemana)
                Elemento(d, std::string_view(&recursos[entidad].Cuadro[celda], 1), 1, separador);
            break;
        }
        case CodAs4: if (asig) Elemento(d, Campo(asig->ABREV), 4, separador); break;
        case CodAs8: if (asig) Elemento(d, Campo(asig->ABREV8), 8, separador); break;
        case CodAs40: if (asig) Elemento(d, Campo(asig->NOMBRE), 40, separador); break;
        case CodPr4: if (profe) Elemento(d, Campo(profe->ABREV), 4, separador); break;
        case CodPr40: if (profe) Elemento(d, Campo(profe->NOMBRE), 40, separador); break;
        case CodDep: if (profe) Elemento(d, Campo(profe->DEPART), 40, separador); break;
        case CodGr: if (grupo) Elemento(d, Campo(grupo->ABREV), 4, separador); break;
        case CodTur: if (grupo) Elemento(d, Campo(grupo->TURNO), 1, separador); break;
        case CodNiv: if (grupo) Elemento(d, Campo(grupo->NIVEL), 5, separador); break;
        case CodCur: if (grupo) Elemento(d, Campo(grupo->CURSO), 3, separador); break;
        case CodDG: if (grupo) Elemento(d, Campo(grupo->DESCRIP), 40, separador); break;
        case CodGru:
            if (!grupo) break;
            if (!acumular) {
                Elemento(d, Campo(grupo->GRUPO), 2, separador);
            } else {
                // Gathers the group names of every ring member with a group and the same teacher,
                // comma-joined and cut to 10 characters.
                std::string lista;
                acumulados([&](const TSesion &y) {
                    if (!lista.empty()) lista += ',';
                    lista.append(Campo(Grupos[y.Grupo].GRUPO));
                });
                Elemento(d, lista, 10, separador);
            }
            break;
        case CodAu4: if (aula) Elemento(d, Campo(aula->ABREV), 4, separador); break;
        case CodAu40: if (aula) Elemento(d, Campo(aula->NOMBRE), 40, separador); break;
        case CodEdif: {
            // The line's one-character building is used when it is non-zero; otherwise the room's
            // building is used.
            std::string_view edificio;
            if (l && l->EDIFICIO) edificio = std::string_view(&l->EDIFICIO, 1);
            else if (aula) edificio = Campo(aula->EDIFICIO);
            Elemento(d, edificio, 2, separador);
            break;
        }
        case CodCon: Elemento(d, l && l->NCON != NINGUNO ? Numero(l->NCON) : std::string(), 3, separador); break;
        case CodHora:
            if (primera && filaValida) Elemento(d, Campo(FilasHoras[s].Inicio), 5, separador);
            break;
        case CodDura:
            // The duration is appended unpadded as "[" minutes "m]".
            if (primera && filaValida) {
                d += '[';
                d.append(Campo(FilasHoras[s].Minutos));
                d += "m]";
                d.append(separador);
            }
            break;
        case CodNAI: {
            // The line's student count, or in accumulating views the sum over the gathered
            // members. A total of zero prints blank.
            long alumnos = l ? l->NALUM : 0;
            if (acumular) {
                alumnos = 0;
                acumulados([&](const TSesion &y) {
                    if (LineaReal(y)) alumnos += LineasAsig[y.Linea].NALUM;
                });
            }
            Elemento(d, alumnos ? Numero(alumnos) : std::string(), 3, separador);
            break;
        }
        default: break;
        }
    }
    // The last character of the final separator becomes the terminator. With separator " " and
    // '\t', "MATE " then "ABC " ends as "MATE ABC\t". With no element written, the terminator
    // stands alone.
    if (d.empty()) d += terminador;
    else d.back() = terminador;
    return 1;
}

namespace {

// The copy of one kind of view: its entity array, count, hours and cell lines.
struct Copia {
    const TVistaClip &vista;
    const TSeleccionClip &sel;
    TRecurso *recursos = RecursosDeVista(vista.TipoVista);
    int cuenta = CuentaRecursos(recursos);
    int desde = HorasVista(*vista.Conf).desde, hasta = HorasVista(*vista.Conf).hasta;
    int L1 = 0, L2 = 0;
    std::string abrevActual, lista, depart;
    std::string texto, celda;

    Copia(const TVistaClip &v, const TSeleccionClip &s) : vista(v), sel(s)
    {
        // Lines per hour are clamped to 1..10 and split between the full-hour slot (L1) and the
        // half-hour slot (L2). With 5 lines and half hours in use, L2 is 2 and L1 is 3; without
        // half hours, L1 is 5 and L2 is 0.
        const int lineas = std::clamp(vista.Conf->NumLineas, 1, 10);
        L2 = UsarMediasHoras ? lineas / 2 : 0;
        L1 = lineas - L2;
        if (recursos && vista.RecursoActual >= 0 && vista.RecursoActual < cuenta)
            abrevActual = Campo(recursos[vista.RecursoActual].ABREV);
        lista = SinBlancosDcha(sel.Abreviaturas);
        // Commas around the list make find match whole abbreviations only: ",MAT,FIS," contains
        // ",FIS," but not ",FI,".
        if (!lista.empty()) lista = "," + lista + ",";
        if (VistaDeProfes(vista.TipoVista)) depart = SinBlancosDcha(sel.Departamento);
    }

    bool Valida() const { return recursos && vista.RecursoActual >= 0; }

    static std::string SinBlancosDcha(std::string t)
    {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }

    bool Elegida(int e, int ordinal) const
    {
        const TRecurso &r = recursos[e];
        // The ordinal range applies only when both Desde and Hasta are positive.
        if (sel.Desde > 0 && sel.Hasta > 0 && (ordinal < sel.Desde || ordinal > sel.Hasta)) return false;
        const std::string abrev(Campo(r.ABREV));
        if (!lista.empty() && lista.find("," + abrev + ",") == std::string::npos) return false;
        if (sel.SoloActual && abrev != abrevActual) return false;
        if (!depart.empty()) {
            std::string propio = SinBlancosDcha(std::string(Campo(r.DEPART)));
            // Departments match after trailing blanks are trimmed, ignoring case.
            if (propio.size() != depart.size() || strcasecmp(propio.c_str(), depart.c_str()) != 0) return false;
        }
        return true;
    }

    // The text of one cell of entity e (ending with its tab).
    void Celda(int e, int dia, int s, int linea)
    {
        const int c = dia * NumHoras * 2 + s;
        const int ocupante = c >= 0 && c < NumCeldasSemana ? recursos[e].Ocupacion[c] : -1;
        // An occupied cell whose session gives no text (-1 or -2) still adds its tab, so the
        // columns stay aligned.
        if (ocupante >= 0) {
            if (TextoCeldaClip(vista.TipoVista, *vista.Conf, e, ocupante, celda, '\t', " ", linea, s, dia) == 1)
                texto += celda;
            else
                texto += '\t';
            return;
        }
        const int t = BuscarTextoEnCelda(dia, s, recursos, e);
        if (t >= 0 && linea < 5) texto.append(Campo(TextosLibres[t].Texto[linea]));
        texto += '\t';
    }

    void Tabuladores(int n) { texto.append(std::max(0, n), '\t'); }
    void FinDeFila()
    {
        // The row's trailing tab becomes its newline, so rows carry no empty last column.
        if (!texto.empty() && texto.back() == '\t') texto.back() = '\n';
        else texto += '\n';
    }
};

} // namespace

std::string TextoHorariosClip(const TVistaClip &vista, const TSeleccionClip &sel)
{
    Copia k(vista, sel);
    if (!k.Valida()) return {};
    const int D = NumDias;
    int ordinal = 0;
    for (int e = 0; e < k.cuenta; ++e) {
        // The ordinal counts only entities in use, so Desde and Hasta are positions among existing
        // entities.
        if (k.recursos[e].ID == NINGUNO) continue;
        if (!k.Elegida(e, ++ordinal)) continue;
        if (sel.Marcas) {
            k.texto += "DINICIO";
            // Marker and identifier rows are padded with D-1 tabs to the width of the day columns.
            k.Tabuladores(D - 1);
            k.texto += '\n';
        }
        if (sel.Identificador) {
            k.texto.append(Campo(k.recursos[e].ABREV));
            k.Tabuladores(D - 1);
            k.texto += '\n';
        }
        if (sel.Dias) {
            if (sel.Horas) k.texto += '\t';
            for (int d = 0; d < D; ++d) {
                k.texto.append(Campo(NombresDias[d]));
                k.texto += '\t';
            }
            k.FinDeFila();
        }
        for (int h = k.desde; h <= k.hasta; ++h) {
            for (int mitad = 0; mitad < 2; ++mitad) {
                // Slot index from hour and half: hour 3, second half gives 2*2+1 = 5.
                const int s = 2 * (h - 1) + mitad;
                for (int l = 0; l < (mitad ? k.L2 : k.L1); ++l) {
                    if (sel.Horas) {
                        if (l == 0) k.texto.append(Campo(FilasHoras[s].Texto));
                        k.texto += '\t';
                    }
                    for (int d = 0; d < D; ++d) k.Celda(e, d, s, l);
                    k.FinDeFila();
                }
            }
        }
        if (sel.Marcas) {
            k.texto += "DFIN";
            k.Tabuladores(D - 1);
            k.texto += '\n';
        }
    }
    // After every block comes one empty row of D columns.
    k.Tabuladores(D - 1);
    k.texto += '\n';
    return std::move(k.texto);
}

std::string TextoListaHorariosClip(const TVistaClip &vista, const TSeleccionClip &sel)
{
    Copia k(vista, sel);
    if (!k.Valida()) return {};
    // Each day name is followed by H tabs, so it stands over the first of that day's H hour
    // columns.
    const int D = NumDias, H = k.hasta - k.desde + 1;
    if (sel.Dias) {
        k.texto += '\t';
        for (int d = 0; d < D; ++d) {
            k.texto.append(Campo(NombresDias[d]));
            k.Tabuladores(H);
        }
        k.FinDeFila();
    }
    if (sel.Horas) {
        k.texto += '\t';
        for (int d = 0; d < D; ++d)
            for (int h = k.desde; h <= k.hasta; ++h) {
                // Each hour column is headed with the text of that hour's full-hour slot.
                k.texto.append(Campo(FilasHoras[2 * (h - 1)].Texto));
                k.texto += '\t';
            }
        k.FinDeFila();
    }
    const bool profes = k.recursos == Profes;
    for (int e = 0; e < k.cuenta; ++e) {
        // Here the ordinal is the array position plus one, so unused entries count toward Desde
        // and Hasta.
        if (k.recursos[e].ID == NINGUNO || !k.Elegida(e, e + 1)) continue;
        // Teachers are named by their full name, other entities by their abbreviation.
        k.texto.append(profes ? Campo(k.recursos[e].NOMBRE) : Campo(k.recursos[e].ABREV));
        for (int mitad = 0; mitad < 2; ++mitad)
            for (int l = 0; l < (mitad ? k.L2 : k.L1); ++l) {
                k.texto += '\t';
                for (int d = 0; d < D; ++d)
                    for (int h = k.desde; h <= k.hasta; ++h) k.Celda(e, d, 2 * (h - 1) + mitad, l);
                k.texto += '\n';
            }
    }
    return std::move(k.texto);
}
