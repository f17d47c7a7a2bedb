/*
 * Puts the engine's run state back to its program-start values, one part per function.
 * ReiniciarMotor chains them all: first it empties the data and the solution while their arrays
 * exist. Then it resets the week options, the data-set flags, the generation parameters and run,
 * and the placement state. Last it sets the advanced engine's weights.
 */
#include "motor/reinicio.h"

#include "motor/combinaciones.h"
#include "motor/generacion.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"

#include <algorithm>
#include <iterator>

void ReiniciarParametrosGenerales()
{
    NumDias = 5;
    NumHoras = 6;
    std::fill(std::begin(Cortes), std::end(Cortes), 0);
    MaxHorasProfDia = 5;
    MinHorasProfDia = 2;
    UsarMediasHoras = UsarVistaPrGrAs = UsarProfIndeterminado = UsarAulaIndeterminada = 0;
    UsarConexFlexibles = UsarMacrosPref = ImpedirCambiarNombres = 0;
    // With no cuts the day is one part.
    NumTramos = 1;
    LimitesTramo[0] = 0;
    // The single part begins at 0, and every limit slot after it is set to -1.
    std::fill(std::begin(LimitesTramo) + 1, std::end(LimitesTramo), -1);
}

void ReiniciarEstadoDatos()
{
    DatosCargados = DatosModificados = HaySolucion = SolucModificada = 0;
    SesionesActualizadas = HayErrores = 0;
    ComprobacionesActivas = 1;
    SesionesMitadHora = 0;
    RehacerClaves = 1;
    SesionActual = SesionEditada = TextoActual = TextoEditado = -1;
}

void ReiniciarColocacion()
{
    SesionAPoner = -1;
    std::fill(std::begin(SesionesDesplazadas), std::end(SesionesDesplazadas), -1);
    LimpiarCombinaciones(0);
    CombinacionActual = 0;
}

void ReiniciarMotor()
{
    // Nothing to empty before the arrays are allocated or after they are freed.
    if (Sesiones) {
        VaciarDatos();
        VaciarSolucion(1);
    }
    ReiniciarParametrosGenerales();
    ReiniciarEstadoDatos();
    ReiniciarParametrosGen();
    ReiniciarGeneracion();
    ReiniciarColocacion();
    // These are the advanced engine's default weights, and no reset function called above sets
    // them.
    PesoHuecos = 50;
    PesoProhib = 20;
    PesoPrefer = 10;
    PesoPonder = 5;
    PesoAlter = 50;
}
