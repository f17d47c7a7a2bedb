/*
 * Tests a per-interface service seam. An object deriving from Instalada is installed for its
 * lifetime, SinCostura installs an empty seam, and InstaladaDurante installs an object it does not
 * derive. Instalado returns the newest installation still alive, or null when there is none.
 * Requerido also reports a missing service with a stop-icon message, which MensajesGuionados
 * captures.
 */
#include "plataforma/servicio.h"

#include "comun/falsos.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Eco {
public:
    virtual ~Eco() = default;
    virtual int Valor() = 0;
};

// Installs itself through its Instalada base while alive; the fixed value lets each check tell
// installations apart.
class EcoFijo : public Instalada<Eco> {
public:
    explicit EcoFijo(int v) : v_(v) {}
    int Valor() override { return v_; }

private:
    int v_;
};

} // namespace

TEST(Servicio, UnaInstalacionDuraLoQueSuObjetoYDevuelveLaAnterior)
{
    EXPECT_EQ(Instalado<Eco>(), nullptr);
    {
        EcoFijo uno(1);
        EXPECT_EQ(Instalado<Eco>()->Valor(), 1);
        {
            EcoFijo dos(2);
            EXPECT_EQ(Instalado<Eco>()->Valor(), 2);
            {
                // The empty seam hides dos only until this scope ends.
                SinCostura<Eco> vacio;
                EXPECT_EQ(Instalado<Eco>(), nullptr);
            }
            EXPECT_EQ(Instalado<Eco>()->Valor(), 2);
        }
        EXPECT_EQ(Instalado<Eco>()->Valor(), 1);
    }
    EXPECT_EQ(Instalado<Eco>(), nullptr);
}

TEST(Servicio, UnServicioRequeridoQueFaltaLoDiceYDaNulo)
{
    MensajesGuionados mensajes;
    EXPECT_EQ(Requerido<Eco>("el eco"), nullptr);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_TRUE(mensajes.Pregunto("el eco"));
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONSTOP));

    EcoFijo eco(7);
    EXPECT_EQ(Requerido<Eco>("el eco"), &eco);
    EXPECT_EQ(mensajes.preguntas.size(), 1u) << "an installed service is not reported";
}

TEST(Servicio, UnObjetoAjenoSeInstalaSoloMientrasViveSuInstalacion)
{
    // Not derived from Instalada, so it is installed only through InstaladaDurante.
    struct EcoSuelto : Eco {
        int Valor() override { return 5; }
    } suelto;
    EcoFijo fijo(1);
    {
        InstaladaDurante<Eco> durante(&suelto);
        EXPECT_EQ(Instalado<Eco>(), &suelto);
    }
    EXPECT_EQ(Instalado<Eco>(), &fijo) << "the installation gives the seam back";

    {
        SinCostura<Eco> vacio;
        InstaladaDurante<Eco> durante(&suelto);
        EXPECT_EQ(Instalado<Eco>(), &suelto);
    }
    EXPECT_EQ(Instalado<Eco>(), &fijo);
}

// Installations that end out of order leave the stack: the seam never goes back to an object
// already destroyed (a fixture's fake outlived by a test's own, a window closed before a fake).
TEST(Servicio, UnaInstalacionQueTerminaFueraDeOrdenSaleDeLaPila)
{
    auto uno = std::make_unique<EcoFijo>(1);
    auto dos = std::make_unique<EcoFijo>(2);
    auto tres = std::make_unique<EcoFijo>(3);
    // With 1, 2 and 3 installed, removing 1 leaves 3 current; then 3 gives 2, and 2 gives null.
    uno.reset();
    EXPECT_EQ(Instalado<Eco>()->Valor(), 3);
    tres.reset();
    EXPECT_EQ(Instalado<Eco>()->Valor(), 2) << "back to the newest one alive";
    dos.reset();
    EXPECT_EQ(Instalado<Eco>(), nullptr) << "not the one destroyed first";

    auto vacio = std::make_unique<SinCostura<Eco>>();
    EcoFijo cuatro(4);
    // Removing the empty seam leaves cuatro, installed after it, current.
    vacio.reset();
    EXPECT_EQ(Instalado<Eco>()->Valor(), 4);
}
