#include "plataforma/archivos.h"
#include "plataforma/texto.h"

#include "comun/carpeta_temporal.h"
#include "comun/como_usuario.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST(Archivos, EscribirConElNombreExactoQuitaTambienSuGemelo)
{
    // Both spellings on disk: writing the exact one must leave no stale twin that a later
    // look-up in a third spelling could find instead.
    CarpetaTemporal dir;
    ASSERT_TRUE(archivos::EscribirTodo(dir / "conf.ini", "a"));
    {
        std::ofstream f(dir / "CONF.INI", std::ios::binary);
        f << "gemelo viejo";
    }
    ASSERT_TRUE(archivos::EscribirTodo(dir / "conf.ini", "nuevo"));
    int iguales = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir.Ruta()))
        if (texto::CompararSinMayusculas(e.path().filename().string(), "conf.ini") == 0) ++iguales;
    EXPECT_EQ(iguales, 1);
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(dir / "Conf.Ini", s));
    EXPECT_EQ(s, "nuevo");
}

TEST(Archivos, NombresConAcentosSeEncuentranSinMayusculas)
{
    // Folder "Horarios áñ", file "AÑO.DAT" on disk, looked up as "año.dat".
    CarpetaTemporal dir;
    const std::string carpeta = dir / "Horarios \xC3\xA1\xC3\xB1";
    std::filesystem::create_directory(carpeta);
    {
        std::ofstream f(carpeta + "/A\xC3\x91O.DAT", std::ios::binary);
        f << "datos";
    }
    const std::string buscada = carpeta + "/a\xC3\xB1o.dat";
    EXPECT_EQ(archivos::BuscarSinMayusculas(buscada), carpeta + "/A\xC3\x91O.DAT");
    EXPECT_TRUE(archivos::Existe(buscada));
    EXPECT_FALSE(archivos::Existe(carpeta + "/ano.dat"));
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(buscada, s));
    EXPECT_EQ(s, "datos");

    // A write under the other spelling replaces its twin.
    ASSERT_TRUE(archivos::EscribirTodo(buscada, "nuevo"));
    EXPECT_FALSE(std::filesystem::exists(carpeta + "/A\xC3\x91O.DAT"));
    ASSERT_TRUE(archivos::LeerTodo(carpeta + "/A\xC3\x91o.dat", s));
    EXPECT_EQ(s, "nuevo");
    EXPECT_TRUE(archivos::Borrar(carpeta + "/A\xC3\x91O.DAT"));
    EXPECT_FALSE(archivos::Existe(buscada));
}

TEST(Archivos, UnaEscrituraQueNoLlegaASuSitioNoBorraLosGemelos)
{
    // The new file cannot take the name (a folder holds it): the twin is the data's only copy
    // and must outlive the failed write, and no temporary is left.
    CarpetaTemporal dir;
    ASSERT_TRUE(archivos::EscribirTodo(dir / "CURSO.DAT", "original"));
    std::filesystem::create_directories(dir / "curso.dat/dentro");
    EXPECT_FALSE(archivos::EscribirTodo(dir / "curso.dat", "nuevo"));
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(dir / "CURSO.DAT", s));
    EXPECT_EQ(s, "original");
    EXPECT_TRUE(Temporales(dir.Ruta()).empty());
}

TEST(Archivos, UnTemporalQueYaExisteNoSeAbreNiSeSigue)
{
    // A link planted under the temporary's name, and a stale temporary: neither is written through.
    CarpetaTemporal dir;
    {
        std::ofstream f(dir / "victima", std::ios::binary);
        f << "intacta";
    }
    std::filesystem::create_symlink(dir / "victima", dir / "curso.dat.tmp~");
    {
        std::ofstream f(dir / "conf.ini.tmp~", std::ios::binary);
        f << "viejo";
    }
    for (const char *nombre : {"curso.dat", "conf.ini"}) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(archivos::EscribirTodo(dir / nombre, "nuevo"));
        std::string s;
        ASSERT_TRUE(archivos::LeerTodo(dir / nombre, s));
        EXPECT_EQ(s, "nuevo");
        EXPECT_FALSE(std::filesystem::is_symlink(dir / nombre));
    }
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(dir / "victima", s));
    EXPECT_EQ(s, "intacta");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "curso.dat.tmp~"));
    EXPECT_EQ(Temporales(dir.Ruta()), std::vector<std::string>{"curso.dat.tmp~"}) << "only the planted link";
}

TEST(Archivos, UnArchivoDelUsuarioConservaSusGemelos)
{
    // On Linux "CURSO.DAT" and "curso.dat" are two data sets: writing one leaves the other.
    CarpetaTemporal dir;
    ASSERT_TRUE(archivos::EscribirTodo(dir / "CURSO.DAT", "otro"));
    ASSERT_TRUE(archivos::EscribirTodo(dir / "curso.dat", "este", nullptr, archivos::Gemelos::Conservar));
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(dir / "CURSO.DAT", s));
    EXPECT_EQ(s, "otro");
    ASSERT_TRUE(archivos::LeerTodo(dir / "curso.dat", s));
    EXPECT_EQ(s, "este");
}

TEST(Archivos, UnaCarpetaNoSeLeeComoArchivo)
{
    CarpetaTemporal dir;
    std::filesystem::create_directory(dir / "CURSO.T01");
    std::string s = "antes";
    EXPECT_FALSE(archivos::LeerTodo(dir / "curso.t01", s));
    EXPECT_EQ(s, "antes");
    ASSERT_TRUE(archivos::EscribirTodo(dir / "vacio.dat", ""));
    EXPECT_TRUE(archivos::LeerTodo(dir / "vacio.dat", s));
    EXPECT_EQ(s, "");
}
