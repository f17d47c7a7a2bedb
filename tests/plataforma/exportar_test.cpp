// The worksheet the spreadsheet exporters share: which texts are numbers, and how texts of a
// laid-out report fall into rows and columns.

#include "plataforma/exportar.h"

#include "comun/carpeta_temporal.h"
#include "plataforma/archivos.h"

#include <gtest/gtest.h>

namespace {

TEST(NumeroSimple, SoloLosNumerosLlanosSonNumeros)
{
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
        double v = -1;
        EXPECT_EQ(EsNumeroSimple(c.texto, v), c.numero) << "\"" << c.texto << "\"";
        if (c.numero) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

ElementoPagina Texto(int x, int y, std::vector<std::string> lineas)
{
    ElementoPagina e;
    e.X = x;
    e.Y = y;
    e.AltoLinea = 10;
    e.Lineas = std::move(lineas);
    return e;
}

TEST(HojaExportada, FilaPorLineaYColumnaPorIzquierdaEnTodoElDocumento)
{
    ModeloInforme m;
    m.Paginas.resize(2);
    // Page 1: a two-line memo at x 10 beside a text at x 50 on its first line; a blank text.
    m.Paginas[0].Elementos = {Texto(50, 20, {"b"}), Texto(10, 20, {"a1", "a2"}), Texto(90, 5, {"   "})};
    // Page 2: a text at x 30, a left the first page lacks, and two texts starting at one place.
    m.Paginas[1].Elementos = {Texto(30, 20, {" 5 "}), Texto(10, 40, {"x"}), Texto(10, 40, {"y"})};
    ElementoPagina caja;
    caja.Tipo = TipoElemento::Figura;
    caja.X = 0, caja.Y = 35, caja.Ancho = 100, caja.Alto = 20, caja.ColorBrocha = 0x0000FF;
    m.Paginas[1].Elementos.insert(m.Paginas[1].Elementos.begin(), caja);

    const HojaExportada h = HojaDeModelo(m);
    EXPECT_EQ(h.Filas, 4);
    EXPECT_EQ(h.Columnas, 3);   // 10, 30, 50
    struct Esperada {
        int fila, columna;
        const char *texto;
        bool numero;
        int relleno;
    };
    const Esperada esperadas[] = {{0, 0, "a1", false, -1}, {0, 2, "b", false, -1}, {1, 0, "a2", false, -1},
                                  {2, 1, "5", true, -1},   {3, 0, "x y", false, 0x0000FF}};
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

TEST(HojaExportada, LasHojasDeDosCientosCincuentaYSeisColumnasNoTomanMas)
{
    using Escritor = bool (*)(const ModeloInforme &, const std::string &, std::string *);
    const struct {
        const char *nombre;
        Escritor escribir;
    } formatos[] = {{"hoja.wk1", &ExportarWk1}, {"hoja.wb1", &ExportarWb1}};
    CarpetaTemporal dir;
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

TEST(RutasPorPagina, UnaPaginaConservaElNombreYVariasLoNumeran)
{
    EXPECT_EQ(RutasPorPagina("/d/lista.png", 1), std::vector<std::string>{"/d/lista.png"});
    EXPECT_EQ(RutasPorPagina("/d/lista.png", 3),
              (std::vector<std::string>{"/d/lista_1.png", "/d/lista_2.png", "/d/lista_3.png"}));
    EXPECT_EQ(RutasPorPagina("/d.x/lista", 2), (std::vector<std::string>{"/d.x/lista_1", "/d.x/lista_2"}));
}

} // namespace
