#include "plataforma/mascara.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using Estado = MascaraEntrada::Estado;

namespace {

struct CasoMascara {
    const char *mascara;
    const char *texto;
    Estado esperado;
    const char *resultado;   // the text after Validar; null: unchanged
};

// Bytes above ASCII are written as \xNN, so the case names stay plain text.
std::string Legible(const char *s)
{
    std::string r;
    for (; *s; ++s) {
        const auto b = static_cast<unsigned char>(*s);
        if (b < 0x80) {
            r += *s;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            r += hex;
        }
    }
    return r;
}

std::ostream &operator<<(std::ostream &os, const CasoMascara &c)
{
    return os << Legible(c.mascara) << " con " << Legible(c.texto);
}

class Mascaras : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(Mascaras, ValidaYCompleta)
{
    const CasoMascara &c = GetParam();
    const MascaraEntrada m(c.mascara);
    ASSERT_TRUE(m.Valida());
    std::string t = c.texto;
    EXPECT_EQ(m.Validar(t), c.esperado);
    EXPECT_EQ(t, c.resultado ? c.resultado : c.texto);
}

// The masks of the module's session tables, then the rest of the syntax.
INSTANTIATE_TEST_SUITE_P(
    Picture, Mascaras,
    ::testing::Values(
        // NALUM, NCON: one to three digits.
        CasoMascara{"#[#][#]", "7", Estado::Aceptable, nullptr},
        CasoMascara{"#[#][#]", "123", Estado::Aceptable, nullptr},
        CasoMascara{"#[#][#]", "1234", Estado::Invalido, nullptr},
        CasoMascara{"#[#][#]", "1a", Estado::Invalido, nullptr},
        CasoMascara{"#[#][#]", "a", Estado::Invalido, nullptr},
        CasoMascara{"#[#][#]", "", Estado::Aceptable, nullptr},
        // NHORAS: up to three of digit or one half.
        CasoMascara{"*3[#,\xBD]", "2\xBD", Estado::Aceptable, nullptr},
        CasoMascara{"*3[#,\xBD]", "\xBD\xBD\xBD", Estado::Aceptable, nullptr},
        CasoMascara{"*3[#,\xBD]", "12\xBD" "4", Estado::Invalido, nullptr},
        CasoMascara{"*3[#,\xBD]", "1.5", Estado::Invalido, nullptr},
        // SESI and SESICON: up to fourteen of the listed characters.
        CasoMascara{"*14[#,\xBD,.]", "2.2.1\xBD", Estado::Aceptable, nullptr},
        CasoMascara{"*14[#,\xBD,.]", "11111111111111", Estado::Aceptable, nullptr},
        CasoMascara{"*14[#,\xBD,.]", "111111111111111", Estado::Invalido, nullptr},
        CasoMascara{"*14[#,\xBD,.]", "2-2", Estado::Invalido, nullptr},
        CasoMascara{"*14[#,(,),\xBD,.]", "(2.2).1", Estado::Aceptable, nullptr},
        // NIVELCON: a blank or one digit.
        CasoMascara{"{ ,#}", " ", Estado::Aceptable, nullptr},
        CasoMascara{"{ ,#}", "4", Estado::Aceptable, nullptr},
        CasoMascara{"{ ,#}", "45", Estado::Invalido, nullptr},
        CasoMascara{"{ ,#}", "x", Estado::Invalido, nullptr},
        // A required part not yet typed is intermediate.
        CasoMascara{"###", "12", Estado::Intermedio, nullptr},
        // Fixed characters are filled in, and a letter typed in the other case takes the mask's.
        CasoMascara{"##-##", "12", Estado::Intermedio, "12-"},
        CasoMascara{"(###)###", "", Estado::Aceptable, nullptr},
        CasoMascara{"(###)###", "(555", Estado::Intermedio, "(555)"},
        CasoMascara{"{Si,No}", "n", Estado::Aceptable, "No"},
        CasoMascara{"{Si,No}", "No", Estado::Aceptable, nullptr},
        CasoMascara{"{Si,Sa}", "S", Estado::Intermedio, nullptr},
        // Upper-case places, letters, any character, a quoted symbol.
        CasoMascara{"&&#", "ab1", Estado::Aceptable, "AB1"},
        CasoMascara{"&&#", "\xF1" "b1", Estado::Aceptable, "\xD1" "B1"},
        CasoMascara{"??", "a1", Estado::Invalido, nullptr},
        CasoMascara{"@!", "1x", Estado::Aceptable, "1X"},
        CasoMascara{";#", "#", Estado::Aceptable, nullptr},
        CasoMascara{";#", "1", Estado::Invalido, nullptr},
        // Repetition without a count: any number.
        CasoMascara{"*#", "12345678901234567890", Estado::Aceptable, nullptr},
        CasoMascara{"A*#", "A", Estado::Aceptable, nullptr},
        CasoMascara{"*2#", "1", Estado::Intermedio, nullptr},
        CasoMascara{"[#]#", "1", Estado::Aceptable, nullptr},
        CasoMascara{"[#]#", "12", Estado::Aceptable, nullptr}));

TEST(Mascaras, MascarasMalFormadasNoSeAplican)
{
    for (const char *m : {"[#", "{a,b", "#]", "*3", ";", "*999#"}) {
        const MascaraEntrada mascara(m);
        EXPECT_FALSE(mascara.Valida()) << m;
        EXPECT_TRUE(mascara.Acepta("cualquier cosa")) << m;
    }
}

TEST(Mascaras, AceptaNoCambiaElTexto)
{
    const MascaraEntrada m("&#");
    EXPECT_TRUE(m.Acepta("A1"));
    EXPECT_FALSE(m.Acepta("a1"));   // Validar would make it "A1"
    EXPECT_TRUE(m.Acepta(""));
}

} // namespace
