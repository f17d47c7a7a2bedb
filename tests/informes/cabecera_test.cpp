#include "informes/cabecera.h"

#include "comun/carpeta_temporal.h"
#include "plataforma/archivos.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

namespace {

class CabeceraInformes : public ::testing::Test {
protected:
    void TearDown() override
    {
        RutaDatos.clear();
        NombreDatos.clear();
    }
    CarpetaTemporal dir;
};

TEST_F(CabeceraInformes, NombreDelConjuntoGuardadoYVacioSiNoLoEsta)
{
    RutaDatos.clear();
    EXPECT_EQ(TextoCabeceraInformes(), "");

    // A new data set has its path before it is ever written.
    RutaDatos = dir / "anonimo.dat";
    NombreDatos = "anonimo";
    EXPECT_EQ(TextoCabeceraInformes(), "");

    RutaDatos = dir / "Instituto \xC3\x91u.v2.dat";   // file names are UTF-8; the header is cp1252
    ASSERT_TRUE(archivos::EscribirTodo(RutaDatos, "x"));
    EXPECT_EQ(TextoCabeceraInformes(), "Instituto \xD1u.v2");
}

} // namespace
