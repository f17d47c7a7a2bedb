#include "plataforma/archivos.h"

#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

TEST(Archivos, EscribirReemplazaGemelosDeOtraCaja)
{
    CarpetaTemporal dir;
    ASSERT_TRUE(archivos::EscribirTodo(dir / "GRUP.DBF", "viejo"));
    ASSERT_TRUE(archivos::EscribirTodo(dir / "grup.dbf", "nuevo"));
    EXPECT_FALSE(std::filesystem::exists(dir / "GRUP.DBF"));
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(dir / "Grup.Dbf", s));
    EXPECT_EQ(s, "nuevo");
    EXPECT_TRUE(archivos::Borrar(dir / "GRUP.dbf"));
    EXPECT_FALSE(archivos::Existe(dir / "grup.dbf"));
}

TEST(Archivos, PiezasDeLaRuta)
{
    EXPECT_EQ(archivos::Carpeta("/a/b/c.dat"), "/a/b");
    EXPECT_EQ(archivos::Carpeta("c.dat"), "");
    EXPECT_EQ(archivos::NombreConExtension("C:\\x\\y.K01"), "y.K01");
    EXPECT_EQ(archivos::Extension("/a.b/c"), "");
    EXPECT_EQ(archivos::Extension("/a/c.dat"), ".dat");
    EXPECT_EQ(archivos::CambiarExtension("/a/c.dat", ".CFG"), "/a/c.CFG");
    EXPECT_EQ(archivos::CambiarExtension("/a.b/c", ".CFG"), "/a.b/c.CFG");
    EXPECT_EQ(archivos::Unir("/a/", "b"), "/a/b");
}
