/*
 * Tests the saved-state files kept beside a data set: which files count as its states, the next
 * free number, deleting one or all, and the line each state shows in a list. Each test builds its
 * files in a temporary folder, so the results rest only on the names created there.
 */
#include "comun/carpeta_temporal.h"
#include "principal/estados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

void Crear(const std::string &ruta)
{
    std::ofstream(ruta) << "x";
}

// Sorted so the check does not rest on the order the folder is read in; a failed listing is
// recorded as a test failure.
std::vector<int> Numeros(const std::string &carpeta, const std::string &nombre)
{
    std::vector<TEstadoGuardado> estados;
    EXPECT_TRUE(ListarEstados(carpeta, nombre, estados));
    std::vector<int> n;
    for (const auto &e : estados) n.push_back(e.Numero);
    std::sort(n.begin(), n.end());
    return n;
}

TEST(Estados, ElSiguienteEsElPrimerHuecoYSoloCuentanLosDelConjunto)
{
    CarpetaTemporal dir;
    // Only K01, k02 and K04 count. Name and extension match in either case, but KOM, K00, K1,
    // K100, another set's K03 and the CFG do not.
    for (const char *f : {"CURSO.DAT", "CURSO.K01", "curso.k02", "CURSO.K04", "CURSO.KOM",
                          "CURSO.K00", "CURSO.K1", "CURSO.K100", "OTRO.K03", "CURSO.CFG"})
        Crear(dir / f);

    EXPECT_EQ(Numeros(dir.Ruta(), "CURSO"), (std::vector<int>{1, 2, 4}));
    // The next number is the first hole: with 1, 2 and 4 taken it is 3, and once 3 exists it is 5.
    EXPECT_EQ(SiguienteEstado(dir.Ruta(), "curso"), 3);
    Crear(RutaEstado(dir.Ruta(), "CURSO", 3));
    EXPECT_EQ(SiguienteEstado(dir.Ruta(), "CURSO"), 5);
    EXPECT_EQ(RutaEstado(dir.Ruta(), "CURSO", 5), dir / "CURSO.K05");
}

TEST(Estados, LlenosOCarpetaIlegible)
{
    CarpetaTemporal dir;
    // With every number up to MaxEstados taken the answer is 0; an unreadable folder gives -1.
    for (int n = 1; n <= MaxEstados; ++n) Crear(RutaEstado(dir.Ruta(), "A", n));
    EXPECT_EQ(SiguienteEstado(dir.Ruta(), "A"), 0);
    EXPECT_EQ(SiguienteEstado(dir / "no-existe", "A"), -1);
    // Seeded with one entry to show that a failed listing empties the list.
    std::vector<TEstadoGuardado> estados{{1, "x", 0}};
    EXPECT_FALSE(ListarEstados(dir / "no-existe", "A", estados));
    EXPECT_TRUE(estados.empty());
}

TEST(Estados, BorrarUnoOTodosRespetaElArchivoDeComentarios)
{
    CarpetaTemporal dir;
    for (const char *f : {"CURSO.K01", "CURSO.K02", "curso.K07", "CURSO.KOM", "CURSO.DAT"})
        Crear(dir / f);

    BorrarEstados(dir.Ruta(), "CURSO", 2);
    EXPECT_EQ(Numeros(dir.Ruta(), "CURSO"), (std::vector<int>{1, 7}));
    BorrarEstados(dir.Ruta(), "CURSO", 9);    // none: nothing happens
    // -1 deletes every state of the set but keeps its KOM file and the data file.
    BorrarEstados(dir.Ruta(), "CURSO", -1);
    EXPECT_TRUE(Numeros(dir.Ruta(), "CURSO").empty());
    EXPECT_TRUE(std::ifstream(dir / "CURSO.KOM").good());
    EXPECT_TRUE(std::ifstream(dir / "CURSO.DAT").good());
}

TEST(Estados, LineaDeLaListaYSuNumero)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    // -1 lets mktime decide daylight saving, so the local time comes back as written.
    t.tm_isdst = -1;
    const std::string linea = LineaEstado({3, "", std::mktime(&t)});
    EXPECT_EQ(linea, "03   2026-03-07  09:05:03");
    EXPECT_EQ(NumeroDeLinea(linea), 3);
    // A line that does not start with digits gives 0.
    EXPECT_EQ(NumeroDeLinea("x1"), 0);
}

} // namespace
