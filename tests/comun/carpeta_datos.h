#pragma once
// A test in a fresh working folder: the current directory and CarpetaTrabajo point at it, a data
// module is made there and every working table is created empty; all is put back afterwards.
// Messages are recorded by a scripted fake.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/fila_tabla.h"
#include "plataforma/archivos.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PruebaCarpetaDatos : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta_.Ruta());
        anteriorTrabajo_ = CarpetaTrabajo;
        CarpetaTrabajo = carpeta_.Ruta();
        dm_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
    }
    void TearDown() override
    {
        dm_.reset();
        CarpetaTrabajo = anteriorTrabajo_;
        std::filesystem::current_path(anterior_);
    }

    using Valores = ValoresFila;
    static void EscribirFila(const std::string &carpeta, const char *tabla, const Valores &v)
    {
        ::EscribirFila(carpeta, tabla, v);
    }

    CarpetaTemporal carpeta_;
    std::filesystem::path anterior_;
    std::string anteriorTrabajo_;
    std::unique_ptr<TDataMod> dm_;
    MensajesGuionados mensajes_;
};
