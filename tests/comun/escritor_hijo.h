#pragma once
// A child process that writes over and over until it is killed, for the tests that kill a save
// at random moments. The parent gets the child's pid only once the child runs its first write,
// so the random wait before the kill falls on the writes themselves, not on the start of a
// process that a loaded machine (or a sanitizer's heavy fork) may take long to schedule.

#include "comun/como_usuario.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

inline pid_t EscritorHijo(const std::function<void(int vuelta)> &escribir)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return -1;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        const char listo = 1;
        (void)!::write(tubo[1], &listo, 1);
        ::close(tubo[1]);
        for (int i = 0;; ++i) escribir(i);
    }
    ::close(tubo[1]);
    char listo = 0;
    if (hijo > 0) (void)!::read(tubo[0], &listo, 1);
    ::close(tubo[0]);
    return hijo;
}

// Waits, at most `ms` milliseconds, until `carpeta` holds a temporary that is not among `antes`
// (the leftovers seen before the child started): one of the child's writes is then under way. A
// kill right after it falls while a temporary exists, however the machine schedules the child.
inline bool EsperarTemporalNuevo(const std::string &carpeta, const std::vector<std::string> &antes, int ms)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < fin) {
        for (const std::string &t : Temporales(carpeta))
            if (std::find(antes.begin(), antes.end(), t) == antes.end()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}
