/*
 * Clears the state of the manual-editing commands that describes the solution in memory. The full
 * reset also clears the state the program keeps across data sets.
 */
#include "soluciones/reinicio.h"

#include "motor/regenerar.h"
#include "motor/reinicio.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/informe.h"
#include "soluciones/informessesiones.h"
#include "soluciones/intercambiar.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <algorithm>
#include <iterator>

void ReiniciarSoluciones()
{
    Diario.Vaciar();
    VaciarListaPermutar();
    // The proposed changes, the displaced lines and the session to put name sessions of the
    // solution replaced.
    ReiniciarColocacion();
    TextoAPoner = TTextoLibre{LIBRE, NINGUNO, NINGUNO, NINGUNO, {}};
    DescSesionEditada = TDescSesionEditada{{}, {}, {}, {}, {}, {}, {}, {}, {}, -1};
    ColocacionBloqueada = 0;
}

void ReiniciarTodoSoluciones()
{
    ReiniciarSoluciones();
    DatosIntercambio = TDatosIntercambio{};
    ClaveOrdenInforme.clear();
    // Every row of the all-entities view is zeroed and the count set to 0, so no rows stand until
    // a view is established again.
    std::fill(std::begin(FilasVista), std::end(FilasVista), 0);
    NumFilasVista = 0;
}
