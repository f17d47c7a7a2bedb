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

// With one subject name counted and no data checker installed, HacerComprobaciones returns 0 and
// raises a scripted question. NumNomAsig goes back to 0 at the end so the next test starts from
// empty data.
TEST_F(ServiciosMotor, SinLasComprobacionesDeDatosNoHayEjecucion)
{
    NumNomAsig = 1;
    MensajesGuionados mensajes;
    SinCostura<ComprobadorDatos> sin;
    EXPECT_EQ(HacerComprobaciones(), 0);
    EXPECT_TRUE(mensajes.Pregunto("las comprobaciones de datos"));
    NumNomAsig = 0;
}

// Without the checker, the warning call and the adding call each raise a question of their own, so
// exactly two are asked.
TEST_F(ServiciosMotor, SinLaTablaDeErroresElAvisoLoDice)
{
    MensajesGuionados mensajes;
    SinCostura<ComprobadorDatos> sin;
    AvisarErrorDatos("x", "ASIG", 0, -1);
    AnadirErrorDatos("y", "ASIG", 1, -1);
    EXPECT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_TRUE(mensajes.Pregunto("la tabla de errores"));
}

// HaySolucion is set only around the call and cleared after it, so the flag does not carry over
// into other tests.
TEST_F(ServiciosMotor, SinLasOperacionesDeSolucionLoDice)
{
    MensajesGuionados mensajes;
    SinCostura<OperacionesSolucion> sin;
    HaySolucion = 1;
    DetectarMediasHoras();
    HaySolucion = 0;
    EXPECT_TRUE(mensajes.Pregunto("las operaciones de la soluci\xF3n"));
}

// Even without the file's data services the dialog ends up with a non-null TablaConfGen of its
// own, and it reports the missing module.
TEST_F(ServiciosMotor, ElDialogoSinLosServiciosDelArchivoLoDiceYUsaSuPropiaTabla)
{
    MensajesGuionados mensajes;
    SinCostura<ServiciosDatosGen> sin;
    TControlGenerar dialogo(RelojSistema());
    EXPECT_NE(dialogo.TablaConfGen, nullptr);
    EXPECT_TRUE(mensajes.Pregunto("el m\xF3" "dulo de datos"));
}
