// A new session line opened by Down at the end of a record page's lines and left untouched, on a
// real display: leaving the page drops it. Neither the data set nor asig.dbf ever holds a line
// with nothing but the placeholder subject and the page's own teacher, group, room or
// connection; a new line the user typed into is kept.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "marco_en_pantalla.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace usuario;

namespace {

// How the page is left: a click on another tab, Ctrl+Tab, or the data-entry wizard's next step
// (the wizard then leads from its start to the page).
enum class SalidaDePagina { ClicEnPestana, CtrlTab, Asistente };

struct CasoLineaVacia {
    const char *pestana, *rejilla;
    SalidaDePagina salida;
    bool teclea;   // hours typed into the new line before leaving
};

class LineaVaciaEnPantalla : public MarcoEnPantalla, public ::testing::WithParamInterface<CasoLineaVacia> {
protected:
    // The subjects of the lines in use in the data set.
    static std::vector<std::string> AsignaturasEnDatos()
    {
        std::vector<std::string> v;
        for (int i = 0; i < NumLineasAsig; ++i)
            if (LineasAsig[i].ID != NINGUNO) v.emplace_back(LineasAsig[i].ASIG);
        return v;
    }
    // The subjects of every row of asig.dbf.
    static std::vector<std::string> AsignaturasEnTabla()
    {
        TTabla &t = DataMod->TablaAsig;
        std::vector<std::string> v;
        if (!t.Active()) return v;
        const bool filtrada = t.Filtered();
        t.SetFiltered(false);
        for (int f = 0; f < t.RecordCount(); ++f) v.push_back(t.AsStringEnFila(f, t.FieldByName(campo::ASIG)->Index()));
        t.SetFiltered(filtrada);
        return v;
    }
    static int Marcadores(const std::vector<std::string> &v)
    {
        int n = 0;
        for (const std::string &a : v) n += a == "-" || a == "." || a.empty();
        return n;
    }
};

} // namespace

TEST_P(LineaVaciaEnPantalla, UnaLineaNuevaSinTocarNoSeGuardaAlDejarLaPagina)
{
    const CasoLineaVacia c = GetParam();
    TMarcoDatos &m = Abrir();
    QWidget *asistente = nullptr;
    if (c.salida == SalidaDePagina::Asistente) {
        auto &v = static_cast<TMainForm &>(*m.window());
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos"), v.Componente<QMenu>("MAsistentes2")},
                                  v.Componente<QAction>("MAsistenteEntrarDatos2")));
        asistente = v.findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
        ASSERT_NE(asistente, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(asistente));
        QTabWidget *paginas = Componente<QTabWidget>(m, "PageControl");
        const auto pestanaActual = [paginas] { return SinAcelerador(paginas->tabText(paginas->currentIndex())); };
        for (int i = 0; i < 10 && pestanaActual() != DeCp1252(c.pestana); ++i) {
            Clic(Boton(asistente, QStringLiteral("Siguiente")));
            EXPECT_TRUE(EsperarLoEncolado());
        }
        ASSERT_EQ(pestanaActual().toStdString(), DeCp1252(c.pestana).toStdString())
            << "\"Siguiente\" never led the wizard to the page";
    } else {
        Pestana(m, c.pestana);
    }
    RejillaDatos *g = Componente<RejillaDatos>(m, c.rejilla);
    const int filas = g->model()->rowCount();
    ASSERT_GT(filas, 0);
    const int lineas = static_cast<int>(AsignaturasEnDatos().size());

    ClicCelda(g, filas - 1, Col(g, campo::NHORAS));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; }, 2000)) << "no new line";
    if (c.teclea) {
        // The new line starts at its subject: the hours are reached by Tab.
        for (int i = 0; i < g->model()->columnCount() && g->currentIndex().column() != Col(g, campo::NHORAS); ++i)
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_TRUE(Teclear(QStringLiteral("2")));
        ASSERT_TRUE(Tecla(Qt::Key_Right));
    }

    if (c.salida == SalidaDePagina::ClicEnPestana) {
        Pestana(m, "Asignaturas");
    } else if (c.salida == SalidaDePagina::Asistente) {
        Clic(Boton(asistente, QStringLiteral("Siguiente")));
        EXPECT_TRUE(EsperarLoEncolado());
    } else {
        ASSERT_TRUE(Tecla(Qt::Key_Tab, Qt::ControlModifier));
        EXPECT_TRUE(EsperarLoEncolado());
    }
    ASSERT_NE(Componente<QTabWidget>(m, "PageControl")->currentWidget(), g->parentWidget()) << "the page was not left";

    const std::vector<std::string> datos = AsignaturasEnDatos(), tabla = AsignaturasEnTabla();
    EXPECT_EQ(static_cast<int>(datos.size()), lineas + (c.teclea ? 1 : 0));
    EXPECT_EQ(static_cast<int>(tabla.size()), lineas + (c.teclea ? 1 : 0));
    EXPECT_EQ(Marcadores(datos), c.teclea ? 1 : 0) << "lines with no subject in the data set";
    EXPECT_EQ(Marcadores(tabla), c.teclea ? 1 : 0) << "lines with no subject in asig.dbf";
}

INSTANTIATE_TEST_SUITE_P(
    PaginasYSalidas, LineaVaciaEnPantalla,
    ::testing::Values(CasoLineaVacia{"Profes.", "DBGridAsigProf", SalidaDePagina::ClicEnPestana, false},
                      CasoLineaVacia{"Grupos", "DBGridAsigGrup", SalidaDePagina::CtrlTab, false},
                      CasoLineaVacia{"Aulas", "DBGridAsigAula", SalidaDePagina::ClicEnPestana, false},
                      CasoLineaVacia{"Aulas", "DBGridAsigAula", SalidaDePagina::CtrlTab, false},
                      CasoLineaVacia{"Aulas", "DBGridAsigAula", SalidaDePagina::Asistente, false},
                      CasoLineaVacia{"Conex.", "DBGridConex", SalidaDePagina::ClicEnPestana, false},
                      CasoLineaVacia{"Aulas", "DBGridAsigAula", SalidaDePagina::ClicEnPestana, true}),
    [](const ::testing::TestParamInfo<CasoLineaVacia> &i) {
        std::string n = i.param.rejilla;
        n += i.param.salida == SalidaDePagina::ClicEnPestana ? "_Pestana" : i.param.salida == SalidaDePagina::CtrlTab ? "_CtrlTab" : "_Asistente";
        return n + (i.param.teclea ? "_Tecleada" : "");
    });
