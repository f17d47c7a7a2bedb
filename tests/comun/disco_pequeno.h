#pragma once
// A small file system of its own (a tmpfs mounted on a temporary folder) for tests that need a
// disk that fills up or turns read-only under a writer. Mounting needs root (or the capability to
// mount); where it is refused, Montado() is false and the test skips. Unmounted when it goes.

#include "comun/carpeta_temporal.h"

#include <cstddef>
#include <string>

class DiscoPequeno {
public:
    explicit DiscoPequeno(std::size_t kilobytes);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno &) = delete;
    DiscoPequeno &operator=(const DiscoPequeno &) = delete;

    bool Montado() const { return montado_; }
    const std::string &Ruta() const { return carpeta_.Ruta(); }
    std::string operator/(const std::string &nombre) const { return carpeta_ / nombre; }

    // Fills every free byte with a file named "relleno"; true when the disk is then full.
    bool Llenar();
    // Removes the filler again.
    void Vaciar();
    // Makes the whole file system read-only (even root cannot write then); true when it is.
    bool SoloLectura();

private:
    CarpetaTemporal carpeta_;
    std::string opciones_;
    bool montado_ = false;
};
