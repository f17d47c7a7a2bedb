/*
 * Sends every message box to the installed ProveedorMensajes; with none installed, returns the
 * answer of the first button.
 */
#include "plataforma/mensajes.h"

int RespuestaPorDefecto(unsigned flags)
{
    // Only the low four bits select the button set; OK/Cancel and unknown sets answer IDOK.
    switch (flags & 0x0F) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

int CajaMensaje(std::string_view texto, std::string_view titulo, unsigned flags)
{
    if (ProveedorMensajes *p = Instalado<ProveedorMensajes>()) return p->Mostrar(texto, titulo, flags);
    return RespuestaPorDefecto(flags);
}

void MostrarMensaje(std::string_view texto)
{
    CajaMensaje(texto, "Seltavio", MB_OK);
}
