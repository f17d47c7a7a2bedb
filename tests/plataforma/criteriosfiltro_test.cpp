/*
 * Checks that filter criteria turn into conditions and back for each match type, case setting and
 * range, and that blank criteria give nothing.
 */
#include "plataforma/criteriosfiltro.h"

#include <gtest/gtest.h>

// Each way of asking becomes one clause and comes back from it; criteria that ask nothing give
// no clause.
TEST(CriteriosFiltro, IdaYVueltaDeCadaForma)
{
    using T = TTipoCoincidencia;
    struct Caso {
        CriterioFiltro criterio;
        bool empieza, contiene, sinMayusculas, rango;
    };
    // Comienzo maps to empieza, Cualquiera to contiene, and sensibleMayusculas to its inverse,
    // sinMayusculas. A range ignores tipo and valor, so the last case's Cualquiera and its text
    // leave no trace, and a range with one end filled is still kept.
    const Caso casos[] = {
        {{"A", T::Exacta, false, false, "x"}, false, false, true, false},
        {{"A", T::Exacta, true, false, "x"}, false, false, false, false},
        {{"A", T::Comienzo, false, false, "x"}, true, false, true, false},
        {{"A", T::Cualquiera, true, false, "x"}, false, true, false, false},
        {{"A", T::Exacta, false, true, "", "1", ""}, false, false, true, true},
        {{"A", T::Cualquiera, false, true, "ignored", "", "9"}, false, false, true, true},
    };
    for (const Caso &c : casos) {
        const auto f = CondicionesDeCriterios({c.criterio});
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].empieza, c.empieza);
        EXPECT_EQ(f[0].contiene, c.contiene);
        EXPECT_EQ(f[0].sinMayusculas, c.sinMayusculas);
        EXPECT_EQ(f[0].rango, c.rango);
        // A range condition carries its lower end, desde, in valor, even when that end is empty.
        EXPECT_EQ(f[0].valor, c.rango ? c.criterio.desde : c.criterio.valor);
        const auto vuelta = CriteriosDeCondiciones(f);
        ASSERT_EQ(vuelta.size(), 1u);
        EXPECT_EQ(vuelta[0].porRango, c.criterio.porRango);
        EXPECT_EQ(vuelta[0].sensibleMayusculas, c.criterio.sensibleMayusculas);
        if (c.rango) {
            EXPECT_EQ(vuelta[0].desde, c.criterio.desde);
            EXPECT_EQ(vuelta[0].hasta, c.criterio.hasta);
        } else {
            EXPECT_EQ(vuelta[0].tipo, c.criterio.tipo);
            EXPECT_EQ(vuelta[0].valor, c.criterio.valor);
        }
    }
    // A blank value, or a range whose ends are blank or empty, asks nothing.
    const std::vector<CriterioFiltro> vacios = {{"A", T::Exacta, false, false, "  "},
                                                {"B", T::Exacta, false, true, "x", " ", ""}};
    EXPECT_TRUE(CondicionesDeCriterios(vacios).empty());
}
