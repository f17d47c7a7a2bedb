#pragma once
// A session of the program for the data frame's benchmarks: Qt on the offscreen platform, the
// program's services, a temporary working folder that is the current directory while the session
// lives, the engine arrays, and the data module with its working tables created empty. The data
// module goes first at the end, then the previous current directory comes back and the folder is
// removed.

#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "programa/serviciosprograma.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

class SesionDatos {
public:
    // argc lives as long as the application does (Qt keeps a reference to it).
    SesionDatos(int &argc, char **argv) : app_(argc, argv)
    {
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta_.path().toStdString());
        if (!ReservarMemoria()) return;
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
    }
    ~SesionDatos()
    {
        modulo_.reset();
        std::filesystem::current_path(anterior_);
    }
    SesionDatos(const SesionDatos &) = delete;
    SesionDatos &operator=(const SesionDatos &) = delete;

    // False when the engine arrays could not be allocated: nothing else was made.
    bool Lista() const { return modulo_ != nullptr; }
    TDataMod &Modulo() { return *modulo_; }

private:
    // Chooses the platform before the application starts.
    struct SinPantalla {
        SinPantalla() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } sinPantalla_;
    QApplication app_;
    ServiciosPrograma servicios_;
    QTemporaryDir carpeta_;
    std::filesystem::path anterior_;
    std::unique_ptr<TDataMod> modulo_;
};
