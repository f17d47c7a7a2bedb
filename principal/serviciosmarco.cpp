#include "principal/serviciosmarco.h"

int DatosSinComprobar = 1;
int SesionesModificadas = 0;
