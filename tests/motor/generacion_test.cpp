// The generation run driven headless: the walk of each mode, pauses and continuations by the
// dialog's timer, stops, skips, the review pass and the end of a run.

#include "generacion_comun.h"

#include "motor/anillos.h"
#include "motor/colocacion.h"
#include "motor/incidencias.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "plataforma/archivos.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"

#include <gtest/gtest.h>

using namespace escuela;

namespace {
// Line numbers of the tiny school. A ring belongs to one line, and rings of the same line are
// twins of each other, as LosGemelosDeUnAnilloImposibleSePasanPorAlto relies on.
constexpr int LineaMat1A = 0, LineaMat1B = 1, LineaLen1A = 2, LineaLen1B = 3;
} // namespace

// --- Pauses, stops, skips ------------------------------------------------------------------------

TEST_F(PruebaGeneracion, UnAnilloImposiblePausaYElTemporizadorContinua)
{
    // One case of the pause: the mode, the pause in seconds set on the dialog, and two tick counts
    // that bracket the moment the timer goes on.
    struct Caso {
        const char *modo;
        int parada;
        int sinContinuar;   // seconds after which the run is still paused
        int continuada;     // seconds after which it has continued
    };
    // For a pause of p seconds, the run is still paused after p ticks and has gone on after p + 1.
    // With a pause of 0, for example, one tick is enough.
    const Caso casos[] = {
        {"PonerNoColocadas", 10, 10, 11},
        {"PonerNoColocadas", 0, 0, 1},
        {"PonerNoColocadas", 75, 75, 76},   // a pause of more than a minute
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.parada);
        // Each case starts from a fresh fixture, with a new folder, no rings and the default
        // settings, so nothing carries over from the previous case.
        PruebaGeneracion::TearDown();
        PruebaGeneracion::SetUp();
        // The walk goes from the highest ring down: y goes in, x is refused and pauses the run,
        // and b and a wait below the pause.
        const int a = Anillo(LineaMat1A), b = Anillo(LineaMat1A), x = Anillo(LineaLen1A), y = Anillo(LineaLen1B);
        (void)a;
        (void)y;
        // Without a solution in memory the dialog closes instead of running (see
        // SinSolucionEnMemoriaElDialogoSeCierra).
        HaySolucion = 1;
        imposibles = {x};
        TControlGenerar &d = Dialogo(c.modo);
        d.EdTiempoParada = c.parada;
        d.BGenerarClick();
        EXPECT_EQ(d.labTextoGen, "NO PUEDO COLOCAR");
        // During the pause the generate button stays enabled, so the user may go on before the
        // timer does.
        EXPECT_TRUE(d.BGenerar);
        EXPECT_EQ(Sesiones[b].Inicio, LIBRE);   // below the pause
        Esperar(c.sinContinuar);
        EXPECT_EQ(Sesiones[b].Inicio, LIBRE);
        Esperar(c.continuada - c.sinContinuar);
        // One tick past the pause the walk resumes at b and then places a, so the run reaches its
        // end.
        EXPECT_GE(Sesiones[b].Inicio, 0);
        EXPECT_TRUE(Terminada());
        EXPECT_EQ(Sesiones[x].Inicio, LIBRE);
        // The refused ring is left out and counted as the one session not placed.
        EXPECT_EQ(d.labSinColSes, "1");
    }
}

// In a move mode the pause setting of 30 is not used: the first tick still finds the run paused
// and the second goes on.
TEST_F(PruebaGeneracion, EnUnModoMoverLaPausaEsDeUnSegundo)
{
    const int a = Anillo(LineaMat1A), b = Anillo(LineaMat1B);
    // Both rings are placed and flagged with mark bit 2, the mark that MoverMarcadas moves.
    Poner(a, 0);
    Poner(b, 4);
    Sesiones[a].Marcas |= 2;
    Sesiones[b].Marcas |= 2;
    HaySolucion = 1;
    imposibles = {b};
    TControlGenerar &d = Dialogo("MoverMarcadas");
    d.EdTiempoParada = 30;
    d.BGenerarClick();
    EXPECT_EQ(d.labTextoGen, "NO PUEDO MOVER");
    // A refused move is undone: b returns to its base at 4 rather than being left free.
    EXPECT_EQ(Sesiones[b].Inicio, 4);   // put back where it was
    EXPECT_EQ(Sesiones[a].Inicio, 0);
    Esperar(1);
    EXPECT_EQ(Sesiones[a].Inicio, 0);
    Esperar(1);
    EXPECT_NE(Sesiones[a].Inicio, 0);
    EXPECT_GE(Sesiones[a].Inicio, 0);
    EXPECT_TRUE(Terminada());
}

TEST_F(PruebaGeneracion, TrasPararNoHayContinuacionAutomatica)
{
    const int a = Anillo(LineaMat1A), b = Anillo(LineaLen1B), c = Anillo(LineaLen1A);
    HaySolucion = 1;
    TControlGenerar &d = Dialogo("PonerNoColocadas");
    d.EdTiempoParada = 0;
    // durante runs before each ring as the search would, so pressing stop here arrives while b is
    // in hand.
    durante = [&](int r) {
        if (r == b) d.BPararClick();   // pressed while the search pumps
    };
    d.BGenerarClick();
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_TRUE(d.BGenerar);
    // c, the top ring, was placed before the stop, and b, the ring in hand, was not.
    EXPECT_GE(Sesiones[c].Inicio, 0);
    EXPECT_EQ(Sesiones[b].Inicio, LIBRE);
    // Ten minutes of ticks bring no continuation after a stop, unlike the pause after a refused
    // ring.
    Esperar(600);
    EXPECT_EQ(Sesiones[b].Inicio, LIBRE);
    EXPECT_FALSE(Terminada());
    durante = nullptr;
    d.BGenerarClick();   // the user goes on below the ring in hand, which stays out as one not placed
    EXPECT_EQ(Sesiones[b].Inicio, LIBRE);
    EXPECT_GE(Sesiones[a].Inicio, 0);
    EXPECT_TRUE(Terminada());
}

TEST_F(PruebaGeneracion, ElTiempoLimiteSaltaElAnilloSoloConUnAnilloEnMano)
{
    struct Caso {
        int limite;      // minutes
        int noSalta;     // seconds on the ring without a skip
    };
    // The limit is in minutes and the skip comes at limit × 60 seconds of one ring: 1 → 60 and 90
    // → 5400.
    for (const Caso &c : {Caso{1, 60}, Caso{90, 5400}}) {
        SCOPED_TRACE(c.limite);
        PruebaGeneracion::TearDown();
        PruebaGeneracion::SetUp();
        const int a = Anillo(LineaMat1A), b = Anillo(LineaLen1A);
        HaySolucion = 1;
        TControlGenerar &d = Dialogo("PonerNoColocadas");
        d.EdTiempoMaxSesion = c.limite;
        // The global limit is set as well as the dialog's box, so the run uses the same value
        // whichever one it reads.
        TiempoMaxSesion = c.limite;
        // Before any run the limit does not apply, whatever the session clock shows.
        Esperar(c.noSalta + 120);
        // The extra 120 seconds on the idle timer go past the limit without any run started, and
        // nothing is skipped.
        EXPECT_EQ(EstadoGen, GenCorriendo);
        EXPECT_TRUE(d.BGenerar);

        // The loop ticks the clock one second at a time while b is in hand. It stops when the run
        // leaves GenCorriendo, or 10 seconds past the limit as a bound if no skip ever comes.
        int segundosEnMano = 0;
        durante = [&](int r) {
            if (r != b) return;
            while (EstadoGen == GenCorriendo && segundosEnMano < c.noSalta + 10) {
                reloj.t += 1;
                ++segundosEnMano;
                d.Timer1Timer();
            }
        };
        d.BGenerarClick();
        EXPECT_EQ(regeneraciones, 1);   // the first press started the run afresh
        // The skip happens at exactly the limit. For 1 minute the loop leaves after 60 ticks, not
        // 70.
        EXPECT_EQ(segundosEnMano, c.noSalta);   // plus the half second the search took first
        EXPECT_EQ(d.labTextoGen, "NO PUEDO COLOCAR");
        EXPECT_EQ(Sesiones[b].Inicio, LIBRE);
        durante = nullptr;
        // The skip then pauses like a refused ring, and 11 ticks go one past the fixture's
        // 10-second pause, so a is placed.
        Esperar(11);
        EXPECT_GE(Sesiones[a].Inicio, 0);
        EXPECT_TRUE(Terminada());
    }
}

TEST_F(PruebaGeneracion, SinMemoriaEnLaBusquedaLaEjecucionSeDetieneSinTerminar)
{
    const int a = Anillo(LineaMat1A), b = Anillo(LineaLen1A);
    HaySolucion = 1;
    TControlGenerar &d = Dialogo("PonerNoColocadas");
    durante = [&](int r) {
        if (r != b) return;
        // GenSaltar together with SesionAbandonada is how the search reports that it ran out of
        // memory on the ring in hand.
        EstadoGen = GenSaltar;
        SesionEnCurso = SesionAbandonada;
    };
    d.BGenerarClick();
    EXPECT_FALSE(Terminada());
    EXPECT_EQ(EstadoGen, GenParar);
    // Running out of memory stops the run as "&Parar" would: no end is shown, no backup is
    // written, and a below stays free.
    EXPECT_EQ(ParadoPorUsuario, 1);
    EXPECT_TRUE(d.BGenerar);
    EXPECT_FALSE(archivos::Existe(RutaRespaldo()));
    EXPECT_EQ(Sesiones[a].Inicio, LIBRE);
    // A minute of ticks brings no continuation; only a new press goes on.
    Esperar(60);
    EXPECT_EQ(Sesiones[a].Inicio, LIBRE);
    durante = nullptr;
    d.BGenerarClick();   // continues with the ring that ran out of memory
    EXPECT_GE(Sesiones[b].Inicio, 0);
    EXPECT_GE(Sesiones[a].Inicio, 0);
    EXPECT_TRUE(Terminada());
}

TEST_F(PruebaGeneracion, SinMemoriaEnElRepasoTampocoTermina)
{
    // Two rings fail in the walk; the review passes over the last one tried (and its twins) and
    // tries the other, x.
    const int y = Anillo(LineaLen1B), x = Anillo(LineaLen1A);
    // The twenty filler rings keep the two failures under a tenth of 22 sessions, so the review
    // runs once the walk ends (see ElRepasoCorreSoloConPocasSinColocar).
    for (int i = 0; i < 20; ++i) Anillo(LineaMat1A);
    imposibles = {x, y};
    TControlGenerar &d = Dialogo("PonerTodas");
    // A pause of 0 lets the next tick go on.
    d.EdTiempoParada = 0;
    durante = [&](int r) {
        // Memory runs out only on x in the first review pass. The walk's own attempt on x fails
        // normally through the refusal.
        if (PasadaRepaso == 1 && r == x) {
            EstadoGen = GenSaltar;
            SesionEnCurso = SesionAbandonada;
        }
    };
    // EjecutarPonerTodas is called directly, not through the button, so the walk's starting point
    // is set by hand.
    SesionEnCurso = UltimaSesion;
    EjecutarPonerTodas(d);   // x fails: pause
    Esperar(2);              // y fails, then the walk ends and the review runs out of memory on x
    // The review called the driver once, on x; y, the last ring tried, was passed over.
    EXPECT_EQ(llamadasRepaso, 1);
    EXPECT_FALSE(Terminada());
    // The review pass counter is back to 0 even though the pass was cut short.
    EXPECT_EQ(PasadaRepaso, 0);
    EXPECT_TRUE(d.BGenerar);
    EXPECT_FALSE(archivos::Existe(RutaRespaldo()));
    Esperar(30);             // stopped: no automatic continuation
    EXPECT_FALSE(Terminada());
    // With no refusals left, pressing again places x, and this time the run ends.
    imposibles.clear();
    durante = nullptr;
    d.BGenerarClick();
    EXPECT_GE(Sesiones[x].Inicio, 0);
    EXPECT_TRUE(Terminada());
}

// --- The walk ------------------------------------------------------------------------------------

TEST_F(PruebaGeneracion, LosGemelosDeUnAnilloImposibleSePasanPorAlto)
{
    // In index order the rings are otro, g1, g2, and doble at the top, so the walk tries doble
    // first, then g2.
    const int otro = Anillo(LineaLen1A);
    const int g1 = Anillo(LineaMat1A), g2 = Anillo(LineaMat1A);
    const int doble = Anillo(LineaMat1A, 2);
    HaySolucion = 1;
    imposibles = {g2};
    TControlGenerar &d = Dialogo("PonerNoColocadas");
    d.BGenerarClick();   // the top ring, the two-unit session, goes in; g2 fails
    EXPECT_GE(Sesiones[doble].Inicio, 0);
    // Two driver calls: doble goes in and g2 is refused.
    EXPECT_EQ(llamadas, 2);
    d.BGenerarClick();   // resumes at g2, passes over it and its twin g1
    EXPECT_EQ(Sesiones[g1].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[g2].Inicio, LIBRE);
    EXPECT_GE(Sesiones[otro].Inicio, 0);
    // The resumed walk makes only one more call, on otro. g1 is never tried because it is a twin
    // of the refused g2.
    EXPECT_EQ(llamadas, 3);
    EXPECT_TRUE(Terminada());
}

TEST_F(PruebaGeneracion, ElRepasoCorreSoloConPocasSinColocar)
{
    struct Caso {
        int sesiones, sinColocar;
        bool repasa;
    };
    // The review runs only while unplaced sessions are under a tenth of the total: 9 of 100 runs,
    // 10 of 100 does not, and 1 of 9 does not. With none unplaced it always runs, calling the
    // driver zero times.
    const Caso casos[] = {{100, 9, true}, {100, 10, false}, {100, 0, true}, {9, 0, true}, {9, 1, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.sesiones << " " << c.sinColocar);
        PruebaGeneracion::TearDown();
        PruebaGeneracion::SetUp();
        for (int i = 0; i < c.sesiones; ++i) Anillo(LineaMat1A);
        // Sessions from sinColocar up get cell 0, so the first sinColocar sessions count as
        // unplaced. For {100, 9} these are sessions 0 to 8.
        for (int i = c.sinColocar; i < c.sesiones; ++i) Sesiones[i].Inicio = 0;   // counted as placed
        TControlGenerar &d = Dialogo("PonerTodas");
        // The review leaves the depth at 1, so whether Potencia dropped from 4 to 1 shows whether
        // it ran.
        Potencia = 4;
        RepasarNoColocadas(d);
        EXPECT_EQ(Potencia == 1, c.repasa);
        // The review calls the driver once per unplaced session.
        EXPECT_EQ(llamadasRepaso, c.repasa ? c.sinColocar : 0);
        EXPECT_EQ(PasadaRepaso, 0);
    }
}

TEST_F(PruebaGeneracion, PararEnElRepasoLlevaLaEjecucionASuFin)
{
    const int y = Anillo(LineaLen1B), x = Anillo(LineaLen1A);
    for (int i = 0; i < 20; ++i) Anillo(LineaMat1A);
    imposibles = {x, y};
    TControlGenerar &d = Dialogo("PonerTodas");
    d.EdTiempoParada = 0;
    // Stop is pressed only in the review pass. Unlike a stop in the walk, it still leads to the
    // end and the backup, with ParadoPorUsuario left at 0.
    durante = [&](int) {
        if (PasadaRepaso == 1) d.BPararClick();
    };
    SesionEnCurso = UltimaSesion;
    EjecutarPonerTodas(d);
    Esperar(2);
    EXPECT_EQ(llamadasRepaso, 1);
    EXPECT_TRUE(Terminada());
    EXPECT_EQ(ParadoPorUsuario, 0);
    EXPECT_TRUE(archivos::Existe(RutaRespaldo()));
    // The ring the review was on when stopped stays out.
    EXPECT_EQ(Sesiones[x].Inicio, LIBRE);
}

TEST_F(PruebaGeneracion, PonerDesplazadasColocaLasLineasDeLasPrimeras200Entradas)
{
    const int a = Anillo(LineaMat1A), b = Anillo(LineaLen1A), c = Anillo(LineaLen1A), e = Anillo(LineaMat1B);
    HaySolucion = 1;
    // Entries of SesionesDesplazadas hold line numbers. Both rings of LineaLen1A come from entry
    // 0, while entry 200 lies past the 200 entries (0 to 199) the mode reads.
    SesionesDesplazadas[0] = LineaLen1A;
    SesionesDesplazadas[200] = LineaMat1B;   // beyond what the mode reads
    TControlGenerar &d = Dialogo("PonerDesplazadas");
    d.BGenerarClick();
    EXPECT_GE(Sesiones[b].Inicio, 0);
    EXPECT_GE(Sesiones[c].Inicio, 0);
    EXPECT_EQ(Sesiones[a].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[e].Inicio, LIBRE);
    EXPECT_TRUE(Terminada());
}

TEST_F(PruebaGeneracion, MoverMarcadasDejaLosAnillosMarcadosSinColocar)
{
    const int suelto = Anillo(LineaMat1A), puesto = Anillo(LineaLen1A);
    Poner(puesto, 6);
    // The unplaced marked ring has no base to move from, so MoverMarcadas leaves it free and never
    // calls the driver for it.
    Sesiones[suelto].Marcas |= 2;
    Sesiones[puesto].Marcas |= 2;
    HaySolucion = 1;
    TControlGenerar &d = Dialogo("MoverMarcadas");
    d.BGenerarClick();
    EXPECT_EQ(Sesiones[suelto].Inicio, LIBRE);
    EXPECT_GE(Sesiones[puesto].Inicio, 0);
    EXPECT_NE(Sesiones[puesto].Inicio, 6);
    // Only the placed marked ring reached the driver.
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(Terminada());
}

TEST_F(PruebaGeneracion, MoverNoCondicSacaUnAnilloDeUnaCeldaProhibida)
{
    // Each teacher has two classes side by side, so that only the prohibited cell breaks a criterion.
    const int malo = Anillo(LineaMat1A), bueno = Anillo(LineaLen1B), bueno2 = Anillo(LineaLen1B),
              otro = Anillo(LineaMat1B);
    // Cells 0 and 1 of group G1A's grid are marked 'x', so only malo, placed at 0, sits on a
    // prohibited cell.
    Grupos[G1A].Cuadro[0] = Grupos[G1A].Cuadro[1] = 'x';
    Poner(malo, 0);
    Poner(otro, 2);
    Poner(bueno, 14);
    Poner(bueno2, 16);
    HaySolucion = 1;
    PreferIni = 1;
    TControlGenerar &d = Dialogo("MoverNoCondic");
    d.BGenerarClick();
    // malo leaves the prohibited cell, while the three rings that break nothing keep their cells
    // and take no driver call.
    EXPECT_GT(Sesiones[malo].Inicio, 0);
    EXPECT_EQ(Sesiones[otro].Inicio, 2);
    EXPECT_EQ(Sesiones[bueno].Inicio, 14);
    EXPECT_EQ(Sesiones[bueno2].Inicio, 16);
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(Terminada());
}

// --- The two single-session modes --------------------------------------------------------------

TEST_F(PruebaGeneracion, PonerEditadaColocaOtraSesionDeLaLineaOAvisa)
{
    const int a = Anillo(LineaMat1A), b = Anillo(LineaMat1A);
    // With b placed at 0, the line of the edited session still has a free, so PonerEditada places
    // a.
    Poner(b, 0);
    HaySolucion = 1;
    SesionEditada = b;
    TControlGenerar &d = Dialogo("PonerEditada");
    d.BGenerarClick();
    EXPECT_GE(Sesiones[a].Inicio, 0);
    EXPECT_TRUE(Terminada());

    SesionEditada = b;   // now the whole line is placed
    TControlGenerar &d2 = Dialogo("PonerEditada");
    d2.BGenerarClick();
    // The second time no session of the line is free, so the run warns with a message box and
    // stops without ending.
    EXPECT_TRUE(mensajes.Pregunto("La sesi\xF3n editada ya est\xE1 colocada"));
    EXPECT_EQ(ParadoPorUsuario, 1);
    EXPECT_TRUE(d2.BGenerar);
    EXPECT_FALSE(Terminada());
}

TEST_F(PruebaGeneracion, LosModosDeSesionEditadaAvisanSinSesion)
{
    const int a = Anillo(LineaMat1A);
    HaySolucion = 1;
    struct Caso {
        const char *modo;
        int editada;
        const char *aviso;
    };
    const Caso casos[] = {
        {"PonerEditada", -1, "No hay sesi\xF3n editada"},
        {"MoverEditada", -1, "No hay sesi\xF3n editada"},
        {"MoverEditada", a, "La sesi\xF3n editada no est\xE1 colocada"},
    };
    for (const Caso &c : casos) {
        // Questions are cleared per case, so each case sees only its own box.
        mensajes.preguntas.clear();
        SesionEditada = c.editada;
        TControlGenerar &d = Dialogo(c.modo);
        d.BGenerarClick();
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_EQ(mensajes.preguntas[0].texto, c.aviso);
        EXPECT_EQ(EstadoGen, GenParar);
        // Each warning comes before any search: the driver is never called.
        EXPECT_EQ(llamadas, 0);
    }
}

// With no placement driver installed, "&Generar" in any mode says so once with a stop box, and
// stops the run with the dialog open and every session where it was: it neither empties the
// solution nor ends as if the run were complete.
TEST_F(PruebaGeneracion, SinMotorDeColocacionLaEjecucionLoDiceYNoCambiaNada)
{
    const int a = Anillo(LineaMat1A), b = Anillo(LineaMat1A), c = Anillo(LineaLen1A);
    Poner(b, 0);
    Sesiones[b].Marcas |= MarcaMarcada;
    HaySolucion = 1;
    // The starting cells are kept so the test can show that no mode moved anything.
    const std::vector<int> antes = {Sesiones[a].Inicio, Sesiones[b].Inicio, Sesiones[c].Inicio};
    SinCostura<MotorGeneracion> sinMotor;
    for (const char *modo : {"PonerTodas", "PonerNoColocadas", "PonerDesplazadas", "MoverNoCondic",
                             "MoverMarcadas", "PonerEditada", "MoverEditada"}) {
        SCOPED_TRACE(modo);
        mensajes.preguntas.clear();
        // PonerEditada is given the free session and the other modes the placed, marked b, so the
        // checks on the edited session do not raise a warning of their own.
        SesionEditada = std::string(modo) == "PonerEditada" ? a : b;
        TControlGenerar &d = Dialogo(modo);
        d.BGenerarClick();
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_TRUE(mensajes.Pregunto("motor de colocaci\xF3n"));
        EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(EstadoGen, GenParar);
        EXPECT_FALSE(d.Cerrado);
        EXPECT_TRUE(d.BGenerar && !d.BParar);
        EXPECT_FALSE(Terminada());
        EXPECT_EQ(HaySolucion, 1);
        EXPECT_EQ((std::vector<int>{Sesiones[a].Inicio, Sesiones[b].Inicio, Sesiones[c].Inicio}), antes);
        // Neither the driver nor the regeneration ran, which is why the solution and the cells are
        // untouched.
        EXPECT_EQ(llamadas + regeneraciones, 0);
    }
}

TEST_F(PruebaGeneracion, MoverEditadaSinOtroSitioDevuelveElAnilloASuBase)
{
    // A two-hour session in a week of whole hours: its second unit starts two cells after the base.
    const int top = Anillo(LineaMat1A, 2);
    // Anillo returns the top index, which for a two-unit ring is its second unit.
    const int segunda = top;   // Posicion 1
    ASSERT_EQ(Sesiones[segunda].Posicion, 1);
    Poner(segunda, 4);
    ASSERT_EQ(Sesiones[segunda].Inicio, 6);
    // Both units get the chosen teacher and room, so the test can tell whether the choices come
    // back after the failed move.
    for (int i = top - 1; i <= top; ++i) {
        Sesiones[i].ProfeElegido = LUIS;
        Sesiones[i].AulaElegida = GIM;
    }
    HaySolucion = 1;
    SesionEditada = segunda;
    imposibles = {segunda};
    durante = [](int r) {   // the driver forgets the chosen ones before it searches
        Sesiones[r].ProfeElegido = NINGUNO;
        Sesiones[r].AulaElegida = NINGUNO;
    };
    TControlGenerar &d = Dialogo("MoverEditada");
    d.BGenerarClick();
    // The ring is put back at its base, 4 and 6, with the choices it had before the search.
    EXPECT_EQ(Sesiones[top - 1].Inicio, 4);
    EXPECT_EQ(Sesiones[segunda].Inicio, 6);
    EXPECT_EQ(Sesiones[segunda].ProfeElegido, LUIS);
    EXPECT_EQ(Sesiones[segunda].AulaElegida, GIM);
    EXPECT_EQ(d.labTextoGen, "NO PUEDO MOVER");
    EXPECT_EQ(ParadoPorUsuario, 1);
}

// The search of the edited session runs out of memory: the run stops on it, as after "&Parar",
// and neither shows its end nor writes the backup.
TEST_F(PruebaGeneracion, SinMemoriaEnUnaSesionEditadaLaEjecucionSeDetieneSinTerminar)
{
    // Both modes share one fixture. Each iteration adds its own ring s, and durante makes every
    // search run out of memory.
    for (const char *modo : {"PonerEditada", "MoverEditada"}) {
        SCOPED_TRACE(modo);
        const bool poner = std::string(modo) == "PonerEditada";
        const int s = Anillo(LineaMat1A);
        if (!poner) Poner(s, 4);
        HaySolucion = 1;
        SesionEditada = s;
        durante = [](int) {
            EstadoGen = GenSaltar;
            SesionEnCurso = SesionAbandonada;
        };
        TControlGenerar &d = Dialogo(modo);
        d.BGenerarClick();
        EXPECT_FALSE(Terminada());
        EXPECT_EQ(EstadoGen, GenParar);
        EXPECT_EQ(ParadoPorUsuario, 1);
        EXPECT_TRUE(d.BGenerar);
        EXPECT_FALSE(archivos::Existe(RutaRespaldo()));
        // PonerEditada leaves the ring free; MoverEditada leaves it at its base 4.
        EXPECT_EQ(Sesiones[s].Inicio, poner ? LIBRE : 4);
        EXPECT_NE(d.labTextoGen.find("MEMORIA INSUFICIENTE"), std::string::npos) << d.labTextoGen;
        Esperar(30);   // stopped: no automatic continuation
        EXPECT_FALSE(Terminada());
    }
}

// --- Preparation and end -------------------------------------------------------------------------

TEST_F(PruebaGeneracion, ElFinMarcaLaSolucionYEscribeElRespaldoSinTocarLasBanderas)
{
    Anillo(LineaMat1A);
    HaySolucion = 1;
    // The end sets SolucModificada to 1 and leaves DatosModificados as it found it.
    DatosModificados = 1;
    SolucModificada = 0;
    TControlGenerar &d = Dialogo("PonerNoColocadas");
    d.BGenerarClick();
    ASSERT_TRUE(Terminada());
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(SolucModificada, 1);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_TRUE(archivos::Existe(RutaRespaldo()));
    // At the end all three run buttons are disabled; only the exit remains.
    EXPECT_FALSE(d.BParar || d.BSigSes || d.BGenerar);
    d.BSalirClick();
    EXPECT_TRUE(d.Cerrado);
    // Leaving after a finished run sets RehacerClaves.
    EXPECT_EQ(RehacerClaves, 1);
}

TEST_F(PruebaGeneracion, LosTextosLibresSeVacianSiSeContestaNo)
{
    Anillo(LineaMat1A);
    HaySolucion = 1;
    // A free text placed in group G1A's grid makes the run ask about the free texts before it
    // starts.
    TextosLibres[5].Inicio = 3;
    TextosLibres[5].Grupo = G1A;
    // Answering No empties the free text, setting its cell to LIBRE and its group to 0, and the
    // run goes on.
    mensajes.Responder(IDNO);
    TControlGenerar &d = Dialogo("PonerNoColocadas");
    d.BGenerarClick();
    EXPECT_TRUE(mensajes.Pregunto("textos libres"));
    EXPECT_EQ(TextosLibres[5].Inicio, LIBRE);
    EXPECT_EQ(TextosLibres[5].Grupo, 0);
    EXPECT_TRUE(Terminada());

    TextosLibres[5].Inicio = 3;
    // Cancel closes the dialog before the run and leaves the free text where it was.
    mensajes.Responder(IDCANCEL);
    TControlGenerar &d2 = Dialogo("PonerNoColocadas");
    d2.BGenerarClick();
    EXPECT_TRUE(d2.Cerrado);
    EXPECT_EQ(TextosLibres[5].Inicio, 3);
}

TEST_F(PruebaGeneracion, SinSolucionEnMemoriaElDialogoSeCierra)
{
    Anillo(LineaMat1A);
    HaySolucion = 0;
    TControlGenerar &d = Dialogo("PonerNoColocadas");
    d.BGenerarClick();
    EXPECT_TRUE(mensajes.Pregunto("No hay soluci\xF3n en memoria."));
    EXPECT_TRUE(d.Cerrado);
    // The dialog closes before any regeneration.
    EXPECT_EQ(regeneraciones, 0);
}

// --- Launch --------------------------------------------------------------------------------------

namespace {

// Creates the incidents table in the folder, either empty or with one row standing for an earlier
// run.
void CrearInciden(const std::string &carpeta, bool conFila)
{
    TTabla t;
    PrepararTabla(t, carpeta, EsquemaIncidencias());
    t.CreateTable();
    if (!conFila) return;
    t.Open();
    t.Append();
    t.FieldByName("NASIG")->SetAsInteger(3);
    t.FieldByName("TEXTO")->SetAsString("de una ejecucion anterior");
    t.Post();
    t.Close();
}

// Counts the rows of the incidents table by opening it again from disk.
int FilasInciden(const std::string &carpeta)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName("Inciden.dbf");
    t.Open();
    return t.RecordCount();
}

} // namespace

TEST_F(PruebaGeneracion, ElLanzamientoVaciaLasIncidenciasYLasMuestraSoloSiLasHay)
{
    Anillo(LineaMat1A);
    const int b = Anillo(LineaLen1A);
    HaySolucion = 1;
    CrearInciden(carpeta->Ruta(), true);
    // The window services stand in for the main window: showing the dialog presses "&Generar" and
    // then "&Salir" as a user would.
    struct Ventana : ServiciosGeneracionNulos {
        explicit Ventana(const std::string &carpeta) : carpeta(carpeta) {}
        void MostrarDialogo(TControlGenerar &d) override
        {
            // The rows are counted when the dialog shows; a count of 0 proves the launch emptied
            // the table first.
            filasAlMostrar = FilasInciden(carpeta);
            d.BGenerarClick();
            d.BSalirClick();
        }
        void AbrirMarcoSoluc() override { ++marcos; }
        void MostrarIncidencias() override { ++listas; }
        void RefrescarMarcoSoluc() override { ++refrescos; }
        std::string carpeta;
        int marcos = 0, listas = 0, refrescos = 0, filasAlMostrar = -1;
    } sv(carpeta->Ruta());
    LanzarGeneracion(ModoGeneracion::PonerNoColocadas);
    EXPECT_EQ(sv.filasAlMostrar, 0);
    EXPECT_EQ(sv.refrescos, 1) << "the dialog's close shows the solution in the frame";
    EXPECT_EQ(sv.marcos, 1);
    EXPECT_EQ(sv.listas, 0);
    // The launch clears FormGenerar once the dialog is gone.
    EXPECT_EQ(FormGenerar, nullptr);
    EXPECT_EQ(ModoGen, ModoGeneracion::PonerNoColocadas);
    EXPECT_EQ(EsPonerTodas, 0);

    // A run that notes an incident lists it; with errors in the data no frame opens.
    durante = [&](int r) {
        if (r == b) AnotarIncidencia(LineaLen1A, "Compruebe si el profesor");
    };
    // b is taken out so that the second run tries it again and notes the incident on it.
    QuitarAnillo(b);
    // With errors in the data the solution frame does not open, so the count of frames stays at 1.
    HayErrores = 1;
    LanzarGeneracion(ModoGeneracion::PonerNoColocadas);
    // The one row is the new incident; the row from the first run was emptied by the second
    // launch.
    EXPECT_EQ(FilasInciden(carpeta->Ruta()), 1);
    EXPECT_EQ(sv.listas, 1);
    EXPECT_EQ(sv.marcos, 1);
}
