// Without the seams the upper layers install, the engine says so and refuses, instead of running
// on as if the missing part had nothing to do.
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "motor/avisos.h"
#include "motor/comprobaciones.h"
#include "motor/condiciones.h"
#include "motor/controlgen.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

using ServiciosMotor = PruebaMotor;

TEST_F(ServiciosMotor, SinLasComprobacionesDeDatosNoHayEjecucion)
{
    NumNomAsig = 1;
    MensajesGuionados mensajes;
    SinServicio<ComprobadorDatos> sin;
    EXPECT_EQ(HacerComprobaciones(), 0);
    EXPECT_TRUE(mensajes.Pregunto("ComprobadorDatos"));
    NumNomAsig = 0;
}

TEST_F(ServiciosMotor, SinLaTablaDeErroresElAvisoLoDice)
{
    MensajesGuionados mensajes;
    SinServicio<ReceptorErroresDatos> sin;
    AvisarErrorDatos("x", "ASIG", 0, -1);
    AnadirErrorDatos("y", "ASIG", 1, -1);
    EXPECT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_TRUE(mensajes.Pregunto("ReceptorErroresDatos"));
}

TEST_F(ServiciosMotor, SinLasOperacionesDeSolucionLoDice)
{
    MensajesGuionados mensajes;
    SinServicio<OperacionesSolucion> sin;
    HaySolucion = 1;
    DetectarMediasHoras();
    HaySolucion = 0;
    EXPECT_TRUE(mensajes.Pregunto("OperacionesSolucion"));
}

TEST_F(ServiciosMotor, ElDialogoSinLosServiciosDelArchivoLoDiceYUsaSuPropiaTabla)
{
    MensajesGuionados mensajes;
    SinServicio<ServiciosDatosGen> sin;
    TControlGenerar dialogo(RelojSistema());
    EXPECT_NE(dialogo.TablaConfGen, nullptr);
    EXPECT_TRUE(mensajes.Pregunto("ServiciosDatosGen"));
}
