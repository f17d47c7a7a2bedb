// Times the merge of two solved L schools of the generator: the second school (another seed)
// follows the first in the day. Prints the time of reading both files, of merging them and of
// placing the merged solution, and how many sessions stayed placed. Target: under 1 s in all.
// Usage: bench_fusion [seed1 seed2].

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "motor/colocacion.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/fusion.h"
#include "programa/serviciosprograma.h"
#include "principal/ventana.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A solved L school of this seed, saved as `ruta`; its hours per day in `horas`.
bool Resolver(std::uint32_t semilla, const std::string &ruta, int &horas)
{
    sintetica::CrearEscuela(semilla, sintetica::Tamano::L);
    corrida::Ajustes ajustes;
    ajustes.semilla = semilla;
    corrida::Ejecutar(ajustes);
    const corrida::Colocacion c = corrida::ContarColocacion();
    std::printf("escuela L, semilla %u: %d de %d sesiones colocadas\n", semilla, c.sesionesPuestas,
                c.sesiones);
    horas = NumHoras;
    return EscribirArchivoDatos(ruta.c_str()) == 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::uint32_t s1 = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 2026;
    const std::uint32_t s2 = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 2027;
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / ("bench_fusion_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    fs::current_path(carpeta);
    CarpetaTrabajo = carpeta.string();
    if (!ReservarMemoria()) return 1;
    ServiciosPrograma servicios;
    corrida::PrepararCarpeta(CarpetaTrabajo);
    TMotorColocacion motor;

    fusion::Horarios h;
    h.ruta[0] = (carpeta / "primera.dat").string();
    h.ruta[1] = (carpeta / "segunda.dat").string();
    int horas1 = 0, horas2 = 0;
    if (!Resolver(s1, h.ruta[0], horas1) || !Resolver(s2, h.ruta[1], horas2)) return 1;
    h.comienzo[0] = 1;
    h.comienzo[1] = horas1 + 1;

    fusion::TiemposFusion t;
    if (!fusion::CombinarHorarios(h, &t)) {
        std::fprintf(stderr, "la fusion fue rechazada\n");
        return 1;
    }
    const corrida::Colocacion c = corrida::ContarColocacion();
    std::printf("combinado: %d dias de %d horas, %d lineas, %d de %d sesiones colocadas\n", NumDias,
                NumHoras, NumLineasAsig, c.sesionesPuestas, c.sesiones);
    std::printf("%-24s %10.1f ms\n", "lectura de los dos", t.lectura);
    std::printf("%-24s %10.1f ms\n", "fusion", t.fusion);
    std::printf("%-24s %10.1f ms\n", "colocacion", t.colocacion);
    std::printf("%-24s %10.1f ms\n", "total", t.lectura + t.fusion + t.colocacion);
    std::printf("ocupacion: %s\n", ComprobarOcupacion().empty() ? "correcta" : "CON FALLOS");
    fs::current_path(fs::temp_directory_path());
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    LiberarMemoria();
    return 0;
}
