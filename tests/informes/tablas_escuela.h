#pragma once
// The tiny school (comun/escuela.h) loaded into the working tables the list prints read: names,
// teachers, groups, rooms, subject lines and teachers' subjects.

#include "comun/escuela.h"
#include "datos/transferencias.h"

inline void CargarTablasEscuela()
{
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    CargarTablaAsig();
    CargarTablaAsigProf();
}
