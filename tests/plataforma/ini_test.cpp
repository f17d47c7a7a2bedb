/*
 * Tests ArchivoIni reading and rewriting ini files. Lookups ignore case in sections, keys and the
 * file name, and missing entries fall back to the default given. Writes change only the affected
 * line, keep every other line as written, and report failure as false. Contenido and Escribir wrap
 * the archivos helpers so each test can seed a file's exact bytes and compare what a write leaves
 * behind.
 */
#include "plataforma/archivos.h"
#include "plataforma/ini.h"

#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

namespace {

std::string Contenido(const std::string &ruta)
{
    std::string s;
    archivos::LeerTodo(ruta, s);
    return s;
}

void Escribir(const std::string &ruta, const std::string &s)
{
    ASSERT_TRUE(archivos::EscribirTodo(ruta, s));
}

} // namespace

TEST(ArchivoIni, LeeSinMayusculasYConValoresPorDefecto)
{
    CarpetaTemporal dir;
    Escribir(dir / "a.ini", "; comment\r\n[Otros]\r\nSClave = valor con blancos  \r\nQ=\"entre\"\r\n"
                            "[Path]\r\nPath=/datos\r\nN= -42x\r\nH=0x1F\r\nV=\r\nT=abc\r\n");
    ArchivoIni ini(dir / "a.ini");
    EXPECT_EQ(ini.LeerCadena("otros", "sclave", "d"), "valor con blancos");
    EXPECT_EQ(ini.LeerCadena("OTROS", "Q", "d"), "entre");
    EXPECT_EQ(ini.LeerCadena("Otros", "falta", "d"), "d");
    EXPECT_EQ(ini.LeerCadena("Nada", "SClave", "d"), "d");
    // An empty value is found and returned as empty, not as the default.
    EXPECT_EQ(ini.LeerCadena("Path", "V", "d"), "");
    // Integers read a leading signed number, so " -42x" gives -42 and 0x1F reads as hex 31. Text
    // with no number gives 0; only a missing key falls back to the default.
    EXPECT_EQ(ini.LeerEntero("path", "n", 7), -42);
    EXPECT_EQ(ini.LeerEntero("path", "h", 7), 31);
    EXPECT_EQ(ini.LeerEntero("path", "t", 7), 0);
    EXPECT_EQ(ini.LeerEntero("path", "falta", 7), 7);
    // Sections and keys keep the file's spelling and order.
    EXPECT_EQ(ini.Secciones(), (std::vector<std::string>{"Otros", "Path"}));
    EXPECT_EQ(ini.Claves("PATH"), (std::vector<std::string>{"Path", "N", "H", "V", "T"}));
}

TEST(ArchivoIni, EscribirConservaLasDemasLineas)
{
    CarpetaTemporal dir;
    std::string ruta = dir / "b.ini";
    Escribir(ruta, "; keep me\n[Uno]\nA=1\n\n; note\nB=2\n\n[Dos]\nC=3\n");
    ArchivoIni ini(ruta);
    ASSERT_TRUE(ini.EscribirCadena("uno", "b", "20"));        // in place, keeps the key's spelling given
    ASSERT_TRUE(ini.EscribirCadena("Uno", "Nueva", "x"));     // appended after the section's last line
    ASSERT_TRUE(ini.EscribirCadena("Tres", "D", "4"));        // new section at the end
    EXPECT_EQ(Contenido(ruta),
              "; keep me\n[Uno]\nA=1\n\n; note\nb=20\nNueva=x\n\n[Dos]\nC=3\n\n[Tres]\nD=4\n");
    ArchivoIni otra(ruta);
    EXPECT_EQ(otra.LeerCadena("TRES", "d", ""), "4");
    ASSERT_TRUE(otra.BorrarClave("uno", "A"));
    EXPECT_EQ(ArchivoIni(ruta).LeerCadena("Uno", "A", "no"), "no");
}

TEST(ArchivoIni, LosValoresQueAcabanEnRetornoSobrevivenAUnaEscritura)
{
    // Lines ended by LF, and by CR LF after a value that itself ends in CR.
    CarpetaTemporal dir;
    const std::string ruta = dir / "r.ini";
    for (const char *fin : {"\n", "\r\n"}) {
        SCOPED_TRACE(fin == std::string("\n") ? "LF" : "CR LF");
        // The value line ends in CR CR LF; only the final line end is stripped, leaving a single
        // CR as the value.
        Escribir(ruta, std::string("[s]") + fin + "k=1" + fin + "t=\r\r\n");
        ArchivoIni ini(ruta);
        ASSERT_EQ(ini.LeerCadena("s", "t", "d"), "\r");
        ASSERT_TRUE(ini.EscribirCadena("s", "k", "2"));
        ASSERT_TRUE(ini.EscribirCadena("s", "v", "\r"));
        ArchivoIni otra(ruta);
        EXPECT_EQ(otra.LeerCadena("s", "t", "d"), "\r");
        EXPECT_EQ(otra.LeerCadena("s", "v", "d"), "\r");
        EXPECT_EQ(otra.LeerCadena("s", "k", "d"), "2");
    }
}

TEST(ArchivoIni, CreaElArchivoYHallaElNombreSinMayusculas)
{
    CarpetaTemporal dir;
    {
        // The file does not exist yet. The first write creates it with a section and CR LF line
        // ends, and keeps the value's bytes as given.
        ArchivoIni ini(dir / "Seltavio.ini");
        EXPECT_FALSE(ini.Existe());
        ASSERT_TRUE(ini.EscribirCadena("Path", "Path", "/x/\xF1"));
    }
    EXPECT_EQ(Contenido(dir / "Seltavio.ini"), "[Path]\r\nPath=/x/\xF1\r\n");
    // Opening the file by an upper-case name finds the same file.
    ArchivoIni otra(dir / "SELTAVIO.INI");
    EXPECT_TRUE(otra.Existe());
    EXPECT_EQ(otra.LeerCadena("path", "PATH", ""), "/x/\xF1");
}

TEST(ArchivoIni, EscribirEnCarpetaInexistenteFalla)
{
    ArchivoIni ini("/no/such/folder/x.ini");
    EXPECT_FALSE(ini.EscribirCadena("a", "b", "c"));
}
