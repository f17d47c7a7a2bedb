// The element codes of a cell layout and the hours a view shows.

#include "soluciones/codigoscelda.h"

#include "comun/escuela.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each text goes through both lookups. The exact one accepts only the listed spelling, while the
// case-blind one also takes other case: "as40" gives 0 exactly but CodAs40 without case. A lone
// dot, an empty text, a single letter, a trailing space or an unknown code give 0 in both.
TEST(CodigosCelda, ExactoEnElEditorSinMayusculasEnLosLectores)
{
    struct Caso {
        const char *texto;
        int exacto, sinCaso;
    } casos[] = {
        {"Pref", CodPref, CodPref},  {"As40", CodAs40, CodAs40}, {"as40", 0, CodAs40},
        {"PR4", 0, CodPr4},          {"DG", CodDG, CodDG},       {"dg", 0, CodDG},
        {"NAI", CodNAI, CodNAI},     {".", 0, 0},                {"", 0, 0},
        {"G", 0, 0},                 {"As4 ", 0, 0},             {"Grx", 0, 0},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NumeroCodigoExacto(c.texto), c.exacto) << c.texto;
        EXPECT_EQ(NumeroCodigoSinCaso(c.texto), c.sinCaso) << c.texto;
    }
}

// Each number from 1 to NumCodigosElemento must give an entry whose Numero is that number and
// whose Codigo looks up back to it. The two sets then expect twenty distinct codes and twenty
// distinct button texts, and 0 and 21 must give nullptr.
TEST(CodigosCelda, VeinteCodigosNumeradosEnOrdenYDistintos)
{
    std::set<std::string> codigos, botones;
    for (int n = 1; n <= NumCodigosElemento; ++n) {
        const TCodigoElemento *c = CodigoElementoDe(n);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Numero, n);
        EXPECT_EQ(NumeroCodigoExacto(c->Codigo), n);
        codigos.insert(c->Codigo);
        botones.insert(c->Boton);
    }
    EXPECT_EQ(codigos.size(), 20u);
    EXPECT_EQ(botones.size(), 20u);
    EXPECT_EQ(CodigoElementoDe(0), nullptr);
    EXPECT_EQ(CodigoElementoDe(21), nullptr);
}

// The five bytes hold no terminating zero, so TextoCodigo has to stop after five and give "As40X"
// without reading further. A slot holding "." counts as unused.
TEST(CodigosCelda, UnCodigoQueLlenaSusCincoBytesSeLeeSinPasarse)
{
    const char lleno[5] = {'A', 's', '4', '0', 'X'};
    EXPECT_EQ(TextoCodigo(lleno), "As40X");
    EXPECT_TRUE(SlotEnUso(lleno));
    const char punto[5] = ".";
    EXPECT_FALSE(SlotEnUso(punto));
}

class HorasDeVista : public PruebaMotor {};

// Both ends are clamped to 1 .. NumHoras, and a start after the end gives the whole day. With 6
// hours: 0..3 gives 1..3, 5..2 gives 1..6, and 9..12 gives 6..6 because both ends clamp to 6.
// Cuantas is hasta - desde + 1.
TEST_F(HorasDeVista, DentroDelDiaYUnRangoInvertidoEsElDiaEntero)
{
    struct Caso {
        int horas, desde, hasta, esperadoDesde, esperadoHasta;
    } casos[] = {
        {6, 1, 6, 1, 6},  {6, 2, 4, 2, 4},   {6, 0, 3, 1, 3},  {6, -5, 99, 1, 6},
        {6, 3, 3, 3, 3},  {6, 5, 2, 1, 6},   {6, 9, 12, 6, 6}, {8, 7, 20, 7, 8},
        {1, 1, 1, 1, 1},
    };
    for (const Caso &c : casos) {
        NumHoras = c.horas;
        TConfHorario conf{};
        conf.HoraDesde = c.desde;
        conf.HoraHasta = c.hasta;
        const THorasVista h = HorasVista(conf);
        EXPECT_EQ(h.desde, c.esperadoDesde) << c.desde << ".." << c.hasta << " de " << c.horas;
        EXPECT_EQ(h.hasta, c.esperadoHasta) << c.desde << ".." << c.hasta << " de " << c.horas;
        EXPECT_EQ(h.Cuantas(), c.esperadoHasta - c.esperadoDesde + 1);
    }
}

// Built from TRectCelda{4, 4, 42, 20}, the width is 42 - 4 = 38.
TEST(AnchoRect, DerechaMenosIzquierda)
{
    EXPECT_EQ(AnchoRect(TRectCelda{4, 4, 42, 20}), 38);
    EXPECT_EQ(AnchoRect(TRectCelda{0, 0, 0, 0}), 0);
}

} // namespace
