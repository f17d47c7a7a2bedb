/*
 * Support for the table stores: trimming and case-blind comparison, numbers read with either
 * decimal mark, order-preserving key bytes, and two process-wide maps keyed by ClaveRuta. One map
 * holds the index definitions registered per file. The other holds the live stores by weak_ptr, so
 * a store lives only while a cursor holds it. ObtenerAlmacen reuses a live store or reads the file
 * into a new one, which gets the indexes registered at that moment.
 */
#include "plataforma/almacen_tabla.h"

#include "plataforma/archivos.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tablas {

std::string MayusculasAscii(std::string_view s)
{
    std::string r(s);
    for (char &c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

std::string SinBlancos(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Registry key of a file: absolute folder as written, file name in upper case.
std::string ClaveRuta(const std::string &ruta)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(ruta), ec).lexically_normal();
    // Only the name is upper-cased, so /d/Datos/lab.dbf and /d/Datos/LAB.DBF share a key while
    // folders differing in case do not.
    return p.parent_path().string() + "/" + MayusculasAscii(p.filename().string());
}

std::map<std::string, std::vector<DefIndice>> &RegistroIndices()
{
    static std::map<std::string, std::vector<DefIndice>> r;
    return r;
}

std::uint64_t NuevaGeneracion()
{
    static std::uint64_t g = 0;
    return ++g;
}

// Order-preserving bytes of a number, so that numeric keys compare as bytes.
void AnadirClaveNumero(std::string &clave, double v)
{
    if (v == 0.0) v = 0.0;   // -0 sorts with 0
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // A negative value has all bits flipped, so larger magnitudes sort lower, and a positive value
    // gets its sign bit set, so it sorts above every negative. For example, 1.0 (0x3FF0...)
    // becomes 0xBFF0... and -1.0 (0xBFF0...) becomes 0x400F...
    bits = (bits >> 63) ? ~bits : (bits | (std::uint64_t{1} << 63));
    // The most significant byte goes first, so comparing the bytes compares the numbers.
    for (int i = 7; i >= 0; --i) clave += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

bool TextoANumero(std::string_view texto, double &v)
{
    std::string t = SinBlancos(texto);
    if (t.empty()) return false;
    std::replace(t.begin(), t.end(), ',', '.');
    // A comma reads as a decimal point ("3,5" is 3.5), and a leading '+' is dropped before
    // from_chars sees the text.
    if (t[0] == '+') t.erase(0, 1);
    // from_chars and to_chars use a decimal point whatever the C locale (the GUI sets the user's).
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text must be consumed, so "12abc" fails, and infinities and NaN are
    // refused.
    return ec == std::errc() && fin == t.data() + t.size() && std::isfinite(v);
}

std::string FormatoNumero(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

int BuscarCampoFisico(const dbf::Estructura &e, std::string_view nombre)
{
    for (size_t i = 0; i < e.campos.size(); ++i)
        if (IgualesSinMayusculas(e.campos[i].nombre, nombre)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> Partir(const std::string &s, char sep)
{
    std::vector<std::string> r;
    size_t p = 0;
    while (true) {
        size_t q = s.find(sep, p);
        // Each piece is trimmed, and blank pieces are dropped: "A; ;B" split on ';' gives A and B.
        std::string t = SinBlancos(s.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (!t.empty()) r.push_back(t);
        if (q == std::string::npos) break;
        p = q + 1;
    }
    return r;
}

std::string TextoValor(const dbf::Estructura &e, int f, std::string_view fila)
{
    if (fila.empty()) return "";
    const dbf::DefCampo &d = e.campos[static_cast<size_t>(f)];
    if (EsNumero(d)) {
        double v;
        return dbf::LeerNumero(e, f, fila, v) ? FormatoNumero(v) : "";
    }
    if (d.tipo == 'L') {
        bool b;
        return dbf::LeerLogico(e, f, fila, b) ? (b ? "True" : "False") : "";
    }
    return dbf::LeerTexto(e, f, fila);
}

std::map<std::string, std::weak_ptr<AlmacenTabla>> &Almacenes()
{
    static std::map<std::string, std::weak_ptr<AlmacenTabla>> a;
    return a;
}

std::shared_ptr<AlmacenTabla> AlmacenVivo(const std::string &ruta)
{
    auto it = Almacenes().find(ClaveRuta(ruta));
    return it == Almacenes().end() ? nullptr : it->second.lock();
}

std::shared_ptr<AlmacenTabla> ObtenerAlmacen(const std::string &ruta)
{
    std::string clave = ClaveRuta(ruta);
    if (auto a = AlmacenVivo(ruta)) return a;
    dbf::Tabla t;
    std::string error;
    if (!dbf::LeerArchivo(ruta, t, error)) throw ErrorBaseDatos(error);
    auto a = std::make_shared<AlmacenTabla>(ruta, clave, std::move(t));
    auto it = RegistroIndices().find(clave);
    if (it != RegistroIndices().end()) a->indices = it->second;
    // The map holds only a weak reference; an entry whose store has died is replaced here.
    Almacenes()[clave] = a;
    return a;
}

} // namespace tablas

void AlmacenTabla::Anunciar(TCambioAlmacen cambio, int registro, const TTabla *autor)
{
    // The loop runs over a copy, because a handler may close cursors and change the vector; a
    // copied cursor no longer in cursores is passed over.
    const std::vector<TTabla *> lista = cursores;
    for (TTabla *t : lista)
        if (std::find(cursores.begin(), cursores.end(), t) != cursores.end())
            t->CambioEnAlmacen(cambio, registro, autor);
}

void RegistrarIndices(const std::string &ruta, const std::vector<DefIndice> &indices)
{
    // The path is first matched to the file on disk regardless of case, so the key is the one
    // ObtenerAlmacen computes. Stores already live keep the indexes they copied when they were
    // created.
    tablas::RegistroIndices()[tablas::ClaveRuta(archivos::BuscarSinMayusculas(ruta))] = indices;
}

