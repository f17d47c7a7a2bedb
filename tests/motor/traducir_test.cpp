/*
 * Checks how texts are looked up and formatted. Traducir and TraducirSeccion read a key from the
 * language file that IniIdioma points at. They return the full value, or the default when the key
 * is missing or blank, and copy a converted, length-limited version into a caller's buffer. The
 * fixture writes a temporary language file for each test and clears IniIdioma afterwards.
 * FormatosCompatibles decides whether a translated format reads the same arguments as its default,
 * and FormatoLee checks defaults at compile time. FormatearMensaje falls back to the default
 * whenever the translation does not match it.
 */
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"

#include "comun/carpeta_temporal.h"
#include "comun/idioma_prueba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Opens a language file with the given body as the open one for the length of a test.
class Traduccion : public ::testing::Test {
protected:
    // ini_ owns the opened file while IniIdioma only points at it. TearDown therefore clears
    // IniIdioma before the fixture destroys ini_.
    void Abrir(const std::string &cuerpo)
    {
        ASSERT_TRUE(archivos::EscribirTodo(dir_ / "Espanol.IDI", cuerpo));
        ini_ = std::make_unique<ArchivoIni>(dir_ / "Espanol.IDI");
        IniIdioma = ini_.get();
    }
    // TearDown runs before the members are destroyed, so no later test sees a pointer to a file
    // that has been freed.
    void TearDown() override { IniIdioma = nullptr; }

    CarpetaTemporal dir_;
    std::unique_ptr<ArchivoIni> ini_;
};

} // namespace

TEST_F(Traduccion, ValorDelArchivoOTextoPorDefecto)
{
    // SBlancos holds three spaces and still gives its default, so a value made only of blanks
    // counts as empty.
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
        // Both the returned string and the buffer are checked, because later tests show the two
        // can differ.
        EXPECT_EQ(Traducir(c.clave, c.defecto, BufferMensaje), c.esperado) << c.clave;
        EXPECT_STREQ(BufferMensaje, c.esperado) << c.clave;
    }
    // TraducirSeccion searches only the section it names. SAtencion is in [Otros], so looking it
    // up under AsistenteEntrarDatos falls back to the default.
    EXPECT_EQ(TraducirSeccion("AsistenteEntrarDatos", "SPaso", "Paso", BufferMensaje),
              "Step \xE9t\xE9");
    EXPECT_EQ(TraducirSeccion("AsistenteEntrarDatos", "SAtencion", "Atenci\xF3n", BufferMensaje),
              "Atenci\xF3n");
}

// The value is 600 characters long. Even with a 700-byte buffer only the first 499 plus a NUL are
// copied, while the returned string keeps all 600.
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

// In the buffer, each backslash-n pair becomes a space followed by a newline. The returned string
// keeps the two-character escape unchanged.
TEST_F(Traduccion, BarraYEneSeVuelvenBlancoYSaltoSoloEnElBuffer)
{
    Abrir("[Otros]\r\nSDos=Primera\\nSegunda\\n\r\nSFin=corte\\\r\n");
    EXPECT_EQ(Traducir("SDos", "", BufferMensaje), "Primera\\nSegunda\\n");
    EXPECT_STREQ(BufferMensaje, "Primera \nSegunda \n");
    // A backslash at the end has no n after it, so it is copied as it is.
    EXPECT_EQ(Traducir("SFin", "", BufferMensaje), "corte\\");   // a lone backslash stays
    EXPECT_STREQ(BufferMensaje, "corte\\");
}

// With no language file, the default itself is returned. The buffer gets the same escape
// conversion and the same 499-character cut, since the 480 dots push the converted text past that
// length.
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

// The guard array sits right after the 21-byte field. When Traducir is given only the array, it
// writes 20 characters and the NUL, and all eight guard bytes keep their 'Z'.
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

// The result is a std::string separate from the shared buffer. The second call overwrites the
// buffer, but the first result still reads "uno".
TEST_F(Traduccion, DosLlamadasSeguidasDejanLaSegundaEnElBufferCompartido)
{
    Abrir("[Otros]\r\nSUno=uno\r\nSDos=dos\r\n");
    std::string primera = Traducir("SUno", "", BufferMensaje);
    Traducir("SDos", "", BufferMensaje);
    EXPECT_STREQ(BufferMensaje, "dos");
    EXPECT_EQ(primera, "uno");
}

// --- Formatted messages --------------------------------------------------------------------------

TEST(FormatosCompatibles, LaTraduccionDebeLeerLoMismoQueElDefecto)
{
    // A translation is compatible only if it reads the same sequence of argument types as the
    // default. Flags and widths may differ freely. Widths and precisions are limited to two
    // digits, or to the largest one the default uses: %200d against %300d passes, but %.301s
    // against %.300s fails.
    struct Caso {
        const char *traducido, *defecto;
        bool compatible;
    } casos[] = {
        {"Too many lines (over 100) in connection %d", "Demasiadas (mas de 100) en conexi\xF3n %d", true},
        {"%s %s %s %s", "Demasiadas (mas de 100) en conexi\xF3n %d", false},   // extra %s
        {"connection %s", "conexi\xF3n %d", false},                            // %s for %d
        {"line %d of %d", "l\xEDnea %d", false},                               // one too many
        {"no number", "n\xBA %d", false},                                      // fewer
        {"%d then %s", "%s y %d", false},                                      // other order
        {"%d%%, connection %d", "%d%% en conexi\xF3n %d", true},               // "%%" reads nothing
        {"50% in %d", "50%% en %d", false},    // "% i" is a conversion: reads one int more
        {"100%", "100%%", false},              // a '%' at the end
        {"%5d and %-3d", "%d y %d", true},     // flags and widths read nothing
        {"%99d", "%d", true},                  // a width of two digits at most,
        {"%100d", "%d", false},
        {"%999999999d", "%d", false},
        {"%.99999999999999999999f", "%f", false},   // a precision likewise,
        {"%.100s", "%s", false},
        {"%200d", "%300d", true},              // or up to the default's largest
        {"%.301s", "%.300s", false},
        {"%08.3f h", "%2.1f h", true},         // precisions neither
        {"%.3s", "%s", true},
        {"%*d", "%d", false},                  // a star width reads an int of its own
        {"%.*f", "%d %f", true},
        {"%ld", "%d", false},
        {"%ld", "%ld", true},
        {"%lld", "%ld", false},
        {"%zu", "%lu", true},
        {"%lf", "%f", true},
        {"%Lf", "%f", false},
        {"%hd", "%d", true},                   // a short is passed as an int
        {"%x", "%d", false},
        {"%c", "%d", false},
        {"%p", "%s", false},
        {"%d%n", "%d", false},                 // %n writes through its argument
        {"%1$d", "%d", false},                 // positional arguments are not used
        {"%5%", "", false},
        {"%ls", "%s", false},
        {"%q", "", false},
        {"plain", "llano", true},
        {"", "", true},
    };
    // Each failure message shows both formats, so a failing case can be found without its index.
    for (const Caso &c : casos)
        EXPECT_EQ(FormatosCompatibles(c.traducido, c.defecto), c.compatible)
            << '"' << c.traducido << "\" for \"" << c.defecto << '"';
}

// The defaults' conversions are matched against the arguments' types when the program is built.
static_assert(FormatoLee<int>("conexi\xF3n %d"));
// FormatoLee matches conversions to the template types in order. std::string and char arrays both
// count as %s. A count that differs in either direction fails, and long does not match a plain %d.
static_assert(FormatoLee<const char *, double, int>("%s %2.1f es %d"));
static_assert(FormatoLee<std::string, char[5]>("%s %s"));
static_assert(!FormatoLee<int>("%s"));
static_assert(!FormatoLee<int, int>("%d"));
static_assert(!FormatoLee<>("%d"));
static_assert(!FormatoLee<long>("%d"));

// Tracing the cases: SDos reads two ints like the default and is used. STres reads three, SUno
// reads strings, and SCuatro reads none, so these three give the default. SCinco prints 101, a
// literal '%', then 5 padded to a width of 5, which gives four spaces before the 5.
TEST(FormatearMensaje, UnaTraduccionQueNoLeeLoMismoDaElDefecto)
{
    IdiomaDePrueba idioma({{"SUno", "%s %s %s %s"},
                           {"SDos", "%d lines in connection %d"},
                           {"STres", "Line %d of %d of %d"},
                           {"SCuatro", "No number"},
                           {"SCinco", "%d%% in %5d"},
                           {"SSeis", "First\\nsecond %d %d"}});
    const std::string defecto = "101 asignaturas en conexi\xF3n 5";
    struct Caso {
        const char *clave;
        std::string esperado;
    } casos[] = {
        {"SUno", defecto},
        {"SDos", "101 lines in connection 5"},
        {"STres", defecto},
        {"SCuatro", defecto},
        {"SCinco", "101% in     5"},
        {"SSeis", "First \nsecond 101 5"},      // backslash-n as Traducir gives it
        {"SFalta", defecto},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FormatearMensaje(c.clave, "%d asignaturas en conexi\xF3n %d", 101, 5), c.esperado)
            << c.clave;
}

// A width or precision of nine digits is more than two digits and larger than anything the default
// uses, so both keys fall back to the default.
TEST(FormatearMensaje, UnAnchoEnormeDaElDefecto)
{
    IdiomaDePrueba idioma({{"SAncho", "%999999999d lines"}, {"SPrecision", "%.999999999d lines"}});
    for (const char *clave : {"SAncho", "SPrecision"})
        EXPECT_EQ(FormatearMensaje(clave, "%d l\xEDneas", 7), "7 l\xEDneas") << clave;
}

// A char[4] with no NUL is printed as exactly its four characters. A std::string argument is
// accepted for %s.
TEST(FormatearMensaje, CadenasCamposSinNulYTextosLargos)
{
    IdiomaDePrueba idioma({{"SSinSitio", "No room in %d (%s %s %s) line %d"}});
    const char campo[4] = {'M', 'A', 'T', 'E'};   // a full field with no NUL
    EXPECT_EQ(FormatearMensaje("SSinSitio", "Sin sitio en %d (%s %s %s) l\xEDnea %d", 7,
                               std::string("1A"), campo, "P1", 12),
              "No room in 7 (1A MATE P1) line 12");
    // The result is not cut to the shared buffers' size.
    const std::string largo(800, 'x');
    // SLargo is not in the language file, so the default "<%s>" is used, and the 802-character
    // result comes back whole.
    EXPECT_EQ(FormatearMensaje("SLargo", "<%s>", largo), "<" + largo + ">");
}
