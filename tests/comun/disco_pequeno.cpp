/*
 * Mounts a size-limited tmpfs over a temporary folder and lets a test fill it, empty it or remount
 * it read-only. The destructor body unmounts before the folder member is destroyed and removes the
 * folder.
 */
#include "comun/disco_pequeno.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

DiscoPequeno::DiscoPequeno(std::size_t kilobytes) : opciones_("size=" + std::to_string(kilobytes) + "k")
{
    montado_ = ::mount("tmpfs", carpeta_.Ruta().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                       opciones_.c_str()) == 0;
}

DiscoPequeno::~DiscoPequeno()
{
    // A detached unmount goes through even while files inside are still open.
    if (montado_) ::umount2(carpeta_.Ruta().c_str(), MNT_DETACH);
}

bool DiscoPequeno::Llenar()
{
    const int fd = ::open((carpeta_ / "relleno").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> bloque(4096, 'x');
    // Whole pages first, then single bytes into whatever is left.
    while (::write(fd, bloque.data(), bloque.size()) > 0) {}
    while (::write(fd, bloque.data(), 1) > 0) {}
    // Only running out of space counts as full; any other write error gives false.
    const bool lleno = errno == ENOSPC;
    ::close(fd);
    return lleno;
}

void DiscoPequeno::Vaciar()
{
    std::error_code ec;
    std::filesystem::remove(carpeta_ / "relleno", ec);
}

bool DiscoPequeno::SoloLectura()
{
    return montado_ && ::mount(nullptr, carpeta_.Ruta().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                               opciones_.c_str()) == 0;
}
