#include "plataforma/archivos.h"

#include "plataforma/texto.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string CarpetaTrabajo;

namespace archivos {

namespace {

size_t UltimoSeparador(const std::string &ruta)
{
    return ruta.find_last_of("/\\");
}

// The files beside ruta whose names differ from its last component only in letter case. Looked
// up even when the exact name exists, so a stale twin never outlives a write.
std::vector<std::string> GemelosDe(const std::string &ruta)
{
    std::vector<std::string> r;
    const std::string carpeta = Carpeta(ruta);
    const std::string nombre = NombreConExtension(ruta);
    std::error_code ec;
    const fs::path dir = carpeta.empty() ? fs::path(".") : fs::path(carpeta);
    for (fs::directory_iterator it(dir, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n != nombre && texto::CompararSinMayusculasUtf8(n, nombre) == 0)
            r.push_back(carpeta.empty() ? n : Unir(carpeta, n));
    }
    return r;
}

// Writes all of `datos`, going on after short writes and interrupted calls.
bool EscribirEntero(int fd, std::string_view datos)
{
    while (!datos.empty()) {
        const ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Syncs the folder of `ruta`, so that a rename or a removal in it survives a power cut. Some
// file systems cannot sync a folder; the data itself is already on disk then.
void SincronizarCarpeta(const std::string &ruta)
{
    const std::string carpeta = Carpeta(ruta);
    // A folder, not a file: O_DIRECTORY opens nothing else, and nothing is read from it.
    const int fd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string BuscarSinMayusculas(const std::string &ruta)
{
    std::error_code ec;
    if (ruta.empty() || fs::exists(ruta, ec)) return ruta;
    std::string carpeta = Carpeta(ruta);
    std::string nombre = NombreConExtension(ruta);
    fs::path dir = carpeta.empty() ? fs::path(".") : fs::path(carpeta);
    for (fs::directory_iterator it(dir, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (texto::CompararSinMayusculasUtf8(n, nombre) == 0)
            return carpeta.empty() ? n : Unir(carpeta, n);
    }
    return ruta;
}

bool Existe(const std::string &ruta)
{
    std::error_code ec;
    return fs::exists(BuscarSinMayusculas(ruta), ec);
}

const char *TextoRechazo(Rechazo motivo)
{
    switch (motivo) {
    case Rechazo::Ninguno: return "";
    case Rechazo::NoExiste: return "no existe";
    case Rechazo::NoEsArchivo: return "no es un archivo";
    case Rechazo::DemasiadoGrande: return "demasiado grande";
    case Rechazo::NoSeLee: return "no se puede leer";
    }
    return "";
}

FalloEscritura CausaEscritura(int error)
{
    switch (error) {
    case EACCES: case EPERM: return FalloEscritura::SinPermiso;
    case EROFS: return FalloEscritura::SoloLectura;
    case ENOENT: case ENOTDIR: return FalloEscritura::SinCarpeta;
    case EISDIR: case EINVAL: case ELOOP: return FalloEscritura::NoEsArchivo;
    case ENOSPC: case EDQUOT: return FalloEscritura::DiscoLleno;
    case EFBIG: return FalloEscritura::DemasiadoGrande;
    case ENAMETOOLONG: return FalloEscritura::NombreLargo;
    default: return FalloEscritura::Otro;
    }
}

const char *TextoFalloEscritura(FalloEscritura causa)
{
    switch (causa) {
    case FalloEscritura::SinPermiso: return "sin permiso de escritura";
    case FalloEscritura::SoloLectura: return "el disco es de s\xF3lo lectura";
    case FalloEscritura::SinCarpeta: return "su carpeta no existe";
    case FalloEscritura::NoEsArchivo: return "no es un archivo";
    case FalloEscritura::DiscoLleno: return "no queda sitio en el disco";
    case FalloEscritura::NombreLargo: return "nombre demasiado largo";
    case FalloEscritura::DemasiadoGrande: return TextoRechazo(Rechazo::DemasiadoGrande);
    case FalloEscritura::Otro: break;
    }
    return "no se puede escribir";
}

bool LeerTodo(const std::string &ruta, std::string &contenido, std::size_t maximo, Rechazo *motivo)
{
    ArchivoRegular archivo(ruta);
    std::string leido;
    Rechazo r = archivo.Motivo();
    if (r == Rechazo::Ninguno && archivo.Tamano() > maximo) r = Rechazo::DemasiadoGrande;
    // One byte more than it may hold tells a file that grew since it was opened.
    if (r == Rechazo::Ninguno && !archivo.Leer(maximo + 1, leido)) r = Rechazo::NoSeLee;
    if (r == Rechazo::Ninguno && leido.size() > maximo) r = Rechazo::DemasiadoGrande;
    if (r == Rechazo::Ninguno) contenido = std::move(leido);
    if (motivo) *motivo = r;
    return r == Rechazo::Ninguno;
}

ArchivoRegular::ArchivoRegular(const std::string &ruta, Acceso acceso)
{
    const std::string real = BuscarSinMayusculas(ruta);
    // The type is looked at before opening, and again on what was opened: the name may have been
    // given to something else in between.
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0) {
        motivo_ = errno == ENOENT || errno == ENOTDIR ? Rechazo::NoExiste : Rechazo::NoSeLee;
        return;
    }
    motivo_ = Rechazo::NoEsArchivo;
    if (!S_ISREG(st.st_mode)) return;
    const int modo = acceso == Acceso::LecturaEscritura ? O_RDWR : O_RDONLY;
    const int fd = ::open(real.c_str(), modo | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        motivo_ = Rechazo::NoSeLee;
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    tamano_ = static_cast<std::size_t>(st.st_size);
    motivo_ = Rechazo::Ninguno;
}

ArchivoRegular::~ArchivoRegular()
{
    if (fd_ >= 0) ::close(fd_);
}

int ArchivoRegular::Soltar()
{
    return std::exchange(fd_, -1);
}

bool ArchivoRegular::Leer(std::size_t n, std::string &destino)
{
    if (fd_ < 0) return false;
    constexpr std::size_t Trozo = 1 << 20;
    while (n > 0) {
        const std::size_t antes = destino.size();
        const std::size_t pedir = std::min(n, Trozo);
        destino.resize(antes + pedir);
        const ssize_t r = ::read(fd_, destino.data() + antes, pedir);
        if (r < 0 && errno == EINTR) {
            destino.resize(antes);
            continue;
        }
        destino.resize(antes + static_cast<std::size_t>(std::max<ssize_t>(r, 0)));
        if (r < 0) return false;
        if (r == 0) break;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

namespace {

// What a temporary's name adds to its file's name: this mark, then a random part.
constexpr char MarcaTemporal[] = ".tmp~";
constexpr std::size_t LargoAzar = 8;

bool MismoInodo(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string Azar()
{
    static constexpr char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char b[LargoAzar];
    if (::getrandom(b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
        std::random_device azar;
        for (unsigned char &c : b) c = static_cast<unsigned char>(azar());
    }
    std::string r;
    for (unsigned char c : b) r += letras[c % (sizeof letras - 1)];
    return r;
}

// Whether `n` is the name of a temporary of the file named `nombre`: the random part of now, or
// the numbers earlier writes gave (".tmp~", ".tmp~1" ... ".tmp~99").
bool EsTemporalDe(const std::string &n, const std::string &nombre)
{
    const std::string prefijo = nombre + MarcaTemporal;
    if (n.size() < prefijo.size() || n.compare(0, prefijo.size(), prefijo) != 0) return false;
    const std::string_view resto = std::string_view(n).substr(prefijo.size());
    const auto todos = [&](int (*clase)(int)) {
        return std::all_of(resto.begin(), resto.end(), [&](char c) { return clase(static_cast<unsigned char>(c)) != 0; });
    };
    if (resto.size() <= 2) return todos(isdigit);
    return resto.size() == LargoAzar && todos(isalnum);
}

// The file a write of `ruta` replaces: links in its last component followed, as opening it for
// writing would. Empty, with errno set, when the links go round.
std::string Destino(const std::string &ruta)
{
    std::string r = ruta;
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st;
        if (::lstat(r.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return r;
        std::error_code ec;
        const fs::path a = fs::read_symlink(r, ec);
        if (ec) return r;
        r = a.is_absolute() ? a.string() : (fs::path(r).parent_path() / a).string();
    }
    errno = ELOOP;
    return {};
}

// Removes the temporaries of `destino` that writes cut short left behind. A writer holds its
// temporary locked for as long as it lives, so one whose lock can be taken belongs to no running
// program. The lock is held while the name goes, and the name must still be that file: a writer
// that made a new temporary in between sees it gone and makes another.
void QuitarSobrantes(const std::string &destino)
{
    const fs::path p(destino);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string nombre = p.filename().string();
    std::vector<std::string> sobrantes;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), fin; !ec && it != fin; it.increment(ec))
        if (EsTemporalDe(it->path().filename().string(), nombre)) sobrantes.push_back(it->path().string());
    for (const std::string &s : sobrantes) {
        // Never through a link, and never waiting on a pipe planted under such a name.
        const int fd = ::open(s.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat abierto, nombrado;
        if (::fstat(fd, &abierto) == 0 && S_ISREG(abierto.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(s.c_str(), &nombrado) == 0 && MismoInodo(abierto, nombrado))
            ::unlink(s.c_str());
        ::close(fd);
    }
}

// A new temporary beside `destino`, locked: a name that exists already (a planted link, a
// temporary of another write) is never opened, another random name is taken instead.
int CrearTemporal(const std::string &destino, mode_t modo, std::string &temporal)
{
    for (int intento = 0; intento < 16; ++intento) {
        temporal = destino + MarcaTemporal + Azar();
        const int fd = ::open(temporal.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // A file system without locks: no other write can take it for a leftover either.
            if (errno != EWOULDBLOCK) return fd;
            // Taken for a leftover by another write between the open and the lock, which
            // removes it.
            ::close(fd);
            continue;
        }
        // Or removed as a leftover before the lock was taken.
        struct stat abierto, nombrado;
        if (::fstat(fd, &abierto) == 0 && ::lstat(temporal.c_str(), &nombrado) == 0 && MismoInodo(abierto, nombrado))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The replaced file's owner, group and permission bits for its replacement, as far as the
// process may set them (an ordinary user keeps a group it belongs to, never another's owner).
void ConservarDueno(int fd, const struct stat &viejo)
{
    struct stat nuevo;
    if (::fstat(fd, &nuevo) == 0 && (nuevo.st_uid != viejo.st_uid || nuevo.st_gid != viejo.st_gid) &&
        ::fchown(fd, viejo.st_uid, viejo.st_gid) != 0 && nuevo.st_gid != viejo.st_gid &&
        ::fchown(fd, static_cast<uid_t>(-1), viejo.st_gid) != 0) {
        // The new file stays the writer's own.
    }
    // After the owners: a change of owner clears the set-id bits.
    ::fchmod(fd, viejo.st_mode & 07777);
}

} // namespace

Temporal::~Temporal()
{
    Soltar();
}

Temporal::Temporal(Temporal &&otro) noexcept
    : ruta_(std::move(otro.ruta_)), destino_(std::move(otro.destino_)), nombre_(std::move(otro.nombre_)),
      fd_(std::exchange(otro.fd_, -1))
{
}

Temporal &Temporal::operator=(Temporal &&otro) noexcept
{
    if (this != &otro) {
        Soltar();
        ruta_ = std::move(otro.ruta_);
        destino_ = std::move(otro.destino_);
        nombre_ = std::move(otro.nombre_);
        fd_ = std::exchange(otro.fd_, -1);
    }
    return *this;
}

void Temporal::Soltar()
{
    if (fd_ < 0) return;
    // The cause of the failure that let the temporary go stays for the caller to tell.
    const int error = errno;
    // Removed while still locked, so no other write can take the name for a leftover meanwhile.
    if (!ruta_.empty()) ::unlink(ruta_.c_str());
    ::close(fd_);
    fd_ = -1;
    ruta_.clear();
    errno = error;
}

bool Temporal::Escribir(const std::string &ruta, std::string_view contenido, bool *abierto)
{
    Soltar();
    if (abierto) *abierto = false;
    nombre_ = ruta;
    destino_ = Destino(ruta);
    if (destino_.empty()) return false;
    // The file there must be one this process may write, as opening it for writing would need.
    struct stat viejo;
    const bool hay = ::lstat(destino_.c_str(), &viejo) == 0;
    if (hay) {
        if (!S_ISREG(viejo.st_mode)) {
            errno = S_ISDIR(viejo.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        if (::faccessat(AT_FDCWD, destino_.c_str(), W_OK, AT_EACCESS) != 0) return false;
    }
    QuitarSobrantes(destino_);
    // Private until it has the replaced file's permissions; a new file gets what the umask allows.
    fd_ = CrearTemporal(destino_, hay ? 0600 : 0666, ruta_);
    if (fd_ < 0) {
        ruta_.clear();
        return false;
    }
    if (abierto) *abierto = true;
    bool escrito = EscribirEntero(fd_, contenido);
    if (escrito && hay) ConservarDueno(fd_, viejo);
    // Every byte reaches the disk before the name moves: after a power cut the target holds the
    // old contents or the new ones, never a short file.
    escrito = escrito && ::fsync(fd_) == 0;
    if (escrito) return true;
    const int e = errno;
    Soltar();
    errno = e;
    return false;
}

bool Temporal::Poner(Gemelos gemelos)
{
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
    if (::rename(ruta_.c_str(), destino_.c_str()) != 0) {
        const int e = errno;
        Soltar();
        errno = e;
        return false;
    }
    ruta_.clear();   // the name is the file's now
    ::close(fd_);
    fd_ = -1;
    // The rename itself is made durable by syncing the folder that holds the name. Case twins go
    // only now: while the new file was not in place they were the data's only copy. A folder is
    // no twin, nor a name that leads to the file just written.
    SincronizarCarpeta(destino_);
    if (gemelos == Gemelos::Conservar) return true;
    struct stat escrito;
    const bool hayEscrito = ::stat(destino_.c_str(), &escrito) == 0;
    bool quitado = false;
    for (const std::string &gemelo : GemelosDe(nombre_)) {
        struct stat g;
        if (::lstat(gemelo.c_str(), &g) != 0 || S_ISDIR(g.st_mode)) continue;
        if (hayEscrito && ::stat(gemelo.c_str(), &g) == 0 && MismoInodo(g, escrito)) continue;
        quitado = ::unlink(gemelo.c_str()) == 0 || quitado;
    }
    if (quitado) SincronizarCarpeta(nombre_);
    return true;
}

bool EscribirTodo(const std::string &ruta, std::string_view contenido, bool *abierto, Gemelos gemelos)
{
    Temporal t;
    return t.Escribir(ruta, contenido, abierto) && t.Poner(gemelos);
}

bool EscribirJuntos(const std::vector<std::string> &rutas, const std::vector<std::string_view> &contenidos,
                    Gemelos gemelos, std::size_t *fallido)
{
    std::vector<Temporal> temporales(rutas.size());
    const auto fallar = [&](std::size_t i) {
        const int e = errno;
        temporales.clear();
        if (fallido) *fallido = i;
        errno = e;
        return false;
    };
    for (std::size_t i = 0; i < rutas.size(); ++i)
        if (i >= contenidos.size() || !temporales[i].Escribir(rutas[i], contenidos[i])) return fallar(i);
    for (std::size_t i = 0; i < rutas.size(); ++i)
        if (!temporales[i].Poner(gemelos)) return fallar(i);
    return true;
}

bool Borrar(const std::string &ruta)
{
    std::error_code ec;
    for (int i = 0; i < 16; ++i) {
        std::string r = BuscarSinMayusculas(ruta);
        if (!fs::exists(r, ec)) return true;
        if (!fs::remove(r, ec)) return false;
    }
    return !fs::exists(BuscarSinMayusculas(ruta), ec);
}

std::string Carpeta(const std::string &ruta)
{
    size_t p = UltimoSeparador(ruta);
    if (p == std::string::npos) return "";
    if (p == 0) return ruta.substr(0, 1);
    return ruta.substr(0, p);
}

std::string NombreConExtension(const std::string &ruta)
{
    size_t p = UltimoSeparador(ruta);
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string Extension(const std::string &ruta)
{
    std::string n = NombreConExtension(ruta);
    size_t p = n.rfind('.');
    return p == std::string::npos ? "" : n.substr(p);
}

std::string CambiarExtension(const std::string &ruta, const std::string &ext)
{
    std::string n = NombreConExtension(ruta);
    size_t p = n.rfind('.');
    std::string base = ruta.substr(0, ruta.size() - n.size()) + (p == std::string::npos ? n : n.substr(0, p));
    return base + ext;
}

std::string Unir(const std::string &carpeta, const std::string &nombre)
{
    if (carpeta.empty()) return nombre;
    char u = carpeta.back();
    if (u == '/' || u == '\\') return carpeta + nombre;
    return carpeta + "/" + nombre;
}

} // namespace archivos
