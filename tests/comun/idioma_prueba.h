#pragma once
// A language file written for one test and installed as the open one (IniIdioma) while the
// object lives; the one open before comes back when it goes, so a failed assertion leaves no
// dangling file behind for later tests.

#include "comun/carpeta_temporal.h"
#include "motor/traducir.h"
#include "plataforma/ini.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class IdiomaDePrueba {
public:
    // Keys and texts of section "Otros".
    explicit IdiomaDePrueba(std::initializer_list<std::pair<std::string, std::string>> otros)
        : ini_(std::make_unique<ArchivoIni>(dir_ / "Prueba.IDI")), anterior_(IniIdioma)
    {
        for (const auto &[clave, texto] : otros) ini_->EscribirCadena("Otros", clave, texto);
        IniIdioma = ini_.get();
    }
    ~IdiomaDePrueba() { IniIdioma = anterior_; }
    IdiomaDePrueba(const IdiomaDePrueba &) = delete;
    IdiomaDePrueba &operator=(const IdiomaDePrueba &) = delete;

private:
    CarpetaTemporal dir_;
    std::unique_ptr<ArchivoIni> ini_;
    ArchivoIni *anterior_;
};
