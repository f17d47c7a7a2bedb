#include "motor/incidencias.h"

namespace {

std::vector<TIncidencia> filas;

} // namespace

void VaciarIncidencias() { filas.clear(); }

int AnotarIncidencia(int linea, const std::string &texto)
{
    for (const TIncidencia &f : filas)
        if (f.NASIG == linea) return 0;
    filas.push_back({linea, texto.substr(0, LongitudTextoIncidencia)});
    return 1;
}

const std::vector<TIncidencia> &FilasIncidencias() { return filas; }
