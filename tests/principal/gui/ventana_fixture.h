#pragma once
// A main window started in an empty temporary folder, with scripted message boxes. The folder
// is the current directory while the window lives, as at a real start.

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "principal/gui/Main.h"

#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

class VentanaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta.Ruta());
        RutaDatos.clear();
    }
    void TearDown() override
    {
        ventana.reset();
        RutaDatos.clear();
        std::filesystem::current_path(anterior_);
    }
    // A window opened again replaces the one before, which goes first: its end frees the
    // engine arrays that the new one allocates.
    TMainForm &Abrir()
    {
        ventana.reset();
        ventana = std::make_unique<TMainForm>();
        ventana->FormActivate();
        return *ventana;
    }

    CarpetaTemporal carpeta;
    MensajesGuionados mensajes;
    std::unique_ptr<TMainForm> ventana;

private:
    std::filesystem::path anterior_;
};
