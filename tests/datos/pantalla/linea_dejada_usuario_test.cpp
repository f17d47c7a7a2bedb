// A line typed up to its hours and left at once, on a real display: the split the line would get
// on arriving at it is given to it on leaving it too, whether it is left by Down onto a new line,
// by Up or by a click on another line, on the sessions page, on a teacher's lines and on the
// department lines. Committed by another tab, the line is stored with its split and the check
// finds no total of sessions that differs from its hours.
#include "comun/gui/usuario.h"

#include "marco_en_pantalla.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace usuario;

namespace {

enum class Salida { Abajo, Arriba, Clic };

struct LineaDejada {
    const char *nombre;
    const char *pestana;   // the page's tab
    const char *rejilla;
    std::vector<std::pair<const char *, const char *>> campos;   // typed in turn, the last one the hours
    Salida salida;
};

class LineaDejadaEnPantalla : public MarcoEnPantalla, public ::testing::WithParamInterface<LineaDejada> {
protected:
    // The row that shows the typed values; -1 when none does.
    static int FilaTecleada(RejillaDatos *g, const LineaDejada &c)
    {
        for (int f = 0; f < g->model()->rowCount(); ++f) {
            bool igual = true;
            for (const auto &[campo, valor] : c.campos)
                igual = igual && TextoCelda(g, f, Col(g, campo)) == QString::fromLatin1(valor);
            if (igual) return f;
        }
        return -1;
    }

    // The split stored for the typed line (the sessions' array, or the departments' one).
    static std::string SesionesGuardadas(const LineaDejada &c)
    {
        const std::string asig = c.campos.front().second;
        const std::string horas = c.campos.back().second;
        if (std::strcmp(c.rejilla, "DBGridAsigDepart") == 0) {
            for (int i = 0; i < NumAsigDepart; ++i)
                if (AsigDeparts[i].ID == i && asig == AsigDeparts[i].ASIG && horas == AsigDeparts[i].NHORAS)
                    return AsigDeparts[i].SESI;
        } else {
            for (int i = 0; i < NumLineasAsig; ++i)
                if (LineasAsig[i].ID == i && asig == LineasAsig[i].ASIG && horas == LineasAsig[i].NHORAS)
                    return LineasAsig[i].SESI;
        }
        return "(no line)";
    }
};

} // namespace

TEST_P(LineaDejadaEnPantalla, TomaSusSesionesAlDejarla)
{
    const LineaDejada &c = GetParam();
    TMarcoDatos &m = Abrir(false, [] { LineasDepartamento({{"MAT", "4"}, {"ING", "2"}}); });
    Pestana(m, c.pestana);
    auto *g = Componente<RejillaDatos>(m, c.rejilla);
    const int filas = g->model()->rowCount();
    ASSERT_GT(filas, 0);

    // Down on the last line opens the line to type in.
    ClicCelda(g, filas - 1, Col(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(g->model()->rowCount(), filas + 1) << "Down opened no line";
    for (size_t k = 0; k < c.campos.size(); ++k) {
        SCOPED_TRACE(c.campos[k].first);
        ASSERT_TRUE(TabHasta(g, c.campos[k].first));
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.campos[k].second)));
    }
    // Left with the hours' editor still open.
    switch (c.salida) {
    case Salida::Abajo:
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_EQ(g->model()->rowCount(), filas + 2) << "Down opened no next line";
        break;
    case Salida::Arriba: ASSERT_TRUE(Tecla(Qt::Key_Up)); break;
    case Salida::Clic: ClicCelda(g, 0, Col(g, campo::NHORAS)); break;
    }
    EXPECT_TRUE(EsperarLoEncolado());
    const int fila = FilaTecleada(g, c);
    ASSERT_GE(fila, 0) << "the typed line is not shown";
    EXPECT_NE(g->currentIndex().row(), fila) << "the line was not left";
    EXPECT_EQ(TextoCelda(g, fila, Col(g, campo::SESI)).toStdString(), "111");

    Pestana(m, "Nombres de asig");
    EXPECT_EQ(SesionesGuardadas(c), "111");
    auto *errores = Componente<RejillaDatos>(m, "gridErrores");
    for (int f = 0; f < errores->model()->rowCount(); ++f)
        for (int k = 0; k < errores->model()->columnCount(); ++k)
            EXPECT_FALSE(TextoCelda(errores, f, k).startsWith(QStringLiteral("Total de sesiones")))
                << TextoCelda(errores, f, k).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, LineaDejadaEnPantalla,
    ::testing::Values(
        LineaDejada{"Sesiones_Abajo", "Asignaturas", "DBGridAsig",
                    {{campo::ASIG, "EF"}, {campo::GRUP, "1B"}, {campo::PROF, "EVA"}, {campo::AULA, "GIM"},
                     {campo::NHORAS, "3"}},
                    Salida::Abajo},
        LineaDejada{"Sesiones_Arriba", "Asignaturas", "DBGridAsig",
                    {{campo::ASIG, "EF"}, {campo::GRUP, "1B"}, {campo::PROF, "EVA"}, {campo::AULA, "GIM"},
                     {campo::NHORAS, "3"}},
                    Salida::Arriba},
        LineaDejada{"Sesiones_Clic", "Asignaturas", "DBGridAsig",
                    {{campo::ASIG, "EF"}, {campo::GRUP, "1B"}, {campo::PROF, "EVA"}, {campo::AULA, "GIM"},
                     {campo::NHORAS, "3"}},
                    Salida::Clic},
        LineaDejada{"Profesor_Abajo", "Profes.", "DBGridAsigProf",
                    {{campo::ASIG, "EF"}, {campo::GRUP, "1B"}, {campo::AULA, "GIM"}, {campo::NHORAS, "3"}},
                    Salida::Abajo},
        LineaDejada{"Departamento_Abajo", "Depart.", "DBGridAsigDepart",
                    {{campo::ASIG, "LEN"}, {campo::NIVEL, "ESO"}, {campo::CURSO, "1"}, {campo::NHORAS, "3"}},
                    Salida::Abajo},
        LineaDejada{"Departamento_Arriba", "Depart.", "DBGridAsigDepart",
                    {{campo::ASIG, "LEN"}, {campo::NIVEL, "ESO"}, {campo::CURSO, "1"}, {campo::NHORAS, "3"}},
                    Salida::Arriba}),
    [](const ::testing::TestParamInfo<LineaDejada> &i) { return std::string(i.param.nombre); });
