/*
 * Loads an ini file into a vector of lines, each tagged with its upper-cased section and key, plus
 * an index from "SECTION\x01KEY" (or "SECTION\x02" for a header) to a line number. Reads look a
 * line up in the index and parse its stored text. Writes edit the line vector, rebuild the index
 * with Indexar and save the whole file at once. Indexar must follow every change to lineas_,
 * because an insert or erase shifts the line numbers the index holds.
 */
#include "plataforma/ini.h"

#include "plataforma/archivos.h"
#include "plataforma/texto.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string Recortar(std::string_view s)
{
    // Trims only spaces and tabs, from both ends; an all-blank string gives "".
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

std::string ClaveIndice(std::string_view seccion, std::string_view clave)
{
    // The \x01 separator keeps section "A" key "BC" apart from section "AB" key "C". Headers are
    // indexed with \x02, so a key lookup never lands on a section line.
    return texto::MayusculasCp1252(Recortar(seccion)) + '\x01' +
           texto::MayusculasCp1252(Recortar(clave));
}

// Section name of a "[name]" line, or false when the line is not one.
bool EsSeccion(const std::string &t, std::string &nombre)
{
    std::string r = Recortar(t);
    // A lone "[" is not a header. Text after the first ']' is ignored, so "[Datos] ; note" names
    // "Datos", and "[]" names an empty section.
    if (r.size() < 2 || r.front() != '[') return false;
    size_t fin = r.find(']');
    if (fin == std::string::npos) return false;
    nombre = Recortar(std::string_view(r).substr(1, fin - 1));
    return true;
}

} // namespace

ArchivoIni::ArchivoIni(std::string ruta) : ruta_(std::move(ruta))
{
    Recargar();
}

void ArchivoIni::Recargar()
{
    lineas_.clear();
    // The path is matched on disk without regard to case. Once the file is read, ruta_ takes the
    // name as found, so later saves go to that same file.
    std::string ruta = archivos::BuscarSinMayusculas(ruta_);
    std::string todo;
    // On failure lineas_ stays empty, motivo_ says why, and the object behaves as an empty file.
    existe_ = archivos::LeerTodo(ruta, todo, MaxIni, &motivo_);
    if (existe_) {
        ruta_ = ruta;
        size_t pos = 0;
        bool primera = true;
        // A final line feed ends the loop with pos at the end, so "a\n" gives one line, not an
        // extra empty one.
        while (pos < todo.size()) {
            size_t nl = todo.find('\n', pos);
            std::string l = todo.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            bool cr = !l.empty() && l.back() == '\r';
            if (cr) l.pop_back();
            // Only the first line's end sets finLinea_, and only when it has a line feed. A
            // one-line file without one keeps the value finLinea_ already had.
            if (primera && nl != std::string::npos) finLinea_ = cr ? "\r\n" : "\n";
            primera = false;
            lineas_.push_back({l, "", ""});
            if (nl == std::string::npos) break;
            pos = nl + 1;
        }
    }
    Indexar();
}

void ArchivoIni::Indexar()
{
    // Rebuilds the index and each line's seccion and clave from the text alone.
    indice_.clear();
    std::string seccion;
    bool enSeccion = false;
    for (size_t i = 0; i < lineas_.size(); ++i) {
        Linea &l = lineas_[i];
        std::string nombre;
        l.clave.clear();
        if (EsSeccion(l.texto, nombre)) {
            seccion = texto::MayusculasCp1252(nombre);
            enSeccion = true;
            l.seccion = seccion;
            // emplace keeps an existing entry, so for a repeated section or key the first one in
            // the file wins for reads, writes and deletes.
            indice_.emplace(seccion + '\x02', static_cast<int>(i));
            continue;
        }
        l.seccion = seccion;
        // Key lines before the first header are never indexed, so they cannot be read or written.
        if (!enSeccion) continue;
        std::string r = Recortar(l.texto);
        if (r.empty() || r[0] == ';') continue;
        // The key is everything before the first '=' of the raw line, so "a=b=c" has key "A" and
        // value "b=c".
        size_t igual = l.texto.find('=');
        if (igual == std::string::npos) continue;
        l.clave = texto::MayusculasCp1252(Recortar(std::string_view(l.texto).substr(0, igual)));
        // A line such as "=5" has a blank key and is not indexed.
        if (l.clave.empty()) continue;
        indice_.emplace(seccion + '\x01' + l.clave, static_cast<int>(i));
    }
}

int ArchivoIni::BuscarLinea(std::string_view seccion, std::string_view clave) const
{
    auto it = indice_.find(ClaveIndice(seccion, clave));
    return it == indice_.end() ? -1 : it->second;
}

int ArchivoIni::BuscarSeccion(std::string_view seccion) const
{
    auto it = indice_.find(texto::MayusculasCp1252(Recortar(seccion)) + '\x02');
    return it == indice_.end() ? -1 : it->second;
}

bool ArchivoIni::ExisteClave(std::string_view seccion, std::string_view clave) const
{
    return BuscarLinea(seccion, clave) >= 0;
}

bool ArchivoIni::ExisteSeccion(std::string_view seccion) const
{
    return BuscarSeccion(seccion) >= 0;
}

std::string ArchivoIni::LeerCadena(std::string_view seccion, std::string_view clave,
                                   std::string_view porDefecto) const
{
    int i = BuscarLinea(seccion, clave);
    if (i < 0) return std::string(porDefecto);
    const std::string &t = lineas_[i].texto;
    // The '=' is known to exist because only key=value lines are indexed. Quotes are removed only
    // when both ends match, so a lone `"` stays as it is.
    std::string v = Recortar(std::string_view(t).substr(t.find('=') + 1));
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') ||
                          (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
    return v;
}

int ArchivoIni::LeerEntero(std::string_view seccion, std::string_view clave, int porDefecto) const
{
    // The key is checked first so that a present but empty value reads 0, not the default.
    if (BuscarLinea(seccion, clave) < 0) return porDefecto;
    std::string v = LeerCadena(seccion, clave, "");
    size_t i = 0;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
    bool negativo = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negativo = v[i++] == '-';
    long long n = 0;
    if (i + 1 < v.size() && v[i] == '0' && (v[i + 1] == 'x' || v[i + 1] == 'X')) {
        i += 2;
        while (i < v.size() && std::isxdigit(static_cast<unsigned char>(v[i]))) {
            int d = std::isdigit(static_cast<unsigned char>(v[i])) ? v[i] - '0'
                                                                   : (std::toupper(v[i]) - 'A' + 10);
            // Hex digits keep the low 32 bits: "0x1F" reads 31, "0xFFFFFFFF" reads -1 after the
            // cast below, and "0x" with no digits reads 0.
            n = (n * 16 + d) & 0xFFFFFFFFLL;
            ++i;
        }
    } else {
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
            // Decimal digits also wrap at 32 bits: "4294967297" reads 1.
            n = (n * 10 + (v[i] - '0')) & 0xFFFFFFFFLL;
            ++i;
        }
    }
    int r = static_cast<int>(static_cast<unsigned int>(n));
    return negativo ? -r : r;
}

bool ArchivoIni::EscribirCadena(std::string_view seccion, std::string_view clave,
                                std::string_view valor)
{
    // The key is written as the caller spells it, trimmed, so replacing a line can change the case
    // of its key. The value is written untouched.
    std::string nueva = Recortar(clave) + "=" + std::string(valor);
    int i = BuscarLinea(seccion, clave);
    if (i >= 0) {
        lineas_[i].texto = nueva;
    } else {
        int s = BuscarSeccion(seccion);
        if (s < 0) {
            // A blank line goes before a new section unless the file is empty or already ends in a
            // blank line.
            if (!lineas_.empty() && !Recortar(lineas_.back().texto).empty())
                lineas_.push_back({"", "", ""});
            lineas_.push_back({"[" + Recortar(seccion) + "]", "", ""});
            lineas_.push_back({nueva, "", ""});
        } else {
            // After the last non-blank line of the section.
            size_t fin = s + 1, ultima = s;
            std::string nombre;
            // The section runs to the next header. Example: "[A]", "a=1", "", "[B]" stops at the
            // "[B]" line with ultima at "a=1", so the new key goes before the blank line. Comment
            // lines count as non-blank.
            while (fin < lineas_.size() && !EsSeccion(lineas_[fin].texto, nombre)) {
                if (!Recortar(lineas_[fin].texto).empty()) ultima = fin;
                ++fin;
            }
            lineas_.insert(lineas_.begin() + static_cast<long>(ultima) + 1, {nueva, "", ""});
        }
    }
    // The index is rebuilt before saving. If Guardar refuses, the change stays in memory anyway.
    Indexar();
    return Guardar();
}

bool ArchivoIni::EscribirEntero(std::string_view seccion, std::string_view clave, int valor)
{
    return EscribirCadena(seccion, clave, std::to_string(valor));
}

bool ArchivoIni::BorrarClave(std::string_view seccion, std::string_view clave)
{
    int i = BuscarLinea(seccion, clave);
    // A missing key counts as success and saves nothing. Only the first occurrence of a key is
    // removed, so a later duplicate then becomes the one found.
    if (i < 0) return true;
    lineas_.erase(lineas_.begin() + i);
    Indexar();
    return Guardar();
}

std::vector<std::string> ArchivoIni::Secciones() const
{
    std::vector<std::string> r;
    std::string nombre;
    for (const Linea &l : lineas_)
        if (EsSeccion(l.texto, nombre)) r.push_back(nombre);
    return r;
}

std::vector<std::string> ArchivoIni::Claves(std::string_view seccion) const
{
    std::vector<std::string> r;
    std::string s = texto::MayusculasCp1252(Recortar(seccion));
    std::string nombre;
    for (const Linea &l : lineas_) {
        // Matching uses the upper-cased names, while the result keeps each key as written,
        // duplicates included.
        if (l.clave.empty() || l.seccion != s) continue;
        r.push_back(Recortar(std::string_view(l.texto).substr(0, l.texto.find('='))));
    }
    return r;
}

bool ArchivoIni::Guardar()
{
    // A file that is there but was not read is not replaced by the few lines written since.
    if (motivo_ != archivos::Rechazo::Ninguno && motivo_ != archivos::Rechazo::NoExiste) return false;
    std::string todo;
    for (const Linea &l : lineas_) {
        todo += l.texto;
        // A reader takes one CR before a line feed as part of the line end: a line whose text
        // ends in CR (a value "\r") keeps it only when its own end is CR LF.
        todo += !l.texto.empty() && l.texto.back() == '\r' ? std::string_view("\r\n") : finLinea_;
    }
    if (!archivos::EscribirTodo(ruta_, todo)) return false;
    // After a successful write, Existe reports true even if the file was missing at load.
    existe_ = true;
    return true;
}
