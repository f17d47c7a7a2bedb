/*
 * Checks the in-place text helpers, the wildcard match, a Shell sort run through caller callbacks,
 * the combination stepper and the fixed-position writer. Each test works on local buffers or
 * vectors, since every helper changes its input in place.
 */
#include "motor/utiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

TEST(Utiles, QuitarBlancos)
{
    struct Caso {
        const char *texto, *dcha, *izda;
    } casos[] = {
        {"  ab c  ", "  ab c", "ab c  "}, {"   ", "", ""}, {"", "", ""}, {"x", "x", "x"},
    };
    for (const Caso &c : casos) {
        // Sixteen bytes hold the longest case, eight characters plus its terminator; each trimmer
        // gets its own copy and must return the pointer it was given.
        char a[16], b[16];
        std::strcpy(a, c.texto);
        std::strcpy(b, c.texto);
        EXPECT_EQ(QuitarBlancosDcha(a), a);
        EXPECT_STREQ(a, c.dcha);
        EXPECT_EQ(QuitarBlancosIzda(b), b);
        EXPECT_STREQ(b, c.izda);
    }
}

TEST(Utiles, CoincideComodin)
{
    struct Caso {
        const char *patron, *nombre;
        int sinMayusculas, resultado;
    } casos[] = {
        {"*", "", 0, 1},           {"*", "AU1", 0, 1},       {"AU1", "AU1", 0, 1},
        {"AU1", "AU12", 0, 0},     {"L*B", "L*B", 0, 1},     {"L*B", "LAB", 0, 0},
        {"LAB*", "LAB2", 0, 1},    {"LAB*", "LAB", 0, 1},    {"LAB*", "LA", 0, 0},
        {"*B2", "LAB2", 0, 1},     {"*2", "A2B", 0, 1},      {"*2", "B", 0, 0},
        {"lab*", "LAB2", 0, 0},    {"lab*", "LAB2", 1, 1},   {"au1", "AU1", 1, 1},
        {"\xE1u*", "\xC1U1", 1, 1}, {"*A*", "XAB", 0, 0},    {"", "", 0, 1},
    };
    // The cases show that only a star at either end is a wildcard: a leading one lets the rest sit
    // anywhere ("*2" finds "A2B"), a trailing one may match nothing ("LAB*" matches "LAB"), one in
    // the middle matches only itself, and "*A*" does not match "XAB".
    for (const Caso &c : casos)
        EXPECT_EQ(CoincideComodin(c.patron, c.nombre, c.sinMayusculas), c.resultado)
            << c.patron << " / " << c.nombre;
}

TEST(Utiles, OrdenarShellHaceLosIntercambiosDeSusSaltos)
{
    std::vector<int> v = {5, 4, 3, 2, 1};
    std::vector<std::pair<int, int>> intercambios;
    // With five items, the gap-2 pass swaps (0,2), (1,3) and (2,4). It then steps back by the gap
    // to swap (0,2) again, turning 3,2,1,4,5 into 1,2,3,4,5.
    OrdenarShell(
        5, [&](int i, int j) { return v[i] - v[j]; },
        [&](int i, int j) {
            intercambios.emplace_back(i, j);
            std::swap(v[i], v[j]);
        });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
    // Gap 2 first, then gap 1 (which finds nothing left to do).
    EXPECT_EQ(intercambios, (std::vector<std::pair<int, int>>{{0, 2}, {1, 3}, {2, 4}, {0, 2}}));
}

TEST(Utiles, OrdenarShellOrdenaYDejaLosIgualesEnElOrdenDeSusIntercambios)
{
    // Keys 1 0 1 0 on items a b c d end as b d a c.
    std::vector<std::pair<int, char>> v = {{1, 'a'}, {0, 'b'}, {1, 'c'}, {0, 'd'}};
    auto comparar = [&](int i, int j) { return v[i].first - v[j].first; };
    auto intercambiar = [&](int i, int j) { std::swap(v[i], v[j]); };
    // Gap 2 meets only equal keys and swaps nothing. Gap 1 swaps a and b, then c and d, then steps
    // back to swap a and d, giving b d a c.
    OrdenarShell(4, comparar, intercambiar);
    std::string orden;
    for (auto &e : v) orden += e.second;
    EXPECT_EQ(orden, "bdac");

    std::mt19937 azar(7);
    // Sizes 0 and 1 give nothing to sort. Keys are multiples of 1/7, so the comparer returns an
    // explicit sign, and only 100 key values make repeats certain at size 1000.
    for (int n : {0, 1, 2, 3, 17, 1000}) {
        std::vector<float> claves(n);
        for (float &c : claves) c = static_cast<float>(azar() % 100) / 7.0f;
        std::vector<float> esperado = claves;
        std::sort(esperado.begin(), esperado.end());
        OrdenarShell(
            n, [&](int i, int j) { return claves[i] > claves[j] ? 1 : claves[i] < claves[j] ? -1 : 0; },
            [&](int i, int j) { std::swap(claves[i], claves[j]); });
        EXPECT_EQ(claves, esperado) << n;
    }
}

TEST(Utiles, SiguienteCombinacionRecorreTodasYAcabaEnCero)
{
    unsigned char v[2] = {0, 1};
    std::vector<std::pair<std::vector<int>, int>> pasos;
    for (int r = 1; r != 0;) {
        // The last element grows only after every smaller choice below it has been tried. After
        // {2,3} the call returns 0 and leaves {0,4}, which holds 4 = n, so the array is no
        // combination once 0 comes back.
        r = SiguienteCombinacion(v, 4, 2);
        pasos.push_back({{v[0], v[1]}, r});
    }
    EXPECT_EQ(pasos, (std::vector<std::pair<std::vector<int>, int>>{
                         {{0, 2}, 2}, {{1, 2}, 3}, {{0, 3}, 1}, {{1, 3}, 3}, {{2, 3}, 2}, {{0, 4}, 0}}));

    unsigned char w[3] = {0, 1, 2};
    std::set<std::vector<int>> vistas = {{0, 1, 2}};
    while (SiguienteCombinacion(w, 6, 3) != 0) {
        EXPECT_TRUE(w[0] < w[1] && w[1] < w[2] && w[2] < 6);
        vistas.insert({w[0], w[1], w[2]});
    }
    EXPECT_EQ(vistas.size(), 20u);   // 6 choose 3
}

TEST(Utiles, EscribirEnPosicion)
{
    char linea[] = "..........";
    // The return points at the last byte written, 3 + 3 - 1 = 5. No terminator is copied, so the
    // dots after ABC remain.
    EXPECT_EQ(EscribirEnPosicion(linea, "ABC", 3), &linea[5]);
    EXPECT_STREQ(linea, "...ABC....");
    // An empty text writes nothing and returns the position itself.
    EXPECT_EQ(EscribirEnPosicion(linea, "", 8), &linea[8]);
    EXPECT_EQ(EscribirEnPosicion(linea, "Z", 0), &linea[0]);
    EXPECT_STREQ(linea, "Z..ABC....");
}
