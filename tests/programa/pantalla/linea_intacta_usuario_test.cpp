// A new line opened by Down after the last line of a data grid and left untouched, on a real
// display, then left by any way out (the data set saved or exported from the menus, another line,
// Escape, another page): whatever the grid and whatever the way out, nothing typed is nothing
// stored, and the line goes from the grid as when the user leaves it.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "comun/fila_tabla.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/lineadepart.h"
#include "intercambio/plantillas.h"
#include "motor/modelo.h"
#include "principal/campos.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// The two ways out of the first suite: the data saved from "Archivos" or the export wizard opened
// from "Soluciones" and closed.
enum class SalidaLinea { Guardar, Exportar };

// One case: the data page, the grid on it that gets the new line, and how the line is left.
struct CasoLineaIntacta {
    PaginaDatos pagina;
    const char *rejilla;
    SalidaLinea salida;
};

class LineaIntactaEnPantalla : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoLineaIntacta> {};

} // namespace

// Down past the last line adds one row that nothing is typed into. After the way out, both the
// grid's row count and the stored session lines must be as they were before Down, and no message
// may speak of an error.
TEST_P(LineaIntactaEnPantalla, NadaTecleadoNadaGuardadoYLaLineaSeVa)
{
    const CasoLineaIntacta c = GetParam();
    Arrancar();
    const std::filesystem::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta.string()));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    // The page has to be in front, or the grid looked up below would not be the one the user sees.
    ASSERT_EQ(m->Pagina(), c.pagina);
    RejillaDatos *g = Componente<RejillaDatos>(*m, c.rejilla);
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(g) && g->model()->rowCount() > 0; })) << "the grid shows no lines";
    // Both counts are taken before Down. `filas` is what the grid must come back to, and `lineas`
    // is what the store must still hold.
    const int filas = g->model()->rowCount();
    const int lineas = NumLineasAsig;

    // The last row's hours cell is clicked so that the next Down goes past the end of the grid
    // rather than to another line.
    ClicCelda(g, filas - 1, Columna(g, "NHORAS"));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "Down made no new line";

    if (c.salida == SalidaLinea::Guardar) {
        ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
    } else {
        // The script answers the first dialog that opens, the export wizard, by its "BCerrar"
        // button, so the wizard closes without exporting anything.
        GuionDialogos asistente({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BCerrar")); }});
        ASSERT_TRUE(Elegir("MSoluciones", "MExportar"));
        // The script must have run and no modal window may be left, or the checks below would run
        // while the wizard still holds the line.
        ASSERT_TRUE(EsperarQue([&] { return asistente.Terminado() && !QApplication::activeModalWidget(); }))
            << "the export wizard did not come or did not close";
    }
    // The grid may drop the new line after the menu command returns, so the row count is polled
    // rather than read once.
    EXPECT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas; }))
        << "the untouched new line is still shown: " << g->model()->rowCount() << " lines, " << filas << " before";
    // The grids of all three pages are checked against the session lines' count, `NumLineasAsig`.
    EXPECT_EQ(NumLineasAsig, lineas) << "a line nothing was typed into was stored";
    // Any question put to the user whose text holds the lowercase word "error" fails the case, but
    // the test goes on.
    for (const auto &p : mensajes.preguntas)
        if (p.texto.find("error") != std::string::npos) ADD_FAILURE() << "message: " << p.texto;
}

// Three grids, each with the two ways out, give six cases.
INSTANTIATE_TEST_SUITE_P(
    RejillasYSalidas, LineaIntactaEnPantalla,
    ::testing::Values(CasoLineaIntacta{PaginaDatos::Asig, "DBGridAsig", SalidaLinea::Guardar},
                      CasoLineaIntacta{PaginaDatos::Asig, "DBGridAsig", SalidaLinea::Exportar},
                      CasoLineaIntacta{PaginaDatos::Profes, "DBGridAsigProf", SalidaLinea::Guardar},
                      CasoLineaIntacta{PaginaDatos::Profes, "DBGridAsigProf", SalidaLinea::Exportar},
                      CasoLineaIntacta{PaginaDatos::Conex, "DBGridConex", SalidaLinea::Guardar},
                      CasoLineaIntacta{PaginaDatos::Conex, "DBGridConex", SalidaLinea::Exportar}),
    [](const ::testing::TestParamInfo<CasoLineaIntacta> &i) {
        // The test name is the grid's name and the way out, for example "DBGridConex_Exportar".
        return std::string(i.param.rejilla) + (i.param.salida == SalidaLinea::Guardar ? "_Guardar" : "_Exportar");
    });

// The same untouched new line left by every way out, on every grid that makes one: the line
// above (Up or a click), Escape, another page, "Salvar datos", "Exportar", and for the templates
// their window's "Salir". Each way has one outcome on every grid: the line goes from the grid and
// nothing is stored.
namespace {

// The ways out of the second suite, from a move to another line up to the menus.
enum class Salida { Arriba, ClicArriba, Escape, OtraPagina, Guardar, Exportar };

// Gives the text used in test names and in PrintTo. The empty string is reached only for a value
// outside the enum.
const char *NombreSalida(Salida s)
{
    switch (s) {
    case Salida::Arriba: return "Arriba";
    case Salida::ClicArriba: return "ClicArriba";
    case Salida::Escape: return "Escape";
    case Salida::OtraPagina: return "OtraPagina";
    case Salida::Guardar: return "Guardar";
    case Salida::Exportar: return "Exportar";
    }
    return "";
}

// Counts the indices 0..n-1 for which `ocupada` holds. For n = 3 and IDs {5, NINGUNO, 7}, the
// result is 2; for n ≤ 0, it is 0.
int Ocupadas(int n, const std::function<bool(int)> &ocupada)
{
    int k = 0;
    for (int i = 0; i < n; ++i) k += ocupada(i) ? 1 : 0;
    return k;
}

// The rows of a table of the template "ESO".
int FilasPlantilla(const char *tabla)
{
    // A fresh table is opened on the "ESO" template's folder, so the count is of the records the
    // file holds, not of what any window shows.
    TTabla t;
    t.SetDatabaseName(CarpetaPlantilla("ESO"));
    t.SetTableName(tabla);
    t.Open();
    return t.RecordCount();
}

// One grid that makes a new line when the user goes down past its last line. `guardadas` counts
// the lines stored behind it and is read before and after the way out.
struct RejillaConLinea {
    const char *nombre;
    PaginaDatos pagina;   // Ninguna: a grid of the templates window
    const char *rejilla;
    const char *columna;   // the column the user is on when he goes down past the last line
    int (*guardadas)();
};

// Subject names are counted as the filled slots among the first `NumNomAsig`.
const RejillaConLinea IntactaNombres{"Nombres", PaginaDatos::NomAsg, "DBGridNomAsg", campo::NOMBRE, [] {
    return Ocupadas(NumNomAsig, [](int i) { return NomAsigs[i].ID != NINGUNO; });
}};
const RejillaConLinea IntactaSesiones{"Sesiones", PaginaDatos::Asig, "DBGridAsig", campo::NHORAS, [] {
    return Ocupadas(NumLineasAsig, [](int i) { return LineasAsig[i].ID != NINGUNO; });
}};
// The teachers' and connections' grids reuse the sessions' count, so a line stored from them shows
// up as one more session line.
const RejillaConLinea IntactaProfes{"Profesores", PaginaDatos::Profes, "DBGridAsigProf", campo::NHORAS,
                                    IntactaSesiones.guardadas};
const RejillaConLinea IntactaConex{"Conexiones", PaginaDatos::Conex, "DBGridConex", campo::NHORAS,
                                   IntactaSesiones.guardadas};
// The departments' slots are scanned over all `MaxAsigDepart`, and only those with an ID are
// counted.
const RejillaConLinea IntactaDepart{"Departamentos", PaginaDatos::Depart, "DBGridAsigDepart", campo::NHORAS, [] {
    return Ocupadas(MaxAsigDepart, [](int i) { return AsigDeparts[i].ID != NINGUNO; });
}};
// For the template grids, the count is the record count of their table file in the "ESO" template.
const RejillaConLinea IntactaPlNombres{"PlantillaNombres", PaginaDatos::Ninguna, "DBGridNomAsgPl", campo::NOMBRE,
                                       [] { return FilasPlantilla("NomAsgpl.dbf"); }};
const RejillaConLinea IntactaPlCursos{"PlantillaCursos", PaginaDatos::Ninguna, "DBGridAsigCurPl", campo::SESIONES,
                                      [] { return FilasPlantilla("AsigCurPl.DBF"); }};

// Points to one of the grid descriptors above, paired with one way out.
struct CasoSalida {
    const RejillaConLinea *rejilla;
    Salida salida;
};

class SalidaDeLineaIntacta : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoSalida> {
protected:
    // The tiny school with two lines of the department "-", its data frame and a solution frame
    // open.
    TMarcoDatos *AbrirEscuelaConDepart()
    {
        // The program starts with its data emptied, and the tiny school is built with two
        // department lines. The departments' grid therefore has a last line to go down from, which
        // `BajarYSalir` requires.
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        NuevaLineaDepart({"-", "MAT", "ESO", "1", "4", "1111", 1, ""}, {});
        NuevaLineaDepart({"-", "ING", "ESO", "1", "3", "111", 1, ""}, {});
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        // The data frame and a solution frame are opened before the frame is handed back, so every
        // page's grid can be reached and the export has a solution frame open.
        Asentar();
        return MarcoDatosActual();
    }

    // The template "ESO": two subject names and the course ESO 1 with both.
    static void PrepararPlantillaEso()
    {
        // The folder is made first, so that the template can be completed and rows written into
        // it.
        std::filesystem::create_directories(CarpetaPlantilla("ESO"));
        CompletarPlantilla("ESO");
        const std::string pl = CarpetaPlantilla("ESO");
        // Rows 1 and 2 get the two subjects, in NomAsgpl with a weight of 3 and in AsigCurPl for
        // the course ESO1 with 2 hours.
        const char *asig[][2] = {{"LEN", "Lengua"}, {"MAT", "Matematicas"}};
        for (int n = 1; n <= 2; ++n) {
            EscribirFila(pl, "NomAsgpl.dbf",
                         {{"N", std::to_string(n)}, {"ABREV", asig[n - 1][0]}, {"NOMBRE", asig[n - 1][1]}, {"POND", "3"}});
            EscribirFila(pl, "AsigCurPl.DBF", {{"N", std::to_string(n)}, {"NIVCUR", "ESO1"}, {"ABREV", asig[n - 1][0]},
                                               {"BLOQUE", "C"}, {"NHORAS", "2"}, {"SESIONES", "11"}});
        }
        // The course ESO1 is tied to the level ESO, course 1, so that the course rows belong to a
        // known course.
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
    }

    // Down from the last line opens the new line; then the way out is taken. `otraPagina` clicks
    // the tab of another page.
    void BajarYSalir(RejillaDatos *g, const RejillaConLinea &r, Salida s, const std::function<void()> &otraPagina)
    {
        const int filas = g->model()->rowCount();
        ASSERT_GT(filas, 0) << "the grid shows no lines";
        // The row is clicked in the case's column, so that Down starts from the grid's last line.
        ClicCelda(g, filas - 1, Columna(g, r.columna));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "Down made no new line";
        switch (s) {
        case Salida::Arriba: ASSERT_TRUE(Tecla(Qt::Key_Up)); break;
        // With 5 lines, the new row is 5 and the click goes to row 3. With a single line, it goes
        // to row 0.
        case Salida::ClicArriba: ClicCelda(g, filas - 2 >= 0 ? filas - 2 : 0, Columna(g, r.columna)); break;
        case Salida::Escape: ASSERT_TRUE(Tecla(Qt::Key_Escape)); break;
        case Salida::OtraPagina: otraPagina(); break;
        case Salida::Guardar:
            // The file name is set before the save, so that a file dialog, if one comes, is
            // answered with a path in the test's folder.
            dialogos.ResponderArchivo(carpeta / "N.DAT");
            ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
            break;
        case Salida::Exportar: {
            GuionDialogos asistente({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BCerrar")); }});
            ASSERT_TRUE(Elegir("MSoluciones", "MExportar"));
            ASSERT_TRUE(EsperarQue([&] { return asistente.Terminado() && !QApplication::activeModalWidget(); }))
                << "the export wizard did not come or did not close";
            break;
        }
        }
        // Whatever the way out, the grid must come back to the rows it had before Down.
        EXPECT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas; }))
            << "the untouched new line is still shown: " << g->model()->rowCount() << " lines, " << filas << " before";
    }
};

// Cases print as the grid's name and the way out, for example "Sesiones Escape".
void PrintTo(const CasoSalida &c, std::ostream *os) { *os << c.rejilla->nombre << ' ' << NombreSalida(c.salida); }

TEST_P(SalidaDeLineaIntacta, LaLineaSeVaYNadaSeGuarda)
{
    const RejillaConLinea &r = *GetParam().rejilla;
    const Salida s = GetParam().salida;
    // The template grids live in their own window. That window is driven from the callback run
    // when it opens, and it is left by "BSalir".
    if (r.pagina == PaginaDatos::Ninguna) {
        Arrancar();
        PrepararPlantillaEso();
        // The count is taken from the files before the window opens.
        const int antes = r.guardadas();
        bool hecho = false;
        AlAbrirse plantillas([&](QWidget *w) {
            auto *paginas = Componente<QTabWidget>(*w, "PageControl1");
            const auto pestana = [&](const char *nombre) {
                QTabBar *b = paginas->tabBar();
                QWidget *destino = Componente<QWidget>(*w, nombre);
                Clic(b, b->tabRect(paginas->indexOf(destino)).center());
                EXPECT_TRUE(EsperarQue([&] { return paginas->currentWidget() == destino && Expuesta(destino); }))
                    << "the tab " << nombre << " did not come to the front";
            };
            auto *g = Componente<RejillaDatos>(*w, r.rejilla);
            // Only the courses' grid needs its tab brought to the front first. Its "other page" is
            // the names tab, and for the names grid it is the courses tab.
            const bool cursos = g == Componente<RejillaDatos>(*w, "DBGridAsigCurPl");
            if (cursos) pestana("TabCursos");
            BajarYSalir(g, r, s, [&] { pestana(cursos ? "TabNomAsg" : "TabCursos"); });
            Clic(Componente<QPushButton>(*w, "BSalir"));
            // The flag records that the callback ran to its end, so that the wait below does not
            // end on a window that never opened.
            hecho = true;
        });
        ASSERT_TRUE(Elegir("MUtilidades0", "MConfigurarplantillas0"));
        // The wait lasts until the callback has run and no modal window is left.
        ASSERT_TRUE(EsperarQue([&] { return hecho && !QApplication::activeModalWidget(); }));
        // Once the window has closed, the template's files must still hold the same number of
        // rows.
        EXPECT_EQ(r.guardadas(), antes) << "a line nothing was typed into was stored in the template";
        return;
    }
    TMarcoDatos *m = AbrirEscuelaConDepart();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(r.pagina));
    ASSERT_EQ(m->Pagina(), r.pagina);
    RejillaDatos *g = Componente<RejillaDatos>(*m, r.rejilla);
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(g) && g->model()->rowCount() > 0; })) << "the grid shows no lines";
    const int antes = r.guardadas();
    BajarYSalir(g, r, s, [&] {
        // The other page is the subject names, or the sessions when the grid itself is on the
        // names page.
        ClicPestana(m->PaginaDe(r.pagina == PaginaDatos::NomAsg ? PaginaDatos::Asig : PaginaDatos::NomAsg));
    });
    // Back on the page, the lines the user sees are those stored.
    if (s == Salida::OtraPagina) ClicPestana(m->PaginaDe(r.pagina));
    // The count comes from the program's stored lines, not from the grid.
    EXPECT_EQ(r.guardadas(), antes) << "a line nothing was typed into was stored";
    // Any question whose text holds "error" fails the case, the same rule as in the first suite.
    for (const auto &p : mensajes.preguntas)
        if (p.texto.find("error") != std::string::npos) ADD_FAILURE() << "message: " << p.texto;
}

// Five data grids with all six ways out, and two template grids with only the four that their
// window has, give 38 cases.
std::vector<CasoSalida> CasosSalida()
{
    std::vector<CasoSalida> c;
    for (const RejillaConLinea *r : {&IntactaNombres, &IntactaSesiones, &IntactaProfes, &IntactaConex, &IntactaDepart})
        for (Salida s : {Salida::Arriba, Salida::ClicArriba, Salida::Escape, Salida::OtraPagina, Salida::Guardar,
                         Salida::Exportar})
            c.push_back({r, s});
    for (const RejillaConLinea *r : {&IntactaPlNombres, &IntactaPlCursos})
        for (Salida s : {Salida::Arriba, Salida::ClicArriba, Salida::Escape, Salida::OtraPagina}) c.push_back({r, s});
    return c;
}

// Names are the grid's name and the way out, joined by "_", for example
// "PlantillaCursos_OtraPagina".
INSTANTIATE_TEST_SUITE_P(Salidas, SalidaDeLineaIntacta, ::testing::ValuesIn(CasosSalida()),
                         [](const ::testing::TestParamInfo<CasoSalida> &i) {
                             return std::string(i.param.rejilla->nombre) + "_" + NombreSalida(i.param.salida);
                         });

} // namespace
