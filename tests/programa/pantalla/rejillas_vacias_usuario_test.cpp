// Grids with no lines typed into on a real display: a click where the first line goes, or a click
// in the grid and Insert, then typing, makes the grid's first line, and what was typed stays in it
// whichever way the cell is left (Down, Up, Tab, Enter, Insert, a click below the line) and is
// stored once the user goes on. The grids: a new template's names, a template course's subjects
// with none yet, a department with no lines reached by the navigator, and the lines of a teacher,
// a group and a room that have none, each reached by the navigator.
//
// Then the questions that hand the keyboard back to a record's lines grid: after "Cancelar" on the
// navigator's "¿Borrar registro actual?" for a record with no lines, or on the grid's own question
// before deleting a line, Space and Enter neither make a line nor change one.
#include "datos/pantalla/marco_en_pantalla.h"

#include "comun/escuela.h"
#include "comun/fila_tabla.h"
#include "comun/gui/componente.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/plantillas.h"
#include "programa/FormCambioIdioma2.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/mensajes.h"
#include "principal/tablasleidas.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace usuario;

namespace {

enum class Vacia { PlantillaNombres, PlantillaCursos, Departamento, LineasProfe, LineasGrupo, LineasAula };
enum class Llegada { Clic, Insertar };
enum class Dejada { Abajo, Arriba, Tab, Enter, Insertar, Clic };

struct CasoVacia {
    Vacia rejilla;
    Llegada llegada;
    Dejada dejada;
};

std::string NombreVacia(const ::testing::TestParamInfo<CasoVacia> &i)
{
    static const char *rejillas[] = {"PlantillaNombres", "PlantillaCursos", "Departamento", "LineasProfe", "LineasGrupo", "LineasAula"};
    static const char *llegadas[] = {"Clic", "Insertar"};
    static const char *dejadas[] = {"Abajo", "Arriba", "Tab", "Enter", "Insertar", "Clic"};
    return std::string(rejillas[int(i.param.rejilla)]) + "_" + llegadas[int(i.param.llegada)] + "_" + dejadas[int(i.param.dejada)];
}

// The record pages: tab, navigator and lines grid.
struct PaginaVacia {
    const char *pestana, *navegador, *rejilla;
};

const PaginaVacia &Pagina(Vacia r)
{
    static const PaginaVacia p[] = {{"Profes.", "wwDBNavigator1", "DBGridAsigProf"},
                                    {"Grupos", "wwDBNavigator2", "DBGridAsigGrup"},
                                    {"Aulas", "wwDBNavigator3", "DBGridAsigAula"}};
    return p[r == Vacia::LineasProfe ? 0 : r == Vacia::LineasGrupo ? 1 : 2];
}

class RejillasVacias : public MarcoEnPantalla, public ::testing::WithParamInterface<CasoVacia> {
protected:
    void TearDown() override
    {
        planti_.reset();
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        SeccionActual.clear();
        MarcoEnPantalla::TearDown();
    }

    // The grid, the column typed into (the one a line starts in) and what is typed.
    struct Vista {
        RejillaDatos *g = nullptr;
        int col = -1;
        QString valor;
    };

    // Shows the empty grid's window, on the record (template course, department) whose lines
    // it shows.
    Vista AbrirVacia(Vacia r)
    {
        Vista x;
        switch (r) {
        case Vacia::PlantillaNombres:
        case Vacia::PlantillaCursos: {
            TMainForm &v = AbrirConModulo();
            EXPECT_EQ(CrearPlantilla("NUEVA"), 1);
            if (r == Vacia::PlantillaCursos) {
                const std::string pl = CarpetaPlantilla("NUEVA");
                EscribirFila(pl, "NomAsgpl.dbf", {{"N", "1"}, {"ABREV", "LEN"}, {"NOMBRE", "Lengua"}, {"POND", "1"}});
                EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
            }
            std::strcpy(PlantillaActual, "NUEVA");
            planti_ = std::make_unique<TMarcoPlanti>(&v);
            EXPECT_TRUE(Mostrar(planti_.get(), {1000, 600}));
            if (r == Vacia::PlantillaNombres) {
                x.g = Componente<RejillaDatos>(*planti_, "DBGridNomAsgPl");
                x.valor = QStringLiteral("FIS");
            } else {
                ClicPestana(Componente<QWidget>(*planti_, "TabCursos"));
                x.g = Componente<RejillaDatos>(*planti_, "DBGridAsigCurPl");
                x.valor = QStringLiteral("LEN");
            }
            x.col = Col(x.g, campo::ABREV);
            break;
        }
        case Vacia::Departamento: {
            // Two departments of teachers and no lines: the page opens on the first, the
            // navigator goes on to the other.
            TMarcoDatos &m = Abrir(false, [] {
                std::strcpy(Profes[escuela::ANA].DEPART, "AAA");
                std::strcpy(Profes[escuela::LUIS].DEPART, "BBB");
                NumAsigDepart = 0;
                RellenarTablaDepart(true);
            });
            Pestana(m, "Depart.");
            Clic(Componente<NavegadorDatos>(m, "wwDBNavigator4")->BotonDe(NavegadorDatos::Ultimo));
            EXPECT_EQ(DataMod->TablaDepart.FieldByName(campo::DEP)->AsString(), "BBB");
            x.g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
            x.col = Col(x.g, campo::ASIG);
            x.valor = QStringLiteral("LEN");
            break;
        }
        case Vacia::LineasProfe:
        case Vacia::LineasGrupo:
        case Vacia::LineasAula: {
            TMarcoDatos &m = Abrir(false, [r] {
                if (r == Vacia::LineasProfe) escuela::NuevoProfe("PEPE", "Pepe");
                else if (r == Vacia::LineasGrupo) escuela::NuevoGrupo("1C", "ESO", "1", "C");
                else escuela::NuevaAula("AU3", "Aula 3");
            });
            const PaginaVacia &p = Pagina(r);
            Pestana(m, p.pestana);
            Clic(Componente<NavegadorDatos>(m, p.navegador)->BotonDe(NavegadorDatos::Ultimo));
            x.g = Componente<RejillaDatos>(m, p.rejilla);
            x.col = Col(x.g, campo::ASIG);
            x.valor = QStringLiteral("LEN");
            break;
        }
        }
        return x;
    }

    // The lines stored with the subject `valor` for the record, course or department the grid
    // shows: in the template's file once its window is closed, else in the data set.
    static int Guardadas(Vacia r, const QString &valor)
    {
        const std::string v = valor.toStdString();
        int n = 0;
        switch (r) {
        case Vacia::PlantillaNombres:
        case Vacia::PlantillaCursos: {
            TTabla t;
            t.SetDatabaseName(CarpetaPlantilla("NUEVA"));
            t.SetTableName(r == Vacia::PlantillaNombres ? "NomAsgpl.dbf" : "AsigCurPl.DBF");
            t.Open();
            for (t.First(); !t.Eof(); t.Next())
                n += Txt(t.FieldByName(campo::ABREV)->AsString()) == v &&
                     (r == Vacia::PlantillaNombres || Txt(t.FieldByName(campo::NIVCUR)->AsString()) == "ESO1");
            break;
        }
        case Vacia::Departamento:
            for (int i = 0; i < NumAsigDepart; ++i)
                n += AsigDeparts[i].ID != NINGUNO && Txt(AsigDeparts[i].ASIG) == v && Txt(AsigDeparts[i].DEPART) == "BBB";
            break;
        default:
            for (int i = 0; i < NumLineasAsig; ++i) {
                const TLineaAsig &l = LineasAsig[i];
                const char *de = r == Vacia::LineasProfe ? l.PROF : r == Vacia::LineasGrupo ? l.GRUP : l.AULA;
                const char *registro = r == Vacia::LineasProfe ? "PEPE" : r == Vacia::LineasGrupo ? "1C" : "AU3";
                n += l.ID != NINGUNO && Txt(l.ASIG) == v && Txt(de) == registro;
            }
            break;
        }
        return n;
    }
    template <size_t N> static std::string Txt(const char (&c)[N]) { return Txt(std::string(c, strnlen(c, N))); }
    static std::string Txt(std::string s)
    {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // The lines the grid shows with `valor` in column `col`.
    static int Vistas(QAbstractItemView *v, int col, const QString &valor)
    {
        int n = 0;
        for (int f = 0; f < v->model()->rowCount(); ++f) n += TextoCelda(v, f, col) == valor;
        return n;
    }
    // A point of the grid's viewport under its lines, where no line is.
    static QPoint Debajo(RejillaDatos *g, int col)
    {
        return {g->columnViewportPosition(col) + g->columnWidth(col) / 2, g->viewport()->height() - 5};
    }

    std::unique_ptr<TMarcoPlanti> planti_;
};

} // namespace

TEST_P(RejillasVacias, LoTecleadoEnLaPrimeraLineaSeQueda)
{
    const CasoVacia c = GetParam();
    const Vista x = AbrirVacia(c.rejilla);
    RejillaDatos *g = x.g;
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(Vistas(g, x.col, x.valor), 0) << "the grid has lines";
    ASSERT_LE(g->model()->rowCount(), 1) << "the grid has lines";
    ASSERT_GT(g->viewport()->height(), 2 * g->verticalHeader()->defaultSectionSize()) << "no room under the first line";
    mensajes.Responder(IDOK);

    // Where the first line goes, in the column a line starts in.
    const QPoint primera(g->columnViewportPosition(x.col) + g->columnWidth(x.col) / 2,
                         g->verticalHeader()->defaultSectionSize() / 2);
    if (c.llegada == Llegada::Clic) {
        Clic(g->viewport(), primera);
    } else {
        Clic(g->viewport(), Debajo(g, x.col));
        ASSERT_TRUE(Tecla(Qt::Key_Insert));
    }
    // The keys go to the grid, or to the cell the click opened on a new line already there.
    ASSERT_TRUE(EsperarQue([&] { return g->hasFocus() || g->EditorAbierto(); }, 2000)) << "the grid has not the keys";
    ASSERT_TRUE(Teclear(x.valor));
    EXPECT_EQ(g->currentIndex().row(), 0);
    EXPECT_EQ(g->currentIndex().column(), x.col);
    ASSERT_TRUE(Foco() && g->viewport()->isAncestorOf(Foco())) << "typing opened no editor";

    switch (c.dejada) {
    case Dejada::Abajo: ASSERT_TRUE(Tecla(Qt::Key_Down)); break;
    case Dejada::Arriba: ASSERT_TRUE(Tecla(Qt::Key_Up)); break;
    case Dejada::Tab: ASSERT_TRUE(Tecla(Qt::Key_Tab)); break;
    case Dejada::Enter: ASSERT_TRUE(Tecla(Qt::Key_Return)); break;
    case Dejada::Insertar: ASSERT_TRUE(Tecla(Qt::Key_Insert)); break;
    case Dejada::Clic: Clic(g->viewport(), Debajo(g, x.col)); break;
    }
    EXPECT_TRUE(EsperarQue([&] { return Vistas(g, x.col, x.valor) == 1; }, 2000))
        << "the line does not show what was typed: " << TextoCelda(g, 0, x.col).toStdString();

    // The user goes on elsewhere (another page; out of the template): the line is stored.
    if (planti_) {
        Clic(Componente<QPushButton>(*planti_, "BSalir"));
        ASSERT_TRUE(EsperarQue([&] { return !planti_->isVisible(); }, 2000));
        planti_.reset();
    } else {
        auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        ASSERT_NE(m, nullptr);
        Pestana(*m, c.rejilla == Vacia::Departamento ? "Profes." : "Nombres de asig");
    }
    EXPECT_TRUE(EsperarQue([&] { return Guardadas(c.rejilla, x.valor) == 1; }, 2000)) << "the line typed was not stored";
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
}

namespace {

std::vector<CasoVacia> CasosVacia()
{
    std::vector<CasoVacia> v;
    for (Vacia r : {Vacia::PlantillaNombres, Vacia::PlantillaCursos, Vacia::Departamento, Vacia::LineasProfe,
                    Vacia::LineasGrupo, Vacia::LineasAula})
        for (Llegada l : {Llegada::Clic, Llegada::Insertar})
            for (Dejada d : {Dejada::Abajo, Dejada::Arriba, Dejada::Tab, Dejada::Enter, Dejada::Insertar, Dejada::Clic})
                v.push_back({r, l, d});
    return v;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Rejillas, RejillasVacias, ::testing::ValuesIn(CasosVacia()), NombreVacia);

// --- A question answered Cancelar -----------------------------------------------------------------

namespace {

enum class Pagina3 { Profes, Grupos, Aulas };

struct CasoCancelar {
    Pagina3 pagina;
    bool conLineas;   // the record's first line, deleted by Ctrl+Delete; else a record with none
    Qt::Key tecla;
};

std::string NombreCancelar(const ::testing::TestParamInfo<CasoCancelar> &i)
{
    static const char *paginas[] = {"Profes", "Grupos", "Aulas"};
    return std::string(paginas[int(i.param.pagina)]) + (i.param.conLineas ? "_BorrarLinea" : "_BorrarRegistro") +
           (i.param.tecla == Qt::Key_Space ? "_Espacio" : "_Enter");
}

// The session lines in use in the data set.
int LineasEnUso()
{
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].ID != NINGUNO;
    return n;
}

// The subjects of the session lines in use, in slot order.
std::vector<std::string> Asignaturas()
{
    std::vector<std::string> v;
    for (int i = 0; i < NumLineasAsig; ++i)
        if (LineasAsig[i].ID != NINGUNO) v.emplace_back(LineasAsig[i].ASIG, strnlen(LineasAsig[i].ASIG, sizeof LineasAsig[i].ASIG));
    return v;
}

class CancelarSobreRejillaVacia : public MarcoEnPantalla, public ::testing::WithParamInterface<CasoCancelar> {};

} // namespace

// The user is in a record's lines grid and a question is answered "Cancelar": the navigator's
// about deleting a record with no lines, or the grid's own about deleting the line the user is on
// (Ctrl+Delete). The keys come back to the grid, and Space or Enter (the keys that answer
// questions, typed once more) neither make a line nor change one.
TEST_P(CancelarSobreRejillaVacia, EspacioOEnterNoHacenLinea)
{
    const CasoCancelar c = GetParam();
    const Vacia r = c.pagina == Pagina3::Profes ? Vacia::LineasProfe : c.pagina == Pagina3::Grupos ? Vacia::LineasGrupo : Vacia::LineasAula;
    TMarcoDatos &m = Abrir(false, [r] {
        if (r == Vacia::LineasProfe) escuela::NuevoProfe("PEPE", "Pepe");
        else if (r == Vacia::LineasGrupo) escuela::NuevoGrupo("1C", "ESO", "1", "C");
        else escuela::NuevaAula("AU3", "Aula 3");
    });
    MensajesEnPantalla enPantalla(m.window());
    const PaginaVacia &p = Pagina(r);
    Pestana(m, p.pestana);
    auto *nav = Componente<NavegadorDatos>(m, p.navegador);
    auto *g = Componente<RejillaDatos>(m, p.rejilla);
    if (!c.conLineas) Clic(nav->BotonDe(NavegadorDatos::Ultimo));
    ASSERT_EQ(g->Tabla()->RecordCount() > 0, c.conLineas);
    const int antes = LineasEnUso();
    const std::vector<std::string> asignaturas = Asignaturas();

    // A line other than the current one: the click chooses it and opens no cell.
    if (c.conLineas) ClicCelda(g, g->currentIndex().row() == 0 ? 1 : 0, Col(g, campo::ASIG));
    else Clic(g->viewport(), {g->viewport()->width() / 2, g->viewport()->height() - 5});
    ASSERT_TRUE(EsperarQue([&] { return g->hasFocus(); }, 2000));
    {
        auto cancelar = ResponderCon(QStringLiteral("Cancelar"));
        if (c.conLineas) ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier));
        else Clic(nav->BotonDe(NavegadorDatos::Borrar));
        ASSERT_TRUE(EsperarQue([&] { return cancelar->Respondido() && !QApplication::activeModalWidget(); }))
            << "no question, or it stayed open";
        if (!c.conLineas) {
            EXPECT_EQ(cancelar->Texto(), QString::fromUtf8("\xC2\xBF" "Borrar registro actual?"));
        }
    }
    ASSERT_TRUE(EsperarQue([&] { return g->hasFocus(); })) << "the keys did not come back to the grid";
    ASSERT_TRUE(Tecla(c.tecla));
    ASSERT_TRUE(Tecla(c.tecla));
    Pestana(m, "Nombres de asig");
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(LineasEnUso(), antes) << "a key made a line";
    EXPECT_EQ(Asignaturas(), asignaturas) << "a key changed a line";
}

namespace {

std::vector<CasoCancelar> CasosCancelar()
{
    std::vector<CasoCancelar> v;
    for (Pagina3 p : {Pagina3::Profes, Pagina3::Grupos, Pagina3::Aulas})
        for (bool conLineas : {false, true})
            for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) v.push_back({p, conLineas, k});
    return v;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Paginas, CancelarSobreRejillaVacia, ::testing::ValuesIn(CasosCancelar()), NombreCancelar);
