#pragma once
// Test output names the data frame's pages instead of their numbers.

#include "datos/paginasdatos.h"

#include <ostream>

inline void PrintTo(PaginaDatos p, std::ostream *os)
{
    static const char *const nombres[] = {"NomAsg", "Profes", "Grupos", "Aulas",   "Depart", "PGA",
                                          "Asig",   "AsigProf", "Conex", "ResPref", "Coment", "Ninguna"};
    const auto i = static_cast<unsigned>(p);
    if (i < std::size(nombres))
        *os << nombres[i];
    else
        *os << "PaginaDatos(" << i << ")";
}
