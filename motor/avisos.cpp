#include "motor/avisos.h"

#include <utility>

namespace {
ReceptorErroresDatos Receptor;
}

void EstablecerReceptorErroresDatos(ReceptorErroresDatos receptor)
{
    Receptor = std::move(receptor);
}

void AvisarErrorDatos(const std::string &texto, const std::string &tabla, int linea, int item)
{
    if (Receptor) Receptor(texto, tabla, linea, item);
}
