// Whole "PonerTodas" runs on the synthetic schools, pinned: the timetable's fingerprint, the
// sessions placed and the start cells evaluated of each school, depth and engine. A change to the
// search that moves one of them changes what the program decides, whatever it was meant to do.

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "generacion_comun.h"
#include "carpeta_de_corrida.h"
#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "motor/cachebusqueda.h"
#include "motor/colocacion.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "plataforma/progreso.h"
#include "principal/archivodatos.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sintetica::Tamano;

struct CorridaFijada {
    Tamano escuela;
    int profundidad;
    bool avanzada;
    int colocadas;
    long long evaluaciones;
    std::uint64_t huella;
    int aulasPatron = 0;   // share of the lines on a two-room '*' room, percent
};

std::string Nombre(const CorridaFijada &c)
{
    const char *tamano = c.escuela == Tamano::S ? "S" : c.escuela == Tamano::M ? "M" : "L";
    return std::string(tamano) + "_profundidad" + std::to_string(c.profundidad) +
           (c.avanzada ? "_avanzada" : "_simple") +
           (c.aulasPatron ? "_patron" + std::to_string(c.aulasPatron) : "");
}

void PrintTo(const CorridaFijada &c, std::ostream *os) { *os << Nombre(c); }

// Both schools from seed 2026, every run with seed 2026; the last ones with 9 % of the lines on a
// '*' room, where choosing rooms is much of the search.
const CorridaFijada Corridas[] = {
    {Tamano::S, 2, false, 335, 1883, 0x67f544d514dfb963ull},
    {Tamano::S, 2, true, 335, 106375, 0x37390ca8691b1897ull},
    {Tamano::S, 3, false, 335, 1883, 0x67f544d514dfb963ull},
    {Tamano::S, 3, true, 335, 354122, 0x6b26b60e50d93887ull},
    {Tamano::M, 2, false, 998, 9142, 0x602e60e1078b0f06ull},
    {Tamano::M, 2, true, 998, 344146, 0xc28ea238404d5e16ull},
    {Tamano::M, 3, false, 998, 66464, 0x28546f63526707b0ull},
    {Tamano::M, 3, true, 998, 3961937, 0xd47bf37a4c240bc4ull},
    {Tamano::S, 3, false, 335, 1666, 0x80e50253420e0da3ull, 9},
    {Tamano::S, 3, true, 335, 342373, 0xa82eef0c9f503cd3ull, 9},
    {Tamano::M, 3, false, 1003, 75160, 0x77e502cdc1a888a7ull, 9},
    {Tamano::M, 4, false, 1003, 745429, 0x33a1ff01497b1bbbull, 9},
};

// The run state a program has at start, a working folder as the benchmark's and the real driver.
class HuellasFijadas : public PruebaMotor, public ::testing::WithParamInterface<CorridaFijada> {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        carpeta_.emplace();
        AjustesGenPrueba();
        motor_.emplace();
    }
    void TearDown() override
    {
        motor_.reset();
        carpeta_.reset();
    }

    // Writes the school and reads it back, as the benchmark and a user's data set come in, and runs
    // it with seed 2026 at the case's depth and engine.
    corrida::Resultado Correr(const CorridaFijada &c)
    {
        const std::string ruta = carpeta_->Ruta() + "/escuela.dat";
        EXPECT_EQ(sintetica::EscribirEscuela(ruta, 2026, c.escuela, c.aulasPatron), 1);
        VaciarDatos();
        VaciarSolucion(1);
        EXPECT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
        corrida::Ajustes ajustes;
        ajustes.profundidad = c.profundidad;
        ajustes.avanzada = c.avanzada;
        ajustes.semilla = 2026;
        return corrida::Ejecutar(ajustes);
    }

    std::optional<CarpetaDeCorrida> carpeta_;

private:
    std::optional<TMotorColocacion> motor_;
};

TEST_P(HuellasFijadas, LaCorridaDaLaMismaSolucion)
{
    const CorridaFijada &c = GetParam();
    const corrida::Resultado r = Correr(c);

    EXPECT_GT(r.anillosIntentados, 0);
    EXPECT_EQ(corrida::ContarColocacion().sesionesPuestas, c.colocadas);
    EXPECT_EQ(r.evaluaciones, c.evaluaciones);
    EXPECT_EQ(corrida::Huella(), c.huella) << std::hex << corrida::Huella();
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Escuelas, HuellasFijadas, ::testing::ValuesIn(Corridas),
                         [](const ::testing::TestParamInfo<CorridaFijada> &i) { return Nombre(i.param); });

// The window's events handled at every evaluation instead of on the pump's clock: the same
// timetable from the same evaluations, with both engines. What the engine decides does not hang
// on when the window is served.
class BombeoEnCadaEvaluacion : public HuellasFijadas {};

TEST_P(BombeoEnCadaEvaluacion, DaLaMismaSolucionQueConElReloj)
{
    const CorridaFijada &c = GetParam();
    FijarIntervaloAtencion(0);
    const corrida::Resultado r = Correr(c);
    EXPECT_EQ(r.evaluaciones, c.evaluaciones);
    EXPECT_EQ(corrida::Huella(), c.huella) << std::hex << corrida::Huella();
}

INSTANTIATE_TEST_SUITE_P(EscuelaMediana, BombeoEnCadaEvaluacion, ::testing::Values(Corridas[4], Corridas[5]),
                         [](const ::testing::TestParamInfo<CorridaFijada> &i) { return Nombre(i.param); });

// A chained run on a timetable with nothing left to place hands no ring to the driver and still
// ends as a run does (the benchmark must not take it for a run the checks refused).
class CorridaEncadenada : public HuellasFijadas {};

TEST_F(CorridaEncadenada, SinNadaQueColocarTermina)
{
    const corrida::Resultado primera = Correr(Corridas[2]);
    EXPECT_TRUE(primera.terminada);
    const corrida::Colocacion c = corrida::ContarColocacion();
    ASSERT_EQ(c.sesionesPuestas, c.sesiones);

    corrida::Ajustes luego;
    luego.modo = "PonerNoColocadas";
    luego.profundidad = 6;
    const corrida::Resultado r = corrida::Ejecutar(luego);
    EXPECT_EQ(r.anillosIntentados, 0);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(corrida::ContarColocacion().sesionesPuestas, c.sesiones);
}

// The search's caches checked against a fresh computation at every answer, over whole runs of the
// small school with both engines and of the schools with '*' rooms: no answer differs and the runs
// give their pinned timetables.
class CachesVerificadas : public HuellasFijadas {
protected:
    void SetUp() override
    {
        HuellasFijadas::SetUp();
        VerificarCachesBusqueda = true;
        FallosCachesBusqueda = 0;
    }
    void TearDown() override
    {
        VerificarCachesBusqueda = false;
        HuellasFijadas::TearDown();
    }
};

TEST_P(CachesVerificadas, CadaRespuestaGuardadaCoincideConLaFresca)
{
    const CorridaFijada &c = GetParam();
    Correr(c);
    EXPECT_EQ(FallosCachesBusqueda, 0);
    EXPECT_EQ(corrida::Huella(), c.huella) << std::hex << corrida::Huella();
}

INSTANTIATE_TEST_SUITE_P(EscuelaPequena, CachesVerificadas,
                         ::testing::Values(Corridas[2], Corridas[3], Corridas[9], Corridas[10]),
                         [](const ::testing::TestParamInfo<CorridaFijada> &i) { return Nombre(i.param); });

} // namespace
