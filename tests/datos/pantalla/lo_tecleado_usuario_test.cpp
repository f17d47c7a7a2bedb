// A line whose edit takes it out of the page's list, on a real display: the value that puts it
// on another teacher, group, room or connection is typed in its cell (on the sessions page, with
// the filter bar set on that column), Tab goes on along the same line and the next value typed,
// then Enter, is stored on that line, not on the line that followed it. The line is stored while
// the user is still on it (leaving a teacher's, group's or room's cell stores it), stays shown and
// current while he is on it and leaves the list when the user goes to another line (Down, Up or a
// click), which is then the current one.
#include "comun/gui/usuario.h"

#include "marco_en_pantalla.h"

#include <QComboBox>

#include <cstdio>
#include <ostream>
#include <string>

using namespace usuario;

namespace {

// How the user leaves the line typed in: Down from the first line, Up from the second, or a click
// on the other one.
enum class DejarPor { Abajo, Arriba, Clic };

struct LineaALaVista {
    const char *nombre;
    const char *pestana;   // the page's tab
    const char *rejilla;
    const char *combo;     // the filter bar's combo set first, or null
    const char *filtro;    // its value
    const char *campo;     // the column whose value takes the line out of the list
    const char *valor;
    const char *campo2;    // the column Tab goes on to along the line
    const char *valor2;
    DejarPor dejar = DejarPor::Abajo;
};

void PrintTo(const LineaALaVista &c, std::ostream *os) { *os << c.nombre; }

class LineaALaVistaEnPantalla : public MarcoEnPantalla, public ::testing::WithParamInterface<LineaALaVista> {
protected:
    // The value of field `campo` stored for the line of slot `id`, as the grid writes it.
    static std::string Guardado(int id, const std::string &campo)
    {
        const TLineaAsig &l = LineasAsig[id];
        if (campo == campo::PROF) return l.PROF;
        if (campo == campo::GRUP) return l.GRUP;
        if (campo == campo::AULA) return l.AULA;
        if (campo == campo::NHORAS) return l.NHORAS;
        if (campo == campo::NALUM) return std::to_string(l.NALUM);
        if (campo == campo::NCON) {
            if (l.NCON < 1 || l.NCON > 999) return "";
            char t[8];
            std::snprintf(t, sizeof t, "%03d", l.NCON);
            return t;
        }
        return "(field " + campo + ")";
    }

    // The array slot of the line shown at `fila`.
    static int IdEnFila(RejillaDatos *g, int fila) { return TextoCelda(g, fila, Col(g, campo::ID)).toInt(); }
    // Tab (or Shift+Tab, for a column before) until the current cell is in the column of `campo`,
    // as long as the current line is the line of slot `id`; false when it leaves that line first.
    static bool TabEnLinea(RejillaDatos *g, const char *campo, int id)
    {
        const int col = Col(g, campo);
        const bool atras = col < g->currentIndex().column();
        for (int i = 0; i < 20 && g->currentIndex().column() != col; ++i)
            if (!Tecla(atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier) ||
                IdEnFila(g, g->currentIndex().row()) != id)
                return false;
        return g->currentIndex().column() == col;
    }
};

} // namespace

TEST_P(LineaALaVistaEnPantalla, LoTecleadoQuedaEnLaLineaVista)
{
    const LineaALaVista &c = GetParam();
    // The school's lines without faults: the filter bar filters only lines that pass their check.
    TMarcoDatos &m = Abrir(false, [&c] {
        for (int i = 0; i < NumLineasAsig; ++i) {
            LineasAsig[i].TIPO = '\0';
            if (c.combo) LineasAsig[i].NCON = NINGUNO;
        }
    });
    Pestana(m, c.pestana);
    ASSERT_TRUE(Expuesta(Componente<RejillaDatos>(m, c.rejilla)));
    if (c.combo) {
        ASSERT_TRUE(ElegirEnLista(Componente<QComboBox>(m, c.combo), QString::fromLatin1(c.filtro)));
        ASSERT_TRUE(EsperarQue([&] { return !Componente<RejillaDatos>(m, c.rejilla)->Tabla()->Filter().empty(); }));
    }
    auto *g = Componente<RejillaDatos>(m, c.rejilla);
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2);
    const int editada = c.dejar == DejarPor::Arriba ? 1 : 0, otra = 1 - editada;
    const int id = IdEnFila(g, editada), idOtra = IdEnFila(g, otra);
    const std::string deLaOtra = Guardado(idOtra, c.campo2);
    ASSERT_NE(deLaOtra, c.valor2) << "the other line holds the value already";

    ASSERT_FALSE(g->isColumnHidden(Col(g, c.campo))) << TitulosVistos(g).join(QLatin1Char('|')).toStdString();
    ClicCelda(g, editada, Col(g, c.campo));
    ASSERT_TRUE(Teclear(QString::fromLatin1(c.valor)));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    // Whether the line has been stored while the user is on it: otherwise it never left the list
    // and nothing here shows that it is kept.
    bool guardada = g->Tabla()->State() == dsBrowse;
    EXPECT_EQ(IdEnFila(g, g->currentIndex().row()), id) << "Tab left the line typed in";
    EXPECT_EQ(g->currentIndex().column(), Col(g, c.campo) + 1);
    ASSERT_TRUE(TabEnLinea(g, c.campo2, id)) << "went on to line " << IdEnFila(g, g->currentIndex().row());
    ASSERT_TRUE(Teclear(QString::fromLatin1(c.valor2)));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    guardada = guardada || g->Tabla()->State() == dsBrowse;
    ASSERT_TRUE(guardada) << "the line was not stored while the user was on it";

    // Stored on the line typed in, shown on it, and it is still the current one.
    EXPECT_EQ(Guardado(id, c.campo), c.valor);
    EXPECT_EQ(Guardado(id, c.campo2), c.valor2);
    EXPECT_EQ(Guardado(idOtra, c.campo2), deLaOtra) << "the value landed on another line";
    const int fila = g->currentIndex().row();
    ASSERT_EQ(IdEnFila(g, fila), id) << "the line typed in is not the current one";
    EXPECT_EQ(TextoCelda(g, fila, Col(g, c.campo)).toStdString(), c.valor);
    EXPECT_EQ(TextoCelda(g, fila, Col(g, c.campo2)).toStdString(), c.valor2);
    EXPECT_EQ(g->model()->rowCount(), filas);

    // Leaving it takes it from the list, and the line the user went to is the current one.
    switch (c.dejar) {
    case DejarPor::Abajo: ASSERT_TRUE(Tecla(Qt::Key_Down)); break;
    case DejarPor::Arriba: ASSERT_TRUE(Tecla(Qt::Key_Up)); break;
    case DejarPor::Clic: ClicCelda(g, otra, Col(g, campo::ASIG)); break;
    }
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << g->model()->rowCount();
    for (int f = 0; f < g->model()->rowCount(); ++f) EXPECT_NE(IdEnFila(g, f), id) << "row " << f;
    EXPECT_EQ(IdEnFila(g, g->currentIndex().row()), idOtra);
    EXPECT_EQ(g->Tabla()->FieldByName(campo::ID)->AsInteger(), idOtra);
    EXPECT_EQ(Guardado(id, c.campo2), c.valor2);
    EXPECT_EQ(Guardado(idOtra, c.campo2), deLaOtra);
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, LineaALaVistaEnPantalla,
    ::testing::Values(
        LineaALaVista{"ProfesProf", "Profes.", "DBGridAsigProf", nullptr, nullptr, campo::PROF, "LUIS", campo::AULA,
                      "GIM"},
        LineaALaVista{"GruposGrupo", "Grupos", "DBGridAsigGrup", nullptr, nullptr, campo::GRUP, "1B", campo::AULA,
                      "GIM"},
        LineaALaVista{"AulasAula", "Aulas", "DBGridAsigAula", nullptr, nullptr, campo::AULA, "GIM", campo::NHORAS,
                      "5"},
        LineaALaVista{"BarraProf", "Asignaturas", "DBGridAsig", "CBProfFiltro", "ANA", campo::PROF, "EVA",
                      campo::AULA, "GIM"},
        LineaALaVista{"BarraGrupo", "Asignaturas", "DBGridAsig", "CBGrupFiltro", "1A", campo::GRUP, "1B",
                      campo::AULA, "GIM"},
        LineaALaVista{"BarraAula", "Asignaturas", "DBGridAsig", "CBAulaFiltro", "AU2", campo::AULA, "GIM",
                      campo::NHORAS, "5"},
        LineaALaVista{"ProfesProf_Arriba", "Profes.", "DBGridAsigProf", nullptr, nullptr, campo::PROF, "LUIS",
                      campo::AULA, "GIM", DejarPor::Arriba},
        LineaALaVista{"BarraGrupo_Clic", "Asignaturas", "DBGridAsig", "CBGrupFiltro", "1A", campo::GRUP, "1B",
                      campo::AULA, "GIM", DejarPor::Clic},
        // The connection's number is no resource: leaving its cell does not store the line, the
        // room typed after it does, with the new number.
        LineaALaVista{"Conexiones", "Conex.", "DBGridConex", nullptr, nullptr, campo::NCON, "002", campo::AULA,
                      "AU1"}),

    [](const ::testing::TestParamInfo<LineaALaVista> &i) { return std::string(i.param.nombre); });
