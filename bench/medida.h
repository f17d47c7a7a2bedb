#pragma once
// Timing helpers of the benchmarks: elapsed milliseconds and a percentile of a set of times.

#include <algorithm>
#include <chrono>
#include <cstddef>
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

} // namespace medida
