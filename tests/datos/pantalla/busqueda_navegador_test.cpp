// The navigators' search on the teachers, groups, rooms and connections pages, on a real
// display: the magnifier opens the list under its caption, with readable titles shown whole and
// the abbreviation searched first; the record picked there by Enter, by a click on its row and
// OK, or by a double click on its row is the one the page then shows, with its lines. The
// connections page is also reached with a connection the user just typed into a line.
#include "comun/gui/usuario.h"

#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "marco_en_pantalla.h"
#include "motor/modelo.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/campos.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

using namespace usuario;

namespace {

struct PaginaBuscada {
    const char *nombre;
    const char *pestana;
    const char *navegador;
    const char *titulo;       // of the search dialog
    const char *columnas;     // titles shown, in order, joined by '|'
    const char *tecleado;     // typed to reach the record picked
    const char *otro;         // typed to reach another record (before a click on the record's row)
    const char *elegido;      // the record's abbreviation, as the dialog and the page show it
    const char *ficha;        // the page's component that shows the current record's abbreviation
    const char *lineas;       // the page's grid of the record's lines
    const char *campoLinea;   // the lines' field that the record's lines share
    const char *valorLinea;   // its value in every line of the record
    const char *campoLinea2 = nullptr;   // another field every line of the record shares, if any
    const char *valorLinea2 = nullptr;
    int numLineas = 0;                   // how many lines the record has; 0: any number
    // The connection is made on the sessions page by typing its number into the line's "Conex"
    // cell, instead of coming with the data set; the page then starts on `inicial`.
    bool conexTecleada = false;
    const char *inicial = nullptr;
};

void PrintTo(const PaginaBuscada &p, std::ostream *os) { *os << p.nombre; }

enum class Eleccion { Enter, ClicYAceptar, DobleClic };

const char *NombreEleccion(Eleccion e)
{
    return e == Eleccion::Enter ? "Enter" : e == Eleccion::ClicYAceptar ? "ClicYAceptar" : "DobleClic";
}

void PrintTo(Eleccion e, std::ostream *os) { *os << NombreEleccion(e); }

class BusquedaNavegador : public MarcoEnPantalla,
                          public ::testing::WithParamInterface<std::tuple<PaginaBuscada, Eleccion>> {
protected:
    // MAT 1A joins connection 2, typed into its "Conex" cell on the sessions page and left by Return.
    static void TeclearConexionDeMat1A(TMarcoDatos &m)
    {
        Pestana(m, "Asignaturas");
        RejillaDatos *s = Componente<RejillaDatos>(m, "DBGridAsig");
        int fila = -1;
        for (int f = 0; f < s->model()->rowCount(); ++f)
            if (TextoCelda(s, f, Col(s, campo::ASIG)) == QStringLiteral("MAT") &&
                TextoCelda(s, f, Col(s, campo::GRUP)) == QStringLiteral("1A"))
                fila = f;
        ASSERT_GE(fila, 0);
        ClicCelda(s, fila, Col(s, campo::NCON));
        ASSERT_TRUE(Teclear(QStringLiteral("2")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
    }
};

// The text a record's box shows, be it an edit or a label.
QString TextoFicha(TMarcoDatos &m, const char *nombre)
{
    if (auto *e = m.findChild<QLineEdit *>(QString::fromLatin1(nombre))) return e->text().trimmed();
    return Componente<QLabel>(m, nombre)->text().trimmed();
}

// The row of the dialog's list that shows `abrev` in its first column shown.
int FilaDe(RejillaDatos *g, int columna, const QString &abrev)
{
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (TextoCelda(g, f, columna).trimmed() == abrev) return f;
    return -1;
}

TEST_P(BusquedaNavegador, ElRegistroElegidoEsElDeLaPagina)
{
    const auto &p = std::get<0>(GetParam());
    const auto &eleccion = std::get<1>(GetParam());
    // MAT 1A joins connection 2, so that there are two connections to choose from.
    TMarcoDatos &m = p.conexTecleada ? Abrir() : Abrir(false, [] { LineasAsig[0].NCON = 2; });
    if (p.conexTecleada) {
        ASSERT_NO_FATAL_FAILURE(TeclearConexionDeMat1A(m));
    }
    Pestana(m, p.pestana);
    ASSERT_NE(TextoFicha(m, p.ficha), QString::fromLatin1(p.elegido)) << "the page starts on the record picked";
    if (p.inicial) {
        ASSERT_EQ(TextoFicha(m, p.ficha).toStdString(), p.inicial);
    }
    QToolButton *lupa = Componente<NavegadorDatos>(m, p.navegador)->BotonDe(NavegadorDatos::Buscar);
    ASSERT_TRUE(Alcanzable(lupa));
    ASSERT_TRUE(lupa->isEnabled());

    QString titulo;
    QStringList titulos, cortados, buscaPor;
    QString alTeclear;
    bool todasALaVista = false, foco = false;
    AlAbrirse dialogo([&](QWidget *w) {
        titulo = w->windowTitle();
        auto *d = qobject_cast<DialogoBuscarRejilla *>(w);
        ASSERT_NE(d, nullptr) << "not the search dialog";
        RejillaDatos *g = d->Rejilla;
        EXPECT_TRUE(EsperarLoEncolado());
        titulos = TitulosVistos(g);
        cortados = TextosCortados(*g);
        todasALaVista = g->horizontalHeader()->length() <= g->viewport()->width();
        buscaPor << d->CBBuscarPor->currentText();
        foco = Foco() == d->EBuscar;
        const int primera = g->horizontalHeader()->logicalIndex(0);
        const bool conClic = eleccion != Eleccion::Enter;
        ASSERT_TRUE(Teclear(QString::fromLatin1(conClic ? p.otro : p.tecleado)));
        EXPECT_TRUE(EsperarLoEncolado());
        alTeclear = TextoCelda(g, g->currentIndex().row(), primera).trimmed();
        if (!conClic) {
            ASSERT_TRUE(Tecla(Qt::Key_Return));
            return;
        }
        const int fila = FilaDe(g, primera, QString::fromLatin1(p.elegido));
        ASSERT_GE(fila, 0) << "the list has no row " << p.elegido;
        if (eleccion == Eleccion::DobleClic) {
            DobleClicCelda(g, fila, primera);
            return;
        }
        ClicCelda(g, fila, primera);
        Clic(d->Botones->button(QDialogButtonBox::Ok));
    });
    Clic(lupa);
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }, 5000))
        << "no search dialog came, or it stayed open";
    EXPECT_EQ(titulo.toStdString(), DeCp1252(p.titulo).toStdString());
    EXPECT_EQ(titulos.join(QLatin1Char('|')).toStdString(), DeCp1252(p.columnas).toStdString());
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(todasALaVista) << "the list is narrower than its columns";
    EXPECT_EQ(buscaPor.join(QString()).toStdString(), titulos.value(0).toStdString())
        << "the search is not by the first column";
    EXPECT_TRUE(foco) << "the typing does not go to the search box";
    const QString tecleadoLlega = QString::fromLatin1(eleccion == Eleccion::Enter ? p.elegido : p.otro);
    EXPECT_EQ(alTeclear.toStdString(), tecleadoLlega.toStdString()) << "typing went elsewhere";

    // The page follows once the main window is active again.
    RejillaDatos *g = Componente<RejillaDatos>(m, p.lineas);
    const auto lineasDelRegistro = [&] {
        const int filas = g->model()->rowCount();
        for (int f = 0; f < filas; ++f)
            if (TextoCelda(g, f, Col(g, p.campoLinea)).trimmed() != QString::fromLatin1(p.valorLinea)) return false;
        return filas > 0;
    };
    EsperarQue([&] { return AlFrente(m.window()) && lineasDelRegistro(); }, 2000);
    EXPECT_EQ(TextoFicha(m, p.ficha).toStdString(), p.elegido);
    ASSERT_GT(g->model()->rowCount(), 0) << "the page shows no lines of the record";
    if (p.numLineas) {
        EXPECT_EQ(g->model()->rowCount(), p.numLineas);
    }
    for (int f = 0; f < g->model()->rowCount(); ++f) {
        EXPECT_EQ(TextoCelda(g, f, Col(g, p.campoLinea)).trimmed().toStdString(), p.valorLinea) << "line " << f;
        if (p.campoLinea2) {
            EXPECT_EQ(TextoCelda(g, f, Col(g, p.campoLinea2)).trimmed().toStdString(), p.valorLinea2) << "line " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, BusquedaNavegador,
    ::testing::Combine(
        ::testing::Values(
            PaginaBuscada{"Profes", "Profes.", "wwDBNavigator1", "Lista de profesores", "Abrev|Nombre", "lu", "ANA",
                          "LUIS", "wwDBEditAbrevProf", "DBGridAsigProf", campo::PROF, "LUIS"},
            PaginaBuscada{"Grupos", "Grupos", "wwDBNavigator2", "Lista de grupos", "Abrev|Turno|Nivel|Curso|Grupo",
                          "1b", "1A", "1B", "wwDBEditAbrevGrup", "DBGridAsigGrup", campo::GRUP, "1B"},
            PaginaBuscada{"Aulas", "Aulas", "wwDBNavigator3", "Lista de aulas", "Abrev|Nombre", "G", "AU1", "GIM",
                          "wwDBEditAbrevAula", "DBGridAsigAula", campo::AULA, "GIM"},
            PaginaBuscada{"Conex", "Conex.", "wwDBNavigatorConex", "Conexiones", "Conexi\xF3n", "002", "001", "002",
                          "DBTextConex", "DBGridConex", campo::ASIG, "MAT", campo::GRUP, "1A", 1},
            PaginaBuscada{"ConexTecleada", "Conex.", "wwDBNavigatorConex", "Conexiones", "Conexi\xF3n", "002", "001",
                          "002", "DBTextConex", "DBGridConex", campo::ASIG, "MAT", campo::GRUP, "1A", 1, true, "001"}),
        ::testing::Values(Eleccion::Enter, Eleccion::ClicYAceptar, Eleccion::DobleClic)),
    [](const ::testing::TestParamInfo<std::tuple<PaginaBuscada, Eleccion>> &i) {
        return std::string(std::get<0>(i.param).nombre) + "_" + NombreEleccion(std::get<1>(i.param));
    });

} // namespace
