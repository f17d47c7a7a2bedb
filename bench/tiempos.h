#pragma once
// Timing helpers shared by the benchmarks: the elapsed milliseconds since a moment, and a
// percentile of a set of times (0.5 the median, 1.0 the most).

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace tiempos {

using Reloj = std::chrono::steady_clock;

inline double Ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

inline double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

} // namespace tiempos
