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
void AtenderEventos()
{
    if (ProveedorProgreso *p = Instalado<ProveedorProgreso>()) p->AtenderEventos();
}
