#include "datos/mensajeserror.h"

#include "datos/Error.h"
#include "motor/traducir.h"

#include <cstdio>

namespace {

// Whether every conversion of the format is a plain %d (flags and a width allowed), at most three
// of them, "%%" standing for itself.
bool FormatoSeguro(const char *f)
{
    int conversiones = 0;
    for (const char *p = f; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ 0#", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p != 'd' || ++conversiones > 3) return false;
    }
    return true;
}

} // namespace

std::string TextoError(const char *Clave, const char *Defecto, int a, int b, int c)
{
    Traducir(Clave, Defecto, BufferMensaje);
    const char *formato = FormatoSeguro(BufferMensaje) ? BufferMensaje : Defecto;
    char texto[AnchoTextoError * 2 + 1];
    std::snprintf(texto, sizeof texto, formato, a, b, c);
    return texto;
}

std::string TextoCabecera(const char *Clave, const char *Defecto)
{
    Traducir(Clave, Defecto, BufferMensaje);
    return BufferMensaje;
}
