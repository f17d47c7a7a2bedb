/*
 * Tests the connection analysis, which rotates the lines in the rows of a connection block to try
 * new arrangements. LineaConex builds lines from the PruebaConex fixture, AsignaClaves lays them
 * out, and FilaLineas reads back the lines a row holds column by column. AnalizarConex walks the
 * rows and keeps its progress in EstadoAnalisisConex between calls. The tests cover resuming,
 * connections that never move, blocks kept whole at the edge, rotations skipped when a teacher
 * would repeat, and rows tied by a plain connection that move together.
 */
#include "comun/conexiones.h"
#include "motor/analisisconex.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// X, -1, is what FilaLineas gives for a column with no line.
constexpr int X = -1;
constexpr int Flex = 4;

class AnalisisConex : public PruebaConex {
protected:
    // Level 1: A in columns 0..2; level 2: B1, B2, B3 one column each, no teacher in common.
    void DosFilas()
    {
        a = LineaConex(0, 0, "111", NINGUNO, Flex, 1);
        b1 = LineaConex(1, 1, "1", NINGUNO, Flex, 2);
        b2 = LineaConex(2, 2, "1", NINGUNO, Flex, 2);
        b3 = LineaConex(3, 3, "1", NINGUNO, Flex, 2);
        ASSERT_EQ(AsignaClaves(), 1);
        ASSERT_EQ(Fila1(), (std::vector<int>{b1, b2, b3, X}));
    }
    // The row is cut or padded to four columns so comparisons ignore the rest of it.
    std::vector<int> Fila1()
    {
        std::vector<int> f = FilaLineas(Flex, 1);
        f.resize(4);
        return f;
    }
    int a = 0, b1 = 0, b2 = 0, b3 = 0;
};

} // namespace

TEST_F(AnalisisConex, LlamadasSucesivasReanudanDondeQuedaron)
{
    DosFilas();
    // Each call takes one step on row 1 and returns 1 while a step is left. EstadoAnalisisConex[1]
    // counts the steps: 1 after the first, 3 after the third, when the row is back in its starting
    // order.
    EXPECT_EQ(AnalizarConex(Flex), 1);
    EXPECT_EQ(Fila1(), (std::vector<int>{b2, b3, b1, X}));
    EXPECT_EQ(EstadoAnalisisConex[1], 1);
    EXPECT_EQ(AnalizarConex(Flex), 1);
    EXPECT_EQ(Fila1(), (std::vector<int>{b3, b1, b2, X}));
    EXPECT_EQ(AnalizarConex(Flex), 1);
    EXPECT_EQ(Fila1(), (std::vector<int>{b1, b2, b3, X}));
    EXPECT_EQ(EstadoAnalisisConex[1], 3);

    EXPECT_EQ(AnalizarConex(Flex), 0);   // every movable column visited
    EXPECT_EQ(Fila1(), (std::vector<int>{b1, b2, b3, X}));

    // Zeroing the state is what restarts the analysis, so the next call repeats the first step.
    std::fill(std::begin(EstadoAnalisisConex), std::end(EstadoAnalisisConex), 0);
    EXPECT_EQ(AnalizarConex(Flex), 1);   // started over
    EXPECT_EQ(Fila1(), (std::vector<int>{b2, b3, b1, X}));
    std::vector<int> grupos = GruposColumnas(Flex);
    // Column groups are numbered from 1: column 0 is in group 1 and column 29 in group 30.
    EXPECT_EQ(grupos[0], 1);
    EXPECT_EQ(grupos[29], 30);
    (void)a;
}

TEST_F(AnalisisConex, ConexionPlanaOFlexibleDeUnNivelNoSeMueven)
{
    int p = LineaConex(0, 0, "1", 3);
    int q = LineaConex(1, 1, "11", 3);
    int u = LineaConex(2, 2, "11", NINGUNO, Flex, 1);
    ASSERT_EQ(AsignaClaves(), 1);
    // Connection 3, made without levels, and a flexible connection with a single level both have
    // nothing to rotate. Both return 0, and asking for the row past the last also gives 0.
    EXPECT_EQ(AnalizarConex(3), 0);
    EXPECT_EQ(FilaLineas(3, 0)[0], p);
    EXPECT_EQ(FilaLineas(3, 1)[1], q);
    EXPECT_EQ(AnalizarConex(Flex), 0);
    EXPECT_EQ(FilaLineas(Flex, 0)[0], u);
    EXPECT_EQ(FilaLineas(Flex, 0)[1], u);
    EXPECT_EQ(AnalizarFilaConex(Flex, BloquesConex[Flex].NumFilas), 0);
}

TEST_F(AnalisisConex, UnBloqueNoQuedaPartidoEnElBorde)
{
    LineaConex(0, 0, "111", NINGUNO, Flex, 1);
    int b = LineaConex(1, 1, "21", NINGUNO, Flex, 2);
    ASSERT_EQ(AsignaClaves(), 1);
    // With every column marked movable, AnalizarFilaConex runs alone, without AnalizarConex
    // filling ColumnasMovibles.
    std::fill(std::begin(ColumnasMovibles), std::end(ColumnasMovibles), 1);
    // One step would leave the block's second column in column 0: two steps are taken.
    EXPECT_EQ(AnalizarFilaConex(Flex, 1), 2);
    EXPECT_EQ(Fila1(), (std::vector<int>{b, b, b, X}));
    EXPECT_EQ(C(Flex, 1, 0).Tamano, 1);
    EXPECT_EQ(C(Flex, 1, 1).Posicion, 0);
    EXPECT_EQ(C(Flex, 1, 2).Posicion, 1);
}

TEST_F(AnalisisConex, LasColumnasDesdeUnaCeldaColocadaNoSeMueven)
{
    DosFilas();
    CeldaConex(Flex, 0, 2)->Inicio = 5;   // the ring of column 2 is placed
    EXPECT_EQ(AnalizarConex(Flex), 1);
    EXPECT_EQ(Fila1(), (std::vector<int>{b2, b1, b3, X}));
    EXPECT_EQ(ColumnasMovibles[0], 1);
    EXPECT_EQ(ColumnasMovibles[1], 1);
    // Only column 2 is frozen, so the rotation is kept to columns 0 and 1: b1 and b2 swap while b3
    // stays.
    EXPECT_EQ(ColumnasMovibles[2], 0);
}

TEST_F(AnalisisConex, UnaRotacionQueCruzaProfesoresSeSalta)
{
    LineaConex(0, 0, "1", NINGUNO, Flex, 1);
    LineaConex(1, 1, "1", NINGUNO, Flex, 1);
    LineaConex(2, 2, "1", NINGUNO, Flex, 1);   // row 0: P0, P1, P2
    int c1 = LineaConex(3, 3, "1", NINGUNO, Flex, 2);
    int c2 = LineaConex(1, 4, "1", NINGUNO, Flex, 2);   // P1 again: never in column 1
    int c3 = LineaConex(5, 5, "1", NINGUNO, Flex, 2);
    ASSERT_EQ(AsignaClaves(), 1);
    ASSERT_EQ(Fila1(), (std::vector<int>{c1, c3, c2, X}));
    std::fill(std::begin(ColumnasMovibles), std::end(ColumnasMovibles), 1);
    // The first step would put P1 under P1 in column 1; the second is taken.
    EXPECT_EQ(AnalizarFilaConex(Flex, 1), 2);
    EXPECT_EQ(Fila1(), (std::vector<int>{c2, c1, c3, X}));
}

TEST_F(AnalisisConex, FilasAtadasPorUnaConexionPlanaSeMuevenJuntas)
{
    int a = LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    // Lines b and c share plain connection 7, which ties row 1 to row 2.
    int b = LineaConex(1, 1, "1", 7, Flex, 2);
    int x = LineaConex(2, 2, "1", NINGUNO, Flex, 2);
    int c = LineaConex(3, 3, "1", 7, Flex, 3);
    int y = LineaConex(4, 4, "1", NINGUNO, Flex, 3);
    ASSERT_EQ(AsignaClaves(), 1);
    ASSERT_EQ(FilaLineas(Flex, 2)[0], c);   // under b, its plain partner

    // Row 1 rotates so that b lands in column 1, and row 2 follows so that c stays under b.
    EXPECT_EQ(AnalizarConex(Flex), 1);
    EXPECT_EQ(FilaLineas(Flex, 0)[0], a);
    EXPECT_EQ(FilaLineas(Flex, 0)[1], a);
    EXPECT_EQ(FilaLineas(Flex, 1)[0], x);
    EXPECT_EQ(FilaLineas(Flex, 1)[1], b);
    EXPECT_EQ(FilaLineas(Flex, 2)[0], y);
    EXPECT_EQ(FilaLineas(Flex, 2)[1], c);
    // Row 2 alone is never moved away from its partner: its move belongs to row 1.
    EXPECT_EQ(AnalizarFilaConex(Flex, 2), 2);
}
