// Where converters are looked for, the interchange folder and the flag of the handshake.
#include "comun/falsos.h"
#include "comun/intercambio_prueba.h"
#include "intercambio/transformadores.h"
#include "plataforma/ini.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class Transformadores : public PruebaIntercambio {
protected:
    void Programa(const std::string &ruta, fs::perms permisos = fs::perms::owner_all)
    {
        fs::create_directories(fs::path(ruta).parent_path());
        std::ofstream(ruta) << "#!/bin/sh\n";
        fs::permissions(ruta, permisos);
    }
    void Ini(const char *clave, const std::string &valor)
    {
        ArchivoIni(carpeta / "Seltavio.ini").EscribirCadena("Transformadores", clave, valor);
    }
    MensajesGuionados mensajes;
};

} // namespace

TEST_F(Transformadores, BusquedaDelConvertidor)
{
    const std::string programa = carpeta / "programa", trans = carpeta / "trans";
    Programa(programa + "/TransDoviraSaga");
    Programa(trans + "/TransDoviraSaga");
    Programa(trans + "/transdoviradae");
    Programa(trans + "/TransDoviraIB", fs::perms::owner_read | fs::perms::owner_write);
    Programa(trans + "/TransDoviraSauce.exe");
    fs::create_directories(trans + "/TransDoviraYedra");
    Ini("CarpetaTransformadores", "trans");
    struct Caso {
        const char *nombre;
        std::string esperado;
    };
    const Caso casos[] = {
        {"TransDoviraSaga", programa + "/TransDoviraSaga"},   // the program's folder first
        {"TransDoviraDAE", trans + "/transdoviradae"},       // letter case ignored
        {"TransDoviraIB", ""},                               // not executable
        {"TransDoviraSauce", ""},                            // only the name without ".exe"
        {"TransDoviraYedra", ""},                            // a folder
        {"../trans/TransDoviraSaga", ""},                    // a name, never a path
        {"", ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(BuscarTransformador(c.nombre, programa), c.esperado) << c.nombre;
    // Without the key only the program's folder is searched.
    Ini("CarpetaTransformadores", "");
    EXPECT_EQ(BuscarTransformador("TransDoviraDAE", programa), "");
}

TEST_F(Transformadores, CarpetaDeIntercambio)
{
    // Missing: made, for its owner only.
    fs::remove_all(dtemp);
    EXPECT_EQ(PrepararCarpetaIntercambio(), dtemp);
    struct stat st {};
    ASSERT_EQ(::stat(dtemp.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Relative to the working folder when the ini names one.
    Ini("CarpetaIntercambio", "otra");
    EXPECT_EQ(CarpetaIntercambio(), carpeta / "otra");
    EXPECT_EQ(PrepararCarpetaIntercambio(), carpeta / "otra");
    EXPECT_TRUE(mensajes.preguntas.empty());
    // Writable by others, or by the group: refused with the folder named.
    for (mode_t modo : {0777, 0770, 0702}) {
        mensajes.preguntas.clear();
        ::chmod((carpeta / "otra").c_str(), modo);
        EXPECT_EQ(PrepararCarpetaIntercambio(), "") << modo;
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_NE(mensajes.preguntas[0].texto.find(carpeta / "otra"), std::string::npos);
    }
    // A file where the folder should be.
    Ini("CarpetaIntercambio", carpeta / "archivo");
    std::ofstream(carpeta / "archivo") << "x";
    EXPECT_EQ(PrepararCarpetaIntercambio(), "");
}

TEST_F(Transformadores, BanderaEnElIniDelPrograma)
{
    EXPECT_EQ(LeerTransformado(), 0);
    EXPECT_TRUE(EscribirTransformado(-1));
    EXPECT_EQ(ArchivoIni(carpeta / "Seltavio.ini").LeerEntero("transformadores", "TRANSFORMADO", 9), -1);
    EXPECT_EQ(LeerTransformado(), -1);
}
