// The report of all timetables laid out over the tiny school: strips across pages with their
// captions, the selection of rows, the hours held within the day, half-hour boxes merged or
// split, the draft look, pages too narrow or very wide, and views without rows.

#include "informes/FormHorarios.h"
#include "comun/carpeta_temporal.h"
#include "plataforma/exportar.h"
#include "soluciones/vista.h"

#include "prueba_impresion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace escuela;

class FormHorariosPrueba : public PruebaImpresion {
protected:
    // A report of the view over every entity slot in order, on a page `ancho` mm wide without
    // margins, laid out.
    ModeloInforme Imprimir(int tipo, TSeleccionImpresion sel = {}, double ancho = 297)
    {
        form_ = std::make_unique<TFormHorarios>(medidor_);
        sel.Papel.Ancho = static_cast<float>(ancho);
        sel.Papel.Alto = 297;
        sel.Papel.MargenIzq = sel.Papel.MargenDer = sel.Papel.MargenSup = sel.Papel.MargenInf = 0;
        form_->Seleccion = sel;
        form_->FormCreate();
        form_->ElegirVista(tipo);
        if (llenarFilas_) {
            NumFilasVista = CuentaRecursos(form_->Recursos);
            for (int i = 0; i < NumFilasVista; ++i) FilasVista[i] = i;
        }
        form_->Construir(*form_->ConfVista);
        return form_->QR.Preparar();
    }

    std::unique_ptr<TFormHorarios> form_;
    bool llenarFilas_ = true;
    CarpetaTemporal carpeta_;
};

TEST_F(FormHorariosPrueba, UnaSemanaQueNoCabeSeImprimeEnTirasConElJuevesOtraVez)
{
    // 5 days of 8 hours; names 20 pixels wide and cells 20 wide on a band of 624 pixels: 30
    // columns per strip, so two strips.
    NumHoras = 8;
    ConfHorarios[1].HoraHasta = 8;
    ConfHorarios[1].AnchoCelda = 16;
    TSeleccionImpresion sel;
    sel.HorarioDesde = sel.HorarioHasta = 2;   // counted again in each strip
    const ModeloInforme m = Imprimir(VistaGrupos, sel, 165);
    ASSERT_EQ(form_->CeldasPorFila, 30);
    ASSERT_EQ(m.Paginas.size(), 2u);
    const PaginaInforme &p1 = m.Paginas[0], &p2 = m.Paginas[1];
    for (const char *d : {" Lunes", " Martes", " Mi\xE9rcoles", " Jueves"}) EXPECT_EQ(Cuenta(p1, d), 1) << d;
    EXPECT_EQ(Cuenta(p1, " Viernes"), 0);
    EXPECT_EQ(Cuenta(p2, " Lunes"), 0);
    EXPECT_EQ(Cuenta(p2, " Jueves"), 1);
    EXPECT_EQ(Cuenta(p2, " Viernes"), 1);
    // Thursday's hours 7 and 8 open the second strip, at its first column.
    const ElementoPagina *jueves = Elemento(p2, " Jueves");
    ASSERT_NE(jueves, nullptr);
    EXPECT_EQ(jueves->X, 22);
    EXPECT_EQ(Elemento(p2, " 7")->X, 22);
    // Ten hour captions (Thursday 7, 8 and Friday 1 to 8); the 20 columns after Friday have none.
    int horas = 0;
    for (const ElementoPagina &e : p2.Elementos)
        if (e.Banda == TipoBanda::CabeceraPagina && e.Lineas.size() == 1 && e.Lineas[0].size() == 2 &&
            e.Lineas[0][0] == ' ' && e.Lineas[0][1] >= '1' && e.Lineas[0][1] <= '8')
            ++horas;
    EXPECT_EQ(horas, 10);
    EXPECT_EQ(TextosDe(m, "LabNombreST"), (std::vector<std::string>{" 1B", " 1B"}));
    EXPECT_EQ(Textos(p1, "LabTitulo"), std::vector<std::string>{"HORARIO x GRUPO"});
}

TEST_F(FormHorariosPrueba, LasCajasDeLineaNoTapanElMarcoDeLaCelda)
{
    // In draft and in colour every filled line box lies inside its cell's frame.
    Puesta(MAT1A, Celda(0, 0));
    for (const int borrador : {1, 0}) {
        SCOPED_TRACE(borrador);
        ConfHorarios[1].Borrador = static_cast<unsigned char>(borrador);
        ConfHorarios[1].DibujarLineas = 1;
        const ModeloInforme m = Imprimir(VistaGrupos);
        std::vector<const ElementoPagina *> marcos, cajas;
        for (const ElementoPagina &e : m.Paginas.at(0).Elementos)
            if (e.Tipo == TipoElemento::Figura && e.Banda == TipoBanda::Detalle)
                (e.Pluma == TEstiloPluma::Transparente ? cajas : marcos).push_back(&e);
        ASSERT_FALSE(marcos.empty());
        ASSERT_FALSE(cajas.empty());
        for (const ElementoPagina *c : cajas) {
            const auto marco = std::find_if(marcos.begin(), marcos.end(), [c](const ElementoPagina *f) {
                return f->X <= c->X && c->X < f->X + f->Ancho && f->Y <= c->Y && c->Y < f->Y + f->Alto;
            });
            ASSERT_NE(marco, marcos.end());
            const ElementoPagina &f = **marco;
            EXPECT_LE(c->X + c->Ancho, f.X + f.Ancho - f.AnchoPluma) << c->X;
            EXPECT_GE(c->X, f.X + f.AnchoPluma);
        }
    }
}

// An element the cell editor left past the cell's right edge (the teacher of the groups' cells
// at 100..140 in a cell of 92) prints in the cell of its hour: Wednesday's last hour is not
// printed under Thursday's first, nor the week's last right of the grid.
TEST_F(FormHorariosPrueba, UnElementoFueraDeLaCeldaSeImprimeEnSuHora)
{
    TConfHorario &conf = ConfHorarios[1];
    ASSERT_EQ(TextoCodigo(conf.CodigoElemento[1]), "Pr4");
    conf.RectElemento[1] = {100, 4, 140, 20};
    Puesta(MAT1A, Celda(2, 5));
    Puesta(MAT1A, Celda(4, 5));
    const ModeloInforme m = Imprimir(VistaGrupos, {}, 1000);   // the week in one strip
    ASSERT_FALSE(m.Vacio());
    ASSERT_EQ(form_->NumPasadas, 1);
    std::vector<int> columnas;
    for (const ElementoPagina &e : m.Paginas.at(0).Elementos) {
        if (e.Tipo == TipoElemento::Figura || e.Lineas.empty() || e.Lineas[0] != "ANA") continue;
        int columna = -1;
        for (int j = 0; j < form_->CeldasPorFila; ++j) {
            const TFiguraInforme *celda = form_->FormasCelda[j][0];
            if (celda->Left <= e.X + e.Ancho / 2 && e.X + e.Ancho / 2 < celda->Left + celda->Width) columna = j;
        }
        columnas.push_back(columna);
    }
    EXPECT_EQ(columnas, (std::vector<int>{2 * NumHoras + 5, 4 * NumHoras + 5}));
}

// The day and hour titles over the cells, and the names beside them, are as tall as their
// text: no title is cut at the foot of its box, in colour or in draft.
TEST_F(FormHorariosPrueba, LosTitulosDeDiasYHorasCabenEnSusCajas)
{
    for (const unsigned char borrador : {0, 1}) {
        ConfHorarios[1].Borrador = borrador;
        const ModeloInforme m = Imprimir(VistaGrupos);
        ASSERT_FALSE(m.Paginas.empty());
        int titulos = 0;
        for (const ElementoPagina &e : m.Paginas.front().Elementos) {
            if (e.Tipo == TipoElemento::Figura || e.Lineas.empty() || e.Lineas[0].find_first_not_of(' ') == std::string::npos)
                continue;
            EXPECT_LE(e.AltoLinea * static_cast<int>(e.Lineas.size()), e.Alto)
                << "\"" << e.Lineas[0] << "\" (" << e.NombreImprimible << ") is cut, draft " << int(borrador);
            ++titulos;
        }
        EXPECT_GT(titulos, 5);
    }
}

TEST_F(FormHorariosPrueba, LaSeleccionDecideQueFilasSeImprimen)
{
    ConfHorarios[1].AnchoCelda = ConfHorarios[3].AnchoCelda = 16;   // the week in one strip
    for (const char *g : {"2B", "A", "1", "1a"}) NuevoGrupo(g, "ESO", "1", "A");
    std::strcpy(Profes[ANA].DEPART, "CIENCIAS");
    std::strcpy(Profes[EVA].DEPART, "Ciencias");
    std::strcpy(Profes[LUIS].DEPART, "LETRAS");
    std::strcpy(Profes[ANA].NOMBRE, "Ana");
    std::strcpy(Profes[LUIS].NOMBRE, "Luis");
    std::strcpy(Profes[EVA].NOMBRE, "Eva");
    struct Caso {
        const char *descripcion;
        int tipo;
        int desde, hasta;
        const char *lista, *depart;
        std::vector<std::string> nombres;
    } const casos[] = {
        {"rango de 3 a 5 sobre la lista", VistaGrupos, 3, 5, ",1A,", "", {" 2B", " A", " 1"}},
        {"lista con mayusculas exactas", VistaGrupos, 0, 0, ",1A,2B,", "", {" 1A", " 2B"}},
        {"un solo extremo no es rango", VistaGrupos, 3, 0, ",1a,", "", {" 1a"}},
        {"rango al reves no imprime nada", VistaGrupos, 5, 3, "", "", {}},
        {"departamento sin caso", VistaProfes, 0, 0, "", "ciencias", {" Ana", " Eva"}},
        {"departamento ignorado en grupos", VistaGrupos, 0, 0, "", "ciencias",
         {" 1A", " 1B", " 2B", " A", " 1", " 1a"}},
    };
    for (const Caso &c : casos) {
        TSeleccionImpresion sel;
        sel.HorarioDesde = c.desde;
        sel.HorarioHasta = c.hasta;
        sel.FiltroAbrev = c.lista;
        sel.FiltroDepart = c.depart;
        EXPECT_EQ(TextosDe(Imprimir(c.tipo, sel), "LabNombreST"), c.nombres) << c.descripcion;
    }
}

TEST_F(FormHorariosPrueba, LasHorasDeLaVistaSeSujetanAlDiaYQuedanGuardadas)
{
    ConfHorarios[1].HoraDesde = 0;
    ConfHorarios[1].HoraHasta = 25;
    ConfHorarios[1].AnchoCelda = 16;
    const ModeloInforme m = Imprimir(VistaGrupos);
    EXPECT_EQ(ConfHorarios[1].HoraDesde, 1);
    EXPECT_EQ(ConfHorarios[1].HoraHasta, NumHoras);
    ASSERT_EQ(m.Paginas.size(), 1u);
    EXPECT_EQ(Cuenta(m.Paginas[0], " 6"), 5);   // the sixth hour of every day
    EXPECT_EQ(Cuenta(m.Paginas[0], " 7"), 0);
}

TEST_F(FormHorariosPrueba, MediaHoraUnidaEnUnaCajaOPartidaEnDos)
{
    UsarMediasHoras = 1;
    ConfHorarios[1].HoraHasta = 1;   // one hour per day: Monday to Friday in five columns
    // Monday: a whole hour as two half-hour units of one ring; Tuesday: a lone first half.
    const int entera = Anillo({{MAT1A, 1, 0, 0, 2}, {MAT1A, 1, 0, 1, 2}});
    ASSERT_EQ(ColocarAnillo(entera, Celda(0, 0)), 1);
    const int media = Anillo({{LEN1A, 1}});
    ASSERT_EQ(ColocarAnillo(media, Celda(1, 0)), 1);
    llenarFilas_ = false;
    NumFilasVista = 1;
    FilasVista[0] = G1A;
    const ModeloInforme m = Imprimir(VistaGrupos);
    ASSERT_EQ(m.Paginas.size(), 1u);
    // AltoCelda = 24 x 2 lines x 2 halves + 4 = 100; a half box is 49 high, a whole one 98.
    const int x0 = form_->FormasCelda[0][0]->Left, x1 = form_->FormasCelda[1][0]->Left;
    std::vector<int> lunes, martes;
    for (const ElementoPagina &e : m.Paginas[0].Elementos) {
        if (e.Tipo != TipoElemento::Figura || e.Ancho != form_->AnchoColumna - 4) continue;
        if (e.X == x0) lunes.push_back(e.Alto);
        if (e.X == x1) martes.push_back(e.Alto);
    }
    EXPECT_EQ(lunes, std::vector<int>{98});
    EXPECT_EQ(martes, (std::vector<int>{49, 49}));
    EXPECT_EQ(Cuenta(m.Paginas[0], "MAT"), 1);
    EXPECT_EQ(Cuenta(m.Paginas[0], "LEN"), 1);
}

TEST_F(FormHorariosPrueba, BorradorEnBlancoConLineasDePuntos)
{
    Puesta(MAT1A, Celda(0, 0));
    NomAsigs[MAT].COLORFONDO = 0x00FF00;
    for (unsigned char borrador : {0, 1}) {
        ConfHorarios[1].Borrador = borrador;
        ConfHorarios[1].VerEnColor = !borrador;
        const ModeloInforme m = Imprimir(VistaGrupos);
        ASSERT_FALSE(m.Vacio());
        const PaginaInforme &p = m.Paginas[0];
        const ElementoPagina *nombre = Elemento(p, " 1A");
        ASSERT_NE(nombre, nullptr);
        EXPECT_FALSE(nombre->Transparente);
        EXPECT_EQ(nombre->ColorFondo, borrador ? 0xFFFFFF : 0xC0C0C0);
        EXPECT_EQ(Elemento(p, " Lunes")->ColorFondo, borrador ? 0xFFFFFF : 0xC0C0C0);
        bool punteada = false, verde = false;
        for (const ElementoPagina &e : p.Elementos) {
            if (e.Tipo != TipoElemento::Figura) continue;
            if (e.Ancho == form_->AnchoColumna - 4) punteada = e.Pluma == TEstiloPluma::Punteada;
            verde = verde || e.ColorBrocha == 0x00FF00;
        }
        EXPECT_EQ(punteada, borrador != 0);
        EXPECT_EQ(verde, borrador == 0);
    }
}

TEST_F(FormHorariosPrueba, CodigosDeUnCaracterDejanLasCajasSinTexto)
{
    Puesta(MAT1A, Celda(0, 0));
    for (auto &codigo : ConfHorarios[1].CodigoElemento) std::strcpy(codigo, ".");
    const ModeloInforme m = Imprimir(VistaGrupos);
    ASSERT_FALSE(m.Vacio());
    EXPECT_EQ(form_->UltimoElemento, -1);
    EXPECT_EQ(Cuenta(m.Paginas[0], "MAT"), 0);
    int cajas = 0;
    for (const ElementoPagina &e : m.Paginas[0].Elementos)
        if (e.Tipo == TipoElemento::Figura && e.Banda == TipoBanda::Detalle) ++cajas;
    EXPECT_GT(cajas, 0);
}

TEST_F(FormHorariosPrueba, PaginaDemasiadoEstrechaOMuyAncha)
{
    struct Caso {
        const char *descripcion;
        int anchoCelda;
        double anchoPapel;
        int celdas, pasadas;
        std::size_t paginas;
    } const casos[] = {
        {"ni una columna cabe", 2000, 100, 1, 30, 30},
        {"caben 200 columnas", 40, 2378, 140, 1, 1},   // 8,987 pixels of 44-pixel columns
    };
    for (const Caso &c : casos) {
        ConfHorarios[1].AnchoCelda = c.anchoCelda;
        const ModeloInforme m = Imprimir(VistaGrupos, {}, c.anchoPapel);
        EXPECT_EQ(form_->CeldasPorFila, c.celdas) << c.descripcion;
        EXPECT_EQ(form_->NumPasadas, c.pasadas) << c.descripcion;
        EXPECT_EQ(m.Paginas.size(), c.paginas) << c.descripcion;
        EXPECT_EQ(TextosDe(m, "LabNombreST").size(), 2u * c.pasadas) << c.descripcion;
    }
}

TEST_F(FormHorariosPrueba, VistaSinFilasOConFilasSinEntidad)
{
    ConfHorarios[1].AnchoCelda = 16;
    llenarFilas_ = false;
    NumFilasVista = 0;
    EXPECT_TRUE(Imprimir(VistaGrupos).Vacio());
    NumFilasVista = 3;
    FilasVista[0] = -1;
    FilasVista[1] = G1B;
    FilasVista[2] = 999;
    EXPECT_EQ(TextosDe(Imprimir(VistaGrupos), "LabNombreST"), std::vector<std::string>{" 1B"});
}

TEST_F(FormHorariosPrueba, TextoLibreDeCincoLineasEnUnaCeldaDeSiete)
{
    ConfHorarios[1].NumLineas = 7;
    ConfHorarios[1].AltoLinea = 12;
    TTextoLibre &t = Texto(0, Celda(0, 1), NINGUNO, G1A);
    for (int l = 0; l < 5; ++l) std::snprintf(t.Texto[l], sizeof t.Texto[l], "Linea%d", l);
    const ModeloInforme m = Imprimir(VistaGrupos);
    ASSERT_FALSE(m.Vacio());
    for (int l = 0; l < 5; ++l) EXPECT_EQ(Cuenta(m.Paginas[0], "Linea" + std::to_string(l)), 1) << l;
}

TEST_F(FormHorariosPrueba, GuardadosComoHojaCadaCeldaGuardaSusLineasJuntas)
{
    // A free text of two lines in 1A's second hour of Monday: one sheet cell in 1A's row; 1B's
    // row stays its own.
    ConfHorarios[1].NumLineas = 2;
    ConfHorarios[1].AnchoCelda = 16;
    TTextoLibre &t = Texto(0, Celda(0, 1), NINGUNO, G1A, NINGUNO, "Texto nueve");
    std::strcpy(t.Texto[1], "segunda l\xEDnea");
    const ModeloInforme m = Imprimir(VistaGrupos);
    ASSERT_FALSE(m.Vacio());
    std::string error;
    ASSERT_TRUE(ExportarCsv(m, carpeta_.Ruta() + "/horarios.csv", &error)) << error;
    const auto filas = FilasCsv(carpeta_.Ruta() + "/horarios.csv");
    std::size_t fila1A = filas.size(), fila1B = filas.size(), filaTexto = filas.size();
    std::string celda;
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (const std::string &c : filas[f]) {
            if (c == "1A") fila1A = f;
            if (c == "1B") fila1B = f;
            if (c.find("segunda") != std::string::npos || c.find("Texto nueve") != std::string::npos) {
                EXPECT_EQ(filaTexto, filas.size()) << "the text's lines in two cells";
                filaTexto = f;
                celda = c;
            }
        }
    ASSERT_LT(fila1A, filas.size());
    ASSERT_LT(fila1B, filas.size());
    EXPECT_EQ(celda, "Texto nueve\nsegunda l\xC3\xADnea");
    EXPECT_EQ(filaTexto, fila1A);
    EXPECT_EQ(fila1B, fila1A + 1);
}

} // namespace
