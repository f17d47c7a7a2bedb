#include "plataforma/progreso.h"

void TextoEstado(std::string_view texto)
{
    if (ProveedorProgreso *p = Instalado<ProveedorProgreso>()) p->TextoEstado(texto);
}
void CursorOcupado(bool ocupado)
{
    if (ProveedorProgreso *p = Instalado<ProveedorProgreso>()) p->CursorOcupado(ocupado);
}
void MedidorProgreso(int porcentaje)
{
    if (ProveedorProgreso *p = Instalado<ProveedorProgreso>()) p->Medidor(porcentaje);
}

namespace atencion {
long long proxima = 0;
}

namespace {
int intervalo = IntervaloAtencionMs;
}

void FijarIntervaloAtencion(int ms)
{
    intervalo = ms < 0 ? 0 : ms;
    atencion::proxima = 0;
}

int IntervaloAtencion() { return intervalo; }

void AtenderEventos()
{
    if (ProveedorProgreso *p = Instalado<ProveedorProgreso>()) p->AtenderEventos();
    // Counted from the end of the pump: a long one (a repaint) does not shorten the work after it.
    atencion::proxima = atencion::RelojMs() + intervalo;
}
