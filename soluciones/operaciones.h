#pragma once
// Operations on the one solution in memory that need no window.

#include "motor/condiciones.h"

// Releases every free text that starts outside the week in use, or in a cell where its owner
// (teacher, group or room) has a session; every release marks the solution modified. A released
// slot is zeroed, its owners NINGUNO and its cell LIBRE.
void ValidarTextosLibres();

// The operations the engine asks for (motor/condiciones.h), installed while the object lives. The
// program makes one at start-up, as does every test program.
class TOperacionesSolucion : public Instalado<OperacionesSolucion> {
public:
    void ValidarTextosLibres() override { ::ValidarTextosLibres(); }
};
