#pragma once
// What long operations need of the window around them: a status text (status panel 0), the busy
// cursor, the progress meter, and a pump that lets pending events run mid-operation. The GUI
// installs its implementation; with none installed every call does nothing, so the headless
// library runs alone, and tests install a recorder.

#include "plataforma/servicio.h"

#include <string_view>

class ProveedorProgreso {
public:
    virtual ~ProveedorProgreso() = default;
    virtual void TextoEstado(std::string_view texto) = 0;   // cp1252; "" clears the panel
    virtual void CursorOcupado(bool ocupado) = 0;
    virtual void Medidor(int porcentaje) = 0;              // 0..100
    virtual void AtenderEventos() = 0;                     // pumps pending events
};

// Implementations install through plataforma/servicio.h: Instalada<ProveedorProgreso>, or
// InstaladaDurante<ProveedorProgreso> for one owned elsewhere.

void TextoEstado(std::string_view texto);
void CursorOcupado(bool ocupado);
void MedidorProgreso(int porcentaje);
void AtenderEventos();

// Shows the busy cursor for its lifetime.
class CursorOcupadoMientras {
public:
    CursorOcupadoMientras() { CursorOcupado(true); }
    ~CursorOcupadoMientras() { CursorOcupado(false); }
    CursorOcupadoMientras(const CursorOcupadoMientras &) = delete;
    CursorOcupadoMientras &operator=(const CursorOcupadoMientras &) = delete;
};
