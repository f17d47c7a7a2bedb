// Windows keep their widgets to themselves: no class of the program (tests and benchmarks left
// out) shows more than ten pointers to widgets in its public sections, but for the classes listed
// below, which are still to be closed and may only shrink (a class closed leaves the list).
// scripts/widgets-publicos counts them; tests reach a window's widgets by name (Componente).
#include "comun/fuentes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

// Each class still above ten, with the most it may show.
const std::map<std::string, int> Pendientes = {
    {"TFormAsistenteFundirHorarios", 31}, {"TFormAnadirGrupo", 30}, {"TMarcoPlanti", 26},
    {"TFormDistriConex", 14},             {"TFormAnadirRecursos", 12}, {"TFormColor", 12},
};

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

TEST(WidgetsPublicos, NingunaClaseMuestraMasDeDiezSalvoLasPendientesYSinCrecer)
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
    while (lineas >> cuenta >> clase >> archivo) {
        const auto p = Pendientes.find(clase);
        if (p == Pendientes.end())
            ADD_FAILURE() << clase << " (" << archivo << ") shows " << cuenta << " public widget pointers";
        else
            EXPECT_LE(cuenta, p->second) << clase << " (" << archivo << ")";
    }
}

} // namespace
