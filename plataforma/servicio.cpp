#include "plataforma/servicio.h"

#include "plataforma/mensajes.h"

#include <cstdio>
#include <string>

void AvisarCosturaAusente(const char *nombre)
{
    std::fprintf(stderr, "seltavio: no hay %s instalado; la operacion no se hace\n", nombre);
    CajaMensaje(std::string("Falta ") + nombre + ": la operaci\xF3n no se hace.", "Seltavio",
                MB_OK | MB_ICONSTOP);
}
