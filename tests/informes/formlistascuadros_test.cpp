// The cross-table print (one row per item of the row kind, a cell per item of the column kind
// holding the third part of the line stored there) and the preference count (the summary grid
// copied up to its last filled row, with its own column widths).

#include "informes/FormListasCuadros.h"

#include "comun/escuela.h"
#include "comun/medidor_fijo.h"

#include <gtest/gtest.h>

#include <map>

namespace {

PreguntaConfImp AceptarCuadros()
{
    return [] { return RespuestaConfImp{true, 0, 0}; };
}

FuenteInforme RejillaCuadros()
{
    FuenteInforme f;
    f.Size = 9;   // "O" 6 by 13 in the fixed measure
    return f;
}

// A cross table of the tiny school: the lines stored at (row, column) from 1.
class CuadroPrueba : public CuadroCruzado {
public:
    CuadroPrueba(char f, char c) : filas(f), columnas(c) {}
    char TipoFilas() const override { return filas; }
    char TipoColumnas() const override { return columnas; }
    std::vector<int> Items(char tipo) const override
    {
        const int n = tipo == 'P' ? NumProfes : tipo == 'G' ? NumGrupos : NumNomAsig;
        std::vector<int> r;
        for (int i = 0; i < n; ++i) r.push_back(i);
        return r;
    }
    int SesionDeCeldaPGA(int f, int c) const override
    {
        auto it = celdas.find({f, c});
        return it == celdas.end() ? NINGUNO : it->second;
    }
    char filas, columnas;
    std::map<std::pair<int, int>, int> celdas;
};

// The texts of the model by printable name, in order.
std::vector<std::string> Textos(const ModeloInforme &m, const std::string &nombre)
{
    std::vector<std::string> r;
    for (const PaginaInforme &p : m.Paginas)
        for (const ElementoPagina &e : p.Elementos)
            if (e.NombreImprimible == nombre) r.push_back(e.Lineas.at(0));
    return r;
}

// Every row of detail texts (left to right), one per detail band.
// The detail rows' texts, a row per top; or, when a row continues on further lines, by
// `porFila` texts a row.
std::vector<std::vector<std::string>> Filas(const ModeloInforme &m, std::size_t porFila = 0)
{
    std::vector<std::vector<std::string>> r;
    int y = -1;
    for (const PaginaInforme &p : m.Paginas)
        for (const ElementoPagina &e : p.Elementos) {
            if (e.NombreBanda != "BandaDetalle") continue;
            if (porFila ? r.empty() || r.back().size() == porFila : e.Y != y) r.emplace_back(), y = e.Y;
            r.back().push_back(e.Lineas.empty() ? "" : e.Lineas[0]);
        }
    return r;
}

std::vector<std::string> Titulos(const std::vector<TEtiquetaInforme *> &v)
{
    std::vector<std::string> r;
    for (const TEtiquetaInforme *e : v) r.push_back(e->Caption);
    return r;
}

class Cuadros : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
    }
    MedidorFijo medidor_;
};

TEST_F(Cuadros, ProfesoresPorGruposConLaAsignaturaEnCadaCelda)
{
    using namespace escuela;
    CuadroPrueba c('P', 'G');
    c.celdas[{ANA + 1, G1A + 1}] = 0;    // MAT 1A ANA
    c.celdas[{ANA + 1, G1B + 1}] = 1;    // MAT 1B ANA
    c.celdas[{LUIS + 1, G1B + 1}] = 6;   // ING 1B LUIS
    TFormListasc f(medidor_, c, AceptarCuadros(), RejillaCuadros());
    EXPECT_EQ(f.LabelTitulo->Caption, "Cuadro de asignaturas por profesor y grupo");
    EXPECT_EQ(Titulos(f.TitulosColumnas), (std::vector<std::string>{"1A", "1B"}));
    EXPECT_EQ(f.TitulosColumnas[0]->Left, 5 * 6);
    EXPECT_EQ(f.TitulosColumnas[1]->Left, 9 * 6);
    EXPECT_EQ(f.Cabecera->Width, 4 * 6);
    const ModeloInforme m = f.QR.Preparar();
    using F = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Filas(m), (F{{"ANA", "MAT", "MAT"}, {"LUIS", "", "ING"}, {"EVA", "", ""}}));
}

TEST_F(Cuadros, CadaParDeTiposTieneSuTituloYSuTerceraParte)
{
    struct Caso {
        char filas, columnas;
        const char *titulo;
        std::string celda;   // line 0 (MAT 1A ANA) stored at (1, 1)
    };
    const Caso casos[] = {
        {'P', 'G', "Cuadro de asignaturas por profesor y grupo", "MAT"},
        {'P', 'A', "Cuadro de grupos por profesor y asignatura", "1A"},
        {'G', 'P', "Cuadro de asignaturas por grupo y profesor", "MAT"},
        {'G', 'A', "Cuadro de profesores por grupo y asignatura", "ANA"},
        {'A', 'P', "Cuadro de grupos por asignatura y profesor", "1A"},
        {'A', 'G', "Cuadro de profesores por asignatura y grupo", "ANA"},
    };
    for (const Caso &k : casos) {
        CuadroPrueba c(k.filas, k.columnas);
        c.celdas[{1, 1}] = 0;
        TFormListasc f(medidor_, c, AceptarCuadros(), RejillaCuadros());
        EXPECT_EQ(f.LabelTitulo->Caption, k.titulo);
        const ModeloInforme m = f.QR.Preparar();
        ASSERT_FALSE(Filas(m).empty());
        EXPECT_EQ(Filas(m)[0].at(1), k.celda) << k.titulo;
    }
}

TEST_F(Cuadros, MasAsignaturasQueProfesoresDanUnaFilaCadaUna)
{
    escuela::NuevaAsignatura("FIS", "F\xEDsica");
    CuadroPrueba c('A', 'P');
    TFormListasc f(medidor_, c, AceptarCuadros(), RejillaCuadros());
    const ModeloInforme m = f.QR.Preparar();
    EXPECT_EQ(Textos(m, "Cabecera"), (std::vector<std::string>{"MAT", "LEN", "ING", "EF", "FIS"}));
    EXPECT_EQ(f.Celdas.size(), 3u);
}

TEST_F(Cuadros, MasDeQuinientasColumnasTienenCadaUnaLaSuya)
{
    for (int i = 0; i < 600; ++i) escuela::NuevoGrupo(("G" + std::to_string(i)).c_str(), "ESO", "2", "A");
    CuadroPrueba c('P', 'G');
    c.celdas[{1, 602}] = 0;
    TFormListasc f(medidor_, c, AceptarCuadros(), RejillaCuadros());
    ASSERT_EQ(f.Celdas.size(), 602u);
    EXPECT_EQ(f.TitulosColumnas.back()->Caption, "G599");
    const ModeloInforme m = f.QR.Preparar();
    EXPECT_EQ(Filas(m, 1 + f.Celdas.size())[0].back(), "MAT");
}

TEST_F(Cuadros, SinFilasNoHayPaginas)
{
    NumProfes = 0;
    CuadroPrueba c('P', 'G');
    TFormListasc f(medidor_, c, AceptarCuadros(), RejillaCuadros());
    EXPECT_TRUE(f.QR.Preparar().Vacio());
}

// A summary grid of texts with column widths.
class RejillaPrueba : public RejillaResumen {
public:
    int ColCount() const override { return static_cast<int>(anchos.size()); }
    int RowCount() const override { return static_cast<int>(celdas.size()); }
    std::string Cells(int c, int f) const override { return celdas.at(f).at(c); }
    int ColWidths(int c) const override { return anchos.at(c); }
    std::vector<int> anchos;
    std::vector<std::vector<std::string>> celdas;
};

TEST_F(Cuadros, RecuentoHastaLaUltimaFilaLlenaConLasAnchurasDeLaRejilla)
{
    RejillaPrueba r;
    r.anchos = {40, 30, 0, 30};
    // The hidden column (the half hour) holds counts too: none of them prints.
    r.celdas = {{"Hora", "Lunes", "", "Martes"}, {"1", "2", "1", "19/0"}, {"", "", "", ""},
                {"3", "1", "7", "0"},             {"", "9", "", ""},  {"", "", "", ""}};
    TFormListasb f(medidor_, r, AceptarCuadros(), RejillaCuadros());
    EXPECT_EQ(f.LabelTitulo->Caption, "Recuento de preferencias");
    EXPECT_EQ(f.UltimaFila, 3);
    EXPECT_EQ(Titulos(f.TitulosColumnas), (std::vector<std::string>{"Hora", "Lunes", "Martes"}));
    // "Lunes" (30 pixels and a gap) widens its 30-pixel column.
    const std::vector<int> lefts = {5, 45, 79};
    ASSERT_EQ(f.Celdas.size(), lefts.size()) << "a column hidden on screen prints nothing";
    for (std::size_t c = 0; c < lefts.size(); ++c) EXPECT_EQ(f.Celdas[c]->Left, lefts[c]);
    const ModeloInforme m = f.QR.Preparar();
    using F = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Filas(m), (F{{"1", "2", "19/0"}, {"", "", ""}, {"3", "1", "0"}}));
    for (const PaginaInforme &p : m.Paginas)
        for (const ElementoPagina &e : p.Elementos)
            if (e.NombreBanda == "BandaDetalle") {
                EXPECT_GE(e.Ancho, 30) << e.NombreImprimible;
            }

    RejillaPrueba vacia;
    vacia.anchos = {40};
    vacia.celdas = {{""}};
    TFormListasb sinFilas(medidor_, vacia, AceptarCuadros(), RejillaCuadros());
    EXPECT_TRUE(sinFilas.QR.Preparar().Vacio());
}

} // namespace
