// A new session line that takes its teacher, group or room from the page, not from a lookup,
// on a real display: from the sessions page's filter bar, or from the teacher's page whose lines
// it joins. Sorted by that column's number (two clicks on its title), the sessions page shows
// the new line among the lines of its teacher, group or room, as it shows a line whose value
// was chosen in the lookup.
#include "comun/gui/usuario.h"

#include "marco_en_pantalla.h"

#include "plataforma/gui/navegadordatos.h"

#include <QComboBox>
#include <QToolButton>
#include <QHeaderView>

#include <map>
#include <string>

using namespace usuario;

namespace {

struct LineaConRecurso {
    const char *nombre;
    const char *pestana;   // the page the line is typed on
    const char *rejilla;
    const char *combo;     // the filter bar's combo chosen first; null on a record page
    const char *campo;     // PROF, GRUP or AULA
    const char *valor;     // what the page gives the line
    const char *navegador; // a record page's navigator, whose "next" shows that record; or null
};

class LineaConRecursoEnPantalla : public MarcoEnPantalla, public ::testing::WithParamInterface<LineaConRecurso> {
protected:
    // Clicks the title of the column of `campo`.
    static void ClicTitulo(RejillaDatos *g, const char *campo)
    {
        QHeaderView *h = g->horizontalHeader();
        const int c = Col(g, campo);
        Clic(h->viewport(), {h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2});
        Dejar(QApplication::doubleClickInterval() + 50);
    }

    // The line number of each teacher, group or room by its abbreviation.
    static std::map<QString, int> Numeros(const char *campo)
    {
        const std::string c = campo;
        const TRecurso *r = c == campo::PROF ? Profes : c == campo::GRUP ? Grupos : Aulas;
        const int n = c == campo::PROF ? NumProfes : c == campo::GRUP ? NumGrupos : NumAulas;
        std::map<QString, int> m;
        for (int i = 0; i < n; ++i)
            if (r[i].ID == i) m[QString::fromLatin1(r[i].ABREV)] = r[i].N;
        return m;
    }
};

} // namespace

TEST_P(LineaConRecursoEnPantalla, SeOrdenaPorElNumeroDeSuRecurso)
{
    const LineaConRecurso &c = GetParam();
    // The school's lines without faults: the bar filters only lines that pass their check.
    TMarcoDatos &m = Abrir(false, [] {
        for (int i = 0; i < NumLineasAsig; ++i) {
            LineasAsig[i].TIPO = '\0';
            LineasAsig[i].NCON = NINGUNO;
        }
    });
    Pestana(m, c.pestana);
    auto *g = Componente<RejillaDatos>(m, c.rejilla);
    if (c.combo) {
        ASSERT_TRUE(ElegirEnLista(Componente<QComboBox>(m, c.combo), QString::fromLatin1(c.valor)));
        EXPECT_TRUE(EsperarLoEncolado());
    }
    if (c.navegador) {
        Clic(Componente<NavegadorDatos>(m, c.navegador)->BotonDe(NavegadorDatos::Siguiente));
        EXPECT_TRUE(EsperarLoEncolado());
    }
    const int filas = g->model()->rowCount();
    ASSERT_GT(filas, 0);


    ClicCelda(g, filas - 1, Col(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(g->model()->rowCount(), filas + 1) << "Down opened no line";
    ASSERT_EQ(TextoCelda(g, filas, Col(g, c.campo)), QString::fromLatin1(c.valor)) << "the page gave the line nothing";
    ASSERT_TRUE(TabHasta(g, campo::ASIG));
    ASSERT_TRUE(Teclear(QStringLiteral("EF")));
    ASSERT_TRUE(TabHasta(g, campo::NHORAS));
    ASSERT_TRUE(Teclear(QStringLiteral("1")));
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    if (c.combo) {
        ASSERT_TRUE(ElegirEnLista(Componente<QComboBox>(m, c.combo), QString()));
        EXPECT_TRUE(EsperarLoEncolado());
    }

    Pestana(m, "Asignaturas");
    auto *s = Componente<RejillaDatos>(m, "DBGridAsig");
    ASSERT_EQ(s->model()->rowCount(), NumLineasAsig);
    ClicTitulo(s, c.campo);
    ClicTitulo(s, c.campo);
    ASSERT_TRUE(TitulosVistos(s).filter(QStringLiteral("(num)")).size() == 1)
        << TitulosVistos(s).join(QLatin1Char('|')).toStdString();
    const std::map<QString, int> numeros = Numeros(c.campo);
    const auto numero = [&](int f) {
        const auto i = numeros.find(TextoCelda(s, f, Col(s, c.campo)));
        return i == numeros.end() ? NINGUNO : i->second;
    };
    for (int f = 1; f < s->model()->rowCount(); ++f)
        EXPECT_LE(numero(f - 1), numero(f)) << "row " << f << " (" << TextoCelda(s, f, Col(s, campo::ASIG)).toStdString()
                                            << " " << TextoCelda(s, f, Col(s, c.campo)).toStdString() << ") comes after "
                                            << TextoCelda(s, f - 1, Col(s, c.campo)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, LineaConRecursoEnPantalla,
    ::testing::Values(
        LineaConRecurso{"BarraProfesor", "Asignaturas", "DBGridAsig", "CBProfFiltro", campo::PROF, "LUIS", nullptr},
        LineaConRecurso{"BarraGrupo", "Asignaturas", "DBGridAsig", "CBGrupFiltro", campo::GRUP, "1B", nullptr},
        LineaConRecurso{"BarraAula", "Asignaturas", "DBGridAsig", "CBAulaFiltro", campo::AULA, "AU2", nullptr},
        LineaConRecurso{"PaginaProfesor", "Profes.", "DBGridAsigProf", nullptr, campo::PROF, "LUIS", "wwDBNavigator1"},
        LineaConRecurso{"PaginaGrupo", "Grupos", "DBGridAsigGrup", nullptr, campo::GRUP, "1B", "wwDBNavigator2"},
        LineaConRecurso{"PaginaAula", "Aulas", "DBGridAsigAula", nullptr, campo::AULA, "AU2", "wwDBNavigator3"}),
    [](const ::testing::TestParamInfo<LineaConRecurso> &i) { return std::string(i.param.nombre); });
