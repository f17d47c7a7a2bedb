// The resets of the data-set files' and the data module's run state bring back exactly the state
// the program starts with: the values are taken before any test runs, changed, then reset.
#include "comun/estado_arranque.h"
#include "principal/reinicio.h"
#include "principal/serviciosmarco.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

namespace {

Estado Globales()
{
    return {Valor("DatosSinComprobar", DatosSinComprobar),
            Valor("SesionesModificadas", SesionesModificadas), Valor("RutaDatos", RutaDatos),
            Valor("NombreDatos", NombreDatos)};
}

const EstadoArranque &Arranque = EstadoArranque::Registrar(Globales);

// What a data set being edited leaves behind.
void Ensuciar()
{
    DatosSinComprobar = 0;
    SesionesModificadas = 1;
    RutaDatos = "/tmp/curso.dat";
    NombreDatos = "curso";
}

TEST(ReinicioPrincipal, ReiniciarPrincipalDevuelveElEstadoDelArranque)
{
    Ensuciar();
    ASSERT_NE(Arranque.Ahora(), Arranque.Inicial());
    ReiniciarPrincipal();
    Arranque.ComprobarComoAlArrancar();
}

// The flags go back to their start values; the data set's name is set by whoever replaces it.
TEST(ReinicioPrincipal, ReiniciarCambiosDatosDejaElNombreDelConjunto)
{
    Ensuciar();
    ReiniciarCambiosDatos();
    EXPECT_EQ(DatosSinComprobar, 1);
    EXPECT_EQ(SesionesModificadas, 0);
    EXPECT_EQ(RutaDatos, "/tmp/curso.dat");
    EXPECT_EQ(NombreDatos, "curso");
    ReiniciarPrincipal();
}

} // namespace
