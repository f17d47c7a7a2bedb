#include "soluciones/reinicio.h"

#include "motor/regenerar.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/informe.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

void ReiniciarSoluciones()
{
    Diario.Vaciar();
    VaciarListaPermutar();
    SesionAPoner = -1;
    TextoAPoner = TTextoLibre{LIBRE, NINGUNO, NINGUNO, NINGUNO, {}};
    OrigenArrastre = TOrigenArrastre{};
    DescSesionEditada = TDescSesionEditada{{}, {}, {}, {}, {}, {}, {}, {}, {}, -1};
    ColocacionBloqueada = 0;
}
