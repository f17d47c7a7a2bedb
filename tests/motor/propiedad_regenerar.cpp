/*
 * Checks, over a school and a list of data edits, what the engine's regeneration does to a placed
 * timetable. A school is loaded (a synthetic one written from a size and seed, or a data file) and
 * fully generated. Then each edit changes subject lines or the general parameters, and the program
 * regenerates along one of two paths. After each edit four rules are checked: unchanged lines keep
 * their cells (a); the warning counts the lessons lost (b); Poner runs take nothing out (c); and
 * save, open, view and save again give the same bytes (d). Everything works on the engine's global
 * arrays; `Buzon` collects the messages shown, `Estado` carries the step and the first failure,
 * and `Reducir` shrinks a failing list of edits.
 */
#include "propiedad_regenerar.h"

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "generacion_comun.h"
#include "motor/generacion.h"
#include "motor/modelo.h"
#include "motor/reinicio.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "principal/archivodatos.h"
#include "principal/parametros.h"
#include "principal/registros.h"
#include "soluciones/informessesiones.h"
#include "soluciones/vista.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string_view>

namespace propiedad {

namespace detalle {

// Every message shown, answered as a user who goes on would: OK to a question of OK and Cancel
// (a smaller week that takes lessons out), Yes to a question of Yes and No (keep the free texts).
class Buzon : public Instalada<ProveedorMensajes> {
public:
    // Records each text, so rules b and d can read what a step showed, and answers the way a user
    // who goes on would.
    int Mostrar(std::string_view texto, std::string_view, unsigned flags) override
    {
        textos.emplace_back(texto);
        // The low four bits of the MessageBox flags select the set of buttons; the other bits
        // (icon, default button) are ignored here.
        const unsigned botones = flags & 0x0F;
        if (botones == MB_OKCANCEL) return IDOK;
        if (botones == MB_YESNO || botones == MB_YESNOCANCEL) return IDYES;
        // Any other set of buttons, such as a plain OK, gets whatever answer the installed
        // provider gives by default.
        return RespuestaPorDefecto(flags);
    }
    // `Recorrer` clears this before each edit and before each regeneration, so the checks see only
    // the messages of the current step.
    std::vector<std::string> textos;
};

// `CuentaAvisada` reads the number that follows this prefix; the other warning carries no number
// and so counts as 0.
constexpr std::string_view AvisoConCuenta =
    "Se han quitado sesiones colocadas debido a los cambios efectuados en los datos: ";
constexpr std::string_view AvisoSinCuenta = "Se han quitado algunas sesiones";

// The count the warning gave: -1 without a warning, 0 for the warning without a count.
int CuentaAvisada(const std::vector<std::string> &textos)
{
    // The first text that carries either warning decides. atoi reads the leading digits after the
    // prefix, so "...datos: 3 (...)" gives 3.
    for (const std::string &t : textos) {
        const std::size_t p = t.find(AvisoConCuenta);
        if (p != std::string::npos) return std::atoi(t.c_str() + p + AvisoConCuenta.size());
        if (t.find(AvisoSinCuenta) != std::string::npos) return 0;
    }
    return -1;
}

// A placed session of a real line: its place and the group, teacher and room it occupies.
struct Leccion {
    // `cabeza` is the ring's id from `IdAnillo`, so units of one ring share it; `grupo`, `profe`
    // and `aula` are the effective resources, with chosen teachers and rooms resolved.
    int sesion, linea, inicio, longitud, grupo, profe, aula, cabeza;
};

// The lowest index of session i's ring: one number for every member.
int IdAnillo(int i)
{
    // Follows `Siguiente` until it comes back to i, keeping the smallest index. For example, the
    // ring 4→7→2→4 gives 2 for each member. A link outside 0..UltimaSesion, or 1000 steps, ends
    // the walk.
    int menor = i;
    for (int k = Sesiones[i].Siguiente, pasos = 0; k != i && k >= 0 && k <= UltimaSesion && pasos < 1000;
         k = Sesiones[k].Siguiente, ++pasos)
        menor = std::min(menor, k);
    return menor;
}

// A snapshot of the placed sessions only. Both the before and after states of each check are built
// from it.
std::vector<Leccion> Lecciones()
{
    std::vector<Leccion> v;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!Colocada(s)) continue;
        v.push_back({i, s.Linea, s.Inicio, s.Longitud, ::GrupoEfectivo(s), ::ProfeEfectivo(s), ::AulaEfectivaEnUso(s),
                     IdAnillo(i)});
    }
    return v;
}

// The cells are half-open ranges [a, a+la) and [b, b+lb). With a=4, la=2, b=5, lb=2 they overlap;
// with b=6 they only touch and do not.
bool Solapan(int a, int la, int b, int lb) { return a < b + lb && b < a + la; }

// The subject line's own fields: all but its slot.
bool MismaLinea(const TLineaAsig &x, const TLineaAsig &y)
{
    // Fixed char fields are compared only up to their size and first terminator. `ID` is left out,
    // so a line copied to another slot by `anadirgrupo` still counts as the same line.
    auto igual = [](const char *a, const char *b, std::size_t n) { return std::strncmp(a, b, n) == 0; };
    return igual(x.ASIG, y.ASIG, sizeof x.ASIG) && igual(x.GRUP, y.GRUP, sizeof x.GRUP) &&
           igual(x.PROF, y.PROF, sizeof x.PROF) && igual(x.AULA, y.AULA, sizeof x.AULA) &&
           igual(x.ACTIV, y.ACTIV, sizeof x.ACTIV) && x.IdNomAsig == y.IdNomAsig && x.IdGrupo == y.IdGrupo &&
           x.IdProfe == y.IdProfe && x.IdAula == y.IdAula && x.IdActiv == y.IdActiv && x.EDIFICIO == y.EDIFICIO &&
           igual(x.NHORAS, y.NHORAS, sizeof x.NHORAS) && igual(x.SESI, y.SESI, sizeof x.SESI) &&
           x.NALUM == y.NALUM && x.TIPO == y.TIPO && x.NCON == y.NCON && x.NCONFLEX == y.NCONFLEX &&
           x.NIVELCON == y.NIVELCON && igual(x.SESICON, y.SESICON, sizeof x.SESICON) &&
           std::memcmp(x.Condiciones, y.Condiciones, sizeof x.Condiciones) == 0;
}

// Zero-fills the whole array first, then copies at most N-1 characters, so the result always ends
// in a terminator and a longer text is cut.
template <std::size_t N> void Poner(char (&destino)[N], std::string_view texto)
{
    std::memset(destino, 0, N);
    std::memcpy(destino, texto.data(), std::min(texto.size(), N - 1));
}

// The %.5s and %.28s widths bound fields that may fill their array without a terminator. A
// negative slot (a line taken away in `mapa`) prints as "-".
std::string Nombre(int l)
{
    if (l < 0) return "-";
    const TLineaAsig &x = LineasAsig[l];
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d (%.5s %.5s %.5s %.5s \"%.28s\")", l, x.ASIG, x.GRUP, x.PROF, x.AULA, x.SESI);
    return buf;
}

// An ID of NINGUNO marks a blank slot, as left behind by `AnadirGrupo` or by an undone edit.
bool EnUso(int l) { return l >= 0 && l < NumLineasAsig && LineasAsig[l].ID != NINGUNO; }
bool SinConexion(int l) { return LineasAsig[l].NCON == NINGUNO && LineasAsig[l].NCONFLEX == NINGUNO; }

// Lines in use that pass `si`, in slot order.
template <class F> std::vector<int> Lineas(F si)
{
    std::vector<int> v;
    for (int l = 0; l < NumLineasAsig; ++l)
        if (EnUso(l) && si(l)) v.push_back(l);
    return v;
}

// The modulo maps any drawn number onto the list. Every caller checks first that the list is not
// empty.
template <class T> T Uno(const std::vector<T> &v, std::uint32_t n) { return v[n % v.size()]; }

// The plain (or flexible) connection numbers in use, sorted.
std::vector<int> Conexiones(bool flexibles)
{
    // The set removes duplicates (each connection has several lines) and returns the numbers in
    // ascending order.
    std::set<int> s;
    for (int l = 0; l < NumLineasAsig; ++l)
        if (EnUso(l)) {
            const int n = flexibles ? LineasAsig[l].NCONFLEX : LineasAsig[l].NCON;
            if (n != NINGUNO) s.insert(n);
        }
    return {s.begin(), s.end()};
}

// Plain and flexible numbers of every line in use go into one set, so the number returned clashes
// with neither kind. NINGUNO lands in the set too, which does not affect the search from 1 to 999.
int NumeroLibre()
{
    std::set<int> usados;
    for (int l = 0; l < NumLineasAsig; ++l)
        if (EnUso(l)) usados.insert({LineasAsig[l].NCON, LineasAsig[l].NCONFLEX});
    for (int n = 1; n < 1000; ++n)
        if (!usados.count(n)) return n;
    return NINGUNO;
}

// -1 when NHORAS is empty or holds anything but digits. Only whole-hour counts such as "12" give a
// number; the edits that need one skip the other lines.
int HorasEnteras(int l)
{
    const char *h = LineasAsig[l].NHORAS;
    if (!*h) return -1;
    for (const char *c = h; *c; ++c)
        if (*c < '0' || *c > '9') return -1;
    return std::atoi(h);
}

// The hours and sessions of line `de`, taken by line `l` that joins its connection.
void TomarSesiones(int l, int de)
{
    TLineaAsig &x = LineasAsig[l];
    const TLineaAsig &y = LineasAsig[de];
    std::memcpy(x.NHORAS, y.NHORAS, sizeof x.NHORAS);
    std::memcpy(x.SESI, y.SESI, sizeof x.SESI);
    std::memcpy(x.SESICON, y.SESICON, sizeof x.SESICON);
}

// Clears the level along with both numbers, so the line leaves no trace of the flexible
// connection.
void SalirDeConexion(int l)
{
    TLineaAsig &x = LineasAsig[l];
    x.NCON = x.NCONFLEX = x.NIVELCON = NINGUNO;
    Poner(x.SESICON, "");
}

// The line of a connection at its lowest level (or first slot), highest, or one in between.
int PorNivel(const std::vector<int> &lineas, std::uint32_t b)
{
    std::vector<int> v = lineas;
    std::stable_sort(v.begin(), v.end(), [](int x, int y) {
        auto nivel = [](int l) { return LineasAsig[l].NIVELCON == NINGUNO ? 0 : LineasAsig[l].NIVELCON; };
        return nivel(x) < nivel(y);
    });
    switch (b % 3) {
    case 0: return v.front();
    case 1: return v.back();
    default: return v[v.size() / 2];
    }
}

// What an edit did.
struct Cambio {
    // Stays false when the edit found nothing to act on; `Recorrer` then logs "nada que hacer" and
    // skips the checks.
    bool hecho = false;
    std::string que;
    // `Aplicar` starts this as the identity over every slot; only `AnadirGrupo` moves lines or
    // marks them -1.
    std::vector<int> mapa;     // old slot -> new slot (-1 for a line taken away)
    std::set<int> unidas;      // new slots of the lines that joined a connection
};

// An edit counts only when the parameters are accepted and actually differ from before, so a value
// that is refused or ends up unchanged is "nothing done".
bool CambiarParametros(const TParametrosGenerales &p, Cambio &c)
{
    const TParametrosGenerales antes = ParametrosActuales();
    if (AceptarParametrosGenerales(p) != ParaGenAceptado || ParametrosActuales() == antes) return false;
    c.hecho = true;
    return true;
}

// A group's lines entered again from a template: each line leaves its slot for a new one at the
// end, in order; with `cambio`, one line of no connection is left out or has an hour more.
bool AnadirGrupo(std::uint32_t a, std::uint32_t b, Cambio &c)
{
    // Groups are keyed by IdGrupo in an ordered map, so the list of groups, and with it the choice
    // made by `a`, is fixed for a given school.
    std::map<int, std::vector<int>> porGrupo;
    for (int l : Lineas([](int) { return true; }))
        if (EsValido(LineasAsig[l].IdGrupo)) porGrupo[LineasAsig[l].IdGrupo].push_back(l);
    if (porGrupo.empty()) return false;
    std::vector<int> grupos;
    for (const auto &[g, v] : porGrupo) grupos.push_back(g);
    const int g = Uno(grupos, a);
    const std::vector<int> &lineas = porGrupo[g];
    // Every line of the group needs a new slot at the end, so the group is refused when that would
    // pass MaxLineasAsig.
    if (NumLineasAsig + static_cast<int>(lineas.size()) > MaxLineasAsig) return false;
    int tocada = -1;
    // Bit 0 of b chooses whether one line changes, bit 1 whether it is dropped (0) or gets an
    // extra hour, and b/4 chooses which line. For b=5: odd, so a change; (5/2)%2=0, so drop; the
    // line is libres[1 % size].
    const bool cambio = b % 2 == 1, quitar = (b / 2) % 2 == 0;
    if (cambio) {
        std::vector<int> libres;
        for (int l : lineas)
            if (SinConexion(l) && HorasEnteras(l) > 0) libres.push_back(l);
        if (libres.empty()) return false;
        tocada = Uno(libres, b / 4);
    }
    c.que = "grupo " + std::string(Grupos[g].ABREV, strnlen(Grupos[g].ABREV, sizeof Grupos[g].ABREV)) +
            (cambio ? (quitar ? ", sin la linea " : ", una hora mas en ") + Nombre(tocada) : ", sin cambios");
    // Each line is copied to the next slot at the end, in order, and then its old slot is blanked.
    // `mapa` records old→new so the checks can follow each line.
    for (int l : lineas) {
        if (l == tocada && quitar) {
            c.mapa[l] = -1;
        } else {
            const int n = NumLineasAsig++;
            std::memcpy(static_cast<void *>(&LineasAsig[n]), &LineasAsig[l], sizeof(TLineaAsig));
            LineasAsig[n].ID = n;
            c.mapa[l] = n;
            if (l == tocada) {
                // One hour more adds a one-hour session "1" to the pattern, so NHORAS and SESI
                // stay consistent.
                const int h = HorasEnteras(n) + 1;
                Poner(LineasAsig[n].NHORAS, std::to_string(h));
                std::string sesi(LineasAsig[n].SESI, strnlen(LineasAsig[n].SESI, sizeof LineasAsig[n].SESI));
                Poner(LineasAsig[n].SESI, sesi + "1");
            }
        }
        // The old slot is blanked with every id at NINGUNO, the same empty form that `Recorrer`
        // uses when it undoes an edit.
        TLineaAsig &x = LineasAsig[l];
        std::memset(static_cast<void *>(&x), 0, sizeof x);
        x.ID = x.IdNomAsig = x.IdGrupo = x.IdProfe = x.IdAula = x.IdActiv = NINGUNO;
        x.NCON = x.NCONFLEX = x.NIVELCON = NINGUNO;
    }
    c.hecho = true;
    return true;
}

// Picks the edit by `tipo` and uses `a` and `b` only as selectors, so the same `Edicion` on the
// same data does the same thing. An unknown type, or one with nothing to act on, returns with
// `hecho` false.
Cambio Aplicar(const Edicion &e)
{
    Cambio c;
    c.mapa.resize(MaxLineasAsig);
    for (int l = 0; l < MaxLineasAsig; ++l) c.mapa[l] = l;
    const std::string &t = e.tipo;
    auto hecho = [&c](std::string que) {
        c.hecho = true;
        c.que = std::move(que);
        return c;
    };
    if (t == "alumnos") {
        const std::vector<int> v = Lineas([](int) { return true; });
        if (v.empty()) return c;
        const int l = Uno(v, e.a);
        // Raises the pupil count by 1 to 7, by b%7, so the value always changes.
        LineasAsig[l].NALUM = static_cast<short>(LineasAsig[l].NALUM + 1 + e.b % 7);
        return hecho(Nombre(l) + " alumnos " + std::to_string(LineasAsig[l].NALUM));
    }
    if (t == "aula" || t == "profe") {
        const bool aula = t == "aula";
        TRecurso *arr = aula ? Aulas : Profes;
        const int cuenta = aula ? NumAulas : NumProfes;
        const std::vector<int> v =
            Lineas([aula](int l) { return EsValido(aula ? LineasAsig[l].IdAula : LineasAsig[l].IdProfe); });
        std::vector<int> recursos;
        for (int r = 0; r < cuenta; ++r)
            if (arr[r].ID != NINGUNO && arr[r].ABREV[0] != '\0') recursos.push_back(r);
        if (v.empty() || recursos.size() < 2) return c;
        const int l = Uno(v, e.a);
        int &id = aula ? LineasAsig[l].IdAula : LineasAsig[l].IdProfe;
        int r = Uno(recursos, e.b);
        // When the chosen resource equals the line's current id, the next one in the list is
        // taken. With two or more resources this always gives a different one.
        if (r == id) r = recursos[(std::find(recursos.begin(), recursos.end(), r) - recursos.begin() + 1) % recursos.size()];
        const std::string antes = Nombre(l);
        id = r;
        if (aula) Poner(LineasAsig[l].AULA, std::string_view(arr[r].ABREV, strnlen(arr[r].ABREV, sizeof arr[r].ABREV)));
        else Poner(LineasAsig[l].PROF, std::string_view(arr[r].ABREV, strnlen(arr[r].ABREV, sizeof arr[r].ABREV)));
        return hecho(antes + " -> " + Nombre(l));
    }
    if (t == "horas") {
        const std::vector<int> v = Lineas([](int l) { return SinConexion(l) && HorasEnteras(l) > 0; });
        if (v.empty()) return c;
        const int l = Uno(v, e.a);
        TLineaAsig &x = LineasAsig[l];
        std::string sesi(x.SESI, strnlen(x.SESI, sizeof x.SESI));
        int h = HorasEnteras(l);
        const std::string antes = Nombre(l);
        // Even b, or a line of only one hour, adds a one-hour session. Otherwise the last "1"
        // session is dropped, or else a trailing "2" becomes "1". For example, "221" (5 hours)
        // becomes "22" (4), and "22" becomes "21" (3).
        if (e.b % 2 == 0 || h <= 1) {
            // Leaves room for the terminator in SESI; a full pattern gets no extra session.
            if (sesi.size() + 1 >= sizeof x.SESI) return c;
            sesi += '1';
            ++h;
        } else {
            const std::size_t p = sesi.rfind('1');
            if (p != std::string::npos) sesi.erase(p, 1);
            else if (!sesi.empty() && sesi.back() == '2') sesi.back() = '1';
            else return c;
            --h;
        }
        Poner(x.NHORAS, std::to_string(h));
        Poner(x.SESI, sesi);
        return hecho(antes + " -> " + Nombre(l));
    }
    if (t == "sesiones") {
        const std::vector<int> v = Lineas([](int l) { return SinConexion(l) && HorasEnteras(l) >= 2; });
        if (v.empty()) return c;
        const int l = Uno(v, e.a);
        TLineaAsig &x = LineasAsig[l];
        const int h = HorasEnteras(l);
        // Each option keeps the total of h hours: all one-hour sessions, a two-hour session first,
        // a two-hour session last, and two of them when h≥4. For h=3 the options are "111", "211"
        // and "112".
        std::vector<std::string> opciones = {std::string(h, '1'), "2" + std::string(h - 2, '1'),
                                             std::string(h - 2, '1') + "2"};
        if (h >= 4) opciones.push_back("22" + std::string(h - 4, '1'));
        std::string sesi = Uno(opciones, e.b);
        // When the draw gives the current pattern, the next option is taken so that the pattern
        // changes.
        if (sesi == std::string(x.SESI, strnlen(x.SESI, sizeof x.SESI))) sesi = Uno(opciones, e.b + 1);
        const std::string antes = Nombre(l);
        Poner(x.SESI, sesi);
        return hecho(antes + " -> " + Nombre(l));
    }
    if (t == "mediashoras") {
        TParametrosGenerales p = ParametrosActuales();
        // Flips half hours through the parameter dialog's acceptance. The label then reads the
        // global, which holds the accepted value.
        p.UsarMediasHoras = !p.UsarMediasHoras;
        if (!CambiarParametros(p, c)) return c;
        c.que = UsarMediasHoras ? "medias horas si" : "medias horas no";
        return c;
    }
    if (t == "horasdia") {
        TParametrosGenerales p = ParametrosActuales();
        // Moves the day by one hour, up for even b and down for odd b, and is refused outside
        // 4..12 hours.
        p.NumHoras += e.b % 2 == 0 ? 1 : -1;
        if (p.NumHoras < 4 || p.NumHoras > 12 || !CambiarParametros(p, c)) return c;
        c.que = "horas por dia " + std::to_string(NumHoras);
        return c;
    }
    // rfind at position 0 tests for a prefix, so every type starting with "flex" acts on flexible
    // connections.
    const bool flexible = t.rfind("flex", 0) == 0;
    if (t == "conex_sale" || t == "flex_sale" || t == "conex_entra" || t == "flex_entra" || t == "flex_nivel") {
        const std::vector<int> conex = Conexiones(flexible);
        if (conex.empty()) return c;
        const int n = Uno(conex, e.a);
        const std::vector<int> miembros =
            Lineas([&](int l) { return (flexible ? LineasAsig[l].NCONFLEX : LineasAsig[l].NCON) == n; });
        if (t == "conex_sale" || t == "flex_sale") {
            const int l = PorNivel(miembros, e.b);
            const std::string antes = Nombre(l);
            const short nivel = LineasAsig[l].NIVELCON;
            SalirDeConexion(l);
            return hecho(antes + " sale de la conexion " + std::to_string(n) +
                         (flexible ? " (nivel " + std::to_string(nivel) + ")" : ""));
        }
        if (t == "flex_nivel") {
            const int l = PorNivel(miembros, e.b);
            const short antes = LineasAsig[l].NIVELCON;
            // The new level is (b/3)%9+1, in 1..9, moved on by one when it equals the old level.
            // For example, b=10 gives 4.
            short nivel = static_cast<short>((e.b / 3) % 9 + 1);
            if (nivel == antes) nivel = static_cast<short>(nivel % 9 + 1);
            LineasAsig[l].NIVELCON = nivel;
            return hecho(Nombre(l) + " de nivel " + std::to_string(antes) + " a " + std::to_string(nivel) +
                         " en la conexion flexible " + std::to_string(n));
        }
        // The joining line is any line in no connection. It takes the pattern of the connection's
        // first member by slot.
        const std::vector<int> libres = Lineas([](int l) { return SinConexion(l); });
        if (libres.empty()) return c;
        const int l = Uno(libres, e.b);
        const std::string antes = Nombre(l);
        TomarSesiones(l, miembros.front());
        if (flexible) {
            short tope = 0;
            for (int m : miembros) tope = std::max(tope, LineasAsig[m].NIVELCON);
            // The level is 1, one above the highest (capped at 9), or the highest itself, chosen
            // by (b/7)%3. So a joining line may start a level, add one, or share one.
            const short niveles[] = {1, static_cast<short>(std::min(9, static_cast<int>(tope) + 1)), tope};
            LineasAsig[l].NCONFLEX = static_cast<short>(n);
            LineasAsig[l].NIVELCON = niveles[(e.b / 7) % 3];
        } else {
            LineasAsig[l].NCON = static_cast<short>(n);
        }
        // Rule a leaves out every connection listed here, since a joining line rearranges its
        // rings.
        c.unidas.insert(l);
        return hecho(antes + " entra en la conexion " + std::string(flexible ? "flexible " : "") + std::to_string(n) +
                     (flexible ? " nivel " + std::to_string(LineasAsig[l].NIVELCON) : "") + ": " + Nombre(l));
    }
    // Renumbers a connection to a free number or turns it into the other kind. Plain to flexible
    // gives the members levels 1, 2, ... in slot order, capped at 9, and only when flexible
    // connections are in use.
    if (t == "conex_renum" || t == "flex_renum" || t == "flex_a_plana" || t == "plana_a_flex") {
        const bool deFlex = t == "flex_renum" || t == "flex_a_plana";
        if (t == "plana_a_flex" && !UsarConexFlexibles) return c;
        const std::vector<int> conex = Conexiones(deFlex);
        if (conex.empty()) return c;
        const int n = Uno(conex, e.a);
        const int nuevo = NumeroLibre();
        if (nuevo == NINGUNO) return c;
        const std::vector<int> miembros =
            Lineas([&](int l) { return (deFlex ? LineasAsig[l].NCONFLEX : LineasAsig[l].NCON) == n; });
        short nivel = 0;
        for (int l : miembros) {
            TLineaAsig &x = LineasAsig[l];
            if (t == "conex_renum") x.NCON = static_cast<short>(nuevo);
            else if (t == "flex_renum") x.NCONFLEX = static_cast<short>(nuevo);
            else if (t == "flex_a_plana") {
                x.NCON = static_cast<short>(nuevo);
                x.NCONFLEX = x.NIVELCON = NINGUNO;
            } else {
                x.NCON = NINGUNO;
                x.NCONFLEX = static_cast<short>(nuevo);
                x.NIVELCON = static_cast<short>(std::min(9, static_cast<int>(++nivel)));
            }
        }
        return hecho(t + " " + std::to_string(n) + " -> " + std::to_string(nuevo) + " (" +
                     std::to_string(miembros.size()) + " lineas)");
    }
    // A new line that copies another one's subject, group, teacher and room, with one or two
    // one-hour sessions, so it competes for the same resources.
    if (t == "gemela") {
        const std::vector<int> v = Lineas([](int l) { return SinConexion(l) && HorasEnteras(l) > 0; });
        if (v.empty() || NumLineasAsig >= MaxLineasAsig) return c;
        const int l = Uno(v, e.a);
        const int n = NumLineasAsig++;
        std::memcpy(static_cast<void *>(&LineasAsig[n]), &LineasAsig[l], sizeof(TLineaAsig));
        LineasAsig[n].ID = n;
        const int h = 1 + static_cast<int>(e.b % 2);
        Poner(LineasAsig[n].NHORAS, std::to_string(h));
        Poner(LineasAsig[n].SESI, std::string(static_cast<std::size_t>(h), '1'));
        return hecho("gemela de " + Nombre(l) + ": " + Nombre(n));
    }
    // `AnadirGrupo` sets `hecho` and `que` itself, and leaves `hecho` false when it refuses.
    if (t == "anadirgrupo") {
        AnadirGrupo(e.a, e.b, c);
        return c;
    }
    return c;
}

// The placed lessons no longer placed. A lesson is what one ring holds of one line (the
// half-hour units of an hour, the units of a split session, are one lesson). Per line: its old
// lessons whose cells its placed sessions no longer cover, less its lessons in cells it did not
// hold before (a lesson moved).
int LeccionesPerdidas(const std::vector<Leccion> &antes, const std::vector<Leccion> &ahora, const std::vector<int> &mapa)
{
    using PorAnillo = std::map<int, std::map<int, std::set<int>>>;   // line -> ring -> cells
    // Builds line → ring → cells covered. The old lessons are filed under their new slots through
    // `mapa`, so the lines taken away gather under -1.
    auto agrupar = [](const std::vector<Leccion> &v, auto linea) {
        PorAnillo r;
        for (const Leccion &x : v)
            for (int k = 0; k < x.longitud; ++k) r[linea(x.linea)][x.cabeza].insert(x.inicio + k);
        return r;
    };
    const PorAnillo viejas = agrupar(antes, [&](int l) { return mapa[l]; });
    const PorAnillo nuevas = agrupar(ahora, [](int l) { return l; });
    auto celdas = [](const PorAnillo &x, int linea) {
        std::set<int> r;
        if (auto it = x.find(linea); it != x.end())
            for (const auto &[anillo, c] : it->second) r.insert(c.begin(), c.end());
        return r;
    };
    auto dentro = [](const std::set<int> &parte, const std::set<int> &todo) {
        return std::includes(todo.begin(), todo.end(), parte.begin(), parte.end());
    };
    int total = 0;
    for (const auto &[linea, anillos] : viejas) {
        // Each ring of a line taken away counts as one lesson lost.
        if (linea < 0) {
            total += static_cast<int>(anillos.size());
            continue;
        }
        const std::set<int> tenia = celdas(viejas, linea), tiene = celdas(nuevas, linea);
        int perdidas = 0, movidas = 0;
        // An old ring is lost when any of its cells falls outside the cells the line now covers. A
        // session joined or split in place still covers them.
        for (const auto &[anillo, c] : anillos) perdidas += !dentro(c, tiene);
        if (auto it = nuevas.find(linea); it != nuevas.end())
            for (const auto &[anillo, c] : it->second) movidas += !dentro(c, tenia);
        // Each moved lesson offsets one lost one. A line with rings at {4,5} and {10,11}, now at
        // {4,5} and {20,21}, has 1 lost and 1 moved, so 0; with nothing placed now it has 2 lost.
        total += std::max(0, perdidas - movidas);
    }
    return total;
}

// Shared by every check of one `Recorrer`. `paso` is the index of the edit being checked and stays
// -1 while the school loads.
struct Estado {
    Buzon &buzon;
    Resultado &r;
    int paso = -1;
    // The answer to the checks question before a run: No when the checks refused the school.
    bool comprobar = true;
    // Returns false so a check can end with `return st.Fallar(...)`; the callers stop at the first
    // failure, so it holds the first one.
    bool Fallar(char regla, std::string que)
    {
        r.bien = false;
        r.paso = paso;
        r.regla = regla;
        r.fallo = std::move(que);
        return false;
    }
};

// The regeneration after a data edit, as the program runs it: 0 the solution frame looked at with
// automatic reorganisation on (its "Sin colocar" tab among others), 1 a run from the solution in
// memory being prepared. True when it regenerated.
bool RegenerarComoPrograma(int camino)
{
    // Forces automatic reorganisation only for this call and restores the user's setting
    // afterwards.
    if (camino == 0) {
        const int reorganizar = ReorganizarAutomat;
        ReorganizarAutomat = 1;
        ActualizarSesiones();
        ReorganizarAutomat = reorganizar;
    } else {
        // The preparation starts from the solution in memory only when one is marked as present.
        HaySolucion = 1;
        PrepararDesdeSolucion();
    }
    // `Recorrer` sets this flag to 0 before the call. It is 1 afterwards only when the sessions
    // were rebuilt; when the checks refuse the data it is not.
    return SesionesActualizadas == 1;
}

std::string DescribirLeccion(const Leccion &x)
{
    return "sesion " + std::to_string(x.sesion) + " de la linea " + Nombre(x.linea) + " en la celda " +
           std::to_string(x.inicio) + " (" + std::to_string(x.longitud) + " medias horas)";
}

// Where line m's sessions are now, and who holds the lesson's group, teacher and room at its cell.
std::string QuienOcupa(const Leccion &o, int m)
{
    // Lists the start of every session of line m (negative when unplaced). Then, for the lesson's
    // first cell only, it names the session that holds each of its group, teacher and room.
    std::string t = "; la linea esta en";
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Sesiones[i].Linea == m) t += " " + std::to_string(Sesiones[i].Inicio);
    const struct {
        const char *que;
        TRecurso *arr;
        int id;
    } recursos[] = {{"grupo", Grupos, o.grupo}, {"profesor", Profes, o.profe}, {"aula", Aulas, o.aula}};
    for (const auto &r : recursos) {
        if (!EsValido(r.id) || !r.arr[r.id].Ocupacion) continue;
        const int s = r.arr[r.id].Ocupacion[o.inicio];
        if (s >= 0 && s <= UltimaSesion)
            t += "; su " + std::string(r.que) + " lo tiene la sesion " + std::to_string(s) + " de la linea " +
                 Nombre(Sesiones[s].Linea);
    }
    return t;
}

// The lines of the lesson's ring before the edit, when it had others.
std::string AnilloDe(const Leccion &o, const std::vector<Leccion> &antes)
{
    // Lists the other sessions of the lesson's old ring by their lines; the text stays empty when
    // the lesson stood alone.
    std::string t;
    for (const Leccion &x : antes)
        if (x.cabeza == o.cabeza && x.sesion != o.sesion) t += " " + Nombre(x.linea);
    return t.empty() ? t : "; su anillo tenia las lineas" + t;
}

// For each line of a flexible connection, the sets of lines it shares its rings with (its own
// slot mapped by `mapa`).
using Companeros = std::map<int, std::set<std::set<int>>>;
// For each surviving line in a flexible connection, collects the set of other lines (mapped to new
// slots) in each of its rings. It is called before the edit with `c.mapa` and after it with the
// identity, so both sides use new slots.
Companeros CompanerosFlexibles(const std::vector<int> &mapa)
{
    Companeros r;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (s.NCONFLEX == NINGUNO || !LineaReal(s) || mapa[s.Linea] < 0) continue;
        std::set<int> otras;
        for (int k = Sesiones[i].Siguiente, pasos = 0; k != i && k >= 0 && k <= UltimaSesion && pasos < 1000;
             k = Sesiones[k].Siguiente, ++pasos)
            if (LineaReal(Sesiones[k]) && Sesiones[k].Linea != s.Linea) otras.insert(mapa[Sesiones[k].Linea]);
        r[mapa[s.Linea]].insert(otras);
    }
    return r;
}

// Rule a, after an edit: the lessons of unchanged lines whose cells still hold are where they were.
bool ComprobarConservadas(Estado &st, const std::vector<Leccion> &antes, const Cambio &c,
                          const std::vector<TLineaAsig> &lineasAntes, const Companeros &companerosAntes)
{
    // A changed line is one whose fields differ from its old copy, or a slot in use that no old
    // line maps to (a new line).
    std::set<int> cambiadas;   // new slots
    std::set<int> llegadas;
    for (int l = 0; l < static_cast<int>(lineasAntes.size()); ++l) {
        const int m = c.mapa[l];
        if (m < 0 || !EnUso(m)) continue;
        llegadas.insert(m);
        if (!MismaLinea(lineasAntes[l], LineasAsig[m])) cambiadas.insert(m);
    }
    for (int m = 0; m < NumLineasAsig; ++m)
        if (EnUso(m) && !llegadas.count(m)) cambiadas.insert(m);
    // The connections that a line joined.
    std::set<int> conexUnidas, flexUnidas;
    // The connections that gained a line; rule a skips their lessons.
    for (int m : c.unidas) {
        if (LineasAsig[m].NCON != NINGUNO) conexUnidas.insert(LineasAsig[m].NCON);
        if (LineasAsig[m].NCONFLEX != NINGUNO) flexUnidas.insert(LineasAsig[m].NCONFLEX);
    }
    // The levels of a flexible connection that a line moved to or left while other lines held
    // them: the lines of one level follow each other in the grid, so that level's layout is new.
    // A line that leaves the connection leaves its level too.
    std::set<std::pair<int, int>> nivelesNuevos;
    // A line that changed level marks both its old and new levels of the connection; a line that
    // left marks its old level.
    for (int l = 0; l < static_cast<int>(lineasAntes.size()); ++l) {
        const int m = c.mapa[l];
        if (m < 0 || !EnUso(m)) continue;
        const TLineaAsig &x = LineasAsig[m], &y = lineasAntes[l];
        if (x.NCONFLEX != NINGUNO && x.NCONFLEX == y.NCONFLEX && x.NIVELCON != y.NIVELCON) {
            nivelesNuevos.insert({x.NCONFLEX, x.NIVELCON});
            nivelesNuevos.insert({x.NCONFLEX, y.NIVELCON});
        }
        if (y.NCONFLEX != NINGUNO && x.NCONFLEX != y.NCONFLEX) nivelesNuevos.insert({y.NCONFLEX, y.NIVELCON});
    }
    // The rings whose cells no longer hold. A changed line's old lesson, with the line's new
    // group, teacher and room, shares one with a lesson at the same time: one of the two rings
    // gives way, whichever comes later in the stack.
    std::set<int> exentos;
    // First pass: a changed line's old lesson, taken with its new resources, clashes with another
    // lesson at the same time. Both rings are exempt, because which one gives way depends on stack
    // order. An INDETERMINADO teacher or room keeps the effective one it had.
    for (const Leccion &p : antes) {
        const int m = c.mapa[p.linea];
        if (m < 0 || !cambiadas.count(m)) continue;
        const TLineaAsig &x = LineasAsig[m];
        const int grupo = x.IdGrupo;
        const int profe = x.IdProfe == INDETERMINADO ? p.profe : x.IdProfe;
        const int aula = x.IdAula == INDETERMINADO ? p.aula : x.IdAula;
        for (const Leccion &o : antes) {
            if (o.cabeza == p.cabeza || !Solapan(o.inicio, o.longitud, p.inicio, p.longitud)) continue;
            if ((EsValido(grupo) && grupo == o.grupo) || (EsValido(profe) && profe == o.profe) ||
                (EsValido(aula) && aula == o.aula)) {
                exentos.insert(o.cabeza);
                exentos.insert(p.cabeza);
            }
        }
    }
    // A changed line's lesson now stands beside one of theirs and shares its group, teacher or
    // room (it came first in the stack and kept its place).
    for (const Leccion &p : Lecciones()) {
        if (!cambiadas.count(p.linea)) continue;
        for (const Leccion &o : antes) {
            if (!Solapan(o.inicio, o.longitud, p.inicio, p.longitud)) continue;
            if ((EsValido(p.grupo) && p.grupo == o.grupo) || (EsValido(p.profe) && p.profe == o.profe) ||
                (EsValido(p.aula) && p.aula == o.aula))
                exentos.insert(o.cabeza);
        }
    }
    // The lines of a flexible connection whose rings now hold other lines than before: a line that
    // left or joined, or changed level, moved the columns of the lines laid after it, and their
    // lessons come with other lines than their cells held.
    std::vector<int> identidad(MaxLineasAsig);
    for (int l = 0; l < MaxLineasAsig; ++l) identidad[l] = l;
    const Companeros companerosAhora = CompanerosFlexibles(identidad);
    std::set<int> otraCompania;
    // A line whose set of ring companions changed has its lessons regrouped, so its cells are not
    // held to rule a.
    for (const auto &[m, antes] : companerosAntes) {
        auto it = companerosAhora.find(m);
        if (it != companerosAhora.end() && it->second != antes) otraCompania.insert(m);
    }
    // Cells are half hours. With 5 days of 6 hours the week has 60 cells, and a lesson at 58 of
    // length 4 ends at 62, past a week that shrank, so it is not checked.
    const int finSemana = NumDias * NumHoras * 2;
    for (const Leccion &o : antes) {
        const int m = c.mapa[o.linea];
        if (m < 0 || cambiadas.count(m) || exentos.count(o.cabeza) || otraCompania.count(m)) continue;
        if (o.inicio + o.longitud > finSemana) continue;
        const TLineaAsig &x = LineasAsig[m];
        if ((x.NCON != NINGUNO && conexUnidas.count(x.NCON)) || (x.NCONFLEX != NINGUNO && flexUnidas.count(x.NCONFLEX)) ||
            nivelesNuevos.count({x.NCONFLEX, x.NIVELCON}))
            continue;
        // Kept when the line's placed sessions still cover its cells (joined or split in place).
        int cubiertas = 0;
        // Adds the overlap of each placed session of the line with the old lesson's cells. An old
        // lesson at 10..13 (length 4), now split into units at 10 and 12 of length 2 each, gets
        // 2+2=4 and is kept.
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &s = Sesiones[i];
            if (s.Linea == m && s.Inicio >= 0)
                cubiertas += std::max(0, std::min(s.Inicio + s.Longitud, o.inicio + o.longitud) - std::max(s.Inicio, o.inicio));
        }
        if (cubiertas < o.longitud)
            return st.Fallar('a', "una leccion de una linea sin cambios ha perdido su celda: " + DescribirLeccion(o) +
                                      (m != o.linea ? " (ahora linea " + std::to_string(m) + ")" : "") +
                                      QuienOcupa(o, m) + AnilloDe(o, antes));
    }
    return true;
}

// Rule b: the warning's count must equal the lessons lost by `LeccionesPerdidas`.
bool ComprobarAviso(Estado &st, const std::vector<Leccion> &antes, const Cambio &c)
{
    const int perdidas = LeccionesPerdidas(antes, Lecciones(), c.mapa);
    const int avisadas = CuentaAvisada(st.buzon.textos);
    // max(0, ·) makes "no warning" (-1) equal to zero losses. A warning without a count also reads
    // 0, so it fails whenever lessons were lost.
    if (std::max(0, avisadas) == perdidas) return true;
    return st.Fallar('b', "el aviso dice " + (avisadas < 0 ? std::string("nada") : std::to_string(avisadas)) +
                              " y se han quitado " + std::to_string(perdidas) + " lecciones colocadas");
}

// Matches on line, start and length only, so a lesson whose ring or session number changed is
// still found.
bool Contiene(const std::vector<Leccion> &ahora, const Leccion &x)
{
    return std::any_of(ahora.begin(), ahora.end(), [&](const Leccion &y) {
        return y.linea == x.linea && y.inicio == x.inicio && y.longitud == x.longitud;
    });
}

// Every lesson placed before is where it was.
bool NadaMovido(Estado &st, const std::vector<Leccion> &antes, const char *que)
{
    // The strict form: every earlier lesson keeps its exact cells. It is used for a regeneration
    // of unchanged data.
    const std::vector<Leccion> ahora = Lecciones();
    for (const Leccion &x : antes)
        if (!Contiene(ahora, x))
            return st.Fallar('c', std::string(que) + " ha quitado una leccion colocada: " + DescribirLeccion(x));
    return true;
}

// Every line holds at least the placed sessions it held: the search may move a placed lesson to
// make room, never leave it out.
bool NadaQuitado(Estado &st, const std::vector<Leccion> &antes, const char *que)
{
    // Counts lessons per line before minus now. A positive count fails: 3 before and 2 now gives 1
    // left out. Moves are allowed.
    std::map<int, int> cuenta;
    for (const Leccion &x : antes) ++cuenta[x.linea];
    for (const Leccion &x : Lecciones()) --cuenta[x.linea];
    for (const auto &[l, n] : cuenta)
        if (n > 0)
            return st.Fallar('c', std::string(que) + " ha dejado sin colocar " + std::to_string(n) +
                                      " lecciones colocadas de la linea " + Nombre(l));
    return true;
}

// Rule c: the runs that put lessons keep every placed one.
bool ComprobarPoner(Estado &st, std::uint32_t semilla)
{
    // Uses the caller's seed and the answer to the checks question, so the runs match how the
    // school was first generated.
    corrida::Ajustes ajustes;
    ajustes.semilla = semilla;
    ajustes.comprobar = st.comprobar;
    ajustes.modo = "PonerNoColocadas";
    std::vector<Leccion> antes = Lecciones();
    // The run's preparation alone first: a regeneration of data that did not change.
    RegenerarComoPrograma(1);
    if (!NadaMovido(st, antes, "La regeneracion que prepara una corrida")) return false;
    corrida::Ejecutar(ajustes);
    if (!NadaQuitado(st, antes, "\"Poner > Sesiones no colocadas\"")) return false;
    int sinColocar = -1;
    // The first unplaced session of a real line becomes the edited session, and then "Poner
    // (Generar)" runs on it.
    for (int i = 0; i <= UltimaSesion && sinColocar < 0; ++i)
        if (LineaReal(Sesiones[i]) && Sesiones[i].Inicio < 0) sinColocar = i;
    if (sinColocar < 0) return true;
    antes = Lecciones();
    SesionEditada = sinColocar;
    ajustes.modo = "PonerEditada";
    corrida::Ejecutar(ajustes);
    // Restored to -1 so later regenerations and runs do not see an edited session.
    SesionEditada = -1;
    return NadaQuitado(st, antes, "\"Poner (Generar)\"");
}

// The first session whose stored record differs from the one kept, described; empty when none.
std::string PrimeraSesionDistinta(const std::vector<TSesion> &guardadas)
{
    // A change in the number of sessions is reported first, because the records can only be
    // compared one by one when the counts match.
    if (static_cast<int>(guardadas.size()) != UltimaSesion + 1)
        return "; " + std::to_string(guardadas.size()) + " sesiones guardadas, " + std::to_string(UltimaSesion + 1) +
               " ahora";
    for (int i = 0; i <= UltimaSesion; ++i) {
        // Compares the encoded records, the same bytes that go to the file, and describes only the
        // fields that place and link a session.
        if (registros::Codificar(Sesiones[i]).Bytes() == registros::Codificar(guardadas[i]).Bytes()) continue;
        const TSesion &a = guardadas[i], &b = Sesiones[i];
        auto texto = [](const TSesion &x) {
            return "linea " + std::to_string(x.Linea) + " inicio " + std::to_string(x.Inicio) + " posicion " +
                   std::to_string(x.Posicion) + " tamano " + std::to_string(x.Tamano) + " siguiente " +
                   std::to_string(x.Siguiente) + " fila " + std::to_string(x.Fila) + " columna " +
                   std::to_string(x.Columna) + " marcas " + std::to_string(x.Marcas) + " profe elegido " +
                   std::to_string(x.ProfeElegido) + " aula elegida " + std::to_string(x.AulaElegida);
        };
        return "; la sesion " + std::to_string(i) + " era " + texto(a) + " y es " + texto(b);
    }
    return "";
}

// The first teachers' subject whose stored record differs from the one kept (the counts of groups
// given to each teacher among them), described; empty when none.
std::string AsigProfDistinta(const std::vector<TAsigProf> &guardadas)
{
    // Only the entries both lists have are compared.
    for (int i = 0; i < NumAsigProf && i < static_cast<int>(guardadas.size()); ++i) {
        if (registros::Codificar(AsigProfs[i]).Bytes() == registros::Codificar(guardadas[i]).Bytes()) continue;
        std::string t = "; la asignatura de profesores " + std::to_string(i) + " daba grupos";
        for (int g : guardadas[i].GruposDados) t += " " + std::to_string(g);
        t += " y da";
        for (int g : AsigProfs[i].GruposDados) t += " " + std::to_string(g);
        return t;
    }
    return "";
}

bool Guardar(const std::string &ruta, std::string &bytes)
{
    // Writes the data file, then reads it back whole, so the comparison is of the bytes on disk.
    return EscribirArchivoDatos(ruta.c_str()) == 1 && archivos::LeerTodo(ruta, bytes);
}

// Rule d: saved, opened, looked at, saved again: the same bytes; and after a run's regeneration.
bool ComprobarArchivo(Estado &st)
{
    // Both files go in the working folder. The sessions and teachers' subjects are kept before the
    // data is cleared, to explain any difference found.
    const std::string ruta = CarpetaTrabajo + "/propiedad.dat", otra = CarpetaTrabajo + "/propiedad2.dat";
    std::string guardado, otraVez;
    if (!Guardar(ruta, guardado)) return st.Fallar('x', "no se pudo guardar");
    const std::vector<TSesion> guardadas(Sesiones, Sesiones + UltimaSesion + 1);
    const std::vector<TAsigProf> asigProfs(AsigProfs, AsigProfs + NumAsigProf);
    // Clears the data and the solution, so the file is read into an empty program as a user
    // opening it would.
    VaciarDatos();
    VaciarSolucion(1);
    if (LeerArchivoDatos(ruta.c_str()) != 1) return st.Fallar('d', "el archivo guardado no se lee");
    // Any message from regenerating or filling the reports fails rule d.
    st.buzon.textos.clear();
    RegenerarComoPrograma(0);
    // Fills every session and teacher report once, as a user looking through the solution frame's
    // tabs would.
    for (std::string_view k : {claveinforme::SinColocar, claveinforme::Colocadas, claveinforme::Fijas,
                               claveinforme::Libres, claveinforme::Marcadas, claveinforme::NoPref,
                               claveinforme::NoProhib, claveinforme::NoAlter, claveinforme::InfoProf,
                               claveinforme::ProfDisp})
        RellenarInforme(k);
    if (!st.buzon.textos.empty()) return st.Fallar('d', "abrir y mirar muestra: " + st.buzon.textos.front());
    if (!Guardar(otra, otraVez)) return st.Fallar('x', "no se pudo guardar otra vez");
    // Counts the differing bytes over the common length plus the difference in length, and finds
    // the first difference. For "abcd" against "abxdef": 1+2=3 bytes, the first at 2 of 4.
    auto diferencia = [](const std::string &x, const std::string &y) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) n += x[i] != y[i];
        std::size_t primero = 0;
        while (primero < std::min(x.size(), y.size()) && x[primero] == y[primero]) ++primero;
        return std::to_string(n + std::max(x.size(), y.size()) - std::min(x.size(), y.size())) +
               " (el primero en " + std::to_string(primero) + " de " + std::to_string(x.size()) + ")";
    };
    if (otraVez != guardado)
        return st.Fallar('d', "guardado, abierto, mirado y guardado otra vez: difieren " +
                                  diferencia(guardado, otraVez) + " bytes" + PrimeraSesionDistinta(guardadas) +
                                  AsigProfDistinta(asigProfs));
    // A run's preparation on the reopened data must also leave the file unchanged; the reopened
    // state is what the next edit works on.
    RegenerarComoPrograma(1);
    if (!st.buzon.textos.empty()) return st.Fallar('d', "la regeneracion de una corrida muestra: " + st.buzon.textos.front());
    if (!Guardar(otra, otraVez)) return st.Fallar('x', "no se pudo guardar otra vez");
    if (otraVez != guardado)
        return st.Fallar('d', "abierto y regenerado para una corrida: difieren " + diferencia(guardado, otraVez) +
                                  " bytes" + PrimeraSesionDistinta(guardadas));
    return true;
}

// A name such as "S:42" is a size letter and a seed: a synthetic school is written to the working
// folder, then read like any other file. Any other text is a path.
bool CargarEscuela(const std::string &escuela, Estado &st)
{
    // Resets the engine and applies the test settings for generation before anything is read.
    ReiniciarMotor();
    AjustesGenPrueba();
    std::string ruta = escuela;
    if (escuela.size() > 2 && escuela[1] == ':') {
        sintetica::Tamano tamano;
        if (!sintetica::LeerTamano(escuela.substr(0, 1), tamano)) return st.Fallar('x', "escuela desconocida");
        ruta = CarpetaTrabajo + "/escuela.dat";
        if (sintetica::EscribirEscuela(ruta, std::stoull(escuela.substr(2)), tamano) != 1)
            return st.Fallar('x', "no se pudo escribir la escuela");
    }
    VaciarDatos();
    VaciarSolucion(1);
    if (LeerArchivoDatos(ruta.c_str()) != 1) return st.Fallar('x', "no se pudo leer " + ruta);
    return true;
}

} // namespace detalle

using namespace detalle;

// The edit types that `Aplicar` knows. `Leer` rejects any other type and `Sortear` draws from
// these when given no list.
const std::vector<std::string> &Catalogo()
{
    static const std::vector<std::string> c = {
        "alumnos",    "aula",       "profe",      "horas",       "sesiones",     "mediashoras",
        "horasdia",   "conex_sale", "conex_entra", "conex_renum", "flex_sale",    "flex_entra",
        "flex_nivel", "flex_renum", "flex_a_plana", "plana_a_flex", "gemela",     "anadirgrupo"};
    return c;
}

// Writes each edit as "tipo:a:b", separated by spaces, for example "horas:12:7 gemela:3:0"; `Leer`
// reads the same form back.
std::string Texto(const std::vector<Edicion> &ediciones)
{
    std::string t;
    for (const Edicion &e : ediciones) {
        if (!t.empty()) t += ' ';
        t += e.tipo + ':' + std::to_string(e.a) + ':' + std::to_string(e.b);
    }
    return t;
}

// Fails on a piece without two colons, on an unknown type, or on a part that stoul cannot read
// (its exceptions are caught). An empty text gives no edits and succeeds.
bool Leer(const std::string &texto, std::vector<Edicion> &ediciones)
{
    ediciones.clear();
    std::istringstream in(texto);
    std::string pieza;
    while (in >> pieza) {
        const std::size_t p = pieza.find(':'), q = pieza.find(':', p + 1);
        if (p == std::string::npos || q == std::string::npos) return false;
        Edicion e;
        e.tipo = pieza.substr(0, p);
        if (std::find(Catalogo().begin(), Catalogo().end(), e.tipo) == Catalogo().end()) return false;
        try {
            e.a = static_cast<std::uint32_t>(std::stoul(pieza.substr(p + 1, q - p - 1)));
            e.b = static_cast<std::uint32_t>(std::stoul(pieza.substr(q + 1)));
        } catch (...) {
            return false;
        }
        ediciones.push_back(e);
    }
    return true;
}

// mt19937_64 with the given seed, so a seed always draws the same edits; `a` and `b` fall in
// 0..99999.
std::vector<Edicion> Sortear(std::uint64_t semilla, int n, const std::vector<std::string> &tipos)
{
    const std::vector<std::string> &de = tipos.empty() ? Catalogo() : tipos;
    std::mt19937_64 azar(semilla);
    std::vector<Edicion> v;
    for (int i = 0; i < n; ++i) {
        Edicion e;
        e.tipo = de[azar() % de.size()];
        e.a = static_cast<std::uint32_t>(azar() % 100000);
        e.b = static_cast<std::uint32_t>(azar() % 100000);
        v.push_back(e);
    }
    return v;
}

// Seeds divisible by 3 use a medium school, the rest a small one, and the seed also seeds the
// school. Seed 9 gives "M:9" with 6+4=10 edits; seed 7 gives "S:7" with 8.
CasoSorteado CasoDeSemilla(std::uint64_t semilla, const std::vector<std::string> &tipos)
{
    CasoSorteado c;
    c.escuela = std::string(semilla % 3 == 0 ? "M:" : "S:") + std::to_string(semilla);
    c.ediciones = Sortear(semilla, 6 + static_cast<int>(semilla % 5), tipos);
    return c;
}

// Runs the edits one at a time, checking after each. It returns at the first failure, with the
// diary of the steps up to it.
Resultado Recorrer(const std::string &escuela, const std::vector<Edicion> &ediciones)
{
    Resultado r;
    Buzon buzon;
    Estado st{buzon, r};
    if (!CargarEscuela(escuela, st)) return r;
    corrida::Ajustes ajustes;
    ajustes.semilla = 2026;
    corrida::Ejecutar(ajustes);
    // A run that leaves no sessions is taken as the checks refusing the school. It runs again
    // without checks, and later Poner runs use the same answer.
    if (UltimaSesion <= 0) {
        // A generated school whose checks warn of a narrow hour (its random prohibitions) is not
        // run with checks: the user answers No to them, as the refusal tells.
        st.comprobar = ajustes.comprobar = false;
        corrida::Ejecutar(ajustes);
    }
    r.colocadas = static_cast<int>(Lecciones().size());
    if (r.colocadas == 0) {
        st.Fallar('x', "la corrida completa no ha colocado nada");
        return r;
    }
    for (std::size_t i = 0; i < ediciones.size(); ++i) {
        const Edicion &e = ediciones[i];
        st.paso = static_cast<int>(i);
        // A copy of the lines, used both to undo a refused edit and to tell rule a which lines
        // changed.
        const std::vector<TLineaAsig> lineasAntes(LineasAsig, LineasAsig + NumLineasAsig);
        const int numAntes = NumLineasAsig;
        buzon.textos.clear();
        const Cambio c = Aplicar(e);
        std::string linea = std::to_string(i) + " " + e.tipo + ":" + std::to_string(e.a) + ":" + std::to_string(e.b);
        if (!c.hecho) {
            r.diario += linea + ": nada que hacer\n";
            continue;
        }
        linea += ": " + c.que;
        const std::vector<Leccion> antes = Lecciones();
        const Companeros companerosAntes = CompanerosFlexibles(c.mapa);
        // Marks the data as edited and the keys as stale, so the regeneration rebuilds what it
        // would after a user's edit.
        SesionesActualizadas = 0;
        DatosModificados = 1;
        RehacerClaves = 1;
        buzon.textos.clear();
        // The parity of a+b picks the path, so both the frame path and the run path are exercised,
        // and a given edit always takes the same one.
        const int camino = static_cast<int>((e.a + e.b) % 2);
        if (!RegenerarComoPrograma(camino)) {
            // The checks refused the data: the user puts the line back as it was.
            std::copy(lineasAntes.begin(), lineasAntes.end(), LineasAsig);
            for (int l = numAntes; l < NumLineasAsig; ++l) {
                TLineaAsig &x = LineasAsig[l];
                std::memset(static_cast<void *>(&x), 0, sizeof x);
                x.ID = x.IdNomAsig = x.IdGrupo = x.IdProfe = x.IdAula = x.IdActiv = NINGUNO;
                x.NCON = x.NCONFLEX = x.NIVELCON = NINGUNO;
            }
            NumLineasAsig = numAntes;
            SesionesActualizadas = 1;
            r.diario += linea + " [rechazada por las comprobaciones, deshecha]\n";
            continue;
        }
        r.diario += linea + (camino == 0 ? " [marco]\n" : " [corrida]\n");
        ++r.regeneradas;
        // Rules a and b read the state the regeneration left, so they come first. Rule c places
        // lessons, and rule d rewrites the data from the file, so d comes last.
        if (!ComprobarConservadas(st, antes, c, lineasAntes, companerosAntes)) return r;
        if (!ComprobarAviso(st, antes, c)) return r;
        if (!ComprobarPoner(st, 2026 + static_cast<std::uint32_t>(i))) return r;
        if (!ComprobarArchivo(st)) return r;
    }
    return r;
}

// Shrinks a failing list of edits while the failure stays under the same rule letter. The
// resulting `resultado` comes from the last failing run.
std::vector<Edicion> Reducir(const std::string &escuela, std::vector<Edicion> ediciones, Resultado &resultado)
{
    resultado = Recorrer(escuela, ediciones);
    if (resultado.bien) return ediciones;
    const char regla = resultado.regla;
    // Edits after the failing one play no part.
    if (resultado.paso >= 0) ediciones.resize(static_cast<std::size_t>(resultado.paso) + 1);
    // Only the rule letter must match; the failing step may shift as edits are removed.
    auto falla = [&](const std::vector<Edicion> &v, Resultado &r) {
        r = Recorrer(escuela, v);
        return !r.bien && r.regla == regla;
    };
    std::size_t trozos = 2;
    while (ediciones.size() >= 2) {
        // Chunks of ceil(n/trozos) edits are removed in turn. With 8 edits and trozos=2, the first
        // half is tried without, then the second half.
        const std::size_t tam = (ediciones.size() + trozos - 1) / trozos;
        bool menor = false;
        for (std::size_t desde = 0; desde < ediciones.size(); desde += tam) {
            std::vector<Edicion> resto(ediciones.begin(), ediciones.begin() + static_cast<long>(desde));
            resto.insert(resto.end(), ediciones.begin() + static_cast<long>(std::min(ediciones.size(), desde + tam)),
                         ediciones.end());
            Resultado r;
            if (!resto.empty() && falla(resto, r)) {
                ediciones = resto;
                resultado = r;
                // After a success the chunks grow back by one step (trozos down to no less than
                // 2), so the shorter list is tried with large cuts first.
                trozos = std::max<std::size_t>(trozos - 1, 2);
                menor = true;
                break;
            }
        }
        if (menor) continue;
        // When the chunks are already single edits and no removal still fails, no smaller list is
        // reachable this way.
        if (trozos >= ediciones.size()) break;
        trozos = std::min(ediciones.size(), trozos * 2);
    }
    return ediciones;
}

// A failure report gives the school, the edits, the rule and step, the diary, and a command line
// that sets two environment variables to rerun the case through the `PropiedadRegenerar.Repetir`
// test.
std::string Informe(const std::string &escuela, const std::vector<Edicion> &ediciones, const Resultado &r)
{
    std::string t = "escuela " + escuela + "\nediciones \"" + Texto(ediciones) + "\"\n";
    if (r.bien) return t + "sin fallos\n";
    t += "regla " + std::string(1, r.regla) + " tras la edicion " + std::to_string(r.paso) + ": " + r.fallo + "\n";
    t += r.diario;
    t += "repetir: SELTAVIO_PROPIEDAD_ESCUELA='" + escuela + "' SELTAVIO_PROPIEDAD_EDICIONES='" + Texto(ediciones) +
         "' build/pruebas_motor --gtest_filter='PropiedadRegenerar.Repetir'\n";
    return t;
}

} // namespace propiedad
