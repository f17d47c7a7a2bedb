// The data frame on a data set of 10,000 session lines (over 200 groups, 400 teachers and 200
// rooms): the frame's creation (every working table filled from the arrays), Renumerar of the
// sessions table, and the commit of the sessions page. Each is printed in milliseconds; targets:
// Renumerar under 300 ms, the commit under 2 s. Runs offscreen in a temporary folder.
#include "datos/gui/MarcoDatos.h"
#include "datos_diez_mil.h"
#include "datos/renumerar.h"
#include "medida.h"
#include "motor/modelo.h"
#include "sesion_datos.h"

#include <cstdio>
#include <memory>

using medida::Ms;
using medida::Reloj;

int main(int argc, char **argv)
{
    SesionDatos sesion(argc, argv);
    if (!sesion.Lista()) return 1;
    {
        LlenarDiezMilLineas();

        auto t0 = Reloj::now();
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        std::printf("creation of the frame (10,000 lines)   %8.1f ms\n", Ms(t0));

        marco->IrAPagina(PaginaDatos::Asig);
        TTabla &asig = sesion.Modulo().TablaAsig;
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
    return 0;
}
