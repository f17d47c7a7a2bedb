// Windows keep their widgets to themselves: no class of the program (tests and benchmarks left
// out) shows more than ten pointers to widgets in its public sections. scripts/widgets-publicos
// counts them; tests reach a window's widgets by name (Componente).
#include "comun/fuentes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

std::string Salida(const std::string &orden)
{
    FILE *p = popen(orden.c_str(), "r");
    if (!p) return "(not run)";
    std::string salida;
    char linea[512];
    while (std::fgets(linea, sizeof linea, p)) salida += linea;
    if (pclose(p) != 0) salida += "(failed)";
    return salida;
}

TEST(WidgetsPublicos, NingunaClaseMuestraMasDeDiez)
{
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 is not installed";
    const std::string script = "/usr/bin/python3 '" + RutaFuente("scripts/widgets-publicos") + "'";
    // The count sees the classes: a scan that found nothing would pass anything.
    ASSERT_NE(Salida(script), "");
    const std::string pasan = Salida(script + " --mas-de 10");
    ASSERT_EQ(pasan.find("(failed)"), std::string::npos) << pasan;
    std::istringstream lineas(pasan);
    int cuenta = 0;
    std::string clase, archivo;
    while (lineas >> cuenta >> clase >> archivo)
        ADD_FAILURE() << clase << " (" << archivo << ") shows " << cuenta << " public widget pointers";
}

} // namespace
