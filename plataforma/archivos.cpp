#include "plataforma/archivos.h"

#include "plataforma/texto.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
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

bool LeerTodo(const std::string &ruta, std::string &contenido)
{
    const std::string real = BuscarSinMayusculas(ruta);
    // A folder opens as a stream that reads nothing: it is no file to read.
    std::error_code ec;
    if (std::filesystem::is_directory(real, ec)) return false;
    std::ifstream f(real, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    contenido = ss.str();
    return !f.bad();
}

namespace {

// A temporary beside `ruta`, made new: a name that exists already (a planted link, a temporary
// left by a write that was cut short) is never opened, the next free name is taken instead.
int CrearTemporal(const std::string &ruta, std::string &temporal)
{
    for (int n = 0; n < 100; ++n) {
        temporal = ruta + ".tmp~" + (n == 0 ? std::string() : std::to_string(n));
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

bool EscribirTemporal(const std::string &ruta, std::string_view contenido, std::string &temporal,
                      bool *abierto)
{
    if (abierto) *abierto = false;
    const int fd = CrearTemporal(ruta, temporal);
    if (fd < 0) return false;
    if (abierto) *abierto = true;
    // Every byte reaches the disk before the name moves: after a power cut the target holds the
    // old contents or the new ones, never a short file.
    bool escrito = EscribirEntero(fd, contenido) && ::fsync(fd) == 0;
    escrito = ::close(fd) == 0 && escrito;
    if (escrito) return true;
    std::error_code ec;
    fs::remove(temporal, ec);
    return false;
}

bool PonerTemporal(const std::string &temporal, const std::string &ruta, Gemelos gemelos)
{
    std::error_code ec;
    fs::rename(temporal, ruta, ec);
    if (ec) {
        fs::remove(temporal, ec);
        return false;
    }
    // The rename itself is made durable by syncing the folder that holds the name. Case twins go
    // only now: while the new file was not in place they were the data's only copy.
    SincronizarCarpeta(ruta);
    if (gemelos == Gemelos::Conservar) return true;
    bool quitado = false;
    for (const std::string &gemelo : GemelosDe(ruta)) quitado = fs::remove(gemelo, ec) || quitado;
    if (quitado) SincronizarCarpeta(ruta);
    return true;
}

bool EscribirTodo(const std::string &ruta, std::string_view contenido, bool *abierto, Gemelos gemelos)
{
    std::string temporal;
    return EscribirTemporal(ruta, contenido, temporal, abierto) && PonerTemporal(temporal, ruta, gemelos);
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
