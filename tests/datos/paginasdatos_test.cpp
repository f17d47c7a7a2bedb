/*
 * Tests the helpers of the data pages that need no window: where an error row of a table and item
 * leads (page and field), how comment text is packed into and read back from its fixed buffer, the
 * order mark shown on reference columns, renumbering and sorting of the subject line table, and
 * opening the subject catalogue. The renumbering and catalogue tests share the PruebaDatos
 * fixture, using its asig table and its folder.
 */
#include "tablas_datos.h"

#include "comun/pagina_datos.h"
#include "datos/paginasdatos.h"
#include "datos/renumerar.h"
#include "plataforma/tabla.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// --- Where an error row leads ------------------------------------------------------------------

struct CasoDestino {
    // Table name exactly as passed to DestinoDeError.
    const char *tabla;
    // Item number of the error; -1 is also tried.
    int item;
    // Expected page.
    PaginaDatos pagina;
    // Expected field, or empty when the item leads to no field.
    const char *campo;
};

// Lets gtest name each parameter case readably, e.g. "ASIG item 1 -> " followed by the page and
// "GRUP".
void PrintTo(const CasoDestino &c, std::ostream *os)
{
    *os << c.tabla << " item " << c.item << " -> ";
    PrintTo(c.pagina, os);
    *os << " " << c.campo;
}

class Destinos : public ::testing::TestWithParam<CasoDestino> {};

TEST_P(Destinos, LlevaALaPaginaYAlCampoDelItem)
{
    const CasoDestino &c = GetParam();
    // Page and field are compared together as one DestinoError.
    EXPECT_EQ(DestinoDeError(c.tabla, c.item), (DestinoError{c.pagina, c.campo}));
}

// Items with a field map to it; ASIG items 7 and -1, NOMASG 1 and ASIGPROF 5 keep the page but
// give no field; GRUPOS, PROFES, AULAS and DEPART give only the page; an empty name and lower-case
// "asig" give Ninguna, so table names match case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Errores, Destinos,
    ::testing::Values(CasoDestino{"ASIG", 0, PaginaDatos::Asig, "ASIG"}, CasoDestino{"ASIG", 1, PaginaDatos::Asig, "GRUP"},
                      CasoDestino{"ASIG", 2, PaginaDatos::Asig, "PROF"}, CasoDestino{"ASIG", 3, PaginaDatos::Asig, "AULA"},
                      CasoDestino{"ASIG", 4, PaginaDatos::Asig, "NHORAS"}, CasoDestino{"ASIG", 5, PaginaDatos::Asig, "SESI"},
                      CasoDestino{"ASIG", 6, PaginaDatos::Asig, "TIPO"}, CasoDestino{"ASIG", 8, PaginaDatos::Asig, "NCON"},
                      CasoDestino{"ASIG", 7, PaginaDatos::Asig, ""}, CasoDestino{"ASIG", -1, PaginaDatos::Asig, ""},
                      CasoDestino{"NOMASG", 0, PaginaDatos::NomAsg, "ABREV"},
                      CasoDestino{"NOMASG", 2, PaginaDatos::NomAsg, "POND"},
                      CasoDestino{"NOMASG", 1, PaginaDatos::NomAsg, ""},
                      CasoDestino{"ASIGPROF", 0, PaginaDatos::AsigProf, "ASIG"},
                      CasoDestino{"ASIGPROF", 1, PaginaDatos::AsigProf, "NIVEL"},
                      CasoDestino{"ASIGPROF", 2, PaginaDatos::AsigProf, "CURSO"},
                      CasoDestino{"ASIGPROF", 5, PaginaDatos::AsigProf, ""},
                      CasoDestino{"GRUPOS", 3, PaginaDatos::Grupos, ""}, CasoDestino{"PROFES", -1, PaginaDatos::Profes, ""},
                      CasoDestino{"AULAS", 0, PaginaDatos::Aulas, ""}, CasoDestino{"DEPART", 2, PaginaDatos::Depart, ""},
                      CasoDestino{"", -1, PaginaDatos::Ninguna, ""}, CasoDestino{"asig", 0, PaginaDatos::Ninguna, ""}));

// --- The comment buffer --------------------------------------------------------------------------

TEST(Comentario, SeCortaEn1190CaracteresYElRestoQuedaACero)
{
    // The buffer is prefilled with 'x' so the test shows that every byte from MaxComentario to
    // TamComentario is overwritten with zero, while 1500 characters are cut to MaxComentario.
    std::vector<char> buffer(TamComentario, 'x');
    ComentarioDesdeTexto(std::string(1500, 'a'), buffer.data());
    EXPECT_EQ(std::string(buffer.data(), MaxComentario), std::string(MaxComentario, 'a'));
    for (int i = MaxComentario; i < TamComentario; ++i) ASSERT_EQ(buffer[i], '\0') << i;
}

TEST(Comentario, LosSaltosSeGuardanComoCRLFYVuelvenSinLineaVaciaFinal)
{
    std::vector<char> buffer(TamComentario);
    // A LF is stored as CRLF; reading back turns CRLF into LF and drops the trailing line break.
    ComentarioDesdeTexto("uno\ndos\n", buffer.data());
    EXPECT_STREQ(buffer.data(), "uno\r\ndos\r\n");
    EXPECT_EQ(TextoDeComentario(buffer.data()), "uno\ndos");
}

TEST(Comentario, UnCorteEntreCRYLFNoDejaUnCRSuelto)
{
    std::vector<char> buffer(TamComentario);
    // With MaxComentario - 1 letters, the CR of the break would take the last slot but its LF
    // would not fit, so the whole break and the "b" are dropped and the length stays MaxComentario
    // - 1.
    ComentarioDesdeTexto(std::string(MaxComentario - 1, 'a') + "\nb", buffer.data());
    EXPECT_EQ(std::strlen(buffer.data()), static_cast<std::size_t>(MaxComentario - 1));
}

TEST(Comentario, UnBufferLlenoSinNulSeLeeHastaSuFinal)
{
    // With no NUL anywhere, reading stops at TamComentario bytes, not at MaxComentario.
    std::vector<char> buffer(TamComentario, 'z');
    EXPECT_EQ(TextoDeComentario(buffer.data()), std::string(TamComentario, 'z'));
}

// --- Order marks of the reference columns --------------------------------------------------------

TEST(MarcaOrden, AbreviaturaNumeroONada)
{
    // The mark is "~(abr)" when the order equals the column and "~(num)" when it is the column
    // plus N; any other order, GRUPO for GRUP included, gives no mark.
    const struct {
        const char *columna, *orden, *marca;
    } casos[] = {{"AULA", "AULA", "~(abr)"}, {"AULA", "AULAN", "~(num)"}, {"AULA", "ASIG", ""},
                 {"PROF", "PROFN", "~(num)"}, {"GRUP", "PROF", ""}, {"GRUP", "GRUPO", ""}};
    for (const auto &c : casos) EXPECT_EQ(MarcaOrden(c.columna, c.orden), c.marca) << c.columna << " " << c.orden;
}

// --- Renumbering and sorting ---------------------------------------------------------------------

class Renumeracion : public PruebaDatos {
protected:
    void Lineas(const std::vector<std::pair<std::string, int>> &filas)
    {
        // Each row gets its subject name and both N and ID set to the same number.
        for (const auto &[a, n] : filas) Anadir(asig, {{"ASIG", a}, {"N", std::to_string(n)}, {"ID", std::to_string(n)}});
    }
};

TEST_F(Renumeracion, NSigueElOrdenDelIndiceYLaTablaQuedaEnOrdenN)
{
    Lineas({{"MAT", 1}, {"EF", 2}, {"LEN", 3}, {"ING", 4}});
    OrdenarPor(asig, "ASIG");
    // After ordering by ASIG, N becomes 1 to 4 in alphabetical order, the cursor is left on the
    // first record and the table switches to the index starting with N.
    Renumerar(asig);
    EXPECT_EQ(asig.RecNo(), 1);
    EXPECT_EQ(asig.IndiceQueEmpiezaPor("N"), asig.IndexName());
    EXPECT_EQ(Columna(asig, "ASIG"), (std::vector<std::string>{"EF", "ING", "LEN", "MAT"}));
    EXPECT_EQ(Columna(asig, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(Renumeracion, UnaTablaFiltradaSoloNumeraLasFilasQueMuestra)
{
    Lineas({{"MAT", 7}, {"EF", 8}, {"MAT", 9}});
    // Only the two MAT rows are visible, so they are numbered 1 and 2 while EF keeps its 8; once
    // unfiltered and ordered by ASIG the column reads EF 8, MAT 1, MAT 2.
    asig.SetFilter({{"ASIG", "MAT"}});
    asig.SetFiltered(true);
    Renumerar(asig);
    EXPECT_EQ(Columna(asig, "N"), (std::vector<std::string>{"1", "2"}));
    asig.SetFiltered(false);
    OrdenarPor(asig, "ASIG");
    EXPECT_EQ(Columna(asig, "N"), (std::vector<std::string>{"8", "1", "2"}));
}

TEST_F(Renumeracion, OrdenarPorUnCampoSinIndiceNoCambiaElOrden)
{
    Lineas({{"MAT", 1}, {"EF", 2}});
    asig.SetIndexName("N");
    // SESICON has no index, so the current index N and the row order are both left as they were.
    OrdenarPor(asig, "SESICON");
    EXPECT_EQ(asig.IndexName(), "N");
    EXPECT_EQ(Columna(asig, "ASIG"), (std::vector<std::string>{"MAT", "EF"}));
}

// --- The subject catalogue ---------------------------------------------------------------------

TEST_F(Renumeracion, CatalogoAusenteDanadoOIncompletoCuentaComoAusente)
{
    const std::string carpetaCat = carpeta / "DTEMP";
    std::filesystem::create_directory(carpetaCat);
    // An empty folder has no catalogue, so nullptr is returned.
    EXPECT_EQ(AbrirCatalogoMatIB(carpetaCat), nullptr);

    // Writes MatIB.dbf with the given fields and one row whose ABREV is MAT.
    auto crear = [&](std::vector<dbf::DefCampo> campos) {
        TTabla t;
        t.SetDatabaseName(carpetaCat);
        t.SetTableName("MatIB.dbf");
        t.FieldDefs = std::move(campos);
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName("ABREV")->SetAsString("MAT");
        t.Post();
    };
    crear({{"ABREV", 'C', 4}, {"NOMBRE", 'C', 40}, {"CURSO", 'C', 3}});
    // A table lacking the NIVEL field counts as absent.
    EXPECT_EQ(AbrirCatalogoMatIB(carpetaCat), nullptr) << "sin NIVEL";

    crear({{"ABREV", 'C', 4}, {"NOMBRE", 'C', 40}, {"NIVEL", 'C', 5}, {"CURSO", 'C', 3}});
    auto bueno = AbrirCatalogoMatIB(carpetaCat);
    ASSERT_NE(bueno, nullptr);
    EXPECT_EQ(bueno->FieldByName("ABREV")->AsString(), "MAT");
    // The opened catalogue is released before its file is overwritten.
    bueno.reset();

    {
        // Replaces the table file with plain text, which must also count as absent.
        std::ofstream f(carpetaCat + "/MatIB.dbf", std::ios::binary | std::ios::trunc);
        f << "esto no es una tabla";
    }
    EXPECT_EQ(AbrirCatalogoMatIB(carpetaCat), nullptr) << "dañado";
}

} // namespace
