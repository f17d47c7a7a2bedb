#pragma once
// A run's working folder for an engine test: while it lives, the current directory and the
// program's working folder are a temporary folder prepared as a run needs it; both are put back
// when it goes.

#include "bench/corrida_generacion.h"
#include "comun/carpeta_temporal.h"
#include "plataforma/archivos.h"

#include <filesystem>
#include <string>

class CarpetaDeCorrida {
public:
    CarpetaDeCorrida() : cwd_(std::filesystem::current_path().string()), carpetaTrabajo_(CarpetaTrabajo)
    {
        std::filesystem::current_path(carpeta_.Ruta());
        CarpetaTrabajo = carpeta_.Ruta();
        corrida::PrepararCarpeta(carpeta_.Ruta());
    }
    ~CarpetaDeCorrida()
    {
        CarpetaTrabajo = carpetaTrabajo_;
        std::filesystem::current_path(cwd_);
    }
    CarpetaDeCorrida(const CarpetaDeCorrida &) = delete;
    CarpetaDeCorrida &operator=(const CarpetaDeCorrida &) = delete;

    std::string Ruta() const { return carpeta_.Ruta(); }

private:
    std::string cwd_, carpetaTrabajo_;
    CarpetaTemporal carpeta_;
};
