// The table list: the columns and titles each source prints, the page set-up answered or not,
// the rows laid out from the table in its order, and the table's row given back afterwards.

#include "informes/FormListas.h"

#include "comun/carpeta_datos.h"
#include "comun/medidor_fijo.h"
#include "informes/tablas_escuela.h"
#include "motor/incidencias.h"
#include "plataforma/esquema.h"
#include "plataforma/exportar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds the page set-up question as a callback that always gives the same answer. Going by the
// cases below, papel 1 with orientacion 1 means A3 lying and 0 with 0 means A4 upright.
PreguntaConfImp Respuesta(bool aceptada, int papel = 0, int orientacion = 0)
{
    // Captures by value, so the callback stays usable after Respuesta returns.
    return [=] { return RespuestaConfImp{aceptada, papel, orientacion}; };
}

// The grid font every list starts from. The width checks below rely on its 6 pixels a character in
// the fixed measure.
FuenteInforme Rejilla()
{
    FuenteInforme f;
    f.Name = "Arial";
    f.Size = 9;   // "O" is 6 pixels wide in the fixed measure
    return f;
}

// Each test gets a fresh data folder. The school is created before the tables are loaded from it.
class FormListasPrueba : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        escuela::CrearEscuela();
        CargarTablasEscuela();
    }

    // Maps a list source to the table that feeds it and opens that table if it is closed.
    // Incidencias has no table in the data module, so it uses one the fixture owns.
    TTabla &TablaDe(FuenteLista f)
    {
        TDataMod &d = *dm_;
        TTabla *t = nullptr;
        switch (f) {
        case FuenteLista::NomAsig: t = &d.TablaNomAsg; break;
        case FuenteLista::Asig: t = &d.TablaAsig; break;
        case FuenteLista::AsigProf: t = &d.TablaAsigProf; break;
        case FuenteLista::Prof: t = &d.TablaProf; break;
        case FuenteLista::Grup: t = &d.TablaGrup; break;
        case FuenteLista::Aula: t = &d.TablaAula; break;
        case FuenteLista::Errores: t = &d.TablaErrores; break;
        case FuenteLista::Incidencias: t = &incidencias_; break;
        }
        // Created only on the first request, in the temporary folder. It has one persistent field,
        // TEXTO, titled "Advertencias" and 200 characters wide, as the first case of Casos
        // expects. Later calls find it active and keep the rows already appended.
        if (f == FuenteLista::Incidencias && !incidencias_.Active()) {
            PrepararTabla(incidencias_, carpeta_.Ruta(), EsquemaIncidencias());
            incidencias_.CreateTable();
            incidencias_.CamposPersistentes = {{"TEXTO", "Advertencias", 200, true}};
        }
        // A table that is already open is left as it is, with its index and its current record.
        if (!t->Active()) t->Open();
        return *t;
    }

    MedidorFijo medidor_;
    TTabla incidencias_;
};

// The expected columns of one source, in the order the list lays them out.
struct CasoColumnas {
    FuenteLista fuente;
    std::vector<std::pair<std::string, int>> columnas;   // title, width in characters
};

// Gives k interleaved pairs of teacher (6 characters) and group-count (3 characters) columns. For
// k = 10 that is 20 columns.
std::vector<std::pair<std::string, int>> ProfesYGrupos(int k)
{
    std::vector<std::pair<std::string, int>> r;
    for (int i = 0; i < k; ++i) {
        r.push_back({"Prof", 6});
        r.push_back({"NGr", 3});
    }
    return r;
}

// The AsigProf case is assembled as 4 leading columns, then 10 Prof/NGr pairs, then N2 and ID: 26
// columns in all.
std::vector<CasoColumnas> Casos()
{
    std::vector<std::pair<std::string, int>> asigProf = {{"N\xBA", 3}, {"Asig.", 7}, {"Nivel", 7}, {"Curso", 5}};
    for (auto &c : ProfesYGrupos(10)) asigProf.push_back(c);
    asigProf.push_back({"N2", 6});
    asigProf.push_back({"ID", 6});
    return {
        {FuenteLista::Incidencias, {{"Advertencias", 200}}},
        {FuenteLista::Errores, {{"TEXTO", 122}, {"TABLA", 20}, {"LINEA", 6}, {"ITEM", 6}}},
        {FuenteLista::NomAsig,
         {{"N\xBA", 4}, {"Abrev", 5}, {"Abrev.larga", 8}, {"Nombre", 39}, {"Pond.", 5}, {"Activ", 5}, {"N2", 6}}},
        {FuenteLista::Asig,
         {{"N\xBA", 4}, {"Asig.", 6}, {"Grupo", 6}, {"Prof.", 6}, {"Aula", 6}, {"Activ", 4}, {"Edif", 3},
          {"Alum", 4}, {"Horas", 3}, {"Sesiones", 8}, {"Tipo", 4}, {"Conex", 4}, {"SesionesCon", 8},
          {"ConexFlex", 3}, {"NivelConFlex", 4}}},
        {FuenteLista::AsigProf, asigProf},
        {FuenteLista::Prof,
         {{"Abrev", 4}, {"Nombre", 40}, {"MaxHDia", 10}, {"MinHDia", 10}, {"Preferencias", 30}, {"N\xBA", 6},
          {"DEPART", 40}}},
        {FuenteLista::Grup,
         {{"Abrev", 4}, {"Turno", 4}, {"Nivel", 5}, {"Curso", 4}, {"Grupo", 4}, {"MaxAlum", 10},
          {"Preferencias", 30}, {"N\xBA", 6}, {"DESCRIP", 40}}},
        {FuenteLista::Aula,
         {{"Abrev", 4}, {"Nombre", 40}, {"MaxAlum", 10}, {"Preferencias", 30}, {"N\xBA", 6}, {"Edif", 3}}},
    };
}

TEST_F(FormListasPrueba, CadaFuenteDaSusColumnasYTitulos)
{
    for (const CasoColumnas &caso : Casos()) {
        SCOPED_TRACE(static_cast<int>(caso.fuente));
        TTabla &t = TablaDe(caso.fuente);
        // On A3 lying every list's columns stand side by side on one line.
        TFormListas f(medidor_, caso.fuente, t, Respuesta(true, 1, 1), Rejilla());
        // A3 lying is wide enough for every source to keep one line a row.
        EXPECT_EQ(f.LineasPorFila(), 1);
        std::vector<std::pair<std::string, int>> hechas;
        for (std::size_t i = 0; i < f.Titulos.size(); ++i) hechas.push_back({f.Titulos[i], f.Anchos[i]});
        EXPECT_EQ(hechas, caso.columnas);
        // Title and field share their left and width; each column starts where the last ended
        // and holds its field's characters and its whole title with a gap after it.
        int x = 5;
        // x starts at the left edge 5 and moves right by each column's width. This checks that
        // columns abut with no gap or overlap.
        int columna = 0;
        for (const auto &p : f.BandaTitulo->Imprimibles()) {
            if (!p->Name.empty()) continue;   // the header's own labels
            // The expected title and character count of the column being checked.
            const auto &[titulo, caracteres] = caso.columnas[columna];
            EXPECT_EQ(p->Left, x);
            // A column is as wide as the wider of its field and its title plus a 4-pixel gap. For
            // "Pond." at 5 characters: max(30, 5*6+4 = 34) = 34, so the title wins. For "Nombre"
            // at 39 characters: max(234, 40) = 234.
            EXPECT_EQ(p->Width, std::max(caracteres * 6, static_cast<int>(titulo.size()) * 6 + 4)) << titulo;
            EXPECT_EQ(p->Top, 75 - f.H - 2);
            x += p->Width;
            ++columna;
        }
        EXPECT_EQ(columna, static_cast<int>(caso.columnas.size()));
    }
}

// For teachers, groups and rooms, every detail printable is a data text. None is bound to CUAD1,
// CUAD2 or ID. AsigProf, by contrast, keeps its ID column.
TEST_F(FormListasPrueba, LasEntidadesNoImprimenMarcasNiIdDeLaSemana)
{
    for (FuenteLista fuente : {FuenteLista::Prof, FuenteLista::Grup, FuenteLista::Aula}) {
        TFormListas f(medidor_, fuente, TablaDe(fuente), Respuesta(true), Rejilla());
        for (const auto &p : f.BandaDetalle->Imprimibles()) {
            const auto *d = dynamic_cast<const TTextoDato *>(p.get());
            ASSERT_NE(d, nullptr);
            EXPECT_NE(d->DataField, "CUAD1");
            EXPECT_NE(d->DataField, "CUAD2");
            EXPECT_NE(d->DataField, "ID");
        }
    }
}

// Only the first tilde is removed and no blank takes its place. So "Ta~bla~de" becomes "Tabla~de"
// and "~Item" becomes "Item". Indices 1 and 3 are TABLA and ITEM in the Errores column order.
TEST_F(FormListasPrueba, LaPrimeraTildeDelTituloSeQuitaSinBlanco)
{
    TTabla &t = TablaDe(FuenteLista::Errores);
    t.FieldByName("TABLA")->DisplayLabel = "Ta~bla~de";
    t.FieldByName("ITEM")->DisplayLabel = "~Item";
    TFormListas f(medidor_, FuenteLista::Errores, t, Respuesta(true), Rejilla());
    EXPECT_EQ(f.Titulos[1], "Tabla~de");
    EXPECT_EQ(f.Titulos[3], "Item");
    EXPECT_EQ(TituloColumnaLista("OTRO", "sin tilde"), "sin tilde");
}

// Tag is 1 only when the answer is accepted. The paper and orientation answered are applied even
// on cancel. Margins of 10 and a single column hold whatever the answer.
TEST_F(FormListasPrueba, LaPaginaElegidaSeAplicaYCancelarDejaTagACero)
{
    struct Caso {
        RespuestaConfImp r;
        int tag;
        TPapel papel;
        TOrientacion orientacion;
    };
    const Caso casos[] = {
        {{true, 1, 1}, 1, TPapel::A3, TOrientacion::Apaisada},
        {{true, 0, 0}, 1, TPapel::A4, TOrientacion::Vertical},
        {{false, 1, 1}, 0, TPapel::A3, TOrientacion::Apaisada},
        {{false, 0, 0}, 0, TPapel::A4, TOrientacion::Vertical},
    };
    for (const Caso &c : casos) {
        // Captures the case by reference; that is fine because the form is only used within this
        // iteration.
        TFormListas f(medidor_, FuenteLista::NomAsig, TablaDe(FuenteLista::NomAsig), [&c] { return c.r; }, Rejilla());
        EXPECT_EQ(f.Tag, c.tag);
        EXPECT_EQ(f.QR.Page.PaperSize, c.papel);
        EXPECT_EQ(f.QR.Page.Orientation, c.orientacion);
        EXPECT_EQ(f.QR.Page.LeftMargin, 10);
        EXPECT_EQ(f.QR.Page.BottomMargin, 10);
        EXPECT_EQ(f.QR.Page.Columns, 1);
    }
    // Nobody to ask: nothing to preview.
    TFormListas sin(medidor_, FuenteLista::NomAsig, TablaDe(FuenteLista::NomAsig), nullptr, Rejilla());
    // With no question callback at all, the form still builds but marks nothing to preview.
    EXPECT_EQ(sin.Tag, 0);
}

// Reads the ABREV order from the indexed table first; that is the order the printed rows must
// follow.
TEST_F(FormListasPrueba, ImprimeCadaFilaEnElOrdenDeLaTablaYVuelveASuFila)
{
    TTabla &t = TablaDe(FuenteLista::NomAsig);
    t.SetIndexName("ABREV");
    const int filas = t.RecordCount();
    ASSERT_GE(filas, 3);
    std::vector<std::string> abreviaturas;
    for (t.First(); !t.Eof(); t.Next()) abreviaturas.push_back(t.FieldByName("ABREV")->AsString());

    // Row 2 and the last row are both tried. Starting from an inner row is what makes the later
    // t.Last() a real move that must be undone.
    for (int fila : {2, filas}) {
        SCOPED_TRACE(fila);
        // This is the record that must be current again once the form is gone.
        t.SetRecNo(fila);
        const std::string actual = t.FieldByName("ABREV")->AsString();
        {
            // The inner block ends the form's life before the checks after it. That is when the
            // table's controls come back and its record is given back.
            TFormListas f(medidor_, FuenteLista::NomAsig, t, Respuesta(true), Rejilla());
            EXPECT_TRUE(t.ControlsDisabled());
            const ModeloInforme m = f.QR.Preparar();
            ASSERT_EQ(m.Paginas.size(), 1u);
            std::vector<std::string> impresas;
            for (const ElementoPagina &e : m.Paginas[0].Elementos)
                if (e.NombreImprimible == "ABREV") impresas.push_back(e.Lineas.at(0));
            EXPECT_EQ(impresas, abreviaturas);
            // Moves the table while the form is alive, to show that its saved record, not the
            // table's position at destruction, is what gets restored.
            t.Last();   // whatever moved the table meanwhile
        }
        EXPECT_FALSE(t.ControlsDisabled());
        EXPECT_EQ(t.RecNo(), fila);
        EXPECT_EQ(t.FieldByName("ABREV")->AsString(), actual);
    }
}

// A fresh school has no errors, so this list prepares no pages. Its header captions are still set:
// the title is "Errores", bold, size 8.
TEST_F(FormListasPrueba, UnaTablaVaciaNoTienePaginasYLaCabeceraLlevaElTitulo)
{
    TTabla &t = TablaDe(FuenteLista::Errores);
    {
        TFormListas f(medidor_, FuenteLista::Errores, t, Respuesta(true), Rejilla());
        EXPECT_TRUE(f.QR.Preparar().Vacio());
        EXPECT_EQ(f.LabelTitulo->Caption, "Errores");
        EXPECT_EQ(f.QRLabel7->Caption, "Seltavio A9");
        EXPECT_EQ(f.LabelTitulo->Font.Size, 8);
        EXPECT_TRUE(f.LabelTitulo->Font.Bold);
    }
    // A source with rows puts its title as the first element of the first page.
    TFormListas f(medidor_, FuenteLista::Prof, TablaDe(FuenteLista::Prof), Respuesta(true), Rejilla());
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_FALSE(m.Vacio());
    EXPECT_EQ(m.Paginas[0].Elementos.front().Lineas.at(0), "Lista de profesores");
}

// On A4 upright the columns that do not fit continue on further lines of each row: every column
// stands whole between the margins, the titles in as many lines as the values, each title over
// its value, a row's lines together; a list that fits keeps one line.
TEST_F(FormListasPrueba, LasColumnasQueNoCabenSiguenEnOtraLineaDeLaFila)
{
    struct Caso {
        FuenteLista fuente;
        int lineas;
    };
    // On A4 upright, teachers and AsigProf need two lines a row; the other three sources keep one.
    for (const Caso &caso : {Caso{FuenteLista::NomAsig, 1}, Caso{FuenteLista::Prof, 2}, Caso{FuenteLista::Grup, 1},
                             Caso{FuenteLista::AsigProf, 2}, Caso{FuenteLista::Asig, 1}}) {
        SCOPED_TRACE(static_cast<int>(caso.fuente));
        TFormListas f(medidor_, caso.fuente, TablaDe(caso.fuente), Respuesta(true), Rejilla());
        EXPECT_EQ(f.LineasPorFila(), caso.lineas);
        // fin is the band's usable width. paso is the height of one line of a row: font height
        // plus 2.
        const int fin = f.QR.Page.AnchoBanda(), paso = f.H + 2;
        std::vector<const TImprimible *> titulos, datos;
        for (const auto &p : f.BandaTitulo->Imprimibles())
            if (p->Name.empty()) titulos.push_back(p.get());
        for (const auto &p : f.BandaDetalle->Imprimibles()) datos.push_back(p.get());
        ASSERT_EQ(titulos.size(), f.Titulos.size());
        ASSERT_EQ(datos.size(), titulos.size());
        const int arriba = titulos.front()->Top;
        int linea = 0, derecha = 0;
        for (std::size_t i = 0; i < titulos.size(); ++i) {
            const TImprimible &t = *titulos[i], &d = *datos[i];
            SCOPED_TRACE(f.Titulos[i]);
            EXPECT_LE(t.Left + t.Width, fin);
            EXPECT_EQ(d.Left, t.Left);
            EXPECT_EQ(d.Width, t.Width);
            // Columns run left to right; a new line starts under the first column, indented.
            const int l = (t.Top - arriba) / paso;
            EXPECT_EQ(t.Top, arriba + l * paso);
            EXPECT_EQ(d.Top, 2 + l * paso);
            if (l == linea) {
                EXPECT_EQ(t.Left, i == 0 ? 5 : derecha);
            } else {
                EXPECT_EQ(l, linea + 1);
                // A continued line starts indented from 5 by twice f.W.
                EXPECT_EQ(t.Left, 5 + 2 * f.W);
                // A column moves down only if it would pass fin on the current line, so no line
                // breaks early.
                EXPECT_GT(derecha + t.Width, fin) << "it would have fitted the line before";
            }
            linea = l;
            derecha = t.Left + t.Width;
        }
        EXPECT_EQ(linea + 1, caso.lineas);
        // Both bands must be tall enough to hold every line of a row.
        EXPECT_GE(f.BandaTitulo->Height, arriba + caso.lineas * paso);
        EXPECT_GE(f.BandaDetalle->Height, 2 + caso.lineas * paso);
    }
}

// A sheet has no page width: a list printed on two lines a row is saved as one sheet row per
// record, its titles side by side in the list's order and each value under its title.
TEST_F(FormListasPrueba, GuardadaComoHojaCadaRegistroEsUnaFilaConTodasSusColumnas)
{
    // Both sources wrap onto two lines on the page, so their sheets show that wrapping is undone
    // when saved.
    for (FuenteLista fuente : {FuenteLista::Prof, FuenteLista::AsigProf}) {
        SCOPED_TRACE(static_cast<int>(fuente));
        TTabla &t = TablaDe(fuente);
        TFormListas f(medidor_, fuente, t, Respuesta(true), Rejilla());
        ASSERT_EQ(f.LineasPorFila(), 2);
        const ModeloInforme m = f.QR.Preparar();
        ASSERT_EQ(m.Paginas.size(), 1u);
        // Flattens the model into sheet cells. The test rebuilds them into a full grid of rows by
        // columns, with empty strings where there is no cell.
        const HojaExportada h = HojaDeModelo(m);
        std::vector<std::vector<std::string>> filas(h.Filas, std::vector<std::string>(h.Columnas));
        for (const CeldaHoja &c : h.Celdas) filas.at(c.Fila).at(c.Columna) = c.Texto;
        // Finds the first sheet row that holds the first title. Its non-empty cells, left to
        // right, must be exactly the list's titles.
        std::size_t ft = 0;
        while (ft < filas.size() && std::find(filas[ft].begin(), filas[ft].end(), f.Titulos.front()) == filas[ft].end())
            ++ft;
        ASSERT_LT(ft, filas.size());
        std::vector<std::string> titulos;
        std::vector<std::size_t> columna;
        for (std::size_t c = 0; c < filas[ft].size(); ++c)
            if (!filas[ft][c].empty()) {
                titulos.push_back(filas[ft][c]);
                columna.push_back(c);
            }
        ASSERT_EQ(titulos, f.Titulos);
        std::vector<const TTextoDato *> datos;
        for (const auto &p : f.BandaDetalle->Imprimibles()) datos.push_back(dynamic_cast<const TTextoDato *>(p.get()));
        ASSERT_EQ(datos.size(), titulos.size());
        std::size_t fila = ft + 1;
        // Each record must give one sheet row, directly after the titles and in table order.
        for (t.First(); !t.Eof(); t.Next(), ++fila) {
            ASSERT_LT(fila, filas.size());
            for (std::size_t i = 0; i < datos.size(); ++i) {
                std::string valor = t.FieldByName(datos[i]->DataField)->AsString();
                // The value is trimmed at both ends before comparing. An all-blank value ends up
                // empty: npos + 1 wraps to 0 and erases everything.
                valor.erase(valor.find_last_not_of(' ') + 1);
                valor.erase(0, valor.find_first_not_of(' '));
                EXPECT_EQ(filas[fila][columna[i]], valor) << "row " << fila << " under " << titulos[i];
            }
        }
        // No sheet rows are left over after the last record.
        EXPECT_EQ(fila, filas.size());
    }
}

// A text wider than a whole line (the incidents' 200 characters) takes the line and wraps inside
// it, each row growing to hold all its lines; a short one keeps one line.
TEST_F(FormListasPrueba, UnTextoMasAnchoQueLaLineaSeParteYLaFilaCrece)
{
    // The table is filled long, short, long, so the short row sits between two tall ones.
    TTabla &t = TablaDe(FuenteLista::Incidencias);
    std::string largo;
    // The words are "hueco0" to "hueco24": 6 + 9*7 + 15*8 = 189 characters.
    for (int i = 0; i < 25; ++i) largo += (i ? " hueco" : "hueco") + std::to_string(i);   // 189 characters
    for (const std::string &texto : {largo, std::string("Corta"), largo}) {
        t.Append();
        t.FieldByName("TEXTO")->SetAsString(texto);
        t.Post();
    }
    TFormListas f(medidor_, FuenteLista::Incidencias, t, Respuesta(true), Rejilla());
    const int fin = f.QR.Page.AnchoBanda();
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_EQ(m.Paginas.size(), 1u);
    std::vector<const ElementoPagina *> filas;
    for (const ElementoPagina &e : m.Paginas[0].Elementos)
        if (e.NombreBanda == "BandaDetalle") filas.push_back(&e);
    ASSERT_EQ(filas.size(), 3u);
    std::string leido;
    // Each wrapped line must be measured no wider than its element. Joining the lines with single
    // blanks must give the whole text back, so lines break only at blanks and lose no word.
    for (const std::string &l : filas[0]->Lineas) {
        EXPECT_LE(medidor_.Ancho(filas[0]->Fuente, l), filas[0]->Ancho) << l;
        leido += (leido.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(leido, largo);
    EXPECT_GT(filas[0]->Lineas.size(), 1u);
    EXPECT_EQ(filas[1]->Lineas, std::vector<std::string>{"Corta"});
    for (const ElementoPagina *e : filas) {
        // The right edge must not pass the 10 mm left margin, rounded to pixels, plus the band
        // width.
        EXPECT_LE(e->X + e->Ancho, static_cast<int>(MmAPixeles(10) + 0.5) + fin);
        EXPECT_EQ(e->Alto, e->AltoLinea * static_cast<int>(e->Lineas.size())) << "every line of it prints";
    }
    // Rows follow one another without overlap, each placed below the full height of the one
    // before.
    EXPECT_GE(filas[1]->Y, filas[0]->Y + filas[0]->Alto);
    EXPECT_GE(filas[2]->Y, filas[1]->Y + filas[1]->Alto);
    // The short row's step must be smaller than the long row's, showing that row heights are
    // worked out per record.
    EXPECT_LT(filas[2]->Y - filas[1]->Y, filas[1]->Y - filas[0]->Y) << "the short row does not keep the long one's height";
}

// In a font so large that even line after line the titles and one row would not fit a page, the
// list prints in a smaller font that lets them, every column still between the margins; a list
// that fits keeps the grid font.
TEST_F(FormListasPrueba, EnUnaFuenteEnormeLaListaSeImprimeMasPequenaYEntera)
{
    // At 72 points the titles and one row cannot fit even wrapped. The list must settle on a size
    // below 72 and at least 8. H must be measured from that font.
    FuenteInforme enorme = Rejilla();
    enorme.Size = 72;
    TFormListas f(medidor_, FuenteLista::Asig, TablaDe(FuenteLista::Asig), Respuesta(true), enorme);
    EXPECT_LT(f.QR.Font.Size, 72);
    EXPECT_GE(f.QR.Font.Size, 8);
    EXPECT_EQ(f.H, medidor_.Alto(f.QR.Font));
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_FALSE(m.Vacio());
    // An empty Recortada means no band was cut at the page's foot.
    EXPECT_EQ(m.Recortada, "") << "a band is cut at the page's foot";
    const int derecha = static_cast<int>(MmAPixeles(10) + 0.5) + f.QR.Page.AnchoBanda();
    for (const ElementoPagina &e : m.Paginas[0].Elementos) {
        // Header labels without a printable name must use the shrunken report font.
        if (e.NombreBanda == "BandaTitulo" && e.NombreImprimible.empty()) {
            EXPECT_EQ(e.Fuente, f.QR.Font);
        }
        EXPECT_LE(e.X + e.Ancho, derecha) << e.Lineas.front();
        for (const std::string &l : e.Lineas) EXPECT_LE(medidor_.Ancho(e.Fuente, l), e.Ancho) << l;
    }

    // 14 points fits on A3 lying, so the font is left at 14 and one line a row is kept.
    FuenteInforme grande = Rejilla();
    grande.Size = 14;
    TFormListas cabe(medidor_, FuenteLista::Asig, TablaDe(FuenteLista::Asig), Respuesta(true, 1, 1), grande);
    EXPECT_EQ(cabe.QR.Font.Size, 14);
    EXPECT_EQ(cabe.LineasPorFila(), 1);
}

} // namespace
