#pragma once
// A fresh folder for a test, removed with everything in it when the object goes.

#include <filesystem>
#include <string>

class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal &) = delete;
    CarpetaTemporal &operator=(const CarpetaTemporal &) = delete;

    const std::string &Ruta() const { return ruta_; }
    std::string operator/(const std::string &nombre) const { return ruta_ + "/" + nombre; }

private:
    std::string ruta_;
};
