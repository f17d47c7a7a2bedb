// The test programs that scripts/pruebas-enteras is tried on, each with three tests: one sound, one
// that hangs in its second test, one that exits with status 0 in its second test, one whose second
// test fails but which exits with status 0, one that hangs when asked for its list (as a program
// stuck in its start-up does), one with no test at all, and two that fail outside their tests but
// exit with status 0: one whose suite set-up fails (gtest then skips the suite's tests) and one
// whose global environment fails in its tear-down. Which one is chosen when compiling
// (MODO); the one that hangs writes its display, if it has one, to the file SELTAVIO_PANTALLA_USADA
// names, so that the check can see the display went with it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#define SANO 0
#define COLGADO 1
#define CORTO 2
#define FALLA_SIN_ESTADO 3
#define LISTA_COLGADA 4
#define VACIO 5
#define SUITE_FALLIDA 6
#define ENTORNO_FALLIDO 7

#if MODO == COLGADO || MODO == LISTA_COLGADA
namespace {

[[noreturn]] void colgarse()
{
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace
#endif

#if MODO == SUITE_FALLIDA
struct Falso : testing::Test {
    static void SetUpTestSuite() { ADD_FAILURE() << "the suite's set-up fails"; }
};
#define PRUEBA_FALSA(nombre) TEST_F(Falso, nombre)
#else
#define PRUEBA_FALSA(nombre) TEST(Falso, nombre)
#endif

#if MODO == ENTORNO_FALLIDO
namespace {

struct EntornoFallido : testing::Environment {
    void TearDown() override { ADD_FAILURE() << "the global tear-down fails"; }
};

} // namespace
#endif

#if MODO != VACIO
PRUEBA_FALSA(Primera)
{
    EXPECT_TRUE(true);
}

PRUEBA_FALSA(Segunda)
{
#if MODO == COLGADO
    if (const char *archivo = std::getenv("SELTAVIO_PANTALLA_USADA")) {
        const char *pantalla = std::getenv("DISPLAY");
        std::ofstream(archivo) << (pantalla ? pantalla : "");
    }
    // A scratch folder, as every real test has, that the hung test never gets to remove.
    std::string carpeta = (std::filesystem::temp_directory_path() / "seltavio-XXXXXX").string();
    if (::mkdtemp(carpeta.data())) std::ofstream(carpeta + "/a_medias") << "x";
    colgarse();
#elif MODO == CORTO
    std::exit(0);
#elif MODO == FALLA_SIN_ESTADO
    ADD_FAILURE() << "the second test fails";
#endif
}

PRUEBA_FALSA(Tercera)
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
#if MODO == ENTORNO_FALLIDO
    testing::AddGlobalTestEnvironment(new EntornoFallido);
#endif
    const int estado = RUN_ALL_TESTS();
#if MODO == FALLA_SIN_ESTADO || MODO == SUITE_FALLIDA || MODO == ENTORNO_FALLIDO
    (void)estado;
    return 0;
#else
    return estado;
#endif
}
