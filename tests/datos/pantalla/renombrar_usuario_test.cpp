// A teacher renamed on the teachers page, by keys only, on a real display: the page's session
// lines stay in its grid under the new abbreviation, and the teacher's subjects list keeps
// showing the subjects of teachers that name it.
#include "comun/gui/usuario.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/campos.h"
#include "programa/Main.h"
#include "programa/gui/ventana_fixture.h"
#include "marco_en_pantalla.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace usuario;

namespace {

class RenombrarEnPantalla : public MarcoEnPantalla {
protected:
    // The teachers page's abbreviation edit, navigator, session grid and subjects list.
    static EdicionCampoMascara *Abrev(TMarcoDatos &m) { return Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf"); }
    static NavegadorDatos *Navegador(TMarcoDatos &m) { return Componente<NavegadorDatos>(m, "wwDBNavigator1"); }
    static RejillaDatos *Lineas(TMarcoDatos &m) { return Componente<RejillaDatos>(m, "DBGridAsigProf"); }
    static QListWidget *Asignaturas(TMarcoDatos &m) { return Componente<QListWidget>(m, "LBAsigProf"); }

    // The teacher cells of the grid, as shown.
    static QStringList Profesores(RejillaDatos *g)
    {
        const int c = g->Tabla()->FieldByName(campo::PROF)->Index();
        QStringList s;
        for (int f = 0; f < g->model()->rowCount(); ++f) s << TextoCelda(g, f, c);
        return s;
    }

    static QStringList Lista(QListWidget *l)
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
        return s;
    }

    // Clicks the teachers navigator's "next" until the abbreviation edit shows `abrev`.
    static bool IrAProfesor(TMarcoDatos &m, const QString &abrev)
    {
        for (int i = 0; i < NumProfes + 1; ++i) {
            if (Abrev(m)->text().trimmed() == abrev) return true;
            Clic(Navegador(m)->BotonDe(NavegadorDatos::Siguiente));
            EXPECT_TRUE(EsperarLoEncolado());
        }
        return Abrev(m)->text().trimmed() == abrev;
    }

    // Types `nuevo` over the abbreviation in its edit and leaves it with Tab.
    static ::testing::AssertionResult Renombrar(TMarcoDatos &m, const QString &nuevo)
    {
        Clic(Abrev(m));
        if (Foco() != Abrev(m)) return ::testing::AssertionFailure() << "the edit took no focus";
        if (auto r = Tecla(Qt::Key_End); !r) return r;
        for (int i = 0; i < 6; ++i)
            if (auto r = Tecla(Qt::Key_Backspace); !r) return r;
        if (auto r = Teclear(nuevo); !r) return r;
        if (auto r = Tecla(Qt::Key_Tab); !r) return r;
        EXPECT_TRUE(EsperarLoEncolado());
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// Ana teaches three lines; renamed ANX they are all still listed, each under ANX.
TEST_F(RenombrarEnPantalla, LasLineasDelProfesorSiguenEnSuRejillaConLaNuevaAbreviatura)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Profes.");
    ASSERT_TRUE(IrAProfesor(m, QStringLiteral("ANA")));
    const QStringList antes = Profesores(Lineas(m));
    ASSERT_FALSE(antes.isEmpty());
    for (const QString &p : antes) ASSERT_EQ(p, QStringLiteral("ANA"));

    ASSERT_TRUE(Renombrar(m, QStringLiteral("ANX")));
    EXPECT_EQ(Abrev(m)->text().trimmed(), QStringLiteral("ANX"));
    const QStringList despues = Profesores(Lineas(m));
    EXPECT_EQ(despues.size(), antes.size()) << despues.join(QStringLiteral(",")).toStdString();
    for (const QString &p : despues) EXPECT_EQ(p, QStringLiteral("ANX"));
}

// Eva stands in a subjects-of-teachers slot: her list shows it, and after her rename it still
// does, under the new abbreviation that the slot now holds.
TEST_F(RenombrarEnPantalla, LaListaDeAsignaturasDelProfesorSigueTrasRenombrarlo)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Profes.");
    ASSERT_TRUE(IrAProfesor(m, QStringLiteral("EVA")));
    const QStringList antes = Lista(Asignaturas(m));
    ASSERT_EQ(antes.size(), 1) << antes.join(QStringLiteral("|")).toStdString();

    ASSERT_TRUE(Renombrar(m, QStringLiteral("EVX")));
    EXPECT_EQ(Lista(Asignaturas(m)), antes);
}

// A new abbreviation typed and left by a click on the navigator, which takes no focus, is not lost:
// back on the teacher, the box and the lines show it.
TEST_F(RenombrarEnPantalla, UnaAbreviaturaDejadaConElNavegadorSeGuarda)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Profes.");
    ASSERT_TRUE(IrAProfesor(m, QStringLiteral("ANA")));
    const int lineas = Profesores(Lineas(m)).size();
    ASSERT_GT(lineas, 0);

    Clic(Abrev(m));
    ASSERT_EQ(Foco(), Abrev(m));
    ASSERT_TRUE(Tecla(Qt::Key_End));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tecla(Qt::Key_Backspace));
    ASSERT_TRUE(Teclear(QStringLiteral("ANX")));
    Clic(Navegador(m)->BotonDe(NavegadorDatos::Siguiente));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_NE(Abrev(m)->text().trimmed(), QStringLiteral("ANX"));
    Clic(Navegador(m)->BotonDe(NavegadorDatos::Anterior));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(Abrev(m)->text().trimmed(), QStringLiteral("ANX"));
    const QStringList despues = Profesores(Lineas(m));
    EXPECT_EQ(despues.size(), lineas) << despues.join(QStringLiteral(",")).toStdString();
    for (const QString &p : despues) EXPECT_EQ(p, QStringLiteral("ANX"));
}

namespace {

// The subjects of a grid's lines, from top to bottom as shown.
QStringList AsignaturasVistas(RejillaDatos *g)
{
    const int c = g->Tabla()->FieldByName(campo::ASIG)->Index();
    QStringList s;
    for (int f = 0; f < g->model()->rowCount(); ++f) s << TextoCelda(g, f, c);
    return s;
}

} // namespace

// Group 1A renamed 1X on its page: its lines are still shown sorted by subject, as the red title
// of the "Asig." column says, and numbered from the top.
TEST_F(RenombrarEnPantalla, LasLineasDeUnGrupoRenombradoSiguenOrdenadas)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Grupos");
    auto *abrev = Componente<EdicionCampoMascara>(m, "wwDBEditAbrevGrup");
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigGrup");
    ASSERT_EQ(abrev->text().trimmed(), QStringLiteral("1A"));
    QStringList ordenadas = AsignaturasVistas(g);
    ASSERT_GE(ordenadas.size(), 3);
    std::sort(ordenadas.begin(), ordenadas.end());
    ASSERT_EQ(AsignaturasVistas(g), ordenadas);
    const auto vistas = [&] { return AsignaturasVistas(g).join(QLatin1Char(',')).toStdString(); };

    Clic(abrev);
    ASSERT_EQ(Foco(), abrev);
    ASSERT_TRUE(Tecla(Qt::Key_End));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tecla(Qt::Key_Backspace));
    ASSERT_TRUE(Teclear(QStringLiteral("1X")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_TRUE(EsperarLoEncolado());

    EXPECT_EQ(AsignaturasVistas(g), ordenadas) << vistas();
    const int n = g->Tabla()->FieldByName(campo::N)->Index();
    for (int f = 0; f < g->model()->rowCount(); ++f) EXPECT_EQ(TextoCelda(g, f, n), QString::number(f + 1));
    const int grup = g->Tabla()->FieldByName(campo::GRUP)->Index();
    for (int f = 0; f < g->model()->rowCount(); ++f) EXPECT_EQ(TextoCelda(g, f, grup), QStringLiteral("1X"));
}

namespace {

struct CajaDeFicha {
    const char *pagina;
    const char *edicion;
};

} // namespace

// A text longer than its field, pasted with Ctrl+V into a record's box, shows only what the field
// keeps: the box is not left showing letters that were never stored. Each page's text boxes.
TEST_F(RenombrarEnPantalla, UnTextoPegadoMasLargoQueSuCampoMuestraLoQueSeGuarda)
{
    TMarcoDatos &m = Abrir();
    const CajaDeFicha cajas[] = {
        {"Profes.", "wwDBEditAbrevProf"}, {"Profes.", "wwDBEditNombreProf"},
        {"Grupos", "wwDBEditAbrevGrup"},  {"Grupos", "wwDBEditDescripGrup"},
        {"Aulas", "wwDBEditAbrevAula"},   {"Aulas", "wwDBEditNomAula"},
    };
    for (const CajaDeFicha &c : cajas) {
        SCOPED_TRACE(c.edicion);
        Pestana(m, c.pagina);
        auto *e = Componente<EdicionCampoMascara>(m, c.edicion);
        ASSERT_NE(e->Enlace().Campo(), nullptr);
        const int ancho = e->Enlace().Campo()->Size();
        ASSERT_GT(ancho, 0);
        QApplication::clipboard()->setText(QString(ancho + 3, QLatin1Char('W')));

        Clic(e);
        ASSERT_EQ(Foco(), e);
        ASSERT_TRUE(Tecla(Qt::Key_End));
        ASSERT_TRUE(Tecla(Qt::Key_Home, Qt::ShiftModifier));
        ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
        const QString guardado = QString(ancho, QLatin1Char('W'));
        EXPECT_EQ(e->text().toStdString(), guardado.toStdString());
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_EQ(DeCp1252(e->Enlace().Campo()->AsString()).toStdString(), guardado.toStdString());
        EXPECT_EQ(e->text().toStdString(), guardado.toStdString());
    }
}
