/*
 * Checks how AsignaClaves lays out flexible connection blocks (Tipo 1), where lines sharing one
 * connection number are spread over grid rows by their last LineaConex argument, and each item of
 * a line's connected sessions goes to the first columns where it meets no teacher or room already
 * there. The PruebaConex fixture holds the model: LineaConex adds lines, AsignaClaves rebuilds,
 * and FilaLineas, C and GruposColumnas read back rows, cells and column groups.
 * ConflictoCeldaConex is also driven on a grid built by hand. Permutacion and Factorial are
 * checked on their own.
 */
#include "comun/conexiones.h"
#include "comun/falsos.h"
#include "motor/avisos.h"
#include "motor/conexflex.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Stands for an empty column in an expected row, which FilaLineas reports as -1.
constexpr int X = -1;
// Connection number shared by the lines of most tests here; BloquesConex is indexed by it.
constexpr int Flex = 4;

using ConexFlexibles = PruebaConex;

// Takes the vector by value and cuts the copy to n entries, so only the leading columns are
// compared; a shorter vector is padded with zeros.
std::vector<int> Primeras(std::vector<int> v, std::size_t n)
{
    v.resize(n);
    return v;
}

} // namespace

// Lines given 2 and 5 as their last argument get one row each, in that order, so rows follow the
// ordering of those values rather than the values themselves.
TEST_F(ConexFlexibles, UnaFilaPorNivelConLineas)
{
    int a = LineaConex(0, 0, "1", NINGUNO, Flex, 2);
    int b = LineaConex(1, 1, "1", NINGUNO, Flex, 5);
    // AsignaClaves returns 1 when the rebuild went through.
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(BloquesConex[Flex].Tipo, 1);
    EXPECT_EQ(BloquesConex[Flex].NumFilas, 2);
    EXPECT_EQ(FilaLineas(Flex, 0)[0], a);
    EXPECT_EQ(FilaLineas(Flex, 1)[0], b);
}

// When the second line has NINGUNO instead of a real value, the block gets no grid at all, and
// distributing its sessions then yields 0.
TEST_F(ConexFlexibles, SinNivelValidoNoHayRejilla)
{
    LineaConex(0, 0, "1", NINGUNO, Flex, 2);
    LineaConex(1, 1, "1", NINGUNO, Flex, NINGUNO);
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(BloquesConex[Flex].Celdas, nullptr);
    EXPECT_EQ(BloquesConex[Flex].NumFilas, 0);
    EXPECT_EQ(BloquesConex[Flex].NumColumnas, 0);
    EXPECT_EQ(RepartirSesionesConex(Flex), 0);
}

// The same patterns as in a plain grid, laid where each item fits: a '.' leaves no empty column
// and only ends the block, and a parenthesised group counts its sessions up to the ')'.
TEST_F(ConexFlexibles, PuntosYParentesisEnLasSesionesConectadas)
{
    // Each vector holds the expected value for the first four columns of the single row.
    struct Caso {
        const char *sesicon;
        std::vector<int> ocupadas;     // 1 line, 0 empty
        std::vector<int> posiciones;
        std::vector<int> tamanos;
        std::vector<int> grupos;
    };
    // Against a plain grid: "1.1" here fills columns 0 and 1 as two separate one-unit items
    // (groups 1 and 2) with no empty column between them; "(21)" keeps its three units as one
    // item, so columns 0 to 2 all get Tamano 3 with positions 0, 1 and 2.
    const std::vector<Caso> casos = {
        {"1.1", {1, 1, 0, 0}, {0, 0, -1, -1}, {1, 1, -1, -1}, {1, 2, 255, 255}},
        {"(1.1)", {1, 1, 0, 0}, {0, 0, -1, -1}, {2, 1, -1, -1}, {1, 2, 255, 255}},
        {"(11)", {1, 1, 0, 0}, {0, 1, -1, -1}, {2, 2, -1, -1}, {1, 1, 255, 255}},
        {"(21)", {1, 1, 1, 0}, {0, 1, 2, -1}, {3, 3, 3, -1}, {1, 1, 1, 255}},
        {"2", {1, 1, 0, 0}, {0, 1, -1, -1}, {2, 2, -1, -1}, {1, 1, 255, 255}},
    };
    // Each pattern gets its own connection number (10 + i), so a single rebuild lays out all five
    // blocks.
    for (std::size_t i = 0; i < casos.size(); ++i)
        LineaConex(0, 0, casos[i].sesicon, NINGUNO, static_cast<short>(10 + i), 1);
    ASSERT_EQ(AsignaClaves(), 1);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso &k = casos[i];
        const int n = 10 + static_cast<int>(i);
        SCOPED_TRACE(k.sesicon);
        ASSERT_EQ(BloquesConex[n].NumFilas, 1);
        for (int c = 0; c < 4; ++c) {
            const TCeldaConex &celda = C(n, 0, c);
            EXPECT_EQ(celda.Linea != NINGUNO ? 1 : 0, k.ocupadas[c]) << "column " << c;
            EXPECT_EQ(celda.Posicion, k.posiciones[c]) << "column " << c;
            EXPECT_EQ(celda.Tamano, k.tamanos[c]) << "column " << c;
        }
        EXPECT_EQ(Primeras(GruposColumnas(n), 4), k.grupos);
    }
}

// The two lines share neither teacher nor room, so both start at column 0. Row 0's two-unit
// session spans columns 0 and 1 (Tamano 2) and joins them into group 1, while column 2 starts
// group 2.
TEST_F(ConexFlexibles, AceptadaAlPrimerIntento)
{
    int a = LineaConex(0, 0, "21", NINGUNO, Flex, 1);
    int b = LineaConex(1, 1, "111", NINGUNO, Flex, 2);
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(Primeras(FilaLineas(Flex, 0), 4), (std::vector<int>{a, a, a, X}));
    EXPECT_EQ(Primeras(FilaLineas(Flex, 1), 4), (std::vector<int>{b, b, b, X}));
    EXPECT_EQ(C(Flex, 0, 0).Posicion, 0);
    EXPECT_EQ(C(Flex, 0, 1).Posicion, 1);
    EXPECT_EQ(C(Flex, 0, 1).Tamano, 2);
    EXPECT_EQ(C(Flex, 0, 2).Tamano, 1);
    // A cell whose line has no plain connection keeps Conexion at NINGUNO.
    EXPECT_EQ(C(Flex, 0, 0).Conexion, NINGUNO);
    EXPECT_EQ(Primeras(GruposColumnas(Flex), 4), (std::vector<int>{1, 1, 2, 255}));
}

// Both lines have teacher 0, so b cannot share columns 0 to 2 with a and is pushed to columns 3 to
// 5 instead.
TEST_F(ConexFlexibles, AceptadaAlSegundoIntentoCuandoComparteProfesor)
{
    int a = LineaConex(0, 0, "21", NINGUNO, Flex, 1);
    int b = LineaConex(0, 1, "111", NINGUNO, Flex, 2);
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(Primeras(FilaLineas(Flex, 0), 7), (std::vector<int>{a, a, a, X, X, X, X}));
    EXPECT_EQ(Primeras(FilaLineas(Flex, 1), 7), (std::vector<int>{X, X, X, b, b, b, X}));
}

// a and b share plain connection 7 and must stay in one column. x, created first, takes column 0,
// so the pair moves together to column 1, and the cell keeps its plain connection number.
TEST_F(ConexFlexibles, ConexionPlanaAnidadaConservaSusColumnas)
{
    int x = LineaConex(2, 2, "1", NINGUNO, Flex, 1);
    int a = LineaConex(0, 0, "1", 7, Flex, 1);
    int b = LineaConex(1, 1, "1", 7, Flex, 2);
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(Primeras(FilaLineas(Flex, 0), 3), (std::vector<int>{x, a, X}));
    EXPECT_EQ(Primeras(FilaLineas(Flex, 1), 3), (std::vector<int>{X, b, X}));
    EXPECT_EQ(C(Flex, 1, 1).Conexion, 7);
}

// A level of 22 lines, one of which can never find a place: every line of the level takes part,
// and the one left out is reported with the data errors.
TEST_F(ConexFlexibles, NivelDeMasDeVeinteLineasYLineaSinSitio)
{
    // The three lines of teacher 0 give 14 + 14 + 2 = 30 sessions, which fill all 30 columns of
    // the grid.
    LineaConex(0, -1, "11111111111111", NINGUNO, Flex, 1);
    LineaConex(0, -1, "11111111111111", NINGUNO, Flex, 1);
    LineaConex(0, -1, "11", NINGUNO, Flex, 1);   // teacher P0 in all 30 columns
    // z also has teacher 0, so no column is left for it anywhere.
    int z = LineaConex(0, -1, "1", NINGUNO, Flex, 2);
    std::vector<int> otras;
    // 21 more lines with teacher 1 bring z's level to 22 lines.
    for (int i = 0; i < 21; ++i) otras.push_back(LineaConex(1, -1, "1", NINGUNO, Flex, 2));
    LiberarAuxLineasAsig();   // an earlier test's records, if any, are not lost
    // A fresh, zeroed record array lets the test set a table row that the report is expected to
    // quote.
    AuxLineasAsig = new TAuxLineaAsig[MaxLineasAsig + RegistrosExtra]();
    AuxLineasAsig[z].FilaTabla = 40;
    // Created before the rebuild so that it captures the data errors reported during it.
    ErroresGrabados avisos;

    ASSERT_EQ(AsignaClaves(), 1);
    std::vector<int> fila = FilaLineas(Flex, 1);
    // Every other line of the level is still laid exactly once, even though z finds no place.
    for (int o : otras) EXPECT_EQ(std::count(fila.begin(), fila.end(), o), 1) << "line " << o;
    EXPECT_EQ(std::count(fila.begin(), fila.end(), z), 0);
    ASSERT_EQ(avisos.filas.size(), 1u);
    EXPECT_EQ(avisos.filas[0].texto,
              "Sesiones conectadas sin sitio en conexi\xF3n flexible 4 (MAT 1A P0) en l\xEDnea n\xBA 40");
    EXPECT_EQ(avisos.filas[0].tabla, "ASIG");
    // FilaTabla 40 is reported as 39, while the text still shows 40.
    EXPECT_EQ(avisos.filas[0].linea, 39);
    EXPECT_EQ(avisos.filas[0].item, 8);
}

// Y is the line already sitting in column 0, and L is the line asked about.
TEST_F(ConexFlexibles, ConflictoEnUnaColumna)
{
    struct Caso {
        const char *nombre;
        int profeY, aulaY;
        short nconY;
        int profeL, aulaL;
        short nconL;
        int profeW;          // a further line of Y's plain connection (-2: none)
        int profeV;          // a further line of L's plain connection (-2: none)
        int esperado;
    };
    const std::vector<Caso> casos = {
        {"mismo profesor", 0, 0, NINGUNO, 0, 1, NINGUNO, -2, -2, 1},
        {"misma aula", 0, 0, NINGUNO, 1, 0, NINGUNO, -2, -2, 1},
        {"nada en comun", 0, 0, NINGUNO, 1, 1, NINGUNO, -2, -2, 0},
        {"sin profesor ni aula", -1, -1, NINGUNO, -1, -1, NINGUNO, -2, -2, 0},
        {"un equipo", 0, 0, 7, 0, 0, 7, -2, -2, 0},
        {"por la conexion de la otra", 0, 0, 7, 2, 2, NINGUNO, 2, -2, 1},
        {"por la conexion propia", 3, 3, NINGUNO, 1, 1, 8, -2, 3, 1},
        {"entre dos conexiones", 0, 0, 7, 5, 5, 8, 2, 2, 1},
        {"dos conexiones sin nada comun", 0, 0, 7, 5, 5, 8, 2, 3, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Resets the fixture for each case, so lines from the previous case do not carry over.
        SetUp();
        int y = LineaConex(k.profeY, k.aulaY, "1", k.nconY, Flex, 1);
        int l = LineaConex(k.profeL, k.aulaL, "1", k.nconL, Flex, 2);
        // These extra lines (profeW for Y, profeV for L) join the plain connection of Y or L,
        // which is how conflicts can reach through a connection.
        if (k.profeW != -2) LineaConex(k.profeW, -1, "1", k.nconY, Flex, 3);
        if (k.profeV != -2) LineaConex(k.profeV, -1, "1", k.nconL, Flex, 3);
        TBloqueConex &b = BloquesConex[Flex];
        LiberarBloqueConex(b);
        // Stands in for the list AsignaClaves would build: every line index, ending in -1.
        b.Lineas = new int[NumLineasAsig + 1];
        for (int i = 0; i < NumLineasAsig; ++i) b.Lineas[i] = i;
        b.Lineas[NumLineasAsig] = -1;
        ASSERT_EQ(ReservarRejillaConex(Flex, 2), 1);
        CeldaConex(Flex, 0, 0)->Linea = y;
        // From the cases: L clashes when it shares a teacher or room with Y, or when any line of
        // Y's connection, of L's own, or of both connections shares one. Lines in the same plain
        // connection (7 and 7) never clash, and lines with no teacher and no room (-1) never clash
        // either.
        EXPECT_EQ(ConflictoCeldaConex(Flex, l, 0), k.esperado);
        EXPECT_EQ(ConflictoCeldaConex(Flex, l, 1), 0);   // nothing else in column 1
        EXPECT_EQ(ConflictoCeldaConex(Flex, y, 0), 0);   // a line never meets itself
    }
}

// Lines made with "*" as teacher have an undetermined teacher; two of them in one column count as
// a conflict.
TEST_F(ConexFlexibles, DosProfesoresIndeterminadosSeEncuentran)
{
    int y = escuela::NuevaLinea("MAT", "1A", "*", "", "1", "1");
    int l = escuela::NuevaLinea("MAT", "1A", "*", "", "1", "1");
    TBloqueConex &b = BloquesConex[Flex];
    // The line list is built by hand, ending in -1.
    b.Lineas = new int[3]{y, l, -1};
    ASSERT_EQ(ReservarRejillaConex(Flex, 2), 1);
    CeldaConex(Flex, 0, 3)->Linea = y;
    EXPECT_EQ(ConflictoCeldaConex(Flex, l, 3), 1);
}

TEST(Permutacion, OrdenesDeTresElementos)
{
    // Index 0 gives the descending order and index 5 (= 3! - 1) the ascending one.
    const std::array<std::array<int, 3>, 6> esperados = {{
        {2, 1, 0}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2},
    }};
    for (unsigned k = 0; k < 6; ++k) {
        unsigned char out[20];
        Permutacion(3, k, out);
        EXPECT_EQ((std::array<int, 3>{out[0], out[1], out[2]}), esperados[k]) << "k = " << k;
    }
}

TEST(Permutacion, CasosPequenosYTodasLasDeCuatro)
{
    // The 9s are there so the checks see values that Permutacion actually wrote.
    unsigned char out[20] = {9, 9};
    Permutacion(1, 0, out);
    EXPECT_EQ(out[0], 0);
    Permutacion(2, 0, out);
    // The two outputs are read as two digits, so 1 means the pair {0, 1} and 10 means {1, 0}.
    EXPECT_EQ(out[0] * 10 + out[1], 1);
    Permutacion(2, 1, out);
    EXPECT_EQ(out[0] * 10 + out[1], 10);

    std::vector<std::string> vistas;
    // Runs all 24 = 4! indices; after sorting, unique finding no duplicate shows each one gives a
    // distinct order.
    for (unsigned k = 0; k < 24; ++k) {
        Permutacion(4, k, out);
        vistas.push_back({char('0' + out[0]), char('0' + out[1]), char('0' + out[2]), char('0' + out[3])});
    }
    EXPECT_EQ(vistas.front(), "3210");
    EXPECT_EQ(vistas.back(), "0123");
    std::sort(vistas.begin(), vistas.end());
    EXPECT_EQ(std::unique(vistas.begin(), vistas.end()), vistas.end());
}

TEST(Permutacion, OrdenesDeMasDeVeinteElementos)
{
    std::vector<unsigned char> out(30);
    // With 30 elements, index 999 still yields each of 0 to 29 exactly once.
    Permutacion(30, 999, out.data());
    std::vector<unsigned char> ordenados(out);
    std::sort(ordenados.begin(), ordenados.end());
    for (int i = 0; i < 30; ++i) EXPECT_EQ(ordenados[i], i);
}

TEST(Factorial, ProductosYDesbordamiento)
{
    EXPECT_EQ(Factorial(0), 1u);
    EXPECT_EQ(Factorial(1), 1u);
    // Zero and negative arguments both give 1.
    EXPECT_EQ(Factorial(-3), 1u);
    EXPECT_EQ(Factorial(5), 120u);
    EXPECT_EQ(Factorial(12), 479001600u);
    // 13! = 6227020800 does not fit in 32 bits; the expected value is that number minus 2^32
    // (4294967296), that is 1932053504.
    EXPECT_EQ(Factorial(13), 1932053504u);
}
