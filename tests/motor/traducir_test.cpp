#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"

#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Opens a language file with the given body as the open one for the length of a test.
class Traduccion : public ::testing::Test {
protected:
    void Abrir(const std::string &cuerpo)
    {
        ASSERT_TRUE(archivos::EscribirTodo(dir_ / "Espanol.IDI", cuerpo));
        ini_ = std::make_unique<ArchivoIni>(dir_ / "Espanol.IDI");
        IniIdioma = ini_.get();
    }
    void TearDown() override { IniIdioma = nullptr; }

    CarpetaTemporal dir_;
    std::unique_ptr<ArchivoIni> ini_;
};

} // namespace

TEST_F(Traduccion, ValorDelArchivoOTextoPorDefecto)
{
    Abrir("[Otros]\r\nSAtencion=Attention\r\nSVacia=\r\nSBlancos=   \r\n"
          "[AsistenteEntrarDatos]\r\nSPaso=Step \xE9t\xE9\r\n");
    struct Caso {
        const char *clave, *defecto, *esperado;
    } casos[] = {
        {"SAtencion", "Atenci\xF3n", "Attention"},
        {"satencion", "Atenci\xF3n", "Attention"},     // keys without regard to case
        {"SVacia", "Vac\xEDo", "Vac\xEDo"},             // empty value: the default
        {"SBlancos", "Blancos", "Blancos"},
        {"SFalta", "Falta", "Falta"},
        {"SPaso", "Paso", "Paso"},                      // another section is not looked at
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Traducir(c.clave, c.defecto, BufferMensaje), c.esperado) << c.clave;
        EXPECT_STREQ(BufferMensaje, c.esperado) << c.clave;
    }
    EXPECT_EQ(TraducirSeccion("AsistenteEntrarDatos", "SPaso", "Paso", BufferMensaje),
              "Step \xE9t\xE9");
    EXPECT_EQ(TraducirSeccion("AsistenteEntrarDatos", "SAtencion", "Atenci\xF3n", BufferMensaje),
              "Atenci\xF3n");
}

TEST_F(Traduccion, TextoLargoSeCortaEnElBufferPeroNoEnElResultado)
{
    const std::string largo = std::string(300, 'a') + std::string(300, 'b');
    Abrir("[Otros]\r\nSLargo=" + largo + "\r\n");
    char buffer[700];
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(Traducir("SLargo", "", buffer, sizeof buffer), largo);
    EXPECT_EQ(std::strlen(buffer), 499u);
    EXPECT_EQ(std::string(buffer), largo.substr(0, 499));
    EXPECT_EQ(buffer[500], 'Z');   // nothing written past the NUL
}

TEST_F(Traduccion, BarraYEneSeVuelvenBlancoYSaltoSoloEnElBuffer)
{
    Abrir("[Otros]\r\nSDos=Primera\\nSegunda\\n\r\nSFin=corte\\\r\n");
    EXPECT_EQ(Traducir("SDos", "", BufferMensaje), "Primera\\nSegunda\\n");
    EXPECT_STREQ(BufferMensaje, "Primera \nSegunda \n");
    EXPECT_EQ(Traducir("SFin", "", BufferMensaje), "corte\\");   // a lone backslash stays
    EXPECT_STREQ(BufferMensaje, "corte\\");
}

TEST_F(Traduccion, SinArchivoDeIdiomaDaElDefectoCortadoYConvertidoEnElBuffer)
{
    IniIdioma = nullptr;
    const std::string defecto = "*\\n * *  G E N E R A N D O  * *\\n" + std::string(480, '.');
    std::memset(BufferMensaje, 'Z', sizeof BufferMensaje);
    EXPECT_EQ(Traducir("Sgenerando", defecto, BufferMensaje), defecto);
    std::string esperado = "* \n * *  G E N E R A N D O  * * \n" + std::string(480, '.');
    EXPECT_EQ(std::string(BufferMensaje), esperado.substr(0, 499));
    EXPECT_EQ(TraducirSeccion("Menu", "SArchivo", "&Archivo", BufferMensaje), "&Archivo");
    EXPECT_STREQ(BufferMensaje, "&Archivo");
}

TEST_F(Traduccion, BufferPequenoNoSeDesborda)
{
    Abrir("[Otros]\r\nSLunes=Un nombre de dia demasiado largo\r\n");
    struct {
        char dia[21];
        char guarda[8];
    } b;
    std::memset(&b, 'Z', sizeof b);
    EXPECT_EQ(Traducir("SLunes", "Lunes", b.dia), "Un nombre de dia demasiado largo");
    EXPECT_STREQ(b.dia, "Un nombre de dia dem");
    EXPECT_EQ(std::string(b.guarda, sizeof b.guarda), std::string(8, 'Z'));
}

TEST_F(Traduccion, DosLlamadasSeguidasDejanLaSegundaEnElBufferCompartido)
{
    Abrir("[Otros]\r\nSUno=uno\r\nSDos=dos\r\n");
    std::string primera = Traducir("SUno", "", BufferMensaje);
    Traducir("SDos", "", BufferMensaje);
    EXPECT_STREQ(BufferMensaje, "dos");
    EXPECT_EQ(primera, "uno");
}
