// The report pages of the solution frame: refills when a tab is shown, the titles and their
// order, the commands on a report row, the popups and the comments page.

#include "prueba_marco.h"

#include "comun/generador_falso.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/en_evento.h"

#include "motor/generacion.h"
#include "motor/controlgen.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/descripcion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/informessesiones.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using namespace escuela;


class Pestanas : public PruebaMarco {
protected:
    // A solution without errors, so the popups enable their commands, as the menu test below shows
    // for this pair of values.
    void SetUp() override
    {
        PruebaMarco::SetUp();
        HaySolucion = 1;
        HayErrores = 0;
    }
    // Closes every session editor that opens, noting where it was opened.
    struct EditoresAbiertos {
        struct Editor {
            int sesion, texto, recurso, dia, media;
            TRecurso *recursos;
        };
        // Every 10 ms the timer looks at the active modal widget; when it is a session editor, it
        // records the edited session and text and the editor's resource, day and half hour, then
        // rejects it, so the modal call that opened it returns.
        EditoresAbiertos()
        {
            reloj.setInterval(10);
            QObject::connect(&reloj, &QTimer::timeout, [this] {
                auto *f = qobject_cast<TFormEditarSesion1 *>(QApplication::activeModalWidget());
                if (!f) return;
                abiertos.push_back({SesionEditada, TextoEditado, f->RecursoActual, f->Dia, f->MediaHora, f->Recursos});
                f->reject();
            });
            reloj.start();
        }
        QTimer reloj;
        // One entry for each editor that opened, in the order they opened.
        std::vector<Editor> abiertos;
    };
    // The inner page is chosen before the outer tab is shown, so the report refilled on arrival is
    // the inner page's.
    static void IrAOtros(TMarcoSoluc &m, const char *sub)
    {
        Componente<QTabWidget>(m, "PageControlOtros")->setCurrentWidget(Componente<QWidget>(m, sub));
        IrA(m, "TabOtros");
    }
    // The grid's current row moves to `fila` (its table follows).
    static void Fila(RejillaDatos *g, int fila)
    {
        // Column 1 is used for the index; processing events lets the grid's table follow to that
        // row.
        g->setCurrentIndex(g->model()->index(fila, 1));
        QApplication::processEvents();
    }
    static QString Titulo(RejillaDatos *g, const char *campo)
    {
        // The field's index is used as the column index, so grid columns follow the table's field
        // order.
        const int c = g->Tabla()->FieldByName(campo)->Index();
        return g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    static QColor ColorTitulo(RejillaDatos *g, const char *campo)
    {
        const int c = g->Tabla()->FieldByName(campo)->Index();
        return g->model()->headerData(c, Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
    }
};

TEST_F(Pestanas, CadaPestanaMuestraEnterosSusTitulosYTextos)
{
    Sesion(MAT1A);
    const int puesta = Puesta(LEN1A, Celda(1, 2));
    Sesiones[puesta].Marcas = 1;
    TMarcoSoluc &m = Abrir("TabSinColocar");
    // A fixed size, so the check for cut texts does not depend on the window's default size.
    m.resize(1200, 700);
    const struct {
        const char *pagina, *otra;
        const char *rejilla;
    } pestanas[] = {
        {"TabSinColocar", nullptr, "DBGridSinColocar"},
        {"TabColocadas", nullptr, "DBGridColocadas"},
        {"TabOtros", "TabFijas", "DBGridFijas"},
        {"TabOtros", "TabMarcadas", "DBGridMarcadas"},
        {"TabOtros", "TabLibres", "DBGridReasig"},
        {"TabOtros", "TabNoProhib", "DBGridNoProhib"},
        {"TabOtros", "TabNoPrefer", "DBGridNoPref"},
        {"TabOtros", "TabNoAlter", "DBGridNoAlter"},
        {"TabOtros", "TabInfHorProf", "DBGridInfoProf"},
        {"TabOtros", "TabProfDisp", "DBGridProfDisp"},
    };
    for (const auto &p : pestanas) {
        // Pages inside "Otros" are reached through their inner tab; the others directly.
        if (p.otra) IrAOtros(m, p.otra);
        else IrA(m, p.pagina);
        RejillaDatos *g = Componente<RejillaDatos>(m, p.rejilla);
        SCOPED_TRACE(g->objectName().toStdString());
        ASSERT_TRUE(g->Tabla() && g->Tabla()->Active());
        // TextosCortados lists the titles and texts that do not fit; the list is printed when the
        // check fails.
        EXPECT_TRUE(TextosCortados(*g).isEmpty()) << TextosCortados(*g).join(u',').toStdString();
    }
}

TEST_F(Pestanas, CadaPestanaSeRellenaAlMostrarse)
{
    Sesion(MAT1A);
    const int puesta = Puesta(LEN1A, Celda(1, 2));
    Sesiones[puesta].Marcas = 1;
    TMarcoSoluc &m = Abrir("TabSinColocar");
    EXPECT_EQ(m.InformeActual(), "sincolocar");
    // Only MAT1A is unplaced, so there is one row.
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridSinColocar")->model()->rowCount(), 1);
    // The POSICION column is hidden; the editing test reads it to find the row's session.
    EXPECT_TRUE(Componente<RejillaDatos>(m, "DBGridSinColocar")->isColumnHidden(Componente<RejillaDatos>(m, "DBGridSinColocar")->Tabla()->FieldByName("POSICION")->Index()));
    EXPECT_EQ(Titulo(Componente<RejillaDatos>(m, "DBGridSinColocar"), "PROFR"), QStringLiteral("Prof.\nReasig"));
    EXPECT_EQ(Titulo(Componente<RejillaDatos>(m, "DBGridSinColocar"), "DIAHORA"), QStringLiteral("Dia (Hora)"));
    // The day and hour column shows its longest text whole.
    const int diaHora = Componente<RejillaDatos>(m, "DBGridSinColocar")->Tabla()->FieldByName("DIAHORA")->Index();
    // The column is at least as wide as the longest day-and-hour text, "Miércoles (10.5)".
    EXPECT_GE(Componente<RejillaDatos>(m, "DBGridSinColocar")->columnWidth(diaHora),
              Componente<RejillaDatos>(m, "DBGridSinColocar")->fontMetrics().horizontalAdvance(QStringLiteral("Mi\u00E9rcoles (10.5)")));

    IrAOtros(m, "TabFijas");
    EXPECT_EQ(m.InformeActual(), "fijas");
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridFijas")->model()->rowCount(), 1);
    // The fixed LEN1A at day 1, hour index 2 reads "Martes (3.0)": the hour counts from 1.
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridFijas")->Tabla()->FieldByName("DIAHORA")->AsString(), "Martes (3.0)");
    Componente<QTabWidget>(m, "PageControlOtros")->setCurrentWidget(Componente<QWidget>(m, "TabInfHorProf"));
    QApplication::processEvents();
    EXPECT_EQ(m.InformeActual(), "infoprof");
    // One row for each of the three teachers, ANA, LUIS and EVA.
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridInfoProf")->model()->rowCount(), 3);
    Componente<QTabWidget>(m, "PageControlOtros")->setCurrentWidget(Componente<QWidget>(m, "TabProfDisp"));
    QApplication::processEvents();
    EXPECT_EQ(m.InformeActual(), "profdisp");
    // Back on a timetable the key of the last report stays.
    IrA(m, "TabProfe");
    // Going to a timetable page leaves the last report's key unchanged.
    EXPECT_EQ(m.InformeActual(), "profdisp");
}

TEST_F(Pestanas, ElTituloPulsadoOrdenaYSeDibujaRojo)
{
    Puesta(LEN1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir();
    IrAOtros(m, "TabInfHorProf");
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridInfoProf");
    const int puestas = g->Tabla()->FieldByName("PUESTAS")->Index();
    // Clicks 5 pixels into the PUESTAS header section.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(g->horizontalHeader()->sectionViewportPosition(puestas) + 5, 5));
    EXPECT_EQ(g->Tabla()->IndexName(), "PUESTAS");
    g->Tabla()->First();
    // After sorting on placed hours, the first row is LUIS.
    EXPECT_EQ(g->Tabla()->FieldByName("PROF")->AsString(), "LUIS");
    // Only the column that sorts has a red title.
    EXPECT_EQ(ColorTitulo(g, "PUESTAS"), QColor(Qt::red));
    EXPECT_EQ(ColorTitulo(g, "HUECOS"), QColor(Qt::black));

    Componente<QTabWidget>(m, "PageControlOtros")->setCurrentWidget(Componente<QWidget>(m, "TabProfDisp"));
    QApplication::processEvents();
    // L9 on the availability page does not sort: the index stays NUM and the title stays black.
    m.DBGridSinColocarTitleButtonClick(QStringLiteral("L9"));
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridProfDisp")->Tabla()->IndexName(), "NUM");
    EXPECT_EQ(ColorTitulo(Componente<RejillaDatos>(m, "DBGridProfDisp"), "L9"), QColor(Qt::black));
}

TEST_F(Pestanas, EditarDesdeSinColocarDescribeLaSesionYDejaLaFila)
{
    Sesion(MAT1A);
    const int lengua = Sesion(LEN1A);
    EditoresAbiertos editores;
    const auto &editor = editores.abiertos;
    TMarcoSoluc &m = Abrir("TabSinColocar");
    // Row 1 is the second unplaced session, LEN1A.
    Fila(Componente<RejillaDatos>(m, "DBGridSinColocar"), 1);
    m.MEditar2Click();
    ASSERT_EQ(editor.size(), 1u);
    EXPECT_EQ(editor[0].sesion, lengua);
    EXPECT_EQ(editor[0].texto, -1);
    EXPECT_EQ(editor[0].recursos, m.Recursos);
    EXPECT_EQ(editor[0].recurso, m.RecursoActual);
    // Opened from a report row, the editor has day 0 and half hour 0.
    EXPECT_EQ(editor[0].dia + editor[0].media, 0);
    EXPECT_EQ(SesionEditada, lengua);
    EXPECT_EQ(SesionAPoner, lengua);
    EXPECT_STREQ(DescSesionEditada.Asig, "LEN");
    // Editing leaves both rows, and the current row still points at LEN1A's session, as POSICION
    // shows.
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridSinColocar")->model()->rowCount(), 2);
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridSinColocar")->Tabla()->FieldByName("POSICION")->AsInteger(), lengua);
    // A double click on a row edits it too.
    const QRect r = Componente<RejillaDatos>(m, "DBGridSinColocar")->visualRect(Componente<RejillaDatos>(m, "DBGridSinColocar")->model()->index(0, 1));
    // A single click first makes the row current, then the double click opens a second editor.
    QTest::mouseClick(Componente<RejillaDatos>(m, "DBGridSinColocar")->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(Componente<RejillaDatos>(m, "DBGridSinColocar")->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(editor.size(), 2u);
}

// A teacher typed into the editor's "Reasignar a" for an unplaced session, opened by a double
// click on its "Sin colocar" row and closed by "Cerrar": the row shows the new teacher under "Prof.
// Reasig" at once.
TEST_F(Pestanas, TrasReasignarEnElEditorSinColocarMuestraElProfesor)
{
    Sesion(MAT1A);
    Sesion(LEN1A);
    TMarcoSoluc &m = Abrir("TabSinColocar");
    auto *g = Componente<RejillaDatos>(m, "DBGridSinColocar");
    QTimer reloj;
    reloj.setInterval(10);
    bool cerrado = false;
    // The flag makes the editor be answered only once; EnEvento runs the typing and the click
    // inside an event of the editor's modal loop.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto *f = qobject_cast<TFormEditarSesion1 *>(QApplication::activeModalWidget());
        if (!f || cerrado) return;
        cerrado = true;
        EnEvento("answering the session editor", [f] {
            QLineEdit *caja = Componente<QComboBox>(*f, "wwDBLookupComboDlgProfesLib")->lineEdit();
            caja->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(caja, QStringLiteral("EVA"));
            QTest::mouseClick(Componente<QPushButton>(*f, "BCerrar"), Qt::LeftButton);
        });
    });
    reloj.start();
    const QRect fila = g->visualRect(g->model()->index(1, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, fila.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, fila.center());
    ASSERT_TRUE(cerrado);
    const int columna = g->Tabla()->FieldByName("PROFR")->Index();
    QStringList vistos;
    // Collects the shown teacher of every row, trimmed, so EVA is found whatever the row order.
    for (int f = 0; f < g->model()->rowCount(); ++f) vistos << g->model()->index(f, columna).data().toString().trimmed();
    EXPECT_TRUE(vistos.contains(QStringLiteral("EVA"))) << vistos.join(u',').toStdString();
}

// Which command launches what, on which page; nothing runs the generator for real.
TEST_F(Pestanas, LasOrdenesSobreUnaFilaOUnaCelda)
{
    const int sinPoner = Sesion(MAT1A);
    const int puesta = Puesta(LEN1A, Celda(0, 1));
    Sesiones[puesta].Marcas = 2;
    GeneradorFalso generador;
    TMarcoSoluc &m = Abrir("TabColocadas");
    // A value no command sets, so a command that does nothing leaves it visible.
    SesionEditada = -5;
    m.MPonerGenerarClick();   // only from "Sin colocar"
    EXPECT_TRUE(generador.lanzados.empty());
    m.MMoverGenerarClick();   // a row of "Colocadas" moves its session
    IrA(m, "TabSinColocar");
    m.MPonerGenerarClick();
    IrAOtros(m, "TabMarcadas");
    m.MMoverGenerarClick();
    using P = std::pair<ModoGeneracion, int>;
    // The first click on "Colocadas" launched nothing; the three launches are the Colocadas move,
    // the Sin colocar put and the Marcadas move.
    EXPECT_EQ(generador.lanzados, (std::vector<P>{{ModoGeneracion::MoverEditada, puesta},
                                                 {ModoGeneracion::PonerEditada, sinPoner},
                                                 {ModoGeneracion::MoverEditada, puesta}}));

    // On a timetable page the cell under the cursor decides; a free cell launches nothing.
    IrA(m, "TabProfe");
    m.TablaProf.First();
    // The second row of the teacher table, LUIS, becomes the current resource.
    m.TablaProf.Next();   // LUIS
    ASSERT_EQ(m.RecursoActual, LUIS);
    // Row 2 is hour index 1, where LEN1A sits, so the move launches for it.
    RejillaActiva(m)->SetCelda(1, 1 + 1);
    m.MMoverGenerarClick();
    EXPECT_EQ(generador.lanzados.back(), (P{ModoGeneracion::MoverEditada, puesta}));
    // Row 4, hour index 3, is free: the edited session becomes -1 and nothing is launched, so
    // there are still 4 launches.
    RejillaActiva(m)->SetRow(1 + 3);
    m.MMoverGenerarClick();
    EXPECT_EQ(SesionEditada, -1);
    EXPECT_EQ(generador.lanzados.size(), 4u);

    // The teacher pages and an empty list do nothing.
    EditoresAbiertos editores;
    // The two teacher reports, and Fijas, which is empty because LEN1A is only marked (Marcas 2),
    // not fixed.
    for (const char *sub : {"TabInfHorProf", "TabProfDisp", "TabFijas"}) {
        IrAOtros(m, sub);
        SesionEditada = -5;
        m.MCopiar1Click();
        m.MEditar2Click();
        m.MMoverGenerarClick();
        EXPECT_EQ(SesionEditada, -5) << m.InformeActual();
    }
    EXPECT_TRUE(editores.abiertos.empty());
    EXPECT_EQ(generador.lanzados.size(), 4u);
}

TEST_F(Pestanas, LosMenusSinSolucionOConErroresSoloCopianYAbrenElAsistente)
{
    TMarcoSoluc &m = Abrir();
    const struct {
        int solucion, errores;
        bool activos;
    } casos[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const auto &c : casos) {
        HaySolucion = c.solucion;
        HayErrores = c.errores;
        for (QMenu *menu : {Componente<QMenu>(m, "PopupMenuSol"), Componente<QMenu>(m, "PopupMenuSinColocar"), Componente<QMenu>(m, "PopupMenuOtrosInformes")}) {
            // Emitted by hand, so each menu updates the enabled state of its actions as it does
            // before showing.
            emit menu->aboutToShow();
            for (QAction *a : menu->actions()) {
                const bool siempre = a->objectName().startsWith(QStringLiteral("MCopiar")) ||
                                     a->objectName().startsWith(QStringLiteral("MAsistente"));
                EXPECT_EQ(a->isEnabled(), siempre || c.activos)
                    << a->objectName().toStdString() << " " << c.solucion << c.errores;
            }
        }
    }
    // Restored, so the fixture's later steps see no errors.
    HayErrores = 0;
}

TEST_F(Pestanas, LosComentariosSeGuardanAlSalirDeLaPestana)
{
    // Stored with a trailing CR LF, which the memo shows without it.
    std::strcpy(ComentSolucion, "Primera\r\n");
    TMarcoSoluc &m = Abrir("TabProfe");
    ASSERT_EQ(m.RecursoActual, ANA);
    IrA(m, "TabComent");
    EXPECT_EQ(Componente<QPlainTextEdit>(m, "MemoComent")->toPlainText(), QStringLiteral("Primera"));
    // The apply box starts with the current teacher's abbreviation.
    EXPECT_EQ(Componente<QLineEdit>(m, "EdAplicar")->text(), QStringLiteral("ANA"));
    Componente<QPlainTextEdit>(m, "MemoComent")->setPlainText(QString(1300, QLatin1Char('c')));
    // The memo cuts 1300 characters to 1190, the length found in the store after leaving the page.
    EXPECT_EQ(Componente<QPlainTextEdit>(m, "MemoComent")->toPlainText().size(), 1190);
    Componente<QPlainTextEdit>(m, "MemoComentIndiv")->setPlainText(QStringLiteral("Martes libre"));
    // "*" typed over the teacher's abbreviation: the text applies to every teacher.
    auto *aplicar = Componente<QLineEdit>(m, "EdAplicar");
    QTest::mouseClick(aplicar, Qt::LeftButton);
    // Ctrl+A selects ANA, so the "*" typed next replaces it.
    QTest::keyClick(aplicar, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(aplicar, QStringLiteral("*"));
    ASSERT_EQ(aplicar->text(), QStringLiteral("*"));
    // Cleared so that the check below shows that leaving the page set it.
    DatosModificados = 0;
    IrA(m, "TabSinColocar");
    EXPECT_EQ(std::string(ComentSolucion), std::string(1190, 'c'));
    // With "*", every teacher's own text becomes "Martes libre".
    for (int p : {ANA, LUIS, EVA}) {
        LeerTextoRecurso(Profes, p);
        EXPECT_STREQ(BufTextoRecurso, "Martes libre") << p;
    }
    EXPECT_EQ(DatosModificados, 1);

    // What is typed while the tab shows reaches the stores when the frame is asked to (a save, a
    // print) and when it closes.
    IrA(m, "TabComent");
    Componente<QPlainTextEdit>(m, "MemoComent")->setPlainText(QStringLiteral("Antes de salvar"));
    // Storing by request does not need the page to be left.
    m.GuardarComentariosPendientes();
    EXPECT_STREQ(ComentSolucion, "Antes de salvar");
    Componente<QPlainTextEdit>(m, "MemoComent")->setPlainText(QStringLiteral("Al cerrar"));
    m.close();
    EXPECT_STREQ(ComentSolucion, "Al cerrar");
    // Closing deletes the frame, so the fixture's owner lets go of it, and the deferred deletion
    // is flushed here.
    marcos_.back().release();   // closing deletes it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Pestanas, ElPanelMuestraLasEstadisticasCalculadas)
{
    VentanaSolucionesFalsa v;
    Puesta(MAT1A, Celda(0, 0));
    Puesta(MAT1B, Celda(0, 2));
    TMarcoSoluc &m = Abrir();
    // The statistics of the refresh reach this window's panel.
    v.informar = &m;
    m.RefrescarMarcoSoluc();
    // Two one-hour sessions give 2.0 placed hours; at hours 0 and 2 of one day, for a teacher who
    // has both, they leave hour 1 empty between them, the 1.0 gap.
    EXPECT_TRUE(v.panel.horas.contains(QStringLiteral("Puestas: 2.0"))) << v.panel.horas.toStdString();
    EXPECT_TRUE(v.panel.horas.contains(QStringLiteral("Huecos: 1.0"))) << v.panel.horas.toStdString();
}

} // namespace
