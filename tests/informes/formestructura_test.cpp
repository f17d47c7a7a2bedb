// The structure list (a page per teacher, group or room with its subject lines) and the
// connections list (each connection with the lines it joins, plain or flexible).

#include "informes/FormEstructura.h"

#include "comun/carpeta_datos.h"
#include "comun/carpeta_temporal.h"
#include "comun/medidor_fijo.h"
#include "informes/tablas_escuela.h"
#include "informes/traducirinforme.h"
#include "motor/traducir.h"
#include "plataforma/ini.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

PreguntaConfImp Aceptar()
{
    // The answer always accepts, with both page options 0.
    return [] { return RespuestaConfImp{true, 0, 0}; };
}

class Estructura : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        escuela::CrearEscuela();
        std::strcpy(Grupos[escuela::G1A].TURNO, "M");
        // A teacher with no lines must still get a page of its own.
        escuela::NuevoProfe("SIN", "Sin clases");
    }

    // The texts of a printable on each page, page by page.
    static std::vector<std::vector<std::string>> PorPagina(const ModeloInforme &m, const std::string &nombre)
    {
        std::vector<std::vector<std::string>> r;
        // Every page gets a vector, even one with no match, so page positions line up with the
        // pages. at(0) takes the first line of each element.
        for (const PaginaInforme &p : m.Paginas) {
            r.emplace_back();
            for (const ElementoPagina &e : p.Elementos)
                if (e.NombreImprimible == nombre) r.back().push_back(e.Lineas.at(0));
        }
        return r;
    }

    MedidorFijo medidor_;
};

TEST_F(Estructura, UnaPaginaPorProfesorConSusLineas)
{
    CargarTablasEscuela();
    TFormEstructPr f(medidor_, FuenteLista::Prof, carpeta_.Ruta(), Aceptar());
    // Tag 1 marks a form whose confirmation was accepted; the cancel test expects 0.
    EXPECT_EQ(f.Tag, 1);
    EXPECT_FALSE(f.VistaMaximizada);
    EXPECT_EQ(f.LabelTitulo->Caption, "Lista de profesores");
    const ModeloInforme m = f.QR.Preparar();
    using V = std::vector<std::vector<std::string>>;
    EXPECT_EQ(PorPagina(m, "QRExprAbrev"), (V{{"ANA"}, {"LUIS"}, {"EVA"}, {"SIN"}}));
    EXPECT_EQ(PorPagina(m, "QRExprNombre").at(3), (std::vector<std::string>{"Sin clases"}));
    // The teacher's lines with their subjects' full names; none for a teacher without lines.
    EXPECT_EQ(PorPagina(m, "QRDBText2"),
              (V{{"Matem\xE1ticas", "Matem\xE1ticas"}, {"Lengua", "Lengua", "Ingl\xE9s"}, {"Educaci\xF3n f\xEDsica"}, {}}));
    EXPECT_EQ(PorPagina(m, "QRDBGRUP").at(1), (std::vector<std::string>{"1A", "1B", "1B"}));
}

TEST_F(Estructura, CadaGrupoSeEncabezaConSuTurnoNivelCursoYLetra)
{
    CargarTablasEscuela();
    TFormEstructPr f(medidor_, FuenteLista::Grup, carpeta_.Ruta(), Aceptar());
    EXPECT_EQ(f.LabelTitulo->Caption, "Lista de grupos");
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_EQ(m.Paginas.size(), 2u);
    EXPECT_EQ(PorPagina(m, "QRExprAbrev")[0].at(0), "1A");
    // The heading is turno, nivel, curso and letra, separated by two blanks each.
    EXPECT_EQ(PorPagina(m, "QRExprNombre")[0].at(0), "M  ESO  1  A");
}

TEST_F(Estructura, UnaAsignaturaQueFaltaDaUnNombreVacio)
{
    CargarTablasEscuela();
    TTabla n;
    n.SetDatabaseName(carpeta_.Ruta());
    n.SetTableName("Nomasg.dbf");
    n.SetIndexName("ABREV");
    n.Open();
    // EF is looked up through the ABREV index and deleted, so its line has no subject row to read.
    ASSERT_TRUE(n.FindKey({"EF"}));
    n.Delete();
    n.Close();
    TFormEstructPr f(medidor_, FuenteLista::Aula, carpeta_.Ruta(), Aceptar());
    const ModeloInforme m = f.QR.Preparar();
    EXPECT_EQ(PorPagina(m, "QRExprAbrev").at(2).at(0), "GIM");
    // The room GIM is on the third page, and its one line shows an empty name.
    EXPECT_EQ(PorPagina(m, "QRDBText2").at(2), (std::vector<std::string>{""}));
}

TEST_F(Estructura, LasColumnasDeConexionLlevanCadaUnaSuTitulo)
{
    CargarTablasEscuela();
    TFormEstructPr e(medidor_, FuenteLista::Prof, carpeta_.Ruta(), Aceptar());
    TFormConexPrint c(medidor_, carpeta_.Ruta(), Aceptar());
    struct Caso {
        TFormMaestroLineas *f;
        const char *titulo, *texto;
    };
    // The same label name can carry a different title in each form. For example, QRLabel22 is
    // "NCon" in the structure list and "Con" in the connections list.
    const Caso casos[] = {
        {&e, "QRLabel22", "NCon"},   {&e, "QRLabel1", "ConFlex"},   {&e, "QRLabel2", "NivCon"},
        {&e, "QRLabel23", "SesionesCon"}, {&e, "QRLabel18", "NALUM"}, {&e, "QRLabel19", "N\xBAH"},
        {&e, "QRLabel21", "TIPO"},   {&e, "QRLabel14", "Asig."},
        {&c, "QRLabel22", "Con"},    {&c, "QRLabel4", "ConFlex"},   {&c, "QRLabel5", "NivCon"},
        {&c, "QRLabel15", "Grup"},   {&c, "QRLabel18", "NALUM"},
    };
    for (const Caso &k : casos) EXPECT_EQ(k.f->TituloColumna(k.titulo)->Caption, k.texto) << k.titulo;
    EXPECT_EQ(c.QRLabel1->Caption, "Conexi\xF3nes");
}

TEST_F(Estructura, CancelarNoAbreNadaParaImprimir)
{
    CargarTablasEscuela();
    // Even after a cancel, the answer's two values still reach the page, which the test expects as
    // A3 and landscape.
    TFormEstructPr f(medidor_, FuenteLista::Prof, carpeta_.Ruta(), [] { return RespuestaConfImp{false, 1, 1}; });
    EXPECT_EQ(f.Tag, 0);
    EXPECT_EQ(f.QR.Page.PaperSize, TPapel::A3);
    EXPECT_EQ(f.QR.Page.Orientation, TOrientacion::Apaisada);
}

TEST_F(Estructura, UnaConexionFlexibleListaSusLineasDeNconflex)
{
    // Connection 1 is plain (lines 5 and 6); connection 7 flexible, with line 0 at level 1.
    LineasAsig[0].NCONFLEX = 7;
    LineasAsig[0].NIVELCON = 1;
    BloquesConex[7].Tipo = 1;
    CargarTablasEscuela();
    const std::string c = carpeta_.Ruta();
    // Of these four rows, only 007 names a flexible connection. The expected titles show abc and
    // 1000 listed as plain.
    for (const char *abrev : {"001", "007", "abc", "1000"}) EscribirFila(c, "conex.dbf", {{"ABREV", abrev}});

    TFormConexPrint f(medidor_, c, Aceptar());
    EXPECT_EQ(f.Tag, 1);
    f.ActivarTablas();
    const ModeloInforme m = f.QR.Preparar();
    f.DesactivarTablas();
    // BloquesConex is global, so block 7 is set back to plain here for later tests.
    BloquesConex[7].Tipo = 0;
    // After DesactivarTablas, the form's table is closed.
    EXPECT_FALSE(f.Table1.Active());

    std::vector<std::string> titulos, lineas;
    for (const PaginaInforme &p : m.Paginas)
        for (const ElementoPagina &e : p.Elementos) {
            if (e.NombreImprimible == "QRLabel2") titulos.push_back(e.Lineas.at(0));
            if (e.NombreImprimible == "QRDBASIG") lineas.push_back(e.Lineas.at(0));
        }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Conexi\xF3n n\xBA:", "Conexi\xF3n flexible n\xBA:",
                                                 "Conexi\xF3n n\xBA:", "Conexi\xF3n n\xBA:"}));
    EXPECT_EQ(lineas, (std::vector<std::string>{"EF", "ING", "MAT"}));
}

TEST(ConexionFlexible, SoloUnNumeroDeUnoANovecientosNoventaYNueveLeeLaConexion)
{
    struct Caso {
        const char *abrev;
        bool flexible;
    };
    TBloqueConex bloques[1000] = {};
    for (TBloqueConex &b : bloques) b.Tipo = 1;
    TBloqueConex *antes = BloquesConex;
    // The global block pointer is switched to a local array of 1000 blocks, all flexible, and set
    // back at the end.
    BloquesConex = bloques;
    // Only numbers from 1 to 999 are accepted, with blanks around them allowed. "0", "1000",
    // letters, an empty text, a sign or a trailing letter are refused.
    const Caso casos[] = {{"001", true}, {" 12 ", true}, {"999", true}, {"0", false}, {"1000", false},
                          {"abc", false}, {"", false},     {"-1", false}, {"1a", false}};
    for (const Caso &c : casos) EXPECT_EQ(ConexionFlexible(c.abrev), c.flexible) << c.abrev;
    // Even a valid number is refused when its block is not flexible.
    bloques[3].Tipo = 0;
    EXPECT_FALSE(ConexionFlexible("003"));
    BloquesConex = antes;
}

TEST_F(Estructura, NingunTituloDeColumnaPisaAlSiguiente)
{
    CargarTablasEscuela();
    EscribirFila(carpeta_.Ruta(), "conex.dbf", {{"ABREV", "001"}});
    TFormEstructPr e(medidor_, FuenteLista::Prof, carpeta_.Ruta(), Aceptar());
    TFormConexPrint c(medidor_, carpeta_.Ruta(), Aceptar());
    c.ActivarTablas();
    for (TFormMaestroLineas *f : {static_cast<TFormMaestroLineas *>(&e), static_cast<TFormMaestroLineas *>(&c)}) {
        const ModeloInforme m = f->QR.Preparar();
        ASSERT_FALSE(m.Paginas.empty());
        std::vector<const ElementoPagina *> fila;
        for (const ElementoPagina &x : m.Paginas[0].Elementos)
            if (x.NombreBanda == "QRBand1" && f->TituloColumna(x.NombreImprimible)) fila.push_back(&x);
        // The title labels of the header band are sorted by X. Each label's right edge must end
        // before the next label's left edge.
        std::sort(fila.begin(), fila.end(), [](auto *a, auto *b) { return a->X < b->X; });
        ASSERT_GT(fila.size(), 10u);
        for (std::size_t i = 0; i + 1 < fila.size(); ++i)
            EXPECT_LT(fila[i]->X + fila[i]->Ancho, fila[i + 1]->X) << fila[i]->Lineas.at(0);
    }
    c.DesactivarTablas();
}

// A designed column title given a longer text by the form's section of the language file is
// laid out by that text, as the print command translates the form: it stands whole and apart.
TEST_F(Estructura, UnTituloTraducidoMasLargoNoPisaAlSiguiente)
{
    CargarTablasEscuela();
    EscribirFila(carpeta_.Ruta(), "conex.dbf", {{"ABREV", "001"}});
    CarpetaTemporal dir;
    ArchivoIni idioma(dir / "Prueba.IDI");
    const std::string largo = "Alumnos del grupo";
    // The same longer text is put under QRLabel18 in the language file's section for each form.
    for (const char *seccion : {"EstructPr", "ConexPrint"}) idioma.EscribirCadena(seccion, "QRLabel18", largo);
    ArchivoIni *anterior = IniIdioma;
    // The global language file is switched to this one only while the two forms are translated,
    // then set back.
    IniIdioma = &idioma;
    TFormEstructPr e(medidor_, FuenteLista::Prof, carpeta_.Ruta(), Aceptar());
    TraducirInforme(e.QR, "FormEstructPr");
    TFormConexPrint c(medidor_, carpeta_.Ruta(), Aceptar());
    TraducirInforme(c.QR, "FormConexPrint");
    IniIdioma = anterior;
    c.ActivarTablas();
    for (TFormMaestroLineas *f : {static_cast<TFormMaestroLineas *>(&e), static_cast<TFormMaestroLineas *>(&c)}) {
        const ModeloInforme m = f->QR.Preparar();
        ASSERT_FALSE(m.Paginas.empty());
        const ElementoPagina *titulo = nullptr, *siguiente = nullptr;
        for (const ElementoPagina &x : m.Paginas[0].Elementos) {
            if (x.NombreBanda != "QRBand1") continue;
            if (x.NombreImprimible == "QRLabel18") titulo = &x;
            if (x.NombreImprimible == "QRLabel19") siguiente = &x;
        }
        ASSERT_TRUE(titulo && siguiente);
        EXPECT_EQ(titulo->Lineas, std::vector<std::string>{largo});
        EXPECT_GE(titulo->Ancho, f->QR.AnchoTexto(f->QR.Font, largo));   // not cut at its box
        // The translated title keeps a box at least as wide as its text and still ends before
        // QRLabel19 begins.
        EXPECT_LT(titulo->X + titulo->Ancho, siguiente->X);
    }
    c.DesactivarTablas();
}

} // namespace
