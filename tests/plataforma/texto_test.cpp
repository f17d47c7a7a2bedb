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
