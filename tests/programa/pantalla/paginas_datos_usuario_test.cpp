// Pages of the data frame beside the solution frame, in the program's own layout on a real
// display, used by clicks and keys only: a teacher renamed while the solution frame follows the
// data, the teachers page printed with its subject lines, the cross table's detail panel, number
// cells that refuse letters as they are typed, and names selected after a tick in "Activ.".
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "programa/VentanaPrincipal.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <set>
#include <string>

namespace {

using namespace usuario;

class PaginasDatosUsuario : public ProgramaPrueba {
protected:
    void TearDown() override
    {
        ProgramaPrueba::TearDown();
        UsarVistaPrGrAs = 0;
        Sincronizar = 1;
    }

    // The program at the size it takes on the test screen, with the small school of escuela.h
    // (the cross-table page among its tabs when `cruce`), its data frame and a solution frame.
    TMarcoDatos *AbrirEscuela(bool cruce = false)
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.move(0, 0);
        EXPECT_TRUE(Mostrar(&v, {1600, 1000}));
        VaciarDatos();
        escuela::CrearEscuela();
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;   // no errors: the solution shows
        UsarVistaPrGrAs = cruce;
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        EXPECT_TRUE(Asentada(ventana.get()));
        return MarcoDatosActual();
    }

    static int Col(RejillaDatos *g, const char *campo) { return g->Tabla()->FieldByName(campo)->Index(); }

    // The teachers page on the teacher whose abbreviation is `abrev`, moved to by the
    // navigator's "next" button.
    static bool IrAProfesor(TMarcoDatos &m, const QString &abrev)
    {
        auto *edit = Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf");
        auto *nav = Componente<NavegadorDatos>(m, "wwDBNavigator1");
        for (int i = 0; i <= NumProfes && edit->text().trimmed() != abrev; ++i) {
            Clic(nav->BotonDe(NavegadorDatos::Siguiente));
            EXPECT_TRUE(EsperarLoEncolado());
        }
        return edit->text().trimmed() == abrev;
    }

    // The teachers page on the teacher `abrev`, with the solution frame following the data (its
    // "Sincro" box ticked by a click): the solution frame's heading of the teacher, once shown;
    // null when something on the way failed.
    QLabel *SeguirAlProfesor(TMarcoDatos &m, const QString &abrev)
    {
        auto *sincro = ventana->Componente<QCheckBox>("CBSincro");
        if (!sincro->isChecked()) Clic(sincro);
        EXPECT_TRUE(sincro->isChecked());
        ClicPestana(m.PaginaDe(PaginaDatos::Profes));
        EXPECT_TRUE(IrAProfesor(m, abrev));
        auto *soluc = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        if (!soluc || !sincro->isChecked()) return nullptr;
        auto *cabecera = Componente<QLabel>(*soluc, "DBTAbrevProf");
        EXPECT_TRUE(Expuesta(cabecera));
        return cabecera;
    }

    // The numbers the teachers page shows down its grid of the teacher's lines ("1,2").
    static std::string Numeros(TMarcoDatos &m)
    {
        auto *g = Componente<RejillaDatos>(m, "DBGridAsigProf");
        const int n = g->Tabla()->FieldByName("N")->Index();
        QStringList s;
        for (int f = 0; f < g->model()->rowCount(); ++f) s << TextoCelda(g, f, n);
        return s.join(QLatin1Char(',')).toStdString();
    }
};

} // namespace

// With the solution frame following the data, a teacher renamed on the teachers page shows at
// once under the new abbreviation in the solution frame's heading, and the frame's timetable
// stays on that teacher (LUIS, not the first one).
TEST_F(PaginasDatosUsuario, LaCabeceraDeLaSolucionMuestraAlProfesorRenombrado)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    QLabel *cabecera = SeguirAlProfesor(*m, QStringLiteral("LUIS"));
    ASSERT_NE(cabecera, nullptr);
    ASSERT_EQ(cabecera->text().trimmed().toStdString(), "LUIS");

    auto *abrev = Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevProf");
    Clic(abrev);
    ASSERT_EQ(Foco(), abrev);
    ASSERT_TRUE(Tecla(Qt::Key_End));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tecla(Qt::Key_Backspace));
    ASSERT_TRUE(Teclear(QStringLiteral("LUX")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_TRUE(EsperarLoEncolado());

    EXPECT_EQ(abrev->text().trimmed().toStdString(), "LUX");
    EXPECT_EQ(cabecera->text().trimmed().toStdString(), "LUX");
    EXPECT_EQ(qobject_cast<TMarcoSoluc *>(MarcoSoluc.data())->RecursoActual, escuela::LUIS);
}

// The teachers page printed with its subject lines: while the page set-up dialog is up, and
// after it, the teacher's lines are still numbered 1, 2 down the page (ANA's two lines, 6 and 7
// on the sessions page).
TEST_F(PaginasDatosUsuario, ImprimirLaEstructuraNoRenumeraLasLineasDelProfesor)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    ASSERT_TRUE(IrAProfesor(*m, QStringLiteral("ANA")));
    const std::string antes = Numeros(*m);
    ASSERT_EQ(antes, "1,2");

    MensajesEnPantalla mensajes(ventana.get());
    QString pregunta;
    std::string durante;
    bool configurada = false;
    GuionDialogos guion({[&](QWidget *d) {
                             auto *caja = qobject_cast<QMessageBox *>(d);
                             ASSERT_NE(caja, nullptr) << d->windowTitle().toStdString();
                             pregunta = caja->text();
                             ASSERT_TRUE(EsperarQue([d] { return Expuesta(d); }));
                             Clic(Boton(d, QStringLiteral("S\u00ED")));
                         },
                         [&](QWidget *d) {
                             ASSERT_TRUE(EsperarQue([d] { return Expuesta(d); }));
                             EXPECT_TRUE(EsperarLoEncolado());
                             configurada = true;
                             durante = Numeros(*m);
                             Clic(Boton(d, QStringLiteral("Cancelar")));
                         }});
    Clic(ventana->Componente<QToolButton>("SpeedButton9"));   // "Imprimir"
    EXPECT_TRUE(EsperarQue([&] { return guion.Terminado(); }));
    EXPECT_EQ(pregunta, QStringLiteral("\u00BFIncluir lista de asignaturas?"));
    ASSERT_TRUE(configurada) << "no page set-up dialog came";
    EXPECT_EQ(durante, antes);
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(Numeros(*m), antes);
}

// The rooms page printed, "¿Incluir lista de asignaturas?" left with Escape: the print is given
// up, as "Cancelar" gives it up; no page set-up and no list come.
TEST_F(PaginasDatosUsuario, EscapeEnLaPreguntaDeImprimirNoImprimeNada)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Aulas));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Aulas);

    MensajesEnPantalla mensajes(ventana.get());
    QString pregunta, despues;
    GuionDialogos guion({[&](QWidget *d) {
                             auto *caja = qobject_cast<QMessageBox *>(d);
                             ASSERT_NE(caja, nullptr) << d->windowTitle().toStdString();
                             pregunta = caja->text();
                             ASSERT_TRUE(EsperarQue([d] { return Expuesta(d); }));
                             ASSERT_TRUE(Tecla(Qt::Key_Escape));
                         },
                         [&](QWidget *d) {
                             despues = d->windowTitle();
                             if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
                         }});
    // The click returns once the print command is over.
    Clic(ventana->Componente<QToolButton>("SpeedButton9"));   // "Imprimir"
    EXPECT_EQ(pregunta, QStringLiteral("\u00BFIncluir lista de asignaturas?"));
    EXPECT_EQ(guion.Hechos(), 1) << "after Escape the print went on with \"" << despues.toStdString() << "\"";
}

// The cross table in the program's own layout, the solution frame below it: every control of
// the detail panel, its caption and the axis buttons are shown whole, none squeezed below the
// size its text needs.
TEST_F(PaginasDatosUsuario, ElPanelDelCuadroCruzadoSeVeEntero)
{
    TMarcoDatos *m = AbrirEscuela(true);
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::PGA));
    ASSERT_EQ(m->Pagina(), PaginaDatos::PGA);
    ASSERT_TRUE(MarcoSoluc && TamanoUsable(MarcoSoluc.data(), {600, 300})) << "no solution frame below the data";
    const char *controles[] = {
        "wwDBLookupComboDlgAsig2", "wwDBLookupComboDlgProf2", "wwDBLookupComboDlgGrup2", "wwDBLookupComboDlgAulas2",
        "wwDBLookupComboDlgNomActiv2", "EdNAlum", "EdNHoras", "EdSesion", "EdEdificio", "wwDBComboTipoHora2",
        "EdNCon", "EdNConFlex", "wwDBComboBoxNivelCon2", "EdSesicon", "LAsigPGA", "LProfPGA", "LGrupPGA",
        "LAulaPGA", "LActivPGA", "LNAlPGA", "LNHorasPGA", "LSesionesPGA", "Label34", "LTipoPGA", "LNConPGA",
        "LNConFlexPGA", "LNivelConPGA", "LSesionesConPGA", "LEnFilasPGA", "LEnColumPGA", "BProfFilas",
        "BGrupFilas", "BAsigFilas", "BProfColum", "BGrupColum", "BAsigColum", "BOtraAsig", "BNuevaAsig"};
    for (const char *nombre : controles) {
        auto *w = Componente<QWidget>(*m, nombre);
        // A caption or a button needs its whole text; an edit or a list, one line of it.
        const QSize necesita = qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w)
                                   ? w->sizeHint()
                                   : w->minimumSizeHint().expandedTo(w->minimumSize());
        EXPECT_TRUE(TamanoUsable(w, necesita)) << nombre;
    }
    EXPECT_TRUE(TamanoUsable(Componente<QWidget>(*m, "OvcTablePGA"), {300, 150}));
}

// With the solution frame following the data, the teacher picked in the teachers navigator's
// search is the one the solution frame's heading then shows, as after a move by its buttons.
TEST_F(PaginasDatosUsuario, LaBusquedaDelNavegadorLlevaLaSolucionAlProfesorElegido)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    QLabel *cabecera = SeguirAlProfesor(*m, QStringLiteral("ANA"));
    ASSERT_NE(cabecera, nullptr);
    ASSERT_EQ(cabecera->text().trimmed().toStdString(), "ANA");

    AlAbrirse dialogo([](QWidget *) {
        ASSERT_TRUE(Teclear(QStringLiteral("lu")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
    });
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Buscar));
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }, 5000))
        << "no search dialog came, or it stayed open";
    EXPECT_EQ(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevProf")->text().trimmed().toStdString(), "LUIS");
    EsperarQue([&] { return cabecera->text().trimmed() == QStringLiteral("LUIS"); }, 2000);
    EXPECT_EQ(cabecera->text().trimmed().toStdString(), "LUIS");
}

// Every number cell of the data grids refuses a letter as it is typed: the letter opens no
// editor and brings no message, and a number typed after it is taken when the cell is left.
TEST_F(PaginasDatosUsuario, LasCeldasDeNumerosRechazanLasLetras)
{
    const struct {
        PaginaDatos pagina;
        const char *rejilla, *campo, *tecleado, *mostrado;
    } celdas[] = {
        {PaginaDatos::NomAsg, "DBGridNomAsg", campo::N, "9", "9"},
        {PaginaDatos::NomAsg, "DBGridNomAsg", campo::POND, "4", "4"},
        {PaginaDatos::Asig, "DBGridAsig", campo::N, "9", "9"},
        {PaginaDatos::Asig, "DBGridAsig", campo::NALUM, "9", "9"},
        {PaginaDatos::Asig, "DBGridAsig", campo::NHORAS, "9", "9"},
        {PaginaDatos::Asig, "DBGridAsig", campo::NCON, "9", "009"},
        {PaginaDatos::Profes, "DBGridAsigProf", campo::N, "9", "9"},
        {PaginaDatos::Profes, "DBGridAsigProf", campo::NHORAS, "9", "9"},
    };
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    for (const auto &c : celdas) {
        SCOPED_TRACE(std::string(c.rejilla) + " " + c.campo);
        mensajes.preguntas.clear();
        ClicPestana(m->PaginaDe(c.pagina));
        auto *g = Componente<RejillaDatos>(*m, c.rejilla);
        // The last line, of fewer than 9: a line number 9 keeps it last.
        const int filas = g->model()->rowCount(), ultima = filas - 1;
        ASSERT_GE(filas, 2);
        ASSERT_LT(filas, 9);
        const int k = Col(g, c.campo);
        ClicCelda(g, ultima, k);
        const QString antes = TextoCelda(g, ultima, k);
        ASSERT_TRUE(Teclear(QStringLiteral("x")));
        EXPECT_EQ(g->EditorAbierto(), nullptr) << "a letter opened the cell";
        EXPECT_EQ(TextoCelda(g, ultima, k), antes);
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.tecleado)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ClicCelda(g, 0, k);
        EXPECT_EQ(TextoCelda(g, ultima, k), QString::fromLatin1(c.mostrado));
        EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas.front().texto;
    }
}

// On the names grid a click on an "Activ." box ticks it and makes it the current cell (Space
// then toggles it, not another cell); Ctrl+click and Shift+click then select rows, which Cortar,
// Copiar and Borrar of the Editar menu act on: Borrar deletes exactly the rows selected.
TEST_F(PaginasDatosUsuario, LosNombresSeSeleccionanTrasMarcarActiv)
{
    TMarcoDatos *m = AbrirEscuela();
    ASSERT_NE(m, nullptr);
    auto *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_EQ(g->model()->rowCount(), 4);
    const int activ = Col(g, campo::ACTIV), abrev = Col(g, campo::ABREV);
    const auto marcada = [&](int fila) { return g->model()->index(fila, activ).data(Qt::CheckStateRole).toInt() == Qt::Checked; };
    const auto abrevs = [&] {
        std::set<std::string> s;
        for (int f = 0; f < g->model()->rowCount(); ++f) s.insert(TextoCelda(g, f, abrev).trimmed().toStdString());
        return s;
    };
    const std::set<std::string> todas = abrevs();

    ClicCelda(g, 0, abrev);
    const bool antes = marcada(2);
    ClicCasilla(g, 2, activ);
    EXPECT_EQ(g->currentIndex(), g->model()->index(2, activ)) << "the click left the current cell elsewhere";
    EXPECT_NE(marcada(2), antes);
    ASSERT_TRUE(Tecla(Qt::Key_Space));
    EXPECT_EQ(g->EditorAbierto(), nullptr) << "Space opened a cell";
    EXPECT_EQ(marcada(2), antes);
    ASSERT_TRUE(Tecla(Qt::Key_Space));
    EXPECT_NE(marcada(2), antes);

    // Rows 1 and 3 by Ctrl+click, then row 2 added to them by Shift+click: painted as selected
    // (off the current cell), and the commands come on.
    QAction *cortar = ventana->Componente<QAction>("MCortar");
    QAction *copiar = ventana->Componente<QAction>("MCopiar");
    EXPECT_FALSE(cortar->isEnabled()) << "Cortar on with nothing selected";
    const QColor azul(0, 0, 255);
    ClicCelda(g, 1, abrev, Qt::ControlModifier);
    ClicCelda(g, 3, abrev, Qt::ControlModifier);
    ClicCelda(g, 2, abrev, Qt::ShiftModifier);
    // A click that selects a row opens no cell (Ctrl+X then cuts rows, not a cell's text).
    Dejar(QApplication::doubleClickInterval() + 200);
    EXPECT_EQ(g->EditorAbierto(), nullptr) << "a click that selected a row opened its cell";
    for (int f = 1; f <= 3; ++f) EXPECT_EQ(ColorCelda(g, f, Col(g, campo::NOMBRE)), azul) << "row " << f;
    EXPECT_NE(ColorCelda(g, 0, Col(g, campo::NOMBRE)), azul);
    EXPECT_TRUE(cortar->isEnabled()) << "Cortar stays disabled";
    EXPECT_TRUE(copiar->isEnabled()) << "Copiar stays disabled";
    std::set<std::string> quedan = todas;
    for (int f = 1; f <= 3; ++f) quedan.erase(TextoCelda(g, f, abrev).trimmed().toStdString());
    ClicCelda(g, 0, abrev, Qt::ControlModifier);
    ClicCelda(g, 0, abrev, Qt::ControlModifier);   // and out again
    ASSERT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>("MEditar")},
                              ventana->Componente<QAction>("MBorrar")));
    EXPECT_EQ(abrevs(), quedan);
}
