// The test programs that scripts/pruebas-enteras is tried on: one sound, one that hangs in its
// second test, and one that exits with status 0 in its second test, each with three tests. Which
// one is chosen when compiling (MODO); the one that hangs writes its display, if it has one, to
// the file SELTAVIO_PANTALLA_USADA names, so that the check can see the display went with it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#define SANO 0
#define COLGADO 1
#define CORTO 2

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
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
#elif MODO == CORTO
    std::exit(0);
#endif
}

TEST(Falso, Tercera)
{
    EXPECT_TRUE(true);
}
