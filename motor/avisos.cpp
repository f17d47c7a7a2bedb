#include "motor/avisos.h"

#include "motor/traducir.h"
#include "plataforma/mensajes.h"

namespace {
ReceptorErroresDatos *Receptor() { return Ranura<ReceptorErroresDatos>::Requerido("ReceptorErroresDatos"); }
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
    return Ranura<ComprobadorDatos>::Requerido("ComprobadorDatos");
}

void AvisarMemoriaInsuf(const char *Lugar)
{
    char texto[TamBufferMensaje];
    Traducir("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", texto);
    CajaMensaje(std::string(texto) + Lugar, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}
