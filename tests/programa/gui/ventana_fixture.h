#pragma once
// A main window started in an empty temporary folder, with scripted message boxes and common
// dialogs and the frames each test makes. The folder is the current directory while the window
// lives, as at a real start.

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/gui/dialogos_guionados.h"
#include "principal/Modulo.h"
#include "programa/FabricaMarcos.h"
#include "programa/Main.h"
#include "principal/reinicio.h"

#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

// The frames the window makes, as the test sets them; an unset maker makes none.
class MarcosPrueba : public Instalada<FabricaMarcos> {
public:
    TMarcoDatosBase *CrearMarcoDatos(QWidget *duena, int) override { return Datos ? Datos(qobject_cast<TMainForm *>(duena)) : nullptr; }
    TMarcoSolucBase *CrearMarcoSoluc(QWidget *duena) override { return Soluc ? Soluc(qobject_cast<TMainForm *>(duena)) : nullptr; }

    std::function<TMarcoDatosBase *(TMainForm *)> Datos;
    std::function<TMarcoSolucBase *(TMainForm *)> Soluc;
};

class VentanaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta.Ruta());
        ReiniciarPrincipal();
    }
    void TearDown() override
    {
        ventana.reset();
        ReiniciarPrincipal();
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
    DialogosGuionados dialogos;   // file, print and text dialogs: cancelled unless answered
    MarcosPrueba marcos;   // installed before the window and gone after it
    std::unique_ptr<TMainForm> ventana;

private:
    std::filesystem::path anterior_;
};

// The same window with the data module and the program's data frame, shown at 1200 x 900.
class VentanaConModulo : public VentanaPrueba {
protected:
    TMainForm &AbrirConModulo()
    {
        // The window and the data module of an earlier round go first, in that order; the engine
        // arrays the window allocates are let go before it does.
        ventana.reset();
        dm.reset();
        LiberarMemoria();
        TMainForm &v = Abrir();
        dm = std::make_unique<TDataMod>();
        marcos.Datos = [](TMainForm *duena) { return NuevoMarcoDatos(duena, duena->Tag); };
        v.resize(1200, 900);
        v.show();
        return v;
    }
    void TearDown() override
    {
        ventana.reset();
        dm.reset();
        VentanaPrueba::TearDown();
    }

    std::unique_ptr<TDataMod> dm;
};
