// Slots handed to records a dialog appends: the lowest free one, never the same twice in one
// showing, given back when the record goes again.
#include "comun/escuela.h"
#include "intercambio/huecos.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Huecos : public PruebaMotor {};

TEST_F(Huecos, SaltaLosOcupadosYLosYaRepartidos)
{
    Profes[0].ID = 0;
    Profes[2].ID = 2;
    ReservaHuecos r = ReservaDe(Profes, MaxProfes);
    EXPECT_EQ(r.Tomar(), 1);
    EXPECT_EQ(r.Tomar(), 3);
    EXPECT_EQ(r.Tomar(), 4);
    EXPECT_EQ(r.NumReservados(), 3);
    EXPECT_EQ(r.Libres(), MaxProfes - 5);
    r.Soltar(3);
    r.Soltar(3);     // twice: the second is ignored
    r.Soltar(0);     // never handed out
    r.Soltar(-1);
    r.Soltar(MaxProfes);
    EXPECT_EQ(r.NumReservados(), 2);
    EXPECT_EQ(r.Tomar(), 3);
}

// Any number of records gets distinct slots, up to the capacity and no further.
TEST_F(Huecos, MilRegistrosEnMilHuecosDistintosYLuegoNinguno)
{
    Aulas[500].ID = 500;
    ReservaHuecos r = ReservaDe(Aulas, MaxAulas);
    EXPECT_TRUE(r.Caben(MaxAulas - 1));
    EXPECT_FALSE(r.Caben(MaxAulas));
    std::set<int> dados;
    for (int i = 0; i < MaxAulas - 1; ++i) {
        int h = r.Tomar();
        ASSERT_GE(h, 0);
        ASSERT_NE(h, 500);
        dados.insert(h);
    }
    EXPECT_EQ(dados.size(), size_t(MaxAulas - 1));
    EXPECT_EQ(r.Tomar(), -1);
    EXPECT_EQ(r.Libres(), 0);
}

TEST_F(Huecos, LineasPorSuAccesor)
{
    escuela::CrearEscuela();
    int ocupadas = 0;
    while (LineaAsig(ocupadas)->ID != NINGUNO) ++ocupadas;
    ReservaHuecos r = ReservaLineasAsig();
    EXPECT_EQ(r.Tomar(), ocupadas);
    EXPECT_EQ(r.Tomar(), ocupadas + 1);
}

} // namespace
