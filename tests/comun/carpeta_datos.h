#pragma once
// A test in a fresh working folder: the current directory and CarpetaTrabajo point at it, a data
// module is made there and every working table is created empty; all is put back afterwards.
// Messages are recorded by a scripted fake.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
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

    // Appends and posts a row of texts to the table `tabla` of `carpeta`, through a cursor of its
    // own (no data-module events).
    using Valores = std::vector<std::pair<const char *, std::string>>;
    static void EscribirFila(const std::string &carpeta, const char *tabla, const Valores &v)
    {
        TTabla t;
        t.SetDatabaseName(carpeta);
        t.SetTableName(tabla);
        t.Open();
        t.Append();
        for (const auto &[c, x] : v) t.FieldByName(c)->SetAsString(x);
        t.Post();
    }

    CarpetaTemporal carpeta_;
    std::filesystem::path anterior_;
    std::string anteriorTrabajo_;
    std::unique_ptr<TDataMod> dm_;
    MensajesGuionados mensajes_;
};
