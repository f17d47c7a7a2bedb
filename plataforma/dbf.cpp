#include "plataforma/dbf.h"

#include "plataforma/archivos.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/stat.h>
#include <unistd.h>

namespace dbf {

namespace {

constexpr unsigned char kVersion = 0x03;        // dBASE III, no memo
constexpr unsigned char kIdiomaAnsi = 0x57;     // language driver: Windows ANSI (cp1252)
constexpr unsigned char kFinCabecera = 0x0D;
constexpr unsigned char kFinArchivo = 0x1A;

unsigned Leer16(std::string_view b, size_t p)
{
    return static_cast<unsigned char>(b[p]) | (static_cast<unsigned char>(b[p + 1]) << 8);
}

unsigned long Leer32(std::string_view b, size_t p)
{
    unsigned long v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[p + i]);
    return v;
}

void Poner16(std::string &b, size_t p, unsigned v)
{
    b[p] = static_cast<char>(v & 0xFF);
    b[p + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Poner32(std::string &b, size_t p, unsigned long v)
{
    for (int i = 0; i < 4; ++i) b[p + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PonerFechaHoy(std::string &cabecera)
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    cabecera[1] = static_cast<char>(tm.tm_year & 0xFF);
    cabecera[2] = static_cast<char>(tm.tm_mon + 1);
    cabecera[3] = static_cast<char>(tm.tm_mday);
}

std::string Cabecera(const Estructura &e, size_t registros)
{
    std::string c(static_cast<size_t>(e.longitudCabecera), '\0');
    c[0] = static_cast<char>(kVersion);
    PonerFechaHoy(c);
    Poner32(c, 4, registros);
    Poner16(c, 8, static_cast<unsigned>(e.longitudCabecera));
    Poner16(c, 10, static_cast<unsigned>(e.longitudRegistro));
    c[28] = 0;                                   // no production index file
    c[29] = static_cast<char>(kIdiomaAnsi);
    for (size_t i = 0; i < e.campos.size(); ++i) {
        const DefCampo &d = e.campos[i];
        size_t p = 32 + 32 * i;
        std::memcpy(&c[p], d.nombre.data(), d.nombre.size());
        c[p + 11] = d.tipo;
        c[p + 16] = static_cast<char>(d.tamano);
        c[p + 17] = static_cast<char>(d.decimales);
    }
    c[32 + 32 * e.campos.size()] = static_cast<char>(kFinCabecera);
    return c;
}

bool NombreValido(const std::string &n)
{
    if (n.empty() || n.size() > 10 || !std::isalpha(static_cast<unsigned char>(n[0]))) return false;
    for (char ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
    return true;
}

std::string_view Trozo(const Estructura &e, int campo, std::string_view registro)
{
    size_t p = static_cast<size_t>(e.desplazamientos[campo]);
    size_t n = static_cast<size_t>(e.campos[campo].tamano);
    if (p >= registro.size()) return {};
    return registro.substr(p, n);
}

std::string_view SinBlancos(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// The first byte of a dBASE file: its version (dBASE III to V, with or without memo, the FoxPro
// family, Visual Objects and Clipper). Any other first byte is no table.
bool VersionConocida(char primero)
{
    switch (static_cast<unsigned char>(primero)) {
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x07: case 0x30: case 0x31: case 0x32:
    case 0x43: case 0x63: case 0x7B: case 0x83: case 0x87: case 0x8B: case 0x8E: case 0xCB:
    case 0xE5: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

// The first bytes of a table: at least `minimo` of them, beginning with a version of the format.
bool Comienzo(std::string_view b, std::size_t minimo, std::string &error)
{
    if (b.size() < minimo)
        error = "archivo demasiado corto para una tabla dBASE";
    else if (!VersionConocida(b[0]))
        error = "no es una tabla dBASE";
    else
        return true;
    return false;
}

// More than any table the program reads holds.
constexpr unsigned long long MaxTabla = 256ULL << 20;

// Whether the first field descriptor (bytes 32 to 63) reads as a table's: a name of letters,
// digits, '_' and blanks (some writers pad names with blanks) that begins with a letter, and a
// type letter. Bytes that only begin as a table does are told apart by it before what they would
// declare is believed.
bool PrimerCampoValido(std::string_view cabeza)
{
    const auto letra = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const std::string_view nombre = cabeza.substr(32, 11);
    if (!letra(nombre[0])) return false;
    for (char c : nombre.substr(0, nombre.find('\0')))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ' ') return false;
    const char tipo = cabeza[32 + 11];
    return letra(tipo) || tipo == '@' || tipo == '+' || tipo == '0';
}

// From the first bytes of a file (at least 32; 44 to look at the first field) and its size, the
// bytes of its header and records: false with the reason when they are no table's, declare more
// than a table may hold, or declare more than the file holds and more than a table may hold.
bool TamanoDeclarado(std::string_view cabeza, std::size_t tamano, std::size_t &declarado, std::string &error)
{
    if (!Comienzo(cabeza, 32, error)) return false;
    if (cabeza.size() >= 44 && !PrimerCampoValido(cabeza)) {
        error = "no es una tabla dBASE";
        return false;
    }
    const unsigned long long bytes =
        Leer16(cabeza, 8) + static_cast<unsigned long long>(Leer32(cabeza, 4)) * Leer16(cabeza, 10);
    if (bytes > MaxTabla) {
        error = bytes > tamano ? "el archivo es m\xE1s corto que los registros que declara" : "demasiado grande";
        return false;
    }
    declarado = static_cast<std::size_t>(bytes);
    return true;
}

// Field descriptors from offset 32 up to the terminator, each checked against the header.
bool LeerCampos(std::string_view b, size_t longCabecera, Estructura &e, std::string &error)
{
    size_t p = 32;
    int desplazamiento = 1;
    while (true) {
        if (p >= longCabecera) {
            error = "la cabecera no termina donde dice su longitud";
            return false;
        }
        if (static_cast<unsigned char>(b[p]) == kFinCabecera) break;
        if (p + 32 > longCabecera) {
            error = "descriptor de campo cortado";
            return false;
        }
        DefCampo d;
        std::string_view nombre = b.substr(p, 11);
        d.nombre = std::string(nombre.substr(0, nombre.find('\0')));
        d.tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(b[p + 11])));
        d.tamano = static_cast<unsigned char>(b[p + 16]);
        d.decimales = static_cast<unsigned char>(b[p + 17]);
        if (d.tamano == 0) {
            error = "campo de longitud cero: " + d.nombre;
            return false;
        }
        e.campos.push_back(d);
        e.desplazamientos.push_back(desplazamiento);
        desplazamiento += d.tamano;
        p += 32;
    }
    if (e.campos.empty()) {
        error = "la tabla no tiene campos";
        return false;
    }
    if (desplazamiento > e.longitudRegistro) {
        error = "los campos no caben en la longitud de registro declarada";
        return false;
    }
    return true;
}

} // namespace

DefCampo CampoTexto(std::string nombre, int n) { return {std::move(nombre), 'C', n, 0}; }
DefCampo CampoEntero16(std::string nombre) { return {std::move(nombre), 'N', 6, 0}; }
DefCampo CampoEntero32(std::string nombre) { return {std::move(nombre), 'N', 11, 0}; }
DefCampo CampoReal(std::string nombre) { return {std::move(nombre), 'N', 19, 4}; }
DefCampo CampoLogico(std::string nombre) { return {std::move(nombre), 'L', 1, 0}; }

bool CrearEstructura(const std::vector<DefCampo> &campos, Estructura &e, std::string &error)
{
    e = Estructura{};
    if (campos.empty() || campos.size() > 1000) {
        error = "n\xFAmero de campos no v\xE1lido";
        return false;
    }
    int desplazamiento = 1;
    for (const DefCampo &c : campos) {
        bool ok = NombreValido(c.nombre);
        if (c.tipo == 'C') ok = ok && c.tamano >= 1 && c.tamano <= 254 && c.decimales == 0;
        else if (c.tipo == 'N') ok = ok && c.tamano >= 1 && c.tamano <= 20 && c.decimales >= 0 &&
                                      (c.decimales == 0 || c.decimales <= c.tamano - 2);
        else if (c.tipo == 'L') ok = ok && c.tamano == 1;
        else ok = false;
        if (!ok) {
            error = "definici\xF3n de campo no v\xE1lida: " + c.nombre;
            return false;
        }
        DefCampo d = c;
        for (char &ch : d.nombre) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        e.campos.push_back(d);
        e.desplazamientos.push_back(desplazamiento);
        desplazamiento += c.tamano;
    }
    if (desplazamiento > 65535) {
        error = "registro demasiado largo";
        return false;
    }
    e.longitudRegistro = desplazamiento;
    e.longitudCabecera = static_cast<int>(32 + 32 * campos.size() + 1);
    return true;
}

bool Leer(std::string_view b, Tabla &t, std::string &error)
{
    t = Tabla{};
    if (!Comienzo(b, 33, error)) return false;
    // The same test as a table read from its file, so that both take the same tables.
    if (b.size() >= 44 && !PrimerCampoValido(b)) {
        error = "no es una tabla dBASE";
        return false;
    }
    unsigned long numRegistros = Leer32(b, 4);
    size_t longCabecera = Leer16(b, 8);
    size_t longRegistro = Leer16(b, 10);
    if (longCabecera < 33 || longCabecera > b.size()) {
        error = "longitud de cabecera fuera del archivo";
        return false;
    }
    if (longRegistro < 2) {
        error = "longitud de registro no v\xE1lida";
        return false;
    }
    if (b[15] != 0) {
        error = "tabla cifrada";
        return false;
    }
    // Records must fit in what follows the header; compare without overflowing.
    if (numRegistros > (b.size() - longCabecera) / longRegistro) {
        error = "el archivo es m\xE1s corto que los registros que declara";
        return false;
    }
    t.estructura.longitudCabecera = static_cast<int>(longCabecera);
    t.estructura.longitudRegistro = static_cast<int>(longRegistro);
    if (!LeerCampos(b, longCabecera, t.estructura, error)) return false;
    t.cabecera = std::string(b.substr(0, longCabecera));
    t.registros.reserve(numRegistros);
    for (unsigned long i = 0; i < numRegistros; ++i)
        t.registros.emplace_back(b.substr(longCabecera + i * longRegistro, longRegistro));
    return true;
}

namespace {

// The bytes of a table file up to the end of its records (and its end mark), refused from its
// first bytes when they are no table's or declare more than a table may hold. The error does not
// name the file yet.
bool LeerBytesTabla(const std::string &ruta, std::string &bytes, std::string &error)
{
    bytes.clear();
    archivos::ArchivoRegular archivo(ruta);
    if (!archivo.Abierto()) {
        error = archivos::TextoRechazo(archivo.Motivo());
        return false;
    }
    // The end-of-file mark after the records is read too, though a table may lack it.
    std::size_t declarado = 0;
    if (!archivo.Leer(64, bytes) || !TamanoDeclarado(bytes, archivo.Tamano(), declarado, error) ||
        !archivo.Leer(std::max(declarado + 1, bytes.size()) - bytes.size(), bytes)) {
        if (error.empty()) error = archivos::TextoRechazo(archivos::Rechazo::NoSeLee);
        return false;
    }
    return true;
}

// The file named in front of the reason it was refused.
bool ConNombre(const std::string &ruta, std::string &error)
{
    error = texto::Utf8ACp1252(ruta) + ": " + error;
    return false;
}

} // namespace

bool LeerArchivo(const std::string &ruta, Tabla &t, std::string &error)
{
    std::string bytes;
    if (!LeerBytesTabla(ruta, bytes, error) || !Leer(bytes, t, error)) return ConNombre(ruta, error);
    return true;
}

bool LeerImagen(const std::string &ruta, std::string &bytes, std::string &error)
{
    Tabla t;
    if (!LeerBytesTabla(ruta, bytes, error) || !Leer(bytes, t, error)) {
        bytes.clear();
        return ConNombre(ruta, error);
    }
    return true;
}

bool LeerParaCopiar(const std::string &ruta, std::string &bytes, std::string &error)
{
    std::string ext = archivos::Extension(ruta);
    for (char &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".dbf") return LeerImagen(ruta, bytes, error);
    archivos::Rechazo motivo = archivos::Rechazo::Ninguno;
    if (archivos::LeerTodo(ruta, bytes, archivos::MaxLectura, &motivo)) return true;
    error = texto::Utf8ACp1252(ruta) + ": " + archivos::TextoRechazo(motivo);
    return false;
}

std::string Componer(const Estructura &e, const std::vector<std::string> &registros)
{
    size_t vivos = 0;
    for (const std::string &r : registros)
        if (r.empty() || r[0] != '*') ++vivos;
    std::string s = Cabecera(e, vivos);
    s.reserve(s.size() + vivos * e.longitudRegistro + 1);
    for (const std::string &r : registros)
        if (r.empty() || r[0] != '*') s += r;
    s += static_cast<char>(kFinArchivo);
    return s;
}

bool EscribirArchivo(const std::string &ruta, const Estructura &e,
                     const std::vector<std::string> &registros, std::string &error)
{
    if (!archivos::EscribirTodo(ruta, Componer(e, registros))) {
        const char *causa = archivos::TextoFalloEscritura(archivos::CausaEscritura(errno));
        error = "no se puede escribir " + texto::Utf8ACp1252(ruta) + ": " + causa;
        return false;
    }
    return true;
}

std::string LeerTexto(const Estructura &e, int campo, std::string_view registro)
{
    std::string_view s = Trozo(e, campo, registro);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return std::string(s);
}

bool LeerNumero(const Estructura &e, int campo, std::string_view registro, double &valor)
{
    std::string t(SinBlancos(Trozo(e, campo, registro)));
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    for (char &ch : t)
        if (ch == ',') ch = '.';
    // from_chars reads a decimal point whatever the C locale (the GUI sets the user's).
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
    if (ec != std::errc() || fin == t.data() || !std::isfinite(valor)) return false;   // "*****" and the like
    return true;
}

bool LeerLogico(const Estructura &e, int campo, std::string_view registro, bool &valor)
{
    std::string_view s = Trozo(e, campo, registro);
    if (s.empty()) return false;
    switch (s[0]) {
    case 'T': case 't': case 'Y': case 'y': valor = true; return true;
    case 'F': case 'f': case 'N': case 'n': valor = false; return true;
    default: return false;
    }
}

void PonerTexto(const Estructura &e, int campo, std::string &registro, std::string_view texto)
{
    size_t p = static_cast<size_t>(e.desplazamientos[campo]);
    size_t n = static_cast<size_t>(e.campos[campo].tamano);
    std::string_view v = texto.substr(0, n);
    std::memcpy(&registro[p], v.data(), v.size());
    std::memset(&registro[p + v.size()], ' ', n - v.size());
}

bool PonerNumero(const Estructura &e, int campo, std::string &registro, double valor)
{
    const DefCampo &d = e.campos[campo];
    if (!std::isfinite(valor)) return false;
    // Foreign fields may be up to 255 wide with as many decimals: room for all of it. to_chars
    // writes a decimal point whatever the C locale.
    char buf[600];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, d.decimales);
    if (ec != std::errc()) return false;
    // "-0" is written as "0".
    if (std::none_of(buf, fin, [](char ch) { return ch >= '1' && ch <= '9'; }))
        fin = std::to_chars(buf, buf + sizeof buf, 0.0, std::chars_format::fixed, d.decimales).ptr;
    size_t n = static_cast<size_t>(fin - buf);
    if (n > static_cast<size_t>(d.tamano)) return false;
    size_t p = static_cast<size_t>(e.desplazamientos[campo]);
    size_t relleno = static_cast<size_t>(d.tamano) - n;
    std::memset(&registro[p], ' ', relleno);
    std::memcpy(&registro[p + relleno], buf, n);
    return true;
}

void PonerLogico(const Estructura &e, int campo, std::string &registro, bool valor)
{
    PonerTexto(e, campo, registro, valor ? "T" : "F");
}

void PonerNulo(const Estructura &e, int campo, std::string &registro)
{
    PonerTexto(e, campo, registro, "");
}

std::string RegistroVacio(const Estructura &e)
{
    return std::string(static_cast<size_t>(e.longitudRegistro), ' ');
}

namespace {

bool EscribirEn(int fd, off_t pos, std::string_view datos)
{
    while (!datos.empty()) {
        const ssize_t n = ::pwrite(fd, datos.data(), datos.size(), pos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<size_t>(n));
        pos += n;
    }
    return true;
}

bool LeerEn(int fd, off_t pos, size_t n, std::string &datos)
{
    datos.assign(n, '\0');
    size_t hecho = 0;
    while (hecho < n) {
        const ssize_t r = ::pread(fd, datos.data() + hecho, n - hecho, pos + static_cast<off_t>(hecho));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        hecho += static_cast<size_t>(r);
    }
    return true;
}

} // namespace

bool ArchivoAbierto::Abrir()
{
    // Only a regular file: a table whose name now leads to a device would take every write and
    // give nothing back, a pipe would never end.
    if (fd_ >= 0) return true;
    archivos::ArchivoRegular archivo(ruta_, archivos::ArchivoRegular::Acceso::LecturaEscritura);
    fd_ = archivo.Soltar();
    if (archivo.Motivo() == archivos::Rechazo::NoEsArchivo) errno = EINVAL;   // told as "no es un archivo"
    return fd_ >= 0;
}

// Writes go straight to the system (no library buffer), so that a copy or another reader of the
// file sees every post and nothing refused stays behind to be written later.
bool ArchivoAbierto::EscribirRegistro(const Estructura &e, int numero, std::string_view registro)
{
    if (!Abrir()) return false;
    const off_t pos = e.longitudCabecera + static_cast<off_t>(numero) * e.longitudRegistro;
    return EscribirEn(fd_, pos, registro);
}

bool ArchivoAbierto::AnadirRegistro(const Estructura &e, int numero, std::string_view registro)
{
    if (!Abrir()) return false;
    const off_t pos = e.longitudCabecera + static_cast<off_t>(numero) * e.longitudRegistro;
    const off_t fin = pos + static_cast<off_t>(registro.size()) + 1;
    // What the append overwrites, and no more: the record count and the bytes the record and its
    // end mark take (the old end mark, or the start of whatever a foreign file has after its last
    // record), so that a refused append puts the file back as it was.
    struct stat st {};
    std::string pisado, cuentaAntes;
    if (::fstat(fd_, &st) != 0 || !LeerEn(fd_, 4, 4, cuentaAntes)) return false;
    if (st.st_size > pos && !LeerEn(fd_, pos, static_cast<size_t>(std::min<off_t>(st.st_size, fin) - pos), pisado))
        return false;

    std::string nuevo(registro);
    nuevo += static_cast<char>(kFinArchivo);
    std::string cuenta(4, '\0');
    Poner32(cuenta, 0, static_cast<unsigned long>(numero) + 1);
    if (EscribirEn(fd_, pos, nuevo) && EscribirEn(fd_, 4, cuenta)) {
        // Nothing after the end mark belongs to the table: no reader looks at it, a full write or
        // a copy of the table leaves it out, and its head has just been written over. It goes,
        // so the file is the table the full write makes; if it cannot, the table is whole anyway.
        if (st.st_size > fin && ::ftruncate(fd_, fin) != 0) {
            // The tail stays, unread.
        }
        return true;
    }

    // A full disk may have taken part of the record: cut it off and put back the old end.
    // Shrinking frees the blocks the partial record took, so the old bytes fit again.
    const int err = errno;
    if (::ftruncate(fd_, std::max<off_t>(st.st_size, 0)) == 0) {
        EscribirEn(fd_, std::min<off_t>(pos, st.st_size), pisado);
        EscribirEn(fd_, 4, cuentaAntes);
    }
    errno = err;
    return false;
}

bool ArchivoAbierto::Vaciar()
{
    return fd_ < 0 || ::fdatasync(fd_) == 0;
}

void ArchivoAbierto::Cerrar()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace dbf
