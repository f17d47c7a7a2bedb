#include "motor/incidencias.h"

#include <gtest/gtest.h>

#include <string>

TEST(Incidencias, UnaPorLineaYRunYTextoDeDoscientosComoMucho)
{
    VaciarIncidencias();
    EXPECT_EQ(AnotarIncidencia(7, "primera"), 1);
    EXPECT_EQ(AnotarIncidencia(3, std::string(250, 'x')), 1);
    EXPECT_EQ(AnotarIncidencia(7, "segunda"), 0);
    const auto &filas = FilasIncidencias();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].NASIG, 7);
    EXPECT_EQ(filas[0].TEXTO, "primera");
    EXPECT_EQ(filas[1].NASIG, 3);
    EXPECT_EQ(filas[1].TEXTO.size(), 200u);

    VaciarIncidencias();   // a new run starts with no rows
    EXPECT_TRUE(FilasIncidencias().empty());
    EXPECT_EQ(AnotarIncidencia(7, "otra vez"), 1);
    VaciarIncidencias();
}
