// The pump on a clock: long work calls it at every step, and the events are handled a few times
// a second rather than at every step.

#include "plataforma/progreso.h"

#include "comun/falsos.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Reloj = std::chrono::steady_clock;

// Calls the pump on the clock as fast as a loop can for `ms` of wall time; the calls made.
long long Trabajar(int ms)
{
    long long llamadas = 0;
    const Reloj::time_point fin = Reloj::now() + std::chrono::milliseconds(ms);
    while (Reloj::now() < fin) {
        AtenderEventosSiToca();
        ++llamadas;
    }
    return llamadas;
}

} // namespace

// Over 300 ms of steps the events are handled about every 20 ms (the clock reads in steps of a
// few ms): neither at every step nor never. With the interval at 0 every step handles them.
TEST(AtencionConReloj, LosEventosSeAtiendenCadaIntervaloYNoEnCadaPaso)
{
    ASSERT_EQ(IntervaloAtencion(), IntervaloAtencionMs);
    ProgresoGrabado progreso;
    AtenderEventos();   // the clock starts from a pump
    progreso.bombeos = 0;
    const long long llamadas = Trabajar(300);
    // A slow machine may hold the loop back, so only the bounds are firm: at most one pump per
    // interval less the clock's step, and at least a few in 300 ms.
    EXPECT_LE(progreso.bombeos, 300 / (IntervaloAtencionMs - 5) + 1);
    EXPECT_GE(progreso.bombeos, 3);
    EXPECT_GT(llamadas, 100LL * progreso.bombeos);

    FijarIntervaloAtencion(0);
    progreso.bombeos = 0;
    for (int i = 0; i < 50; ++i) AtenderEventosSiToca();
    EXPECT_EQ(progreso.bombeos, 50);
    FijarIntervaloAtencion(IntervaloAtencionMs);
}

// Any pump, not only the clock's, starts the interval again; once it has passed without one the
// next step pumps.
TEST(AtencionConReloj, CualquierBombeoReiniciaElIntervalo)
{
    ProgresoGrabado progreso;
    FijarIntervaloAtencion(60000);
    EXPECT_TRUE(TocaAtenderEventos());   // no pump yet since the interval was set
    AtenderEventos();
    EXPECT_FALSE(TocaAtenderEventos());

    FijarIntervaloAtencion(IntervaloAtencionMs);
    AtenderEventos();
    const Reloj::time_point fin = Reloj::now() + std::chrono::milliseconds(IntervaloAtencionMs + 10);
    while (Reloj::now() < fin) {}
    EXPECT_TRUE(TocaAtenderEventos());
    AtenderEventosSiToca();
    EXPECT_EQ(progreso.bombeos, 3);
}
