// The solution frame: the cell under the mouse and at the grid's position, the keys, the rows of
// the all-entities views, several frames at once, entering the frame with data errors and the
// statistics text.

#include "prueba_marco.h"

#include "plataforma/gui/rejilladibujo.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/gui/EditarSesion.h"
#include "comun/gui/guion_dialogos.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include "plataforma/gui/navegadordatos.h"
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace escuela;

// While alive, replaces the statistics with fixed numbers for each entity: entity 0 gets {2, 1, 0,
// 4} and entity 1 gets {4, 1, 0, 4}. The panel text in `ElTextoDeEstadisticasVaAlPanel` shows 2, 1
// and 4 halved, as 1.0, 0.5 and 2.0.
class Estadisticas : public Instalada<EstadisticasHorarios> {
public:
    TEstadisticasHorario EstadisticasHorario(const TRecurso *, int entidad) override
    {
        return {2 * (entidad + 1), 1, 0, 4};
    }
};

class Marco : public PruebaMarco {
protected:
    // Mouse events go to the grid's viewport, where a scroll area receives them, not to the grid
    // widget itself.
    static void Pulsar(RejillaDibujo *g, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(g->viewport(), b, Qt::NoModifier, p);
    }
    static void Soltar(RejillaDibujo *g, QPoint p) { QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
};

// With half hours on, the session at day 2, hour 3 lies in cell (3, 4). The click gives `DiaSel` 2
// and `FranjaSel` 2 × 3 = 6. A point near the cell's top picks half 0 and a point near its bottom
// picks half 1. The cell one column to the right, day 3, holds no session, so `SesionSel` is -1.
TEST_F(Marco, LaCeldaBajoElRatonEligeDiaFranjaMitadYSesion)
{
    UsarMediasHoras = 1;
    const int s = Puesta(MAT1A, Celda(2, 3));
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    const QRect r = g->CellRect(3, 4);
    ASSERT_TRUE(m.CeldaEnRaton(g, m.ConfActiva, r.center().x(), r.top() + 3));
    EXPECT_EQ(m.ConfActiva->DiaSel, 2);
    EXPECT_EQ(m.ConfActiva->FranjaSel, 6);
    EXPECT_EQ(m.ConfActiva->MitadSel, 0);
    EXPECT_EQ(m.ConfActiva->SesionSel, s);
    EXPECT_EQ(m.ConfActiva->RecursoSel, ANA);
    ASSERT_TRUE(m.CeldaEnRaton(g, m.ConfActiva, r.center().x(), r.bottom() - 3));
    EXPECT_EQ(m.ConfActiva->MitadSel, 1);
    ASSERT_TRUE(m.CeldaEnRaton(g, m.ConfActiva, r.center().x() + r.width() + 1, r.top() + 3));
    EXPECT_EQ(m.ConfActiva->SesionSel, -1);
    UsarMediasHoras = 0;
}

// A column only partly inside the viewport is not a valid cell. `CeldaEnRaton` returns false and
// leaves `DiaSel` at the sentinel -5, and a press there does not start a drag.
TEST_F(Marco, UnaCeldaMediaVisibleNoSeEligeNiEmpiezaArrastre)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir("TabGrupos");
    RejillaDibujo *g = RejillaActiva(m);
    // The viewport ends inside a column: find the column cut by its right edge.
    const int ancho = g->viewport()->width();
    int cortada = -1;
    // Keeps the last column whose right edge passes the viewport's width. The assert needs it to
    // lie past column 1, so a whole column stays to drag from.
    for (int c = 1; c < g->ColCount(); ++c) {
        const QRect r = g->CellRect(c, 1);
        if (!r.isEmpty() && r.left() + r.width() > ancho) cortada = c;
    }
    ASSERT_GT(cortada, 1);
    const QRect r = g->CellRect(cortada, 1);
    const QPoint dentro(r.left() + 3, r.center().y());
    m.ConfActiva->DiaSel = -5;
    EXPECT_FALSE(m.CeldaEnRaton(g, m.ConfActiva, dentro.x(), dentro.y()));
    EXPECT_EQ(m.ConfActiva->DiaSel, -5);
    Pulsar(g, dentro);
    EXPECT_EQ(m.EstadoArrastre, 0);
    Soltar(g, dentro);
    // A whole cell holding a session starts a drag, ended by the release (the press before
    // scrolled the grid to the column it cut).
    g->SetCelda(1, 1);
    // Cell (1, 1) holds G1A's session at slot 0. The press starts a drag (state 1) with that
    // entity and session as origin and sets an override cursor; the release clears both.
    Pulsar(g, Centro(g, 1, 1));
    EXPECT_EQ(m.EstadoArrastre, 1);
    EXPECT_EQ(m.OrigenArrastre.EntidadOrigen, G1A);
    EXPECT_EQ(m.OrigenArrastre.SesionOrigen, Grupos[G1A].Ocupacion[0]);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    Soltar(g, Centro(g, 1, 1));
    EXPECT_EQ(m.EstadoArrastre, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Marco, UnDobleClicNoEmpiezaArrastre)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    const QPoint p = Centro(g, 1, 1);
    Pulsar(g, p);
    Soltar(g, p);
    // A double-click event is built and sent to the viewport directly, after the plain press and
    // release above.
    QMouseEvent doble(QEvent::MouseButtonDblClick, p, g->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The double click edits the cell: the session editor opens, and is closed here.
    GuionDialogos guion({[](QWidget *w) {
        EXPECT_NE(qobject_cast<TFormEditarSesion1 *>(w), nullptr);
        static_cast<QDialog *>(w)->reject();
    }});
    QApplication::sendEvent(g->viewport(), &doble);
    // Exactly one dialog, the session editor, was handled. The state is left at -1, which the next
    // press clears to 0 without starting a drag.
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(m.EstadoArrastre, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The press that comes with the double click only clears the state.
    Pulsar(g, p);
    EXPECT_EQ(m.EstadoArrastre, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Soltar(g, p);
    EXPECT_EQ(m.EstadoArrastre, 0);
}

TEST_F(Marco, ElClicDerechoEligeLaCeldaYAbreElMenuSinArrastre)
{
    const int s = Puesta(MAT1A, Celda(1, 1));
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    // A right press at cell (2, 2), the session at day 1, hour 1, selects the cell and its session
    // and opens the menu with no drag state and no cursor.
    Pulsar(g, Centro(g, 2, 2), Qt::RightButton);
    EXPECT_EQ(m.EstadoArrastre, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(m.ConfActiva->SesionSel, s);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(Componente<QMenu>(m, "PopupMenuSol")->isVisible());
    Componente<QMenu>(m, "PopupMenuSol")->hide();
    // The menu key opens it at the current cell.
    QTest::keyClick(g, Qt::Key_Menu);
    EXPECT_TRUE(Componente<QMenu>(m, "PopupMenuSol")->isVisible());
    EXPECT_EQ(g->Row(), 2);
    Componente<QMenu>(m, "PopupMenuSol")->hide();
}

TEST_F(Marco, ElPrimerMarcoVaciaElDiarioYLosSiguientesNo)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    // Each call logs one operation, saving session s inside a `TOperacionManual`.
    auto operacion = [s] {
        TOperacionManual op;
        Diario.GuardarSesion(s);
    };
    operacion();
    ASSERT_EQ(Diario.NumOperaciones(), 1u);
    // Opening the first frame must clear both the log and this exchange entry. A frame opened
    // later leaves the log as it is.
    ListaPermutar[1] = {s, 0};
    Abrir();
    EXPECT_EQ(Diario.NumOperaciones(), 0u);
    EXPECT_EQ(ListaPermutar[1].Sesion, -1);
    operacion();
    Abrir("TabGrupos");
    EXPECT_EQ(Diario.NumOperaciones(), 1u);
}

// With half hours, Up from half 1 goes to half 0 of the same row, and from half 0 to half 1 of the
// row above. Down mirrors this. At the first and last hour rows the key only toggles the half. The
// selected slot follows the row: row 3 gives `FranjaSel` 4. Column 2 is day 1.
TEST_F(Marco, ArribaYAbajoPorMediasHoras)
{
    UsarMediasHoras = 1;
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    const int ultima = g->RowCount() - 1;
    ASSERT_EQ(ultima, 6);
    struct Caso {
        int fila, mitad;
        Qt::Key tecla;
        int filaEsperada, mitadEsperada;
    };
    const Caso casos[] = {
        {2, 1, Qt::Key_Up, 2, 0},   {2, 0, Qt::Key_Up, 1, 1},
        {1, 0, Qt::Key_Up, 1, 1},   {1, 1, Qt::Key_Up, 1, 0},
        {2, 0, Qt::Key_Down, 2, 1}, {2, 1, Qt::Key_Down, 3, 0},
        {ultima, 1, Qt::Key_Down, ultima, 0}, {ultima, 0, Qt::Key_Down, ultima, 1},
    };
    for (const Caso &c : casos) {
        g->SetCelda(2, c.fila);
        m.Elegida().Mitad = c.mitad;
        QTest::keyClick(g, c.tecla);
        EXPECT_EQ(g->Row(), c.filaEsperada) << c.fila << "/" << c.mitad << " " << c.tecla;
        EXPECT_EQ(m.ConfActiva->MitadSel, c.mitadEsperada) << c.fila << "/" << c.mitad << " " << c.tecla;
        // The selection follows the key.
        EXPECT_EQ(m.ConfActiva->FranjaSel, 2 * (c.filaEsperada - 1));
        EXPECT_EQ(m.ConfActiva->DiaSel, 1);
    }
    // Without half hours the arrows move whole rows.
    UsarMediasHoras = 0;
    g->SetCelda(2, 2);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(g->Row(), 1);
}

// The teacher rows follow the table's order: first ANA, LUIS, EVA, then ANA, EVA, LUIS once the
// table is sorted by `NOMBRE` from another page. The globals `NumFilasVista` and `FilasVista`
// mirror the new order. EVA's row 2 is painted grey for her session at (0, 0) and LUIS's row 3 is
// white. Both a click and the Up key on row 2 select EVA and her session.
TEST_F(Marco, LasFilasSiguenElOrdenDeLaTablaYLaCeldaSuEntidad)
{
    const int s = Puesta(EF1A, Celda(0, 0));   // EVA
    TMarcoSoluc &m = Abrir("TabProfes");
    EXPECT_EQ(m.FilasDeVista(), (std::vector<int>{ANA, LUIS, EVA}));
    IrA(m, "TabComent");
    m.TablaProf.SetIndexName("NOMBRE");
    IrA(m, "TabProfes");
    ASSERT_EQ(m.FilasDeVista(), (std::vector<int>{ANA, EVA, LUIS}));
    EXPECT_EQ(NumFilasVista, 3);
    EXPECT_EQ(FilasVista[1], EVA);
    RejillaDibujo *g = RejillaActiva(m);
    EXPECT_EQ(ColorEn(g, Centro(g, 1, 2)), QColor(224, 224, 224));
    EXPECT_EQ(ColorEn(g, Centro(g, 1, 3)), QColor(Qt::white));
    ASSERT_TRUE(m.CeldaEnRaton(g, m.ConfActiva, Centro(g, 1, 2).x(), Centro(g, 1, 2).y()));
    EXPECT_EQ(m.ConfActiva->RecursoSel, EVA);
    EXPECT_EQ(m.RecursoActual, EVA);
    EXPECT_EQ(m.ConfActiva->SesionSel, s);
    g->SetCelda(1, 3);
    int dia, franja, entidad;
    ASSERT_TRUE(m.CeldaActual(dia, franja, entidad));
    EXPECT_EQ(entidad, LUIS);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(m.ConfActiva->RecursoSel, EVA);
    EXPECT_EQ(m.ConfActiva->SesionSel, s);
}

// The slot comes back in half hours even without half-hour rows: row 2, the second hour, gives
// slot 2. On the rooms page rows are entities, so row 3 is GIM. The comments page has no grid and
// no current cell.
TEST_F(Marco, LaCeldaActualDeCadaVista)
{
    struct Caso {
        const char *pagina;
        int col, fila;
        bool hay;
        int dia, franja, entidad;
    };
    const Caso casos[] = {
        {"TabProfe", 3, 2, true, 2, 2, ANA},
        {"TabGrupos", 8, 2, true, 1, 2, G1B},   // Tuesday's second hour of 1B
        {"TabAulas", 1, 3, true, 0, 0, GIM},
        {"TabComent", 1, 1, false, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        TMarcoSoluc &m = Abrir(c.pagina);
        if (RejillaActiva(m)) RejillaActiva(m)->SetCelda(c.col, c.fila);
        int dia = -9, franja = -9, entidad = -9;
        EXPECT_EQ(m.CeldaActual(dia, franja, entidad), c.hay);
        if (!c.hay) continue;
        EXPECT_EQ(dia, c.dia);
        EXPECT_EQ(franja, c.franja);
        EXPECT_EQ(entidad, c.entidad);
    }
    // A slot that holds no entity has no current cell.
    TMarcoSoluc &m = Abrir("TabProfe");
    RejillaActiva(m)->SetCelda(1, 1);
    // Clearing ANA's ID makes the slot hold no entity; the ID is set back after the check.
    Profes[ANA].ID = NINGUNO;
    int dia, franja, entidad;
    EXPECT_FALSE(m.CeldaActual(dia, franja, entidad));
    Profes[ANA].ID = ANA;
}

TEST_F(Marco, LasHorasDeLaVistaQuedanDentroDelDia)
{
    struct Caso {
        int desde, hasta;
        int filas, primeraFranja;   // hour rows shown; half-hour slot of the first row
    };
    // Each case limits the day-2 configuration's hours and checks the shown row count and the
    // first row's slot. For example, 2 to 4 shows 3 rows starting at slot 2. The last row's slot
    // always stays below 2 × `NumHoras`.
    const Caso casos[] = {
        {2, 4, 3, 2},
        {5, 9, 2, 8},   // the day was shortened to six hours
        {4, 2, 6, 0},   // an inverted range shows the whole day
    };
    for (const Caso &c : casos) {
        ConfHorarios[2].HoraDesde = c.desde;
        ConfHorarios[2].HoraHasta = c.hasta;
        TMarcoSoluc &m = Abrir();
        RejillaDibujo *g = RejillaActiva(m);
        EXPECT_EQ(g->RowCount() - 1, c.filas) << c.desde << "-" << c.hasta;
        g->SetCelda(1, g->RowCount() - 1);
        int dia, franja, entidad;
        ASSERT_TRUE(m.CeldaActual(dia, franja, entidad)) << c.desde << "-" << c.hasta;
        EXPECT_LT(franja, 2 * NumHoras);
        g->SetCelda(1, 1);
        ASSERT_TRUE(m.CeldaActual(dia, franja, entidad));
        EXPECT_EQ(franja, c.primeraFranja);
        // Clears the fixture's frames so the next case opens a new one under its own hour range.
        marcos_.clear();
    }
}

// After two frames are open, the global `NumFilasVista` reflects the groups frame (2 rows). The
// teacher frame still keeps its own three rows: its grid has 4 rows counting the header, and row 3
// is EVA's, grey and selectable.
TEST_F(Marco, DosMarcosGuardanCadaUnoSusFilas)
{
    Puesta(EF1A, Celda(0, 0));   // EVA, third teacher row
    TMarcoSoluc &profes = Abrir("TabProfes");
    TMarcoSoluc &grupos = Abrir("TabGrupos");
    EXPECT_EQ(NumFilasVista, 2);
    EXPECT_EQ(profes.FilasDeVista(), (std::vector<int>{ANA, LUIS, EVA}));
    EXPECT_EQ(grupos.FilasDeVista(), (std::vector<int>{G1A, G1B}));
    RejillaDibujo *g = RejillaActiva(profes);
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(ColorEn(g, Centro(g, 1, 3)), QColor(224, 224, 224));
    ASSERT_TRUE(profes.CeldaEnRaton(g, profes.ConfActiva, Centro(g, 1, 3).x(), Centro(g, 1, 3).y()));
    EXPECT_EQ(profes.ConfActiva->RecursoSel, EVA);
}

// With errors, entering only calls `EntrarEnDatos`. The view stays on groups, and the session
// count grows only by the one session added here. Without errors, entering also makes the frame
// current and switches to solution mode.
TEST_F(Marco, ConErroresEntrarDevuelveElFocoALosDatos)
{
    VentanaSolucionesFalsa v;
    TMarcoSoluc &m = Abrir("TabGrupos");
    IrA(m, "TabComent");
    v.llamadas.clear();
    ReorganizarAutomat = 1;
    SesionesActualizadas = 0;
    const int sesiones = UltimaSesion;
    Puesta(MAT1A, Celda(0, 0));
    HayErrores = 1;
    m.PageControlEnter();
    EXPECT_EQ(v.llamadas, std::vector<std::string>{"EntrarEnDatos"});
    EXPECT_EQ(m.TipoVista(), VistaGrupos);
    EXPECT_EQ(UltimaSesion, sesiones + 1);   // no regeneration
    HayErrores = 0;
    ReorganizarAutomat = 0;
    SesionesActualizadas = 1;
    m.PageControlEnter();
    EXPECT_EQ(v.llamadas, (std::vector<std::string>{"EntrarEnDatos", "HacerActual", "ModoSolucion"}));
}

// `v.botones` holds the three button states the frame reports for each page. The report page set
// to `TabProfDisp` gives {false, false, true}.
TEST_F(Marco, BotonesPorPagina)
{
    VentanaSolucionesFalsa v;
    TMarcoSoluc &m = Abrir();
    struct Caso {
        const char *pagina;
        std::vector<bool> botones;
    };
    const Caso casos[] = {
        {"TabAulas", {true, true, true}},
        {"TabSinColocar", {false, true, true}},
        {"TabComent", {false, false, false}},
    };
    for (const Caso &c : casos) {
        IrA(m, c.pagina);
        EXPECT_EQ(v.botones, c.botones);
    }
    Componente<QTabWidget>(m, "PageControlOtros")->setCurrentWidget(Componente<QWidget>(m, "TabProfDisp"));
    IrA(m, "TabOtros");
    EXPECT_EQ(v.botones, (std::vector<bool>{false, false, true}));
    // The report and timetable pages keep the view of the timetable page shown last.
    EXPECT_EQ(m.TipoVista(), VistaAulas);
    EXPECT_EQ(RejillaActiva(m), Componente<RejillaDibujo>(m, "DrawGridAulas"));
}

TEST_F(Marco, ElTextoDeEstadisticasVaAlPanel)
{
    VentanaSolucionesFalsa v;
    Estadisticas e;
    TMarcoSoluc &m = Abrir();
    // Only the frame set in `informar` writes to the panel. The text follows that frame's current
    // teacher after `Next`, ignores a refresh from another frame, and nothing is written when
    // `informar` is null.
    v.informar = &m;
    m.RefrescarMarcoSoluc();
    EXPECT_EQ(v.panel.horas.toStdString(),
              "Profesor: Ana Ruiz\nPuestas: 1.0    Sin poner: 0.5 \nHuecos: 0.0    Reasig : 0.0 \n"
              "Permanencia: 2.0 ");
    m.TablaProf.Next();
    EXPECT_EQ(m.RecursoActual, LUIS);
    EXPECT_EQ(v.panel.horas.left(19).toStdString(), "Profesor: Luis Gil\n");
    // The text goes to the frame the main window reports on, not to the one that asks.
    TMarcoSoluc &otro = Abrir("TabGrupo");
    otro.RefrescarMarcoSoluc();
    EXPECT_EQ(v.panel.horas.left(19).toStdString(), "Profesor: Luis Gil\n");
    v.informar = nullptr;
    v.panel.horas.clear();
    m.RefrescarMarcoSoluc();
    EXPECT_TRUE(v.panel.horas.isEmpty());
}

// `Last` on the group table moves the view's entity to G1B, and following the data frame's "1A"
// brings it back to G1A. A call for the teachers page leaves the view on groups.
TEST_F(Marco, LosNavegadoresMuevenLaEntidadDeLaVista)
{
    TMarcoSoluc &m = Abrir("TabGrupo");
    EXPECT_EQ(m.Recursos, Grupos);
    EXPECT_EQ(m.RecursoActual, G1A);
    m.TablaGrup.Last();
    EXPECT_EQ(m.RecursoActual, G1B);
    m.SeguirDatos(QStringLiteral("TabGrupos"), "1A");
    EXPECT_EQ(m.RecursoActual, G1A);
    // Only the page of the same kind follows the data frame.
    m.SeguirDatos(QStringLiteral("TabProfes"), "EVA");
    EXPECT_EQ(m.Recursos, Grupos);
}

TEST_F(Marco, ElBotonDeBusquedaLlevaAlProfesorElegido)
{
    TMarcoSoluc &m = Abrir();
    ASSERT_EQ(m.RecursoActual, ANA);
    QString titulo;
    // `Pulsar` blocks while the modal search dialog runs, so the zero-delay timer acts inside that
    // dialog. It types "EV" and accepts, which picks EVA.
    QTimer::singleShot(0, [&titulo] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        QTest::keyClicks(d->findChild<QLineEdit *>(), QStringLiteral("EV"));
        d->accept();
    });
    Componente<NavegadorDatos>(m, "wwDBNavigatorProf")->Pulsar(NavegadorDatos::Buscar);
    EXPECT_EQ(titulo, QStringLiteral("Lista de profesores"));
    EXPECT_EQ(m.RecursoActual, EVA);
    EXPECT_EQ(m.TablaProf.FieldByName("ABREV")->AsString(), "EVA");
}

} // namespace

namespace {

// The data frame sorting its rooms or groups gives this frame's table of that kind the same order,
// and the table's record notice follows; the teacher shown on a one-teacher or all-teachers page
// stays the view's entity (the grid would paint a room's cells under the teacher's header).
TEST_F(Marco, OrdenarLasAulasNoCambiaLaEntidadDeOtraVista)
{
    for (const char *pagina : {"TabProfe", "TabProfes"}) {
        TMarcoSoluc &m = Abrir(pagina);
        ASSERT_EQ(m.Recursos, Profes) << pagina;
        const int antes = m.RecursoActual;
        // Re-sorting the room and group tables must leave the teacher view's kind and entity as
        // they were.
        m.TablaAula.SetIndexName("NOMBRE");
        m.TablaGrup.SetIndexName("ABREV");
        EXPECT_EQ(m.Recursos, Profes) << pagina;
        EXPECT_EQ(m.RecursoActual, antes) << pagina;
        // Its own kind's notice still makes the record the view's entity.
        m.TablaProf.Last();
        EXPECT_EQ(m.Recursos, Profes) << pagina;
        EXPECT_EQ(m.TablaProf.FieldByName("ABREV")->AsString(), m.Recursos[m.RecursoActual].ABREV) << pagina;
    }
}

} // namespace
