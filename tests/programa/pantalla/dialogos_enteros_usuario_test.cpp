// Every dialog the menus open over a data set opens whole on the screen it comes up on (a
// 1600 x 1000 display): its frame inside the screen's free area and each of its buttons where
// the user can click it; and every dialog shows its captions and grid texts whole and apart at
// the grid font sizes the user can pick.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "comun/gui/textos_enteros.h"
#include "datos/gui/MarcoDatos.h"
#include "informes/gui/Selecclip.h"
#include "intercambio/gui/FormColor.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/utiles.h"
#include "principal/config.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace usuario;

// The menus the user goes through to reach `entrada` in the bar shown, outermost first.
std::vector<QMenu *> Camino(TMainForm &v, QAction *entrada)
{
    std::vector<QMenu *> camino;
    QMenuBar *barra = v.Partes().menus.Actual();
    QAction *a = entrada;
    while (a && !barra->actions().contains(a)) {
        QMenu *dentro = nullptr;
        for (QMenu *m : v.findChildren<QMenu *>())
            if (m->actions().contains(a)) dentro = m;
        if (!dentro) break;
        camino.insert(camino.begin(), dentro);
        a = dentro->menuAction();
    }
    return camino;
}

// `entrada` chosen through its menus, as the user reaches it.
::testing::AssertionResult ElegirEntrada(TMainForm &v, QAction *entrada)
{
    const std::vector<QMenu *> c = Camino(v, entrada);
    QMenuBar *barra = v.Partes().menus.Actual();
    if (c.size() == 1) return ElegirEnMenus(barra, {c[0]}, entrada);
    if (c.size() == 2) return ElegirEnMenus(barra, {c[0], c[1]}, entrada);
    return ::testing::AssertionFailure() << "no menu path to " << entrada->objectName().toStdString();
}

// A dialog closed as its user leaves it: its own exit button, else Escape's rejection.
void Cerrar(QWidget *w)
{
    if (auto *salir = w->findChild<QAbstractButton *>(QStringLiteral("BSalir")); salir && salir->isVisible())
        salir->click();
    else if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

class DialogosEnteros : public ProgramaEnPantalla, public ::testing::WithParamInterface<const char *> {};

TEST_P(DialogosEnteros, SeAbreEnteroEnLaPantalla)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(ElegirEntrada(v, v.Componente<QAction>("MAbrirDatos0")));
    ASSERT_EQ(RutaDatos, ruta);
    Asentar();
    mensajes.Responder(IDYES);   // the checks before a run
    QString nombre;
    AlAbrirse dialogo([&](QWidget *w) {
        nombre = w->objectName();
        const QRect libre = w->screen()->availableGeometry();
        EXPECT_TRUE(libre.contains(w->frameGeometry()))
            << nombre.toStdString() << " at " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(w) || b->window() != w || b->size().isEmpty()) continue;
            EXPECT_TRUE(libre.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                << nombre.toStdString() << ": " << b->metaObject()->className() << " "
                << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\" at "
                << b->mapToGlobal(QPoint(0, 0)).x() << "," << b->mapToGlobal(QPoint(0, 0)).y() << " is off the screen";
        }
        Cerrar(w);
    });
    ASSERT_TRUE(ElegirEntrada(v, v.Componente<QAction>(GetParam())));
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }))
        << GetParam() << " opened no dialog, or it stayed";
}

INSTANTIATE_TEST_SUITE_P(Menus, DialogosEnteros,
                         ::testing::Values("MParametrosGenerales", "MCopiaSeguridad", "MCambioIdioma", "MAcercaDe",
                                           "MConfigurarPlantillas", "MAsistenteGenerar", "MImprimir", "MExportar",
                                           "MPonerTodas"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

// --- Captions and grid texts whole at each grid font size ---------------------------------------

// A dialog the user opens from the main window: its name for the failures, how he opens it (the
// menu entry chosen, or a path through the frames that ends in the click opening it), and for a
// dialog reached through another one, the click in that one that leads to it.
struct Dialogo {
    const char *nombre;
    std::function<::testing::AssertionResult(TMainForm &)> abrir;
    std::function<void(QWidget *)> antes = nullptr;
    // A part of the dialog where the user lays out boxes of his own size (the cell's elements).
    const char *lienzo = nullptr;
    // What the user does in the dialog before he reads it (a list filled by a choice).
    std::function<void(QWidget *)> preparar = nullptr;
    // Opened over a solution: a full run made first.
    bool resuelto = false;
};

void PrintTo(const Dialogo &d, std::ostream *os) { *os << d.nombre; }

// What the user reads in a dialog laid out: each caption whole and apart (textos_enteros), and
// the titles and texts of each grid it shows whole.
std::vector<std::string> FaltasDeTexto(QWidget *w, const char *lienzo)
{
    const QWidget *aparte = lienzo ? w->findChild<QWidget *>(QString::fromLatin1(lienzo)) : nullptr;
    std::vector<std::string> f = textos_enteros::Faltas(w, aparte);
    for (QTableView *t : w->findChildren<QTableView *>()) {
        if (!t->isVisibleTo(w) || t->window() != w) continue;
        for (const QString &c : TextosCortados(*t))
            f.push_back(textos_enteros::Nombre(t) + " cuts " + c.toStdString());
    }
    return f;
}

Dialogo PorMenu(const char *entrada)
{
    return {entrada, [entrada](TMainForm &v) { return ElegirEntrada(v, v.Componente<QAction>(entrada)); }};
}

// A page of the data frame shown by a click on its tab, then the button `boton` clicked on it.
Dialogo PorPagina(const char *nombre, PaginaDatos pagina, const char *boton)
{
    return {nombre, [pagina, boton](TMainForm &) {
                TMarcoDatos *m = MarcoDatosActual();
                if (!m) return ::testing::AssertionFailure() << "no data frame";
                ClicPestana(m->PaginaDe(pagina));
                auto *b = m->PaginaDe(pagina)->findChild<QAbstractButton *>(QString::fromLatin1(boton));
                if (!b || !Alcanzable(b)) return ::testing::AssertionFailure() << "no button " << boton << " to click";
                Clic(b);
                return ::testing::AssertionSuccess();
            }};
}

// A page of the data frame shown by a click on its tab, then `entrada` chosen in the menus.
Dialogo PaginaYMenu(const char *nombre, PaginaDatos pagina, const char *entrada)
{
    return {nombre, [pagina, entrada](TMainForm &v) {
                TMarcoDatos *m = MarcoDatosActual();
                if (!m) return ::testing::AssertionFailure() << "no data frame";
                ClicPestana(m->PaginaDe(pagina));
                return ElegirEntrada(v, v.Componente<QAction>(entrada));
            }};
}

// The first section picked in the language editor's list of sections: its texts fill the grid.
void ElegirSeccion(QWidget *editor)
{
    auto *secciones = Componente<QComboBox>(*editor, "ComboBoxSecciones");
    ASSERT_GT(secciones->count(), 0);
    ASSERT_TRUE(ElegirEnLista(secciones, secciones->itemText(0)));
}

// The sessions page's grid clicked, then "Filtro" from the Editar menu.
::testing::AssertionResult FiltrarSesiones(TMainForm &v)
{
    TMarcoDatos *m = MarcoDatosActual();
    if (!m) return ::testing::AssertionFailure() << "no data frame";
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    ClicCelda(Componente<RejillaDatos>(*m, "DBGridAsig"), 0, 1);
    if (!v.Componente<QAction>("MFiltro")->isEnabled())
        return ::testing::AssertionFailure() << "Filtro is off on the sessions grid";
    return ElegirEntrada(v, v.Componente<QAction>("MFiltro"));
}

// In the filter dialog, a value typed for the field chosen, then "Ver resumen": the summary shows.
void VerResumen(QWidget *filtro)
{
    Clic(Componente<QLineEdit>(*filtro, "EValor"));
    ASSERT_TRUE(Teclear(QStringLiteral("MA")));
    Clic(Boton(filtro, QStringLiteral("Ver resumen")));
    ASSERT_TRUE(EsperarQue([filtro] { return Componente<QWidget>(*filtro, "TextoResumen")->isVisible(); }))
        << "no summary shown";
}

// In the templates window, "Crear Plantilla" clicked (its name answered): its grids fill.
void CrearPlantilla(QWidget *plantillas)
{
    Clic(Componente<QPushButton>(*plantillas, "BCrearPlantilla"));
    ASSERT_TRUE(EsperarQue([plantillas] { return !Componente<QComboBox>(*plantillas, "cbPlantillas")->currentText().isEmpty(); }))
        << "no template created";
}

// The current state saved, then "Recuperar estados anteriores": the list shows it.
::testing::AssertionResult RecuperarEstado(TMainForm &v)
{
    auto r = ElegirEntrada(v, v.Componente<QAction>("MSalvarestadoactual"));
    return r ? ElegirEntrada(v, v.Componente<QAction>("MRecuperarEstadosAnteriores")) : r;
}

// The solution frame's "Sin colocar" page, its first row clicked, then the tool bar's "Editar".
::testing::AssertionResult EditarSinColocar(TMainForm &v)
{
    if (!MarcoSoluc) return ::testing::AssertionFailure() << "no solution frame";
    auto *paginas = Componente<QTabWidget>(*MarcoSoluc.data(), "PageControl");
    ClicPestana(Componente<QWidget>(*MarcoSoluc.data(), "TabSinColocar"));
    if (paginas->currentWidget()->objectName() != QStringLiteral("TabSinColocar"))
        return ::testing::AssertionFailure() << "the page did not come";
    ClicCelda(Componente<RejillaDatos>(*MarcoSoluc.data(), "DBGridSinColocar"), 0, 1);
    auto *editar = v.Componente<QToolButton>("SpeedButtonEditar");
    if (!Alcanzable(editar)) return ::testing::AssertionFailure() << "no Editar to click";
    Clic(editar);
    return ::testing::AssertionSuccess();
}

// The solution frame's teachers' timetables shown by their tab and a cell clicked, the solution
// tool bar then showing; then `despues`.
::testing::AssertionResult EnHorarioProfes(TMainForm &v, const std::function<::testing::AssertionResult(TMainForm &)> &despues)
{
    if (!MarcoSoluc) return ::testing::AssertionFailure() << "no solution frame";
    ClicPestana(Componente<QWidget>(*MarcoSoluc.data(), "TabProfes"));
    auto *rejilla = Componente<QAbstractScrollArea>(*MarcoSoluc.data(), "DrawGridProfes");
    if (!Alcanzable(rejilla)) return ::testing::AssertionFailure() << "the teachers' timetable is not shown";
    Clic(rejilla->viewport());
    return despues(v);
}

// On `rejilla` of the solution frame, `entrada` chosen in the menu a right click on `celda` opens.
::testing::AssertionResult EnMenuDeCelda(RejillaDibujo *rejilla, QPoint celda, const char *entrada)
{
    if (!Alcanzable(rejilla)) return ::testing::AssertionFailure() << "the timetable is not shown";
    ClicDerecho(rejilla->viewport(), rejilla->CellRect(celda.x(), celda.y()).center());
    if (!EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
        return ::testing::AssertionFailure() << "the cell's menu did not open";
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    auto *accion = Componente<QAction>(*MarcoSoluc.data(), entrada);
    if (!accion->isEnabled()) return ::testing::AssertionFailure() << entrada << " is off";
    Clic(menu, menu->actionGeometry(accion).center());
    return ::testing::AssertionSuccess();
}

// On the first teacher's timetable, `entrada` chosen in the menu a right click on a cell opens.
std::function<::testing::AssertionResult(TMainForm &)> MenuDeCelda(const char *entrada)
{
    return [entrada](TMainForm &) {
        if (!MarcoSoluc) return ::testing::AssertionFailure() << "no solution frame";
        ClicPestana(Componente<QWidget>(*MarcoSoluc.data(), "TabProfe"));
        return EnMenuDeCelda(Componente<RejillaDibujo>(*MarcoSoluc.data(), "DrawGridProf"), {1, 2}, entrada);
    };
}

// A full run from "Poner > Todas las sesiones": Generar clicked, its end awaited, then Salir.
::testing::AssertionResult Generar(TMainForm &v)
{
    bool fin = false;
    AlAbrirse generar([&](QWidget *f) {
        Clic(Componente<QPushButton>(*f, "BGenerar"));
        fin = EsperarQue([f] { return Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N")); }, 60000);
        Clic(Componente<QPushButton>(*f, "BSalir"));
    });
    auto r = ElegirEntrada(v, v.Componente<QAction>("MPonerTodas"));
    if (!r) return r;
    if (!EsperarQue([&] { return generar.Respondido() && !QApplication::activeModalWidget(); }) || !fin)
        return ::testing::AssertionFailure() << "the run did not end";
    if (auto a = Asentada(&v); !a) return a;
    return ::testing::AssertionSuccess();
}

// The first teacher's timetable shown by its tab; the week cell of his `n`-th placed session
// (from 0), or -1.
int CeldaOcupada(TMarcoSoluc &m, int n)
{
    ClicPestana(Componente<QWidget>(m, "TabProfe"));
    const TRecurso &p = m.Recursos[m.RecursoActual];
    for (int c = 0; c < CeldasEnUso(); c += 2)
        if (p.Ocupacion[c] >= 0 && (c == 0 || p.Ocupacion[c - 2] != p.Ocupacion[c]) && n-- == 0) return c;
    return -1;
}

// On the one-entity timetable in front, `entrada` chosen in the menu a right click on week cell
// `c` opens.
::testing::AssertionResult EnCelda(TMarcoSoluc &m, int c, const char *entrada)
{
    if (c < 0) return ::testing::AssertionFailure() << "too few sessions placed";
    const int col = c / (2 * NumHoras) + 1, fila = (c % (2 * NumHoras)) / 2 - HorasVista(*m.ConfActiva).desde + 2;
    return EnMenuDeCelda(EnPaginaDelante<RejillaDibujo>(m), {col, fila}, entrada);
}

// On the first teacher's timetable, the cell of his first placed session clicked, then "Permutar"
// in the cell's menu.
::testing::AssertionResult PermutarSesion(TMainForm &)
{
    auto *m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
    if (!m) return ::testing::AssertionFailure() << "no solution frame";
    return EnCelda(*m, CeldaOcupada(*m, 0), "MPermutar");
}

// On the first teacher's timetable, his first placed session cut from its cell's menu and put
// on the cell of his second one: the put is reported before it is done.
::testing::AssertionResult PonerEncima(TMainForm &)
{
    auto *m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
    if (!m) return ::testing::AssertionFailure() << "no solution frame";
    const int desde = CeldaOcupada(*m, 0), hasta = CeldaOcupada(*m, 1);
    auto r = EnCelda(*m, desde, "MQuitar");
    EXPECT_TRUE(EsperarLoEncolado());
    return r ? EnCelda(*m, hasta, "MPoner") : r;
}

// On the first teacher's, group's or room's timetable, the first placed session whose room the
// run chose among a pattern's rooms cut from its cell's menu and put where that room is taken by
// another session while another room of its pattern is free: the user is asked for one.
::testing::AssertionResult PonerSinAula(TMainForm &)
{
    auto *m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
    if (!m) return ::testing::AssertionFailure() << "no solution frame";
    const THorasVista horas = HorasVista(*m->ConfActiva);
    const auto vista = [&](int c) {
        const int h = (c % (2 * NumHoras)) / 2 + 1;
        return h >= horas.desde && h <= horas.hasta;
    };
    for (const char *pagina : {"TabProfe", "TabGrupo", "TabAula"}) {
        ClicPestana(Componente<QWidget>(*m, pagina));
        const TRecurso &e = m->Recursos[m->RecursoActual];
        for (int desde = 0; desde < CeldasEnUso(); desde += 2) {
            const int s = e.Ocupacion[desde];
            if (s < 0 || !vista(desde) || Sesiones[s].Aula != INDETERMINADO || Sesiones[s].AulaElegida < 0 ||
                Sesiones[s].AulaElegida >= NumAulas)
                continue;
            // A session alone in its ring, so the rooms offered are those free in its own cells.
            if (Sesiones[s].Siguiente != s && Sesiones[s].Siguiente >= 0) continue;
            const TRecurso &aula = Aulas[Sesiones[s].AulaElegida];
            const int span = ExtensionMiembro(Sesiones[s]);
            const auto libre = [&](int r, int hasta) {
                for (int p = hasta; p < hasta + span; ++p)
                    if (p >= CeldasEnUso() || (Aulas[r].Ocupacion[p] >= 0 && Aulas[r].Ocupacion[p] != s)) return false;
                return true;
            };
            // Another room of the line's pattern free there: the dialog offers it and its OK.
            const auto otraLibre = [&](int hasta) {
                for (int r = 0; r < NumAulas; ++r)
                    if (r != Sesiones[s].AulaElegida && Aulas[r].ID != NINGUNO &&
                        CoincideComodin(LineasAsig[Sesiones[s].Linea].AULA, Aulas[r].ABREV, 0) && libre(r, hasta))
                        return true;
                return false;
            };
            for (int hasta = 0; hasta < CeldasEnUso(); hasta += 2) {
                if (aula.Ocupacion[hasta] < 0 || aula.Ocupacion[hasta] == s || !vista(hasta) ||
                    (hasta + span - 1) / (2 * NumHoras) != hasta / (2 * NumHoras) || !otraLibre(hasta))
                    continue;
                auto r = EnCelda(*m, desde, "MQuitar");
                EXPECT_TRUE(EsperarLoEncolado());
                return r ? EnCelda(*m, hasta, "MPoner") : r;
            }
        }
    }
    return ::testing::AssertionFailure() << "no session of a room pattern to move";
}

// In the room dialog, OK with the first free room offered: the placement report comes next.
void AceptarAula(QWidget *w)
{
    auto *ok = Componente<QPushButton>(*w, "BOK");
    ASSERT_TRUE(Alcanzable(ok)) << "the room dialog offers no room to take";
    Clic(ok);
}

// In a placement report, "Ver cambios" clicked: the changes the put makes are shown.
void VerCambios(QWidget *informe) { Clic(Componente<QPushButton>(*informe, "BVerCambios")); }

// On the names page, a subject's name clicked, then "Color" in the colour form beside the page.
::testing::AssertionResult ColorDeAsignatura(TMainForm &v)
{
    TMarcoDatos *m = MarcoDatosActual();
    if (!m) return ::testing::AssertionFailure() << "no data frame";
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    auto *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(nombres, 0, nombres->Tabla()->FieldByName("NOMBRE")->Index());
    auto *forma = v.Componente<QFrame>("PanelInfo")->findChild<TFormColorNomAsg *>();
    if (!forma || !Alcanzable(forma->BColorAsig)) return ::testing::AssertionFailure() << "no Color to click beside the names";
    Clic(forma->BColorAsig);
    return ::testing::AssertionSuccess();
}

// A tool-bar button of the solution panel clicked.
std::function<::testing::AssertionResult(TMainForm &)> Pulsar(const char *boton)
{
    return [boton](TMainForm &v) {
        auto *b = v.Componente<QToolButton>(boton);
        if (!Alcanzable(b)) return ::testing::AssertionFailure() << "no " << boton << " to click";
        Clic(b);
        return ::testing::AssertionSuccess();
    };
}

// The "Colocadas" page of the solution frame, its first row clicked, then the tool bar's "Editar".
::testing::AssertionResult EditarColocada(TMainForm &v)
{
    if (!MarcoSoluc) return ::testing::AssertionFailure() << "no solution frame";
    ClicPestana(Componente<QWidget>(*MarcoSoluc.data(), "TabColocadas"));
    ClicCelda(Componente<RejillaDatos>(*MarcoSoluc.data(), "DBGridColocadas"), 0, 1);
    return Pulsar("SpeedButtonEditar")(v);
}

// The OK of a print set-up, for what it opens next.
void Aceptar(QWidget *w) { Clic(Boton(w, QStringLiteral("OK"))); }

// In the generation dialog, advanced generation ticked and "Modificar configuraciones" clicked.
void ConfigurarPesos(QWidget *generar)
{
    auto *avanzada = Componente<QCheckBox>(*generar, "CBGenAvanzada");
    if (!avanzada->isChecked()) Clic(avanzada);
    auto *configurar = Componente<QPushButton>(*generar, "BConfGenAv");
    ASSERT_TRUE(EsperarQue([configurar] { return Alcanzable(configurar); }));
    Clic(configurar);
}

class TextosDeDialogos : public ProgramaEnPantalla, public ::testing::WithParamInterface<std::tuple<Dialogo, int>> {
protected:
    TDialogosInformes informes_;   // the cell layout editor and the clipboard copies, as the program has them

    // The grid font size picked in the tool bar's size box, as the user sets it.
    ::testing::AssertionResult ElegirTamano(TMainForm &v, int tamano)
    {
        auto r = ElegirEnLista(v.Componente<QComboBox>("OvcComboSizeFontBox"), QString::number(tamano));
        if (!r) return r;
        EXPECT_TRUE(EsperarLoEncolado());
        if (FuenteRejilla.Tamano != tamano)
            return ::testing::AssertionFailure() << "the grids are at " << FuenteRejilla.Tamano << " points";
        return ::testing::AssertionSuccess();
    }
};

// Each dialog opened as the user opens it over a data set, after he picked the grids' font size
// in the tool bar, shows every caption whole and apart and every title and text of its grids
// whole; a dialog that leads to another (a print set-up to its preview) is read with that one.
TEST_P(TextosDeDialogos, SeLeenEnterosConCadaTamanoDeLetra)
{
    const auto &dialogo = std::get<0>(GetParam());
    const auto &tamano = std::get<1>(GetParam());
    TMainForm &v = Arrancar();
    v.resize(1600, 1000);
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));
    ASSERT_TRUE(ElegirTamano(v, tamano));
    mensajes.Responder(IDYES);   // the checks before a run
    dialogos.ResponderTexto(QStringLiteral("NUEVA"));   // the name of a template created
    if (dialogo.resuelto) {
        ASSERT_TRUE(Generar(v));
    }
    std::string visto;
    // The dialog read as shown, then each other page of its page controls, reached by its tab.
    const auto leer = [&](QWidget *w) {
        visto = w->objectName().toStdString();
        EXPECT_TRUE(EsperarLoEncolado());
        for (const std::string &f : FaltasDeTexto(w, dialogo.lienzo)) ADD_FAILURE() << visto << ": " << f;
        for (QTabWidget *paginas : w->findChildren<QTabWidget *>()) {
            if (!paginas->isVisibleTo(w)) continue;
            QWidget *delante = paginas->currentWidget();
            for (int i = 0; i < paginas->count(); ++i) {
                if (paginas->widget(i) == delante || !paginas->isTabEnabled(i)) continue;
                ClicPestana(paginas->widget(i));
                EXPECT_TRUE(EsperarLoEncolado());
                for (const std::string &f : FaltasDeTexto(w, dialogo.lienzo))
                    ADD_FAILURE() << visto << " / " << paginas->tabText(i).toStdString() << ": " << f;
            }
            ClicPestana(delante);
        }
    };
    // A dialog that leads to another is read too; the next one is read whether it comes over
    // the first or after it.
    std::unique_ptr<AlAbrirse> siguiente;
    const auto atender = [&](QWidget *w) {
        if (dialogo.preparar) dialogo.preparar(w);
        leer(w);
        if (!dialogo.antes) return Cerrar(w);
        siguiente = std::make_unique<AlAbrirse>(
            [&](QWidget *otro) {
                leer(otro);
                Cerrar(otro);
            },
            w);
        QPointer<QWidget> primero(w);
        dialogo.antes(w);
        EsperarQue([&] { return siguiente->Respondido() || !primero || !primero->isVisible(); });
        if (primero && primero->isVisible()) Cerrar(primero);
    };
    AlAbrirse abierto(atender);
    ASSERT_TRUE(dialogo.abrir(v));
    // A window that does not hold the program (the find window, a wizard) is the other window
    // on the screen once it came.
    if (!EsperarQue([&] { return abierto.Respondido(); }, 2000)) {
        QWidget *activa = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != &v && t->windowType() != Qt::Popup && t->windowType() != Qt::ToolTip && Expuesta(t)) activa = t;
        ASSERT_TRUE(activa) << dialogo.nombre << " opened no window";
        atender(activa);
    }
    if (siguiente) {
        ASSERT_TRUE(EsperarQue([&] { return siguiente->Respondido(); })) << "the next dialog did not come";
    }
    ASSERT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget(); })) << visto << " stayed";
    ASSERT_FALSE(visto.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, TextosDeDialogos,
    ::testing::Combine(::testing::Values(PorMenu("MParametrosGenerales"), PorMenu("MBuscar"),
                                         Dialogo{"FiltroYResumen", FiltrarSesiones, nullptr, nullptr, VerResumen},
                                         PorMenu("MAsistenteGenerar"), PorMenu("MExportar"), PorMenu("MImportarDatos"),
                                         Dialogo{"Estados", RecuperarEstado}, PorMenu("MCopiaSeguridad"),
                                         Dialogo{"Idioma", PorMenu("MCambioIdioma").abrir, nullptr, nullptr, ElegirSeccion},
                                         PorMenu("MCambioTextosImpHorarios"), Dialogo{"Plantillas", PorMenu("MConfigurarPlantillas").abrir, nullptr, nullptr, CrearPlantilla},
                                         PorMenu("MAcercaDe"), PorMenu("MAsistenteCombinarHorarios2"),
                                         PorMenu("MAsistenteEntrarDatos2"),
                                         Dialogo{"GenerarYPesos", PorMenu("MPonerTodas").abrir, ConfigurarPesos},
                                         Dialogo{"EditarSesion", EditarSinColocar},
                                         PorPagina("AnadirProfes", PaginaDatos::Profes, "BAnadirProfes"),
                                         PorPagina("AnadirGrupo", PaginaDatos::Grupos, "BAnadirGrupo"),
                                         PorPagina("AnadirAulas", PaginaDatos::Aulas, "BAnadirAulas"),
                                         Dialogo{"ImprimirNombres", PorMenu("MImprimir").abrir, Aceptar},
                                         PaginaYMenu("ImprimirProfes", PaginaDatos::Profes, "MImprimir"),
                                         PaginaYMenu("ImprimirSesiones", PaginaDatos::Asig, "MImprimir"),
                                         PaginaYMenu("ImprimirConexiones", PaginaDatos::Conex, "MImprimir"),
                                         Dialogo{"ImprimirHorario",
                                                 [](TMainForm &v) { return EnHorarioProfes(v, PorMenu("MImprimir").abrir); },
                                                 Aceptar},
                                         Dialogo{"ConfigurarCelda",
                                                 [](TMainForm &v) { return EnHorarioProfes(v, Pulsar("SpeedButtonConfCelda")); },
                                                 nullptr, "PanelCelda"},
                                         Dialogo{"Intercambiar", MenuDeCelda("MIntercambiar")},
                                         Dialogo{.nombre = "Permutar", .abrir = PermutarSesion, .resuelto = true},
                                         Dialogo{.nombre = "EditarColocada", .abrir = EditarColocada, .resuelto = true},
                                         Dialogo{.nombre = "CambiosDelInforme", .abrir = PonerEncima, .antes = VerCambios, .resuelto = true},
                                         Dialogo{.nombre = "ElegirAula", .abrir = PonerSinAula, .antes = AceptarAula, .resuelto = true},
                                         Dialogo{"ColorAsignatura", ColorDeAsignatura},
                                         Dialogo{"CopiarAlPortapapeles",
                                                 [](TMainForm &v) { return EnHorarioProfes(v, Pulsar("SpeedButtonCopiaClip")); }}),
                       ::testing::Values(8, 12)),
    [](const ::testing::TestParamInfo<std::tuple<Dialogo, int>> &i) {
        return std::string(std::get<0>(i.param).nombre) + "_" + std::to_string(std::get<1>(i.param));
    });

} // namespace
