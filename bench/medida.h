#pragma once
// Timing helpers of the benchmarks: elapsed milliseconds and a percentile of a set of times; the
// bytes the process has read.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace medida {

using Reloj = std::chrono::steady_clock;

// Milliseconds since `desde`.
inline double Ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

// The value at fraction p (0 the least, 0.5 the median, 1 the most) of the times; 0 for none.
inline double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// Bytes this process has read through the system so far (rchar of /proc/self/io); -1 when the
// system does not tell.
inline long long BytesLeidos()
{
    std::ifstream io("/proc/self/io");
    std::string clave;
    long long valor = 0;
    while (io >> clave >> valor)
        if (clave == "rchar:") return valor;
    return -1;
}

// Milliseconds of processor time this process has used.
inline double MsProceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Runs `paso` `veces` times (given the run's number) and prints the median and the most of the
// elapsed and of the processor time, with the target, under `nombre` padded to `ancho`.
inline void MedirYMostrar(const char *nombre, int ancho, int veces, double objetivo,
                          const std::function<void(int)> &paso)
{
    std::vector<double> reloj, proceso;
    for (int i = 0; i < veces; ++i) {
        const auto t0 = Reloj::now();
        const double p0 = MsProceso();
        paso(i);
        reloj.push_back(Ms(t0));
        proceso.push_back(MsProceso() - p0);
    }
    std::printf("%-*s reloj   mediana %7.2f ms  max %7.2f ms  (objetivo < %.0f ms)\n", ancho, nombre,
                Percentil(reloj, 0.5), Percentil(reloj, 1), objetivo);
    std::printf("%-*s proceso mediana %7.2f ms  max %7.2f ms\n", ancho, "", Percentil(proceso, 0.5),
                Percentil(proceso, 1));
}

} // namespace medida
