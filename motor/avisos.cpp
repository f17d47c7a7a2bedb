/*
 * Hands error rows and data-check requests to the data side installed through the service
 * registry, and shows memory warnings in a message box; when no data side is installed, the calls
 * add nothing.
 */
#include "motor/avisos.h"

#include "motor/traducir.h"
#include "plataforma/mensajes.h"

namespace {
ComprobadorDatos *Receptor() { return Requerido<ComprobadorDatos>("la tabla de errores"); }
} // namespace

void AnadirErrorDatos(const std::string &texto, const std::string &tabla, int linea, int item)
{
    if (auto *r = Receptor()) r->AnadirError(texto, tabla, linea, item);
}

void AvisarErrorDatos(const std::string &texto, const std::string &tabla, int linea, int item)
{
    if (auto *r = Receptor()) r->AvisarError(texto, tabla, linea, item);
}

ComprobadorDatos *Comprobador()
{
    return Requerido<ComprobadorDatos>("las comprobaciones de datos");
}

void AvisarMemoriaInsuf(const char *Lugar)
{
    // The place tag follows the looked-up text, as in "MEMORIA INSUFICIENTE EN RECURRE 2".
    CajaMensaje(TextoMensaje("SMemoriaInsuf", "MEMORIA INSUFICIENTE ") + Lugar, TituloAtencion,
                MB_OK | MB_ICONEXCLAMATION);
}
