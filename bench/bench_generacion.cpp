// Runs the generation headless as a user does from the menus, with the user's settings (depth,
// engine, seed, the answer to the pre-run checks question), on a data-set file or a synthetic
// school, and prints what each run achieved: sessions and rings placed, pauses on unplaceable
// rings, wall and CPU time, time per ring (median, 95th percentile, most), start cells evaluated
// and evaluations per CPU second, the quality figures of the change valuation (gaps, teacher hours
// on prohibited cells 'x' and 'z', undesired cells, broken special conditions, teachers short of
// their fewest sessions, weighting, alternation), the occupancy check and a fingerprint of the
// timetable (the same seed gives the same fingerprint). When the checks refuse a run it prints the
// error rows that refused it. After a single run it times one regeneration after a small edit.
//
// Usage: bench_generacion <file.dat | S | M | L> [seed] [options]
//   -p N, --profundidad N   the depth slider, 1 to 6 (default 2)
//   --avanzada, --simple    the engine (default simple)
//   --sin-comprobar         answers No to the pre-run checks question (default Yes)
//   --luego MODE:N[:avanzada|:simple]
//                           then runs MODE at depth N on what the run before left, as a user does
//                           from the menus (repeatable), e.g. --luego PonerNoColocadas:6
//   --tabla [--hasta N]     runs the data set at depths 2 to N (default 5) with both engines,
//                           each from the data as read, and prints one table
//   --max-evaluaciones N    presses "Parar" after N evaluations and leaves the run there: runs
//                           too long to wait for are compared over the same first evaluations
//                           (the events are then handled at every evaluation)
//   --max-segundos S        presses "Parar" once the run has gone S seconds: a run too long to
//                           wait for, measured over its first seconds
//   --aulas-patron N        S, M or L with N % of the lines on a two-room '*' room pattern
//   S, M or L: the synthetic school of that size (seed 2026) is written to a temporary file first.
// The runs happen in a temporary working folder (tree files, weight set, error table, backup).

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "datos/tablasdatos.h"
#include "motor/colocacion.h"
#include "motor/criterios.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "programa/serviciosprograma.h"
#include "principal/tablastrabajo.h"
#include "principal/ventana.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

double PorSegundo(const corrida::Resultado &r) { return r.msCpu > 0 ? 1000.0 * r.evaluaciones / r.msCpu : 0.0; }

// Teacher hours on cells marked 'x' (weighed by the advanced engine) and 'z' (absolute), the
// teacher's week marks with his condition codes written over them.
struct HorasProhibidas {
    int x = 0, z = 0;
};

HorasProhibidas ContarProhibidas()
{
    HorasProhibidas h;
    const int celdas = NumDias * NumHoras * 2;
    for (int t = 0; t < NumProfes; ++t) {
        const TRecurso &p = Profes[t];
        if (p.ID == NINGUNO) continue;
        char marcas[NumCeldasSemana];
        std::memset(marcas, '.', sizeof marcas);
        std::memcpy(marcas, p.Cuadro, celdas);
        CondicionesAMarcas(marcas, p.Condiciones, 1);
        for (int c = 0; c < celdas; ++c) {
            if (p.Ocupacion[c] < 0) continue;
            h.x += marcas[c] == 'x';
            h.z += marcas[c] == 'z';
        }
    }
    h.x /= 2;   // cells are half hours
    h.z /= 2;
    return h;
}

// The figures of the change valuation over the timetable as it stands.
void Calidad()
{
    int huecos = 0, prefer = 0, especiales = 0, minSes = 0, ponder = 0, alter = 0;
    for (int t = 0; t < NumProfes; ++t) {
        if (Profes[t].ID == NINGUNO) continue;
        int h = 0, x = 0, p = 0;
        ContarHuecos(Profes, t, h, x, p);
        huecos += h / 2;
        prefer += p / 2;
        especiales += ContarCondEspeciales(Profes[t].Ocupacion, Profes[t].Condiciones);
        if (ComprobarMinSesProf(t, nullptr, -1, 1) == 0) ++minSes;
    }
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!Colocada(s)) continue;
        if (ComprobarPonderAlta(s, s.Inicio, 1) == 0) ++ponder;
        const int a = MedirAlternancia(s, s.Inicio, 2);
        if (a < 3) alter += 2 - a;   // 3: alternation does not apply to the session
    }
    const HorasProhibidas prohib = ContarProhibidas();
    std::printf("  huecos (horas)       %6d\n", huecos);
    std::printf("  horas en prohibidas  %6d 'x', %d 'z' (horas de profesor)\n", prohib.x, prohib.z);
    std::printf("  horas en no deseadas %6d\n", prefer);
    std::printf("  cond. especiales     %6d rotas\n", especiales);
    std::printf("  min. sesiones prof.  %6d profesores sin alcanzarlo\n", minSes);
    std::printf("  ponderacion          %6d sesiones fuera de sitio\n", ponder);
    std::printf("  alternancia          %6d (falta)\n", alter);
}

// The error table of the pre-run checks, in the working folder, installed as the data module's.
class TablaErrores {
public:
    explicit TablaErrores(const std::string &carpeta)
    {
        PrepararTabla(tabla_, carpeta, *BuscarEsquema("errores.dbf"));
        tabla_.CreateTable();
        tabla_.Open();
        TablasDatos t;
        t.Errores = &tabla_;
        t.EnComprobacion = &enComprobacion_;
        EstablecerTablasDatos(t);
    }
    ~TablaErrores() { EstablecerTablasDatos({}); }
    TablaErrores(const TablaErrores &) = delete;
    TablaErrores &operator=(const TablaErrores &) = delete;

    // Every row with a text, as "TABLA linea: TEXTO" (headers without a line).
    void Imprimir()
    {
        int n = 0;
        for (tabla_.First(); !tabla_.Eof(); tabla_.Next()) {
            const std::string texto = tabla_.FieldByName("TEXTO")->AsString();
            if (texto.empty()) continue;
            const int linea = tabla_.FieldByName("LINEA")->AsInteger();
            if (++n > 60) {
                std::printf("    ...\n");
                return;
            }
            if (linea >= 0)
                std::printf("    %-8s %5d: %s\n", tabla_.FieldByName("TABLA")->AsString().c_str(), linea + 1,
                            texto.c_str());
            else std::printf("    %s\n", texto.c_str());
        }
    }

private:
    TTabla tabla_;
    int enComprobacion_ = 0;
};

// A run that never handed a ring to the driver and never reached its end was refused before it
// started. One that reached its end without a ring to place (a chained mode with nothing left to
// do) is a success.
bool Rechazada(const corrida::Resultado &r, TablaErrores &errores)
{
    if (r.anillosIntentados > 0 || r.terminada) return false;
    std::printf("  la ejecucion no empezo; filas de la tabla de errores:\n");
    errores.Imprimir();
    return true;
}

void Regeneracion()
{
    MotorGeneracion *motor = Instalado<MotorGeneracion>();
    if (!motor) {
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
    const int res = motor->Regenerar();
    std::printf("regenerar tras una edicion: %.1f ms (%d), %zu fallos de ocupacion\n", Ms(t0, Reloj::now()), res,
                ComprobarOcupacion().size());
}

struct Opciones {
    std::string datos;
    corrida::Ajustes ajustes;
    std::vector<corrida::Ajustes> luego;   // chained runs
    bool tabla = false;
    int hasta = 5;
    int aulasPatron = 0;   // share of '*' room lines of a synthetic school, percent
};

// "MODE:N" or "MODE:N:avanzada|simple"; the seed and the checks answer come from the first run.
bool LeerEncadenada(const std::string &texto, const corrida::Ajustes &base, corrida::Ajustes &a)
{
    a = base;
    const auto p1 = texto.find(':');
    if (p1 == std::string::npos) return false;
    a.modo = texto.substr(0, p1);
    if (ModoDeNombre(a.modo) == ModoGeneracion::Ninguno) return false;
    const auto p2 = texto.find(':', p1 + 1);
    a.profundidad = std::atoi(texto.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1).c_str());
    if (p2 != std::string::npos) {
        const std::string motor = texto.substr(p2 + 1);
        if (motor != "avanzada" && motor != "simple") return false;
        a.avanzada = motor == "avanzada";
    }
    return a.profundidad >= 1 && a.profundidad <= 6;
}

bool LeerOpciones(int argc, char **argv, Opciones &o)
{
    int posicional = 0;
    std::vector<std::string> luego;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hayValor = i + 1 < argc;
        if ((a == "-p" || a == "--profundidad") && hayValor) o.ajustes.profundidad = std::atoi(argv[++i]);
        else if (a == "--avanzada") o.ajustes.avanzada = true;
        else if (a == "--simple") o.ajustes.avanzada = false;
        else if (a == "--sin-comprobar") o.ajustes.comprobar = false;
        else if (a == "--luego" && hayValor) luego.push_back(argv[++i]);
        else if (a == "--tabla") o.tabla = true;
        else if (a == "--max-evaluaciones" && hayValor) o.ajustes.maxEvaluaciones = std::atoll(argv[++i]);
        else if (a == "--max-segundos" && hayValor) o.ajustes.maxSegundos = std::atof(argv[++i]);
        else if (a == "--hasta" && hayValor) o.hasta = std::atoi(argv[++i]);
        else if (a == "--aulas-patron" && hayValor) o.aulasPatron = std::atoi(argv[++i]);
        else if (!a.empty() && a[0] != '-' && posicional == 0) o.datos = a, ++posicional;
        else if (!a.empty() && a[0] != '-' && posicional == 1)
            o.ajustes.semilla = static_cast<std::uint32_t>(std::strtoul(a.c_str(), nullptr, 10)), ++posicional;
        else return false;
    }
    for (const std::string &l : luego) {
        o.luego.emplace_back();
        if (!LeerEncadenada(l, o.ajustes, o.luego.back())) return false;
    }
    return posicional > 0 && o.ajustes.maxSegundos >= 0 && o.ajustes.profundidad >= 1 &&
           o.ajustes.profundidad <= 6 && o.hasta >= 2 &&
           o.hasta <= 6 && o.aulasPatron >= 0 && o.aulasPatron <= 100;
}

const char *Motor(const corrida::Ajustes &a) { return a.avanzada ? "avanzado" : "simple"; }

// One run with everything it achieved.
void Informe(const corrida::Ajustes &a, const corrida::Resultado &m)
{
    std::printf("%s, profundidad %d, motor %s, semilla %u%s%s\n", a.modo.c_str(), a.profundidad, Motor(a),
                a.semilla, a.comprobar ? "" : ", sin comprobaciones",
                Instalado<MotorGeneracion>() ? "" : " (sin motor de colocacion enlazado)");
    const corrida::Colocacion c = corrida::ContarColocacion();
    std::printf("  sesiones colocadas   %6d de %d\n", c.sesionesPuestas, c.sesiones);
    std::printf("  anillos colocados    %6d de %d\n", c.anillosPuestos, c.anillos);
    std::printf("  pausas               %6d\n", m.pausas);
    std::printf("  tiempo total         %9.1f ms, CPU %.1f ms\n", m.msPared, m.msCpu);
    std::printf("  por anillo           mediana %.3f ms, p95 %.3f ms, max %.3f ms (%zu anillos)\n",
                Percentil(m.msPorAnillo, 0.5), Percentil(m.msPorAnillo, 0.95), Percentil(m.msPorAnillo, 1.0),
                m.msPorAnillo.size());
    std::printf("  evaluaciones         %6lld, %.0f por segundo de CPU%s\n", m.evaluaciones, PorSegundo(m),
                m.parada ? " (parada al tope)" : "");
    std::printf("  mayor espera sin atender eventos: %.0f ms (objetivo: 100 ms como mucho), %.0f ms de CPU\n",
                m.msMayorEspera, m.msMayorEsperaCpu);
    Calidad();
    const auto fallos = ComprobarOcupacion();
    std::printf("  ocupacion            %s (%zu fallos)\n", fallos.empty() ? "correcta" : "INCORRECTA", fallos.size());
    for (std::size_t i = 0; i < fallos.size() && i < 5; ++i) std::printf("    %s\n", fallos[i].c_str());
    std::printf("  huella               %016llx\n", static_cast<unsigned long long>(corrida::Huella()));
}

// Depths 2 to hasta, both engines, each run from the data set as read: one row per run.
int Tabla(const Opciones &o, const std::string &ruta, TablaErrores &errores)
{
    std::printf("%s, semilla %u, \"%s\"\n", o.datos.c_str(), o.ajustes.semilla, o.ajustes.modo.c_str());
    std::printf("%4s %-8s %11s %12s %11s %11s %12s %9s %6s %5s %5s  %-16s\n", "prof", "motor", "colocadas",
                "evaluaciones", "pared ms", "CPU ms", "eval/s CPU", "espera ms", "de CPU", "'x'", "'z'", "huella");
    for (int p = 2; p <= o.hasta; ++p)
        for (bool avanzada : {false, true}) {
            if (!LeerArchivoDatos(ruta.c_str())) return 1;
            corrida::Ajustes a = o.ajustes;
            a.profundidad = p;
            a.avanzada = avanzada;
            const corrida::Resultado r = corrida::Ejecutar(a);
            if (Rechazada(r, errores)) return 1;
            const corrida::Colocacion c = corrida::ContarColocacion();
            const HorasProhibidas h = ContarProhibidas();
            std::printf("%4d %-8s %5d/%-5d %12lld %11.1f %11.1f %12.0f %9.0f %6.0f %5d %5d  %016llx%s\n", p, Motor(a),
                        c.sesionesPuestas, c.sesiones, r.evaluaciones, r.msPared, r.msCpu, PorSegundo(r),
                        r.msMayorEspera, r.msMayorEsperaCpu, h.x, h.z, static_cast<unsigned long long>(corrida::Huella()),
                        r.parada ? " (parada)" : "");
            std::fflush(stdout);
        }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    ServiciosPrograma servicios;
    Opciones o;
    if (!LeerOpciones(argc, argv, o)) {
        std::fprintf(stderr, "uso: bench_generacion <archivo.dat | S | M | L> [semilla] [-p profundidad] "
                             "[--avanzada] [--sin-comprobar] [--luego MODO:N[:avanzada|:simple]]... "
                             "[--tabla [--hasta N]] [--max-evaluaciones N] [--max-segundos S] [--aulas-patron N]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / ("bench_generacion_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const fs::path origen = fs::absolute(o.datos);
    fs::current_path(carpeta);
    CarpetaTrabajo = carpeta.string();
    if (!ReservarMemoria()) return 1;
    corrida::PrepararCarpeta(CarpetaTrabajo);
    TMotorColocacion motor;
    int resultado = 0;
    {
        TablaErrores errores(CarpetaTrabajo);
        std::string ruta;
        if (!sintetica::AbrirEscuela(o.datos, origen, carpeta, ruta, o.aulasPatron)) return 1;
        if (o.tabla) {
            resultado = Tabla(o, ruta, errores);
        } else {
            std::printf("%s\n", o.datos.c_str());
            const corrida::Resultado m = corrida::Ejecutar(o.ajustes);
            Informe(o.ajustes, m);
            if (Rechazada(m, errores)) resultado = 1;
            for (std::size_t i = 0; i < o.luego.size() && resultado == 0; ++i) {
                const corrida::Resultado r = corrida::Ejecutar(o.luego[i]);
                Informe(o.luego[i], r);
                if (Rechazada(r, errores)) resultado = 1;
            }
            if (resultado == 0 && o.luego.empty()) Regeneracion();
        }
    }
    LiberarMemoria();
    fs::current_path(fs::temp_directory_path());
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return resultado;
}
