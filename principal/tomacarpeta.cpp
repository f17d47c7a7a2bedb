#include "principal/tomacarpeta.h"

#include "plataforma/archivos.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <unistd.h>

struct CerrojoCarpeta {
    int fd = -1;
    ~CerrojoCarpeta()
    {
        if (fd >= 0) ::close(fd);   // closing the last descriptor lets the lock go
    }
};

namespace {

// The folders this copy holds, by their canonical path: start-up and the main window take the
// same folder, which must not count as two copies.
std::map<std::string, std::weak_ptr<CerrojoCarpeta>> &Tomadas()
{
    static std::map<std::string, std::weak_ptr<CerrojoCarpeta>> tomadas;
    return tomadas;
}

std::string Canonica(const std::string &carpeta)
{
    std::error_code ec;
    auto c = std::filesystem::weakly_canonical(carpeta, ec);
    return ec ? carpeta : c.string();
}

int AbrirArchivoToma(const std::string &ruta)
{
    int fd;
    do fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    while (fd < 0 && errno == EINTR);
    // A lock file made by another user may not be writable here; flock needs no write access.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        do fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        while (fd < 0 && errno == EINTR);
    }
    return fd;
}

} // namespace

TomaCarpeta::TomaCarpeta(const std::string &carpeta)
{
    const std::string clave = Canonica(carpeta);
    auto &tomadas = Tomadas();
    if (auto it = tomadas.find(clave); it != tomadas.end()) {
        if ((cerrojo_ = it->second.lock())) {
            tomada_ = true;
            return;
        }
        tomadas.erase(it);
    }
    auto c = std::make_shared<CerrojoCarpeta>();
    c->fd = AbrirArchivoToma(archivos::Unir(clave, ArchivoToma));
    if (c->fd < 0) {
        // Nothing can be made or opened there: no copy can hold the folder nor write in it.
        tomada_ = true;
        return;
    }
    int r;
    do r = ::flock(c->fd, LOCK_EX | LOCK_NB);
    while (r < 0 && errno == EINTR);
    if (r < 0 && errno == EWOULDBLOCK) return;   // another copy has it
    // A file system without locks (r < 0 otherwise) holds nothing back: the copy works as before.
    tomada_ = true;
    cerrojo_ = std::move(c);
    tomadas[clave] = cerrojo_;
}

TomaCarpeta::~TomaCarpeta() = default;
