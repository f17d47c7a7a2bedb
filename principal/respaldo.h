#pragma once
// The automatic backup: the data set in memory written to the backup file (NombreRespaldo +
// ".DAT" in the working folder) every MinutosRespaldo minutes, from the application's idle
// moments, while a data set is loaded. Writing the backup leaves the modified flags as they are.

#include <cstdint>
#include <functional>
#include <string>

// Seconds since 1970 from the system clock.
std::int64_t SegundosAhora();

// The backup clock the main window owns.
struct TRelojRespaldo {
    std::int32_t UltimoSegundo;           // last second an idle moment was seen
    std::int32_t UltimoRespaldo;          // time of the last backup
    std::function<std::int64_t()> Ahora;  // the clock; tests give their own

    explicit TRelojRespaldo(std::function<std::int64_t()> ahora = SegundosAhora);
};

// The step run at every idle moment: at most once per second, and only while a data set is
// loaded, writes the backup when more than MinutosRespaldo minutes have passed since the last
// one. A failed write has shown its message and is tried again after the next interval.
void RespaldoAutomatico(TRelojRespaldo &reloj);

// True when a backup name is a plain file name: not empty, without a folder part.
bool NombreRespaldoValido(const std::string &nombre);
