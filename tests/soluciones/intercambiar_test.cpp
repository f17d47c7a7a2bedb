// The exchanges of bands and teachers, on the tiny school (5 days of 6 hours).

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "comun/generador_falso.h"
#include "prueba_soluciones.h"
#include "soluciones/intercambiar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace escuela;

// Fixture that drives the exchanges through the shared DatosIntercambio record. Each helper fills
// that record's fields and then calls the engine. The tests then read what informe_ records as
// shown reports and what runs_ records as launched runs.
class Intercambiar : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        // The base setup has to run first so that the tiny school's lines exist before one more
        // line is added.
        PruebaSoluciones::SetUp();
        // Adds an EF line for group 1B with EVA and GIM, so the band cases have a session of
        // another group that the group filter must leave alone.
        ef1B_ = NuevaLinea("EF", "1B", "EVA", "GIM", "2", "11");
    }
    // The band exchange as the dialog gives it: days and hours from 1, 0 for a whole band.
    static int Bandas(int dia1, int hora1, int dia2, int hora2, const char *grupo = "*")
    {
        TDatosIntercambio &d = DatosIntercambio;
        // Every value is shifted to zero-based, so a 0 argument becomes -1, which stands for the
        // whole band. For example, Bandas(1, 0, 5, 0) swaps all of day index 0 with all of day
        // index 4.
        d.Dia1 = dia1 - 1;
        d.Hora1 = hora1 - 1;
        d.Dia2 = dia2 - 1;
        d.Hora2 = hora2 - 1;
        // With the default "*" every group takes part. A group name limits the exchange to that
        // group, which is why 1B's EF stays at C(1,2) in the first band case.
        PonerCampoIntercambio(d.FiltroGrupo, grupo);
        // The tests expect 1 when the exchange is done and 0 when the bands are refused without a
        // report. Otherwise they expect the report's answer: 2 for a refusal and 6 for placing the
        // displaced sessions.
        return IntercambiarBandas(Grupos, 0);
    }
    static int Profesores(const char *a1, const char *g1, const char *p1, const char *a2, const char *g2,
                          const char *p2)
    {
        TDatosIntercambio &d = DatosIntercambio;
        // Each field passes through PonerCampoIntercambio, which keeps at most four characters, so
        // longer subject, group or teacher names are cut before the search.
        PonerCampoIntercambio(d.Asig1, a1);
        PonerCampoIntercambio(d.Grupo1, g1);
        PonerCampoIntercambio(d.Prof1, p1);
        PonerCampoIntercambio(d.Asig2, a2);
        PonerCampoIntercambio(d.Grupo2, g2);
        PonerCampoIntercambio(d.Prof2, p2);
        // Returns 1 after a swap and 0 when the data are rejected with a message. Otherwise it
        // returns the scripted answer to the report.
        return IntercambiarProfesores();
    }
    // True as soon as any report line contains the fragment; the position and the number of
    // matches do not matter.
    static bool Informa(const TVistaInforme &v, const std::string &parte)
    {
        for (const std::string &l : v.lineas)
            if (l.find(parte) != std::string::npos) return true;
        return false;
    }
    // A session of a line whose room is a pattern, placed in the room given.
    int PuestaEnAula(int linea, int celda, int aula)
    {
        // The room is set on the unplaced session before ColocarAnillo, so the placement occupies
        // that room instead of the line's pattern. A failed placement only records a test failure,
        // and the index is still returned.
        const int s = Sesion(linea);
        Sesiones[s].AulaElegida = aula;
        EXPECT_EQ(ColocarAnillo(s, celda), 1);
        return s;
    }
    // The teacher of every session from 0 to UltimaSesion, in index order, so that a cancelled
    // exchange can be checked session by session.
    static std::vector<int> Profes_()
    {
        std::vector<int> p;
        for (int i = 0; i <= UltimaSesion; ++i) p.push_back(Sesiones[i].Profe);
        return p;
    }

    // Stays -1 until SetUp adds the EF 1B line.
    int ef1B_ = -1;
    InformeGuionado informe_;
    SelecAulaGuionada aulas_{SelecAulaGuionada::Primera};
    GeneradorFalso runs_;
};

// One session of a band case: its line, or the cubre marker; its hours; the cell where it is
// placed; and the start expected after the exchange.
struct Colocada {
    int linea, horas, antes, despues;
};

// A band case: the exchange in Bandas' one-based form (0 for a whole band), the group filter, the
// sessions placed beforehand and the value the exchange must return.
struct CasoBandas {
    const char *nombre;
    int dia1, hora1, dia2, hora2;
    const char *grupo;
    std::vector<Colocada> sesiones;
    int resultado;
};

TEST_F(Intercambiar, BandasDeCeldaHoraYDia)
{
    const auto C = [](int d, int h) { return Celda(d, h); };
    const int ef1B = ef1B_;
    // A one-member session of two hours: it covers hour 3 of day 1 but starts in hour 2.
    const int cubre = -1;
    // Worked example for the first case: Bandas(2, 3, 4, 5, "1A") swaps C(1,2) with C(3,4), so MAT
    // 1A goes from C(1,2) to C(3,4) and LEN 1A makes the opposite move. In "clases distintas" a
    // whole day is paired with a single hour, and in "hora fuera de la semana" hours 7 and 9 lie
    // beyond the 6 hours of the week. Both return 0 and move nothing.
    const std::vector<CasoBandas> casos = {
        {"celda, solo el grupo 1A", 2, 3, 4, 5, "1A",
         {{MAT1A, 1, C(1, 2), C(3, 4)}, {LEN1A, 1, C(3, 4), C(1, 2)}, {ef1B, 1, C(1, 2), C(1, 2)}}, 1},
        {"la segunda mitad de la hora va a la primera", 2, 3, 4, 5, "*",
         {{MAT1A, 1, C(1, 2) + 1, C(3, 4)}}, 1},
        {"hora de todos los dias", 0, 3, 0, 6, "*",
         {{MAT1A, 1, C(0, 2), C(0, 5)}, {LEN1A, 1, C(0, 5), C(0, 2)}, {MAT1A, 1, C(2, 2), C(2, 5)}}, 1},
        {"dia entero", 1, 0, 5, 0, "*",
         {{MAT1A, 1, C(0, 1), C(4, 1)}, {LEN1A, 1, C(4, 3), C(0, 3)}}, 1},
        {"un anillo de dos unidades se mueve una vez", 1, 0, 4, 0, "*", {{MAT1A, 2, C(0, 1), C(3, 1)}}, 1},
        {"clases distintas", 0, 3, 3, 3, "*", {{MAT1A, 1, C(2, 2), C(2, 2)}}, 0},
        {"hora fuera de la semana", 1, 7, 1, 9, "*", {{MAT1A, 1, C(0, 1), C(0, 1)}}, 0},
        {"lados iguales", 2, 3, 2, 3, "*", {{MAT1A, 1, C(1, 2), C(1, 2)}}, 0},
        {"bandas vacias", 2, 3, 4, 5, "*", {{MAT1A, 1, C(0, 0), C(0, 0)}}, 0},
        {"la que empezo antes no se mueve", 1, 3, 1, 5, "*",
         {{cubre, 2, C(0, 1), C(0, 1)}, {ef1B, 1, C(0, 4), C(0, 2)}}, 1},
    };
    for (const CasoBandas &c : casos) {
        std::vector<int> s;
        for (const Colocada &x : c.sesiones) {
            // The cubre marker builds its session as a ring through Anillo; every other entry is a
            // plain session of its line.
            const int i = x.linea == cubre ? Anillo({{MAT1A, 4}}) : Sesion(x.linea, x.horas);
            // Each placement of the layout must succeed; otherwise the case would test a different
            // layout.
            EXPECT_EQ(ColocarAnillo(i, x.antes), 1) << c.nombre;
            s.push_back(i);
        }
        EXPECT_EQ(Bandas(c.dia1, c.hora1, c.dia2, c.hora2, c.grupo), c.resultado) << c.nombre;
        for (std::size_t k = 0; k < s.size(); ++k)
            EXPECT_EQ(Sesiones[s[k]].Inicio, c.sesiones[k].despues) << c.nombre << " sesion " << k;
        EXPECT_TRUE(informe_.mostrados.empty()) << c.nombre;
        // Every session is removed after each case, so the next case starts from an empty week.
        // Each string that ComprobarOcupacion returns afterwards becomes a failure named after the
        // case.
        for (int i = 0; i <= UltimaSesion; ++i) QuitarAnillo(i);
        for (const auto &f : ComprobarOcupacion()) ADD_FAILURE() << c.nombre << ": " << f;
    }
}

// A fixed session of another group stands where side 1 goes: the check blocks, the first pair of
// side 2 is still reported, and afterwards everything stands where it stood.
TEST_F(Intercambiar, UnaFijaEnElDestinoBloqueaYNadaCambia)
{
    Puesta(MAT1A, Celda(0, 0));
    Puesta(LEN1A, Celda(1, 0));
    const int fija = Puesta(MAT1B, Celda(1, 0));
    // The MAT 1B session is given MarcaFija, which is what makes it block the exchange.
    Sesiones[fija].Marcas = MarcaFija;
    const Foto antes = Fotografiar();
    // Day 1 hour 1 is swapped with day 2 hour 1 for 1A only. MAT 1A would land on C(1,0) beside
    // the fixed MAT 1B, so the exchange returns 2 with a single report.
    EXPECT_EQ(Bandas(1, 1, 2, 1, "1A"), 2);
    ASSERT_EQ(informe_.mostrados.size(), 1u);
    const TVistaInforme &v = informe_.mostrados[0];
    EXPECT_FALSE(v.poner);
    EXPECT_TRUE(Informa(v, "fija"));
    EXPECT_TRUE(Informa(v, "LEN"));   // side 2's first pair
    EXPECT_EQ(v.lineas.back(), "\xA1\xA1\xA1Imposible efectuar cambios!!!.");
    // Comparing with the snapshot shows that the refusal left every start as it was.
    EXPECT_TRUE(Fotografiar() == antes);
}

// Hour 3 with hour 4 of day 1: a one-hour ring goes to hour 4, a two-hour ring starting in hour 4
// comes to hour 3 and would cover hour 4 again. The one put first is never displaced by the
// other: the exchange is refused whole.
TEST_F(Intercambiar, DosAnillosQueChocanNoSeDesplazanEntreSi)
{
    const int una = Puesta(MAT1A, Celda(0, 2));
    const int dos = Puesta(LEN1A, Celda(0, 3), 2);
    const Foto antes = Fotografiar();
    // The scripted answer is 1, yet the exchange still returns 2 and the report says not to place,
    // because the clash refuses the exchange whatever the answer.
    informe_.Responder(1);
    EXPECT_EQ(Bandas(1, 3, 1, 4), 2);
    ASSERT_EQ(informe_.mostrados.size(), 1u);
    EXPECT_FALSE(informe_.mostrados[0].poner);
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_EQ(Sesiones[una].Inicio, Celda(0, 2));
    EXPECT_EQ(Sesiones[dos].Inicio, Celda(0, 3));
}

TEST_F(Intercambiar, PonerDesplazadasLanzaLaEjecucion)
{
    const int mat = Puesta(MAT1A, Celda(0, 0));
    const int ana = Puesta(MAT1B, Celda(1, 1));   // ANA is busy where MAT 1A goes
    // Answer 6 accepts the exchange and hands the displaced sessions to a run.
    informe_.Responder(6);
    // MAT 1A goes from C(0,0) to C(1,1). The MAT 1B session already there is removed (its start
    // becomes LIBRE), and exactly one PonerDesplazadas run is launched.
    EXPECT_EQ(Bandas(1, 1, 2, 2, "1A"), 6);
    EXPECT_EQ(Sesiones[mat].Inicio, Celda(1, 1));
    EXPECT_EQ(Sesiones[ana].Inicio, LIBRE);
    ASSERT_EQ(runs_.lanzados.size(), 1u);
    EXPECT_EQ(runs_.lanzados[0].first, ModoGeneracion::PonerDesplazadas);
}

// --- Teachers ------------------------------------------------------------------------------------

TEST_F(Intercambiar, ProfesoresDeDosAsignaturas)
{
    const int m1 = Puesta(MAT1A, Celda(0, 0));
    const int m2 = Puesta(MAT1A, Celda(2, 1));
    const int mSin = Sesion(MAT1A);
    // Three MAT 1A sessions (two placed, one not) and one LEN 1B session in room AU2 take part.
    const int l1 = PuestaEnAula(LEN1B, Celda(3, 3), AU2);
    const Foto antes = Fotografiar();
    // Every MAT 1A session, placed or not, passes to LUIS, and LEN 1B passes to ANA. The teachers'
    // occupancy follows the placed sessions, and both lines' name and id change too.
    EXPECT_EQ(Profesores("MAT", "1A", "ANA", "LEN", "1B", "LUIS"), 1);
    EXPECT_TRUE(informe_.mostrados.empty());
    for (int s : {m1, m2, mSin}) EXPECT_EQ(Sesiones[s].Profe, LUIS);
    EXPECT_EQ(Sesiones[l1].Profe, ANA);
    EXPECT_EQ(Profes[LUIS].Ocupacion[Celda(0, 0)], m1);
    EXPECT_EQ(Profes[ANA].Ocupacion[Celda(3, 3)], l1);
    // A negative occupancy marks a free cell, so ANA no longer holds C(0,0).
    EXPECT_LT(Profes[ANA].Ocupacion[Celda(0, 0)], 0);
    EXPECT_EQ(Sesiones[m1].Inicio, Celda(0, 0));
    EXPECT_EQ(Sesiones[mSin].Inicio, LIBRE);
    EXPECT_STREQ(LineasAsig[MAT1A].PROF, "LUIS");
    EXPECT_EQ(LineasAsig[MAT1A].IdProfe, LUIS);
    EXPECT_STREQ(LineasAsig[LEN1B].PROF, "ANA");
    EXPECT_EQ(LineasAsig[LEN1B].IdProfe, ANA);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(SolucModificada, 1);
    // Only the starts are compared, because the teachers in the snapshot are expected to change.
    EXPECT_TRUE(Fotografiar().inicios == antes.inicios);
}

TEST_F(Intercambiar, ProfesoresCanceladoEnElInformeDejaTodoComoEstaba)
{
    Puesta(MAT1A, Celda(0, 0));
    Puesta(MAT1A, Celda(2, 1));
    Sesion(MAT1A);
    PuestaEnAula(LEN1B, Celda(3, 3), AU2);
    // ING 1B keeps LUIS busy at C(2,1), where a MAT 1A session would pass to LUIS, so the exchange
    // has to show a report.
    Puesta(ING1B, Celda(2, 1));   // LUIS is busy where a MAT 1A session stays
    // The flag is cleared so that the last check proves a cancelled exchange does not set it.
    DatosModificados = 0;
    const Foto antes = Fotografiar();
    const std::vector<int> profes = Profes_();
    // Answer 2 cancels, so teachers, line records and starts must all stay as they were.
    informe_.Responder(2);
    EXPECT_EQ(Profesores("MAT", "1A", "ANA", "LEN", "1B", "LUIS"), 2);
    EXPECT_EQ(informe_.mostrados.size(), 1u);
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_EQ(Profes_(), profes);
    EXPECT_STREQ(LineasAsig[MAT1A].PROF, "ANA");
    EXPECT_EQ(LineasAsig[LEN1B].IdProfe, LUIS);
    EXPECT_EQ(DatosModificados, 0);
}

TEST_F(Intercambiar, EnUnAnilloDeConexionSoloCambiaElDeLaTerna)
{
    // A connection ring whose members are EF 1A, with EVA, and ING 1B, with LUIS, at consecutive
    // indices.
    const int anillo = Anillo({{EF1A}, {ING1B}});
    ASSERT_EQ(ColocarAnillo(anillo, Celda(2, 2)), 1);
    const int mat = Puesta(MAT1A, Celda(0, 0));
    // Only the ING 1B member takes ANA. The EF 1A member in the same ring keeps EVA, and ANA's
    // occupancy at C(2,2) points at the ING 1B member.
    EXPECT_EQ(Profesores("ING", "1B", "LUIS", "MAT", "1A", "ANA"), 1);
    EXPECT_EQ(Sesiones[anillo].Profe, EVA);
    EXPECT_EQ(Sesiones[anillo + 1].Profe, ANA);
    EXPECT_EQ(Sesiones[mat].Profe, LUIS);
    EXPECT_EQ(LineasAsig[EF1A].IdProfe, EVA);
    EXPECT_EQ(LineasAsig[ING1B].IdProfe, ANA);
    EXPECT_EQ(Profes[ANA].Ocupacion[Celda(2, 2)], anillo + 1);
}

TEST_F(Intercambiar, TernasSinSesionesDeProfesorFijo)
{
    Puesta(ING1A, Celda(0, 0));
    Puesta(MAT1A, Celda(1, 0));
    const Foto antes = Fotografiar();
    // Only '*' sessions for the first triple.
    EXPECT_EQ(Profesores("ING", "1A", "EVA", "MAT", "1A", "ANA"), 0);
    EXPECT_TRUE(mensajes_.Pregunto("La primera asignatura, no existe o no tiene profesor fijo"));
    // This time the first triple is valid and the second (LEN 1B with EVA) is the one rejected.
    EXPECT_EQ(Profesores("MAT", "1A", "ANA", "LEN", "1B", "EVA"), 0);
    EXPECT_TRUE(mensajes_.Pregunto("La segunda asignatura, no existe o no tiene profesor fijo"));
    // An unknown subject produces its own message.
    EXPECT_EQ(Profesores("MAT", "1A", "ANA", "XXX", "1B", "EVA"), 0);
    EXPECT_TRUE(mensajes_.Pregunto("desconocida"));
    // None of the rejected calls changed any start or MAT 1A's teacher.
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_STREQ(LineasAsig[MAT1A].PROF, "ANA");
}

TEST_F(Intercambiar, DatosDeProfesoresCompletos)
{
    struct Caso {
        const char *p1, *g2, *p2;
        bool completos;
        const char *mensaje;
    };
    // The cases: all data given; an empty second group, which is incomplete; the same teacher
    // twice; and "ana" against "ANA", which is accepted, so the comparison tells letter case
    // apart.
    for (const Caso &c : {Caso{"ANA", "1B", "LUIS", true, nullptr}, Caso{"ANA", "", "LUIS", false, "Datos incompletos"},
                          Caso{"ANA", "1B", "ANA", false, "El profesor es el mismo."},
                          Caso{"ANA", "1B", "ana", true, nullptr}}) {
        // The recorded questions are cleared so each case checks only its own message.
        mensajes_.preguntas.clear();
        TDatosIntercambio &d = DatosIntercambio;
        PonerCampoIntercambio(d.Asig1, "MAT");
        PonerCampoIntercambio(d.Grupo1, "1A");
        PonerCampoIntercambio(d.Prof1, c.p1);
        PonerCampoIntercambio(d.Asig2, "LEN");
        PonerCampoIntercambio(d.Grupo2, c.g2);
        PonerCampoIntercambio(d.Prof2, c.p2);
        EXPECT_EQ(DatosProfesoresCompletos(), c.completos) << c.p2 << c.g2;
        if (c.mensaje) EXPECT_TRUE(mensajes_.Pregunto(c.mensaje)) << c.mensaje;
        else EXPECT_TRUE(mensajes_.preguntas.empty());
    }
}

TEST_F(Intercambiar, LosTextosSeCortanACuatro)
{
    // Five bytes hold four characters and the terminator, so "ABCDEFG" comes back as "ABCD", and
    // an empty text stays empty.
    char campo[5];
    PonerCampoIntercambio(campo, "ABCDEFG");
    EXPECT_STREQ(campo, "ABCD");
    PonerCampoIntercambio(campo, "");
    EXPECT_STREQ(campo, "");
}

} // namespace
