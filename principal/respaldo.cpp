/*
 * Runs the timed backup from idle calls: the clock is read each time, the work is done at most
 * once per second, and the data file is written to the backup path once the interval has passed
 * while data is loaded.
 */
#include "principal/respaldo.h"

#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"

#include <chrono>

std::int64_t SegundosAhora()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

TRelojRespaldo::TRelojRespaldo(std::function<std::int64_t()> ahora) : Ahora(std::move(ahora))
{
    // Both times start at construction, so the first backup comes one full interval later, not at
    // once.
    UltimoSegundo = UltimoRespaldo = static_cast<std::int32_t>(Ahora());
}

void RespaldoAutomatico(TRelojRespaldo &reloj)
{
    const auto ahora = static_cast<std::int32_t>(reloj.Ahora());
    if (ahora == reloj.UltimoSegundo) return;
    reloj.UltimoSegundo = ahora;
    if (!DatosCargados) return;
    // With MinutosRespaldo 5 and a backup at second 1000, the next comes at 1301 or later.
    if (ahora - reloj.UltimoRespaldo <= MinutosRespaldo * 60) return;
    reloj.UltimoRespaldo = ahora;
    EscribirArchivoDatos(RutaRespaldo().c_str());
}

bool NombreRespaldoValido(const std::string &nombre)
{
    return !nombre.empty() && nombre != "." && nombre != ".." &&
           nombre.find_first_of("/\\") == std::string::npos;
}
