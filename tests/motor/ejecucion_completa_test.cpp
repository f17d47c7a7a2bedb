// Whole "PonerTodas" runs, one table of (placement driver, school): the driver stand-in of the run
// fixture or the engine's own driver, on the tiny school's hand-laid stack (walked from its top)
// or on the synthetic small school (prepared by "&Generar": keys, checks, ordering, stack). The
// dialog's timer continues every run at each pause until the end.

#include "generacion_comun.h"

#include "bench/escuela_sintetica.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "principal/archivodatos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Conductor { Suplente, Motor };
enum class Escuela { PilaPequena, SinteticaS };

struct CasoEjecucion {
    Conductor conductor;
    Escuela escuela;
    int colocadasPorCiento;   // the least share of the sessions placed at the end
};

std::string Nombre(const CasoEjecucion &c)
{
    return std::string(c.conductor == Conductor::Motor ? "Motor" : "Suplente") +
           (c.escuela == Escuela::SinteticaS ? "_SinteticaS" : "_PilaPequena");
}

void PrintTo(const CasoEjecucion &c, std::ostream *os) { *os << Nombre(c); }

// The search pumps at every evaluation; the run's time goes by there, as it would on a real clock.
class BombeoConTiempo : public ProgresoGrabado {
public:
    explicit BombeoConTiempo(RelojFalso &r) : reloj(r) {}
    void AtenderEventos() override { reloj.t += 0.001; }
    RelojFalso &reloj;
};

class EjecucionCompleta : public PruebaGeneracion {
protected:
    // A stack of the tiny school: MAT 1A x3, LEN 1A x3, MAT 1B x4 and the '*' line ING 1A x2
    // (its teachers' subject 0) on top.
    void PilaPequena()
    {
        for (int i = 0; i < 3; ++i) Anillo(0);
        for (int i = 0; i < 3; ++i) Anillo(2);
        for (int i = 0; i < 4; ++i) Anillo(1);
        for (int i = 0; i < 2; ++i) Sesiones[Anillo(4)].AsigProf = 0;
    }

    // Runs "PonerTodas" on `escuela` to its end (or an hour of the fake clock).
    TControlGenerar &Ejecutar(Escuela escuela, std::uint32_t semilla = 2026)
    {
        BombeoConTiempo bombeo(reloj);
        FijarSemillaGen(semilla);
        if (escuela == Escuela::SinteticaS) {
            sintetica::CrearEscuela(2026, sintetica::Tamano::S);
            TControlGenerar &d = Dialogo("PonerTodas");
            d.EdTiempoParada = 0;
            d.BGenerarClick();
            EXPECT_GT(UltimaSesion, 100) << "the stack was prepared";
            EXPECT_EQ(SesionesActualizadas, 1);
            EXPECT_EQ(RehacerClaves, 1);
        } else {
            PilaPequena();
            TControlGenerar &d = Dialogo("PonerTodas");
            d.EdTiempoParada = 0;
            SesionEnCurso = UltimaSesion;
            EjecutarPonerTodas(d);
        }
        for (int s = 0; s < 3600 && !Terminada(); ++s) Esperar(1);
        return *dialogo;
    }

    std::vector<int> Inicios() const
    {
        std::vector<int> v;
        for (int i = 0; i <= UltimaSesion; ++i) v.push_back(Sesiones[i].Inicio);
        return v;
    }
};

class EjecucionCompletaTabla : public EjecucionCompleta,
                               public ::testing::WithParamInterface<CasoEjecucion> {};

} // namespace

TEST_P(EjecucionCompletaTabla, TerminaConLaOcupacionSanaYLaSolucionMarcada)
{
    const CasoEjecucion c = GetParam();
    if (c.conductor == Conductor::Motor) UsarMotorReal();
    TControlGenerar &d = Ejecutar(c.escuela);

    ASSERT_TRUE(Terminada());
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
    EXPECT_EQ(d.labSinColSes, std::to_string(ContarNoColocadas()));
    EXPECT_GE(Colocadas() * 100, (UltimaSesion + 1) * c.colocadasPorCiento);
    EXPECT_GT(Colocadas(), 0);
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_TRUE(archivos::Existe(RutaRespaldo()));
    // The stand-in places every ring of the tiny stack (one unit each) at its first try.
    if (c.conductor == Conductor::Suplente && c.escuela == Escuela::PilaPequena) {
        EXPECT_EQ(llamadas, UltimaSesion + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConductoresYEscuelas, EjecucionCompletaTabla,
    ::testing::Values(CasoEjecucion{Conductor::Suplente, Escuela::PilaPequena, 100},
                      CasoEjecucion{Conductor::Motor, Escuela::PilaPequena, 100},
                      CasoEjecucion{Conductor::Suplente, Escuela::SinteticaS, 1},
                      CasoEjecucion{Conductor::Motor, Escuela::SinteticaS, 90}),
    [](const ::testing::TestParamInfo<CasoEjecucion> &i) { return Nombre(i.param); });

TEST_F(EjecucionCompleta, ElMotorConLaMismaSemillaDaElMismoHorario)
{
    UsarMotorReal();
    Ejecutar(Escuela::SinteticaS, 11);
    const std::vector<int> primero = Inicios();
    // The close reads the parameters back (the review pass lowered the depth).
    dialogo->BSalirClick();
    Ejecutar(Escuela::SinteticaS, 11);
    EXPECT_EQ(Inicios(), primero);
    dialogo->BSalirClick();
    Ejecutar(Escuela::SinteticaS, 12);
    EXPECT_NE(Inicios(), primero);
}

// "&Parar" pressed while "&Generar" prepares the run (the checks handle the dialog's events):
// the walk does not begin behind the buttons of a stopped run, no automatic continuation
// follows, and the next "&Generar" starts the walk on the prepared stack.
TEST_F(EjecucionCompleta, PararMientrasSePreparaDetieneAntesDelPrimerAnillo)
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    TControlGenerar &d = Dialogo("PonerTodas");
    d.EdTiempoParada = 0;
    FijarIntervaloAtencion(0);
    struct PararAlPrimerBombeo : ProgresoGrabado {
        TControlGenerar *dialogo = nullptr;
        void AtenderEventos() override
        {
            if (++bombeos == 1) dialogo->BPararClick();
        }
    } bombeo;
    bombeo.dialogo = &d;
    d.BGenerarClick();
    ASSERT_GT(bombeo.bombeos, 0) << "the preparation never handled events";
    EXPECT_GT(UltimaSesion, 100) << "the stack was prepared";
    EXPECT_EQ(llamadas, 0);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_TRUE(d.BGenerar && d.BSalir);
    EXPECT_FALSE(d.BParar);
    Esperar(5);
    EXPECT_EQ(llamadas, 0);
    EXPECT_FALSE(Terminada());

    d.BGenerarClick();
    for (int s = 0; s < 3600 && !Terminada(); ++s) Esperar(1);
    EXPECT_TRUE(Terminada());
    EXPECT_GT(llamadas, 0);
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
}
