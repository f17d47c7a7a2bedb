/*
 * Checks the colour helpers of the interchange code. It covers the fixed palette of twenty-four
 * entries, with its text and its reverse lookup, and the parsing of a colour from text. It also
 * covers how a background style is kept in range, and how an optional triple changes a swatch.
 * Last, it checks the read and write of that triple on a working-table row.
 */
#include "comun/carpeta_temporal.h"
#include "intercambio/colores.h"
#include "plataforma/campo.h"
#include "plataforma/tabla.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ColoresLista, TextosYValoresDeLasVeinticuatroEntradas)
{
    EXPECT_EQ(TextoColorLista(0), "0=ffffff");
    EXPECT_EQ(TextoColorLista(2), "2=ff2020");
    EXPECT_EQ(ColoresLista[2], 16719904);
    EXPECT_EQ(TextoColorLista(10), "10=2020ff");
    EXPECT_EQ(ColoresLista[10], 2105599);
    EXPECT_EQ(TextoColorLista(23), "23=ff40ff");
    EXPECT_EQ(ColoresLista[23], 16728319);
    // Index 24 is one past the last entry, so it gets empty text instead of a palette item.
    EXPECT_EQ(TextoColorLista(24), "");
    // The lookup is the inverse of the list: every entry maps back to its own index, and a value
    // not in the palette gives -1.
    for (int i = 0; i < NumColoresLista; ++i) EXPECT_EQ(IndiceColorLista(ColoresLista[i]), i);
    EXPECT_EQ(IndiceColorLista(0x123456), -1);
}

TEST(ColoresTexto, UnTextoQueNoEsNumeroCuentaComoVacio)
{
    const struct {
        std::string texto;
        std::optional<int> valor;
    } casos[] = {
        {"", std::nullopt},          {"   ", std::nullopt},       {"16719904", 16719904},
        {" 255 ", 255},              {"-1", -1},                  {"rojo", std::nullopt},
        {"12ab", std::nullopt},      {"1.5", std::nullopt},       {"99999999999", std::nullopt},
    };
    // Empty, blank, lettered, decimal and out-of-int-range texts give no value; surrounding spaces
    // and a minus sign are accepted.
    for (const auto &c : casos) EXPECT_EQ(ColorDeTexto(c.texto), c.valor) << "'" << c.texto << "'";
    EXPECT_EQ(TextoDeColor(16719904), "16719904");
}

TEST(ColoresTexto, UnEstiloFueraDeCeroASieteEsSolido)
{
    for (int e : {-1, 8, 100}) EXPECT_EQ(EstiloValido(e), 0) << e;
    for (int e = 0; e < NumEstilosFondo; ++e) EXPECT_EQ(EstiloValido(e), e);
}

TEST(ColoresMuestra, UnColorVacioDejaLaMuestraComoEstaba)
{
    AspectoMuestra m{111, 3, 222};
    // An empty colour leaves its field as it was, but the style is always written; style 9 below
    // is out of range and is stored as 0.
    AplicarTriple(m, {std::nullopt, 5, std::nullopt});
    EXPECT_EQ(m.fondo, 111);
    EXPECT_EQ(m.estilo, 5);
    EXPECT_EQ(m.fuente, 222);
    AplicarTriple(m, {7, 9, 8});
    EXPECT_EQ(m.fondo, 7);
    EXPECT_EQ(m.estilo, 0);
    EXPECT_EQ(m.fuente, 8);
}

// The triple of a table row, read and written as the working tables keep it.
TEST(ColoresTabla, LecturaYEscrituraDeLaFila)
{
    CarpetaTemporal carpeta;
    TTabla t;
    t.SetDatabaseName(carpeta.Ruta());
    t.SetTableName("conex.dbf");
    t.FieldDefs = {dbf::CampoTexto("ABREV", 4), dbf::CampoTexto("COLORFUENT", 10),
                   dbf::CampoTexto("COLORFONDO", 10), dbf::CampoEntero16("ESTILOFOND")};
    t.CreateTable();
    t.Open();
    t.Append();
    // A colour that is no number and an out-of-range style read back as two empty colours and
    // style 0.
    t.FieldByName("COLORFONDO")->SetAsString("azul");
    t.FieldByName("ESTILOFOND")->SetAsInteger(12);
    t.Post();
    TripleColor leido = LeerTripleColor(t);
    EXPECT_FALSE(leido.fondo);
    EXPECT_FALSE(leido.fuente);
    EXPECT_EQ(leido.estilo, 0);

    // The arguments go background, style, font: colours are written as decimal text and the style
    // as an integer, and they read back unchanged.
    EscribirTripleColor(t, 16719904, 5, 65535);
    EXPECT_EQ(t.FieldByName("COLORFONDO")->AsString(), "16719904");
    EXPECT_EQ(t.FieldByName("ESTILOFOND")->AsInteger(), 5);
    EXPECT_EQ(t.FieldByName("COLORFUENT")->AsString(), "65535");
    leido = LeerTripleColor(t);
    EXPECT_EQ(leido.fondo, 16719904);
    EXPECT_EQ(leido.estilo, 5);
    EXPECT_EQ(leido.fuente, 65535);
}
