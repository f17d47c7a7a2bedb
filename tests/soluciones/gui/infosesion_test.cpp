// The session-information panel offscreen, beside a solution frame: what it shows and enables on
// timetable and report pages, its free texts, cutting and putting, and its connection grid.

#include "comun/falsos_soluciones.h"
#include "comun/gui/componente.h"
#include "motor/anillos.h"
#include "motor/conexiones.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/busquedadatos.h"
#include "soluciones/editorsesion.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/prueba_marco.h"
#include "soluciones/gui/ventana_con_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace escuela;

namespace {

// The frame's put at its current cell, by the same operation the cell command uses.
class MarcoConPoner : public TMarcoSoluc {
public:
    // Does nothing when the frame has no current cell, so `puestas` counts only puts that reached
    // `PonerCaja`'s cell step. `SesionEditada` is copied to `SesionAPoner` first, so the put moves
    // the session being edited. Tests read `puestas` to check that the panel's put went through
    // this frame.
    void MPonerClick() override
    {
        int dia, franja, entidad;
        if (!CeldaActual(dia, franja, entidad)) return;
        SesionAPoner = SesionEditada;
        ++puestas;
        PonerEnCelda(Recursos, entidad, dia, franja);
    }
    int puestas = 0;
};

using Ventana = VentanaConPanel;

// Each test gets a new window holding the panel; the frame beside it is made, or replaced, by each
// call to `Marco`.
class InfoSesion : public PruebaMarco {
protected:
    void SetUp() override
    {
        PruebaMarco::SetUp();
        ventana_ = std::make_unique<Ventana>();
    }
    void TearDown() override
    {
        // The window's pointer is cleared before the frame is destroyed, so the window never holds
        // a pointer to a deleted frame; the frame goes before the window.
        ventana_->marco = nullptr;
        marco_.reset();
        ventana_.reset();
        PruebaMarco::TearDown();
    }
    // A frame on the one-group page of 1A, its current cell (day, hour), told to the panel.
    MarcoConPoner &Marco(int dia, int hora, const char *pagina = "TabGrupo")
    {
        // Resetting `marco_` below destroys any earlier frame, so the window is detached from it
        // first, as in `TearDown`.
        ventana_->marco = nullptr;
        marco_ = std::make_unique<MarcoConPoner>();
        ventana_->marco = marco_.get();
        marco_->resize(1200, 800);
        marco_->show();
        IrA(*marco_, pagina);
        // Row 0 and column 0 of the grid are headers, so cell (dia, hora) sits at column dia + 1,
        // row hora + 1: `Marco(2, 1)` sets cell (3, 2). Pages without an active grid skip this
        // step.
        if (RejillaActiva(*marco_)) RejillaActiva(*marco_)->SetCelda(dia + 1, hora + 1);
        TFormInfoSesion &p = Panel();
        p.Recursos = Grupos;
        p.RecursoActual = G1A;
        p.Dia = dia;
        // `MediaHora` counts half hours, so hour 3 becomes 6.
        p.MediaHora = hora * 2;
        return *marco_;
    }
    TFormInfoSesion &Panel() { return ventana_->panel; }
    // Sets the two globals that `Preparar` reads: the session and the free text to show, with -1
    // for none.
    void Mostrar(int sesion, int texto)
    {
        SesionActual = sesion;
        TextoActual = texto;
        Panel().Preparar();
    }
    // Returns the object names of the enabled buttons in the order given, so a comparison with the
    // expected vector is also a check of that order.
    static std::vector<std::string> Activos(std::initializer_list<QPushButton *> botones)
    {
        std::vector<std::string> r;
        for (QPushButton *b : botones)
            if (b->isEnabled()) r.push_back(b->objectName().toStdString());
        return r;
    }

    // Connection 1 with one column of two rows, EF 1A over ING 1B, as one unplaced ring.
    int ColumnaDeConexion()
    {
        // Reserves a two-row grid for `ConexionEF` and expects it to be connection 1. `Anillo`
        // returns the first of the ring's two sessions, so they are s and s + 1.
        EXPECT_EQ(ReservarRejillaConex(ConexionEF, 2), 1);
        const int s = Anillo({{EF1A}, {ING1B}});
        for (int k = 0; k < 2; ++k) {
            // Each session records its connection, row and column, and the grid cell at (k, 0)
            // takes that session's `Linea`, so cell and session point at each other.
            TSesion &m = Sesiones[s + k];
            m.NCON = ConexionEF;
            m.Fila = static_cast<unsigned char>(k);
            m.Columna = 0;
            CeldaConex(ConexionEF, k, 0)->Linea = m.Linea;
        }
        return s;
    }

    std::unique_ptr<Ventana> ventana_;
    std::unique_ptr<MarcoConPoner> marco_;
    // Holds the scripted answers to the report that a put or a copy shows when its check finds a
    // conflict.
    InformeGuionado informe_;
};

using V = std::vector<std::string>;

} // namespace

// A two-hour MAT session at (0, 0) is shown on a group page and on the unplaced page, each with
// and without an edited session. `BEditar` is enabled only when `SesionEditada` is set. The
// unplaced page disables `BDisgregar`, `BQuitar`, `BPoner` and the free-text tab. The labels show
// day 0 and hour 0 counted from 1, as "1" and "1.0".
TEST_F(InfoSesion, BotonesPorPagina)
{
    const int s = Puesta(MAT1A, Celda(0, 0), 2);
    TFormInfoSesion &p = Panel();
    const struct {
        const char *pagina;
        int editada;
        bool texto;
        V activos;
    } casos[] = {
        {"TabGrupo", -1, true, {"BLimpiar", "BBuscaSesion", "BDisgregar", "BCopiar", "BQuitar", "BPoner"}},
        {"TabGrupo", s, true, {"BLimpiar", "BBuscaSesion", "BDisgregar", "BCopiar", "BQuitar", "BPoner", "BEditar"}},
        {"TabSinColocar", -1, false, {"BLimpiar", "BBuscaSesion", "BCopiar"}},
        {"TabSinColocar", s, false, {"BLimpiar", "BBuscaSesion", "BCopiar", "BEditar"}},
    };
    for (const auto &c : casos) {
        // The expected counts 6, 7, 3 and 4 all differ, so the trace tells the cases apart.
        SCOPED_TRACE(c.activos.size());
        // Each case makes a new frame on its page, so no selection carries over from the case
        // before.
        Marco(0, 0, c.pagina);
        SesionEditada = c.editada;
        Mostrar(s, -1);
        EXPECT_EQ(Activos({Componente<QPushButton>(p, "BLimpiar"), Componente<QPushButton>(p, "BBuscaSesion"), Componente<QPushButton>(p, "BDisgregar"), Componente<QPushButton>(p, "BCopiar"), Componente<QPushButton>(p, "BQuitar"), Componente<QPushButton>(p, "BPoner"), Componente<QPushButton>(p, "BEditar")}),
                  c.activos);
        EXPECT_EQ(Componente<QTabWidget>(p, "PageControl")->isTabEnabled(Componente<QTabWidget>(p, "PageControl")->indexOf(Componente<QWidget>(p, "TabTextoLibre"))), c.texto);
        EXPECT_EQ(ACp1252(Componente<QLabel>(p, "labNomAsg")->text()), "MAT");
        EXPECT_EQ(ACp1252(Componente<QLabel>(p, "labdh")->text()), "D\xED" "a: 1, Hora: 1.0");
        EXPECT_EQ(ACp1252(Componente<QLabel>(p, "labses")->text()), "Sesi\xF3n actual - Duraci\xF3n : 2");
    }
}

// The panel finds text 450 through `TextoActual` alone. It opens the free-text tab with the text
// and its group in the boxes, and removal is enabled.
TEST_F(InfoSesion, UnTextoMasAllaDeLosPrimerosHuecosSeMuestra)
{
    Marco(2, 1);
    Texto(450, Celda(2, 1), NINGUNO, G1A, NINGUNO, "Excursi\xF3n");
    SesionEditada = TextoEditado = -1;
    Mostrar(-1, 450);
    TFormInfoSesion &p = Panel();
    EXPECT_EQ(Componente<QTabWidget>(p, "PageControl")->currentWidget(), Componente<QWidget>(p, "TabTextoLibre"));
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(p, "DBLookupComboDlgTexto1")), "Excursi\xF3n");
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(p, "wwDBLookupComboDlgGruposTexto")), "1A");
    EXPECT_TRUE(Componente<QPushButton>(p, "BQuitarTexto")->isEnabled());
}

// Text 5 lies at (0, 0) while the frame's cell is (1, 3). Putting from the boxes creates a new
// text at the frame's cell, which becomes both the current and the edited text.
TEST_F(InfoSesion, PonerUnTextoDeOtraCeldaHaceUnoNuevo)
{
    Marco(1, 3);
    Texto(5, Celda(0, 0), NINGUNO, G1A, NINGUNO, "Tutor\xED" "a");
    TextoEditado = 5;
    SesionEditada = -1;
    Mostrar(-1, -1);
    TFormInfoSesion &p = Panel();
    PonerCaja(Componente<CombinacionBusqueda>(p, "DBLookupComboDlgTexto1"), "Tutor\xED" "a");
    PonerCaja(Componente<CombinacionBusqueda>(p, "wwDBLookupComboDlgGruposTexto"), "1A");
    Componente<QPushButton>(p, "BPonerTexto")->click();
    ASSERT_GE(TextoActual, 0);
    EXPECT_NE(TextoActual, 5);
    EXPECT_EQ(TextoEditado, TextoActual);
    EXPECT_EQ(TextosLibres[TextoActual].Inicio, Celda(1, 3));
    EXPECT_EQ(TextosLibres[TextoActual].Grupo, G1A);
    EXPECT_STREQ(TextosLibres[TextoActual].Texto[0], "Tutor\xED" "a");
    EXPECT_EQ(TextosLibres[5].Inicio, Celda(0, 0)) << "the copied text stays where it was";
}

// `Puesta` with duration 2 gives a ring of sessions s and s + 1. Removing while only s + 1 is
// shown frees both sessions, and s + 1 becomes the edited session.
TEST_F(InfoSesion, QuitarUnaSesionColocadaSacaSuAnillo)
{
    const int s = Puesta(MAT1A, Celda(0, 1), 2);
    Marco(0, 1);
    SesionEditada = -1;
    Mostrar(s + 1, -1);
    Componente<QPushButton>(Panel(), "BQuitar")->click();
    EXPECT_EQ(Sesiones[s].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[s + 1].Inicio, LIBRE);
    EXPECT_EQ(SesionEditada, s + 1);
}

// Removing the cell's free text leaves the session placed in the same cell, and that session
// becomes the edited one.
TEST_F(InfoSesion, QuitarElTextoDejaLaSesionDeLaCelda)
{
    const int s = Puesta(LEN1A, Celda(3, 2));
    Texto(9, Celda(3, 2), NINGUNO, G1A);
    Marco(3, 2);
    Mostrar(-1, 9);
    Componente<QPushButton>(Panel(), "BQuitarTexto")->click();
    EXPECT_EQ(TextosLibres[9].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(3, 2));
    EXPECT_EQ(SesionEditada, s);
}

// The session starts at (0, 0) in AU1 and the frame is at (2, 0). After AU2 is chosen, the change
// handler makes s the edited session. `BPoner` then goes through `MarcoConPoner` once, moving s to
// (2, 0) in AU2. AU1 at (0, 0) is freed, which shows as a negative occupancy.
TEST_F(InfoSesion, PonerConOtrasCajasQuitaReasignaYPone)
{
    const int s = Puesta(LEN1A, Celda(0, 0));
    MarcoConPoner &m = Marco(2, 0);
    SesionEditada = -1;
    Mostrar(s, -1);
    TFormInfoSesion &p = Panel();
    PonerCaja(Componente<CombinacionBusqueda>(p, "wwDBLookupComboDlgAulasLib"), "AU2");
    p.wwDBLookupComboDlgLibChange();
    EXPECT_EQ(SesionEditada, s);
    Componente<QPushButton>(p, "BPoner")->click();
    EXPECT_EQ(m.puestas, 1);
    EXPECT_EQ(Sesiones[s].AulaReasig, AU2);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(2, 0));
    EXPECT_EQ(Aulas[AU2].Ocupacion[Celda(2, 0)], s);
    EXPECT_LT(Aulas[AU1].Ocupacion[Celda(0, 0)], 0);
}

TEST_F(InfoSesion, UnaPuestaRechazadaVuelveConSusRecursos)
{
    const int s = Puesta(LEN1A, Celda(0, 0));
    Puesta(ING1B, Celda(2, 0));   // AU2 is taken where the session is to go
    // The session starts with no reassignment, so the checks below show that the refused put
    // restores it.
    Sesiones[s].AulaReasig = NINGUNO;
    Marco(2, 0);
    SesionEditada = -1;
    Mostrar(s, -1);
    TFormInfoSesion &p = Panel();
    PonerCaja(Componente<CombinacionBusqueda>(p, "wwDBLookupComboDlgAulasLib"), "AU2");
    p.wwDBLookupComboDlgLibChange();
    informe_.Responder(2);   // "No poner"
    Componente<QPushButton>(p, "BPoner")->click();
    // After the refused put, the session is back at its cell with no reassignment, and AU1 holds
    // it there again.
    EXPECT_EQ(Sesiones[s].Inicio, Celda(0, 0));
    EXPECT_EQ(Sesiones[s].AulaReasig, NINGUNO);
    EXPECT_EQ(Aulas[AU1].Ocupacion[Celda(0, 0)], s);
}

// "Copiar" applies the boxes to a placed session where it stands: its ring goes back to its cell
// under the new room, or, AU2 taken there (the put refused by the check's report), under its own.
class CopiarColocada : public InfoSesion, public ::testing::WithParamInterface<bool> {};

TEST_P(CopiarColocada, LaReasignaDondeEstaOSeQuedaComoEstaba)
{
    // When `ocupada` is true, MAT1B is placed at (0, 0) first and takes AU2 in that cell.
    const bool ocupada = GetParam();
    const int s = Puesta(LEN1A, Celda(0, 0));
    if (ocupada) Puesta(MAT1B, Celda(0, 0));
    Marco(0, 0);
    Mostrar(s, -1);
    TFormInfoSesion &p = Panel();
    PonerCaja(Componente<CombinacionBusqueda>(p, "wwDBLookupComboDlgAulasLib"), "AU2");
    informe_.Responder(2);   // "No poner"
    Componente<QPushButton>(p, "BCopiar")->click();
    EXPECT_EQ(SesionEditada, s);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(0, 0));
    EXPECT_EQ(Sesiones[s].AulaReasig, ocupada ? NINGUNO : AU2);
    // In the free case AU2 holds s at (0, 0) and AU1's slot is freed. In the taken case AU1 keeps
    // s.
    EXPECT_EQ(Aulas[ocupada ? AU1 : AU2].Ocupacion[Celda(0, 0)], s);
    if (!ocupada) EXPECT_LT(Aulas[AU1].Ocupacion[Celda(0, 0)], 0);
}

// Names the two instances "Ocupada" and "Libre" after the parameter.
INSTANTIATE_TEST_SUITE_P(Aulas, CopiarColocada, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "Ocupada" : "Libre"; });

// The connection grid has 3 rows: the header row and one row for each session of the ring, with
// row 0 three pixels high. Selecting row 0 makes s current without editing it. Row 2 makes s + 1
// both current and edited, and a double click edits the current session again.
TEST_F(InfoSesion, LaRejillaDeConexionEligeSesionesSalvoEnLaFila0)
{
    const int s = ColumnaDeConexion();
    Marco(0, 0);
    SesionEditada = -1;
    Mostrar(s, -1);
    TFormInfoSesion &p = Panel();
    ASSERT_TRUE(Componente<TRejillaConex>(p, "DGConex")->isVisibleTo(&p));
    EXPECT_EQ(Componente<TRejillaConex>(p, "DGConex")->RowCount(), 3);
    EXPECT_EQ(Componente<TRejillaConex>(p, "DGConex")->AltoFila0(), 3);
    p.DGConexSelectCell(0, 0);
    EXPECT_EQ(SesionActual, s);
    EXPECT_EQ(SesionEditada, -1) << "row 0 selects nothing";
    p.DGConexSelectCell(0, 2);
    EXPECT_EQ(SesionActual, s + 1);
    EXPECT_EQ(SesionEditada, s + 1);
    SesionEditada = -1;
    p.DGConexDblClick();
    EXPECT_EQ(SesionEditada, s + 1);
}

// `BLimpiar` sets the current, edited and to-put sessions back to -1 and hides the connection
// grid.
TEST_F(InfoSesion, LimpiarOlvidaLasDosSesiones)
{
    const int s = Sesion(MAT1A);
    Marco(0, 0);
    SesionEditada = s;
    Mostrar(s, -1);
    Componente<QPushButton>(Panel(), "BLimpiar")->click();
    EXPECT_EQ(SesionActual, -1);
    EXPECT_EQ(SesionEditada, -1);
    EXPECT_EQ(SesionAPoner, -1);
    EXPECT_FALSE(Componente<TRejillaConex>(Panel(), "DGConex")->isVisible());
}

TEST_F(InfoSesion, LaRejillaDeConexionPintaColumnasYUnidadesPuestas)
{
    NomAsigs[EF].COLORFONDO = NomAsigs[EF].COLORFUENT = 0x00FF00;    // green, its letters too
    NomAsigs[ING].COLORFONDO = NomAsigs[ING].COLORFUENT = 0xFF0000;  // blue
    const int s = ColumnaDeConexion();
    CeldaConex(ConexionEF, 2, 0)->Longitud = 2;   // the extra row: the column's group, even
    // The ring must be placed, with result 1, so that both connection rows carry the placed mark
    // checked below.
    ASSERT_EQ(ColocarAnillo(s, Celda(1, 1)), 1);
    Marco(1, 1);
    Mostrar(s, -1);
    TFormInfoSesion &p = Panel();
    const QImage img = Componente<TRejillaConex>(p, "DGConex")->grab().toImage();
    // Samples the pixel in the horizontal middle of column 0 in row `fila`, `dy` pixels below the
    // cell's top. dy 0 is the mark's strip, dy 1 its line, and dy 12 the subject's fill.
    const auto en = [&](int fila, int dy) {
        const QRect r = Componente<TRejillaConex>(p, "DGConex")->CellRect(0, fila);
        return img.pixelColor(r.left() + r.width() / 2, r.top() + dy);
    };
    EXPECT_EQ(en(0, 1), QColor(Qt::black)) << "an even group shows black in the strip";
    const struct {
        int fila;
        QColor color;
    } filas[] = {{1, QColor(0, 255, 0)}, {2, QColor(0, 0, 255)}};
    for (const auto &f : filas) {
        EXPECT_EQ(en(f.fila, 12), f.color) << f.fila;
        EXPECT_EQ(en(f.fila, 1), QColor(255, 0, 0)) << "the placed mark's red line, row " << f.fila;
        EXPECT_EQ(en(f.fila, 0), QColor(Qt::white)) << "the placed mark's strip, row " << f.fila;
    }
}
