// The record pages (teachers, groups, rooms: a record's fields above the grid of its lines) in a
// window of 1024 x 700, on a real display: the grid shows several lines, at the grid font the
// program starts with and at 12 points; and a line typed on to another record and left does not
// leave the view on lines away from the current one: the line the next key acts on is the one
// the user sees, also when the data panel is dragged short.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "motor/modelo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/campos.h"
#include "principal/config.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>

#include <ostream>
#include <string>

namespace {

using namespace usuario;

struct CasoFicha {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
    const char *navegador;
    const char *campo;   // the lines' field that names the record
    bool docePuntos;   // the grid font picked at 12 in the tool bar's size box
};

void PrintTo(const CasoFicha &c, std::ostream *os) { *os << c.nombre; }

class LineasDeFicha : public ProgramaEnPantalla {
protected:
    // The synthetic school opened through "Archivos" in a window of 1024 x 700, at the grid font
    // of 12 points when asked.
    TMarcoDatos *AbrirPequena(bool docePuntos)
    {
        TMainForm &v = Arrancar();
        v.resize(1024, 700);
        EXPECT_TRUE(EsperarQue([&] { return v.height() <= 700; }));
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        EXPECT_TRUE(AbrirDatos(ruta));
        if (docePuntos) {
            EXPECT_TRUE(ElegirEnLista(v.Componente<QComboBox>("OvcComboSizeFontBox"), QStringLiteral("12")));
            Asentar();
            EXPECT_EQ(FuenteRejilla.Tamano, 12);
        }
        return MarcoDatosActual();
    }

    // The rows of a grid the user sees whole in its view.
    static int FilasVistas(RejillaDatos *g)
    {
        int vistas = 0;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->viewport()->rect().contains(g->visualRect(g->model()->index(r, 1)))) ++vistas;
        return vistas;
    }
    // The first record with at least `lineas` lines, reached with the navigator's next button.
    static bool RegistroConLineas(TMarcoDatos *m, const CasoFicha &c, RejillaDatos *g, int lineas)
    {
        auto *siguiente =
            Componente<NavegadorDatos>(*m->PaginaDe(c.pagina), c.navegador)->BotonDe(NavegadorDatos::Siguiente);
        for (int i = 0; i < 40 && g->model()->rowCount() < lineas; ++i) Clic(siguiente);
        return g->model()->rowCount() >= lineas;
    }
    // The grid of lines of the case's page, reached by its tab and shown; null when not shown.
    static RejillaDatos *RejillaDeLaPagina(TMarcoDatos *m, const CasoFicha &c)
    {
        ClicPestana(m->PaginaDe(c.pagina));
        RejillaDatos *g = Componente<RejillaDatos>(*m, c.rejilla);
        return EsperarQue([g] { return Expuesta(g); }) ? g : nullptr;
    }
    // The small school opened (at the case's font), the grid of lines of the case's page on the
    // first record with at least `lineas` lines; null, after saying why, when it cannot be had.
    RejillaDatos *RejillaConLineas(const CasoFicha &c, int lineas)
    {
        TMarcoDatos *m = AbrirPequena(c.docePuntos);
        RejillaDatos *g = m ? RejillaDeLaPagina(m, c) : nullptr;
        if (!g) ADD_FAILURE() << "the page of lines is not shown";
        else if (!RegistroConLineas(m, c, g, lineas)) ADD_FAILURE() << "no record has lines enough to tell";
        else return g;
        return nullptr;
    }
    // Whether row `fila` is whole in the grid's view.
    static bool FilaVista(RejillaDatos *g, int fila)
    {
        const QRect f = g->visualRect(g->model()->index(fila, Columna(g, campo::ASIG)));
        return f.isValid() && g->viewport()->rect().contains(f);
    }
    // A number of students other than line `id`'s typed into the current cell, and Enter: it is
    // stored on that line; the row that shows the line, where the user reads the number typed,
    // or -1.
    static int AlumnosTecleadosEnLaLinea(RejillaDatos *g, int id)
    {
        const QString alumnos = LineasAsig[id].NALUM == 7 ? QStringLiteral("8") : QStringLiteral("7");
        EXPECT_TRUE(Teclear(alumnos));
        EXPECT_TRUE(Tecla(Qt::Key_Return));
        EXPECT_EQ(QString::number(LineasAsig[id].NALUM), alumnos) << "not stored on the line clicked";
        const int colId = Columna(g, campo::ID);
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, colId).toInt() == id) {
                EXPECT_EQ(TextoCelda(g, f, Columna(g, campo::NALUM)).trimmed(), alumnos);
                return f;
            }
        ADD_FAILURE() << "the line clicked is not listed";
        return -1;
    }
    // Another record's abbreviation typed over the line at row `fila` (the first by default), as
    // the list of lines of another record shows it, and Tab along the line: the line stays while
    // the user is on it.
    static void DarOtroRegistroALaPrimera(RejillaDatos *g, const CasoFicha &c, int fila = 0)
    {
        const int filas = g->model()->rowCount();
        const QString propia = TextoCelda(g, fila, Columna(g, c.campo)).trimmed();
        QString otra;
        for (int i = 0; i < NumLineasAsig && otra.isEmpty(); ++i) {
            const TLineaAsig &l = LineasAsig[i];
            const char *v = c.campo == std::string(campo::PROF) ? l.PROF : c.campo == std::string(campo::GRUP) ? l.GRUP : l.AULA;
            const QString t = DeCp1252(v).trimmed();
            if (!t.isEmpty() && t != propia && t != QLatin1String("*")) otra = t;
        }
        ASSERT_FALSE(otra.isEmpty());
        const int idMovida = TextoCelda(g, fila, Columna(g, campo::ID)).toInt();
        ClicCelda(g, fila, Columna(g, c.campo));
        ASSERT_TRUE(Teclear(otra));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_EQ(g->model()->rowCount(), filas);
        ASSERT_EQ(TextoCelda(g, g->currentIndex().row(), Columna(g, campo::ID)).toInt(), idMovida);
    }
};

class LineasDeFichaALaVista : public LineasDeFicha, public ::testing::WithParamInterface<CasoFicha> {};

TEST_P(LineasDeFichaALaVista, LaRejillaMuestraVariasLineas)
{
    const CasoFicha &c = GetParam();
    RejillaDatos *g = RejillaConLineas(c, 6);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(EsperarQue([g] { return FilasVistas(g) >= 5; }))
        << FilasVistas(g) << " lines whole in a view " << g->viewport()->height() << " px high, a row "
        << g->rowHeight(0) << ", the window " << ventana->height();
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, LineasDeFichaALaVista,
    ::testing::Values(CasoFicha{"Profes", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", campo::PROF, false},
                      CasoFicha{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", campo::GRUP, false},
                      CasoFicha{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", campo::AULA, false},
                      CasoFicha{"Profes12", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", campo::PROF, true},
                      CasoFicha{"Grupos12", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", campo::GRUP, true},
                      CasoFicha{"Aulas12", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", campo::AULA, true}),
    [](const ::testing::TestParamInfo<CasoFicha> &i) { return std::string(i.param.nombre); });

// A line given another record's abbreviation stays in view while the user is on it; the user
// scrolls the grid down a line with its scroll bar and clicks the line at the top of the view, and the
// line typed in leaves the list: the line clicked is still in view and current, and the number
// of students typed next is stored on it and shown on it.
class LineaDejadaALaVista : public LineasDeFicha, public ::testing::WithParamInterface<CasoFicha> {};

TEST_P(LineaDejadaALaVista, LaLineaPulsadaSigueALaVista)
{
    const CasoFicha &c = GetParam();
    RejillaDatos *g = RejillaConLineas(c, 10);
    ASSERT_NE(g, nullptr);
    const int filas = g->model()->rowCount();
    const int colId = Columna(g, campo::ID), colAlum = Columna(g, campo::NALUM);
    // The first line given another record, Tab along it: it stays while the user is on it.
    ASSERT_NO_FATAL_FAILURE(DarOtroRegistroALaPrimera(g, c));

    // A click on the scroll bar's down arrow, then on the line at the top of the view.
    QScrollBar *barra = g->verticalScrollBar();
    ASSERT_TRUE(barra->isVisible());
    ASSERT_GE(barra->maximum(), 2);
    Clic(barra, QPoint(barra->width() / 2, barra->height() - barra->width() / 2));
    ASSERT_TRUE(EsperarQue([barra] { return barra->value() > 0; }));
    const int arriba = g->rowAt(g->rowHeight(0) / 2);
    ASSERT_GT(arriba, 0);
    const int idPulsada = TextoCelda(g, arriba, colId).toInt();
    ClicCelda(g, arriba, colAlum);
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << "the line typed in is still listed";

    // The line clicked is the current one, in view.
    const int actual = g->currentIndex().row();
    ASSERT_EQ(TextoCelda(g, actual, colId).toInt(), idPulsada);
    EXPECT_TRUE(FilaVista(g, actual)) << "the current line " << actual << " is out of the view, which begins at line "
                                      << g->rowAt(1);

    // What is typed next goes to that line, and the user sees it there.
    const int fila = AlumnosTecleadosEnLaLinea(g, idPulsada);
    ASSERT_GE(fila, 0);
    EXPECT_TRUE(FilaVista(g, fila));
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, LineaDejadaALaVista,
    ::testing::Values(CasoFicha{"Profes", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", campo::PROF, false},
                      CasoFicha{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", campo::GRUP, false},
                      CasoFicha{"Aulas12", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", campo::AULA, true}),
    [](const ::testing::TestParamInfo<CasoFicha> &i) { return std::string(i.param.nombre); });

// A line given another record's abbreviation stays while the user is on it; a click on a cell of
// a line further down lets it go: the line clicked is the current line and the highlighted one,
// the lines left are numbered 1..n at once, and what is typed next goes to the line clicked and
// shows there.
class LineaSoltadaPorClic : public LineasDeFicha, public ::testing::WithParamInterface<CasoFicha> {};

TEST_P(LineaSoltadaPorClic, LaCeldaResaltadaEsLaLineaActual)
{
    const CasoFicha &c = GetParam();
    RejillaDatos *g = RejillaConLineas(c, 5);
    ASSERT_NE(g, nullptr);
    const int filas = g->model()->rowCount();
    const int colId = Columna(g, campo::ID), colAlum = Columna(g, campo::NALUM), colN = Columna(g, campo::N);
    ASSERT_NO_FATAL_FAILURE(DarOtroRegistroALaPrimera(g, c));

    const int idPulsada = TextoCelda(g, 3, colId).toInt();
    ClicCelda(g, 3, colAlum);
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << "the line typed in is still listed";
    const int actual = g->currentIndex().row();
    ASSERT_GE(actual, 0);
    EXPECT_EQ(TextoCelda(g, actual, colId).toInt(), idPulsada) << "the highlighted cell is on another line";
    EXPECT_EQ(g->Tabla()->FieldByName(campo::ID)->AsString(), std::to_string(idPulsada))
        << "the current line (the row marker's) is not the line clicked";
    for (int f = 0; f < g->model()->rowCount(); ++f)
        EXPECT_EQ(TextoCelda(g, f, colN).trimmed().toStdString(), std::to_string(f + 1)) << "row " << f;

    EXPECT_GE(AlumnosTecleadosEnLaLinea(g, idPulsada), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, LineaSoltadaPorClic,
    ::testing::Values(CasoFicha{"Profes", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", campo::PROF, false},
                      CasoFicha{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", campo::GRUP, false},
                      CasoFicha{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", campo::AULA, false}),
    [](const ::testing::TestParamInfo<CasoFicha> &i) { return std::string(i.param.nombre); });

// The same on a grid sorted by a title click, scrolled down by its scroll bar, with the line
// clicked above or below the line let go, by a click whose pointer moves a little while the
// button is down: the highlighted cell, the current line and the line the next typing goes to
// are the line clicked.
struct CasoSoltadaPorClic {
    const char *nombre;
    CasoFicha ficha;
    const char *titulo;   // the title clicked first; null: none
    bool desplazada;      // the grid scrolled down by its scroll bar first
    int retenida, pulsada;   // rows from the top of the view: the line given away, the line clicked
    bool temblor = false;    // the pointer moves a little while the button is down, as a hand does
};

void PrintTo(const CasoSoltadaPorClic &c, std::ostream *os) { *os << c.nombre; }

class SoltadaPorClicEn : public LineasDeFicha, public ::testing::WithParamInterface<CasoSoltadaPorClic> {};

TEST_P(SoltadaPorClicEn, LaCeldaResaltadaEsLaLineaPulsada)
{
    const CasoSoltadaPorClic &caso = GetParam();
    const CasoFicha &c = caso.ficha;
    TMarcoDatos *m = AbrirPequena(false);
    ASSERT_NE(m, nullptr);
    RejillaDatos *g = RejillaDeLaPagina(m, c);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(RegistroConLineas(m, c, g, 10)) << "no record has lines enough to tell";
    const int colId = Columna(g, campo::ID), colAlum = Columna(g, campo::NALUM), colN = Columna(g, campo::N);
    if (caso.titulo) {
        QHeaderView *h = g->horizontalHeader();
        const int col = Columna(g, caso.titulo);
        Clic(h->viewport(), {h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2});
        ASSERT_TRUE(EsperarQue([&] {
            for (int f = 1; f < g->model()->rowCount(); ++f)
                if (TextoCelda(g, f - 1, col).trimmed() > TextoCelda(g, f, col).trimmed()) return false;
            return true;
        })) << "the grid is not sorted by " << caso.titulo;
    }
    if (caso.desplazada) {
        QScrollBar *barra = g->verticalScrollBar();
        ASSERT_TRUE(barra->isVisible());
        for (int i = 0; i < 2; ++i) Clic(barra, QPoint(barra->width() / 2, barra->height() - barra->width() / 2));
        ASSERT_TRUE(EsperarQue([barra] { return barra->value() > 0; }));
    }
    const int arriba = g->rowAt(g->rowHeight(0) / 2);
    ASSERT_GE(arriba, 0);
    const int filas = g->model()->rowCount();
    ASSERT_NO_FATAL_FAILURE(DarOtroRegistroALaPrimera(g, c, arriba + caso.retenida));

    const int pulsada = arriba + caso.pulsada;
    ASSERT_TRUE(FilaVista(g, pulsada));
    const int idPulsada = TextoCelda(g, pulsada, colId).toInt();
    if (caso.temblor) {
        const QPoint punto = PuntoCelda(g, pulsada, colAlum);
        Arrastrar(g->viewport(), punto, punto + QPoint(1, 2), 2);
    } else {
        ClicCelda(g, pulsada, colAlum);
    }
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << "the line typed in is still listed";
    // Whatever follows the click (the numbering of the lines left) is over.
    ASSERT_TRUE(EsperarQue([&] {
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, colN).trimmed() != QString::number(f + 1)) return false;
        return true;
    })) << "the lines left are not numbered 1..n";
    const int actual = g->currentIndex().row();
    ASSERT_GE(actual, 0);
    EXPECT_EQ(TextoCelda(g, actual, colId).toInt(), idPulsada) << "the highlighted cell is on another line";
    EXPECT_EQ(g->Tabla()->FieldByName(campo::ID)->AsString(), std::to_string(idPulsada))
        << "the current line (the row marker's) is not the line clicked";
    EXPECT_TRUE(FilaVista(g, actual)) << "the current line is out of view";

    EXPECT_GE(AlumnosTecleadosEnLaLinea(g, idPulsada), 0);
}

const CasoFicha FichaProfes{"Profes", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", campo::PROF, false};
const CasoFicha FichaGrupos{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", campo::GRUP, false};
const CasoFicha FichaAulas{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", campo::AULA, false};

INSTANTIATE_TEST_SUITE_P(
    Paginas, SoltadaPorClicEn,
    ::testing::Values(CasoSoltadaPorClic{"ProfesEncima", FichaProfes, nullptr, false, 3, 1},
                      CasoSoltadaPorClic{"ProfesOrdenadaEncima", FichaProfes, campo::GRUP, false, 3, 0},
                      CasoSoltadaPorClic{"ProfesOrdenadaDebajo", FichaProfes, campo::GRUP, false, 0, 2},
                      CasoSoltadaPorClic{"GruposDesplazadaDebajo", FichaGrupos, nullptr, true, 0, 3},
                      CasoSoltadaPorClic{"GruposDesplazadaEncima", FichaGrupos, nullptr, true, 3, 0},
                      CasoSoltadaPorClic{"AulasOrdenadaDesplazadaDebajo", FichaAulas, campo::GRUP, true, 1, 4},
                      CasoSoltadaPorClic{"AulasOrdenadaDesplazadaEncima", FichaAulas, campo::GRUP, true, 4, 1},
                      CasoSoltadaPorClic{"ProfesTemblorDebajo", FichaProfes, nullptr, false, 0, 3, true},
                      CasoSoltadaPorClic{"GruposTemblorEncima", FichaGrupos, nullptr, false, 3, 1, true},
                      CasoSoltadaPorClic{"AulasOrdenadaDesplazadaTemblorDebajo", FichaAulas, campo::GRUP, true, 1, 4, true}),
    [](const ::testing::TestParamInfo<CasoSoltadaPorClic> &i) { return std::string(i.param.nombre); });

// The splitter under the data frame dragged up to the top of the grid: the grid keeps its
// current line in view (the record's fields give way first), and Down and Up move along lines
// the user sees.
class RejillaCortaALaVista : public LineasDeFicha, public ::testing::WithParamInterface<CasoFicha> {};

TEST_P(RejillaCortaALaVista, LaLineaActualSigueALaVista)
{
    const CasoFicha &c = GetParam();
    RejillaDatos *g = RejillaConLineas(c, 6);
    ASSERT_NE(g, nullptr);
    const int colId = Columna(g, campo::ID);
    ClicCelda(g, 2, Columna(g, campo::NALUM));
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus() && g->currentIndex().row() == 2; }));

    // The handle dragged to the grid's top (points in the splitter's own coordinates: the handle
    // moves with the mouse).
    auto *split = ventana->Componente<QSplitter>("SplitHor");
    const QPoint desde = split->handle(1)->geometry().center();
    const int arribaRejilla = g->mapTo(split, QPoint(0, 0)).y();
    Arrastrar(split, desde, QPoint(desde.x(), arribaRejilla + 4));
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(0) > 0 && split->sizes().value(0) <= arribaRejilla + 10; }))
        << "the data panel is " << split->sizes().value(0) << " px high";

    const auto vista = [&] {
        const int f = g->currentIndex().row();
        return f >= 0 && FilaVista(g, f);
    };
    EXPECT_TRUE(EsperarQue(vista)) << "after the drag the current line is out of a view " << g->viewport()->height()
                                   << " px high; grid " << g->height() << " min " << g->minimumSizeHint().height()
                                   << " page " << MarcoDatosActual()->PaginaDe(c.pagina)->height() << " frame "
                                   << MarcoDatosActual()->height();
    EXPECT_EQ(g->currentIndex().row(), 2);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        const int antes = g->currentIndex().row();
        ASSERT_TRUE(Tecla(k));
        ASSERT_TRUE(EsperarQue([&] { return g->currentIndex().row() == antes + (k == Qt::Key_Down ? 1 : -1); }));
        EXPECT_TRUE(EsperarQue(vista)) << "line " << g->currentIndex().row() << " (id "
                                       << TextoCelda(g, g->currentIndex().row(), colId).toStdString()
                                       << ") is current, out of a view " << g->viewport()->height() << " px high";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, RejillaCortaALaVista,
    ::testing::Values(CasoFicha{"Profes", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", campo::PROF, false},
                      CasoFicha{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", campo::GRUP, false},
                      CasoFicha{"Aulas12", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", campo::AULA, true}),
    [](const ::testing::TestParamInfo<CasoFicha> &i) { return std::string(i.param.nombre); });

} // namespace
