/*
 * Exercises the report engine: bands and printables are built on a TInforme, Preparar composes
 * them into a ModeloInforme of pages, and the tests read each page's elements back by band name
 * through DeBanda and Textos. InformeFilas drives a header and a detail band through OnNeedData,
 * whose counter lives in the fixture, so a test that prepares twice resets fila first. Imprimibles
 * composes single printables against a fixed context. InformeTablas walks a master table and its
 * linked sub-detail table, and checks the output order and that cursors, ranges and filters are
 * left as they were found. Positions are checked against the pixel sizes of the fixed measure.
 */
#include "plataforma/informe.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/medidor_fijo.h"
#include "plataforma/tabla.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Page geometry of the default set-up (A4 portrait, 10 mm margins) in report pixels.
int Px(double mm) { return static_cast<int>(MmAPixeles(mm) + 0.5); }
// Px rounds to the nearest pixel by adding 0.5 before truncating; Arriba is the first y a band may
// use, just below the top margin.
const int Arriba = Px(10);
// The y no band may pass: the page length less the bottom margin, with each side converted
// separately.
const int Limite = Px(297) - Px(10);

// Pointers into p.Elementos for one band, in the page's own order; they stay valid only while the
// page does.
std::vector<const ElementoPagina *> DeBanda(const PaginaInforme &p, const std::string &banda)
{
    std::vector<const ElementoPagina *> r;
    for (const ElementoPagina &e : p.Elementos)
        if (e.NombreBanda == banda) r.push_back(&e);
    return r;
}

// Every line of one band's elements, page after page, so a test can compare a band's whole output
// as one list.
std::vector<std::string> Textos(const ModeloInforme &m, const std::string &banda)
{
    std::vector<std::string> r;
    for (const PaginaInforme &p : m.Paginas)
        for (const ElementoPagina *e : DeBanda(p, banda))
            for (const std::string &l : e->Lineas) r.push_back(l);
    return r;
}

// A report with a page header (a title and a page number) and a detail band with one label,
// driven by need-data over `filas` rows.
class InformeFilas : public ::testing::Test {
protected:
    // OnNeedData pre-increments fila and answers true while it is at most total, so filas = 3
    // yields rows 1, 2 and 3 and stops on the fourth call. BeforePrint then writes the current
    // fila into the label before each detail prints. Both lambdas capture this, so fila carries
    // over between Preparar calls.
    void Construir(int filas, int altoCabecera = 50, int altoDetalle = 20)
    {
        total = filas;
        cab = inf.CrearBanda(TipoBanda::CabeceraPagina, "Cabecera");
        cab->Height = altoCabecera;
        cab->Crear<TEtiquetaInforme>("Titulo")->Caption = "Lista";
        // The page-number datum is the header's second element, after Titulo, placed to its right.
        auto *pag = cab->Crear<TDatoSistema>("Pagina");
        pag->Data = TipoDatoSistema::NumeroPagina;
        pag->Text = "P.: ";
        pag->Left = 300;
        det = inf.CrearBanda(TipoBanda::Detalle, "Detalle");
        det->Height = altoDetalle;
        etiqueta = det->Crear<TEtiquetaInforme>("Texto");
        det->BeforePrint = [this](TBanda &, bool &) { etiqueta->Caption = "Fila " + std::to_string(fila); };
        inf.OnNeedData = [this](TInforme &) { return ++fila <= total; };
    }

    // Declared before inf so that it is built first, since inf is constructed from it.
    MedidorFijo medidor;
    TInforme inf{medidor};
    TBanda *cab = nullptr, *det = nullptr;
    TEtiquetaInforme *etiqueta = nullptr;
    // fila is the last row handed out and total the number of rows to hand out.
    int fila = 0, total = 0;
};

TEST_F(InformeFilas, CienFilasDanLasPaginasQueSusAlturasImplican)
{
    Construir(100);
    ModeloInforme m = inf.Preparar();

    // Rows that fit under a 50-pixel header at 20 pixels each. The page count is the ceiling of
    // 100 over that: with 48 per page, (100 + 47) / 48 = 3 pages, leaving 100 - 96 = 4 rows on the
    // last.
    int porPagina = (Limite - Arriba - 50) / 20;
    int paginas = (100 + porPagina - 1) / porPagina;
    ASSERT_EQ(m.Paginas.size(), static_cast<std::size_t>(paginas));
    std::vector<std::string> esperadas;
    for (int i = 1; i <= 100; ++i) esperadas.push_back("Fila " + std::to_string(i));
    EXPECT_EQ(Textos(m, "Detalle"), esperadas);

    for (std::size_t i = 0; i < m.Paginas.size(); ++i) {
        const PaginaInforme &p = m.Paginas[i];
        EXPECT_DOUBLE_EQ(p.AnchoMm, 210);
        EXPECT_DOUBLE_EQ(p.LargoMm, 297);
        auto cabecera = DeBanda(p, "Cabecera");
        ASSERT_EQ(cabecera.size(), 2u);
        // The title sits at the top margin; the number follows with its page's 1-based index.
        EXPECT_EQ(cabecera[0]->Y, Arriba);
        EXPECT_EQ(cabecera[1]->Lineas, std::vector<std::string>{"P.: " + std::to_string(i + 1)});
        auto filas = DeBanda(p, "Detalle");
        EXPECT_EQ(filas.size(), static_cast<std::size_t>(i + 1 < m.Paginas.size() ? porPagina
                                                          : 100 - porPagina * (paginas - 1)));
        for (std::size_t k = 0; k < filas.size(); ++k) {
            // Rows stack directly under the header with no gap and restart below it on each page.
            EXPECT_EQ(filas[k]->Y, Arriba + 50 + 20 * static_cast<int>(k));
            EXPECT_LE(filas[k]->Y + 20, Limite);   // no band split across pages
            EXPECT_EQ(filas[k]->Alto, 15);         // one line of the fixed measure, unclipped
        }
    }
}

TEST_F(InformeFilas, BandaCanceladaEImprimibleDesactivadoNoDejanRastro)
{
    Construir(6);
    // A disabled label in the same band; its caption must appear on no page.
    auto *oculto = det->Crear<TEtiquetaInforme>("Oculto");
    oculto->Caption = "nunca";
    oculto->Enabled = false;
    // Cancelling the odd rows leaves rows 2, 4 and 6, which must still pack with no gaps: their y
    // follows their order k, not fila.
    det->BeforePrint = [this](TBanda &, bool &imprimir) {
        etiqueta->Caption = "Fila " + std::to_string(fila);
        imprimir = fila % 2 == 0;
    };
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 1u);
    EXPECT_EQ(Textos(m, "Detalle"), (std::vector<std::string>{"Fila 2", "Fila 4", "Fila 6"}));
    auto filas = DeBanda(m.Paginas[0], "Detalle");
    for (std::size_t k = 0; k < filas.size(); ++k) EXPECT_EQ(filas[k]->Y, Arriba + 50 + 20 * static_cast<int>(k));
}

TEST_F(InformeFilas, DosColumnasSeLlenanIzquierdaYLuegoDerecha)
{
    inf.Page.Columns = 2;
    inf.Page.ColumnSpace = 10;
    int porColumna = (Limite - Arriba - 50) / 20;
    // Enough rows for both columns of the first page plus three, which start the second page back
    // in its left column.
    Construir(porColumna * 2 + 3);
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 2u);
    auto filas = DeBanda(m.Paginas[0], "Detalle");
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(porColumna * 2));
    // Each column is half of the page width that remains after both side margins and the gap.
    int anchoColumna = (Px(210) - 2 * Px(10) - Px(10)) / 2;
    for (int k = 0; k < porColumna * 2; ++k) {
        bool derecha = k >= porColumna;
        // The first porColumna rows fill the left column from top to bottom and the rest fill the
        // right one, which starts one column and one gap further right.
        EXPECT_EQ(filas[k]->X, Px(10) + (derecha ? anchoColumna + Px(10) : 0)) << k;
        EXPECT_EQ(filas[k]->Y, Arriba + 50 + 20 * (k % porColumna)) << k;
    }
    EXPECT_EQ(DeBanda(m.Paginas[1], "Detalle").size(), 3u);
    EXPECT_EQ(DeBanda(m.Paginas[1], "Detalle")[0]->X, Px(10));
}

TEST_F(InformeFilas, BandaMasAltaQueLaPaginaSaleSolaYRecortada)
{
    // Three rows whose 5000-pixel detail is taller than any page, so each row takes a page of its
    // own.
    Construir(3, 50, 5000);
    auto *abajo = det->Crear<TEtiquetaInforme>("Abajo");
    abajo->Top = 4000;
    abajo->Caption = "fuera";
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 3u);
    for (const PaginaInforme &p : m.Paginas) {
        auto filas = DeBanda(p, "Detalle");
        ASSERT_EQ(filas.size(), 1u);   // the label below the page's foot is cut away
        EXPECT_EQ(filas[0]->Y, Arriba + 50);
    }
    EXPECT_EQ(Textos(m, "Detalle"), (std::vector<std::string>{"Fila 1", "Fila 2", "Fila 3"}));
    // Recortada names the band that did not fit whole.
    EXPECT_EQ(m.Recortada, "Detalle");
}

TEST_F(InformeFilas, LoQueCabeNoNombraBandaRecortadaPeroUnaCabeceraEnorme)
{
    // Forty 20-pixel rows fit within the pages, so nothing is clipped. A 5000-pixel header cannot
    // fit, and fila is reset so the second run hands out rows again.
    Construir(40);
    EXPECT_EQ(inf.Preparar().Recortada, "");
    cab->Height = 5000;
    fila = 0;
    EXPECT_EQ(inf.Preparar().Recortada, "Cabecera");
}

TEST_F(InformeFilas, UnaBandaSinNadaVisibleNoAbreUnaPaginaParaElla)
{
    // After each of five rows a sub-detail of one band: blank, or with something to show. The
    // last row reaches the page's foot, so the last sub-detail does not fit.
    const int porPagina = 5;
    Construir(porPagina, 50, 20);
    det->BeforePrint = [this](TBanda &b, bool &) {
        etiqueta->Caption = "Fila " + std::to_string(fila);
        // Rows before the last take 20 pixels plus the 10-pixel sub-detail, 30 in all. The last
        // row's height is whatever remains down to the foot after the header and those rows, so
        // its own sub-detail has no room left.
        b.Height = fila < total ? 20 : Limite - Arriba - 50 - (total - 1) * 30;
    };
    auto *sub = inf.CrearSubDetalle("Resto");
    sub->Height = 10;
    auto *texto = sub->Crear<TMemoInforme>("Memo");
    texto->Width = 100;
    texto->Height = 10;
    bool una = false;
    // Alternates between true and false, so the sub-detail prints once before each false.
    sub->OnNeedData = [&](TSubDetalle &) { return una = !una; };
    struct Caso {
        const char *nombre;
        std::function<void()> poner;
        std::size_t paginas;
    };
    // Each case builds on the state left by the cases before it: blank lines alone open no page,
    // while text, a bottom frame or an opaque grey background do, and the same background in white
    // does not.
    const Caso casos[] = {
        {"blancos", [&] { texto->Lines = {"   ", ""}; }, 1},
        {"texto", [&] { texto->Lines = {"  x"}; }, 2},
        {"marco", [&] { texto->Lines = {" "}, texto->Frame = MarcoInferior; }, 2},
        {"fondo", [&] { texto->Frame = 0, texto->Transparent = false, texto->Color = 0xC0C0C0; }, 2},
        {"fondo blanco", [&] { texto->Color = 0xFFFFFF; }, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        c.poner();
        fila = 0;
        const ModeloInforme m = inf.Preparar();
        // Two pages appear only when the last sub-detail carries something visible; the five rows
        // themselves always print.
        EXPECT_EQ(m.Paginas.size(), c.paginas);
        EXPECT_EQ(Textos(m, "Detalle").size(), static_cast<std::size_t>(porPagina));
    }
}

TEST_F(InformeFilas, BandaQueSoloCabeAlFinalRecortaSusTextos)
{
    // One row of a 5000-pixel band whose 4000-pixel label is clipped at the page's foot, so its
    // bottom lands exactly on Limite.
    Construir(1, 50, 5000);
    etiqueta->Height = 4000;
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 1u);
    auto filas = DeBanda(m.Paginas[0], "Detalle");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0]->Y + filas[0]->Alto, Limite);
}

TEST_F(InformeFilas, InformeVacioNoTienePaginasSalvoQueSePida)
{
    // With no rows, the model has no pages by default; PrintIfEmpty gives one page with the
    // header's two elements and no detail.
    Construir(0);
    EXPECT_TRUE(inf.Preparar().Vacio());
    fila = 0;
    inf.PrintIfEmpty = true;
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 1u);
    EXPECT_EQ(DeBanda(m.Paginas[0], "Cabecera").size(), 2u);
    EXPECT_TRUE(DeBanda(m.Paginas[0], "Detalle").empty());
}

TEST_F(InformeFilas, BeforePrintDelInformePuedeCancelarlo)
{
    Construir(5);
    // Cancelling the whole report stops it before any data is asked for, so fila stays at 0.
    inf.BeforePrint = [](TInforme &, bool &imprimir) { imprimir = false; };
    EXPECT_TRUE(inf.Preparar().Vacio());
    EXPECT_EQ(fila, 0);
}

TEST_F(InformeFilas, NuevaPaginaPedidaYBandaMaestraEmpiezanPagina)
{
    Construir(4);
    // Calling NewPage during row 2's BeforePrint moves row 2 itself to the next page, so page one
    // keeps only row 1.
    det->BeforePrint = [this](TBanda &, bool &) {
        etiqueta->Caption = "Fila " + std::to_string(fila);
        if (fila == 2) inf.NewPage();
    };
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 2u);
    EXPECT_EQ(DeBanda(m.Paginas[0], "Detalle").size(), 1u);
    EXPECT_EQ(DeBanda(m.Paginas[1], "Detalle").size(), 3u);

    fila = 0;
    det->BeforePrint = [this](TBanda &, bool &) { etiqueta->Caption = "Fila " + std::to_string(fila); };
    // ForceNewPage starts a page for every detail row, giving four pages of one row each.
    det->ForceNewPage = true;
    m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 4u);
    for (const PaginaInforme &p : m.Paginas) EXPECT_EQ(DeBanda(p, "Detalle").size(), 1u);
}

TEST_F(InformeFilas, CabeceraDePrimeraPaginaYPieDeUltimaSegunOpciones)
{
    Construir(60);
    // A 30-pixel footer. With FirstPageHeader and LastPageFooter off, page one has no header and
    // page two has no footer.
    auto *pie = inf.CrearBanda(TipoBanda::PiePagina, "Pie");
    pie->Height = 30;
    pie->Crear<TEtiquetaInforme>("PieTexto")->Caption = "pie";
    inf.FirstPageHeader = false;
    inf.LastPageFooter = false;
    ModeloInforme m = inf.Preparar();
    ASSERT_EQ(m.Paginas.size(), 2u);
    EXPECT_TRUE(DeBanda(m.Paginas[0], "Cabecera").empty());
    EXPECT_EQ(DeBanda(m.Paginas[1], "Cabecera").size(), 2u);
    ASSERT_EQ(DeBanda(m.Paginas[0], "Pie").size(), 1u);
    EXPECT_EQ(DeBanda(m.Paginas[0], "Pie")[0]->Y, Limite - 30);
    EXPECT_TRUE(DeBanda(m.Paginas[1], "Pie").empty());
    // Without a header the first page holds more rows, all above the footer.
    auto filas = DeBanda(m.Paginas[0], "Detalle");
    // Page one's rows run from the top margin down to the footer's top, since the header's space
    // is given back to them.
    EXPECT_EQ(filas.size(), static_cast<std::size_t>((Limite - 30 - Arriba) / 20));
    EXPECT_LE(filas.back()->Y + 20, Limite - 30);
}

TEST(Bandas, LosTextosNacenConLaFuenteDelInforme)
{
    MedidorFijo m;
    TInforme inf(m);
    // A new data text copies the report's font when created, a figure starts 0 wide, and both
    // count as printables.
    inf.Font.Name = "MS Sans Serif";
    inf.Font.Size = 8;
    TBanda *b = inf.CrearBanda(TipoBanda::Detalle, "Detalle");
    EXPECT_EQ(b->Crear<TTextoDato>()->Font, inf.Font);
    EXPECT_EQ(b->Crear<TFiguraInforme>()->Width, 0);
    EXPECT_EQ(b->Imprimibles().size(), 2u);
}

TEST(ConfPagina, ApaisadaCambiaAnchoYLargo)
{
    // Landscape swaps the paper's sides in the effective size; choosing Default afterwards keeps
    // the width that A3 set.
    ConfPagina c;
    c.ElegirPapel(TPapel::A3);
    c.Orientation = TOrientacion::Apaisada;
    EXPECT_DOUBLE_EQ(c.AnchoEfectivo(), 420);
    EXPECT_DOUBLE_EQ(c.LargoEfectivo(), 297);
    c.ElegirPapel(TPapel::Default);   // the custom size stays
    EXPECT_DOUBLE_EQ(c.Width, 297);
}

// --- Printables -------------------------------------------------------------------------------

struct CasoTexto {
    const char *nombre;
    std::string esperado;
};

class Imprimibles : public ::testing::Test {
protected:
    // Composes one printable at 0,0 under a context with page 3, detail 12 and a fixed moment, and
    // returns the first element's lines; at() throws if nothing was produced.
    std::vector<std::string> Lineas(TEtiquetaInforme &e)
    {
        std::vector<ElementoPagina> salida;
        ContextoImpresion ctx;
        ctx.Pagina = 3;
        ctx.Detalle = 12;
        // struct tm counts months from 0 and years from 1900.
        ctx.Momento.tm_mday = 5;
        ctx.Momento.tm_mon = 2;
        ctx.Momento.tm_year = 126;
        ctx.Momento.tm_hour = 9;
        ctx.Momento.tm_min = 7;
        e.Componer(ctx, medidor, 0, 0, salida);
        return salida.at(0).Lineas;
    }
    MedidorFijo medidor;
};

TEST_F(Imprimibles, DatosDelSistemaConSuTextoDelante)
{
    const std::pair<TipoDatoSistema, std::string> casos[] = {
        {TipoDatoSistema::FechaHora, "X 05/03/2026 09:07"}, {TipoDatoSistema::Fecha, "X 05/03/2026"},
        {TipoDatoSistema::Hora, "X 09:07"}, {TipoDatoSistema::NumeroPagina, "X 3"},
        {TipoDatoSistema::NumeroDetalle, "X 12"}};
    // Each datum is printed after the printable's Text, here "X ".
    for (const auto &[tipo, esperado] : casos) {
        TDatoSistema d;
        d.Data = tipo;
        d.Text = "X ";
        EXPECT_EQ(Lineas(d), std::vector<std::string>{esperado});
    }
}

TEST_F(Imprimibles, AjusteDeLineaParteEnBlancosDentroDelAncho)
{
    TEtiquetaInforme e;
    // An explicit newline also ends a line. "uno dos" is 7 characters, and adding " tres" would
    // make 12, more than 8, so the line breaks there. A word longer than the width stays whole on
    // its own line.
    e.Caption = "uno dos tres cuatro\ncinco";
    e.Width = 6 * 8;   // eight characters of the fixed measure
    e.WordWrap = true;
    EXPECT_EQ(Lineas(e), (std::vector<std::string>{"uno dos", "tres", "cuatro", "cinco"}));
    e.Caption = "palabralarguisima y";
    EXPECT_EQ(Lineas(e), (std::vector<std::string>{"palabralarguisima", "y"}));
    e.WordWrap = false;
    EXPECT_EQ(Lineas(e), std::vector<std::string>{"palabralarguisima y"});
}

TEST_F(Imprimibles, TamanoAutomaticoYRecorteAlCuadro)
{
    TEtiquetaInforme e;
    // With no size set, the label sizes itself to its text: four characters of 6 pixels make 24,
    // and one line makes 15.
    e.Caption = "abcd";
    std::vector<ElementoPagina> s;
    e.Componer(ContextoImpresion{}, medidor, 10, 20, s);
    EXPECT_EQ(s[0].X, 10);
    EXPECT_EQ(s[0].Y, 20);
    EXPECT_EQ(s[0].Ancho, 24);
    EXPECT_EQ(s[0].Alto, 15);
    e.Width = 10;
    e.Height = 5;
    // Componer appends, so the second result is s[1], clipped to the 10 by 5 box that was set.
    e.Componer(ContextoImpresion{}, medidor, 0, 0, s);
    EXPECT_EQ(s[1].Ancho, 10);
    EXPECT_EQ(s[1].Alto, 5);
}

class ImprimiblesTabla : public Imprimibles {
protected:
    void SetUp() override
    {
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("prof");
        t.FieldDefs = {dbf::CampoTexto("ABREV", 4), dbf::CampoTexto("NOMBRE", 20)};
        t.CreateTable();
        t.Open();
        ASSERT_TRUE(t.Append());
        t.FieldByName("ABREV")->SetAsString("JG");
        t.FieldByName("NOMBRE")->SetAsString("Juan + Gil");
        ASSERT_TRUE(t.Post());
    }
    CarpetaTemporal dir;
    TTabla t;
};

TEST_F(ImprimiblesTabla, TextoDeCampoYExpresiones)
{
    TTextoDato d;
    d.DataSet = &t;
    d.DataField = "NOMBRE";
    EXPECT_EQ(Lineas(d), std::vector<std::string>{"Juan + Gil"});

    // Fields and quoted literals are joined by +. Either quote kind works, blanks around terms are
    // dropped, a + inside a field's value is not an operator, DATE and TIME come from the context,
    // and an unclosed quote takes the rest of the text.
    const CasoTexto casos[] = {
        {"ABREV+' - '+NOMBRE", "JG - Juan + Gil"},
        {" ABREV + \"+\" + ABREV ", "JG+JG"},
        {"'Fecha: '+DATE+' '+TIME", "Fecha: 05/03/2026 09:07"},
        {"'sin cierre", "sin cierre"},
    };
    for (const CasoTexto &c : casos) {
        TTextoExpresion e;
        e.DataSet = &t;
        e.Expression = c.nombre;
        EXPECT_EQ(Lineas(e), std::vector<std::string>{c.esperado}) << c.nombre;
    }
}

// --- Details over tables ------------------------------------------------------------------------

// A teachers table and a subjects table linked to it by teacher, both walked by one report.
class InformeTablas : public ::testing::Test {
protected:
    void SetUp() override
    {
        Crear(prof, "prof", {dbf::CampoTexto("ABREV", 4)}, {{"ABREV", "ABREV"}});
        Crear(asig, "asig", {dbf::CampoTexto("PROF", 4), dbf::CampoTexto("ASIG", 6)}, {{"PROF", "PROF"}});
        // Teachers are added out of order; the ABREV index is what sorts the report's output.
        for (const char *p : {"C", "A", "B", "D"}) Anadir(prof, {{"ABREV", p}});
        for (auto [p, a] : {std::pair{"A", "MAT"}, {"B", "LEN"}, {"A", "FIS"}, {"C", "HIS"}})
            Anadir(asig, {{"PROF", p}, {"ASIG", a}});
        prof.SetIndexName("ABREV");
        asig.SetIndexName("PROF");
        // asig follows prof's current ABREV through its PROF index, so the sub-detail lists only
        // that teacher's subjects.
        asig.SetMasterSource(&prof, "ABREV");

        auto *det = inf.CrearBanda(TipoBanda::Detalle, "Detalle");
        auto *dp = det->Crear<TTextoDato>("Prof");
        dp->DataSet = &prof;
        dp->DataField = "ABREV";
        sub = inf.CrearSubDetalle("Asignaturas");
        sub->DataSet = &asig;
        auto *ea = sub->Crear<TTextoExpresion>("Asig");
        ea->DataSet = &asig;
        ea->Expression = "PROF+':'+ASIG";
        // A footer after each teacher's subjects, printed even when there are none, as for D.
        sub->CrearPie("Pie")->Crear<TEtiquetaInforme>("Fin")->Caption = "--";
        inf.DataSet = &prof;
    }

    void Crear(TTabla &t, const char *nombre, std::vector<dbf::DefCampo> campos, std::vector<DefIndice> ind)
    {
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName(nombre);
        t.FieldDefs = std::move(campos);
        t.IndexDefs = std::move(ind);
        t.CreateTable();
        t.Open();
    }

    static void Anadir(TTabla &t, const std::vector<std::pair<std::string, std::string>> &f)
    {
        // An ASSERT in a helper returns only from the helper; gtest still records the failure.
        ASSERT_TRUE(t.Append());
        for (const auto &[c, v] : f) t.FieldByName(c)->SetAsString(v);
        ASSERT_TRUE(t.Post());
    }

    std::vector<std::string> Todo(const ModeloInforme &m)
    {
        std::vector<std::string> r;
        for (const PaginaInforme &p : m.Paginas)
            for (const ElementoPagina &e : p.Elementos) r.insert(r.end(), e.Lineas.begin(), e.Lineas.end());
        return r;
    }

    CarpetaTemporal dir;
    TTabla prof, asig;
    MedidorFijo medidor;
    TInforme inf{medidor};
    TSubDetalle *sub = nullptr;
};

TEST_F(InformeTablas, MaestroYSubdetalleListanSusFilasYDejanElCursorDondeEstaba)
{
    // The cursor rests on B before the report; afterwards prof must be back on B and asig on LEN,
    // B's only subject.
    prof.FindKey({"B"});
    int avisos = 0;
    const int enlace = prof.AnadirEnlace([&](const TAvisoDatos &) { ++avisos; });
    // The link counts data notices, and none may arrive while the report walks the tables.
    sub->BeforePrint = [&](TBanda &, bool &) { EXPECT_EQ(avisos, 0); };   // controls detached
    ModeloInforme m = inf.Preparar();
    EXPECT_EQ(Todo(m), (std::vector<std::string>{"A", "A:MAT", "A:FIS", "--", "B", "B:LEN", "--", "C",
                                                 "C:HIS", "--", "D", "--"}));
    EXPECT_EQ(prof.FieldByName("ABREV")->AsString(), "B");
    EXPECT_EQ(asig.FieldByName("ASIG")->AsString(), "LEN");
    EXPECT_FALSE(prof.ControlsDisabled());
    EXPECT_FALSE(asig.ControlsDisabled());
    // avisos dies with this body while prof lives on in the fixture, so the link is removed first.
    prof.QuitarEnlace(enlace);   // the table outlives this body's locals
}

TEST_F(InformeTablas, ElDetalleRecorreElFiltroYElRangoActuales)
{
    // The walk starts at the range's first row whatever the cursor, and the cursor returns to C,
    // where Last left it.
    prof.SetRange({"B"}, {"C"});
    prof.Last();
    sub->Enabled = false;
    ModeloInforme m = inf.Preparar();
    EXPECT_EQ(Todo(m), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(prof.FieldByName("ABREV")->AsString(), "C");

    prof.CancelRange();
    // Once the range is cancelled, a filter alone limits the walk.
    prof.SetFilter({{"ABREV", "D"}});
    prof.SetFiltered(true);
    EXPECT_EQ(Todo(inf.Preparar()), std::vector<std::string>{"D"});
}

TEST_F(InformeTablas, SubdetallePorNecesidadDeDatos)
{
    sub->DataSet = nullptr;
    int n = 0;
    // With no data set, need-data decides: n++ % 3 < 2 answers true, true, false, so each teacher
    // gets two sub-detail bands. The expression is disabled, and the detail number shows the
    // master row, the same in both bands.
    sub->OnNeedData = [&](TSubDetalle &) { return n++ % 3 < 2; };
    sub->Imprimibles().front()->Enabled = false;
    auto *l = sub->Crear<TDatoSistema>("Num");
    l->Data = TipoDatoSistema::NumeroDetalle;
    ModeloInforme m = inf.Preparar();
    EXPECT_EQ(Todo(m), (std::vector<std::string>{"A", "1", "1", "--", "B", "2", "2", "--", "C", "3", "3",
                                                 "--", "D", "4", "4", "--"}));
}

} // namespace

namespace {

TEST_F(InformeFilas, UnaComposicionLargaMuestraSuProgreso)
{
    // The recorder captures progress while it is in scope: the busy cursor goes on and then off,
    // the text is shown and then cleared, and events are pumped twice.
    ProgresoGrabado progreso;
    Construir(250);
    inf.TextoProgreso = "Preparando";
    inf.Preparar();
    EXPECT_EQ(progreso.cursor, (std::vector<bool>{true, false}));
    EXPECT_EQ(progreso.textos, (std::vector<std::string>{"Preparando", ""}));
    EXPECT_EQ(progreso.bombeos, 2);
}

} // namespace
