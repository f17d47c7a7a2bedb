// The templates window on a real display: a template made with "Crear Plantilla", its name
// typed into the box the button opens; its splitters come back where they were left.
#include "comun/gui/componente.h"
#include "comun/gui/usuario.h"

#include "comun/carpeta_datos.h"
#include "intercambio/gui/AnadirGrupo.h"
#include "intercambio/gui/Planti.h"
#include "principal/config.h"
#include "plataforma/campo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/teclasalavista.h"
#include "comun/gui/encolado.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "intercambio/plantillas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace usuario;

namespace {

class PlantillasEnPantalla : public PruebaCarpetaDatos {
protected:
    void TearDown() override
    {
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }
    // The current template "ESO" with the one course ESO 1 and no subject; its folder.
    std::string PlantillaConUnCurso()
    {
        EXPECT_EQ(CrearPlantilla("ESO"), 1);
        const std::string pl = CarpetaPlantilla("ESO");
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        std::strcpy(PlantillaActual, "ESO");
        return pl;
    }
    // The subjects `abrevs`, numbered 1..n, in template `pl`'s names and in its course ESO 1.
    static void LineasDePlantilla(const std::string &pl, std::initializer_list<const char *> abrevs)
    {
        int n = 0;
        for (const char *abrev : abrevs) {
            const std::string a = abrev, numero = std::to_string(++n);
            EscribirFila(pl, "NomAsgpl.dbf", {{"N", numero}, {"ABREV", a}, {"NOMBRE", "Nombre " + a}, {"POND", "1"}});
            EscribirFila(pl, "AsigCurPl.DBF", {{"N", numero}, {"NIVCUR", "ESO1"}, {"ABREV", a}, {"BLOQUE", "C"},
                                               {"NHORAS", "2"}, {"SESIONES", "11"}});
        }
    }
};

} // namespace

// The box comes up under the title "Nombre" with the keyboard in its text; the name typed and
// taken with Enter becomes the current template, listed and open.
TEST_F(PlantillasEnPantalla, UnaPlantillaNuevaSeNombraEnLaCajaDeCrearPlantilla)
{
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    ASSERT_TRUE(Alcanzable(Componente<QPushButton>(v, "BCrearPlantilla")));
    QString titulo;
    bool escrito = false;
    AlAbrirse caja([&](QWidget *d) {
        titulo = d->windowTitle();
        ASSERT_NE(EsperarFocoEn<QLineEdit>(), nullptr) << "the keyboard is not in the box";
        ASSERT_TRUE(Teclear(QStringLiteral("ESO")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
        escrito = true;
    });
    Clic(Componente<QPushButton>(v, "BCrearPlantilla"));
    ASSERT_TRUE(EsperarQue([&] { return escrito && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(titulo.toStdString(), "Nombre");
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->currentText().toStdString(), "ESO");
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->count(), 1);
    EXPECT_STREQ(PlantillaActual, "ESO");
    EXPECT_TRUE(Componente<QTabWidget>(v, "PageControl1")->isEnabled());
    EXPECT_TRUE(dm_->TablaNomAsgPl.Active());
}

namespace {

struct PrimeraLinea {
    const char *nombre;
    const char *pagina;    // the tab the grid stands on
    const char *rejilla;
};

class PrimeraLineaDePlantillaVacia : public PlantillasEnPantalla,
                                     public ::testing::WithParamInterface<PrimeraLinea> {};

} // namespace

// The first line typed into an empty template is line 1, whatever line the data set's own grids
// last stood on: the number shown and the number stored.
TEST_P(PrimeraLineaDePlantillaVacia, EsLaLineaUno)
{
    const PrimeraLinea &c = GetParam();
    PlantillaConUnCurso();
    dm_->NNuevaLinea = 2184;   // where the data set's subject lines were left
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(v, "PageControl1"), QString::fromLatin1(c.pagina)));
    auto *rejilla = Componente<RejillaDatos>(v, c.rejilla);
    ASSERT_EQ(rejilla->model()->rowCount(), 0);
    Clic(rejilla->viewport());
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Tecla(Qt::Key_Up));   // leaving the cell, as a user does
    TTabla &t = *rejilla->Tabla();
    ASSERT_EQ(rejilla->model()->rowCount(), 1);
    EXPECT_EQ(TextoCelda(rejilla, 0, t.FieldByName(campo::ABREV)->Index()).toStdString(), "MAT");
    EXPECT_EQ(TextoCelda(rejilla, 0, t.FieldByName(campo::N)->Index()).toStdString(), "1");
    ASSERT_TRUE(t.State() == dsBrowse || t.Post());
    t.First();
    EXPECT_EQ(t.FieldByName(campo::N)->AsInteger(), 1);
}

INSTANTIATE_TEST_SUITE_P(, PrimeraLineaDePlantillaVacia,
                         ::testing::Values(PrimeraLinea{"Nombres", "Nombres de asignaturas", "DBGridNomAsgPl"},
                                           PrimeraLinea{"Cursos", "Cursos", "DBGridAsigCurPl"}),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {

struct CursoConOptativas {
    const char *nombre;
    const char *bloques;       // the block of each of the course's subjects A, B, C
    int optativas;             // the rows "Optativas" shows
};

class OptativasDeAnadirGrupo : public PlantillasEnPantalla,
                               public ::testing::WithParamInterface<CursoConOptativas> {};

} // namespace

// "Optativas" lists the course's optional subjects and nothing else: no blank rows, and no row
// highlighted where there is none; moving them all to the group empties it.
TEST_P(OptativasDeAnadirGrupo, MuestraSoloLasOptativasDelCurso)
{
    const CursoConOptativas &c = GetParam();
    const std::string pl = PlantillaConUnCurso();
    for (int i = 0; i < 3; ++i) {
        const std::string a(1, char('A' + i));
        EscribirFila(pl, "AsigCurPl.DBF", {{"NIVCUR", "ESO1"}, {"ABREV", a}, {"BLOQUE", std::string(1, c.bloques[i])}, {"NHORAS", "2"}});
        EscribirFila(pl, "NomAsgpl.dbf", {{"ABREV", a}, {"NOMBRE", "Nombre " + a}});
    }
    TFormAnadirGrupo d;
    ASSERT_TRUE(Mostrar(&d));
    Clic(Componente<QLineEdit>(d, "EdGrupo"));
    ASSERT_TRUE(Teclear(QStringLiteral("A")));
    auto *optativas = Componente<QTableWidget>(d, "SGOptativas");
    const auto filas = [&] {
        QStringList l;
        for (int f = 0; f < optativas->rowCount(); ++f) l << TextoCelda(optativas, f, 0);
        return l;
    };
    EXPECT_EQ(optativas->rowCount(), c.optativas) << filas().join(u',').toStdString();
    EXPECT_FALSE(filas().contains(QString())) << "a blank row";
    if (c.optativas == 0) {
        EXPECT_TRUE(optativas->selectedItems().isEmpty());
    }
    Clic(Componente<QToolButton>(d, "SBDerTodo"));
    EXPECT_EQ(optativas->rowCount(), 0) << filas().join(u',').toStdString();
    EXPECT_TRUE(optativas->selectedItems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, OptativasDeAnadirGrupo,
                         ::testing::Values(CursoConOptativas{"SinOptativas", "CCC", 0},
                                           CursoConOptativas{"UnaOptativa", "COC", 1},
                                           CursoConOptativas{"TodasOptativas", "OOO", 3}),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {

struct TabDeLinea {
    const char *nombre;
    const char *pagina;    // the tab the grid stands on
    const char *rejilla;
    const char *campo;     // the column typed into before the Tabs
    const char *valor;
};

class TabAlFinDeLineaDePlantilla : public PlantillasEnPantalla,
                                   public ::testing::WithParamInterface<TabDeLinea> {};

} // namespace

// A value typed on a template's first line, then Tab after Tab to the line's end and past it:
// the next line's first column to type into (the abbreviation, not the line number) is current,
// the value stays on the line left, and what is typed next goes into the line arrived at.
TEST_P(TabAlFinDeLineaDePlantilla, SigueEnLaLineaSiguienteYGuardaLoTecleado)
{
    const TabDeLinea &c = GetParam();
    LineasDePlantilla(PlantillaConUnCurso(), {"LEN", "MAT"});
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(v, "PageControl1"), QString::fromLatin1(c.pagina)));
    auto *g = Componente<RejillaDatos>(v, c.rejilla);
    ASSERT_EQ(g->model()->rowCount(), 2);
    TTabla &t = *g->Tabla();
    const int tecleada = t.FieldByName(c.campo)->Index(), abrev = t.FieldByName(campo::ABREV)->Index();

    ClicCelda(g, 0, tecleada);
    ASSERT_TRUE(Teclear(QString::fromLatin1(c.valor)));
    for (int i = 0; i < g->model()->columnCount() && g->currentIndex().row() == 0; ++i) ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_EQ(g->currentIndex().row(), 1) << "Tab did not go past the line's end";
    EXPECT_EQ(g->model()->headerData(g->currentIndex().column(), Qt::Horizontal).toString().toStdString(),
              g->model()->headerData(abrev, Qt::Horizontal).toString().toStdString())
        << "the next line starts elsewhere";
    EXPECT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(TextoCelda(g, 0, tecleada).toStdString(), c.valor) << "the line left lost what was typed";
    QWidget *foco = Foco();
    EXPECT_TRUE(foco == g || (foco && g->isAncestorOf(foco))) << "the keys left the grid";

    ASSERT_TRUE(Teclear(QStringLiteral("ING")));
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    EXPECT_EQ(TextoCelda(g, 1, abrev).toStdString(), "ING") << "what was typed next went elsewhere";
    EXPECT_EQ(TextoCelda(g, 0, tecleada).toStdString(), c.valor);
}

INSTANTIATE_TEST_SUITE_P(, TabAlFinDeLineaDePlantilla,
                         ::testing::Values(TabDeLinea{"NombresNombre", "Nombres de asignaturas", "DBGridNomAsgPl",
                                                      campo::NOMBRE, "Fisica"},
                                           TabDeLinea{"NombresPond", "Nombres de asignaturas", "DBGridNomAsgPl",
                                                      campo::POND, "4"},
                                           TabDeLinea{"CursosHoras", "Cursos", "DBGridAsigCurPl", campo::NHORAS, "3"},
                                           TabDeLinea{"CursosSesiones", "Cursos", "DBGridAsigCurPl", campo::SESIONES,
                                                      "21"}),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// What the user does with the templates window's splitters before leaving it by "Salir".
struct DivisoresDePlantilla {
    const char *nombre;
    const char *pagina;      // the page visited ("" for none: the window opens on its names)
    const char *divisor;     // the splitter dragged there (nullptr for none)
    int posicion;            // where it is left: the first pane's size
};

void PrintTo(const DivisoresDePlantilla &c, std::ostream *os) { *os << c.nombre; }

class DivisoresComoSeDejan : public PlantillasEnPantalla,
                             public ::testing::WithParamInterface<DivisoresDePlantilla> {
protected:
    static int Posicion(const TMarcoPlanti &v, const char *divisor)
    {
        return Componente<QSplitter>(v, divisor)->sizes().value(0);
    }
    // The window shown, `pagina` visited, then left by "Salir" and freed, as the menu does.
    static void AbrirYSalir(const char *pagina, const std::function<void(TMarcoPlanti &)> &hacer)
    {
        auto v = std::make_unique<TMarcoPlanti>();
        ASSERT_TRUE(Mostrar(v.get(), {1000, 600}));
        if (*pagina) ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*v, "PageControl1"), QString::fromLatin1(pagina)));
        hacer(*v);
        Clic(Componente<QPushButton>(*v, "BSalir"));
        ASSERT_TRUE(EsperarQue([&] { return !v->isVisible(); }));
        v.reset();
    }
};

} // namespace

// Each splitter comes back where the user left it, whether its page was visited or not: the next
// opening shows it there.
TEST_P(DivisoresComoSeDejan, VuelvenDondeSeDejaron)
{
    const DivisoresDePlantilla &c = GetParam();
    PlantillaConUnCurso();
    PosSplitNomAsgPl = 300;
    PosSplitCursosPl = 320;
    int nombres = 300, cursos = 320;
    if (c.divisor) (std::strcmp(c.divisor, "SplitNomAsgPl") == 0 ? nombres : cursos) = c.posicion;

    ASSERT_NO_FATAL_FAILURE(AbrirYSalir(c.pagina, [&](TMarcoPlanti &v) {
        if (!c.divisor) return;
        auto *d = Componente<QSplitter>(v, c.divisor);
        const QPoint desde = d->handle(1)->geometry().center();
        const int paso = c.posicion - d->sizes().value(0);
        Arrastrar(d, desde, d->orientation() == Qt::Horizontal ? desde + QPoint(paso, 0) : desde + QPoint(0, paso));
        ASSERT_TRUE(EsperarQue([&] { return Posicion(v, c.divisor) == c.posicion; }))
            << "the splitter was dragged to " << Posicion(v, c.divisor);
    }));
    EXPECT_EQ(PosSplitNomAsgPl, nombres);
    EXPECT_EQ(PosSplitCursosPl, cursos);

    // Opened again: each page shows its splitter there.
    ASSERT_NO_FATAL_FAILURE(AbrirYSalir("", [&](TMarcoPlanti &v) {
        EXPECT_EQ(Posicion(v, "SplitNomAsgPl"), nombres);
        ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(v, "PageControl1"), QStringLiteral("Cursos")));
        EXPECT_EQ(Posicion(v, "SplitCursosPl"), cursos);
    }));
}

INSTANTIATE_TEST_SUITE_P(Separadores, DivisoresComoSeDejan,
                         ::testing::Values(DivisoresDePlantilla{"SinTocar", "", nullptr, 0},
                                           DivisoresDePlantilla{"CursosVisitados", "Cursos", nullptr, 0},
                                           DivisoresDePlantilla{"NombresArrastrado", "", "SplitNomAsgPl", 420},
                                           DivisoresDePlantilla{"CursosArrastrado", "Cursos", "SplitCursosPl", 250}),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// A line added to a template's grid of two lines, LEN (1) and MAT (2).
struct LineaAnadidaDePlantilla {
    const char *nombre;
    const char *pagina;    // the tab the grid stands on
    const char *rejilla;
    int fila;              // the line clicked before the key
    Qt::Key tecla;         // Down (at the last line) or Insert
    int nueva;             // the row the new line opens at
    Qt::Key salida;        // the key that leaves it for another line
};

class LineaAnadidaAPlantilla : public PlantillasEnPantalla,
                               public ::testing::WithParamInterface<LineaAnadidaDePlantilla> {};

} // namespace

// ING typed into a line opened by Down at the last line or by Insert, then left by Up or Down: the lines
// stay where the user saw them, each shows its own number, 1 to n from the top, and the
// template's table stores those numbers, one line each.
TEST_P(LineaAnadidaAPlantilla, CadaLineaTieneSuNumero)
{
    const LineaAnadidaDePlantilla &c = GetParam();
    const std::string pl = PlantillaConUnCurso();
    LineasDePlantilla(pl, {"LEN", "MAT"});
    EscribirFila(pl, "NomAsgpl.dbf", {{"N", "3"}, {"ABREV", "ING"}, {"NOMBRE", "Nombre ING"}, {"POND", "1"}});
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(v, "PageControl1"), QString::fromLatin1(c.pagina)));
    auto *g = Componente<RejillaDatos>(v, c.rejilla);
    TTabla &t = *g->Tabla();
    const bool nombres = &t == &dm_->TablaNomAsgPl;
    const int lineas = nombres ? 3 : 2;
    ASSERT_EQ(g->model()->rowCount(), lineas);
    const int abrev = t.FieldByName(campo::ABREV)->Index(), num = t.FieldByName(campo::N)->Index();

    ClicCelda(g, c.fila, abrev);
    ASSERT_TRUE(Tecla(c.tecla));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == lineas + 1; })) << "no new line";
    const int nueva = g->currentIndex().row();
    EXPECT_EQ(nueva, c.nueva) << "the new line opened elsewhere";
    QStringList esperadas;
    for (int f = 0; f < lineas + 1; ++f)
        if (f != nueva) esperadas << TextoCelda(g, f, abrev).trimmed();
    esperadas.insert(nueva, QString::fromLatin1(nombres ? "FIS" : "ING"));
    ASSERT_TRUE(Teclear(QString::fromLatin1(nombres ? "FIS" : "ING")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Tecla(c.salida));
    ASSERT_TRUE(EsperarLoEncolado());
    EXPECT_NE(g->currentIndex().row(), nueva) << "the key did not leave the new line";

    QStringList vistas, numeros;
    for (int f = 0; f < g->model()->rowCount(); ++f) {
        vistas << TextoCelda(g, f, abrev).trimmed();
        numeros << TextoCelda(g, f, num).trimmed();
    }
    EXPECT_EQ(vistas.join(u',').toStdString(), esperadas.join(u',').toStdString()) << "a line moved from where it was typed";
    QStringList uno_a_n;
    for (int n = 1; n <= lineas + 1; ++n) uno_a_n << QString::number(n);
    EXPECT_EQ(numeros.join(u',').toStdString(), uno_a_n.join(u',').toStdString()) << "the numbers shown";

    // The numbers stored: every line its own.
    ASSERT_TRUE(t.State() == dsBrowse || t.Post());
    std::vector<int> guardados;
    for (t.First(); !t.Eof(); t.Next()) guardados.push_back(t.FieldByName(campo::N)->AsInteger());
    std::sort(guardados.begin(), guardados.end());
    std::vector<int> esperados(lineas + 1);
    for (int n = 0; n <= lineas; ++n) esperados[n] = n + 1;
    EXPECT_EQ(guardados, esperados) << "the numbers stored";
}

INSTANTIATE_TEST_SUITE_P(
    , LineaAnadidaAPlantilla,
    ::testing::Values(
        LineaAnadidaDePlantilla{"CursosAbajoEnLaUltima", "Cursos", "DBGridAsigCurPl", 1, Qt::Key_Down, 2, Qt::Key_Up},
        LineaAnadidaDePlantilla{"CursosInsertarEnLaUltima", "Cursos", "DBGridAsigCurPl", 1, Qt::Key_Insert, 1, Qt::Key_Up},
        LineaAnadidaDePlantilla{"CursosInsertarEnLaPrimera", "Cursos", "DBGridAsigCurPl", 0, Qt::Key_Insert, 0, Qt::Key_Down},
        LineaAnadidaDePlantilla{"NombresInsertarEnLaPrimera", "Nombres de asignaturas", "DBGridNomAsgPl", 0, Qt::Key_Insert, 0,
                                Qt::Key_Down}),
    [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// A line suppressed from a template's grid of three lines, LEN (1), MAT (2) and ING (3).
struct LineaSuprimida {
    const char *nombre;
    const char *pagina;    // the tab the grid stands on
    const char *rejilla;
    int fila;              // the line clicked before Ctrl+S
};

class LineaSuprimidaDePlantilla : public PlantillasEnPantalla, public ::testing::WithParamInterface<LineaSuprimida> {};

} // namespace

// The line clicked suppressed by Ctrl+S: the lines left show and store 1 to n, without a gap.
TEST_P(LineaSuprimidaDePlantilla, LasDemasSeNumeranSinHueco)
{
    const LineaSuprimida &c = GetParam();
    LineasDePlantilla(PlantillaConUnCurso(), {"LEN", "MAT", "ING"});
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(v, "PageControl1"), QString::fromLatin1(c.pagina)));
    auto *g = Componente<RejillaDatos>(v, c.rejilla);
    TTabla &t = *g->Tabla();
    ASSERT_EQ(g->model()->rowCount(), 3);
    const int num = t.FieldByName(campo::N)->Index();
    ClicCelda(g, c.fila, t.FieldByName(campo::ABREV)->Index());
    ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 2; })) << "no line suppressed";
    ASSERT_TRUE(EsperarLoEncolado());
    QStringList numeros;
    for (int f = 0; f < g->model()->rowCount(); ++f) numeros << TextoCelda(g, f, num).trimmed();
    EXPECT_EQ(numeros.join(u',').toStdString(), "1,2") << "the numbers shown";
    std::vector<int> guardados;
    for (t.First(); !t.Eof(); t.Next()) guardados.push_back(t.FieldByName(campo::N)->AsInteger());
    std::sort(guardados.begin(), guardados.end());
    EXPECT_EQ(guardados, (std::vector<int>{1, 2})) << "the numbers stored";
}

INSTANTIATE_TEST_SUITE_P(
    , LineaSuprimidaDePlantilla,
    ::testing::Values(
        LineaSuprimida{"CursosLaPrimera", "Cursos", "DBGridAsigCurPl", 0},
        LineaSuprimida{"CursosLaDelMedio", "Cursos", "DBGridAsigCurPl", 1},
        LineaSuprimida{"NombresLaPrimera", "Nombres de asignaturas", "DBGridNomAsgPl", 0}),
    [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// A grid of the templates window shut by its splitter while the user types on its new line.
struct RejillaCerradaDePlantilla {
    const char *nombre;
    const char *pagina;
    const char *rejilla;
    const char *divisor;
};

void PrintTo(const RejillaCerradaDePlantilla &c, std::ostream *os) { *os << c.nombre; }

class EnterConRejillaCerrada : public PlantillasEnPantalla,
                               public ::testing::WithParamInterface<RejillaCerradaDePlantilla> {};

} // namespace

// On the new "*" line, the splitter dragged to its end shuts the grid; then 5, Down, 7, Enter:
// the keys were meant for the grid nobody sees, and Enter does not press "Crear Plantilla" (nor
// any other button) for it.
TEST_P(EnterConRejillaCerrada, NoPulsaCrearPlantilla)
{
    const RejillaCerradaDePlantilla &c = GetParam();
    PlantillaConUnCurso();
    TeclasALaVista teclas(nullptr);   // as the program has it while its main window lives
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    if (*c.pagina) ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(v, "PageControl1"), QString::fromLatin1(c.pagina)));
    auto *g = Componente<RejillaDatos>(v, c.rejilla);
    Clic(g->viewport());
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_TRUE(EsperarQue([g] { return g->model()->rowCount() == 1 && g->hasFocus(); })) << "no new line to type on";

    auto *d = Componente<QSplitter>(v, c.divisor);
    const QPoint desde = d->handle(1)->geometry().center();
    Arrastrar(d, desde, d->orientation() == Qt::Horizontal ? QPoint(0, desde.y()) : QPoint(desde.x(), 0));
    ASSERT_TRUE(EsperarQue([d] { return d->sizes().value(0) == 0; })) << "the grid's pane is " << d->sizes().value(0) << " px";

    QString abierto;
    AlAbrirse dialogo(
        [&](QWidget *m) {
            abierto = m->windowTitle();
            ASSERT_TRUE(Tecla(Qt::Key_Escape));
        },
        &v);
    ASSERT_TRUE(Teclear(QStringLiteral("5")));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(Teclear(QStringLiteral("7")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(abierto.isEmpty()) << "Enter opened \"" << abierto.toStdString() << "\"";
    EXPECT_TRUE(v.isVisible()) << "Enter closed the window";
    EXPECT_EQ(Componente<QComboBox>(v, "cbPlantillas")->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Separadores, EnterConRejillaCerrada,
                         ::testing::Values(RejillaCerradaDePlantilla{"Nombres", "", "DBGridNomAsgPl", "SplitNomAsgPl"},
                                           RejillaCerradaDePlantilla{"Cursos", "Cursos", "DBGridAsigCurPl", "SplitCursosPl"}),
                         [](const auto &i) { return std::string(i.param.nombre); });
