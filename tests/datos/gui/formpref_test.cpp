// The week-marks editor and the other side forms beside the data frame (the frame alone, and with
// a main window's side panel), and the preference summary page, over the tiny school.
#include "marco_prueba.h"
#include "ventana_datos_falsa.h"

#include "comun/gui/componente.h"
#include "datos/gui/FormPref.h"
#include "datos/gui/FormasLaterales.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/transferencias.h"
#include "motor/condiciones.h"
#include "plataforma/campo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace escuela;

namespace {

// A main window's side of the frame: its side panel and the globals of the side forms.
class VentanaConPanel : public VentanaDatosFalsa {
public:
    // The panel gets a layout, a size and is shown before the frame is made, so a side form docked
    // into it has a visible parent to be laid out in.
    VentanaConPanel()
    {
        panel.setLayout(new QVBoxLayout);
        panel.resize(250, 600);
        panel.show();
    }
    // Each slot still holding a form is deleted here; a QPointer whose form was already destroyed
    // yields nullptr, and deleting nullptr does nothing.
    ~VentanaConPanel() override
    {
        for (QPointer<QWidget> &f : formas) delete f.data();
    }
    QWidget *PanelLateral() override { return &panel; }
    // The enum's integer value indexes a four-slot array, so each FormaLateral passed here must
    // cast to 0..3.
    QPointer<QWidget> *FormaLateralGlobal(FormaLateral cual) override { return &formas[static_cast<int>(cual)]; }

    // Parent the frame must give docked forms; the docking test checks each form's parentWidget
    // against it.
    QWidget panel;
    // The per-form globals the frame reads and fills; being QPointers, a slot turns null by itself
    // when its form is destroyed.
    QPointer<QWidget> formas[4];
};

// Side forms of the exchange layer, stood in for by plain ones that record what they were shown.
class ColorFalso : public TFormColorNomAsgBase {
public:
    using TFormColorNomAsgBase::TFormColorNomAsgBase;
    // Keeps the ABREV of the row it was asked to show, so a test can compare it with the names
    // table's current row.
    void MostrarMuestra(TTabla &t) override { abrev = t.FieldByName("ABREV")->AsString(); }
    std::string abrev;
};
// Same recording fake as ColorFalso, for the connections page's form.
class DistriFalsa : public TFormDistriConexBase {
public:
    using TFormDistriConexBase::TFormDistriConexBase;
    void MostrarFila(TTabla &t) override { abrev = t.FieldByName("ABREV")->AsString(); }
    std::string abrev;
};
// A test declares one before Crear() to get the two fakes; the test made without one expects both
// forms to stay null.
class FabricaFalsa : public Instalada<FabricaFormasLaterales> {
public:
    // Each call makes a fresh fake, passing on the owner widget it is given.
    TFormColorNomAsgBase *CrearFormColorNomAsg(QWidget *owner) override { return new ColorFalso(owner); }
    TFormDistriConexBase *CrearFormDistriConex(QWidget *owner) override { return new DistriFalsa(owner); }
};

// Every test here runs with preference macros on and the tiny school loaded, before any frame
// exists.
class FormasLateralesMarco : public PruebaMarco {
protected:
    void SetUp() override
    {
        PruebaMarco::SetUp();
        // Set before any frame is made, so the preference form shows its macro box; the test that
        // wants it hidden turns it off before creating its frame.
        UsarMacrosPref = 1;
        CrearEscuela();
    }
    void TearDown() override
    {
        // Turned off before the base teardown so the global does not leak into later tests.
        UsarMacrosPref = 0;
        PruebaMarco::TearDown();
    }
    void CrearEn(PaginaDatos p)
    {
        Crear();
        marco->IrAPagina(p);
    }
    // qobject_cast gives null when the frame holds no preference form, which the tests assert
    // against before using it.
    TFormPref *Pref() const { return qobject_cast<TFormPref *>(Formas(*marco).FormaLateralActual(FormaLateral::Pref)); }
    // A form never made counts as not visible; isHidden reads the form's own show/hide state, not
    // whether its window is on screen.
    bool Visible(FormaLateral f) const
    {
        QWidget *w = Formas(*marco).FormaLateralActual(f);
        return w && !w->isHidden();
    }
    // Moves a table to the row whose `campo` is `valor`.
    static void Ir(TTabla &t, const char *campo, const std::string &valor)
    {
        // Returns with the table resting on the match; on a miss FAIL() leaves the void function
        // with the table at Eof.
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(campo)->AsString() == valor) return;
        FAIL() << campo << " " << valor << " not found";
    }
    // The focus given to a widget, its window made the active one first.
    static void Enfocar(QWidget *w)
    {
        // Activating the window first lets setFocus actually move the keyboard, so the focus-out
        // of the widget left behind (which commits editors) runs; processEvents delivers those
        // events before the test checks.
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
        w->setFocus();
        QApplication::processEvents();
    }
    // The colour painted inside a grid cell, away from its letter.
    static QColor ColorCelda(TFormPref &f, int hora, int columna)
    {
        // The viewport is rendered to an image and sampled 2 pixels in from the cell's top-left
        // corner, clear of the grid line.
        const QRect r = Componente<QTableView>(f, "gridPref")->visualRect(f.Modelo->index(hora, columna));
        return Componente<QTableView>(f, "gridPref")->viewport()->grab().toImage().pixelColor(r.topLeft() + QPoint(2, 2));
    }
};

// Each page is visited in turn with the fake factory alive, checking which of the three side forms
// is shown there.
TEST_F(FormasLateralesMarco, CadaPaginaMuestraSuFormaLateral)
{
    FabricaFalsa fabrica;
    Crear();
    struct Caso {
        PaginaDatos pagina;
        bool pref, color, distri;
    };
    const Caso casos[] = {
        {PaginaDatos::Profes, true, false, false},  {PaginaDatos::NomAsg, false, true, false},
        {PaginaDatos::Grupos, true, false, false},  {PaginaDatos::Conex, false, false, true},
        {PaginaDatos::Aulas, true, false, false},   {PaginaDatos::ResPref, false, false, false},
        {PaginaDatos::Asig, false, false, false},   // the sessions page hides them until it is entered
        {PaginaDatos::PGA, true, false, false},     {PaginaDatos::AsigProf, false, false, false},
        {PaginaDatos::Depart, false, false, false}, {PaginaDatos::Coment, false, false, false},
    };
    for (const Caso &c : casos) {
        marco->IrAPagina(c.pagina);
        // Lets the show/hide done on the page change settle before visibility is read.
        QApplication::processEvents();
        EXPECT_EQ(Visible(FormaLateral::Pref), c.pref) << static_cast<int>(c.pagina);
        EXPECT_EQ(Visible(FormaLateral::ColorNomAsg), c.color) << static_cast<int>(c.pagina);
        EXPECT_EQ(Visible(FormaLateral::DistriConex), c.distri) << static_cast<int>(c.pagina);
    }
    // Entering the sessions page's grid shows the editor there.
    marco->IrAPagina(PaginaDatos::Asig);
    // Called directly, as entering the sessions grid does.
    marco->MostrarFormPref();
    EXPECT_TRUE(Visible(FormaLateral::Pref));
}

// Without a factory the names and connections pages have no form to show; they only hide the
// preference form.
TEST_F(FormasLateralesMarco, SinFabricaLasFormasDeNombresYConexionesSoloSeOcultan)
{
    CrearEn(PaginaDatos::NomAsg);
    // Passing through the teachers page shows the preference form, so the return to the names page
    // checks that it is hidden again.
    marco->IrAPagina(PaginaDatos::Profes);
    marco->IrAPagina(PaginaDatos::NomAsg);
    EXPECT_EQ(Formas(*marco).FormaLateralActual(FormaLateral::ColorNomAsg), nullptr);
    EXPECT_FALSE(Visible(FormaLateral::Pref));
    marco->IrAPagina(PaginaDatos::Conex);
    EXPECT_EQ(Formas(*marco).FormaLateralActual(FormaLateral::DistriConex), nullptr);
}

TEST_F(FormasLateralesMarco, LasFormasSeAcoplanEnElPanelYLaDeSesionSeOculta)
{
    VentanaConPanel ventana;
    FabricaFalsa fabrica;
    QWidget info;
    ventana.formas[static_cast<int>(FormaLateral::InfoSesion)] = &info;
    info.show();
    Crear();
    marco->IrAPagina(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    // The frame stores the form it made in the window's global slot, and docks it in the panel
    // instead of a window of its own.
    EXPECT_EQ(ventana.formas[static_cast<int>(FormaLateral::Pref)].data(), f);
    EXPECT_EQ(f->parentWidget(), &ventana.panel);
    EXPECT_FALSE(f->isWindow());
    EXPECT_TRUE(info.isHidden());
    EXPECT_GT(ventana.traducidas, 0);
    marco->IrAPagina(PaginaDatos::NomAsg);
    auto *color = dynamic_cast<ColorFalso *>(Formas(*marco).FormaLateralActual(FormaLateral::ColorNomAsg));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->parentWidget(), &ventana.panel);
    // The color form was shown the names table's current row.
    EXPECT_EQ(color->abrev, dm->TablaNomAsg.FieldByName("ABREV")->AsString());
    EXPECT_TRUE(f->isHidden());
    // Slot emptied before the locals go, so the window's destructor never deletes the stack widget
    // info.
    ventana.formas[static_cast<int>(FormaLateral::InfoSesion)] = nullptr;
}

TEST_F(FormasLateralesMarco, ElEditorSigueAlProfesorActual)
{
    CrearEn(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    // Only the table cursor moves; the form follows on its own, with type 'p' and the teacher's
    // abbreviation, title, name label and total.
    Ir(dm->TablaProf, "ABREV", "LUIS");
    EXPECT_EQ(f->Estado.TipoPref, 'p');
    EXPECT_STREQ(f->Estado.AbrevPref, "LUIS");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Preferencias: LUIS"));
    EXPECT_EQ(Componente<QLabel>(*f, "stNombre")->text(), QStringLiteral("LUIS >> Luis Gil"));
    EXPECT_TRUE(Componente<QLabel>(*f, "stRecuento")->text().startsWith(QStringLiteral("Tot:10.0 ")));
}

TEST_F(FormasLateralesMarco, RejillaConColumnasColoresYTeclas)
{
    CrearEn(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    Ir(dm->TablaProf, "ABREV", "ANA");
    // 5 days, whole hours: the first half of each day shows.
    std::vector<int> visibles;
    // Fourteen columns, two per day; only the even ones stay visible with whole hours.
    for (int c = 0; c < 14; ++c)
        if (!Componente<QTableView>(*f, "gridPref")->isColumnHidden(c)) visibles.push_back(c);
    EXPECT_EQ(visibles, (std::vector<int>{0, 2, 4, 6, 8}));
    QStringList titulos;
    for (int c : visibles) titulos << f->Modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos.join(QString()), QStringLiteral("LMMJV"));
    // Six hour rows.
    EXPECT_EQ(f->Modelo->rowCount(), 6);

    // Focused first so the key clicks reach the grid.
    Enfocar(Componente<QTableView>(*f, "gridPref"));
    Componente<QTableView>(*f, "gridPref")->setCurrentIndex(f->Modelo->index(0, 0));
    // Shift+X marks the cell 'x' and moves on to column 2, the next visible one, skipping hidden
    // column 1.
    QTest::keyClick(Componente<QTableView>(*f, "gridPref"), Qt::Key_X, Qt::ShiftModifier);
    EXPECT_EQ(f->Estado.MarcasVistas[0], 'x');
    EXPECT_EQ(Componente<QTableView>(*f, "gridPref")->currentIndex().column(), 2);
    // Space marks 'p' but leaves the current cell where it is.
    QTest::keyClick(Componente<QTableView>(*f, "gridPref"), Qt::Key_Space);
    EXPECT_EQ(f->Estado.MarcasVistas[CeldaPref(0, 2)], 'p');
    EXPECT_EQ(Componente<QTableView>(*f, "gridPref")->currentIndex().column(), 2);
    Componente<QTableView>(*f, "gridPref")->setCurrentIndex(f->Modelo->index(0, 8));
    // Return on the last visible column (8) wraps to the next row's first column: (0, 8) becomes
    // (1, 0).
    QTest::keyClick(Componente<QTableView>(*f, "gridPref"), Qt::Key_Return);
    EXPECT_EQ(Componente<QTableView>(*f, "gridPref")->currentIndex().row(), 1);
    EXPECT_EQ(Componente<QTableView>(*f, "gridPref")->currentIndex().column(), 0);

    // Marked 'x' paints red, 'p' paints grey; cell (2, 0) paints silver.
    EXPECT_EQ(ColorCelda(*f, 0, 0), QColor(255, 0, 0));
    EXPECT_EQ(ColorCelda(*f, 0, 2), QColor(128, 128, 128));
    EXPECT_EQ(ColorCelda(*f, 2, 0), QColor(192, 192, 192));

    // Leaving the grid writes the teacher's marks into the table and the array.
    EXPECT_EQ(Profes[ANA].Cuadro[0], '.');
    // Focusing a grid of the frame makes gridPref lose focus, which writes the marks out; the
    // whole-hour 'x' lands in both Cuadro[0] and Cuadro[1].
    Enfocar(Componente<RejillaDatos>(*marco, "DBGridAsigProf"));
    EXPECT_EQ(Profes[ANA].Cuadro[0], 'x');
    EXPECT_EQ(Profes[ANA].Cuadro[1], 'x');
    EXPECT_EQ(dm->TablaProf.FieldByName("CUAD1")->AsString().substr(0, 14), "xx..........pp");
    // The write marks the data as changed.
    EXPECT_EQ(DatosModificados, 1);
}

TEST_F(FormasLateralesMarco, ElMacroSeEscribeAlSalirDeSuCaja)
{
    CrearEn(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    Ir(dm->TablaProf, "ABREV", "EVA");
    EXPECT_FALSE(Componente<QFrame>(*f, "Draw3DMacroPref")->isHidden());
    EXPECT_FALSE(Componente<QPushButton>(*f, "BPegar")->isEnabled());
    // A conditions code string, turned into the macro's text form for the box; DeCp1252 converts
    // those bytes for the Qt widget.
    char codigos[41] = "Ax02";
    char texto[TamTextoCondiciones];
    CondicionesATexto(codigos, texto);
    Enfocar(Componente<QPlainTextEdit>(*f, "EditPref"));
    Componente<QPlainTextEdit>(*f, "EditPref")->setPlainText(DeCp1252(texto));
    // Cleared after typing, so the 1 checked below can only come from leaving the box.
    DatosModificados = 0;
    // Leaving the box writes the macro both to the PREF field and to EVA's Condiciones array.
    Enfocar(Componente<QTableView>(*f, "gridPref"));
    EXPECT_EQ(dm->TablaProf.FieldByName("PREF")->AsString(), texto);
    EXPECT_EQ(std::string(Profes[EVA].Condiciones, 4), "Ax02");
    EXPECT_EQ(DatosModificados, 1);
    // The macro's cells show its mark.
    EXPECT_EQ(f->Estado.MarcasVistas[0], 'x');
    // The data module's CargaMasiva must read 0 after the write.
    EXPECT_EQ(dm->CargaMasiva, 0);
}

TEST_F(FormasLateralesMarco, UnaComillaEnElMacroEsMediaHora)
{
    CrearEn(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    Enfocar(Componente<QPlainTextEdit>(*f, "EditPref"));
    // Emptied first so only the typed keys are compared.
    Componente<QPlainTextEdit>(*f, "EditPref")->clear();
    QTest::keyClicks(Componente<QPlainTextEdit>(*f, "EditPref"), QStringLiteral("L.(1\"")); // '"' typed
    // The typed double quote enters the box as QChar(0xBD), the half sign.
    EXPECT_EQ(Componente<QPlainTextEdit>(*f, "EditPref")->toPlainText(), QStringLiteral("L.(1") + QChar(0xBD));
}

TEST_F(FormasLateralesMarco, SinMacrosLaCajaNoSeVePeroElMacroSigueEnLaRejilla)
{
    // Macros off and LUIS's condition put in the arrays before the frame loads them.
    UsarMacrosPref = 0;
    std::memcpy(Profes[LUIS].Condiciones, "Az02", 4);
    CrearEn(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    Ir(dm->TablaProf, "ABREV", "LUIS");
    EXPECT_TRUE(Componente<QFrame>(*f, "Draw3DMacroPref")->isHidden());
    // With the box hidden the grid still shows the macro's mark in cell 0.
    EXPECT_EQ(f->Estado.MarcasVistas[0], 'z');
}

TEST_F(FormasLateralesMarco, CopiarYPegarEntreProfesores)
{
    CrearEn(PaginaDatos::Profes);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    Ir(dm->TablaProf, "ABREV", "ANA");
    // Written straight into the form's state, bypassing the keys, then copied.
    f->Estado.CuadroPref[CeldaPref(2, 4)] = 'z';
    Componente<QPushButton>(*f, "BCopiar")->click();
    // Pegar is enabled only once something was copied; the macro test saw it disabled.
    EXPECT_TRUE(Componente<QPushButton>(*f, "BPegar")->isEnabled());
    Ir(dm->TablaProf, "ABREV", "EVA");
    Componente<QPushButton>(*f, "BPegar")->click();
    EXPECT_EQ(f->Estado.MarcasVistas[CeldaPref(2, 4)], 'z');
    // Called directly instead of moving focus, to store the pasted marks into EVA's array.
    f->gridPrefExit();
    EXPECT_EQ(Profes[EVA].Cuadro[CeldaPref(2, 4)], 'z');
}

TEST_F(FormasLateralesMarco, ResumenDeGruposEnLaPagina)
{
    // G1B's first two slots marked before the frame loads, so the summary counts them.
    Grupos[G1B].Cuadro[0] = 'x';
    Grupos[G1B].Cuadro[1] = 'x';
    CrearEn(PaginaDatos::Profes);
    marco->IrAPagina(PaginaDatos::ResPref);
    EXPECT_FALSE(Visible(FormaLateral::Pref));
    // Every filter combo on the summary page starts at "*".
    for (const char *combo : {"wwDBLookupComboDlgNomAsg1", "wwDBLookupComboDlgGrupos1", "wwDBLookupComboDlgProfes1",
                              "wwDBLookupComboDlgAulas1"})
        EXPECT_EQ(Componente<CombinacionBusqueda>(*marco, combo)->currentText(), QStringLiteral("*"));
    Componente<QPushButton>(*marco, "BPrefGrup")->click();
    QTableWidget *g = Componente<QTableWidget>(*marco, "SGResPref");
    ASSERT_EQ(g->columnCount(), 11);
    ASSERT_EQ(g->rowCount(), 9);
    // Of columns 1..10, the even ones have width 0 and the odd ones show.
    for (int c = 1; c < 11; ++c) EXPECT_EQ(g->columnWidth(c) == 0, c % 2 == 0) << c;
    EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("Hora"));
    EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("1/1"));
    EXPECT_EQ(g->item(4, 1)->text(), QStringLiteral("2/0"));
    // Summary cells are read-only.
    EXPECT_FALSE(g->item(4, 1)->flags() & Qt::ItemIsEditable);
}

} // namespace

namespace {

// The cross table's current cell: the editor shows its line's merged mask, and nothing for an
// empty cell.
TEST_F(FormasLateralesMarco, ElEditorMuestraLaLineaDeLaCeldaDelCruce)
{
    // Marked before the frame is made so the line's merged mask carries the 'x'.
    Profes[ANA].Cuadro[0] = 'x';
    CrearEn(PaginaDatos::PGA);
    TFormPref *f = Pref();
    ASSERT_NE(f, nullptr);
    int llena = 0, vacia = 0;
    for (int fila = 1; fila <= 20 && !(llena && vacia); ++fila)
        for (int col = 1; col <= 20; ++col) {
            const int s = Pga(*marco).SesionDeCeldaPGA(fila, col);
            if (s == 0 && !llena) llena = fila * 100 + col;
            if (s == NINGUNO && !vacia && Pga(*marco).SesionDeCeldaPGA(fila, 1) != NINGUNO) vacia = fila * 100 + col;
        }
    ASSERT_NE(llena, 0) << "line 0 (MAT 1A ANA) has a cell";
    Pga(*marco).FilaPGA = llena / 100;
    Pga(*marco).ColPGA = llena % 100;
    // Row and column are set on the cross page first, then the cell-change handler is called
    // directly, as the table would on a move.
    Pga(*marco).OvcTablePGAActiveCellChanged(Pga(*marco).FilaPGA, Pga(*marco).ColPGA);
    EXPECT_EQ(f->Estado.TipoPref, 's');
    EXPECT_EQ(f->Estado.LineaPref, LineaAsig(0));
    EXPECT_EQ(f->Estado.MarcasVistas[0], 'x');
    // Only checked when the scan found such an empty cell.
    if (vacia) {
        Pga(*marco).FilaPGA = vacia / 100;
        Pga(*marco).ColPGA = vacia % 100;
        Pga(*marco).OvcTablePGAActiveCellChanged(Pga(*marco).FilaPGA, Pga(*marco).ColPGA);
        // Type 0: the editor shows nothing for an empty cell.
        EXPECT_EQ(f->Estado.TipoPref, 0);
    }
}

} // namespace
