#pragma once
// What long operations need of the window around them: a status text (status panel 0), the busy
// cursor, the progress meter, and a pump that lets pending events run mid-operation. The GUI
// installs its implementation; with none installed every call does nothing, so the headless
// library runs alone, and tests install a recorder.

#include "plataforma/servicio.h"

#include <string_view>

#include <time.h>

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
void AtenderEventos();   // every pump goes through here, and sets the clock below going again

// The pump on a clock, for work on the GUI thread that runs long in many small steps (a search,
// the checks before a run): each step looks at a coarse clock (a few nanoseconds) and the
// events are handled only once IntervaloAtencionMs have passed since they last were, which
// keeps a window served several times a second for far less than handling them at every step.
constexpr int IntervaloAtencionMs = 20;

namespace atencion {
extern long long proxima;   // the clock's reading, in ms, from which the next pump falls due

inline long long RelojMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
} // namespace atencion

// The interval has passed since the last pump.
inline bool TocaAtenderEventos() { return atencion::RelojMs() >= atencion::proxima; }

// AtenderEventos once the interval has passed.
inline void AtenderEventosSiToca()
{
    if (TocaAtenderEventos()) AtenderEventos();
}

// The interval, IntervaloAtencionMs at start; 0 makes every step pump (tests that act on each
// pump set it).
void FijarIntervaloAtencion(int ms);
int IntervaloAtencion();

// Shows the busy cursor for its lifetime.
class CursorOcupadoMientras {
public:
    CursorOcupadoMientras() { CursorOcupado(true); }
    ~CursorOcupadoMientras() { CursorOcupado(false); }
    CursorOcupadoMientras(const CursorOcupadoMientras &) = delete;
    CursorOcupadoMientras &operator=(const CursorOcupadoMientras &) = delete;
};
