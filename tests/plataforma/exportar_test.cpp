// The worksheet the spreadsheet exporters share: which texts are numbers, and how texts of a
// laid-out report fall into rows and columns.

#include "plataforma/exportar.h"

#include "comun/carpeta_temporal.h"
#include "comun/disco_pequeno.h"
#include "comun/medidor_fijo.h"
#include "plataforma/archivos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <tuple>

namespace {

TEST(NumeroSimple, SoloLosNumerosLlanosSonNumeros)
{
    // The table pins down what EsNumeroSimple takes: an optional sign, surrounding spaces, leading
    // zeros, and a comma or dot with digits on both sides. Exponents, hex, inner spaces and a
    // 16-digit run are refused.
    const struct {
        const char *texto;
        bool numero;
        double valor;
    } casos[] = {
        {"7", true, 7},       {" 12 ", true, 12},  {"-3", true, -3},   {"+4", true, 4},
        {"2.5", true, 2.5},   {"2,5", true, 2.5},  {"007", true, 7},   {"", false, 0},
        {"-", false, 0},      {"1.", false, 0},    {".5", false, 0},   {"1e5", false, 0},
        {"1.2.3", false, 0},  {"1B", false, 0},    {"0x1F", false, 0}, {"1 2", false, 0},
        {"1234567890123456", false, 0},   // more digits than a double keeps
    };
    for (const auto &c : casos) {
        // No accepting case expects -1, so a call that accepts without writing v fails the value
        // check.
        double v = -1;
        EXPECT_EQ(EsNumeroSimple(c.texto, v), c.numero) << "\"" << c.texto << "\"";
        if (c.numero) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

// Every text gets a line height of 10; width, height and band keep their defaults, and tests that
// need them use TextoEnBanda.
ElementoPagina Texto(int x, int y, std::vector<std::string> lineas)
{
    ElementoPagina e;
    e.X = x;
    e.Y = y;
    e.AltoLinea = 10;
    e.Lineas = std::move(lineas);
    return e;
}

TEST(HojaExportada, FilaPorArribaYColumnaPorIzquierdaEnTodoElDocumento)
{
    ModeloInforme m;
    m.Paginas.resize(2);
    // Page 1: a two-line memo at x 10 beside a text at x 50 on its first line; a blank text.
    m.Paginas[0].Elementos = {Texto(50, 20, {"b"}), Texto(10, 20, {"a1", "a2"}), Texto(90, 5, {"   "})};
    // Page 2: a text at x 30, a left the first page lacks, and two texts starting at one place.
    m.Paginas[1].Elementos = {Texto(30, 20, {" 5 "}), Texto(10, 40, {"x"}), Texto(10, 40, {"y"})};
    // A box 100 by 20 at (0, 35) covers the two texts at (10, 40), so their cell takes its brush
    // colour as Relleno; the box goes first in the page's list, before the texts.
    ElementoPagina caja;
    caja.Tipo = TipoElemento::Figura;
    caja.X = 0, caja.Y = 35, caja.Ancho = 100, caja.Alto = 20, caja.ColorBrocha = 0x0000FF;
    m.Paginas[1].Elementos.insert(m.Paginas[1].Elementos.begin(), caja);

    // Rows run over the whole document: y 20 on page 1 is row 0 and y 20 on page 2 is row 1, not
    // the same row. Columns are the lefts of all pages together; the box at x 0 adds none, and the
    // blank text at (90, 5) adds neither a row nor a column.
    const HojaExportada h = HojaDeModelo(m);
    EXPECT_EQ(h.Filas, 3);
    EXPECT_EQ(h.Columnas, 3);   // 10, 30, 50
    struct Esperada {
        int fila, columna;
        const char *texto;
        bool numero;
        int relleno;
    };
    // The memo's lines stay in its one cell.
    const Esperada esperadas[] = {{0, 0, "a1\na2", false, -1}, {0, 2, "b", false, -1},
                                  {1, 1, "5", true, -1},        {2, 0, "x y", false, 0x0000FF}};
    // Cells come out ordered by row, then column. -1 in Relleno marks a cell with no fill, " 5 "
    // loses its spaces and reads as a number, and the two texts at one place join with a space.
    ASSERT_EQ(h.Celdas.size(), std::size(esperadas));
    for (std::size_t i = 0; i < h.Celdas.size(); ++i) {
        const CeldaHoja &c = h.Celdas[i];
        EXPECT_EQ(c.Fila, esperadas[i].fila) << i;
        EXPECT_EQ(c.Columna, esperadas[i].columna) << i;
        EXPECT_EQ(c.Texto, esperadas[i].texto) << i;
        EXPECT_EQ(c.EsNumero, esperadas[i].numero) << i;
        EXPECT_EQ(c.Relleno, esperadas[i].relleno) << i;
    }
}

// Height is the line height times the number of lines, e.g. 20 for a two-line text.
ElementoPagina TextoEnBanda(int x, int y, int ancho, TipoBanda banda, std::vector<std::string> lineas)
{
    ElementoPagina e = Texto(x, y, std::move(lineas));
    e.Ancho = ancho;
    e.Alto = e.AltoLinea * static_cast<int>(e.Lineas.size());
    e.Banda = banda;
    return e;
}

// The cells of a sheet as "row,column=text", texts of numbers marked "#".
std::vector<std::string> CeldasLeidas(const HojaExportada &h)
{
    std::vector<std::string> r;
    for (const CeldaHoja &c : h.Celdas)
        r.push_back(std::to_string(c.Fila) + "," + std::to_string(c.Columna) + "=" + (c.EsNumero ? "#" : "") + c.Texto);
    return r;
}

TEST(HojaExportada, CadaValorQuedaBajoSuTituloComoSeVe)
{
    const auto C = TipoBanda::CabeceraPagina, D = TipoBanda::Detalle, S = TipoBanda::SubDetalle;
    // Case by case: values at 41 and 88 land under titles at 40 and 90, and a two-line title keeps
    // both lines in its cell. EsNumeroSimple would take "007" and "2,5", but the sheet marks only
    // "3.5" and "-4" as numbers. ANA at x 2 and the text at x 3 still fall in columns 0 and 1. MAT
    // and ANA, both inside hour 1's box from 40 to 136, share a cell, and 1A at y 40 shares their
    // row at y 46.
    const struct {
        const char *caso;
        std::vector<ElementoPagina> elementos;
        std::vector<std::string> celdas;
    } casos[] = {
        {"a value a pixel or two off its title, either side",
         {TextoEnBanda(40, 0, 40, C, {"Asig."}), TextoEnBanda(90, 0, 40, C, {"Dia (Hora)"}),
          TextoEnBanda(41, 20, 40, D, {"MAT"}), TextoEnBanda(88, 20, 90, D, {"Lunes (1)"})},
         {"0,0=Asig.", "0,1=Dia (Hora)", "1,0=MAT", "1,1=Lunes (1)"}},
        {"a title on two lines in one cell, its value under it",
         {TextoEnBanda(0, 0, 40, C, {"Prof."}), TextoEnBanda(50, 0, 40, C, {"Prof.", "Reasig"}),
          TextoEnBanda(51, 30, 40, D, {"EVA"})},
         {"0,0=Prof.", "0,1=Prof.\nReasig", "1,1=EVA"}},
        {"numbers as they read; other texts of digits stay texts",
         {TextoEnBanda(0, 0, 40, C, {"Horas"}), TextoEnBanda(0, 20, 40, D, {"1.0"}),
          TextoEnBanda(0, 40, 40, D, {"007"}), TextoEnBanda(0, 60, 40, D, {"2,5"}),
          TextoEnBanda(0, 80, 40, D, {"3.5"}), TextoEnBanda(0, 100, 40, D, {"-4"})},
         {"0,0=Horas", "1,0=1.0", "2,0=007", "3,0=2,5", "4,0=#3.5", "5,0=#-4"}},
        {"a heading over the titles keeps them apart; the date over a title takes its column",
         {TextoEnBanda(0, 0, 300, C, {"Lista de profesores"}), TextoEnBanda(118, 0, 60, C, {"15/12/2026"}),
          TextoEnBanda(2, 20, 30, D, {"ANA"}), TextoEnBanda(3, 40, 30, D, {"N\xBA"}),
          TextoEnBanda(40, 40, 70, D, {"Asig."}), TextoEnBanda(120, 40, 30, D, {"Grupo"}),
          TextoEnBanda(1, 60, 30, S, {"1"}), TextoEnBanda(39, 60, 70, S, {"Matem\xE1ticas"}),
          TextoEnBanda(119, 60, 30, S, {"1A"})},
         {"0,0=Lista de profesores", "0,3=15/12/2026", "1,0=ANA", "2,1=N\xBA", "2,2=Asig.", "2,3=Grupo",
          "3,1=#1", "3,2=Matem\xE1ticas", "3,3=1A"}},
        {"a timetable: the texts of a cell under its hour share its cell, the name on the row of "
         "the cell's first line",
         {TextoEnBanda(40, 0, 200, C, {"Lunes"}), TextoEnBanda(40, 20, 96, C, {"1"}),
          TextoEnBanda(140, 20, 96, C, {"2"}), TextoEnBanda(0, 40, 30, D, {"1A"}),
          TextoEnBanda(47, 46, 40, D, {"MAT"}), TextoEnBanda(91, 46, 40, D, {"ANA"}),
          TextoEnBanda(147, 46, 40, D, {"LEN"}), TextoEnBanda(147, 70, 40, D, {"AU1"})},
         {"0,1=Lunes", "1,1=#1", "1,2=#2", "2,0=1A", "2,1=MAT ANA", "2,2=LEN", "3,2=AU1"}},
    };
    // Each case is a fresh one-page model, so no row or column carries over from the case before.
    for (const auto &c : casos) {
        ModeloInforme m;
        m.Paginas.resize(1);
        m.Paginas[0].Elementos = c.elementos;
        EXPECT_EQ(CeldasLeidas(HojaDeModelo(m)), c.celdas) << c.caso;
    }
}

// A timetable whose further strip of days starts a page: the strip's day title, printed on the
// band of its rows and marked as their title, holds the values under it as a title of an outer
// band does, in the column of the first strip's day at the same place.
TEST(HojaExportada, UnTituloDeLasFilasDeSuBandaLasTieneDebajoEnOtraPagina)
{
    const auto D = TipoBanda::Detalle, S = TipoBanda::SubDetalle;
    // Jueves has the x of Lunes, 40, so both head column 0, and ING at 45 falls under it as MAT
    // falls under Lunes; each text keeps its own sheet row across the page break.
    ModeloInforme m;
    m.Paginas.resize(2);
    m.Paginas[0].Elementos = {TextoEnBanda(40, 0, 90, D, {"Lunes"}), TextoEnBanda(45, 20, 40, S, {"MAT"})};
    ElementoPagina jueves = TextoEnBanda(40, 0, 90, S, {"Jueves"});
    jueves.EncabezaFilas = true;
    m.Paginas[1].Elementos = {jueves, TextoEnBanda(45, 20, 40, S, {"ING"})};
    EXPECT_EQ(CeldasLeidas(HojaDeModelo(m)), (std::vector<std::string>{"0,0=Lunes", "1,0=MAT", "2,0=Jueves", "3,0=ING"}));
}

// Saved as text, a value stays under the title it stands under on paper, when the titles or the
// values take more characters in the file than their boxes on paper (5 pixels a character here).
TEST(Texto, CadaValorQuedaBajoSuTituloAunqueUnTextoNoQuepa)
{
    // Titles sit at x 0, 30 and 60 on y 0, so at 5 pixels a character each box holds 6 characters,
    // while "Miercoles" needs 9 and "MATEMAT" 7.
    const struct {
        const char *caso;
        std::vector<ElementoPagina> valores;   // under the titles at 0, 30 and 60
        std::vector<const char *> titulos;
    } casos[] = {
        {"titles longer than their boxes", {Texto(0, 24, {"A"}), Texto(30, 24, {"B"}), Texto(60, 24, {"C"})},
         {"Miercoles", "Jueves", "Viernes"}},
        {"two values at one place longer than their box",
         {Texto(0, 24, {"MATEMAT"}), Texto(0, 24, {"ANA"}), Texto(30, 24, {"LEN"}), Texto(60, 24, {"ING"})},
         {"Lu", "Ma", "Mi"}},
        {"everything fits", {Texto(0, 24, {"A"}), Texto(30, 24, {"B"}), Texto(60, 24, {"C"})}, {"Lu", "Ma", "Mi"}},
    };
    CarpetaTemporal dir;
    MedidorFijo medidor;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ModeloInforme m;
        m.Paginas.resize(1);
        for (int k = 0; k < 3; ++k) m.Paginas[0].Elementos.push_back(Texto(30 * k, 0, {c.titulos[k]}));
        for (const ElementoPagina &v : c.valores) m.Paginas[0].Elementos.push_back(v);
        // The same file is overwritten in each case.
        const std::string ruta = dir.Ruta() + "/t.txt";
        std::string error;
        ASSERT_TRUE(ExportarTexto(m, ruta, medidor, &error)) << error;
        std::ifstream f(ruta);
        std::vector<std::string> lineas;
        for (std::string l; std::getline(f, l);) lineas.push_back(l);
        // Titles are read from the file's first line and values from its third.
        ASSERT_GE(lineas.size(), 3u);
        std::vector<std::size_t> columnas;
        for (const char *t : c.titulos) columnas.push_back(lineas[0].find(t));
        // npos is the largest size_t, so a sorted list whose last entry is found has every title
        // found, in order.
        ASSERT_TRUE(std::is_sorted(columnas.begin(), columnas.end()) && columnas.back() != std::string::npos)
            << lineas[0];
        // Where each place's values start (two values of one place count once).
        std::vector<std::size_t> primeros;
        for (const ElementoPagina &v : c.valores) {
            // Only values at x 0 share a place in these cases, so after the first one at x 0 the
            // rest are skipped; in the second case that keeps "MATEMAT" and drops "ANA".
            if (v.X == 0 && !primeros.empty()) continue;
            primeros.push_back(lineas[2].find(v.Lineas[0]));
        }
        ASSERT_EQ(primeros.size(), 3u) << lineas[2];
        // Each value must start at or after its title's column and before the next title's; the
        // last one is bounded only below.
        for (std::size_t k = 0; k < primeros.size(); ++k) {
            EXPECT_GE(primeros[k], columnas[k]) << lineas[0] << "\n" << lineas[2];
            if (k + 1 < columnas.size()) {
                EXPECT_LT(primeros[k], columnas[k + 1]) << lineas[0] << "\n" << lineas[2];
            }
        }
    }
}

// A text printed on the line `linea` of the row of the band's printing `impresion`.
ElementoPagina EnLinea(int impresion, int linea, ElementoPagina e)
{
    e.ImpresionBanda = impresion;
    e.LineaFila = linea;
    return e;
}

// A list wider than the page prints each row on two lines, the second indented under the first
// column; a sheet has no page width: a row per record, every column side by side in the order of
// the lines, each value under its title.
TEST(HojaExportada, LasLineasDeUnaFilaVanUnaJuntoAOtra)
{
    const auto C = TipoBanda::CabeceraPagina, D = TipoBanda::Detalle;
    const struct {
        const char *caso;
        std::vector<ElementoPagina> elementos;
        std::vector<std::string> celdas;
    } casos[] = {
        {"titles and values on two lines, a value of the second under a value of the first",
         {EnLinea(1, 0, TextoEnBanda(5, 0, 200, C, {"Lista de profesores"})),
          EnLinea(1, 0, TextoEnBanda(5, 20, 40, C, {"Abrev"})), EnLinea(1, 0, TextoEnBanda(45, 20, 100, C, {"Nombre"})),
          EnLinea(1, 1, TextoEnBanda(15, 32, 30, C, {"N\xBA"})),
          EnLinea(1, 1, TextoEnBanda(45, 32, 120, C, {"Departamento"})),
          EnLinea(2, 0, TextoEnBanda(5, 50, 40, D, {"ANA"})), EnLinea(2, 0, TextoEnBanda(45, 50, 100, D, {"Ana"})),
          EnLinea(2, 1, TextoEnBanda(15, 62, 30, D, {"1"})), EnLinea(2, 1, TextoEnBanda(45, 62, 120, D, {"Lengua"})),
          EnLinea(3, 0, TextoEnBanda(5, 80, 40, D, {"LUIS"})), EnLinea(3, 0, TextoEnBanda(45, 80, 100, D, {"Luis"})),
          EnLinea(3, 1, TextoEnBanda(15, 92, 30, D, {"2"})), EnLinea(3, 1, TextoEnBanda(45, 92, 120, D, {"Historia"}))},
         {"0,0=Lista de profesores", "1,0=Abrev", "1,1=Nombre", "1,2=N\xBA", "1,3=Departamento", "2,0=ANA",
          "2,1=Ana", "2,2=#1", "2,3=Lengua", "3,0=LUIS", "3,1=Luis", "3,2=#2", "3,3=Historia"}},
        {"a wrapped value of the first line pushes the second down; a row whose second line is empty; "
         "a row whose first line is empty keeps its own sheet row",
         {EnLinea(1, 0, TextoEnBanda(5, 0, 40, C, {"Abrev"})), EnLinea(1, 0, TextoEnBanda(45, 0, 60, C, {"Texto"})),
          EnLinea(1, 1, TextoEnBanda(15, 12, 40, C, {"Tabla"})), EnLinea(2, 0, TextoEnBanda(5, 30, 40, D, {"E1"})),
          EnLinea(2, 0, TextoEnBanda(45, 30, 60, D, {"uno dos", "tres"})),
          EnLinea(2, 1, TextoEnBanda(15, 52, 40, D, {"Asig"})), EnLinea(3, 0, TextoEnBanda(5, 70, 40, D, {"E2"})),
          EnLinea(4, 1, TextoEnBanda(15, 102, 40, D, {"Prof"})), EnLinea(5, 0, TextoEnBanda(5, 120, 40, D, {"E4"})),
          EnLinea(5, 2, TextoEnBanda(45, 144, 40, D, {"x"}))},
         {"0,0=Abrev", "0,1=Texto", "0,2=Tabla", "1,0=E1", "1,1=uno dos\ntres", "1,2=Asig", "2,0=E2", "3,2=Prof",
          "4,0=E4", "4,3=x"}},
    };
    for (const auto &c : casos) {
        ModeloInforme m;
        m.Paginas.resize(1);
        m.Paginas[0].Elementos = c.elementos;
        EXPECT_EQ(CeldasLeidas(HojaDeModelo(m)), c.celdas) << c.caso;
    }
}

TEST(HojaExportada, LasHojasDeDosCientosCincuentaYSeisColumnasNoTomanMas)
{
    using Escritor = bool (*)(const ModeloInforme &, const std::string &, std::string *);
    // Both sheet writers share one signature without a measurer, so one loop drives them.
    const struct {
        const char *nombre;
        Escritor escribir;
    } formatos[] = {{"hoja.wk1", &ExportarWk1}, {"hoja.wb1", &ExportarWb1}};
    CarpetaTemporal dir;
    // Texts at x 0, 3, 6, ... each open a column, so 256 columns are written, and 257 make both
    // writers fail without leaving a file.
    for (int columnas : {256, 257}) {
        ModeloInforme m;
        m.Paginas.resize(1);
        for (int c = 0; c < columnas; ++c) m.Paginas[0].Elementos.push_back(Texto(c * 3, 0, {"x"}));
        for (const auto &f : formatos) {
            SCOPED_TRACE(std::string(f.nombre) + " " + std::to_string(columnas));
            const std::string ruta = dir / (std::to_string(columnas) + f.nombre);
            std::string error;
            EXPECT_EQ(f.escribir(m, ruta, &error), columnas == 256);
            EXPECT_EQ(archivos::Existe(ruta), columnas == 256);
            if (columnas > 256) {
                // The reason names the file and reads as UTF-8, as the path does.
                EXPECT_EQ(error.rfind(ruta + ": ", 0), 0u) << error;
                EXPECT_NE(error.find("m\xC3\xA1s filas o columnas"), std::string::npos) << error;
            }
        }
    }
}

// The drawing shapes of an RTF file in order: the page they follow (page breaks before them),
// their place and their properties.
struct FormaLeida {
    int Pagina;
    int Izq, Arr, Der, Aba;
    // Keyed by the sn name, holding only properties whose sv value is an integer.
    std::map<std::string, int> Propiedades;
};

std::vector<FormaLeida> FormasRtf(const std::string &rtf)
{
    std::vector<FormaLeida> r;
    // forma must match at the start of a piece, and propiedad takes {\sp{\sn name}{\sv number}}
    // groups; salto skips control words longer than \page.
    const std::regex forma(R"(^\{\\shp\{\\\*\\shpinst\\shpleft(-?\d+)\\shptop(-?\d+)\\shpright(-?\d+)\\shpbottom(-?\d+))");
    const std::regex propiedad(R"(\{\\sp\{\\sn (\w+)\}\{\\sv (-?\d+)\}\})");
    const std::regex salto(R"(\\page(?![a-z]))");
    int pagina = 0;
    std::size_t desde = 0;
    // Each piece runs from a shape's start to the next one's.
    for (std::size_t p = rtf.find("{\\shp{"); p != std::string::npos;) {
        // Page breaks are counted between the previous shape's start and this one's, and added up,
        // so each shape carries the number of breaks before it.
        pagina += static_cast<int>(std::distance(std::sregex_iterator(rtf.begin() + static_cast<long>(desde),
                                                                      rtf.begin() + static_cast<long>(p), salto),
                                                 std::sregex_iterator()));
        const std::size_t siguiente = rtf.find("{\\shp{", p + 1);
        // The piece runs to the next shape's start or to the end of the text, so properties are
        // looked up in everything up to there.
        const std::string trozo = rtf.substr(p, siguiente == std::string::npos ? std::string::npos : siguiente - p);
        std::smatch m;
        EXPECT_TRUE(std::regex_search(trozo, m, forma)) << trozo;
        // A piece that fails the match is reported by the EXPECT above and then skipped, not
        // pushed.
        if (!m.empty()) {
            FormaLeida f{pagina, std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), {}};
            for (auto j = std::sregex_iterator(trozo.begin(), trozo.end(), propiedad); j != std::sregex_iterator(); ++j)
                f.Propiedades[(*j)[1]] = std::stoi((*j)[2]);
            r.push_back(f);
        }
        desde = p;
        p = siguiente;
    }
    return r;
}

TEST(Rtf, CajasLineasFondosYMarcosSonFormasDetrasDelTexto)
{
    ModeloInforme m;
    m.Paginas.resize(2);
    auto figura = [](TForma forma, int x, int y, int ancho, int alto) {
        ElementoPagina e;
        e.Tipo = TipoElemento::Figura;
        e.Forma = forma;
        e.X = x, e.Y = y, e.Ancho = ancho, e.Alto = alto;
        e.ColorBrocha = 0x00FFFF;   // yellow
        e.ColorPluma = 0x0000FF;    // red
        return e;
    };
    // Shapes come out in the order of the page's elements: the rectangle at (30, 98), 500 by 20,
    // becomes 450, 1470, 7950, 1770 twips, each edge times 15.
    m.Paginas[0].Elementos.push_back(figura(TForma::Rectangulo, 30, 98, 500, 20));
    m.Paginas[0].Elementos.push_back(figura(TForma::Elipse, 10, 10, 40, 20));
    m.Paginas[0].Elementos.back().Pluma = TEstiloPluma::Punteada;
    m.Paginas[0].Elementos.back().AnchoPluma = 2;
    m.Paginas[0].Elementos.push_back(figura(TForma::Rectangulo, 0, 0, 8, 8));
    m.Paginas[0].Elementos.back().EstiloBrocha = 4;   // hatched: outline only
    m.Paginas[0].Elementos.push_back(figura(TForma::LineaHorizontal, 0, 200, 100, 10));
    m.Paginas[0].Elementos.back().Pluma = TEstiloPluma::Transparente;   // draws nothing
    m.Paginas[0].Elementos.push_back(Texto(40, 100, {"MAT"}));
    // A vertical line sits at the middle of its box: x 100 plus half the width of 10 gives 105,
    // which is 1575 twips for both left and right.
    m.Paginas[1].Elementos.push_back(figura(TForma::LineaVertical, 100, 20, 10, 40));
    ElementoPagina fondo = Texto(40, 60, {"LEN"});
    fondo.Ancho = 20, fondo.Alto = 10;
    fondo.Transparente = false;
    fondo.ColorFondo = 0xFF0000;   // blue
    // The top and right marks become two lines after the fill: the top from (600, 900) to (900,
    // 900), the right from (900, 900) to (900, 1050).
    fondo.Marco = MarcoSuperior | MarcoDerecho;
    fondo.ColorMarco = 0x00FF00;
    m.Paginas[1].Elementos.push_back(fondo);

    CarpetaTemporal dir;
    const std::string ruta = dir / "cajas.rtf";
    ASSERT_TRUE(ExportarRtf(m, ruta, nullptr));
    std::string rtf;
    ASSERT_TRUE(archivos::LeerTodo(ruta, rtf));

    using P = std::map<std::string, int>;
    const P detras = {{"fBehindDocument", 1}};
    auto con = [&](P p) {
        p.insert(detras.begin(), detras.end());
        return p;
    };
    // Pixels are 15 twips; widths are EMUs, 9,525 a pixel.
    const std::vector<FormaLeida> esperadas = {
        {0, 450, 1470, 7950, 1770,
         con({{"shapeType", 1}, {"fFilled", 1}, {"fillColor", 0x00FFFF}, {"fLine", 1}, {"lineColor", 0x0000FF},
              {"lineWidth", 9525}})},
        {0, 150, 150, 750, 450,
         con({{"shapeType", 3}, {"fFilled", 1}, {"fillColor", 0x00FFFF}, {"fLine", 1}, {"lineColor", 0x0000FF},
              {"lineWidth", 19050}, {"lineDashing", 2}})},
        {0, 0, 0, 120, 120,
         con({{"shapeType", 1}, {"fFilled", 0}, {"fLine", 1}, {"lineColor", 0x0000FF}, {"lineWidth", 9525}})},
        {1, 1575, 300, 1575, 900,
         con({{"shapeType", 20}, {"fFilled", 0}, {"fLine", 1}, {"lineColor", 0x0000FF}, {"lineWidth", 9525}})},
        {1, 600, 900, 900, 1050, con({{"shapeType", 1}, {"fFilled", 1}, {"fillColor", 0xFF0000}, {"fLine", 0}})},
        {1, 600, 900, 900, 900,
         con({{"shapeType", 20}, {"fFilled", 0}, {"fLine", 1}, {"lineColor", 0x00FF00}, {"lineWidth", 9525}})},
        {1, 900, 900, 900, 1050,
         con({{"shapeType", 20}, {"fFilled", 0}, {"fLine", 1}, {"lineColor", 0x00FF00}, {"lineWidth", 9525}})},
    };
    // Seven shapes are expected. Page 0 has three, since the transparent line and the text add
    // none. Page 1 has four: the vertical line, the frame's fill and its two lines.
    const std::vector<FormaLeida> leidas = FormasRtf(rtf);
    ASSERT_EQ(leidas.size(), esperadas.size()) << rtf;
    for (std::size_t i = 0; i < leidas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leidas[i].Pagina, esperadas[i].Pagina);
        EXPECT_EQ(std::tie(leidas[i].Izq, leidas[i].Arr, leidas[i].Der, leidas[i].Aba),
                  std::tie(esperadas[i].Izq, esperadas[i].Arr, esperadas[i].Der, esperadas[i].Aba));
        EXPECT_EQ(leidas[i].Propiedades, esperadas[i].Propiedades);
    }
    // The texts stay in their frames.
    EXPECT_NE(rtf.find("\\posx600\\posy1500"), std::string::npos);
}

TEST(RutasPorPagina, UnaPaginaConservaElNombreYVariasLoNumeran)
{
    // One page keeps the path as given, and several pages add _1, _2, ... before the extension; a
    // dot in a folder name, as in /d.x, is not taken for an extension.
    EXPECT_EQ(RutasPorPagina("/d/lista.png", 1), std::vector<std::string>{"/d/lista.png"});
    EXPECT_EQ(RutasPorPagina("/d/lista.png", 3),
              (std::vector<std::string>{"/d/lista_1.png", "/d/lista_2.png", "/d/lista_3.png"}));
    EXPECT_EQ(RutasPorPagina("/d.x/lista", 2), (std::vector<std::string>{"/d.x/lista_1", "/d.x/lista_2"}));
}

// An older export of three pages, and a new one that cannot be written whole: the older pages
// stay as they were and no temporary is left.
void ComprobarExportacionRechazada(const std::string &carpeta, const std::vector<std::string> &rutas,
                                   const std::vector<std::string> &nuevos, const std::string &causa)
{
    // Only the first path's old content and the absence of ".tmp~" names in the folder are checked
    // here; the callers check the other pages.
    std::string error;
    EXPECT_FALSE(EscribirArchivos(rutas, nuevos, &error));
    EXPECT_NE(error.find(": " + causa), std::string::npos) << error;
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(rutas[0], s));
    EXPECT_EQ(s, "pagina 1 vieja");
    for (const auto &e : std::filesystem::directory_iterator(carpeta))
        EXPECT_EQ(e.path().filename().string().find(".tmp~"), std::string::npos) << e.path();
}

TEST(EscribirArchivos, UnaExportacionRechazadaConservaLaAnterior)
{
    CarpetaTemporal dir;
    // The second page's path is made a non-empty folder, so writing it fails with "no es un
    // archivo"; the first page must keep its old text and the third must not appear.
    const std::vector<std::string> rutas = RutasPorPagina(dir / "doc.png", 3);
    ASSERT_TRUE(archivos::EscribirTodo(rutas[0], "pagina 1 vieja"));
    std::filesystem::create_directories(rutas[1] + "/dentro");
    ComprobarExportacionRechazada(dir.Ruta(), rutas, {"uno", "dos", "tres"}, "no es un archivo");
    EXPECT_TRUE(std::filesystem::is_directory(rutas[1]));
    EXPECT_FALSE(std::filesystem::exists(rutas[2]));

    // Once the way is clear, every page is written.
    std::filesystem::remove_all(rutas[1]);
    ASSERT_TRUE(EscribirArchivos(rutas, {"uno", "dos", "tres"}, nullptr));
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(rutas[2], s));
    EXPECT_EQ(s, "tres");
}

TEST(EscribirArchivos, UnDiscoSinSitioParaTodasLasPaginasConservaLaAnterior)
{
    // DiscoPequeno needs a mount the host may refuse, and the test is then skipped, not failed.
    DiscoPequeno disco(64);
    if (!disco.Montado()) GTEST_SKIP() << "no small disk can be mounted here";
    const std::vector<std::string> rutas = RutasPorPagina(disco / "doc.png", 3);
    // The three old pages are written through EscribirArchivos itself, so the disk holds them
    // before the larger export is tried.
    ASSERT_TRUE(EscribirArchivos(rutas, {"pagina 1 vieja", "pagina 2 vieja", "pagina 3 vieja"}, nullptr));
    // Room for one page of the new export, not for three.
    const std::string pagina(40 * 1024, 'x');
    ComprobarExportacionRechazada(disco.Ruta(), rutas, {pagina, pagina, pagina}, "no queda sitio en el disco");
    std::string s;
    // The third page keeps its old text too, not only the first page that the helper checks.
    ASSERT_TRUE(archivos::LeerTodo(rutas[2], s));
    EXPECT_EQ(s, "pagina 3 vieja");
}

} // namespace
