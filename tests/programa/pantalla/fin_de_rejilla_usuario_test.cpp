// The data grids walked past their ends by keys, as a typist goes on after the last line: Down
// and Tab on the last line of a school-sized sessions page open a new line that stays in view
// and takes what is typed next; Tab at the end of a line goes on to the next one, Shift+Tab at
// a line's start back to the line before, and neither ever takes the keys out of the grid; a
// list to choose from gets no new row by either.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "comun/fila_tabla.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/lineadepart.h"
#include "datos/gui/FormPref.h"
#include "intercambio/plantillas.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/navegadordatos.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "programa/FormParaGen.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <ostream>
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

    // The small school of escuela.h (with what `retocar` adds), its data frame and a solution
    // frame open.
    TMarcoDatos *AbrirEscuelaPequena(const std::function<void()> &retocar = {})
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        if (retocar) retocar();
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
                          RejillaDeLineas{"Sesiones", PaginaDatos::Asig, "DBGridAsig", "NHORAS", "7", "6", "ASIG"},
                          RejillaDeLineas{"Profesores", PaginaDatos::Profes, "DBGridAsigProf", "NHORAS", "7", "6", "ASIG"},
                          RejillaDeLineas{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", "NHORAS", "7", "6", "ASIG"},
                          RejillaDeLineas{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", "NHORAS", "7", "6", "ASIG"},
                          RejillaDeLineas{"Conexiones", PaginaDatos::Conex, "DBGridConex", "NHORAS", "7", "6", "ASIG"}),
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


// --- Where a new line takes the typing -------------------------------------------------------------

// Every grid the user adds lines to, and every way a line appears in it: the new line's current
// cell is the column the user fills first (the subject on the lines, the abbreviation on the
// names), what is typed at once lands there, and the data set saved and opened again (the
// templates' tables once their window is left) holds it.
enum class Via {
    AbajoAlFinal,   // Down on the last line, from another column
    TabAlFinal,     // Tab on the last cell of the last line
    Insertar,       // Insert on the last line, from another column
    MenuInsertar,   // "Insertar línea" from the menu (the templates' pop-up menu)
    ClicEnVacia,    // a click on the empty part of a record's empty lines
    DatosNuevos     // the line a page of "Datos nuevos" opens by itself
};

int Contar(int n, const std::function<bool(int)> &cumple)
{
    int r = 0;
    for (int i = 0; i < n; ++i) r += cumple(i);
    return r;
}

int NombresCon(const std::string &v)
{
    return Contar(NumNomAsig, [&](int i) { return NomAsigs[i].ID != NINGUNO && v == NomAsigs[i].ABREV; });
}
int LineasCon(const std::string &v)
{
    return Contar(NumLineasAsig, [&](int i) { return LineasAsig[i].ID != NINGUNO && v == LineasAsig[i].ASIG; });
}
int AsigProfCon(const std::string &v)
{
    return Contar(NumAsigProf, [&](int i) { return AsigProfs[i].ID != NINGUNO && v == AsigProfs[i].ASIG; });
}
int DepartCon(const std::string &v)
{
    return Contar(NumAsigDepart, [&](int i) { return AsigDeparts[i].ID != NINGUNO && v == AsigDeparts[i].ASIG; });
}
// The rows of a table of the template "ESO" whose ABREV holds `v`.
int PlantillaCon(const char *tabla, const std::string &v)
{
    TTabla t;
    t.SetDatabaseName(CarpetaPlantilla("ESO"));
    t.SetTableName(tabla);
    t.Open();
    const int abrev = t.FieldByName(campo::ABREV)->Index();
    return Contar(t.RecordCount(), [&](int f) { return t.AsStringEnFila(f, abrev) == v; });
}
int NombresPlantillaCon(const std::string &v) { return PlantillaCon("NomAsgpl.dbf", v); }
int CursoPlantillaCon(const std::string &v) { return PlantillaCon("AsigCurPl.DBF", v); }

struct RejillaNueva {
    const char *nombre;
    PaginaDatos pagina;   // Ninguna: a grid of the templates window
    const char *rejilla;
    const char *inicio;   // the column the user fills first
    const char *otra;     // the column the user is on before the line appears
    const char *valor;    // typed into the new line at once (a subject of the school on lines)
    int (*guardados)(const std::string &valor);
};

const RejillaNueva NombresN{"Nombres", PaginaDatos::NomAsg, "DBGridNomAsg", campo::ABREV, campo::NOMBRE, "QUI", NombresCon};
const RejillaNueva SesionesN{"Sesiones", PaginaDatos::Asig, "DBGridAsig", campo::ASIG, campo::NHORAS, "LEN", LineasCon};
const RejillaNueva ProfesN{"Profesores", PaginaDatos::Profes, "DBGridAsigProf", campo::ASIG, campo::NHORAS, "LEN", LineasCon};
const RejillaNueva GruposN{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", campo::ASIG, campo::NHORAS, "LEN", LineasCon};
const RejillaNueva AulasN{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", campo::ASIG, campo::NHORAS, "LEN", LineasCon};
const RejillaNueva ConexN{"Conexiones", PaginaDatos::Conex, "DBGridConex", campo::ASIG, campo::NHORAS, "LEN", LineasCon};
const RejillaNueva AsigProfN{"AsigProfes", PaginaDatos::AsigProf, "DBGridAsigDeProf", campo::ASIG, campo::CURSO, "MAT", AsigProfCon};
const RejillaNueva DepartN{"Departamentos", PaginaDatos::Depart, "DBGridAsigDepart", campo::ASIG, campo::NHORAS, "LEN", DepartCon};
const RejillaNueva PlantillaNombresN{"PlantillaNombres", PaginaDatos::Ninguna, "DBGridNomAsgPl", campo::ABREV,
                                     campo::NOMBRE, "QUI", NombresPlantillaCon};
const RejillaNueva PlantillaCursosN{"PlantillaCursos", PaginaDatos::Ninguna, "DBGridAsigCurPl", campo::ABREV,
                                    campo::SESIONES, "BIO", CursoPlantillaCon};

struct CasoNueva {
    const RejillaNueva *rejilla;
    Via via;
};

const char *NombreVia(Via v)
{
    switch (v) {
    case Via::AbajoAlFinal: return "AbajoAlFinal";
    case Via::TabAlFinal: return "TabAlFinal";
    case Via::Insertar: return "Insertar";
    case Via::MenuInsertar: return "MenuInsertar";
    case Via::ClicEnVacia: return "ClicEnVacia";
    case Via::DatosNuevos: return "DatosNuevos";
    }
    return "";
}

void PrintTo(const CasoNueva &c, std::ostream *os) { *os << c.rejilla->nombre << ' ' << NombreVia(c.via); }

class LineaNueva : public FinDeRejilla, public ::testing::WithParamInterface<CasoNueva> {
protected:
    void TearDown() override
    {
        FinDeRejilla::TearDown();
        UsarProfIndeterminado = 0;
    }

    // The small school, with two lines of the department "-" and a teacher, a group and a room
    // that have no lines yet (each the last of its page).
    TMarcoDatos *AbrirEscuela()
    {
        return AbrirEscuelaPequena([] {
            UsarProfIndeterminado = 1;   // the teachers' subjects page is shown
            for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
            NuevaLineaDepart({"-", "MAT", "ESO", "1", "4", "1111", 1, ""}, {});
            NuevaLineaDepart({"-", "ING", "ESO", "1", "3", "111", 1, ""}, {});
            escuela::NuevoProfe("ZPR", "Sin clases");
            escuela::NuevoGrupo("ZGR", "ESO", "4", "Z");
            escuela::NuevaAula("ZAU", "Sin clases");
        });
    }

    // "Archivos", "Nuevos datos", its parameters taken by their OK.
    TMarcoDatos *EmpezarDatosNuevos()
    {
        TMainForm &v = Arrancar();
        GuionDialogos parametros({[](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
        EXPECT_TRUE(Elegir("MArchivos0", "MNuevosdatos0"));
        EXPECT_TRUE(EsperarQue([&] { return parametros.Terminado() && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(EsperarQue([&] { return QApplication::activeWindow() == &v; }));
        Asentar();
        return MarcoDatosActual();
    }

    // The template "ESO": the names LEN, MAT, ING and BIO, and the course ESO 1 with the first
    // three.
    static void PrepararPlantilla()
    {
        std::filesystem::create_directories(CarpetaPlantilla("ESO"));
        CompletarPlantilla("ESO");
        const std::string pl = CarpetaPlantilla("ESO");
        const char *asig[][2] = {{"LEN", "Lengua"}, {"MAT", "Matematicas"}, {"ING", "Ingles"}, {"BIO", "Biologia"}};
        for (int n = 1; n <= 4; ++n) {
            const char *abrev = asig[n - 1][0];
            EscribirFila(pl, "NomAsgpl.dbf", {{"N", std::to_string(n)}, {"ABREV", abrev}, {"NOMBRE", asig[n - 1][1]}, {"POND", "3"}});
            if (n < 4)
                EscribirFila(pl, "AsigCurPl.DBF", {{"N", std::to_string(n)}, {"NIVCUR", "ESO1"}, {"ABREV", abrev},
                                                   {"BLOQUE", "C"}, {"NHORAS", "2"}, {"SESIONES", "11"}});
        }
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
    }

    // The way `via` makes a line appear in `g` (the menu through `menu`); false when it could not
    // be done.
    ::testing::AssertionResult AparecerLinea(RejillaDatos *g, const RejillaNueva &r, Via via,
                                             const std::function<::testing::AssertionResult()> &menu)
    {
        const int filas = g->model()->rowCount(), otra = Columna(g, r.otra);
        switch (via) {
        case Via::AbajoAlFinal:
            ClicCelda(g, filas - 1, otra);
            return Tecla(Qt::Key_Down);
        case Via::TabAlFinal:
            ClicCelda(g, filas - 1, ColumnaExtrema(g, true));
            return Tecla(Qt::Key_Tab);
        case Via::Insertar:
            ClicCelda(g, filas - 1, otra);
            return Tecla(Qt::Key_Insert);
        case Via::MenuInsertar:
            ClicCelda(g, filas - 1, otra);
            return menu();
        case Via::ClicEnVacia:
            if (filas != 0) return ::testing::AssertionFailure() << "the record has lines";
            Clic(g->viewport(), {g->viewport()->width() / 2, g->viewport()->height() * 2 / 3});
            EXPECT_TRUE(EsperarLoEncolado());
            return ::testing::AssertionSuccess();
        case Via::DatosNuevos:
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure();
    }

    // The line appears; its current cell is the first column to fill, and what is typed at once
    // lands there.
    void TeclearEnLineaNueva(RejillaDatos *g, const RejillaNueva &r, Via via,
                             const std::function<::testing::AssertionResult()> &menu = {})
    {
        const int filas = g->model()->rowCount();
        ASSERT_TRUE(AparecerLinea(g, r, via, menu));
        if (via != Via::DatosNuevos) {
            ASSERT_EQ(g->model()->rowCount(), filas + 1) << "no new line";
        }
        ASSERT_TRUE(g->currentIndex().isValid()) << "the new line has no current cell";
        const int fila = g->currentIndex().row();
        const auto titulo = [g](int c) { return g->model()->headerData(c, Qt::Horizontal).toString().toStdString(); };
        EXPECT_EQ(titulo(g->currentIndex().column()), titulo(Columna(g, r.inicio))) << "the new line starts elsewhere";
        EXPECT_TRUE(TecladoEn(g));
        ASSERT_TRUE(Teclear(QString::fromLatin1(r.valor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_EQ(TextoCelda(g, fila, Columna(g, r.inicio)), QString::fromLatin1(r.valor)) << "what was typed went elsewhere";
    }

    // The templates window from "Utilidades", "Configurar plantillas", on the page of `r`; the
    // line made and typed into, then the window left by "Salir".
    void EnPlantillas(const RejillaNueva &r, Via via)
    {
        PrepararPlantilla();
        const int antes = r.guardados(r.valor);
        bool hecho = false;
        AlAbrirse plantillas([&](QWidget *w) {
            auto *g = Componente<RejillaDatos>(*w, r.rejilla);
            if (g == Componente<RejillaDatos>(*w, "DBGridAsigCurPl")) {
                auto *paginas = Componente<QTabWidget>(*w, "PageControl1");
                QTabBar *b = paginas->tabBar();
                Clic(b, b->tabRect(paginas->indexOf(Componente<QWidget>(*w, "TabCursos"))).center());
                EXPECT_TRUE(EsperarLoEncolado());
            }
            const auto menu = [&]() -> ::testing::AssertionResult {
                auto *m = Componente<QMenu>(*w, "PopupMenu1");
                ClicDerechoCelda(g, g->currentIndex().row(), g->currentIndex().column());
                if (!EsperarQue([&] { return Expuesta(m); })) return ::testing::AssertionFailure() << "no pop-up menu";
                Clic(m, m->actionGeometry(Componente<QAction>(*w, "MInsertar")).center());
                EXPECT_TRUE(EsperarLoEncolado());
                return ::testing::AssertionSuccess();
            };
            TeclearEnLineaNueva(g, r, via, menu);
            Clic(Componente<QPushButton>(*w, "BSalir"));
            hecho = true;
        });
        ASSERT_TRUE(Elegir("MUtilidades0", "MConfigurarplantillas0"));
        ASSERT_TRUE(EsperarQue([&] { return hecho && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(r.guardados(r.valor), antes + 1) << "the table does not hold the line typed";
    }
};

TEST_P(LineaNueva, TomaLoTecleadoEnSuPrimeraColumna)
{
    const RejillaNueva &r = *GetParam().rejilla;
    const Via via = GetParam().via;
    if (r.pagina == PaginaDatos::Ninguna) {
        Arrancar();
        return EnPlantillas(r, via);
    }
    TMarcoDatos *m = via == Via::DatosNuevos ? EmpezarDatosNuevos() : AbrirEscuela();
    ASSERT_NE(m, nullptr);
    if (via == Via::DatosNuevos && r.pagina != PaginaDatos::NomAsg) {
        // The subject the line is typed with, a name first.
        ASSERT_TRUE(Teclear(QString::fromLatin1(r.valor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }
    const int antes = r.guardados(r.valor);
    // A new data set is typed by keys alone: Ctrl+Tab on to the page, whose grid takes the keys.
    for (int i = 0; via == Via::DatosNuevos && m->Pagina() != r.pagina && i < 12; ++i)
        ASSERT_TRUE(Tecla(Qt::Key_Tab, Qt::ControlModifier));
    if (via != Via::DatosNuevos) ClicPestana(m->PaginaDe(r.pagina));
    ASSERT_EQ(m->Pagina(), r.pagina);
    if (via == Via::ClicEnVacia) Clic(m->PaginaDe(r.pagina)->findChild<NavegadorDatos *>()->BotonDe(NavegadorDatos::Ultimo));
    RejillaDatos *g = Componente<RejillaDatos>(*m, r.rejilla);
    ASSERT_NO_FATAL_FAILURE(TeclearEnLineaNueva(g, r, via, [&] {
        QMenuBar *barra = ventana->Partes().menus.Actual();
        QMenu *editar = ventana->Componente<QMenu>("MEditar");
        QAction *insertar = nullptr;
        for (QAction *a : editar->actions())
            if (a->objectName() == QStringLiteral("MInsertar")) insertar = a;
        return ElegirEnMenus(barra, {editar}, insertar);
    }));

    // Another page commits the line; saved and read again, the data set holds it.
    ClicPestana(m->PaginaDe(r.pagina == PaginaDatos::NomAsg ? PaginaDatos::Asig : PaginaDatos::NomAsg));
    const std::string ruta = carpeta / "N.DAT";
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
    ASSERT_TRUE(AbrirDatos(ruta, true));
    EXPECT_EQ(r.guardados(r.valor), antes + 1) << "the data set does not hold the line typed";
}

std::vector<CasoNueva> CasosNuevas()
{
    std::vector<CasoNueva> c;
    for (const RejillaNueva *r : {&NombresN, &SesionesN, &ProfesN, &GruposN, &AulasN, &ConexN, &AsigProfN, &DepartN,
                                  &PlantillaNombresN, &PlantillaCursosN})
        for (Via v : {Via::AbajoAlFinal, Via::TabAlFinal, Via::Insertar, Via::MenuInsertar}) c.push_back({r, v});
    for (const RejillaNueva *r : {&ProfesN, &GruposN, &AulasN}) c.push_back({r, Via::ClicEnVacia});
    for (const RejillaNueva *r : {&NombresN, &SesionesN, &DepartN}) c.push_back({r, Via::DatosNuevos});
    return c;
}

INSTANTIATE_TEST_SUITE_P(FinDeRejilla, LineaNueva, ::testing::ValuesIn(CasosNuevas()),
                         [](const ::testing::TestParamInfo<CasoNueva> &i) {
                             return std::string(i.param.rejilla->nombre) + "_" + NombreVia(i.param.via);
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

namespace {

// The first line of a department without lines is its line 1, whatever line the user added in
// another grid before, and stays so while it is typed.
TEST_F(FinDeRejilla, LaPrimeraLineaDeUnDepartamentoVacioEsLaUno)
{
    Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::M));
    ASSERT_TRUE(AbrirDatos(ruta, false));
    ASSERT_EQ(NumAsigDepart, 0);
    TMarcoDatos *m = MarcoDatosActual();
    // A name added first, at the end of the names grid.
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(nombres, nombres->model()->rowCount() - 1, ColumnaExtrema(nombres, true));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("QQ")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("QQLARGA")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));

    ClicPestana(m->PaginaDe(PaginaDatos::Depart));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Depart);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsigDepart");
    if (g->model()->rowCount() == 0) Clic(g->viewport(), {g->viewport()->width() / 2, g->viewport()->height() / 3});
    ASSERT_EQ(g->model()->rowCount(), 1) << "no line to type in";
    const int n = Columna(g, campo::N);
    EXPECT_EQ(TextoCelda(g, 0, n).trimmed().toStdString(), "1");
    ClicCelda(g, 0, Columna(g, campo::ASIG));
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(TextoCelda(g, 0, Columna(g, campo::ASIG)).trimmed().toStdString(), "MAT");
    EXPECT_EQ(TextoCelda(g, 0, n).trimmed().toStdString(), "1");
    // Down at the last line: the next line is line 2.
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(g->model()->rowCount(), 2) << "Down made no line";
    EXPECT_EQ(TextoCelda(g, 1, n).trimmed().toStdString(), "2");
}

} // namespace

namespace {

// A teacher's, group's or room's first line, typed into its empty lines grid, is line 1 whatever
// number another grid left for new lines, and Down at it makes line 2.
TEST_F(FinDeRejilla, LaPrimeraLineaDeUnaFichaVaciaEsLaUno)
{
    const std::pair<PaginaDatos, const char *> paginas[] = {
        {PaginaDatos::Profes, "DBGridAsigProf"}, {PaginaDatos::Grupos, "DBGridAsigGrup"}, {PaginaDatos::Aulas, "DBGridAsigAula"}};
    TMarcoDatos *m = AbrirEscuelaPequena([] {
        escuela::NuevoProfe("ZPR", "Sin clases");
        escuela::NuevoGrupo("ZGR", "ESO", "4", "Z");
        escuela::NuevaAula("ZAU", "Sin clases");
    });
    ASSERT_NE(m, nullptr);
    for (const auto &[pagina, rejilla] : paginas) {
        SCOPED_TRACE(rejilla);
        // The sessions grid's current line is one far down the list.
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        RejillaDatos *sesiones = Componente<RejillaDatos>(*m, "DBGridAsig");
        ASSERT_GT(sesiones->model()->rowCount(), 2);
        ClicCelda(sesiones, sesiones->model()->rowCount() - 1, Columna(sesiones, campo::NHORAS));

        ClicPestana(m->PaginaDe(pagina));
        ASSERT_EQ(m->Pagina(), pagina);
        Clic(m->PaginaDe(pagina)->findChild<NavegadorDatos *>()->BotonDe(NavegadorDatos::Ultimo));
        RejillaDatos *g = Componente<RejillaDatos>(*m, rejilla);
        ASSERT_EQ(g->model()->rowCount(), 0) << "the last record has lines";
        Clic(g->viewport(), {g->viewport()->width() / 2, g->viewport()->height() / 3});
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 1; })) << "no line to type in";
        const int n = Columna(g, campo::N);
        EXPECT_EQ(TextoCelda(g, 0, n).trimmed().toStdString(), "1");
        ASSERT_TRUE(Teclear(QStringLiteral("LEN")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_EQ(TextoCelda(g, 0, Columna(g, campo::ASIG)).trimmed().toStdString(), "LEN");
        EXPECT_EQ(TextoCelda(g, 0, n).trimmed().toStdString(), "1");
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_EQ(g->model()->rowCount(), 2) << "Down made no line";
        EXPECT_EQ(TextoCelda(g, 1, n).trimmed().toStdString(), "2");
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
    }
}

// A teacher added by the navigator on a school-sized data set: the line his empty grid opens
// when clicked reads 1, for him and for the next one, whatever number the data module kept.
TEST_F(FinDeRejilla, LaPrimeraLineaDeUnProfesorNuevoEsLaUno)
{
    Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::M));
    ASSERT_TRUE(AbrirDatos(ruta, false));
    TMarcoDatos *m = MarcoDatosActual();
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Profes);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsigProf");
    const int profes = NumProfes;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        Clic(m->PaginaDe(PaginaDatos::Profes)->findChild<NavegadorDatos *>()->BotonDe(NavegadorDatos::Insertar));
        ASSERT_TRUE(EsperarQue([&] { return NumProfes == profes + i; })) << "no teacher added";
        Asentar();
        ASSERT_EQ(g->model()->rowCount(), 0) << "the new teacher has lines";
        Clic(g->viewport(), {g->viewport()->width() / 2, g->viewport()->height() / 3});
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 1; })) << "no line to type in";
        EXPECT_EQ(TextoCelda(g, 0, Columna(g, campo::N)).trimmed().toStdString(), "1");
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
    }
}

// Insert in a record's field makes no line: the line command's key is the lines grid's. A
// teacher's "Nombre" clicked, Insert pressed, the page left: the teacher has the lines he had.
TEST_F(FinDeRejilla, InsertEnUnCampoDeLaFichaNoHaceLinea)
{
    TMarcoDatos *m = AbrirEscuelaPequena();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Profes);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsigProf");
    const int filas = g->model()->rowCount(), lineas = NumLineasAsig;
    auto *nombre = Componente<QWidget>(*m, "wwDBEditNombreProf");
    Clic(nombre);
    ASSERT_TRUE(EsperarQue([&] { return Foco() == nombre; }));
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    EXPECT_EQ(g->model()->rowCount(), filas) << "Insert in Nombre made a line";
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    EXPECT_EQ(NumLineasAsig, lineas) << "Insert in Nombre left a line";
}

} // namespace
