#include "plataforma/servicio.h"

#include "comun/falsos.h"

#include <gtest/gtest.h>

namespace {

class Eco {
public:
    virtual ~Eco() = default;
    virtual int Valor() = 0;
};

class EcoFijo : public Instalado<Eco> {
public:
    explicit EcoFijo(int v) : v_(v) {}
    int Valor() override { return v_; }

private:
    int v_;
};

} // namespace

TEST(Servicio, UnaInstalacionDuraLoQueSuObjetoYDevuelveLaAnterior)
{
    EXPECT_EQ(Ranura<Eco>::Actual(), nullptr);
    {
        EcoFijo uno(1);
        EXPECT_EQ(Ranura<Eco>::Actual()->Valor(), 1);
        {
            EcoFijo dos(2);
            EXPECT_EQ(Ranura<Eco>::Actual()->Valor(), 2);
            {
                SinServicio<Eco> vacio;
                EXPECT_EQ(Ranura<Eco>::Actual(), nullptr);
            }
            EXPECT_EQ(Ranura<Eco>::Actual()->Valor(), 2);
        }
        EXPECT_EQ(Ranura<Eco>::Actual()->Valor(), 1);
    }
    EXPECT_EQ(Ranura<Eco>::Actual(), nullptr);
}

TEST(Servicio, UnServicioRequeridoQueFaltaLoDiceYDaNulo)
{
    MensajesGuionados mensajes;
    EXPECT_EQ(Ranura<Eco>::Requerido("Eco"), nullptr);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_TRUE(mensajes.Pregunto("Eco"));
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONSTOP));

    EcoFijo eco(7);
    EXPECT_EQ(Ranura<Eco>::Requerido("Eco"), &eco);
    EXPECT_EQ(mensajes.preguntas.size(), 1u) << "an installed service is not reported";
}
