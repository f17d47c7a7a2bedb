// The data grids walked past their ends by keys, as a typist goes on after the last line: Down
// and Tab on the last line of a school-sized sessions page open a new line that stays in view
// and takes what is typed next; Tab at the end of a line goes on to the next one, Shift+Tab at
// a line's start back to the line before, and neither ever takes the keys out of the grid; a
// list to choose from gets no new row by either.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "datos/gui/FormPref.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/navegadordatos.h"
#include "principal/Modulo.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <string>
#include <tuple>

namespace {

using namespace usuario;

class FinDeRejilla : public ProgramaEnPantalla {
protected:
    // Opens a menu of the window's menu bar by a click on its title, clicks its entry, and lets
    // the window settle.
    ::testing::AssertionResult Elegir(const char *menu, const char *entrada)
    {
        auto r = ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>(menu)},
                               ventana->Componente<QAction>(entrada));
        if (r) Asentar();
        return r;
    }

    // Archivos > Abrir datos of `ruta` (the menu of the window without data, or with them).
    ::testing::AssertionResult AbrirDatos(const std::string &ruta, bool conDatos)
    {
        dialogos.ResponderArchivo(ruta);
        auto r = conDatos ? Elegir("MArchivos", "MAbrirDatos") : Elegir("MArchivos0", "MAbrirDatos0");
        if (!r) return r;
        if (!MarcoDatosActual()) return ::testing::AssertionFailure() << "no data frame after opening " << ruta;
        return ::testing::AssertionSuccess();
    }

    // The small school of escuela.h, its data frame and a solution frame open.
    TMarcoDatos *AbrirEscuelaPequena()
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        Asentar();
        return MarcoDatosActual();
    }

    // The first and the last column the user sees, in the order shown.
    static int ColumnaExtrema(RejillaDatos *r, bool ultima)
    {
        const QHeaderView *h = r->horizontalHeader();
        for (int k = 0; k < h->count(); ++k) {
            const int c = h->logicalIndex(ultima ? h->count() - 1 - k : k);
            if (!r->isColumnHidden(c)) return c;
        }
        return -1;
    }

    // The current cell is on the screen, inside the grid's viewport.
    static ::testing::AssertionResult ActualEnVista(RejillaDatos *r)
    {
        const QModelIndex i = r->currentIndex();
        if (!i.isValid()) return ::testing::AssertionFailure() << "no current cell";
        const QRect celda = r->visualRect(i);
        if (!celda.intersects(r->viewport()->rect()))
            return ::testing::AssertionFailure() << "row " << i.row() << " is out of sight (cell at y " << celda.y()
                                                 << ", viewport " << r->viewport()->height() << " high, first row shown "
                                                 << r->rowAt(0) << ")";
        return ::testing::AssertionSuccess();
    }

    // The keys go to the grid or to its open editor.
    static ::testing::AssertionResult TecladoEn(RejillaDatos *r)
    {
        QWidget *f = Foco();
        if (f == r || (f && r->isAncestorOf(f))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the keys went to "
                                             << (f ? f->metaObject()->className() + (" " + f->objectName().toStdString())
                                                   : std::string("nothing"));
    }

    // Tab until the current cell is in the column of `campo`, within the line.
    static bool TabHasta(RejillaDatos *r, const char *campo)
    {
        const int fila = r->currentIndex().row();
        for (int i = 0; i < 20 && r->currentIndex().column() != Columna(r, campo); ++i)
            if (!Tecla(Qt::Key_Tab) || r->currentIndex().row() != fila) return false;
        return r->currentIndex().column() == Columna(r, campo);
    }
};

// --- The last line of a school-sized sessions page ------------------------------------------------

// Down or Tab from the last cell of the last of the L school's 1,073 session lines (reached by a
// click on a teacher's cell and Ctrl+End): the new line is the current one and on the screen,
// what is typed next goes into it, and it is saved with the rest.
class FinDeSesiones : public FinDeRejilla, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(FinDeSesiones, LaLineaNuevaSeVeYSeLlena)
{
    const Qt::Key tecla = GetParam();
    Arrancar();
    const std::string ruta = carpeta / "L.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::L));
    ASSERT_TRUE(AbrirDatos(ruta, false));
    TMarcoDatos *m = MarcoDatosActual();
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Asig);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    const int lineas = g->model()->rowCount();
    ASSERT_GT(lineas, 1000);
    ASSERT_EQ(NumLineasAsig, lineas);
    // What the new line is given: the values of the first line, and 1 hour.
    const TLineaAsig primera = LineasAsig[0];
    const auto comoLaTecleada = [&primera] {
        int n = 0;
        for (int i = 0; i < NumLineasAsig; ++i)
            n += std::string(LineasAsig[i].ASIG) == primera.ASIG && std::string(LineasAsig[i].GRUP) == primera.GRUP &&
                 std::string(LineasAsig[i].PROF) == primera.PROF && std::string(LineasAsig[i].AULA) == primera.AULA &&
                 std::string(LineasAsig[i].NHORAS) == "1";
        return n;
    };
    const int yaHabia = comoLaTecleada();

    ClicCelda(g, 0, Columna(g, "PROF"));
    ASSERT_TRUE(Tecla(Qt::Key_End, Qt::ControlModifier));
    ASSERT_EQ(g->currentIndex().row(), lineas - 1);
    ASSERT_EQ(g->currentIndex().column(), ColumnaExtrema(g, true));
    ASSERT_TRUE(ActualEnVista(g));

    ASSERT_TRUE(Tecla(tecla));
    ASSERT_EQ(g->model()->rowCount(), lineas + 1) << "no new line";
    EXPECT_EQ(g->currentIndex().row(), lineas) << "the new line is not the current one";
    EXPECT_TRUE(ActualEnVista(g));
    EXPECT_TRUE(TecladoEn(g));

    // Typed from its first cell on, by Tab: each value lands in the new line, which stays in sight.
    ASSERT_TRUE(Tecla(Qt::Key_Home));
    ASSERT_EQ(g->currentIndex().row(), lineas);
    for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"ASIG", primera.ASIG},
                                       {"GRUP", primera.GRUP},
                                       {"PROF", primera.PROF},
                                       {"AULA", primera.AULA},
                                       {"NHORAS", "1"}}) {
        SCOPED_TRACE(campo);
        ASSERT_TRUE(TabHasta(g, campo));
        ASSERT_TRUE(Teclear(QString::fromLatin1(valor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_EQ(TextoCelda(g, lineas, Columna(g, campo)), QString::fromLatin1(valor));
        EXPECT_EQ(g->currentIndex().row(), lineas);
        EXPECT_TRUE(ActualEnVista(g));
    }

    // The side form describes the line typed.
    auto *pref = ventana->Componente<QFrame>("PanelInfo")->findChild<TFormPref *>();
    ASSERT_NE(pref, nullptr);
    EXPECT_TRUE(Expuesta(pref));
    EXPECT_TRUE(Componente<QLabel>(*pref, "stNombre")->text().startsWith(QString::fromLatin1(primera.ASIG) + QStringLiteral(" >> ")));
    EXPECT_TRUE(Componente<QLabel>(*pref, "stRecuento")->text().startsWith(QStringLiteral("Tot:1.0 ")))
        << Componente<QLabel>(*pref, "stRecuento")->text().toStdString();

    // Another page commits the line; saved and read again, the school has one line more.
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    ASSERT_EQ(NumLineasAsig, lineas + 1);
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
    ASSERT_TRUE(AbrirDatos(ruta, true));
    EXPECT_EQ(NumLineasAsig, lineas + 1);
    EXPECT_EQ(comoLaTecleada(), yaHabia + 1) << "the typed line was not saved whole";
}

INSTANTIATE_TEST_SUITE_P(FinDeRejilla, FinDeSesiones, ::testing::Values(Qt::Key_Down, Qt::Key_Tab),
                         [](const ::testing::TestParamInfo<Qt::Key> &i) {
                             return std::string(i.param == Qt::Key_Down ? "Abajo" : "Tab");
                         });

// --- Tab and Shift+Tab across the ends of the lines, in every grid of lines -------------------------

struct RejillaDeLineas {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
    const char *campo;              // a column typed into on the line left and on the line arrived at
    const char *valor, *otroValor;
    const char *inicio = nullptr;   // where a new line's typing starts; null: its first cell
};

enum class Movimiento {
    TabAlFinal,           // Tab on the last cell of the last line: a new line
    TabAlFinDeLinea,      // Tab on the last cell of the first line: the second line
    TabEnMedio,           // Tab inside a line: the next cell
    ShiftTabAlPrincipio,  // Shift+Tab on the first cell of the second line: the first line's last cell
    ShiftTabPrimeraCelda  // Shift+Tab on the grid's first cell: it stays, and the keys stay in the grid
};

const char *NombreMovimiento(Movimiento m)
{
    switch (m) {
    case Movimiento::TabAlFinal: return "TabAlFinal";
    case Movimiento::TabAlFinDeLinea: return "TabAlFinDeLinea";
    case Movimiento::TabEnMedio: return "TabEnMedio";
    case Movimiento::ShiftTabAlPrincipio: return "ShiftTabAlPrincipio";
    case Movimiento::ShiftTabPrimeraCelda: return "ShiftTabPrimeraCelda";
    }
    return "";
}

class TabEnRejilla : public FinDeRejilla,
                     public ::testing::WithParamInterface<std::tuple<RejillaDeLineas, Movimiento>> {};

TEST_P(TabEnRejilla, SigueEnLaRejillaYEnLaLineaQueToca)
{
    const auto &[r, movimiento] = GetParam();
    TMarcoDatos *m = AbrirEscuelaPequena();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(r.pagina));
    ASSERT_EQ(m->Pagina(), r.pagina);
    RejillaDatos *g = Componente<RejillaDatos>(*m, r.rejilla);
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2) << "the grid needs two lines";
    const int primera = ColumnaExtrema(g, false), ultima = ColumnaExtrema(g, true), tecleada = Columna(g, r.campo);
    const QString valor = QString::fromLatin1(r.valor);

    switch (movimiento) {
    case Movimiento::TabAlFinal:
    case Movimiento::TabAlFinDeLinea: {
        // A value typed on the line, then Tab after Tab to its end and past it.
        const int fila = movimiento == Movimiento::TabAlFinal ? filas - 1 : 0;
        ClicCelda(g, fila, tecleada);
        ASSERT_TRUE(Teclear(valor));
        for (int i = 0; i < g->model()->columnCount() && g->currentIndex().row() == fila; ++i) {
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
            ASSERT_TRUE(TecladoEn(g));
        }
        const int llegada = fila + 1;
        ASSERT_EQ(g->currentIndex().row(), llegada) << "Tab did not go past the line's end";
        const bool nueva = movimiento == Movimiento::TabAlFinal;
        EXPECT_EQ(g->currentIndex().column(), nueva && r.inicio ? Columna(g, r.inicio) : primera);
        EXPECT_EQ(g->model()->rowCount(), nueva ? filas + 1 : filas);
        EXPECT_TRUE(ActualEnVista(g));
        EXPECT_EQ(TextoCelda(g, fila, tecleada), valor) << "the line left lost what was typed";
        // What is typed next goes into the line arrived at.
        ASSERT_TRUE(TabHasta(g, r.campo));
        ASSERT_TRUE(Teclear(QString::fromLatin1(r.otroValor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        // A posted line takes its place in the grid's order (a record page's new line goes by its
        // number): the lines are found by what they show, the one arrived at being the current one.
        const int actual = g->currentIndex().row();
        EXPECT_EQ(TextoCelda(g, actual, tecleada), QString::fromLatin1(r.otroValor));
        EXPECT_TRUE(ActualEnVista(g));
        EXPECT_TRUE(TecladoEn(g));
        QList<int> conValor;
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, tecleada) == valor) conValor << f;
        EXPECT_EQ(conValor.size(), 1) << "the line left does not keep what was typed";
        EXPECT_FALSE(conValor.contains(actual));
        break;
    }
    case Movimiento::TabEnMedio: {
        ClicCelda(g, 0, tecleada);
        ASSERT_TRUE(Teclear(valor));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        const QHeaderView *h = g->horizontalHeader();
        int siguiente = -1;
        for (int v = h->visualIndex(tecleada) + 1; v < h->count() && siguiente < 0; ++v)
            if (!g->isColumnHidden(h->logicalIndex(v))) siguiente = h->logicalIndex(v);
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(g->currentIndex().column(), siguiente);
        EXPECT_EQ(g->model()->rowCount(), filas);
        EXPECT_EQ(TextoCelda(g, 0, tecleada), valor);
        EXPECT_TRUE(TecladoEn(g));
        break;
    }
    case Movimiento::ShiftTabAlPrincipio:
        ClicCelda(g, 1, primera);
        ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ShiftModifier));
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(g->currentIndex().column(), ultima);
        EXPECT_TRUE(ActualEnVista(g));
        EXPECT_TRUE(TecladoEn(g));
        break;
    case Movimiento::ShiftTabPrimeraCelda:
        ClicCelda(g, 0, primera);
        ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ShiftModifier));
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(g->currentIndex().column(), primera);
        ASSERT_TRUE(TecladoEn(g));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        EXPECT_EQ(g->currentIndex().row(), 1) << "Down did not reach the grid";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FinDeRejilla, TabEnRejilla,
    ::testing::Combine(
        ::testing::Values(RejillaDeLineas{"Nombres", PaginaDatos::NomAsg, "DBGridNomAsg", "NOMBRE", "Fisica", "Quimica", "ABREV"},
                          RejillaDeLineas{"Sesiones", PaginaDatos::Asig, "DBGridAsig", "NHORAS", "7", "6"},
                          RejillaDeLineas{"Profesores", PaginaDatos::Profes, "DBGridAsigProf", "NHORAS", "7", "6"},
                          RejillaDeLineas{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "NHORAS", "7", "6"},
                          RejillaDeLineas{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", "NHORAS", "7", "6"},
                          RejillaDeLineas{"Conexiones", PaginaDatos::Conex, "DBGridConex", "NHORAS", "7", "6"}),
        ::testing::Values(Movimiento::TabAlFinal, Movimiento::TabAlFinDeLinea, Movimiento::TabEnMedio,
                          Movimiento::ShiftTabAlPrincipio, Movimiento::ShiftTabPrimeraCelda)),
    [](const ::testing::TestParamInfo<std::tuple<RejillaDeLineas, Movimiento>> &i) {
        return std::string(std::get<0>(i.param).nombre) + "_" + NombreMovimiento(std::get<1>(i.param));
    });

// --- A line added at the end of a record's lines -------------------------------------------------------

// Down on the last line of a teacher's, group's, room's or connection's lines, or Tab from its
// last cell, opens a line numbered after the last; typed into, it is posted and stays at the
// end with that number, and saved and read again the record's lines show it so.
struct FichaConLineas {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
};

class LineaAlFinal : public FinDeRejilla, public ::testing::WithParamInterface<std::tuple<FichaConLineas, Qt::Key>> {};

TEST_P(LineaAlFinal, QuedaAlFinalConElNumeroSiguiente)
{
    const auto &[ficha, tecla] = GetParam();
    TMarcoDatos *m = AbrirEscuelaPequena();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(ficha.pagina));
    ASSERT_EQ(m->Pagina(), ficha.pagina);
    RejillaDatos *g = Componente<RejillaDatos>(*m, ficha.rejilla);
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2);
    const int colN = Columna(g, "N"), colAsig = Columna(g, "ASIG"), colHoras = Columna(g, "NHORAS");
    ASSERT_EQ(TextoCelda(g, filas - 1, colN), QString::number(filas)) << "the lines are not numbered 1..n";
    const QString siguiente = QString::number(filas + 1);

    ClicCelda(g, filas - 1, tecla == Qt::Key_Down ? colAsig : ColumnaExtrema(g, true));
    ASSERT_TRUE(Tecla(tecla));
    ASSERT_EQ(g->model()->rowCount(), filas + 1) << "no new line";
    ASSERT_EQ(g->currentIndex().row(), filas);
    EXPECT_EQ(TextoCelda(g, filas, colN), siguiente) << "the new line is not numbered after the last";

    ASSERT_TRUE(Tecla(Qt::Key_Home));
    for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"ASIG", "MAT"}, {"NHORAS", "7"}}) {
        SCOPED_TRACE(campo);
        ASSERT_TRUE(TabHasta(g, campo));
        ASSERT_TRUE(Teclear(QString::fromLatin1(valor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_EQ(g->currentIndex().row(), filas) << "the line typed left the end of the grid";
        EXPECT_EQ(TextoCelda(g, filas, colN), siguiente);
        EXPECT_EQ(TextoCelda(g, filas, Columna(g, campo)), QString::fromLatin1(valor));
        EXPECT_TRUE(ActualEnVista(g));
    }

    // Committed by another page, saved and read again: the record's last line is the one typed,
    // with the number it had.
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    const std::string ruta = carpeta / "P.DAT";
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
    ASSERT_TRUE(AbrirDatos(ruta, true));
    m = MarcoDatosActual();
    ClicPestana(m->PaginaDe(ficha.pagina));
    ASSERT_EQ(m->Pagina(), ficha.pagina);
    g = Componente<RejillaDatos>(*m, ficha.rejilla);
    ASSERT_EQ(g->model()->rowCount(), filas + 1);
    EXPECT_EQ(TextoCelda(g, filas, colAsig), QStringLiteral("MAT"));
    EXPECT_EQ(TextoCelda(g, filas, colHoras), QStringLiteral("7"));
    EXPECT_EQ(TextoCelda(g, filas, colN), siguiente);
}

INSTANTIATE_TEST_SUITE_P(
    FinDeRejilla, LineaAlFinal,
    ::testing::Combine(::testing::Values(FichaConLineas{"Profesores", PaginaDatos::Profes, "DBGridAsigProf"},
                                         FichaConLineas{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup"},
                                         FichaConLineas{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula"},
                                         FichaConLineas{"Conexiones", PaginaDatos::Conex, "DBGridConex"}),
                       ::testing::Values(Qt::Key_Down, Qt::Key_Tab)),
    [](const ::testing::TestParamInfo<std::tuple<FichaConLineas, Qt::Key>> &i) {
        return std::string(std::get<0>(i.param).nombre) + (std::get<1>(i.param) == Qt::Key_Down ? "_Abajo" : "_Tab");
    });

} // namespace

namespace {

// The list of the departments' search (the navigator's magnifier) is for choosing, not typing:
// Down on its last row and Tab on its last cell add no row to it, and Tab goes on to the
// dialog's buttons.
TEST_F(FinDeRejilla, LaListaDeBusquedaNoAnadeFilas)
{
    TMainForm &v = Arrancar();
    VaciarDatos();
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    v.MostrarMarcoDatos(0);
    v.AbrirMarcoSoluc();
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Depart));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Depart);
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator4")->BotonDe(NavegadorDatos::Buscar));
    DialogoBuscarRejilla *d = nullptr;
    ASSERT_TRUE(EsperarQue([&] { return (d = ventana->findChild<DialogoBuscarRejilla *>()) && Expuesta(d); }))
        << "no search list came";
    RejillaDatos *g = d->Rejilla;
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 1);
    ClicCelda(g, filas - 1, ColumnaExtrema(g, false));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    EXPECT_EQ(g->model()->rowCount(), filas) << "Down added a row to the list";
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    ClicCelda(g, filas - 1, ColumnaExtrema(g, true));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(g->model()->rowCount(), filas) << "Tab added a row to the list";
    EXPECT_TRUE(DentroDe(d->Botones, Foco())) << "Tab did not go on to the buttons";
}

} // namespace
