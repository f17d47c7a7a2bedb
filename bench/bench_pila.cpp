// Times the preparation of a run on the synthetic schools: the generator, the ordering of the
// lines with the pre-run checks and their warning pass (Numerar) and the building of the session
// stack (Apilar). Usage: bench_pila [seed] (2026 by default). Each step prints its time and the
// stack's size. The cell pass of the checks sums the lines once per group, teacher and room, so
// Numerar grows faster than the school; the stack grows with the members.

#include "bench/escuela_sintetica.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "programa/serviciosprograma.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Reloj = std::chrono::steady_clock;

double Milisegundos(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

} // namespace

int main(int argc, char **argv)
{
    ServiciosPrograma servicios;
    const std::uint64_t semilla = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2026;
    if (!ReservarMemoria()) return 1;
    const struct {
        const char *nombre;
        sintetica::Tamano tamano;
    } tamanos[] = {{"S", sintetica::Tamano::S}, {"M", sintetica::Tamano::M}, {"L", sintetica::Tamano::L}};
    for (const auto &t : tamanos) {
        auto inicio = Reloj::now();
        const sintetica::Resumen r = sintetica::CrearEscuela(semilla, t.tamano);
        const double crear = Milisegundos(inicio);
        VaciarSolucion(1);
        EsPonerTodas = 1;   // the warning pass too; with no message box installed the answer is Yes
        inicio = Reloj::now();
        const int numerada = Numerar();
        const double numerar = Milisegundos(inicio);
        inicio = Reloj::now();
        const int apilada = numerada ? Apilar() : 0;
        const double apilar = Milisegundos(inicio);
        std::printf("%s: %d grupos, %d profesores, %d lineas, %d sesiones\n", t.nombre, r.grupos, r.profes,
                    r.lineas, r.sesiones);
        std::printf("  crear %8.1f ms   numerar %8.1f ms (%d)   apilar %8.1f ms (%d, %d miembros)\n", crear,
                    numerar, numerada, apilar, apilada, UltimaSesion + 1);
    }
    LiberarArraysTrabajo();
    LiberarMemoria();
    return 0;
}
