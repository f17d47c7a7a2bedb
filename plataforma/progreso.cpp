#include "plataforma/progreso.h"

namespace {
ProveedorProgreso *proveedor = nullptr;
}

void EstablecerProveedorProgreso(ProveedorProgreso *p) { proveedor = p; }
ProveedorProgreso *ProveedorProgresoActual() { return proveedor; }

void TextoEstado(std::string_view texto) { if (proveedor) proveedor->TextoEstado(texto); }
void CursorOcupado(bool ocupado) { if (proveedor) proveedor->CursorOcupado(ocupado); }
void MedidorProgreso(int porcentaje) { if (proveedor) proveedor->Medidor(porcentaje); }
void AtenderEventos() { if (proveedor) proveedor->AtenderEventos(); }
