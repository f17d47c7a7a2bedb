// The test programs that scripts/pruebas-enteras is tried on, each with three tests: one sound, one
// that hangs in its second test, one that exits with status 0 in its second test, one whose second
// test fails but which exits with status 0, one that hangs when asked for its list (as a program
// stuck in its start-up does), and one with no test at all. Which one is chosen when compiling
// (MODO); the one that hangs writes its display, if it has one, to the file SELTAVIO_PANTALLA_USADA
// names, so that the check can see the display went with it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#define SANO 0
#define COLGADO 1
#define CORTO 2
#define FALLA_SIN_ESTADO 3
#define LISTA_COLGADA 4
#define VACIO 5

#if MODO == COLGADO || MODO == LISTA_COLGADA
namespace {

[[noreturn]] void colgarse()
{
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace
#endif

#if MODO != VACIO
TEST(Falso, Primera)
{
    EXPECT_TRUE(true);
}

TEST(Falso, Segunda)
{
#if MODO == COLGADO
    if (const char *archivo = std::getenv("SELTAVIO_PANTALLA_USADA")) {
        const char *pantalla = std::getenv("DISPLAY");
        std::ofstream(archivo) << (pantalla ? pantalla : "");
    }
    colgarse();
#elif MODO == CORTO
    std::exit(0);
#elif MODO == FALLA_SIN_ESTADO
    ADD_FAILURE() << "the second test fails";
#endif
}

TEST(Falso, Tercera)
{
    EXPECT_TRUE(true);
}
#endif

int main(int argc, char **argv)
{
#if MODO == LISTA_COLGADA
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--gtest_list_tests") colgarse();
#endif
    testing::InitGoogleTest(&argc, argv);
    const int estado = RUN_ALL_TESTS();
#if MODO == FALLA_SIN_ESTADO
    (void)estado;
    return 0;
#else
    return estado;
#endif
}
