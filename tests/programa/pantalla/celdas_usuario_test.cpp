// The cells of the data frame's grids typed into and clicked as a user does on a real display: a
// new data set's names typed from the first key without a click, number cells that refuse letters
// as they are typed, and rows of the names grid selected by Ctrl+click and Shift+click after a
// tick in "Activ.".
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <set>
#include <string>

namespace {

using namespace usuario;

class CeldasUsuario : public ProgramaPrueba {
protected:
    // The program's window, whole on the screen.
    TMainForm &Arrancar()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        EXPECT_TRUE(Mostrar(&v));
        return v;
    }

    // The program with the small school of escuela.h and its data frame.
    TMarcoDatos *AbrirEscuela()
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        v.MostrarMarcoDatos(0);
        Dejar(300);
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get(), Espera));
        return MarcoDatosActual();
    }

    static void ClicPestana(TMarcoDatos &m, PaginaDatos p)
    {
        QTabWidget *paginas = Componente<QTabWidget>(m, "PageControl");
        Clic(paginas->tabBar(), paginas->tabBar()->tabRect(paginas->indexOf(m.PaginaDe(p))).center());
        Dejar(100);
    }

    static int Col(RejillaDatos *g, const char *campo) { return g->Tabla()->FieldByName(campo)->Index(); }
};

// "Datos nuevos", then names typed at once: the first key goes to the abbreviation, Tab on to
// the long one and the name, Down to the next line, which starts at the abbreviation again.
// Nothing goes into a number, and no key is lost to a message. Home goes to the line number,
// which then refuses a letter without opening.
TEST_F(CeldasUsuario, LosNombresDeDatosNuevosSeTecleanDesdeLaAbreviatura)
{
    TMainForm &v = Arrancar();
    GuionDialogos dialogos({[](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                              v.Componente<QAction>("MNuevosdatos0")));
    ASSERT_TRUE(EsperarQue([&] { return dialogos.Terminado() && !QApplication::activeModalWidget(); }))
        << "the parameters dialog was not answered";
    ASSERT_TRUE(EsperarQue([&] { return QApplication::activeWindow() == &v; })) << "the window is not active";
    Dejar(300);
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_TRUE(g->isAncestorOf(Foco()) || Foco() == g);

    const struct {
        const char *abrev, *larga, *nombre;
    } nombres[] = {{"EF", "EdFisica", "Educacion fisica"}, {"MAT", "Matemat", "Matematicas"}, {"LEN", "Lengua", "Lengua"}};
    for (const auto &n : nombres) {
        ASSERT_TRUE(Teclear(QString::fromLatin1(n.abrev)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_TRUE(Teclear(QString::fromLatin1(n.larga)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_TRUE(Teclear(QString::fromLatin1(n.nombre)));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
    }
    EXPECT_EQ(g->currentIndex().column(), Col(g, campo::ABREV)) << "the new line starts elsewhere";
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    ASSERT_TRUE(Tecla(Qt::Key_Home));
    ASSERT_TRUE(Teclear(QStringLiteral("x")));
    EXPECT_EQ(g->EditorAbierto(), nullptr) << "a letter opened the line number";

    ASSERT_EQ(NumNomAsig, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nombres[i].abrev);
        EXPECT_STREQ(NomAsigs[i].ABREV, nombres[i].abrev);
        EXPECT_STREQ(NomAsigs[i].ABREV8, nombres[i].larga);
        EXPECT_STREQ(NomAsigs[i].NOMBRE, nombres[i].nombre);
    }
    EXPECT_FALSE(mensajes.Pregunto("no es un")) << "something typed went into a number";
}

// Every number cell of the data grids refuses a letter as it is typed: the letter opens no
// editor and brings no message, and a number typed after it is taken when the cell is left.
TEST_F(CeldasUsuario, LasCeldasDeNumerosRechazanLasLetras)
{
    const struct {
        PaginaDatos pagina;
        const char *rejilla, *campo, *tecleado, *mostrado;
    } celdas[] = {
        {PaginaDatos::NomAsg, "DBGridNomAsg", campo::N, "9", "9"},
        {PaginaDatos::NomAsg, "DBGridNomAsg", campo::POND, "3", "3"},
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
        ClicPestana(*m, c.pagina);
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
TEST_F(CeldasUsuario, LosNombresSeSeleccionanTrasMarcarActiv)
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

} // namespace
