// A subject name, teacher, group or room that lines use, taken away on a real display by every
// way a user has: the Edit menu's "Borrar" and the cell menu's on the chosen row, the grid's
// Ctrl+Supr, Ctrl+X and the tool bar's cut, Ctrl+S and the Edit menu's "Suprimir línea", and the
// record page's navigator. Each asks one question, which names what the lines lose; Enter on it
// (No is its default) or Escape keeps the record and every line as they were. Answered "Sí", the
// record goes and the lines lose it; where the way kept the record (a cut, a suppressed line) the
// paste or "Recuperar línea" gives the lines their value back, as the sessions page then shows.
// Rows no line uses, chosen and taken away for good by Ctrl+Supr or "Borrar", ask the grid's own
// question first, as Ctrl+Supr does on a row not chosen. The cross table's line: deleted, the same
// question; cut, it comes back by the paste.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "marco_en_pantalla.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace usuario;

namespace {

enum class ClaseEnUso { Nombre, Profe, Grupo, Aula };

// What the tiny school's record of each kind is used by, and what the question says the lines
// lose (cp1252). The name ING is also line 2's activity (set before the frame opens).
struct UsoDeClase {
    const char *pestana;
    const char *abrev;
    const char *campo;                // the lines' column that names it
    std::vector<int> lineas;          // the lines that name it there
    std::vector<const char *> pierden;
};

const UsoDeClase &Uso(ClaseEnUso c)
{
    static const UsoDeClase usos[] = {
        {"Nombres de asig", "ING", campo::ASIG, {4, 6},
         {"ING: 2 l\xEDnea(s) se quedar\xE1n sin asignatura.", "ING: 1 l\xEDnea(s) se quedar\xE1n sin actividad.",
          "ING: 1 l\xEDnea(s) de asignaturas de profesores lo perder\xE1n."}},
        {"Profes.", "LUIS", campo::PROF, {2, 3, 6},
         {"LUIS: 3 l\xEDnea(s) se quedar\xE1n sin profesor.",
          "LUIS: 1 l\xEDnea(s) de asignaturas de profesores lo perder\xE1n."}},
        {"Grupos", "1A", campo::GRUP, {0, 2, 4, 5}, {"1A: 4 l\xEDnea(s) se quedar\xE1n sin grupo."}},
        {"Aulas", "AU2", campo::AULA, {1, 4, 6}, {"AU2: 3 l\xEDnea(s) se quedar\xE1n sin aula."}},
    };
    return usos[static_cast<int>(c)];
}

// The way the record is taken away, and the way it is brought back.
enum class ViaDeQuitar { MenuBorrar, MenuDeCelda, CtrlSupr, CtrlX, BarraCortar, CtrlS, MenuSuprimir, Navegador };
enum class ViaDeVuelta { Ninguna, CtrlV, BarraPegar, CtrlR, MenuRecuperar };

struct CasoDeQuitar {
    const char *nombre;
    ClaseEnUso clase;
    ViaDeQuitar via;
    ViaDeVuelta vuelta;
};

void PrintTo(const CasoDeQuitar &c, std::ostream *os) { *os << c.nombre; }

const CasoDeQuitar CasosDeQuitar[] = {
    {"Nombre_MenuBorrar", ClaseEnUso::Nombre, ViaDeQuitar::MenuBorrar, ViaDeVuelta::Ninguna},
    {"Nombre_MenuDeCelda", ClaseEnUso::Nombre, ViaDeQuitar::MenuDeCelda, ViaDeVuelta::Ninguna},
    {"Nombre_CtrlSupr", ClaseEnUso::Nombre, ViaDeQuitar::CtrlSupr, ViaDeVuelta::Ninguna},
    {"Nombre_CtrlX_CtrlV", ClaseEnUso::Nombre, ViaDeQuitar::CtrlX, ViaDeVuelta::CtrlV},
    {"Nombre_BarraCortar_BarraPegar", ClaseEnUso::Nombre, ViaDeQuitar::BarraCortar, ViaDeVuelta::BarraPegar},
    {"Nombre_CtrlS_CtrlR", ClaseEnUso::Nombre, ViaDeQuitar::CtrlS, ViaDeVuelta::CtrlR},
    {"Nombre_MenuSuprimir_MenuRecuperar", ClaseEnUso::Nombre, ViaDeQuitar::MenuSuprimir, ViaDeVuelta::MenuRecuperar},
    {"Profe_Navegador", ClaseEnUso::Profe, ViaDeQuitar::Navegador, ViaDeVuelta::Ninguna},
    {"Grupo_Navegador", ClaseEnUso::Grupo, ViaDeQuitar::Navegador, ViaDeVuelta::Ninguna},
    {"Aula_Navegador", ClaseEnUso::Aula, ViaDeQuitar::Navegador, ViaDeVuelta::Ninguna},
};

// Enter takes the question's default, Escape cancels it: both keep; "Sí" clicked takes the record away.
enum class RespuestaAlQuitar { Enter, Escape, Si };
const char *NombreRespuestaAlQuitar(RespuestaAlQuitar r)
{
    return r == RespuestaAlQuitar::Enter ? "Enter" : r == RespuestaAlQuitar::Escape ? "Escape" : "Si";
}

// The records of the kind in the arrays that have the abbreviation.
int RegistrosDe(ClaseEnUso c, const char *abrev)
{
    int n = 0;
    if (c == ClaseEnUso::Nombre) {
        for (int i = 0; i < NumNomAsig; ++i) n += NomAsigs[i].ID != NINGUNO && std::strcmp(NomAsigs[i].ABREV, abrev) == 0;
        return n;
    }
    TRecurso *r = c == ClaseEnUso::Profe ? Profes : c == ClaseEnUso::Grupo ? Grupos : Aulas;
    const int cuantos = c == ClaseEnUso::Profe ? NumProfes : c == ClaseEnUso::Grupo ? NumGrupos : NumAulas;
    for (int i = 0; i < cuantos; ++i) n += r[i].ID != NINGUNO && std::strcmp(r[i].ABREV, abrev) == 0;
    return n;
}

// What line `l` holds in the kind's column, and, a name, in its activity and the teachers' subject.
std::string ValorEnLinea(ClaseEnUso c, int l)
{
    const TLineaAsig &a = LineasAsig[l];
    return c == ClaseEnUso::Nombre ? a.ASIG : c == ClaseEnUso::Profe ? a.PROF : c == ClaseEnUso::Grupo ? a.GRUP : a.AULA;
}

// The ways in a data grid and the main window's Edit menu that take rows away.
class QuitarEnPantalla : public MarcoEnPantalla {
protected:
    TMainForm &V() { return *ventana; }

    // Row `f` of `g` clicked on its number (which opens no editor), with Ctrl to choose it.
    static void ClicFila(RejillaDatos *g, int f, bool elegir)
    {
        ClicCelda(g, f, Col(g, campo::N), elegir ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_TRUE(EsperarQue([g] { return g->hasFocus(); }));
    }

    // The names grid's row of `abrev`, clicked on its number, with Ctrl to choose it.
    int ClicNombre(TMarcoDatos &m, const char *abrev, bool elegir)
    {
        RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, Col(g, campo::ABREV)) == QString::fromLatin1(abrev)) {
                ClicFila(g, f, elegir);
                return f;
            }
        ADD_FAILURE() << "no row for " << abrev;
        return -1;
    }

    // "Borrar" clicked in the cell menu opened on row `f` of `g`.
    static void BorrarEnMenuDeCelda(TMarcoDatos &m, RejillaDatos *g, int f)
    {
        auto *menu = Componente<QMenu>(m, "PopupMenu1");
        ClicDerechoCelda(g, f, Col(g, campo::N));
        ASSERT_TRUE(EsperarQue([menu] { return Expuesta(menu); })) << "the cell menu did not open";
        QAction *borrar = Componente<QAction>(m, "MBorrar");
        ASSERT_TRUE(borrar->isEnabled()) << "Borrar is off in the cell menu";
        Clic(menu, menu->actionGeometry(borrar).center());
    }

    // The record page's navigator moved on until the record shown is `abrev`.
    void IrARegistro(TMarcoDatos &m, ClaseEnUso c, const char *abrev)
    {
        static const char *const navegadores[] = {nullptr, "wwDBNavigator1", "wwDBNavigator2", "wwDBNavigator3"};
        static const char *const abreviaturas[] = {nullptr, "wwDBEditAbrevProf", "wwDBEditAbrevGrup", "wwDBEditAbrevAula"};
        auto *nav = Componente<NavegadorDatos>(m, navegadores[static_cast<int>(c)]);
        auto *edit = Componente<EdicionCampoMascara>(m, abreviaturas[static_cast<int>(c)]);
        Clic(nav->BotonDe(NavegadorDatos::Primero));
        for (int i = 0; i < 10 && edit->text() != QString::fromLatin1(abrev); ++i) Clic(nav->BotonDe(NavegadorDatos::Siguiente));
        ASSERT_EQ(edit->text(), QString::fromLatin1(abrev));
    }

    // A click on the entry `accion` of the main window's Edit menu.
    void Menu(const char *accion)
    {
        ASSERT_TRUE(ElegirEnMenus(V().Partes().menus.Actual(), {V().Componente<QMenu>("MEditar")},
                                  V().Componente<QAction>(accion)));
    }

    // A click on the tool bar's button.
    void Barra(const char *boton)
    {
        auto *b = V().Componente<QAbstractButton>(boton);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << boton << " cannot be clicked";
        Clic(b);
    }
};

class QuitarEnUso : public QuitarEnPantalla,
                    public ::testing::WithParamInterface<std::tuple<CasoDeQuitar, RespuestaAlQuitar>> {
protected:

    // The way taken, on the record shown or chosen.
    void Quitar(TMarcoDatos &m, const CasoDeQuitar &c)
    {
        const char *abrev = Uso(c.clase).abrev;
        const bool elegir = c.via == ViaDeQuitar::MenuBorrar || c.via == ViaDeQuitar::MenuDeCelda || c.via == ViaDeQuitar::CtrlX ||
                            c.via == ViaDeQuitar::BarraCortar;
        int fila = -1;
        if (c.via == ViaDeQuitar::Navegador) {
            ASSERT_NO_FATAL_FAILURE(IrARegistro(m, c.clase, abrev));
        } else {
            fila = ClicNombre(m, abrev, elegir);
            ASSERT_GE(fila, 0);
        }
        switch (c.via) {
        case ViaDeQuitar::MenuBorrar: return Menu("MBorrar");
        case ViaDeQuitar::MenuDeCelda: return BorrarEnMenuDeCelda(m, Componente<RejillaDatos>(m, "DBGridNomAsg"), fila);
        case ViaDeQuitar::CtrlSupr: ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier)); return;
        case ViaDeQuitar::CtrlX: ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier)); return;
        case ViaDeQuitar::BarraCortar: return Barra("SpeedButtonCorta");
        case ViaDeQuitar::CtrlS: ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier)); return;
        case ViaDeQuitar::MenuSuprimir: return Menu("MSuprimirLinea");
        case ViaDeQuitar::Navegador: {
            static const char *const navegadores[] = {nullptr, "wwDBNavigator1", "wwDBNavigator2", "wwDBNavigator3"};
            Clic(Componente<NavegadorDatos>(m, navegadores[static_cast<int>(c.clase)])->BotonDe(NavegadorDatos::Borrar));
            return;
        }
        }
    }

    // The way back, in the names grid, which holds the keyboard after the question.
    void Devolver(TMarcoDatos &m, ViaDeVuelta v)
    {
        RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
        ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); })) << "the names grid lost the keyboard";
        switch (v) {
        case ViaDeVuelta::Ninguna: return;
        case ViaDeVuelta::CtrlV: ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier)); return;
        case ViaDeVuelta::BarraPegar: return Barra("SpeedButtonPega");
        case ViaDeVuelta::CtrlR: ASSERT_TRUE(Tecla(Qt::Key_R, Qt::ControlModifier)); return;
        case ViaDeVuelta::MenuRecuperar: return Menu("MRecuperarLinea");
        }
    }

    // What the sessions page shows in the kind's column for each of its lines.
    std::vector<std::string> EnPaginaAsig(TMarcoDatos &m, ClaseEnUso c)
    {
        Pestana(m, "Asignaturas");
        RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsig");
        std::vector<std::string> v;
        for (int l : Uso(c).lineas) v.push_back(TextoCelda(g, Fila(g, l), Col(g, Uso(c).campo)).toStdString());
        return v;
    }
};

TEST_P(QuitarEnUso, UnaPreguntaQueNombraLoQuePierdenYVuelta)
{
    const CasoDeQuitar &c = std::get<0>(GetParam());
    const RespuestaAlQuitar respuesta = std::get<1>(GetParam());
    const UsoDeClase &uso = Uso(c.clase);
    TMarcoDatos &m = Abrir(false, [] {
        std::strcpy(LineasAsig[2].ACTIV, "ING");
        LineasAsig[2].IdActiv = escuela::ING;
    });
    MensajesEnPantalla enPantalla(m.window());
    Pestana(m, uso.pestana);
    std::vector<std::string> antes;
    for (int l : uso.lineas) antes.push_back(ValorEnLinea(c.clase, l));

    QStringList preguntas;
    GuionDialogos guion({[&](QWidget *w) {
                             preguntas << static_cast<QMessageBox *>(w)->text();
                             if (respuesta != RespuestaAlQuitar::Si)
                                 ASSERT_TRUE(Tecla(respuesta == RespuestaAlQuitar::Enter ? Qt::Key_Return : Qt::Key_Escape));
                             else if (QAbstractButton *si = Boton(w, QStringLiteral("S\u00ED")))
                                 Clic(si);
                             else   // a question of another kind: noted above, taken as yes
                                 Clic(Boton(w, QStringLiteral("Aceptar")));
                         },
                         [&](QWidget *w) {   // any question after it: noted and answered No
                             preguntas << static_cast<QMessageBox *>(w)->text();
                             QAbstractButton *no = Boton(w, QStringLiteral("No"));
                             Clic(no ? no : Boton(w, QStringLiteral("Cancelar")));
                         }});
    ASSERT_NO_FATAL_FAILURE(Quitar(m, c));
    ASSERT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget(); }));

    ASSERT_EQ(preguntas.size(), 1) << "questions:\n" << preguntas.join(QLatin1Char('\n')).toStdString();
    for (const char *p : uso.pierden)
        EXPECT_TRUE(preguntas[0].contains(DeCp1252(p))) << "the question does not say \"" << p << "\":\n"
                                                         << preguntas[0].toStdString();
    if (respuesta != RespuestaAlQuitar::Si) {
        EXPECT_EQ(RegistrosDe(c.clase, uso.abrev), 1) << "the record went";
        EXPECT_EQ(EnPaginaAsig(m, c.clase), antes);
        return;
    }
    EXPECT_EQ(RegistrosDe(c.clase, uso.abrev), 0) << "the record stayed";
    const std::vector<std::string> perdido(uso.lineas.size(), c.clase == ClaseEnUso::Nombre ? "-" : "");
    if (c.vuelta == ViaDeVuelta::Ninguna) {
        EXPECT_EQ(EnPaginaAsig(m, c.clase), perdido);
        return;
    }
    // The way back is taken on the same page (another page shown turns paste and recover off):
    // what the lines lost meanwhile is read from the data.
    std::vector<std::string> ahora;
    for (int l : uso.lineas) ahora.push_back(ValorEnLinea(c.clase, l));
    EXPECT_EQ(ahora, perdido);
    ASSERT_NO_FATAL_FAILURE(ClicNombre(m, "MAT", false));
    ASSERT_NO_FATAL_FAILURE(Devolver(m, c.vuelta));
    EXPECT_EQ(RegistrosDe(c.clase, uso.abrev), 1) << "the name did not come back";
    EXPECT_EQ(EnPaginaAsig(m, c.clase), antes) << "the lines did not get the name back";
    EXPECT_STREQ(LineasAsig[2].ACTIV, "ING") << "the activity did not come back";
    EXPECT_STREQ(AsigProfs[0].ASIG, "ING") << "the teachers' subject did not come back";
}

INSTANTIATE_TEST_SUITE_P(Vias, QuitarEnUso,
                         ::testing::Combine(::testing::ValuesIn(CasosDeQuitar),
                                            ::testing::Values(RespuestaAlQuitar::Enter, RespuestaAlQuitar::Escape,
                                                              RespuestaAlQuitar::Si)),
                         [](const ::testing::TestParamInfo<std::tuple<CasoDeQuitar, RespuestaAlQuitar>> &i) {
                             return std::string(std::get<0>(i.param).nombre) + "_" + NombreRespuestaAlQuitar(std::get<1>(i.param));
                         });

// Rows that no line uses, taken away for good (the deposit keeps none): a session line, or a
// subject name no line names. Every way asks the grid's question "¿Borrar registro actual?"
// (Cancel its default) that Ctrl+Supr asks on a row not chosen: on the rows chosen, Ctrl+Supr,
// the Edit menu's "Borrar" and the cell menu's. Enter or Escape keeps the row; "Aceptar" takes
// it away.
enum class ViaDeBorrar { CtrlSuprSinElegir, CtrlSuprElegida, MenuBorrar, MenuDeCelda };

struct CasoDeBorrar {
    const char *nombre;
    const char *pestana, *rejilla, *campo;   // the page, its grid, the column that tells the row
    ViaDeBorrar via;
};

void PrintTo(const CasoDeBorrar &c, std::ostream *os) { *os << c.nombre; }

const CasoDeBorrar CasosDeBorrar[] = {
    {"Linea_CtrlSuprSinElegir", "Asignaturas", "DBGridAsig", campo::ASIG, ViaDeBorrar::CtrlSuprSinElegir},
    {"Linea_CtrlSuprElegida", "Asignaturas", "DBGridAsig", campo::ASIG, ViaDeBorrar::CtrlSuprElegida},
    {"Linea_MenuBorrar", "Asignaturas", "DBGridAsig", campo::ASIG, ViaDeBorrar::MenuBorrar},
    {"Linea_MenuDeCelda", "Asignaturas", "DBGridAsig", campo::ASIG, ViaDeBorrar::MenuDeCelda},
    {"NombreSinUso_CtrlSuprElegida", "Nombres de asig", "DBGridNomAsg", campo::ABREV, ViaDeBorrar::CtrlSuprElegida},
    {"NombreSinUso_MenuBorrar", "Nombres de asig", "DBGridNomAsg", campo::ABREV, ViaDeBorrar::MenuBorrar},
};

// The grid's question answered as `respuesta` says ("Sí" is its "Aceptar"), any question after it
// cancelled; each one's text noted in `preguntas`.
std::deque<std::function<void(QWidget *)>> RespuestasAlBorrar(QStringList &preguntas, RespuestaAlQuitar respuesta)
{
    return {[&preguntas, respuesta](QWidget *w) {
                preguntas << static_cast<QMessageBox *>(w)->text();
                if (respuesta != RespuestaAlQuitar::Si)
                    ASSERT_TRUE(Tecla(respuesta == RespuestaAlQuitar::Enter ? Qt::Key_Return : Qt::Key_Escape));
                else
                    Clic(Boton(w, QStringLiteral("Aceptar")));
            },
            [&preguntas](QWidget *w) {
                preguntas << static_cast<QMessageBox *>(w)->text();
                ASSERT_TRUE(Tecla(Qt::Key_Escape));
            }};
}

class BorrarSinUso : public QuitarEnPantalla,
                     public ::testing::WithParamInterface<std::tuple<CasoDeBorrar, RespuestaAlQuitar>> {};

TEST_P(BorrarSinUso, PreguntaComoCtrlSupr)
{
    const CasoDeBorrar &c = std::get<0>(GetParam());
    const RespuestaAlQuitar respuesta = std::get<1>(GetParam());
    TMarcoDatos &m = Abrir(false, [] { escuela::NuevaAsignatura("QUI", "Qu\xEDmica"); });
    MensajesEnPantalla enPantalla(m.window());
    Pestana(m, c.pestana);
    RejillaDatos *g = Componente<RejillaDatos>(m, c.rejilla);
    ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g) && g->model()->rowCount() > 0; }));
    // The last row: the name QUI, or the line ING 1B.
    const int fila = g->model()->rowCount() - 1;
    const int filas = g->model()->rowCount();
    const QString clave = TextoCelda(g, fila, Col(g, c.campo));

    QStringList preguntas;
    GuionDialogos guion(RespuestasAlBorrar(preguntas, respuesta));
    ClicFila(g, fila, c.via != ViaDeBorrar::CtrlSuprSinElegir);
    switch (c.via) {
    case ViaDeBorrar::CtrlSuprSinElegir:
    case ViaDeBorrar::CtrlSuprElegida: ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier)); break;
    case ViaDeBorrar::MenuBorrar: ASSERT_NO_FATAL_FAILURE(Menu("MBorrar")); break;
    case ViaDeBorrar::MenuDeCelda: ASSERT_NO_FATAL_FAILURE(BorrarEnMenuDeCelda(m, g, fila)); break;
    }
    ASSERT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget(); }));

    ASSERT_EQ(preguntas.size(), 1) << "questions:\n" << preguntas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(preguntas[0].contains(QStringLiteral("Borrar registro actual"))) << preguntas[0].toStdString();
    if (respuesta == RespuestaAlQuitar::Si) {
        EXPECT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << "the row stayed";
        return;
    }
    EXPECT_EQ(g->model()->rowCount(), filas) << "the row went";
    EXPECT_EQ(TextoCelda(g, fila, Col(g, c.campo)), clave);
}

INSTANTIATE_TEST_SUITE_P(Vias, BorrarSinUso,
                         ::testing::Combine(::testing::ValuesIn(CasosDeBorrar),
                                            ::testing::Values(RespuestaAlQuitar::Enter, RespuestaAlQuitar::Escape,
                                                              RespuestaAlQuitar::Si)),
                         [](const ::testing::TestParamInfo<std::tuple<CasoDeBorrar, RespuestaAlQuitar>> &i) {
                             return std::string(std::get<0>(i.param).nombre) + "_" + NombreRespuestaAlQuitar(std::get<1>(i.param));
                         });



// The cross table's line under the clicked cell (LUIS x 1A: LEN, 3 hours), taken away by every way
// a user has. Deleted (Ctrl+Supr, the Edit menu's "Borrar", the cell menu's), it goes for good: the
// grids' question "¿Borrar registro actual?" comes first, and Enter (Cancel its default) or Escape
// keeps the line; "Aceptar" takes it away. Cut (Ctrl+X, the tool bar, the Edit menu, the cell
// menu), nothing is asked and the paste by the same way gives the cell its line back.
enum class ViaEnCruce { CtrlSupr, MenuBorrar, CeldaBorrar, CtrlX, BarraCortar, MenuCortar, CeldaCortar };

struct CasoEnCruce {
    const char *nombre;
    ViaEnCruce via;
};

void PrintTo(const CasoEnCruce &c, std::ostream *os) { *os << c.nombre; }

const CasoEnCruce BorradosEnCruce[] = {
    {"CtrlSupr", ViaEnCruce::CtrlSupr}, {"MenuBorrar", ViaEnCruce::MenuBorrar}, {"CeldaBorrar", ViaEnCruce::CeldaBorrar}};
// A cut asks nothing: the answer is not used.
const CasoEnCruce CortesEnCruce[] = {{"CtrlX_CtrlV", ViaEnCruce::CtrlX},
                                     {"BarraCortar_BarraPegar", ViaEnCruce::BarraCortar},
                                     {"MenuCortar_MenuPegar", ViaEnCruce::MenuCortar},
                                     {"CeldaCortar_CeldaPegar", ViaEnCruce::CeldaCortar}};

class QuitarEnCruce : public QuitarEnPantalla,
                      public ::testing::WithParamInterface<std::tuple<CasoEnCruce, RespuestaAlQuitar>> {
protected:
    // The entry `accion` of the cross table's cell menu opened on the cell (fila, col).
    static void EnMenuDeCruce(TMarcoDatos &m, QAbstractItemView *t, int fila, int col, const char *accion)
    {
        auto *menu = Componente<QMenu>(m, "PopupMenu2");
        ClicDerechoCelda(t, fila, col);
        ASSERT_TRUE(EsperarQue([menu] { return Expuesta(menu); })) << "the cell menu did not open";
        QAction *a = Componente<QAction>(m, accion);
        ASSERT_TRUE(a->isEnabled()) << accion << " is off in the cell menu";
        Clic(menu, menu->actionGeometry(a).center());
    }
    // The lines of LUIS x 1A in the arrays, as subject and hours.
    static std::vector<std::string> LineasLuis1A()
    {
        std::vector<std::string> v;
        for (int i = 0; i < NumLineasAsig; ++i)
            if (LineasAsig[i].ID != NINGUNO && std::strcmp(LineasAsig[i].PROF, "LUIS") == 0 &&
                std::strcmp(LineasAsig[i].GRUP, "1A") == 0)
                v.push_back(std::string(LineasAsig[i].ASIG) + " " + LineasAsig[i].NHORAS);
        return v;
    }
};

TEST_P(QuitarEnCruce, BorrarPreguntaYCortarVuelveAlPegar)
{
    const CasoEnCruce &c = std::get<0>(GetParam());
    const RespuestaAlQuitar respuesta = std::get<1>(GetParam());
    const bool borra = c.via == ViaEnCruce::CtrlSupr || c.via == ViaEnCruce::MenuBorrar || c.via == ViaEnCruce::CeldaBorrar;
    TMarcoDatos &m = Abrir(true);
    MensajesEnPantalla enPantalla(m.window());
    Pestana(m, "Pr/Gr/As");
    auto *t = Componente<QAbstractItemView>(m, "OvcTablePGA");
    ASSERT_EQ(TextoCelda(t, 1, 0), QStringLiteral("LEN"));
    const std::vector<std::string> antes = LineasLuis1A();
    ASSERT_EQ(antes, (std::vector<std::string>{"LEN 3"}));

    QStringList preguntas;
    GuionDialogos guion(RespuestasAlBorrar(preguntas, respuesta));
    ClicCelda(t, 1, 0);
    ASSERT_TRUE(EsperarQue([t] { return t->hasFocus(); }));
    switch (c.via) {
    case ViaEnCruce::CtrlSupr: ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier)); break;
    case ViaEnCruce::MenuBorrar: ASSERT_NO_FATAL_FAILURE(Menu("MBorrar")); break;
    case ViaEnCruce::CeldaBorrar: ASSERT_NO_FATAL_FAILURE(EnMenuDeCruce(m, t, 1, 0, "MBorrar0")); break;
    case ViaEnCruce::CtrlX: ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier)); break;
    case ViaEnCruce::BarraCortar: ASSERT_NO_FATAL_FAILURE(Barra("SpeedButtonCorta")); break;
    case ViaEnCruce::MenuCortar: ASSERT_NO_FATAL_FAILURE(Menu("MCortar")); break;
    case ViaEnCruce::CeldaCortar: ASSERT_NO_FATAL_FAILURE(EnMenuDeCruce(m, t, 1, 0, "MCortar0")); break;
    }
    ASSERT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget(); }));

    if (!borra) {
        EXPECT_TRUE(preguntas.isEmpty()) << "a cut asked:\n" << preguntas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(TextoCelda(t, 1, 0), QString()) << "the cut left the line in its cell";
        EXPECT_TRUE(LineasLuis1A().empty());
        ClicCelda(t, 1, 0);
        switch (c.via) {
        case ViaEnCruce::CtrlX: ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier)); break;
        case ViaEnCruce::BarraCortar: ASSERT_NO_FATAL_FAILURE(Barra("SpeedButtonPega")); break;
        case ViaEnCruce::MenuCortar: ASSERT_NO_FATAL_FAILURE(Menu("MPegar")); break;
        default: ASSERT_NO_FATAL_FAILURE(EnMenuDeCruce(m, t, 1, 0, "MPegar0")); break;
        }
        EXPECT_TRUE(EsperarQue([t] { return TextoCelda(t, 1, 0) == QStringLiteral("LEN"); })) << "the paste did not bring it back";
        EXPECT_EQ(LineasLuis1A(), antes);
        return;
    }
    ASSERT_EQ(preguntas.size(), 1) << "questions:\n" << preguntas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(preguntas[0].contains(QStringLiteral("Borrar registro actual"))) << preguntas[0].toStdString();
    EXPECT_TRUE(EsperarQue([t] { return t->hasFocus(); })) << "the table did not get the keyboard back";
    if (respuesta == RespuestaAlQuitar::Si) {
        EXPECT_EQ(TextoCelda(t, 1, 0), QString()) << "the line stayed";
        EXPECT_TRUE(LineasLuis1A().empty());
        return;
    }
    EXPECT_EQ(TextoCelda(t, 1, 0), QStringLiteral("LEN")) << "the line went";
    EXPECT_EQ(LineasLuis1A(), antes);
    EXPECT_EQ(LineasAsig[2].ID, 2);
}

std::string NombreEnCruce(const ::testing::TestParamInfo<std::tuple<CasoEnCruce, RespuestaAlQuitar>> &i)
{
    return std::string(std::get<0>(i.param).nombre) + "_" + NombreRespuestaAlQuitar(std::get<1>(i.param));
}

INSTANTIATE_TEST_SUITE_P(Borrar, QuitarEnCruce,
                         ::testing::Combine(::testing::ValuesIn(BorradosEnCruce),
                                            ::testing::Values(RespuestaAlQuitar::Enter, RespuestaAlQuitar::Escape,
                                                              RespuestaAlQuitar::Si)),
                         NombreEnCruce);
INSTANTIATE_TEST_SUITE_P(Cortar, QuitarEnCruce,
                         ::testing::Combine(::testing::ValuesIn(CortesEnCruce), ::testing::Values(RespuestaAlQuitar::Enter)),
                         NombreEnCruce);

} // namespace
