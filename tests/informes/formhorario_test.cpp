// The report of single timetables laid out over the tiny school's working tables: which records
// print and where, the hour rows, sessions joined into tall boxes or written in every row, rows
// fitted to their sessions, the comment and the subject list.

#include "informes/FormHorario.h"
#include "comun/carpeta_temporal.h"
#include "datos/transferencias.h"
#include "motor/regenerar.h"
#include "plataforma/campo.h"
#include "plataforma/exportar.h"
#include "plataforma/texto.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"
#include "soluciones/vista.h"

#include "prueba_impresion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace escuela;

class FormHorarioPrueba : public PruebaImpresion {
protected:
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta_.Ruta());
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
    }
    void TearDown() override
    {
        form_.reset();
        modulo_.reset();
        std::filesystem::current_path(anterior_);
        PruebaImpresion::TearDown();
    }

    static TTabla &TablaModulo(int tipo)
    {
        return tipo == VistaProfe ? DataMod->TablaProf : tipo == VistaGrupo ? DataMod->TablaGrup : DataMod->TablaAula;
    }

    // The report of the view on a page without margins (A4 unless the selection gives a
    // size), laid out.
    ModeloInforme Imprimir(int tipo, TSeleccionImpresion sel = {}, const std::string &actual = {})
    {
        form_ = std::make_unique<TFormHorario>(medidor_);
        if (sel.Papel.Ancho <= 0) sel.Papel.Ancho = 210;
        if (sel.Papel.Alto <= 0) sel.Papel.Alto = 297;
        sel.Papel.MargenIzq = sel.Papel.MargenDer = sel.Papel.MargenSup = sel.Papel.MargenInf = 0;
        form_->Seleccion = sel;
        form_->AbrevActual = actual;
        form_->FormCreate();
        form_->ElegirVista(tipo);
        form_->Tabla.SetDatabaseName(TablaModulo(tipo).DatabaseName());
        form_->Tabla.Open();
        form_->Tabla.SetIndexName(TablaModulo(tipo).IndexName());
        form_->Construir(*form_->ConfVista);
        return form_->QR.Preparar();
    }
    ModeloInforme Solo(int tipo, const std::string &abrev)
    {
        TSeleccionImpresion sel;
        sel.SoloActual = true;
        return Imprimir(tipo, sel, abrev);
    }

    // The frames of Monday's box in each printed row, and their tops.
    std::vector<std::pair<unsigned, int>> CajasLunes(const ModeloInforme &m) const
    {
        std::vector<std::pair<unsigned, int>> r;
        for (const ElementoPagina &e : m.Paginas.at(0).Elementos)
            if (e.Banda == TipoBanda::SubDetalle && e.Tipo == TipoElemento::Texto && e.Marco != 0 &&
                e.X == form_->CajasDia[0]->Left)
                r.push_back({e.Marco, e.Y});
        return r;
    }

    // The printed comment of the first page, or null.
    static const ElementoPagina *Memo(const ModeloInforme &m)
    {
        for (const ElementoPagina &e : m.Paginas.at(0).Elementos)
            if (e.NombreImprimible == "MemoComent") return &e;
        return nullptr;
    }

    std::unique_ptr<TFormHorario> form_;

private:
    CarpetaTemporal carpeta_;
    std::unique_ptr<TDataMod> modulo_;
    std::filesystem::path anterior_;
};

TEST_F(FormHorarioPrueba, SoloElHorarioActualSeaCualSeaElRango)
{
    TSeleccionImpresion sel;
    sel.SoloActual = true;
    sel.HorarioDesde = 1;
    sel.HorarioHasta = 1;
    sel.FiltroAbrev = ",1A,";
    const ModeloInforme m = Imprimir(VistaGrupo, sel, "1B");
    EXPECT_EQ(TextosDe(m, "ExprAbrev"), std::vector<std::string>{"1B"});
    EXPECT_EQ(TextosDe(m, "LabTitulo"), std::vector<std::string>{"HORARIO - GRUPO"});
    EXPECT_EQ(TextosDe(m, "ExprTNCG"), std::vector<std::string>{"M - ESO - 1 - B"});
    EXPECT_TRUE(TextosDe(m, "ExprNombre").empty());
}

TEST_F(FormHorarioPrueba, RangoUnoPorHojaEnPaginasOColumnas)
{
    // The second and third teachers in the order of the data module's table.
    std::vector<std::string> orden;
    TTabla &t = DataMod->TablaProf;
    for (t.First(); !t.Eof(); t.Next()) orden.push_back(t.FieldByName("ABREV")->AsString());
    ASSERT_EQ(orden.size(), 3u);
    ConfHorarios[2].UnoPorHoja = 1;
    // Two columns on a lying A3 sheet hold the layout side by side; on an upright A4 sheet a
    // column cannot hold it, so each timetable takes a page as with one column.
    struct Caso {
        int columnas;
        bool a3;
        std::size_t paginas;
    } const casos[] = {{1, false, 2}, {2, true, 1}, {2, false, 2}};
    for (const Caso &c : casos) {
        TSeleccionImpresion sel;
        sel.HorarioDesde = 2;
        sel.HorarioHasta = 3;
        sel.Papel.Columnas = c.columnas;
        if (c.a3) {
            sel.Orientacion = 1;
            sel.Papel.Ancho = 420;
            sel.Papel.Alto = 297;
        }
        const ModeloInforme m = Imprimir(VistaProfe, sel);
        ASSERT_EQ(m.Paginas.size(), c.paginas) << c.columnas << (c.a3 ? " A3" : " A4");
        // The first page holds the first timetable: no blank page or column before it.
        const std::vector<std::string> primera = Textos(m.Paginas[0], "ExprAbrev");
        ASSERT_FALSE(primera.empty());
        EXPECT_EQ(primera[0], orden[1]);
        EXPECT_EQ(TextosDe(m, "ExprAbrev"), (std::vector<std::string>{orden[1], orden[2]}));
        if (c.columnas == 2 && c.a3) {
            const ElementoPagina *segundo = Elemento(m.Paginas[0], orden[2]);
            ASSERT_NE(segundo, nullptr);
            EXPECT_GE(segundo->X, form_->QR.Page.AnchoBanda());
            EXPECT_EQ(Elemento(m.Paginas[0], orden[1])->Y, segundo->Y);
        }
    }
}

TEST_F(FormHorarioPrueba, FilasDeHorasYDeMediasHoras)
{
    const ModeloInforme enteras = Solo(VistaGrupo, "1A");
    EXPECT_EQ(TextosDe(enteras, "LabelHora"), (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6"}));
    UsarMediasHoras = 1;
    const std::vector<std::string> medias = TextosDe(Solo(VistaGrupo, "1A"), "LabelHora");
    ASSERT_EQ(medias.size(), 12u);
    EXPECT_EQ(medias[0], " 1");
    EXPECT_EQ(medias[1], " 1\xBD");
    EXPECT_EQ(medias[11], " 6\xBD");
}

TEST_F(FormHorarioPrueba, SesionDeDosHorasEnUnaCajaOEnCadaFila)
{
    Puesta(MAT1A, Celda(0, 0), 2);
    for (unsigned char todas : {0, 1}) {
        ConfHorarios[0].TodasLasCeldas = todas;
        const ModeloInforme m = Solo(VistaGrupo, "1A");
        const auto cajas = CajasLunes(m);
        ASSERT_EQ(cajas.size(), 6u) << int(todas);
        const int alto = ConfHorarios[0].AltoLinea * ConfHorarios[0].NumLineas + 4;
        if (todas) {
            EXPECT_EQ(cajas[0].first, unsigned(MarcoTodos));
            EXPECT_EQ(cajas[1].first, unsigned(MarcoTodos));
            EXPECT_EQ(Cuenta(m.Paginas[0], "MAT"), 2);
        } else {
            EXPECT_EQ(cajas[0].first, unsigned(MarcoTodos & ~MarcoInferior));
            EXPECT_EQ(cajas[1].first, unsigned(MarcoTodos & ~MarcoSuperior));
            // The second row's box reaches 5 pixels above its band, into the first row's.
            EXPECT_EQ(cajas[1].second, cajas[0].second - 2 + alto - 5);
            EXPECT_EQ(Cuenta(m.Paginas[0], "MAT"), 1);
        }
        EXPECT_EQ(cajas[2].first, unsigned(MarcoTodos));
    }
}

TEST_F(FormHorarioPrueba, LasFilasDeLosExtremosNoSeUnenFuera)
{
    Puesta(MAT1A, Celda(0, 0), 2);   // hours 1 and 2
    struct Caso {
        const char *descripcion;
        int desde, hasta;
    } const casos[] = {{"la primera fila es la segunda hora", 2, 6}, {"la ultima fila es la primera hora", 1, 1}};
    for (const Caso &c : casos) {
        ConfHorarios[0].HoraDesde = c.desde;
        ConfHorarios[0].HoraHasta = c.hasta;
        const ModeloInforme m = Solo(VistaGrupo, "1A");
        const auto cajas = CajasLunes(m);
        ASSERT_FALSE(cajas.empty()) << c.descripcion;
        EXPECT_EQ(cajas[0].first, unsigned(MarcoTodos)) << c.descripcion;
        EXPECT_EQ(Cuenta(m.Paginas[0], "MAT"), 1) << c.descripcion;
    }
}

TEST_F(FormHorarioPrueba, AjustarCeldasDaAcadaFilaLasLineasQueUsa)
{
    // LUIS teaches 1A and 1B together in the second hour, 1A alone in the first.
    Puesta(LEN1A, Celda(0, 0));
    const int juntos = Anillo({{LEN1A}, {LEN1B}});
    ASSERT_EQ(ColocarAnillo(juntos, Celda(0, 1)), 1);
    ConfHorarios[2].NumLineas = 3;
    const int linea = ConfHorarios[2].AltoLinea;
    for (unsigned char ajustar : {0, 1}) {
        ConfHorarios[2].AjustarCeldas = ajustar;
        const ModeloInforme m = Solo(VistaProfe, "LUIS");
        std::vector<int> ys;
        for (const ElementoPagina &e : m.Paginas.at(0).Elementos)
            if (e.NombreImprimible == "LabelHora") ys.push_back(e.Y);
        ASSERT_EQ(ys.size(), 6u);
        const std::vector<int> altos = {ys[1] - ys[0], ys[2] - ys[1], ys[3] - ys[2]};
        if (ajustar) EXPECT_EQ(altos, (std::vector<int>{linea + 4, 2 * linea + 4, linea + 4}));
        else EXPECT_EQ(altos, (std::vector<int>{3 * linea + 4, 3 * linea + 4, 3 * linea + 4}));
    }
}

TEST_F(FormHorarioPrueba, GuardadoComoHojaCadaCeldaGuardaSusLineasJuntas)
{
    // LUIS's free text of two lines on Monday's second hour, his 1A and 1B together (a cell of
    // two lines) on Tuesday's first: each cell's lines stay in its one sheet cell, under its
    // day, and each hour keeps its own sheet row.
    for (TConfHorario &c : ConfHorarios) c.NumLineas = 2;
    TTextoLibre &t = Texto(0, Celda(0, 1), LUIS, NINGUNO, NINGUNO, "Texto nueve");
    std::strcpy(t.Texto[1], "segunda l\xEDnea");
    ASSERT_EQ(ColocarAnillo(Anillo({{LEN1A}, {LEN1B}}), Celda(1, 0)), 1);
    const ModeloInforme m = Solo(VistaProfe, "LUIS");
    ASSERT_FALSE(m.Vacio());
    std::string error;
    ASSERT_TRUE(ExportarCsv(m, "horario.csv", &error)) << error;
    const auto filas = FilasCsv("horario.csv");
    const auto buscar = [&](const std::string &texto) {
        for (std::size_t f = 0; f < filas.size(); ++f)
            for (std::size_t c = 0; c < filas[f].size(); ++c)
                if (filas[f][c].find(texto) != std::string::npos) return std::pair{f, c};
        return std::pair{filas.size(), std::size_t{0}};
    };
    const auto [filaTexto, columnaTexto] = buscar("Texto nueve");
    const auto [filaJuntos, columnaJuntos] = buscar("1A");
    const auto [filaLunes, columnaLunes] = buscar("Lunes");
    ASSERT_LT(filaTexto, filas.size());
    ASSERT_LT(filaJuntos, filas.size());
    ASSERT_LT(filaLunes, filas.size());
    EXPECT_EQ(filas[filaTexto][columnaTexto], "Texto nueve\nsegunda l\xC3\xADnea");
    EXPECT_EQ(buscar("segunda").first, filaTexto);
    const std::string &juntos = filas[filaJuntos][columnaJuntos];
    EXPECT_NE(juntos.find("1B"), std::string::npos) << juntos;
    EXPECT_NE(juntos.find('\n'), std::string::npos) << juntos;
    EXPECT_EQ(columnaTexto, columnaLunes);
    EXPECT_EQ(columnaJuntos, columnaLunes + 1);
    EXPECT_GT(filaTexto, filaJuntos);
}

TEST_F(FormHorarioPrueba, ListasDeProfesorYDeAula)
{
    Sesion(MAT1A);
    Sesion(MAT1A);   // the same line again: listed once
    Sesion(MAT1B);
    Sesion(LEN1A);
    ConfHorarios[2].ListaProf = ConfHorarios[4].ListaProf = 1;
    const ModeloInforme profe = Solo(VistaProfe, "ANA");
    EXPECT_EQ(form_->TextosAsig, (std::vector<std::string>{"MAT", "MAT"}));
    EXPECT_EQ(form_->TextosGrupo, (std::vector<std::string>{"1A", "1B"}));
    EXPECT_EQ(form_->TextosProfesor, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Cuenta(profe.Paginas.at(0), "Matem\xE1ticas"), 2);

    Solo(VistaAula, "AU1");
    EXPECT_EQ(form_->TextosAsig, (std::vector<std::string>{"MAT", "LEN"}));
    EXPECT_EQ(form_->TextosGrupo, (std::vector<std::string>{"1A", "1A"}));
    EXPECT_EQ(form_->TextosProfesor, (std::vector<std::string>{std::string(Profes[ANA].NOMBRE), std::string(Profes[LUIS].NOMBRE)}));
    form_->QRAfterPreview();
    EXPECT_TRUE(form_->TextosAsig.empty());
}

TEST_F(FormHorarioPrueba, ListaDeCientoCincuentaLineas)
{
    for (int i = 0; i < 150; ++i) Sesion(NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1"));
    ConfHorarios[0].ListaProf = 1;
    form_ = std::make_unique<TFormHorario>(medidor_);
    form_->ElegirVista(VistaGrupo);
    form_->RecursoActual = G1A;
    EXPECT_EQ(form_->ListaAsignaturas(), 150);
    EXPECT_EQ(form_->TextosGrupo[149], "");
    EXPECT_EQ(form_->TextosProfesor[149], std::string(Profes[ANA].NOMBRE));
}

TEST_F(FormHorarioPrueba, ComentarioVacioYConTexto)
{
    ConfHorarios[0].Comentarios = 1;
    std::strcpy(BufTextoRecurso, "Tutor: Ana   ");
    GuardarTextoRecurso(Grupos, G1B);
    // Without a comment the row still prints: one line with nothing but a blank.
    const std::vector<std::string> vacio = TextosDe(Solo(VistaGrupo, "1A"), "MemoComent");
    ASSERT_EQ(vacio.size(), 1u);
    EXPECT_EQ(vacio[0].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(TextosDe(Solo(VistaGrupo, "1B"), "MemoComent"), std::vector<std::string>{"Tutor: Ana"});

    // Lines typed in the comment's editor stay lines.
    std::strcpy(BufTextoRecurso, "Tutor: Ana\r\nAula 3");
    GuardarTextoRecurso(Grupos, G1B);
    const ModeloInforme dos = Solo(VistaGrupo, "1B");
    ASSERT_NE(Memo(dos), nullptr);
    EXPECT_EQ(Memo(dos)->Lineas, (std::vector<std::string>{"Tutor: Ana", "Aula 3"}));

    // A long comment is broken at blanks within the page's width.
    std::string largo;
    for (int i = 0; i < 40; ++i) largo += "palabra ";
    std::snprintf(BufTextoRecurso, 300, "%s", largo.c_str());
    GuardarTextoRecurso(Grupos, G1B);
    const ModeloInforme m = Solo(VistaGrupo, "1B");
    const ElementoPagina *memo = Memo(m);
    ASSERT_NE(memo, nullptr);
    EXPECT_GT(memo->Lineas.size(), 1u);
    for (const std::string &l : memo->Lineas) EXPECT_LE(medidor_.Ancho(memo->Fuente, l), memo->Ancho) << l;
}

TEST_F(FormHorarioPrueba, UnComentarioVacioQueNoCabeNoAbreOtraHoja)
{
    // Both groups on one sheet, comments on: on paper long enough, where the second group's
    // comment row starts.
    ConfHorarios[0].Comentarios = 1;
    ConfHorarios[0].UnoPorHoja = 0;
    TSeleccionImpresion sel;
    sel.Papel.Alto = 1000;
    const auto arribaComentarios = [&](const ModeloInforme &m) {
        std::vector<int> r;
        for (const PaginaInforme &p : m.Paginas)
            for (const ElementoPagina &e : p.Elementos)
                if (e.NombreImprimible == "MemoComent") r.push_back(e.Y);
        return r;
    };
    const ModeloInforme largo = Imprimir(VistaGrupo, sel);
    ASSERT_EQ(largo.Paginas.size(), 1u);
    const std::vector<int> arriba = arribaComentarios(largo);
    ASSERT_EQ(arriba.size(), 2u);

    // Paper that ends a little below the second timetable: its comment row does not fit.
    const double finHorario = arriba[1] - form_->MemoComent->Top;
    const auto imprimirHasta = [&](double pixeles) {
        form_.reset();
        TSeleccionImpresion corto;
        corto.Papel.Alto = static_cast<float>((pixeles + 10) * MmPorPulgada / PixelesPorPulgada);
        return Imprimir(VistaGrupo, corto);
    };
    const ModeloInforme sinComentario = imprimirHasta(finHorario);
    EXPECT_EQ(sinComentario.Paginas.size(), 1u) << "no sheet holds only the blank comment";
    EXPECT_EQ(TextosDe(sinComentario, "ExprAbrev"), (std::vector<std::string>{"1A", "1B"}));
    EXPECT_EQ(TextosDe(sinComentario, "LabelHora").size(), 12u);
    EXPECT_TRUE(sinComentario.Recortada.empty());

    // A comment with text still gets its sheet.
    std::strcpy(BufTextoRecurso, "Tutor: Ana");
    GuardarTextoRecurso(Grupos, G1B);
    const ModeloInforme conComentario = imprimirHasta(finHorario);
    ASSERT_EQ(conComentario.Paginas.size(), 2u);
    EXPECT_EQ(Textos(conComentario.Paginas[1], "MemoComent"), std::vector<std::string>{"Tutor: Ana"});
}

TEST_F(FormHorarioPrueba, PapelDondeNoCabeLaCabeceraLoDice)
{
    // A10 with the dialog's 10 mm margins leaves less than the heading's height.
    TSeleccionImpresion sel;
    form_ = std::make_unique<TFormHorario>(medidor_);
    sel.Papel = {26, 37, 1, 10, 10, 10, 10};
    form_->Seleccion = sel;
    form_->FormCreate();
    form_->ElegirVista(VistaGrupo);
    form_->Tabla.SetDatabaseName(TablaModulo(VistaGrupo).DatabaseName());
    form_->Tabla.Open();
    form_->Construir(*form_->ConfVista);
    EXPECT_EQ(form_->QR.Preparar().Recortada, "DetailBand");
    EXPECT_TRUE(Imprimir(VistaGrupo).Recortada.empty());
}

// The character column of byte `pos` of a UTF-8 line.
int ColumnaTexto(const std::string &linea, std::size_t pos)
{
    int c = 0;
    for (std::size_t i = 0; i < pos && i < linea.size(); ++i) c += (static_cast<unsigned char>(linea[i]) & 0xC0) != 0x80;
    return c;
}

// An element the cell editor left past the cell's right edge (the group of LUIS's timetable at
// 100..140 in a cell of 92) prints in the day of its session, on paper and in the text export:
// Wednesday's 1A is not under Thursday, Friday's not right of the grid.
TEST_F(FormHorarioPrueba, UnElementoFueraDeLaCeldaSeImprimeEnSuDia)
{
    TConfHorario &conf = ConfHorarios[2];
    ASSERT_EQ(TextoCodigo(conf.CodigoElemento[2]), "Gr");
    conf.RectElemento[2] = {100, 4, 140, 20};
    Puesta(LEN1A, Celda(2, 0));
    Puesta(LEN1A, Celda(4, 1));
    const ModeloInforme m = Solo(VistaProfe, "LUIS");
    ASSERT_FALSE(m.Vacio());
    std::vector<int> dias;
    for (const ElementoPagina &e : m.Paginas.at(0).Elementos) {
        if (e.Tipo == TipoElemento::Figura || e.Lineas.empty() || e.Lineas[0] != "1A") continue;
        int dia = -1;
        for (int d = 0; d < NumDias; ++d) {
            const TEtiquetaInforme *caja = form_->CajasDia[d];
            if (caja->Left <= e.X + e.Ancho / 2 && e.X + e.Ancho / 2 < caja->Left + caja->Width) dia = d;
        }
        dias.push_back(dia);
    }
    EXPECT_EQ(dias, (std::vector<int>{2, 4}));

    std::string error;
    ASSERT_TRUE(ExportarTexto(m, "horario.txt", medidor_, &error)) << error;
    std::ifstream f("horario.txt", std::ios::binary);
    std::vector<int> columnas;   // the day titles' first characters
    std::vector<int> enDia;
    for (std::string linea; std::getline(f, linea);) {
        if (const std::size_t l = linea.find("Lunes"); l != std::string::npos) {
            columnas.clear();
            for (const char *dia : {"Lunes", "Martes", "rcoles", "Jueves", "Viernes"})
                columnas.push_back(ColumnaTexto(linea, linea.find(dia)));
            columnas[2] -= 3;   // "Mi\xC3\xA9rcoles" begins three characters before "rcoles"
            continue;
        }
        if (columnas.size() != 5) continue;
        for (std::size_t p = linea.find("1A"); p != std::string::npos; p = linea.find("1A", p + 1)) {
            const int c = ColumnaTexto(linea, p);
            const int ancho = columnas[1] - columnas[0];
            enDia.push_back(c < columnas[0] ? -1 : (c - columnas[0]) / ancho);
        }
    }
    EXPECT_EQ(enDia, (std::vector<int>{2, 4}));
}

// A timetable wider than the page goes on in day bands: every day of every hour prints once,
// inside the page and under its own day's title, for a group, a teacher and a room, on an
// upright and a lying sheet, with the smallest and the largest fonts, a wide cell and the
// default one; rows taller than a sheet holds whole never leave a row of titles at a page's
// foot without a row under it, and a page that goes on with a timetable's rows titles their days.
TEST_F(FormHorarioPrueba, UnHorarioMasAnchoQueLaHojaSigueEnBandasDeDias)
{
    // Line 0 (MAT 1A ANA AU1) on day d at hour d.
    for (int d = 0; d < NumDias; ++d) Puesta(MAT1A, Celda(d, d));
    struct Vista {
        int tipo, conf;
        const char *abrev;
    } const vistas[] = {{VistaGrupo, 0, "1A"}, {VistaProfe, 2, "ANA"}, {VistaAula, 4, "AU1"}};
    struct Caso {
        int orientacion, fuente, ancho, alto;
    } const casos[] = {{0, 8, 92, 24},  {0, 8, 260, 24},  {0, 72, 260, 24},  {1, 8, 260, 24},
                       {1, 72, 260, 24}, {1, 8, 600, 24},  {0, 72, 2000, 24}, {0, 72, 300, 150},
                       {1, 72, 300, 110}, {1, 8, 92, 150}};
    for (const Vista &v : vistas)
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(v.abrev) + (c.orientacion ? " apaisada" : " vertical") + " fuente " +
                         std::to_string(c.fuente) + " celda " + std::to_string(c.ancho) + " x " +
                         std::to_string(c.alto));
            PonerConfigPorDefecto(2);
            const char *nombres[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes"};
            for (int d = 0; d < 5; ++d) std::strcpy(NombresDias[d], nombres[d]);
            TConfHorario &conf = ConfHorarios[v.conf];
            conf.AnchoCelda = c.ancho;
            conf.AltoLinea = c.alto;
            conf.FuenteTextos.Tamano = c.fuente;
            for (TFuenteCfg &f : conf.FuenteElemento) f.Tamano = c.fuente;
            TSeleccionImpresion sel;
            sel.SoloActual = true;
            sel.Orientacion = c.orientacion;
            sel.Papel.Ancho = c.orientacion ? 297 : 210;
            sel.Papel.Alto = c.orientacion ? 210 : 297;
            const ModeloInforme m = Imprimir(v.tipo, sel, v.abrev);
            ASSERT_FALSE(m.Vacio());

            // Day titles, each with the day its text begins (they are cut to their boxes), those of
            // the heading and strips and those a further page repeats.
            struct Titulo {
                int pagina, y, x, ancho, n;
            };
            const auto diaDe = [&](std::string t) {
                t = t.substr(std::min(t.size(), t.find_first_not_of(' ')));
                int dia = -1;
                for (int d = 0; d < NumDias && t.size() >= 3; ++d)
                    if (std::string(NombresDias[d]).rfind(t, 0) == 0) dia = d;
                return dia;
            };
            std::vector<Titulo> titulos, repetidos;
            std::vector<std::pair<int, int>> horas;   // (page, top) of each hour row
            for (std::size_t p = 0; p < m.Paginas.size(); ++p) {
                const PaginaInforme &pg = m.Paginas[p];
                for (const ElementoPagina &e : pg.Elementos) {
                    const bool titulo = e.NombreImprimible == "TituloDia", repetido = e.NombreImprimible == "TituloDiaPagina";
                    if (titulo || repetido)
                        (titulo ? titulos : repetidos).push_back({int(p), e.Y, e.X, e.Ancho, diaDe(e.Lineas.at(0))});
                    if (e.NombreImprimible == "LabelHora") horas.push_back({int(p), e.Y});
                    // Nothing of the timetable lies past the sheet's edge.
                    if ((e.Banda == TipoBanda::SubDetalle || titulo || repetido) && e.NombreImprimible != "MemoComent") {
                        EXPECT_LE(e.X + e.Ancho, pg.AnchoPixeles()) << e.NombreImprimible << " at " << e.X;
                    }
                }
            }
            ASSERT_EQ(titulos.size(), std::size_t(NumDias)) << "every day titled once";
            std::vector<int> titulados;
            for (const Titulo &t : titulos) titulados.push_back(t.n);
            EXPECT_EQ(titulados, (std::vector<int>{0, 1, 2, 3, 4}));
            EXPECT_EQ(horas.size() % 6, 0u);
            for (const Titulo &t : titulos)
                EXPECT_TRUE(std::any_of(horas.begin(), horas.end(), [&](const auto &h) {
                    return h.first == t.pagina && h.second > t.y;
                })) << "day " << t.n << " titled at the foot of page " << t.pagina + 1;
            titulos.insert(titulos.end(), repetidos.begin(), repetidos.end());
            // The subject shows in every view's cell; its day is that of the day title over it, on
            // the nearest row of titles above it on its page, whose box holds its left.
            const std::string leccion = "MAT";
            std::vector<int> dias;
            for (std::size_t p = 0; p < m.Paginas.size(); ++p)
                for (const ElementoPagina &e : m.Paginas[p].Elementos) {
                    if (e.Tipo == TipoElemento::Figura || e.Lineas.empty() || e.Lineas[0] != leccion) continue;
                    // Its row's hour, and the title over it.
                    int hora = -1, arriba = -1;
                    for (std::size_t k = 0; k < horas.size(); ++k)
                        if (horas[k].first == int(p) && horas[k].second <= e.Y) hora = int(k % 6);
                    for (const Titulo &t : titulos)
                        if (t.pagina == int(p) && t.y < e.Y) arriba = std::max(arriba, t.y);
                    int dia = -1;
                    for (const Titulo &t : titulos)
                        if (t.pagina == int(p) && t.y == arriba && t.x - 3 <= e.X && e.X < t.x + t.ancho) dia = t.n;
                    EXPECT_EQ(dia, hora) << "the lesson of hour " << hora << " lies under day " << dia;
                    dias.push_back(dia);
                }
            std::sort(dias.begin(), dias.end());
            EXPECT_EQ(dias, (std::vector<int>{0, 1, 2, 3, 4}));
        }
}

// Saved as a sheet (CSV, and the worksheet every other spreadsheet format writes), a timetable
// printed in strips of days keeps each lesson in the column of its own day's title: the lesson
// of day d at hour d+1 has day d's name as the nearest day name above it in its column.
TEST_F(FormHorarioPrueba, EnLaHojaCadaLeccionQuedaBajoSuDiaTambienEnBandas)
{
    for (int d = 0; d < NumDias; ++d) Puesta(MAT1A, Celda(d, d));
    const std::vector<std::string> nombres = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes"};
    struct Caso {
        int tipo, conf;
        const char *abrev;
        int ancho;
    } const casos[] = {{VistaGrupo, 0, "1A", 92}, {VistaGrupo, 0, "1A", 260}, {VistaProfe, 2, "ANA", 300},
                       {VistaAula, 4, "AU1", 400}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.abrev) + " celda " + std::to_string(c.ancho));
        ConfHorarios[c.conf].AnchoCelda = c.ancho;
        const ModeloInforme m = Solo(c.tipo, c.abrev);
        ASSERT_FALSE(m.Vacio());
        // The sheet as rows of texts, from the worksheet and from the CSV file.
        std::vector<std::vector<std::string>> hoja;
        const HojaExportada h = HojaDeModelo(m);
        for (const CeldaHoja &x : h.Celdas) {
            if (static_cast<int>(hoja.size()) <= x.Fila) hoja.resize(x.Fila + 1);
            if (static_cast<int>(hoja[x.Fila].size()) <= x.Columna) hoja[x.Fila].resize(x.Columna + 1);
            hoja[x.Fila][x.Columna] = x.Texto;
        }
        std::string error;
        ASSERT_TRUE(ExportarCsv(m, "horario.csv", &error)) << error;
        for (const auto &[fuente, filas] : {std::pair{"hoja", hoja}, std::pair{"csv", FilasCsv("horario.csv")}}) {
            SCOPED_TRACE(fuente);
            std::vector<int> dias;
            for (std::size_t f = 0; f < filas.size(); ++f)
                for (std::size_t col = 0; col < filas[f].size(); ++col) {
                    if (filas[f][col].rfind("MAT", 0) != 0) continue;
                    int hora = -1;
                    for (std::size_t k = 0; k < col; ++k)
                        if (filas[f][k].size() == 1 && filas[f][k][0] >= '1' && filas[f][k][0] <= '6') hora = filas[f][k][0] - '1';
                    int dia = -1;
                    for (std::size_t a = f; a-- > 0 && dia < 0;) {
                        if (col >= filas[a].size()) continue;
                        // The worksheet holds cp1252 texts, the CSV file UTF-8.
                        const std::string &t = filas[a][col];
                        for (std::size_t d = 0; d < nombres.size(); ++d)
                            if (t == nombres[d] || t == texto::Cp1252AUtf8(nombres[d])) dia = static_cast<int>(d);
                    }
                    EXPECT_EQ(dia, hora) << "row " << f << " column " << col;
                    dias.push_back(dia);
                }
            std::sort(dias.begin(), dias.end());
            EXPECT_EQ(dias, (std::vector<int>{0, 1, 2, 3, 4}));
        }
    }
}

// A measure whose text file characters are wider than the print's letters, as the text export's
// font is beside the report's on a real screen: a title or a cell's texts that fit their box on
// paper take more characters than their box in the text file.
class MedidorExportacionAncha : public MedidorFijo {
public:
    int Ancho(const FuenteInforme &f, const std::string &t) override
    {
        return f.Name == FuenteExportacion().Name ? static_cast<int>(t.size()) * 9 : MedidorFijo::Ancho(f, t);
    }
};

// Narrow cells saved as text keep every lesson under its day: the day titles and the cells'
// texts, wider in the file than on paper, never carry a lesson under the next day, whatever the
// view and the cell width.
TEST_F(FormHorarioPrueba, EnElTextoCadaLeccionQuedaBajoSuDia)
{
    for (int d = 0; d < NumDias; ++d) Puesta(MAT1A, Celda(d, d));
    MedidorExportacionAncha ancha;
    struct Caso {
        int tipo, conf;
        const char *abrev;
        int ancho;
        MedidorTexto *medidor;
    } const casos[] = {{VistaGrupo, 0, "1A", 40, &ancha},  {VistaProfe, 2, "ANA", 30, &ancha},
                       {VistaAula, 4, "AU1", 40, &ancha},  {VistaGrupo, 0, "1A", 20, &medidor_},
                       {VistaAula, 4, "AU1", 24, &medidor_}, {VistaGrupo, 0, "1A", 92, &ancha}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.abrev) + " celda " + std::to_string(c.ancho) +
                     (c.medidor == &ancha ? " letra ancha" : ""));
        ConfHorarios[c.conf].AnchoCelda = c.ancho;
        const ModeloInforme m = Solo(c.tipo, c.abrev);
        ASSERT_FALSE(m.Vacio());
        // The day titles as printed (cut to their boxes), UTF-8.
        std::vector<std::string> titulos = TextosDe(m, "TituloDia");
        ASSERT_EQ(titulos.size(), std::size_t(NumDias));
        for (std::string &t : titulos) t = texto::Cp1252AUtf8(t.substr(t.find_first_not_of(' ')));
        std::string error;
        ASSERT_TRUE(ExportarTexto(m, "horario.txt", *c.medidor, &error)) << error;
        std::ifstream f("horario.txt", std::ios::binary);
        std::vector<int> columnas;   // the day titles' first characters on the last titles' line
        std::vector<int> dias;
        int hora = -1;
        for (std::string linea; std::getline(f, linea);) {
            if (linea.find(titulos[0]) != std::string::npos) {
                columnas.clear();
                std::size_t desde = 0;
                for (const std::string &t : titulos) {
                    const std::size_t p = linea.find(t, desde);
                    ASSERT_NE(p, std::string::npos) << t << " in " << linea;
                    columnas.push_back(ColumnaTexto(linea, p));
                    desde = p + t.size();
                }
                continue;
            }
            if (columnas.empty()) continue;
            // The hour of a row: the number at the start of its line or of the last line above.
            if (!linea.empty() && linea[0] >= '1' && linea[0] <= '9') hora = std::atoi(linea.c_str()) - 1;
            const std::size_t p = linea.find("MAT");
            if (p == std::string::npos) continue;
            const int c = ColumnaTexto(linea, p);
            int dia = -1;
            for (int d = 0; d < NumDias; ++d)
                if (columnas[d] <= c) dia = d;
            EXPECT_EQ(dia, hora) << linea;
            dias.push_back(dia);
        }
        EXPECT_EQ(dias.size(), std::size_t(NumDias));
    }
}

TEST_F(FormHorarioPrueba, RegistroSinEntidadImprimeSuCabeceraConCeldasVacias)
{
    Puesta(MAT1B, Celda(0, 0));
    std::strcpy(Grupos[G1B].ABREV, "ZZ");   // the table still says 1B
    const ModeloInforme m = Solo(VistaGrupo, "1B");
    ASSERT_EQ(m.Paginas.size(), 1u);
    EXPECT_EQ(TextosDe(m, "ExprAbrev"), std::vector<std::string>{"1B"});
    EXPECT_EQ(Cuenta(m.Paginas[0], "MAT"), 0);
    EXPECT_EQ(TextosDe(m, "LabelHora").size(), 6u);
}

} // namespace
