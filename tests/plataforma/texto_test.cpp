#include "plataforma/texto.h"

#include <gtest/gtest.h>

using namespace texto;

TEST(Cp1252, TodosLosBytesVanYVuelven)
{
    std::string todos;
    for (int i = 0; i < 256; ++i) todos += static_cast<char>(i);
    std::string utf8 = Cp1252AUtf8(todos);
    EXPECT_EQ(Utf8ACp1252(utf8), todos);
}

TEST(Cp1252, BytesConocidos)
{
    EXPECT_EQ(Cp1252AUtf8("\xBD"), "\u00BD");          // ½
    EXPECT_EQ(Cp1252AUtf8("\x80"), "\u20AC");          // €
    EXPECT_EQ(Cp1252AUtf8("\x81"), "\u0081");          // undefined byte -> C1 control
    EXPECT_EQ(Cp1252AUtf8("Espa\xF1" "a"), "España");
    EXPECT_EQ(Utf8ACp1252("año ½ €"), "a\xF1o \xBD \x80");
}

TEST(Cp1252, CaracteresSinByteYSecuenciasRotas)
{
    EXPECT_EQ(Utf8ACp1252("日"), "?");
    EXPECT_EQ(Utf8ACp1252("a\xC3"), "a?");             // truncated sequence
    EXPECT_EQ(Utf8ACp1252("\xFF" "b"), "?b");
}

TEST(Cp1252, MayusculasYMinusculas)
{
    struct Caso { const char *min, *may; };
    const Caso casos[] = {
        {"\xE1\xE9\xED\xF3\xFA", "\xC1\xC9\xCD\xD3\xDA"},   // áéíóú
        {"\xF1", "\xD1"},                                   // ñ
        {"\xFC", "\xDC"},                                   // ü
        {"\xE7", "\xC7"},                                   // ç
        {"\xFF", "\x9F"},                                   // ÿ
        {"\x9A\x9C\x9E", "\x8A\x8C\x8E"},                   // š œ ž
        {"abc", "ABC"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(MayusculasCp1252(c.min), c.may) << c.min;
        EXPECT_EQ(MinusculasCp1252(c.may), c.min) << c.may;
    }
    // ÷, × and ß have no case partner and stay.
    EXPECT_EQ(MayusculasCp1252("\xF7\xDF"), "\xF7\xDF");
    EXPECT_EQ(MinusculasCp1252("\xD7"), "\xD7");
    EXPECT_EQ(CompararSinMayusculas("Espa\xF1" "a", "ESPA\xD1" "A"), 0);
    EXPECT_LT(CompararSinMayusculas("ab", "abc"), 0);
}

TEST(Cp1252, SecuenciasDemasiadoLargasNoDanUnCaracter)
{
    // An over-long form is malformed: it must not smuggle a NUL or a separator into the bytes.
    EXPECT_EQ(Utf8ACp1252("a\xC0\x80" "b"), "a?b");
    EXPECT_EQ(Utf8ACp1252("\xC0\xAF"), "?");
    EXPECT_EQ(Utf8ACp1252("\xE0\x81\x9C"), "?");
    EXPECT_EQ(Utf8ACp1252("\xF0\x80\x81\x9C"), "?");
}

// Paths are UTF-8: "año" is a\xC3\xB1o, "AÑO" A\xC3\x91O.
TEST(RutasUtf8, SinMayusculasPlieganLosAcentos)
{
    struct Caso { const char *a, *b; bool iguales; };
    const Caso casos[] = {
        {"a\xC3\xB1o.dat", "A\xC3\x91O.DAT", true},             // año / AÑO
        {"\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC\xC3\xA7",
         "\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A\xC3\x9C\xC3\x87", true},   // áéíóúüç
        {"\xC3\xBF", "\xC5\xB8", true},                           // ÿ / Ÿ: two code blocks apart
        {"\xC5\xA1\xC5\x93", "\xC5\xA0\xC5\x92", true},           // šœ / ŠŒ
        {"a\xC3\xB1o", "ano", false},
        {"a\xC3\xB1o", "a\xC3\xA1o", false},                      // ñ is not á
        {"\xE6\x97\xA5", "\xE6\x97\xA5", true},                   // a character outside cp1252
        {"\xC3\x9F", "SS", false},                                // ß has no upper case here
        // A name written in cp1252 (not UTF-8) still folds like one, but never meets UTF-8.
        {"a\xF1o", "A\xD1O", true},
        {"a\xF1o", "a\xC3\xB1o", false},
        // A broken sequence whose folded byte would spell a character stays a byte.
        {"\xE3\x91", "\xC3\xB1", false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(CompararSinMayusculasUtf8(c.a, c.b) == 0, c.iguales) << c.a << " / " << c.b;
        EXPECT_EQ(CompararSinMayusculasUtf8(c.b, c.a) == 0, c.iguales) << c.b << " / " << c.a;
    }
}

TEST(RutasUtf8, AsciiComparaComoCp1252)
{
    const char *nombres[] = {"", "a", "A", "ab", "abc", "ABD", "grup.DBF", "GRUP.dbf", "Z", "_",
                             "[", "`", "{", "~", "0", "a.b", "a/b"};
    auto signo = [](int v) { return (v > 0) - (v < 0); };
    for (const char *a : nombres)
        for (const char *b : nombres)
            EXPECT_EQ(signo(CompararSinMayusculasUtf8(a, b)), signo(CompararSinMayusculas(a, b)))
                << a << " / " << b;
}

TEST(RutasUtf8, MayusculasYMinusculasDejanLoDemas)
{
    EXPECT_EQ(MayusculasUtf8("Horarios a\xC3\xB1o \xC3\xA1"), "HORARIOS A\xC3\x91O \xC3\x81");
    EXPECT_EQ(MinusculasUtf8("/HOME/CURSO\xC3\x91.DAT"), "/home/curso\xC3\xB1.dat");
    EXPECT_EQ(MinusculasUtf8("\xC5\xB8"), "\xC3\xBF");                    // Ÿ -> ÿ
    EXPECT_EQ(MinusculasUtf8("\xCE\xA9\xE6\x97\xA5"), "\xCE\xA9\xE6\x97\xA5");   // Ω日 stay
    // Bytes that are not UTF-8 are not case-mapped as cp1252 into other bytes.
    EXPECT_EQ(MinusculasUtf8("A\xD1" "B\xC3"), "a\xD1" "b\xC3");
}

TEST(RutasUtf8, CortarNoPartaUnCaracter)
{
    struct Caso { const char *s; size_t n; const char *esperado; };
    const Caso casos[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {"a\xC3\xB1o", 2, "a"},                      // would split ñ
        {"a\xC3\xB1o", 3, "a\xC3\xB1"},
        {"a\xE6\x97\xA5", 3, "a"},                   // would split 日
        {"a\xF0\x9F\x98\x80z", 4, "a"},              // would split a four-byte character
        {"a\xF0\x9F\x98\x80z", 5, "a\xF0\x9F\x98\x80"},
        {"\x80\x80\x80\x80\x80\x80", 5, "\x80\x80\x80\x80\x80"},   // stray bytes: plain cut
        {"\xC3\xB1", 0, ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(CortarUtf8(c.s, c.n), c.esperado) << c.s << " " << c.n;
}
