#include "principal/serviciosmarco.h"

int DatosSinComprobar = 1;
int SesionesModificadas = 0;

namespace {
ServiciosMarcoDatos *instalado = nullptr;
}

void EstablecerServiciosMarcoDatos(ServiciosMarcoDatos *s) { instalado = s; }

ServiciosMarcoDatos *ServiciosMarco() { return instalado; }
