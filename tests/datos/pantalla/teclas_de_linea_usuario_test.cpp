// The keys of the commands on lines (Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Supr, Insert, Ctrl+S, Ctrl+R)
// on a real display, on the tiny school (comun/escuela.h) with the cross-table page. They take or
// make a line only from a grid of lines (a page's grid, the cross table); pressed in a record's
// field, the detail panel of the cross table, the week-marks grid beside the page, the list of a
// teacher's subjects or the preference summary they do nothing and ask nothing, even with a line
// chosen just before. The menu runs the commands from anywhere.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/FormPref.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/TablaCruce.h"
#include "datos/paginasdatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "programa/MenusPrincipal.h"
#include "marco_en_pantalla.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace usuario;

namespace {

// The lines the data set holds.
int LineasEnArray()
{
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].ID != NINGUNO;
    return n;
}

struct TeclaDeLinea {
    const char *nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    bool deTexto;   // a key of the text too: in a box it is the text's (tested elsewhere)
};

constexpr TeclaDeLinea TeclasDeLinea[] = {
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, true},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, true},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, true},
    {"Ctrl+Supr", Qt::Key_Delete, Qt::ControlModifier, true},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, false},
    {"Ctrl+R", Qt::Key_R, Qt::ControlModifier, false},
    {"Insert", Qt::Key_Insert, Qt::NoModifier, false},
};

// Where the keys are pressed: a line of `rejilla` on `paginaLineas` clicked first (the cross
// table: a cell with a line), then `pagina` shown, `boton` clicked on it, and the keys pressed in
// the view `vista` (of the page or of the side panel), or, with none, in each box of the page the
// user types into.
struct SitioSinLineas {
    const char *nombre;
    PaginaDatos paginaLineas;
    const char *rejilla;
    PaginaDatos pagina;
    const char *boton;
    const char *vista;
};

void PrintTo(const SitioSinLineas &s, std::ostream *os) { *os << s.nombre; }

constexpr SitioSinLineas SitiosSinLineas[] = {
    {"CamposProfes", PaginaDatos::Profes, "DBGridAsigProf", PaginaDatos::Profes, nullptr, nullptr},
    {"CamposGrupos", PaginaDatos::Grupos, "DBGridAsigGrup", PaginaDatos::Grupos, nullptr, nullptr},
    {"CamposAulas", PaginaDatos::Aulas, "DBGridAsigAula", PaginaDatos::Aulas, nullptr, nullptr},
    {"AsignaturasDelProfesor", PaginaDatos::Profes, "DBGridAsigProf", PaginaDatos::Profes, nullptr, "LBAsigProf"},
    {"MarcasDeProfes", PaginaDatos::Profes, "DBGridAsigProf", PaginaDatos::Profes, nullptr, "gridPref"},
    {"MarcasDeAsignaturas", PaginaDatos::Asig, "DBGridAsig", PaginaDatos::Asig, nullptr, "gridPref"},
    {"MarcasDelCruce", PaginaDatos::PGA, "OvcTablePGA", PaginaDatos::PGA, nullptr, "gridPref"},
    {"DetalleDelCruce", PaginaDatos::PGA, "OvcTablePGA", PaginaDatos::PGA, nullptr, nullptr},
    {"CamposDelResumen", PaginaDatos::Asig, "DBGridAsig", PaginaDatos::ResPref, "BPrefProf", nullptr},
    {"RejillaDelResumen", PaginaDatos::Asig, "DBGridAsig", PaginaDatos::ResPref, "BPrefProf", "SGResPref"},
};

class LineasEnPantalla : public MarcoEnPantalla {
protected:
    void Pagina(TMarcoDatos &m, PaginaDatos p)
    {
        ClicPestana(m.PaginaDe(p));
        ASSERT_EQ(m.Pagina(), p);
    }

    // A line of the grid `nombre` clicked, by its number; on the cross table a cell with a line.
    void ClicEnLinea(TMarcoDatos &m, const char *nombre)
    {
        if (std::string(nombre) == "OvcTablePGA") {
            auto *t = Componente<TablaCruce>(m, nombre);
            ASSERT_FALSE(TextoCelda(t, 0, 0).isEmpty());
            ClicCelda(t, 0, 0);
            ASSERT_TRUE(t->hasFocus());
            return;
        }
        auto *g = Componente<RejillaDatos>(m, nombre);
        ASSERT_GT(g->model()->rowCount(), 0);
        // The user comes to the grid from a box of the page, as after working on the record: a
        // record page shown by its tab gives its grid the keyboard with "Suprimir línea" off.
        if (g->hasFocus()) {
            const std::vector<QWidget *> cajas = Cajas(m.PaginaDe(m.Pagina()));
            ASSERT_FALSE(cajas.empty());
            ASSERT_NO_FATAL_FAILURE(Entrar(cajas.front()));
        }
        ClicCelda(g, 0, Col(g, campo::N));   // the line's number, which opens no editor
        ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); }));
    }

    // The boxes of `pagina` the user types into, as he sees them: shown and open to typing.
    static std::vector<QWidget *> Cajas(QWidget *pagina)
    {
        std::vector<QWidget *> r;
        for (QWidget *w : pagina->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            const auto *l = qobject_cast<QLineEdit *>(w);
            QWidget *padre = w->parentWidget();
            if (l && (qobject_cast<QAbstractSpinBox *>(padre) || qobject_cast<QComboBox *>(padre)))
                continue;   // the box is its spin box or combo
            const auto *c = qobject_cast<QComboBox *>(w);
            if (!l && !qobject_cast<QAbstractSpinBox *>(w) && !(c && c->isEditable())) continue;
            bool enVista = false;
            for (QWidget *p = w->parentWidget(); p && p != pagina; p = p->parentWidget())
                enVista = enVista || qobject_cast<QAbstractItemView *>(p);
            if (!enVista) r.push_back(w);
        }
        return r;
    }

    static QString TextoDe(QWidget *w)
    {
        if (auto *l = qobject_cast<QLineEdit *>(w)) return l->text();
        if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return s->text();
        if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
        return {};
    }

    // Each key of the lines pressed where the keyboard is, `w`: no line comes or goes (nor a
    // row of `g`, the grid of lines of the page), no question comes, a box keeps its text.
    void PulsarSinEfecto(QWidget *w, bool caja, RejillaDatos *g)
    {
        const int lineas = LineasEnArray(), filas = g ? g->model()->rowCount() : 0;
        const QString texto = TextoDe(w);
        for (const TeclaDeLinea &t : TeclasDeLinea) {
            if (caja && t.deTexto) continue;
            SCOPED_TRACE(t.nombre);
            ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) << "the keyboard left";
            ASSERT_TRUE(Tecla(t.tecla, t.mod));
            EXPECT_EQ(LineasEnArray(), lineas) << "a line came or went";
            if (g) {
                EXPECT_EQ(g->model()->rowCount(), filas) << "a row came or went";
            }
            for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "question: " << p.texto;
            mensajes.preguntas.clear();
            if (caja) {
                EXPECT_EQ(TextoDe(w).toStdString(), texto.toStdString());
            }
        }
    }

    // A click into `w`, which takes the keyboard.
    static void Entrar(QWidget *w)
    {
        if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            if (v->model() && v->model()->rowCount() > 0 && v->model()->columnCount() > 0) ClicCelda(v, 0, 0);
            else Clic(v->viewport());
        } else {
            Clic(w);
        }
        ASSERT_TRUE(EsperarQue([w] { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); }))
            << w->objectName().toStdString() << " did not take the keyboard";
    }
};

class TeclasDeLineaFueraDeRejillas : public LineasEnPantalla, public ::testing::WithParamInterface<SitioSinLineas> {};

// A line chosen, then the keyboard taken elsewhere by a click: each key of the lines pressed
// there leaves every line where it was, without a question.
TEST_P(TeclasDeLineaFueraDeRejillas, NiQuitanNiPonenLineas)
{
    const SitioSinLineas &s = GetParam();
    TMarcoDatos &m = Abrir(true);
    ASSERT_NO_FATAL_FAILURE(Pagina(m, s.paginaLineas));
    ASSERT_NO_FATAL_FAILURE(ClicEnLinea(m, s.rejilla));
    RejillaDatos *g =
        s.pagina == s.paginaLineas ? qobject_cast<RejillaDatos *>(Componente<QWidget>(m, s.rejilla)) : nullptr;
    if (s.pagina != s.paginaLineas) {
        ASSERT_NO_FATAL_FAILURE(Pagina(m, s.pagina));
    }
    if (s.boton) Clic(Componente<QPushButton>(m, s.boton));
    if (s.vista) {
        const bool lateral = std::string(s.vista) == "gridPref";   // the side panel's week marks
        ASSERT_TRUE(!lateral || FormPref);
        auto *v = lateral ? Componente<QAbstractItemView>(*FormPref.data(), s.vista)
                          : Componente<QAbstractItemView>(m, s.vista);
        ASSERT_TRUE(Expuesta(v));
        ASSERT_NO_FATAL_FAILURE(Entrar(v));
        ASSERT_NO_FATAL_FAILURE(PulsarSinEfecto(v, false, g));
        return;
    }
    const std::vector<QWidget *> cajas = Cajas(m.PaginaDe(s.pagina));
    ASSERT_FALSE(cajas.empty());
    for (QWidget *c : cajas) {
        SCOPED_TRACE(c->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(Entrar(c));
        ASSERT_NO_FATAL_FAILURE(PulsarSinEfecto(c, true, g));
    }
}

INSTANTIATE_TEST_SUITE_P(Sitios, TeclasDeLineaFueraDeRejillas, ::testing::ValuesIn(SitiosSinLineas),
                         [](const ::testing::TestParamInfo<SitioSinLineas> &i) { return std::string(i.param.nombre); });

class TeclasDeLineaEnRejillas : public LineasEnPantalla {};

// In a grid of lines the keys act: Ctrl+S takes the line clicked away, Ctrl+R brings it back,
// Insert adds one.
TEST_F(TeclasDeLineaEnRejillas, QuitanYPonenLineas)
{
    const struct {
        PaginaDatos pagina;
        const char *rejilla;
    } casos[] = {{PaginaDatos::Profes, "DBGridAsigProf"}, {PaginaDatos::Asig, "DBGridAsig"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rejilla);
        TMarcoDatos &m = Abrir(true);
        ASSERT_NO_FATAL_FAILURE(Pagina(m, c.pagina));
        ASSERT_NO_FATAL_FAILURE(ClicEnLinea(m, c.rejilla));
        auto *g = Componente<RejillaDatos>(m, c.rejilla);
        const int lineas = LineasEnArray(), filas = g->model()->rowCount();
        ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
        EXPECT_EQ(LineasEnArray(), lineas - 1);
        EXPECT_EQ(g->model()->rowCount(), filas - 1);
        ASSERT_TRUE(Tecla(Qt::Key_R, Qt::ControlModifier));
        EXPECT_EQ(LineasEnArray(), lineas);
        EXPECT_EQ(g->model()->rowCount(), filas);
        ASSERT_TRUE(Tecla(Qt::Key_Insert));
        EXPECT_EQ(g->model()->rowCount(), filas + 1);
        EXPECT_EQ(LineasEnArray(), lineas + 1);
        for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "question: " << p.texto;
    }
}

// A record page (and the connections page) opened by its tab gives its grid of lines the
// keyboard: the line keys act there at once, as after a click on a line. Ctrl+S takes the current
// line away and Ctrl+R brings it back; the line Insert adds is taken away by Ctrl+S.
class TeclasDeLineaTrasLaPestana : public LineasEnPantalla, public ::testing::WithParamInterface<SitioSinLineas> {};

TEST_P(TeclasDeLineaTrasLaPestana, ActuanSinSalirDeLaRejilla)
{
    const SitioSinLineas &s = GetParam();
    TMarcoDatos &m = Abrir(true);
    ASSERT_NO_FATAL_FAILURE(Pagina(m, s.pagina));
    auto *g = Componente<RejillaDatos>(m, s.rejilla);
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); })) << "the tab did not give the grid the keyboard";
    ASSERT_GT(g->model()->rowCount(), 0);
    TMainForm &v = *ventana;
    EXPECT_TRUE(v.Componente<QAction>("MSuprimirLinea")->isEnabled()) << "Editar > Suprimir linea is off";
    const int lineas = LineasEnArray(), filas = g->model()->rowCount();
    ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
    EXPECT_EQ(g->model()->rowCount(), filas - 1) << "Ctrl+S took no line away";
    ASSERT_TRUE(Tecla(Qt::Key_R, Qt::ControlModifier));
    EXPECT_EQ(g->model()->rowCount(), filas) << "Ctrl+R brought no line back";
    EXPECT_EQ(LineasEnArray(), lineas);
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_EQ(g->model()->rowCount(), filas + 1);
    ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
    EXPECT_EQ(g->model()->rowCount(), filas) << "the line Insert added is still there";
    EXPECT_EQ(LineasEnArray(), lineas);
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "question: " << p.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, TeclasDeLineaTrasLaPestana,
    ::testing::Values(SitioSinLineas{"Profes", PaginaDatos::Profes, "DBGridAsigProf", PaginaDatos::Profes, nullptr, nullptr},
                      SitioSinLineas{"Grupos", PaginaDatos::Grupos, "DBGridAsigGrup", PaginaDatos::Grupos, nullptr, nullptr},
                      SitioSinLineas{"Aulas", PaginaDatos::Aulas, "DBGridAsigAula", PaginaDatos::Aulas, nullptr, nullptr},
                      SitioSinLineas{"Conex", PaginaDatos::Conex, "DBGridConex", PaginaDatos::Conex, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<SitioSinLineas> &i) { return std::string(i.param.nombre); });

// The menu runs the command wherever the keyboard is: "Suprimir línea" from a teacher's name
// takes the line clicked before away, "Inserta línea" from the week marks adds one.
TEST_F(TeclasDeLineaEnRejillas, ElMenuLasCorreDesdeCualquierSitio)
{
    const struct {
        const char *nombre;
        PaginaDatos pagina;
        const char *rejilla;
        const char *caja;   // of the page; "gridPref": the side panel's week marks
        const char *accion;
        int cambio;
    } casos[] = {
        {"Suprimir from the name", PaginaDatos::Profes, "DBGridAsigProf", "wwDBEditNombreProf", "MSuprimirLinea", -1},
        {"Insertar from the week marks", PaginaDatos::Asig, "DBGridAsig", "gridPref", "MInsertar", +1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        TMarcoDatos &m = Abrir(true);
        ASSERT_NO_FATAL_FAILURE(Pagina(m, c.pagina));
        ASSERT_NO_FATAL_FAILURE(ClicEnLinea(m, c.rejilla));
        auto *g = Componente<RejillaDatos>(m, c.rejilla);
        const int lineas = LineasEnArray(), filas = g->model()->rowCount();
        const bool lateral = std::string(c.caja) == "gridPref";
        ASSERT_TRUE(!lateral || FormPref);
        QWidget *caja = lateral ? Componente<QWidget>(*FormPref.data(), c.caja) : Componente<QWidget>(m, c.caja);
        ASSERT_NO_FATAL_FAILURE(Entrar(caja));
        TMainForm &v = *ventana;
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MEditar")},
                                  v.Componente<QAction>(c.accion)));
        EXPECT_TRUE(EsperarQue([&] { return LineasEnArray() == lineas + c.cambio; })) << "the command did not run";
        EXPECT_EQ(g->model()->rowCount(), filas + c.cambio);
    }
}

} // namespace
