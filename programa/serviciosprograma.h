#pragma once
// Every seam the upper layers install for the lower ones: the data side (error table, data
// checks, transfers), the solution operations, the data-set file's services for a run and the
// reader of the older data-set files, installed while the object lives. The program makes one at start-up, before the data module;
// every test program and the benchmarks do the same. Headless, so the benchmarks use it too.

#include "datos/serviciosdatos.h"
#include "principal/antiguos.h"
#include "principal/serviciosprincipal.h"
#include "soluciones/operaciones.h"

struct ServiciosPrograma {
    TServiciosPrincipal principal;
    TLectorVersionAntigua versionesAntiguas;
    TServiciosDatos datos;
    TOperacionesSolucion soluciones;
};
