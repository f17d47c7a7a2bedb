#pragma once
// A session of the program on a school solved by a seeded "PonerTodas" run, for the benchmarks of
// the windows and prints: a fresh working folder (left and removed at the end), the program's
// services, data module and working tables, every view showing the whole day, and the teachers',
// groups' and rooms' tables loaded from the result.

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "datos/transferencias.h"
#include "motor/colocacion.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "programa/serviciosprograma.h"
#include "principal/tablastrabajo.h"
#include "principal/ventana.h"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class EscuelaResuelta {
public:
    // `datos`: S, M, L or a data-set file; `nombre` names the working folder.
    EscuelaResuelta(const char *nombre, const std::string &datos, std::uint32_t semilla)
    {
        namespace fs = std::filesystem;
        carpeta_ = fs::temp_directory_path() / (std::string(nombre) + "_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
        const fs::path origen = fs::absolute(datos);
        fs::current_path(carpeta_);
        CarpetaTrabajo = carpeta_.string();
        servicios_ = std::make_unique<ServiciosPrograma>();
        if (!ReservarMemoria()) return;
        PonerConfigPorDefecto(2);
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        corrida::PrepararCarpeta(CarpetaTrabajo);
        motor_ = std::make_unique<TMotorColocacion>();
        std::string ruta;
        if (!sintetica::AbrirEscuela(datos, origen, carpeta_, ruta)) return;
        for (TConfHorario &c : ConfHorarios) {
            c.HoraDesde = 1;
            c.HoraHasta = NumHoras;
        }
        corrida::Ajustes ajustes;
        ajustes.semilla = semilla;
        corrida::Ejecutar(ajustes);
        const corrida::Colocacion col = corrida::ContarColocacion();
        std::printf("%s, semilla %u: %d de %d sesiones colocadas; %d grupos, %d profesores, %d dias de %d horas\n",
                    datos.c_str(), semilla, col.sesionesPuestas, col.sesiones, NumGrupos, NumProfes, NumDias, NumHoras);
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
        ReorganizarAutomat = 0;
        lista_ = true;
    }
    ~EscuelaResuelta()
    {
        motor_.reset();
        modulo_.reset();
        servicios_.reset();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    EscuelaResuelta(const EscuelaResuelta &) = delete;
    EscuelaResuelta &operator=(const EscuelaResuelta &) = delete;

    bool Lista() const { return lista_; }
    const std::filesystem::path &Carpeta() const { return carpeta_; }

private:
    std::filesystem::path carpeta_;
    std::unique_ptr<ServiciosPrograma> servicios_;
    std::unique_ptr<TDataMod> modulo_;
    std::unique_ptr<TMotorColocacion> motor_;
    bool lista_ = false;
};

// The start of a benchmark on a solved school: Qt on the offscreen platform unless another is
// chosen, then the school the command line names: [S | M | L | file.dat] [seed], the L school and
// seed 2026 by default. A third argument, where a benchmark takes one, is a count.
class ArranqueEscuela {
public:
    // argc lives as long as the application does (Qt keeps a reference to it).
    ArranqueEscuela(const char *nombre, int &argc, char **argv)
        : app_(argc, argv), argc_(argc), argv_(argv),
          escuela_(nombre, argc > 1 ? argv[1] : "L",
                   argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 2026u)
    {
    }
    ArranqueEscuela(const ArranqueEscuela &) = delete;
    ArranqueEscuela &operator=(const ArranqueEscuela &) = delete;

    bool Lista() const { return escuela_.Lista(); }
    const EscuelaResuelta &Escuela() const { return escuela_; }
    // The count of the third argument, at least 1; `porDefecto` without one.
    int Veces(int porDefecto) const { return argc_ > 3 ? std::max(1, std::atoi(argv_[3])) : porDefecto; }

private:
    // Chooses the platform before the application starts.
    struct SinPantalla {
        SinPantalla()
        {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    } sinPantalla_;
    QApplication app_;
    int &argc_;
    char **argv_;
    EscuelaResuelta escuela_;
};
