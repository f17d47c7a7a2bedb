/*
 * Tests how the generator's resources are set up in a working folder. The weight-set table
 * confgen.DBF is created with four preset rows when it is missing and left alone when a table of
 * that name already exists in any letter case. The condition-tree files are copied from the
 * program folder only where the working folder lacks them. The tree files shipped beside the
 * program must match what the writer makes of the two built-in trees. LeerConfGen reads the table
 * back for the checks, and each test uses its own temporary folders.
 */
#include "motor/recursosgen.h"
#include "plataforma/archivos.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Reads every row of confgen.DBF in table order, so the rows can be compared by position with the
// presets; a table with no rows gives an empty vector.
std::vector<TConjuntoPesos> LeerConfGen(const std::string &carpeta)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName("confgen.DBF");
    t.Open();
    std::vector<TConjuntoPesos> filas;
    for (t.First(); !t.Eof(); t.Next())
        filas.push_back({t.FieldByName("DESCRIP")->AsString(), t.FieldByName("HUECOS")->AsInteger(),
                         t.FieldByName("PROHIB")->AsInteger(), t.FieldByName("PREFER")->AsInteger(),
                         t.FieldByName("ALTER")->AsInteger(), t.FieldByName("PONDER")->AsInteger()});
    return filas;
}

} // namespace

TEST(ConfGen, CreadaConLosCuatroConjuntosDeLosPresets)
{
    CarpetaTemporal dir;
    // The folder starts empty, so this call has to create the table with its presets.
    ASSERT_TRUE(CrearConfGenSiFalta(dir.Ruta()));
    const auto filas = LeerConfGen(dir.Ruta());
    ASSERT_EQ(filas.size(), 4u);
    // Each row holds HUECOS, PROHIB, PREFER, ALTER and PONDER, in the order the vector below
    // builds them from a row.
    const int esperados[4][5] = {
        {100, 0, 0, 0, 0}, {100, 100, 0, 0, 0}, {100, 80, 50, 100, 50}, {100, 100, 25, 100, 25}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TConjuntoPesos &f = filas[i];
        EXPECT_EQ((std::vector<int>{f.HUECOS, f.PROHIB, f.PREFER, f.ALTER, f.PONDER}),
                  (std::vector<int>(esperados[i], esperados[i] + 5)));
        EXPECT_EQ(f.DESCRIP, ConjuntosPesosIniciales()[i].DESCRIP);
    }
    // The longest description, with its accented characters, is stored whole.
    EXPECT_EQ(filas[2].DESCRIP.size(), 141u);
    // The literal holds \xED as a single byte, so 141 counts bytes, with each accented character
    // taking one.
    EXPECT_EQ(filas[2].DESCRIP.substr(0, 18), "M\xEDnimo de huecos i");
    EXPECT_EQ(filas[2].DESCRIP.substr(filas[2].DESCRIP.size() - 18), "(100,80,50,100,50)");
}

TEST(ConfGen, UnaTablaQueYaExisteNoSeToca)
{
    CarpetaTemporal dir;
    {
        TTabla t;
        PrepararTabla(t, dir.Ruta(), EsquemaConfGen());
        // The table is created empty under an upper-case name, so CrearConfGenSiFalta must treat
        // it as already present: its bytes stay the same and it reads back with no rows.
        t.SetTableName("CONFGEN.dbf");   // the same table under another letter case
        t.CreateTable();
    }
    std::string antes;
    ASSERT_TRUE(archivos::LeerTodo(dir / "CONFGEN.dbf", antes));
    ASSERT_TRUE(CrearConfGenSiFalta(dir.Ruta()));
    std::string despues;
    ASSERT_TRUE(archivos::LeerTodo(dir / "CONFGEN.dbf", despues));
    EXPECT_EQ(antes, despues);
    EXPECT_TRUE(LeerConfGen(dir.Ruta()).empty());
}

TEST(RecursosGen, CopiaLoQueFaltaSinPisarLoQueHay)
{
    CarpetaTemporal programa, trabajo;
    ASSERT_TRUE(archivos::EscribirTodo(programa / "nodos1.tvw", "uno"));
    ASSERT_TRUE(archivos::EscribirTodo(programa / "nodos2.tvw", "dos"));
    // The working folder already holds the second tree under another case; its contents must
    // survive, with no lower-case copy added beside it.
    ASSERT_TRUE(archivos::EscribirTodo(trabajo / "NODOS2.TVW", "propio"));

    EXPECT_TRUE(InstalarRecursosGen(programa.Ruta(), trabajo.Ruta()));
    std::string uno, dos;
    EXPECT_TRUE(archivos::LeerTodo(trabajo / "nodos1.tvw", uno));
    EXPECT_EQ(uno, "uno");
    EXPECT_TRUE(archivos::LeerTodo(trabajo / "NODOS2.TVW", dos));
    EXPECT_EQ(dos, "propio");
    // No lower-case twin beside the user's own file.
    int copias = 0;
    for (const auto &e : std::filesystem::directory_iterator(trabajo.Ruta()))
        copias += e.path().filename() == "nodos2.tvw" || e.path().filename() == "NODOS2.TVW";
    EXPECT_EQ(copias, 1);
    EXPECT_EQ(LeerConfGen(trabajo.Ruta()).size(), 4u);
}

TEST(RecursosGen, UnArbolQueNoEstaEnNingunaCarpetaSeInforma)
{
    CarpetaTemporal programa, trabajo;
    ASSERT_TRUE(archivos::EscribirTodo(programa / "nodos1.tvw", "uno"));
    // Only the first tree exists in either folder, so the install returns false, yet it still
    // copies that tree and still creates confgen.
    EXPECT_FALSE(InstalarRecursosGen(programa.Ruta(), trabajo.Ruta()));
    EXPECT_TRUE(archivos::Existe(trabajo / "nodos1.tvw"));
    EXPECT_FALSE(archivos::Existe(trabajo / "nodos2.tvw"));
    // The weight sets do not depend on the trees.
    EXPECT_EQ(LeerConfGen(trabajo.Ruta()).size(), 4u);
}

// The tree files shipped beside the program are what the writer makes of the two trees, and read
// back as them.
TEST(RecursosGen, LosArbolesEnviadosSonLosDelPrograma)
{
    // The shipped files are looked for beside the test executable, which is found through
    // /proc/self/exe, so this test needs a Linux proc filesystem.
    const auto carpeta = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const TArbolNodos arboles[2] = {ArbolCondicionesSimple(), ArbolCondicionesAvanzado()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ArchivosArbolCondiciones[i]);
        std::string bytes;
        ASSERT_TRUE(archivos::LeerTodo((carpeta / ArchivosArbolCondiciones[i]).string(), bytes));
        EXPECT_EQ(bytes, EscribirNodosArbol(arboles[i]));
        TArbolNodos leido;
        ASSERT_TRUE(LeerNodosArbol(bytes, leido));
        EXPECT_EQ(leido.size(), arboles[i].size());
    }
    // The simple engine is offered every criterion but the advanced engine's change combinations.
    TArbolNodos simple = arboles[0], avanzado = arboles[1];
    // The simple tree has 9 nodes and the advanced tree 10; only the advanced one has the
    // change-display criterion.
    EXPECT_EQ(simple.size(), 9u);
    EXPECT_EQ(BuscarCriterio(simple, "mostrar cambios"), nullptr);
    EXPECT_EQ(avanzado.size(), 10u);
    EXPECT_NE(BuscarCriterio(avanzado, "Mostrar Cambios"), nullptr);
}
