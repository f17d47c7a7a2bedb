#pragma once
// A synthetic school (bench/escuela_sintetica.h) with a quick solution: the sessions stacked as a
// run stacks them and every ring put at the first cell that takes it, without a generation run.
// For tests that need many placed sessions; the program linking it links escuela_sintetica.

#include "bench/escuela_sintetica.h"
#include "motor/anillos.h"
#include "motor/modelo.h"
#include "motor/pila.h"

#include <cstdint>

// False when the stack could not be built.
inline bool PonerEscuelaSintetica(std::uint64_t semilla, sintetica::Tamano tamano)
{
    sintetica::CrearEscuela(semilla, tamano);
    VaciarSolucion(1);
    RehacerClaves = 1;
    if (Numerar() != 1 || Apilar() != 1) return false;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (s.Linea >= MaxLineasAsig || s.Inicio >= 0 || s.Posicion != 0) continue;
        for (int c = 0; c < CeldasEnUso(); c += 2)
            if (ColocarAnillo(i, c)) break;
    }
    return true;
}
