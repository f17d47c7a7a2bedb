/*
 * Tells the user that a named service is missing, with one line on stderr and a stop box saying
 * the operation was not done.
 */
#include "plataforma/servicio.h"

#include "plataforma/mensajes.h"

#include <cstdio>
#include <string>

void AvisarServicioAusente(std::string_view servicio)
{
    const std::string texto = "Falta una parte del programa: " + std::string(servicio) +
                              ". La operaci\xF3n no se ha hecho.";
    std::fprintf(stderr, "Seltavio: missing service: %.*s\n", static_cast<int>(servicio.size()),
                 servicio.data());
    CajaMensaje(texto, "Error", MB_OK | MB_ICONSTOP);
}
