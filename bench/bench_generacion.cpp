// Times a whole "PonerTodas" run, headless, on a data-set file, with a fixed seed, and prints what
// it achieved: sessions and rings placed, pauses on unplaceable rings, wall time in total and per
// ring (median, 95th percentile, most), evaluations of start cells, the quality figures of the
// change valuation (gaps, prohibited and undesired cells taken, broken special conditions,
// teachers short of their fewest sessions, weighting, alternation), the occupancy check and a
// fingerprint of the timetable (the same seed gives the same fingerprint). Then it times one
// regeneration after a small edit (a line moved to another room).
//
// Usage: bench_generacion <file.dat | S | M | L> [seed]
//   S, M or L: the synthetic school of that size (seed 2026) is written to a temporary file first.
// The run happens in a temporary working folder (tree files, weight set, backup file).

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "motor/arbolcondiciones.h"
#include "motor/colocacion.h"
#include "motor/controlgen.h"
#include "motor/criterios.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "plataforma/progreso.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/gui/serviciosprograma.h"
#include "principal/ventana.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde, Reloj::time_point hasta)
{
    return std::chrono::duration<double, std::milli>(hasta - desde).count();
}

double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

bool Real(const TSesion &s) { return s.Linea >= 0 && s.Linea < MaxLineasAsig; }

void Colocacion()
{
    const corrida::Colocacion c = corrida::ContarColocacion();
    std::printf("  sesiones colocadas   %6d de %d\n", c.sesionesPuestas, c.sesiones);
    std::printf("  anillos colocados    %6d de %d\n", c.anillosPuestos, c.anillos);
}

// The figures of the change valuation over the timetable as it stands.
void Calidad()
{
    int huecos = 0, prohib = 0, prefer = 0, especiales = 0, minSes = 0, ponder = 0, alter = 0;
    for (int t = 0; t < NumProfes; ++t) {
        if (Profes[t].ID == NINGUNO) continue;
        int h = 0, x = 0, p = 0;
        ContarHuecos(Profes, t, h, x, p);
        huecos += h / 2;
        prohib += x / 2;
        prefer += p / 2;
        especiales += ContarCondEspeciales(Profes[t].Ocupacion, Profes[t].Condiciones);
        if (ComprobarMinSesProf(t, nullptr, -1, 1) == 0) ++minSes;
    }
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!Real(s) || s.Inicio < 0) continue;
        if (ComprobarPonderAlta(s, s.Inicio, 1) == 0) ++ponder;
        const int a = MedirAlternancia(s, s.Inicio, 2);
        if (a < 3) alter += 2 - a;   // 3: alternation does not apply to the session
    }
    std::printf("  huecos (horas)       %6d\n", huecos);
    std::printf("  horas en prohibidas  %6d\n", prohib);
    std::printf("  horas en no deseadas %6d\n", prefer);
    std::printf("  cond. especiales     %6d rotas\n", especiales);
    std::printf("  min. sesiones prof.  %6d profesores sin alcanzarlo\n", minSes);
    std::printf("  ponderacion          %6d sesiones fuera de sitio\n", ponder);
    std::printf("  alternancia          %6d (falta)\n", alter);
}

void Regeneracion()
{
    const auto &regenerar = MotorGeneracion().Regenerar;
    if (!regenerar) {
        std::printf("regenerar tras una edicion: no disponible (sin regeneracion enlazada)\n");
        return;
    }
    // A small edit: the first line with a concrete room takes the next room.
    for (int l = 0; l < NumLineasAsig; ++l) {
        TLineaAsig &la = LineasAsig[l];
        if (la.ID == NINGUNO || !EsValido(la.IdAula) || NumAulas < 2) continue;
        la.IdAula = (la.IdAula + 1) % NumAulas;
        std::snprintf(la.AULA, sizeof la.AULA, "%s", Aulas[la.IdAula].ABREV);
        break;
    }
    SesionesActualizadas = 0;
    const auto t0 = Reloj::now();
    const int res = regenerar();
    std::printf("regenerar tras una edicion: %.1f ms (%d), %zu fallos de ocupacion\n", Ms(t0, Reloj::now()), res,
                ComprobarOcupacion().size());
}

struct Opciones {
    std::string datos;
    corrida::Ajustes ajustes;
};

bool LeerOpciones(int argc, char **argv, Opciones &o)
{
    int posicional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hayValor = i + 1 < argc;
        if ((a == "-p" || a == "--profundidad") && hayValor) o.ajustes.profundidad = std::atoi(argv[++i]);
        else if (a == "--avanzada") o.ajustes.avanzada = true;
        else if (a == "--simple") o.ajustes.avanzada = false;
        else if (a == "--sin-comprobar") o.ajustes.comprobar = false;
        else if (!a.empty() && a[0] != '-' && posicional == 0) o.datos = a, ++posicional;
        else if (!a.empty() && a[0] != '-' && posicional == 1)
            o.ajustes.semilla = static_cast<std::uint32_t>(std::strtoul(a.c_str(), nullptr, 10)), ++posicional;
        else return false;
    }
    return posicional > 0 && o.ajustes.profundidad >= 1 && o.ajustes.profundidad <= 6;
}

} // namespace

int main(int argc, char **argv)
{
    ServiciosPrograma servicios;
    Opciones o;
    if (!LeerOpciones(argc, argv, o)) {
        std::fprintf(stderr, "uso: bench_generacion <archivo.dat | S | M | L> [semilla] [-p profundidad] "
                             "[--avanzada] [--sin-comprobar]\n");
        return 2;
    }
    const corrida::Ajustes &ajustes = o.ajustes;
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / ("bench_generacion_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const fs::path origen = fs::absolute(o.datos);
    fs::current_path(carpeta);
    CarpetaTrabajo = carpeta.string();
    if (!ReservarMemoria()) return 1;
    corrida::PrepararCarpeta(CarpetaTrabajo);
    InstalarDriverColocacion();

    std::string ruta = origen.string();
    sintetica::Tamano tamano;
    if (sintetica::LeerTamano(o.datos, tamano)) {
        ruta = (carpeta / ("escuela_" + o.datos + ".dat")).string();
        if (!sintetica::EscribirEscuela(ruta, 2026, tamano)) return 1;
    }
    if (!LeerArchivoDatos(ruta.c_str())) {
        std::fprintf(stderr, "no se pudo leer %s\n", ruta.c_str());
        return 1;
    }

    const corrida::Resultado m = corrida::Ejecutar(ajustes);

    std::printf("%s, semilla %u, profundidad %d, motor %s%s\n", o.datos.c_str(), ajustes.semilla,
                ajustes.profundidad, ajustes.avanzada ? "avanzado" : "simple",
                MotorGeneracion().ColocarAnilloGen ? "" : " (sin motor de colocacion enlazado)");
    Colocacion();
    std::printf("  pausas               %6d\n", m.pausas);
    std::printf("  tiempo total         %9.1f ms (CPU %.1f ms)\n", m.msPared, m.msCpu);
    std::printf("  por anillo           mediana %.3f ms, p95 %.3f ms, max %.3f ms (%zu anillos)\n",
                Percentil(m.msPorAnillo, 0.5), Percentil(m.msPorAnillo, 0.95), Percentil(m.msPorAnillo, 1.0),
                m.msPorAnillo.size());
    std::printf("  evaluaciones         %6lld (%.0f por segundo)\n", m.evaluaciones,
                m.msCpu > 0 ? 1000.0 * m.evaluaciones / m.msCpu : 0.0);
    Calidad();
    const auto fallos = ComprobarOcupacion();
    std::printf("  ocupacion            %s (%zu fallos)\n", fallos.empty() ? "correcta" : "INCORRECTA", fallos.size());
    for (std::size_t i = 0; i < fallos.size() && i < 5; ++i) std::printf("    %s\n", fallos[i].c_str());
    std::printf("  huella               %016llx\n", static_cast<unsigned long long>(corrida::Huella()));
    Regeneracion();

    LiberarMemoria();
    fs::current_path(fs::temp_directory_path());
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return 0;
}
