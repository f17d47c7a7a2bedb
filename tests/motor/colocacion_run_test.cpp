// The ring placement driver inside a whole run, through the headless dialog.

#include "comun/falsos.h"
#include "generacion_comun.h"
#include "motor/colocacion.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A pump that runs `accion` once, at its n-th call (the dialog's buttons act there).
class BombeoConAccion : public ProgresoGrabado {
public:
    void AtenderEventos() override
    {
        ProgresoGrabado::AtenderEventos();
        if (bombeos == en && accion) accion();
    }
    int en = 1;
    std::function<void()> accion;
};

class ColocacionEnEjecucion : public PruebaGeneracion {
protected:
    void SetUp() override
    {
        PruebaGeneracion::SetUp();
        UsarMotorReal();
        // The search handles events at every evaluation: the user's click arrives at the pump
        // the test names.
        FijarIntervaloAtencion(0);
    }
    // A stack of the tiny school: MAT 1A x3, LEN 1A x3, MAT 1B x4 and the '*' line ING 1A x2
    // (its teachers' subject 0) on top.
    void Pila()
    {
        for (int i = 0; i < 3; ++i) Anillo(0);
        for (int i = 0; i < 3; ++i) Anillo(2);
        for (int i = 0; i < 4; ++i) Anillo(1);
        for (int i = 0; i < 2; ++i) Sesiones[Anillo(4)].AsigProf = 0;
    }
    // The walk from the top, then "&Generar" after every pause, as the dialog's timer would.
    void Ejecutar(TControlGenerar &d)
    {
        SesionEnCurso = UltimaSesion;
        EjecutarPonerTodas(d);
        for (int i = 0; i < 50 && !Terminada() && EstadoGen == GenParar && !ParadoPorUsuario; ++i)
            d.BGenerarClick();
    }
};

TEST_F(ColocacionEnEjecucion, TrasUnaParadaDelUsuarioNoSeMuestraElAvisoDeNoColocable)
{
    Pila();
    TControlGenerar &d = Dialogo("PonerTodas");
    BombeoConAccion bombeo;
    bombeo.en = 3;
    bombeo.accion = [&d] { d.BPararClick(); };
    SesionEnCurso = UltimaSesion;
    EjecutarPonerTodas(d);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_EQ(ParadoPorUsuario, 1);
    EXPECT_EQ(d.labTextoGen.find("NO PUEDO"), std::string::npos) << d.labTextoGen;
    EXPECT_EQ(MarcaPausa, 0);   // no automatic continuation either
    EXPECT_TRUE(ComprobarOcupacion().empty());
    // "&Generar" goes on with the run; the ring in hand is retried by the review pass.
    bombeo.accion = nullptr;
    ParadoPorUsuario = 0;
    d.BGenerarClick();
    EXPECT_TRUE(Terminada());
    EXPECT_EQ(ContarNoColocadas(), 0);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(ColocacionEnEjecucion, UnAnilloSinSitioMuestraElAvisoYLaPausa)
{
    // LUIS may teach nowhere: his lines cannot be placed.
    std::memset(Profes[escuela::LUIS].Cuadro, 'z', NumCeldasSemana);
    Pila();
    TControlGenerar &d = Dialogo("PonerTodas");
    SesionEnCurso = UltimaSesion;
    EjecutarPonerTodas(d);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_NE(d.labTextoGen.find("NO PUEDO COLOCAR"), std::string::npos) << d.labTextoGen;
    EXPECT_NE(d.labTextoGen.find("LUIS"), std::string::npos) << d.labTextoGen;
    EXPECT_TRUE(d.BGenerar);
    EXPECT_FALSE(d.BParar);
}

} // namespace

namespace {

TEST_F(ColocacionEnEjecucion, LaRelajacionPruebaCadaNivelEnTodasLasProfundidadesYLaPonderacionAlFinal)
{
    std::memset(Profes[escuela::LUIS].Cuadro, 'z', NumCeldasSemana);
    const int r = Anillo(2);   // LEN 1A, LUIS: no cell anywhere
    TControlGenerar &d = Dialogo("PonerTodas");
    std::vector<std::string> barridos;   // pond alter contig prefer depth, per sweep
    d.AlRepintar = [&](Repintado c) {
        if (c == Repintado::labProhib)
            barridos.push_back(d.labPond + d.labAlter + d.labContig + d.labPrefer + d.labPot);
    };
    struct Caso {
        int pond, alter, contig, prefer, min, potencia;
        std::size_t barridos;
    };
    const Caso casos[] = {{1, 2, 2, 1, 1, 2, 72 * 2}, {0, 0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 0, 1, 1}};
    for (const Caso &k : casos) {
        barridos.clear();
        PonderIni = k.pond;
        AlterIni = k.alter;
        ContigIni = k.contig;
        PreferIni = k.prefer;
        PonderFin = AlterFin = ContigFin = PreferFin = 0;
        MinSesProf = k.min;
        Potencia = k.potencia;
        EstadoGen = GenCorriendo;
        EXPECT_EQ(ColocarSimple(r, -1), ResultadoColocacion::NoColocado);
        ASSERT_EQ(barridos.size(), k.barridos);
        EXPECT_EQ(barridos.back(), "NNNN" + std::to_string(k.potencia));
    }
    // The first case: every depth before a criterion is relaxed, weighting relaxed last.
    barridos.clear();
    PonderIni = PreferIni = MinSesProf = 1;
    AlterIni = ContigIni = 2;
    Potencia = 2;
    ColocarSimple(r, -1);
    ASSERT_EQ(barridos.size(), 144u);
    EXPECT_EQ(barridos[0], "SSSS1");
    EXPECT_EQ(barridos[1], "SSSS2");
    EXPECT_EQ(barridos[2], "SSSS1");   // the fewest-sessions level relaxed first
    EXPECT_EQ(barridos[4], "SSSN1");
    for (std::size_t i = 0; i < 144; ++i) EXPECT_EQ(barridos[i][0], i < 72 ? 'S' : 'N') << i;
    EXPECT_EQ(Sesiones[r].Inicio, LIBRE);
}

} // namespace
