// The import of group structures: one subject line per group and subject of a group organiser.
#include "intercambio/importacion.h"

#include "intercambio/campos.h"
#include "intercambio/tablasintercambio.h"
#include "motor/modelo.h"
#include "plataforma/tabla.h"

#include <cmath>
#include <map>
#include <tuple>

using namespace intercambio;

namespace {

constexpr int MaxConexiones = 999;
constexpr int MaxSesionesPatron = 14;

std::string Leer(TTabla &t, const std::string &campo) { return t.FieldByName(campo)->AsString(); }

// A connection found in CONEX: its number, unless CONEX numbers too many connections for it to
// get one.
struct Conexion {
    int numero = 0;
    bool numerada = true;
};

// Numbers CONEX 1, 2, 3 ... in the order of its key TNCCON; a row whose key is "@" repeats the
// number before it. Rows past the 999th connection are left as they are and their keys map to 0.
std::map<std::string, Conexion> NumerarConexiones(const std::string &carpeta)
{
    std::map<std::string, Conexion> conexiones;
    TTabla t;
    AbrirTabla(t, carpeta, "CONEX");
    t.SetIndexName(campo::TNCCON);
    int c = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string clave = Leer(t, campo::TNCCON);
        if (clave != "@") ++c;
        // The first row of a key is the one a look-up by key finds.
        if (c > MaxConexiones) {
            conexiones.emplace(clave, Conexion{0, false});
            continue;
        }
        t.Edit();
        t.FieldByName(campo::NCON)->SetAsInteger(c);
        t.Post();
        conexiones.emplace(clave, Conexion{c, true});
    }
    return conexiones;
}

// The hours of each subject in each level and course: the first ASIGCURT row of the three.
std::map<std::tuple<std::string, std::string, std::string>, double> HorasPorCurso(const std::string &carpeta)
{
    std::map<std::tuple<std::string, std::string, std::string>, double> horas;
    TTabla t;
    AbrirTabla(t, carpeta, "ASIGCURT");
    for (t.First(); !t.Eof(); t.Next())
        horas.emplace(std::tuple{Leer(t, campo::NIVEL), Leer(t, campo::CURSO), Leer(t, campo::ASIG)},
                      t.FieldByName(campo::HORAS)->AsFloat());
    return horas;
}

} // namespace

std::string PatronSesiones(double horas, int dias)
{
    const double w = std::trunc(horas);
    if (!(w > 0)) return {};
    const long long enteras = static_cast<long long>(std::min(w, 1e9));
    const long long tope = MaxSesionesPatron;
    if (dias >= horas) return std::string(static_cast<size_t>(std::min(enteras, tope)), '1');
    return std::string(static_cast<size_t>(std::min(enteras / 2, tope)), '2') + (enteras % 2 ? "1" : "");
}

std::string TextoHoras(double horas)
{
    const double w = std::trunc(horas);
    std::string t = std::to_string(static_cast<long long>(w));
    if (horas - w >= 0.5) t += '\xBD';
    return t;
}

int ImportarGrupos(const std::string &carpeta)
{
    ImportarCatalogos(carpeta);
    if (!ExisteTabla(carpeta, "TIPGRUP")) return 0;

    const auto conexiones = NumerarConexiones(carpeta);
    const auto horasCurso = HorasPorCurso(carpeta);
    TTabla tipos, grupos, asig;
    AbrirTabla(tipos, carpeta, "TIPGRUP");
    AbrirTabla(grupos, carpeta, "GRUPOST");
    AbrirTrabajoVacia(asig, "asig.dbf");

    int m = 0, sinConexion = 0;
    RecorrerLineasGrupos(tipos, grupos, [&](int n) {
        const std::string nivel = Leer(grupos, campo::NIVEL), curso = Leer(grupos, campo::CURSO);
        const std::string materia = Leer(tipos, campo::ASIGn(n)), con = Leer(tipos, campo::CONn(n));
        asig.Append();
        asig.FieldByName(campo::N)->SetAsInteger(m + 1);
        asig.FieldByName(campo::ID)->SetAsInteger(m);
        asig.FieldByName(campo::ASIG)->SetAsString(materia);
        asig.FieldByName(campo::GRUP)->SetAsString(Leer(grupos, campo::ABREV));
        asig.FieldByName(campo::NALUM)->SetAsString("0");
        const auto h = horasCurso.find({nivel, curso, materia});
        if (h != horasCurso.end()) {
            const std::string patron = PatronSesiones(h->second, NumDias);
            asig.FieldByName(campo::NHORAS)->SetAsString(TextoHoras(h->second));
            asig.FieldByName(campo::SESI)->SetAsString(patron);
            const std::string tnc = Leer(tipos, campo::TNC);
            const auto c = con.empty() ? conexiones.end() : conexiones.find(tnc + con);
            if (c != conexiones.end() && !c->second.numerada) {
                ++sinConexion;
            } else if (c != conexiones.end()) {
                asig.FieldByName(campo::NCON)->SetAsInteger(c->second.numero);
                asig.FieldByName(campo::SESICON)->SetAsString(patron);
            }
        }
        ++m;
        asig.Post();
    });
    return sinConexion;
}
