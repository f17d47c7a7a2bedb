// The permutation list and the permutation, on the tiny school.

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "comun/generador_falso.h"
#include "prueba_soluciones.h"
#include "soluciones/permutar.h"
#include "soluciones/vista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace escuela;

// Exercises the hand-permutation list and PermutarSesiones on the tiny school. Each test builds
// sessions with the fixture's helpers and marks them with MarcarPermutar. It then checks cell
// starts, the scripted report, the list and SolucModificada. ListaPermutar is global and holds
// session indices, so the fixture empties it after the base setup and again before the base
// teardown; no index outlives the sessions it named. Lista reads the list's entries, Informa
// searches a shown report's lines, and runs_ is read for the generation runs a permutation
// launches.
class Permutar : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        VaciarListaPermutar();
    }
    void TearDown() override
    {
        VaciarListaPermutar();
        PruebaSoluciones::TearDown();
    }
    // The sessions of entries 1 to 9 (-1 for an empty one).
    static std::vector<int> Lista()
    {
        std::vector<int> l;
        // Entry 0 is skipped, so Lista()[0] is entry 1, which is how every test below reads the
        // first marked session.
        for (int j = 1; j <= 9; ++j) l.push_back(ListaPermutar[j].Sesion);
        return l;
    }
    static bool Informa(const TVistaInforme &v, const std::string &parte)
    {
        // A substring match on any line is enough, so the checks do not depend on line order or
        // surrounding text.
        for (const std::string &l : v.lineas)
            if (l.find(parte) != std::string::npos) return true;
        return false;
    }

    InformeGuionado informe_;
    GeneradorFalso runs_;
};

TEST_F(Permutar, MarcarLlenaDesmarcaYDesplaza)
{
    struct Caso {
        const char *nombre;
        int marcadas;        // sessions 0 .. marcadas - 1 marked first
        int marcar;          // then this one
        std::vector<int> lista;
    };
    // Worked cases: with sessions 0..5 marked, marking 3 again unmarks it and the later entries
    // shift up, giving 0,1,2,4,5. With nine marked, marking 8 removes the last entry. With the
    // list full, a tenth session does not fit and the list stays unchanged.
    const std::vector<Caso> casos = {
        {"primera", 0, 0, {0, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"cuarta de seis", 6, 3, {0, 1, 2, 4, 5, -1, -1, -1, -1}},
        {"novena de nueve", 9, 8, {0, 1, 2, 3, 4, 5, 6, 7, -1}},
        {"decima no cabe", 9, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"segundo miembro del anillo de la quinta", 6, 11, {0, 1, 2, 3, 5, -1, -1, -1, -1}},
    };
    // Ten one-hour MAT1A sessions take indices 0 to 9, so each number in the cases is also a
    // session index.
    for (int i = 0; i < 10; ++i) Sesion(MAT1A);
    const int dos = Sesion(LEN1A, 2);   // sessions 10 and 11, one ring
    for (const Caso &c : casos) {
        VaciarListaPermutar();
        // In the ring case the fifth entry marks dos (session 10) instead of 4. Marking 11, the
        // other member of that ring, then finds the ring already listed and removes that entry.
        for (int s = 0; s < c.marcadas; ++s) MarcarPermutar(s == 4 && c.marcar == 11 ? dos : s, s);
        // The cell passed here is never compared; the cases check only which sessions the list
        // holds.
        MarcarPermutar(c.marcar, 99);
        std::vector<int> esperada = c.lista;
        // The expected list names dos where the table says 4, mirroring the substitution made
        // while marking.
        for (int &e : esperada)
            if (e == 4 && c.marcar == 11) e = dos;
        EXPECT_EQ(Lista(), esperada) << c.nombre;
    }
}

TEST_F(Permutar, DosEntradasSeIntercambianSinInforme)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int b = Puesta(LEN1A, Celda(2, 3));
    MarcarPermutar(a, Celda(0, 0));
    MarcarPermutar(b, Celda(2, 3));
    // Cleared first, so the later check proves the permutation itself sets it.
    SolucModificada = 0;
    // Two marked entries simply swap starts; nothing stands in either cell, so it returns 1
    // without showing a report.
    EXPECT_EQ(PermutarSesiones(), 1);
    EXPECT_EQ(Sesiones[a].Inicio, Celda(2, 3));
    EXPECT_EQ(Sesiones[b].Inicio, Celda(0, 0));
    EXPECT_TRUE(informe_.mostrados.empty());
    // A completed permutation empties the list.
    EXPECT_EQ(Lista()[0], -1);
    EXPECT_EQ(SolucModificada, 1);
    // The MarcaEnCadena bit must be left clear on every session once the permutation ends.
    for (int i = 0; i <= UltimaSesion; ++i) EXPECT_EQ(Sesiones[i].Marcas & MarcaEnCadena, 0);
}

TEST_F(Permutar, UnCicloDeTres)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int b = Puesta(MAT1B, Celda(1, 1));
    const int c = Puesta(LEN1A, Celda(4, 5));
    MarcarPermutar(a, Celda(0, 0));
    MarcarPermutar(b, Celda(1, 1));
    MarcarPermutar(c, Celda(4, 5));
    // A three-entry list is a cycle: each session takes the next entry's marked cell, and the last
    // takes the first's.
    EXPECT_EQ(PermutarSesiones(), 1);
    EXPECT_EQ(Sesiones[a].Inicio, Celda(1, 1));
    EXPECT_EQ(Sesiones[b].Inicio, Celda(4, 5));
    EXPECT_EQ(Sesiones[c].Inicio, Celda(0, 0));
}

TEST_F(Permutar, ConMenosDeDosNoHaceNada)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    MarcarPermutar(a, Celda(0, 0));
    SolucModificada = 0;
    const Foto antes = Fotografiar();
    // With a single entry there is nothing to exchange: it returns 0 and the state stays
    // identical.
    EXPECT_EQ(PermutarSesiones(), 0);
    EXPECT_TRUE(Fotografiar() == antes);
    // The flag is set even though nothing moved, while the lone entry stays listed.
    EXPECT_EQ(SolucModificada, 1);
    EXPECT_EQ(Lista()[0], a);
}

// Entry 1 displaces a ring on its way; entry 2 is blocked by a fixed session of its group: the
// report holds both, and afterwards every ring stands where it stood, the list kept.
TEST_F(Permutar, UnaSegundaEntradaBloqueadaLoDeshaceTodo)
{
    const int ing1A = NuevaLinea("ING", "1A", "EVA", "GIM", "1", "1");
    const int ef1B = NuevaLinea("EF", "1B", "EVA", "GIM", "1", "1");
    const int a = Puesta(MAT1B, Celda(0, 0));
    const int b = Puesta(LEN1A, Celda(2, 3));
    // Moving a (MAT1B) to b's cell meets this 1B session, which must be displaced.
    const int enMedio = Puesta(ef1B, Celda(2, 3));   // group 1B: in a's way at b's cell
    // Moving b (LEN1A) to a's cell meets this fixed 1A session, which blocks the whole
    // permutation.
    const int fija = Puesta(ing1A, Celda(0, 0));      // group 1A at a's cell, where b goes
    Sesiones[fija].Marcas = MarcaFija;
    MarcarPermutar(a, Celda(0, 0));
    MarcarPermutar(b, Celda(2, 3));
    const Foto antes = Fotografiar();
    // Result 2 with one report that offers no put: both problems are listed, then everything is
    // rolled back, including the already displaced enMedio.
    EXPECT_EQ(PermutarSesiones(), 2);
    ASSERT_EQ(informe_.mostrados.size(), 1u);
    const TVistaInforme &v = informe_.mostrados[0];
    EXPECT_FALSE(v.poner);
    EXPECT_TRUE(Informa(v, "desplazar:"));
    EXPECT_TRUE(Informa(v, "fija"));
    EXPECT_EQ(v.lineas.back(), "\xA1\xA1\xA1Imposible efectuar cambios!!!.");
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_EQ(Lista()[0], a);
    EXPECT_EQ(Lista()[1], b);
    EXPECT_EQ(Sesiones[enMedio].Inicio, Celda(2, 3));
}

TEST_F(Permutar, NoPonerLoDeshaceYPonerDesplazadasLanzaLaEjecucion)
{
    // Answer 2 refuses and undoes; answer 6 accepts, leaves the displaced session unplaced and
    // launches a run in PonerDesplazadas mode. The return echoes the answer in both cases.
    for (int respuesta : {2, 6}) {
        const int a = Puesta(MAT1A, Celda(0, 0));
        const int b = Puesta(MAT1B, Celda(1, 1));
        const int enMedio = Puesta(LEN1A, Celda(1, 1));
        MarcarPermutar(a, Celda(0, 0));
        MarcarPermutar(b, Celda(1, 1));
        const Foto antes = Fotografiar();
        informe_.Responder(respuesta);
        EXPECT_EQ(PermutarSesiones(), respuesta);
        if (respuesta == 2) {
            EXPECT_TRUE(Fotografiar() == antes);
            EXPECT_EQ(Lista()[1], b);
        } else {
            EXPECT_EQ(Sesiones[a].Inicio, Celda(1, 1));
            EXPECT_EQ(Sesiones[enMedio].Inicio, LIBRE);
            EXPECT_EQ(Lista()[0], -1);
            ASSERT_EQ(runs_.lanzados.size(), 1u);
            EXPECT_EQ(runs_.lanzados[0].first, ModoGeneracion::PonerDesplazadas);
        }
        // Rings are removed and the list emptied inside the loop, because the second round's new
        // sessions must find their cells free.
        for (int i = 0; i <= UltimaSesion; ++i) QuitarAnillo(i);
        VaciarListaPermutar();
    }
}

TEST_F(Permutar, UnaSinColocarConUnaColocada)
{
    const int sinColocar = Sesion(MAT1A);
    const int puesta = Puesta(LEN1A, Celda(3, 2));
    // An unplaced session marked with a cell it does not occupy contributes that cell: it goes to
    // puesta's cell, and puesta goes to Celda(1, 4).
    MarcarPermutar(sinColocar, Celda(1, 4));
    MarcarPermutar(puesta, Celda(3, 2));
    EXPECT_EQ(PermutarSesiones(), 1);
    EXPECT_EQ(Sesiones[sinColocar].Inicio, Celda(3, 2));
    EXPECT_EQ(Sesiones[puesta].Inicio, Celda(1, 4));
}

TEST_F(Permutar, MarcadaEnSuSegundaHora)
{
    const int dos = Puesta(MAT1A, Celda(0, 1), 2);
    const int una = Puesta(LEN1A, Celda(3, 4));
    // The second member of a two-hour session is marked at its own start Celda(0, 2).
    MarcarPermutar(dos + 1, Celda(0, 2));
    MarcarPermutar(una, Celda(3, 4));
    EXPECT_EQ(PermutarSesiones(), 1);
    // The whole ring moves, with its first member on una's cell and the second one hour later,
    // while una takes the marked cell Celda(0, 2).
    EXPECT_EQ(Sesiones[dos].Inicio, Celda(3, 4));
    EXPECT_EQ(Sesiones[dos + 1].Inicio, Celda(3, 5));
    EXPECT_EQ(Sesiones[una].Inicio, Celda(0, 2));
}

// The list names sessions by index: once the sessions are emptied or rebuilt it names nothing.
TEST_F(Permutar, LaListaSeVaciaCuandoSeRehacenLasSesiones)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int b = Puesta(LEN1A, Celda(2, 3));
    MarcarPermutar(a, Celda(0, 0));
    MarcarPermutar(b, Celda(2, 3));
    VaciarSolucion(0);
    // After the sessions are emptied, revising the list drops every stale entry.
    RevisarListaPermutar();
    EXPECT_EQ(Lista()[0], -1);
    const int c = Puesta(MAT1A, Celda(1, 0));
    MarcarPermutar(c, Celda(1, 0));
    // Only c is listed afterwards, so with one entry nothing is permuted.
    EXPECT_EQ(PermutarSesiones(), 0);
    EXPECT_EQ(Sesiones[c].Inicio, Celda(1, 0));
}

} // namespace
