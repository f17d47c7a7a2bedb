#include "comun/anillos.h"
#include "motor/anillos.h"
#include "motor/combinaciones.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The occupancy check, failing the test with every violation it reports.
void OcupacionCoherente()
{
    auto fallos = ComprobarOcupacion();
    for (const auto &f : fallos) ADD_FAILURE() << f;
}

class Anillos : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        using namespace escuela;
        g = NuevoGrupo("1A", "ESO", "1", "A");
        g2 = NuevoGrupo("1B", "ESO", "1", "B");
        p = NuevoProfe("ANA", "Ana");
        p2 = NuevoProfe("LUIS", "Luis");
        a = NuevaAula("AU1", "Aula 1");
        a2 = NuevaAula("AU2", "Aula 2");
        mat = NuevaLinea("MAT", "1A", "ANA", "AU1", "2", "1");
        len = NuevaLinea("LEN", "1B", "LUIS", "AU2", "2", "1");
        fis = NuevaLinea("FIS", "1B", "ANA", "AU2", "2", "1");   // shares the teacher with MAT
    }
    int g, g2, p, p2, a, a2, mat, len, fis;
};

} // namespace

TEST_F(Anillos, MismoAnillo)
{
    int s = NuevaSesion(mat, 2);      // members s, s + 1
    int solo = NuevaSesion(len);      // alone
    int otra = NuevaSesion(fis, 2);
    struct {
        int a, b, esperado;
    } casos[] = {
        {solo, solo, 1}, {s, s, 1}, {s, s + 1, 1}, {s + 1, s, 1}, {solo, s, 0},
        {s, solo, 0},    {s, otra, 0}, {otra + 1, s + 1, 0}, {-1, s, 0}, {s, -2, 0},
    };
    for (const auto &c : casos) EXPECT_EQ(MismoAnillo(c.a, c.b), c.esperado) << c.a << "," << c.b;
}

TEST_F(Anillos, ColocarYQuitarEscribenYLiberanLasCeldas)
{
    int s = NuevaSesion(mat, 2);
    ASSERT_EQ(ColocarAnillo(s, 2), 1);
    EXPECT_EQ(SolucModificada, 1);
    EXPECT_EQ(Sesiones[s].Inicio, 2);
    EXPECT_EQ(Sesiones[s + 1].Inicio, 4);
    for (int c : {2, 3}) {
        EXPECT_EQ(Grupos[g].Ocupacion[c], s);
        EXPECT_EQ(Profes[p].Ocupacion[c], s);
        EXPECT_EQ(Aulas[a].Ocupacion[c], s);
    }
    for (int c : {4, 5}) EXPECT_EQ(Profes[p].Ocupacion[c], s + 1);
    EXPECT_EQ(Grupos[g].Ocupacion[6], -1);
    OcupacionCoherente();

    SolucModificada = 0;
    EXPECT_EQ(QuitarAnillo(s + 1), 4);   // the Inicio of the member it starts from
    EXPECT_EQ(SolucModificada, 1);
    for (int c = 2; c < 6; ++c) {
        EXPECT_EQ(Grupos[g].Ocupacion[c], -1);
        EXPECT_EQ(Profes[p].Ocupacion[c], -2);
        EXPECT_EQ(Aulas[a].Ocupacion[c], -2);
    }
    EXPECT_EQ(Sesiones[s].Inicio, -1);
    EXPECT_EQ(Sesiones[s + 1].Inicio, -1);
    OcupacionCoherente();

    int f = NuevaSesion(fis);   // same teacher, now free
    EXPECT_EQ(ColocarAnillo(f, 2), 1);
    EXPECT_EQ(Profes[p].Ocupacion[2], f);
    OcupacionCoherente();
}

TEST_F(Anillos, UnaUnidadNoPasaAlDiaSiguiente)
{
    int s = NuevaSesion(mat, 2);
    ASSERT_EQ(ColocarAnillo(s, 10), 1);   // last unit of Monday
    EXPECT_EQ(Sesiones[s].Inicio, 10);
    EXPECT_EQ(Sesiones[s + 1].Inicio, 12);   // names Tuesday's first cell...
    EXPECT_EQ(Grupos[g].Ocupacion[11], s);
    EXPECT_EQ(Grupos[g].Ocupacion[12], -1);  // ...which stays free
    EXPECT_EQ(Profes[p].Ocupacion[12], -1);
    OcupacionCoherente();
    EXPECT_EQ(QuitarAnillo(s), 10);
    OcupacionCoherente();
}

TEST_F(Anillos, UnChoqueDejaLaOcupacionComoEstaba)
{
    int ajeno = NuevaSesion(fis);   // teacher p
    // Earlier removals leave -2 in teacher and room cells; a refusal must not turn them into -1.
    ASSERT_EQ(ColocarAnillo(ajeno, 0), 1);
    ASSERT_EQ(QuitarAnillo(ajeno), 0);
    ASSERT_EQ(ColocarAnillo(ajeno, 4), 1);
    int s = NuevaSesion(mat, 2);
    struct {
        int celda;
        const char *donde;
    } casos[] = {{4, "clash at the head"}, {2, "clash at the second unit only"}};
    for (const auto &c : casos) {
        auto antes = Foto();
        SolucModificada = 0;
        EXPECT_EQ(ColocarAnillo(s, c.celda), 0) << c.donde;
        EXPECT_EQ(Foto(), antes) << c.donde;
        EXPECT_EQ(SolucModificada, 1) << c.donde;
        EXPECT_EQ(Sesiones[s].Inicio, -1) << c.donde;
        EXPECT_EQ(Sesiones[s + 1].Inicio, -1) << c.donde;
        EXPECT_EQ(Profes[p].Ocupacion[4], ajeno) << c.donde;
        OcupacionCoherente();
    }
    EXPECT_EQ(ColocarAnillo(s, 6), 1);
    OcupacionCoherente();
}

TEST_F(Anillos, SeRechazanIndicesYCeldasFueraDeRango)
{
    int s = NuevaSesion(mat);
    auto antes = Foto();
    EXPECT_EQ(ColocarAnillo(s, -1), 0);
    EXPECT_EQ(ColocarAnillo(s, NumDias * NumHoras * 2), 0);
    EXPECT_EQ(ColocarAnillo(UltimaSesion + 1, 0), 0);
    EXPECT_EQ(QuitarAnillo(UltimaSesion + 1), -1);
    EXPECT_EQ(QuitarAnillo(-3), -1);
    EXPECT_EQ(Foto(), antes);
    OcupacionCoherente();
}

TEST_F(Anillos, QuitarUnAnilloSinColocarNoTocaNada)
{
    int ajeno = NuevaSesion(fis);
    ASSERT_EQ(ColocarAnillo(ajeno, 0), 1);
    int s = NuevaSesion(mat, 2);
    auto antes = Foto();
    EXPECT_EQ(QuitarAnillo(s), -1);
    EXPECT_EQ(Foto(), antes);
    OcupacionCoherente();
}

TEST_F(Anillos, UnaColumnaDeConexionComparteSusCeldas)
{
    // Two lines of one group at the same time (a split group), with an empty member in between.
    int art = escuela::NuevaLinea("ART", "1A", "LUIS", "AU2", "2", "1");
    int r = NuevoAnillo({{mat}, {NINGUNO}, {art}});
    Sesiones[r + 1].Inicio = 33;   // an empty member keeps its Inicio
    ASSERT_EQ(ColocarAnillo(r, 0), 1);
    EXPECT_EQ(Sesiones[r].Inicio, 0);
    EXPECT_EQ(Sesiones[r + 2].Inicio, 0);
    EXPECT_EQ(Sesiones[r + 1].Inicio, 33);
    EXPECT_EQ(Profes[p].Ocupacion[0], r);
    EXPECT_EQ(Profes[p2].Ocupacion[0], r + 2);
    EXPECT_TRUE(MismoAnillo(Grupos[g].Ocupacion[0], r));
    OcupacionCoherente();
    EXPECT_EQ(QuitarAnillo(r), 0);
    EXPECT_EQ(Grupos[g].Ocupacion[0], -1);
    EXPECT_EQ(Profes[p2].Ocupacion[1], -2);
    OcupacionCoherente();
}

TEST_F(Anillos, RecursosReasignadosYElegidos)
{
    int otro = escuela::NuevaAula("AU3", "Aula 3");
    int ind = escuela::NuevaLinea("TEC", "1B", "*", "AU*", "2", "1");
    ASSERT_EQ(LineasAsig[ind].IdProfe, INDETERMINADO);
    int s = NuevaSesion(ind);
    Sesiones[s].ProfeElegido = p2;
    Sesiones[s].AulaElegida = a2;
    Sesiones[s].GrupoReasig = g;     // by hand, in place of g2
    Sesiones[s].AulaReasig = otro;
    ASSERT_EQ(ColocarAnillo(s, 8), 1);
    EXPECT_EQ(Grupos[g].Ocupacion[8], s);
    EXPECT_EQ(Grupos[g2].Ocupacion[8], -1);
    EXPECT_EQ(Profes[p2].Ocupacion[8], s);
    EXPECT_EQ(Aulas[otro].Ocupacion[8], s);
    EXPECT_EQ(Aulas[a2].Ocupacion[8], -1);
    OcupacionCoherente();
    QuitarAnillo(s);
    EXPECT_EQ(Grupos[g].Ocupacion[8], -1);
    EXPECT_EQ(Profes[p2].Ocupacion[8], -2);
    EXPECT_EQ(Aulas[otro].Ocupacion[9], -2);
    OcupacionCoherente();
}

TEST_F(Anillos, MediasHorasDesplazanPorCelda)
{
    UsarMediasHoras = 1;
    int s = NuevoAnillo({{mat, 1, 0, 0}, {mat, 3, 1, 1}});   // second unit: 1 + 1 half hours on
    ASSERT_EQ(ColocarAnillo(s, 3), 1);
    EXPECT_EQ(Sesiones[s + 1].Inicio, 5);
    EXPECT_EQ(Grupos[g].Ocupacion[3], s);
    EXPECT_EQ(Grupos[g].Ocupacion[4], -1);
    for (int c : {5, 6, 7}) EXPECT_EQ(Grupos[g].Ocupacion[c], s + 1);
    OcupacionCoherente();
}

TEST_F(Anillos, ElControlDeOcupacionDetectaCadaViolacion)
{
    int s = NuevaSesion(mat);
    int t = NuevaSesion(len);
    ASSERT_EQ(ColocarAnillo(s, 0), 1);
    ASSERT_TRUE(ComprobarOcupacion().empty());

    Profes[p].Ocupacion[1] = -2;            // a placed member's cell freed behind its back
    EXPECT_EQ(ComprobarOcupacion().size(), 1u);
    Profes[p].Ocupacion[1] = t;             // held by a session of another ring
    EXPECT_GE(ComprobarOcupacion().size(), 2u);
    Profes[p].Ocupacion[1] = s;
    Aulas[a2].Ocupacion[20] = t;            // t is not placed
    EXPECT_EQ(ComprobarOcupacion().size(), 1u);
    Sesiones[t].Inicio = 20;                // placed, yet only room cell 20 holds it: cells
    EXPECT_EQ(ComprobarOcupacion().size(), 5u);   // 20-21 of g2 and p2, and 21 of a2, are free
    Aulas[a2].Ocupacion[20] = UltimaSesion + 1;
    Sesiones[t].Inicio = -1;
    EXPECT_EQ(ComprobarOcupacion().size(), 1u);
    Aulas[a2].Ocupacion[20] = -1;
    Grupos[g].Ocupacion[5] = s;             // s does not cover cell 5
    EXPECT_EQ(ComprobarOcupacion().size(), 1u);
}

TEST_F(Anillos, AplicarCombinacionMueveYColoca)
{
    int ajeno = NuevaSesion(fis);    // teacher p, group g2
    int s = NuevaSesion(mat);        // teacher p, group g
    ASSERT_EQ(ColocarAnillo(ajeno, 0), 1);
    LimpiarCombinaciones(0);
    // s goes to cell 0; the ring in the way moves from 0 to 6.
    TCombinacion &f = Combinaciones[3];
    f.Movimientos[0] = {s, 0, -1};
    f.Movimientos[1] = {ajeno, 6, 0};
    f.NumMovimientos = 2;
    EXPECT_EQ(AplicarCombinacion(3), 1);
    EXPECT_EQ(Sesiones[s].Inicio, 0);
    EXPECT_EQ(Sesiones[ajeno].Inicio, 6);
    EXPECT_EQ(Profes[p].Ocupacion[0], s);
    EXPECT_EQ(Profes[p].Ocupacion[6], ajeno);
    OcupacionCoherente();

    // The manual row may hold a free-text move; only session moves are applied.
    TCombinacion &m = Combinaciones[CombManual];
    m.Movimientos[0] = {20000, 4, -1};
    m.Movimientos[1] = {s, 2, 0};
    m.NumMovimientos = 2;
    EXPECT_EQ(AplicarCombinacion(CombManual), 1);
    EXPECT_EQ(Sesiones[s].Inicio, 2);
    OcupacionCoherente();

    // A move that cannot be made is reported and leaves that ring out.
    f.Movimientos[0] = {s, 6, 2};
    f.NumMovimientos = 1;
    EXPECT_EQ(AplicarCombinacion(3), 0);
    EXPECT_EQ(Sesiones[s].Inicio, -1);
    OcupacionCoherente();
}

TEST(Combinaciones, LimpiarPorFilasOLaManual)
{
    Combinaciones[5].Movimientos[0] = {1, 2, 3};
    Combinaciones[5].NumMovimientos = 1;
    Combinaciones[5].ValTotal = 7.5f;
    Combinaciones[CombManual].Movimientos[199] = {4, 5, 6};
    Combinaciones[CombManual].NumMovimientos = 200;
    Combinaciones[CombManual].ValAlter = 2.0f;
    NumCombinaciones = 9;

    LimpiarCombinaciones(1);
    EXPECT_EQ(NumCombinaciones, 0);
    EXPECT_EQ(Combinaciones[CombManual].Movimientos[199].SesionMovida, -1);
    EXPECT_EQ(Combinaciones[CombManual].Movimientos[199].Origen, -1);
    EXPECT_EQ(Combinaciones[CombManual].NumMovimientos, 0);
    EXPECT_EQ(Combinaciones[CombManual].ValAlter, 0.0f);
    EXPECT_EQ(Combinaciones[5].Movimientos[0].Destino, 2);   // mode 1 keeps the other rows
    EXPECT_EQ(Combinaciones[5].ValTotal, 7.5f);

    NumCombinaciones = 9;
    LimpiarCombinaciones(0);
    EXPECT_EQ(NumCombinaciones, 0);
    EXPECT_EQ(Combinaciones[5].Movimientos[0].SesionMovida, -1);
    EXPECT_EQ(Combinaciones[5].NumMovimientos, 0);
    EXPECT_EQ(Combinaciones[5].ValTotal, 0.0f);
}

TEST_F(Anillos, QuitarLimpiaAunqueLaReasignacionCambieTrasColocar)
{
    int s = NuevaSesion(mat);
    ASSERT_EQ(ColocarAnillo(s, 0), 1);
    // Reassigned by hand after the placement (or the group emptied): the cells written in the
    // member's own group, teacher and room must still be freed.
    Sesiones[s].GrupoReasig = g2;
    Sesiones[s].ProfeReasig = p2;
    Sesiones[s].AulaReasig = a2;
    EXPECT_EQ(QuitarAnillo(s), 0);
    EXPECT_EQ(Grupos[g].Ocupacion[0], -1);
    EXPECT_EQ(Profes[p].Ocupacion[1], -2);
    EXPECT_EQ(Aulas[a].Ocupacion[0], -2);
    OcupacionCoherente();
}

TEST_F(Anillos, RecorrerVisitaCadaMiembroUnaVezYSeDetieneEnUnAnilloRoto)
{
    auto enlazar = [](std::vector<int> siguientes) {
        for (int i = 0; i < static_cast<int>(siguientes.size()); ++i) Sesiones[i].Siguiente = siguientes[i];
    };
    auto recorrido = [](int desde, int ultima = MaxSesiones - 1) {
        std::vector<int> v;
        const bool cerrado = RecorrerAnillo(desde, [&](int k) { v.push_back(k); }, ultima);
        return std::make_pair(v, cerrado);
    };
    using R = std::pair<std::vector<int>, bool>;

    enlazar({2, 0, 1, 3});   // 0 -> 2 -> 1 -> 0, and 3 alone
    EXPECT_EQ(recorrido(0), (R{{0, 2, 1}, true}));
    EXPECT_EQ(recorrido(1), (R{{1, 0, 2}, true}));
    EXPECT_EQ(recorrido(3), (R{{3}, true}));
    EXPECT_EQ(recorrido(-1), (R{{}, false}));
    EXPECT_EQ(recorrido(MaxSesiones), (R{{}, false}));
    // Kept to the sessions in use: a member past `ultima` ends the walk before it.
    EXPECT_EQ(recorrido(0, 1), (R{{0}, false}));
    EXPECT_EQ(recorrido(2, 1), (R{{}, false}));

    enlazar({1, -4});   // a link out of range
    EXPECT_EQ(recorrido(0), (R{{0, 1}, false}));
    enlazar({1, 2, 1});   // the links loop without coming back to 0
    const auto [lazo, cerrado] = recorrido(0, 2);
    EXPECT_FALSE(cerrado);
    EXPECT_EQ(lazo.size(), 3u);   // at most ultima + 1 steps

    // A visitor that returns false ends the walk at that member.
    enlazar({1, 2, 0});
    std::vector<int> vistos;
    EXPECT_FALSE(RecorrerAnillo(0, [&](int k) {
        vistos.push_back(k);
        return k != 1;
    }));
    EXPECT_EQ(vistos, (std::vector<int>{0, 1}));
}
