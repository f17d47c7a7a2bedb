// The data frame on a data set of 10,000 session lines (over 200 groups, 400 teachers and 200
// rooms): the frame's creation (every working table filled from the arrays), Renumerar of the
// sessions table, and the commit of the sessions page. Each is printed in milliseconds; targets:
// Renumerar under 300 ms, the commit under 2 s. Runs offscreen in a temporary folder.
#include "datos/gui/MarcoDatos.h"
#include "datos_diez_mil.h"
#include "datos/renumerar.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/gui/serviciosprograma.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ServiciosPrograma servicios;
    QTemporaryDir carpeta;
    const auto anterior = std::filesystem::current_path();
    std::filesystem::current_path(carpeta.path().toStdString());
    if (!ReservarMemoria()) return 1;
    {
        TDataMod modulo;
        CrearTablasTrabajo();
        LlenarDiezMilLineas();

        auto t0 = Reloj::now();
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        std::printf("creation of the frame (10,000 lines)   %8.1f ms\n", Ms(t0));

        marco->IrAPagina(PaginaDatos::Asig);
        TTabla &asig = modulo.TablaAsig;
        OrdenarPor(asig, "PROF");
        t0 = Reloj::now();
        Renumerar(asig);
        std::printf("Renumerar of the sessions table         %8.1f ms  (target < 300 ms)\n", Ms(t0));

        OrdenarPor(asig, "GRUP");
        t0 = Reloj::now();
        marco->SalirPagina();
        std::printf("commit of the sessions page             %8.1f ms  (target < 2000 ms)\n", Ms(t0));
        marco.reset();
    }
    std::filesystem::current_path(anterior);
    return 0;
}
