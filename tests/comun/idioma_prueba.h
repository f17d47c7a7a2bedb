#pragma once
// A language file written for one test and installed as the open one (IniIdioma) while the
// object lives; the one open before comes back when it goes, so a failed assertion leaves no
// dangling file behind for later tests.

#include "comun/carpeta_temporal.h"
#include "comun/fuentes.h"
#include "motor/traducir.h"
#include "plataforma/ini.h"

#include <filesystem>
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

// A copy of the language file the program ships installed as the open one while the object lives,
// so that a test sees each message as a user of the shipped file reads it.
class IdiomaEntregadoAbierto {
public:
    IdiomaEntregadoAbierto() : anterior_(IniIdioma)
    {
        std::filesystem::copy_file(RutaFuente("recursos/Castellano.IDI"), dir_ / "Castellano.IDI");
        ini_ = std::make_unique<ArchivoIni>(dir_ / "Castellano.IDI");
        IniIdioma = ini_.get();
    }
    ~IdiomaEntregadoAbierto() { IniIdioma = anterior_; }
    IdiomaEntregadoAbierto(const IdiomaEntregadoAbierto &) = delete;
    IdiomaEntregadoAbierto &operator=(const IdiomaEntregadoAbierto &) = delete;

private:
    CarpetaTemporal dir_;
    std::unique_ptr<ArchivoIni> ini_;
    ArchivoIni *anterior_;
};
