// The paper table, the reading of the page fields and of the timetable filters.

#include "informes/papeles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(TablaPapeles, FilasYMedidasPorOrientacion)
{
    // Rows 1 to 39 are stored upright and orientation 1 swaps them, so A4 in row 7 gives 297 by
    // 210. Rows 40 and 42 are stored wider than tall and come back as stored with orientation 0.
    EXPECT_EQ(NumFilasPapeles(), 43);
    EXPECT_STREQ(TablaPapeles[0].Nombre, "Definido por el usuario");
    EXPECT_STREQ(TablaPapeles[38].Nombre, "Cuartilla  160 \xD7 220");
    struct Caso {
        int fila, orientacion;
        float ancho, alto;
        const char *nombre;
    } const casos[] = {
        {7, 1, 297, 210, "A4 210 \xD7 297"},
        {7, 0, 210, 297, "A4 210 \xD7 297"},
        {40, 0, 279, 216, "Letter (Carta) 279 \xD7 216"},
        {35, 0, 28, 40, "C10 28 \xD7 40"},
        {35, 1, 40, 28, "C10 28 \xD7 40"},
        {0, 1, 210, 210, "Definido por el usuario"},
        {1, 0, 1682, 2378, "4A0 1682 \xD7 2378"},
        {42, 0, 432, 279, "Tabloid 432 \xD7 279"},
    };
    for (const Caso &c : casos) {
        float ancho = -1, alto = -1;
        ASSERT_TRUE(MedidasPapel(c.fila, c.orientacion, ancho, alto)) << c.fila;
        EXPECT_EQ(ancho, c.ancho) << c.fila;
        EXPECT_EQ(alto, c.alto) << c.fila;
        EXPECT_STREQ(TablaPapeles[c.fila].Nombre, c.nombre);
    }
    // Rows 1 to 39 upright, each name ending with its two sizes.
    for (int f = 1; f <= 39; ++f) EXPECT_LT(TablaPapeles[f].Ancho, TablaPapeles[f].Alto) << f;
    // Rows outside 0 to 42 return false and leave both outputs untouched.
    for (int fila : {-1, 43, 100, 1 << 30}) {
        float ancho = 5, alto = 6;
        EXPECT_FALSE(MedidasPapel(fila, 0, ancho, alto)) << fila;
        EXPECT_EQ(ancho, 5);
        EXPECT_EQ(alto, 6);
    }
}

TEST(TablaPapeles, TextoDeUnReal)
{
    // Whole values print without a fraction, and the second argument is the separator. A float
    // prints from its exact value, so 210.3 as a float shows as 210,300003051758.
    EXPECT_EQ(TextoReal(250, ','), "250");
    EXPECT_EQ(TextoReal(7.5, ','), "7,5");
    EXPECT_EQ(TextoReal(7.5, '.'), "7.5");
    EXPECT_EQ(TextoReal(static_cast<float>(210.3), ','), "210,300003051758");
}

TEST(AjustesPapel, CadaCampoSeCompruebaAntesDeGuardar)
{
    // Field order: width, height, columns, then the top, left, bottom and right margins.
    const TTextosPapel bueno{"210", "297", "1", "10", "10", "10", "10"};
    struct Caso {
        const char *descripcion;
        TTextosPapel textos;
        CampoPapel malo;
    } const casos[] = {
        {"bueno", bueno, CampoPapel::Ninguno},
        {"coma decimal", {"210,5", "297.25", " 2 ", "7", "0", " 8 ", "0"}, CampoPapel::Ninguno},
        {"ancho de letras", {"abc", "297", "1", "0", "0", "0", "0"}, CampoPapel::Ancho},
        {"ancho 0", {"0", "297", "1", "0", "0", "0", "0"}, CampoPapel::Ancho},
        {"ancho vacio", {"", "297", "1", "0", "0", "0", "0"}, CampoPapel::Ancho},
        {"alto sobre el mayor papel", {"210", "2378,5", "1", "0", "0", "0", "0"}, CampoPapel::Alto},
        {"alto en el mayor papel", {"1682", "2378", "1", "0", "0", "0", "0"}, CampoPapel::Ninguno},
        {"alto con dos comas", {"210", "2,9,7", "1", "0", "0", "0", "0"}, CampoPapel::Alto},
        {"columnas 0", {"210", "297", "0", "0", "0", "0", "0"}, CampoPapel::Columnas},
        {"columnas con fraccion", {"210", "297", "1,5", "0", "0", "0", "0"}, CampoPapel::Columnas},
        {"columnas enormes", {"210", "297", "99999999999", "0", "0", "0", "0"}, CampoPapel::Columnas},
        // Margins are whole millimetres, whichever the separator.
        {"margen con coma", {"210", "297", "1", "7,5", "0", "0", "0"}, CampoPapel::MargenSup},
        {"margen con punto", {"210", "297", "1", "7", "7.5", "0", "0"}, CampoPapel::MargenIzq},
        {"margen negativo", {"210", "297", "1", "-1", "0", "0", "0"}, CampoPapel::MargenSup},
        {"margen izquierdo de letras", {"210", "297", "1", "0", "x", "0", "0"}, CampoPapel::MargenIzq},
        {"sin sitio en alto", {"210", "297", "1", "150", "0", "147", "0"}, CampoPapel::MargenInf},
        {"sin sitio en ancho", {"210", "297", "1", "0", "100", "0", "110"}, CampoPapel::MargenDer},
        {"primer fallo gana", {"x", "y", "0", "0", "0", "0", "0"}, CampoPapel::Ancho},
    };
    // Width and height take a comma or a point and must be above 0; height goes up to 2378, the
    // 4A0 height. Columns must be a whole number from 1 that fits an int. Margins are whole, not
    // negative, and blanks are trimmed. Each side's two margins must leave room: 150 + 147 = 297
    // fills the height and fails. The first bad field in order is the one reported.
    for (const Caso &c : casos) {
        TAjustesPapel a;
        // The -9 shows that a failing read writes nothing into the settings.
        a.Ancho = -9;
        EXPECT_EQ(LeerAjustesPapel(c.textos, a), c.malo) << c.descripcion;
        if (c.malo != CampoPapel::Ninguno) {
            EXPECT_EQ(a.Ancho, -9) << c.descripcion;
        }
    }
    TAjustesPapel a;
    // Case 1 again, now checking the values read: " 2 " gives 2 columns and " 8 " an 8 mm bottom
    // margin.
    ASSERT_EQ(LeerAjustesPapel(casos[1].textos, a), CampoPapel::Ninguno);
    EXPECT_FLOAT_EQ(a.Ancho, 210.5f);
    EXPECT_FLOAT_EQ(a.Alto, 297.25f);
    EXPECT_EQ(a.Columnas, 2);
    EXPECT_FLOAT_EQ(a.MargenSup, 7.0f);
    EXPECT_FLOAT_EQ(a.MargenInf, 8.0f);
}

TEST(FiltrosImpresion, ListaYDepartamento)
{
    struct Caso {
        const char *texto, *filtro;
    } const casos[] = {{"", ""}, {"   ", ""}, {"A, B", ",A, B,"}, {"1A,2B  ", ",1A,2B,"}, {" X", ", X,"}};
    // Blank text gives an empty filter. Otherwise trailing blanks are dropped, leading and inner
    // ones stay, and the list is wrapped in commas.
    for (const Caso &c : casos) EXPECT_EQ(FiltroAbreviaturas(c.texto), c.filtro) << c.texto;
    // A list longer than a hundred characters stays whole.
    const std::string larga(150, 'A');
    // The 150 characters plus the two wrapping commas.
    EXPECT_EQ(FiltroAbreviaturas(larga).size(), 152u);
    EXPECT_EQ(SinBlancosFinales("Ciencias  "), "Ciencias");
}

} // namespace
