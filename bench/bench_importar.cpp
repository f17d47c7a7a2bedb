// The import of a 3,000-line school through the fake converter: the import wizard runs the
// converter, which writes the interchange tables; then the checks, the filling of the working
// tables, the data frame's store into the engine arrays (mode 1) and the ordering and stack of a
// new solution (Numerar, Apilar). Each step is printed in milliseconds; the target is under 2 s
// for the checks and everything after them. Runs offscreen in a temporary folder.
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/importacion.h"
#include "intercambio/tablasintercambio.h"
#include "medida.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"
#include "sesion_datos.h"

#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <sys/stat.h>

using medida::Ms;
using medida::Reloj;

int main(int argc, char **argv)
{
    SesionDatos sesion(argc, argv);
    const int lineas = argc > 1 ? std::atoi(argv[1]) : 3000;
    if (!sesion.Lista()) return 1;
    {
        const std::string dtemp = archivos::Unir(CarpetaTrabajo, "DTEMP");
        ::mkdir(dtemp.c_str(), 0700);
        std::filesystem::create_directory(archivos::Unir(CarpetaTrabajo, "trans"));
        std::filesystem::create_symlink(TRANSFORMADOR_FALSO, archivos::Unir(CarpetaTrabajo, "trans/TransDoviraDelphos"));
        ArchivoIni(archivos::Unir(CarpetaTrabajo, "Seltavio.ini")).EscribirCadena("Transformadores", "CarpetaTransformadores", "trans");
        ArchivoIni control(archivos::Unir(dtemp, "control.ini"));
        control.EscribirCadena("Control", "Accion", "tablas");
        control.EscribirEntero("Control", "Lineas", lineas);

        auto t0 = Reloj::now();
        {
            TFormAsistenteImportarDatos asistente;
            asistente.show();
            asistente.SetItemIndex(4);
            asistente.BSiguiente->click();
            if (!QTest::qWaitFor([&] { return !asistente.isVisible(); }, 120000)) return 1;
        }
        std::printf("converter writes %d lines and reports   %8.1f ms\n", lineas, Ms(t0));

        const auto inicio = Reloj::now();
        t0 = Reloj::now();
        const FalloImportacion fallo = ComprobarTablasGestion(dtemp);
        std::printf("checks of the interchange tables        %8.1f ms\n", Ms(t0));
        if (fallo.Hay()) {
            std::printf("refused: %s\n", TextoFallo(fallo).c_str());
            return 1;
        }
        VaciarDatos();
        VaciarSolucion(1);
        t0 = Reloj::now();
        ImportarCatalogos(dtemp);
        ImportarAsigt(dtemp);
        ImportarDiasHoras(dtemp);
        std::printf("working tables filled                   %8.1f ms\n", Ms(t0));
        t0 = Reloj::now();
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 1);
        std::printf("data frame stores them (mode 1)         %8.1f ms  (%d lines)\n", Ms(t0), NumLineasAsig);
        VaciarSolucion(0);
        t0 = Reloj::now();
        const int numerado = Numerar();
        std::printf("Numerar                                 %8.1f ms\n", Ms(t0));
        t0 = Reloj::now();
        const int apilado = numerado ? Apilar() : 0;
        std::printf("Apilar                                  %8.1f ms  (%d sessions)\n", Ms(t0), UltimaSesion + 1);
        std::printf("in all                                  %8.1f ms  (target < 2000 ms)%s\n", Ms(inicio),
                    numerado && apilado ? "" : "  -- the ordering or the stack failed");
        marco.reset();
    }
    return 0;
}
