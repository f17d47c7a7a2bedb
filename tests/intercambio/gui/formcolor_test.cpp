/*
 * Tests the colour dialog `TFormColor` and the names page's side form `TFormColorNomAsg`. Each
 * test drives handlers directly on a live form. `Leer` checks that both sample shapes and labels
 * follow the form's colour and style members, and returns those members with the two list
 * selections. Dialogs that the code opens modally are answered by `GuionDialogos` callbacks, which
 * accept or reject them, and `Hechos()` tells how many ran. The `ColorNomAsg` fixture supplies the
 * `nomAsg` table and the shared state that the side form reads and writes.
 */
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/idioma_prueba.h"
#include "intercambio/gui/DistriConex.h"
#include "intercambio/gui/FormColor.h"
#include "intercambio/gui/FormasIntercambio.h"
#include "plataforma/gui/coloresqt.h"
#include "tablas_colores.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns the label's WindowText palette colour into the same integer form as `ColorFuente`, so the
// two can be compared directly.
int ColorTexto(const QLabel *l) { return ColorDeQColor(l->palette().color(QPalette::WindowText)); }

// The colour inside a shape, as its panel paints it, away from the label in its middle.
int ColorCentro(QWidget *panel, QWidget *forma)
{
    // The panel must be shown or laid out for `grab()` to paint the shapes where their geometry
    // says they are.
    const QImage imagen = panel->grab().toImage();
    // The shape's geometry is read as panel coordinates, so the sampled pixel is 3,3 in from the
    // shape's top-left corner.
    return ColorDeQColor(imagen.pixelColor(forma->geometry().topLeft() + QPoint(3, 3)));
}

// What the dialog shows after an event.
struct Vista {
    // The form's three members as they stand after the event.
    int fondo, fuente, estilo;
    int filaFondo, filaLetra;   // list selections, -1 none
};

// Besides reading, checks the sample invariants on every call: both shapes carry `ColorFondo`,
// only `ShapeMuestra` carries `EstiloFondo` while the solid one stays at style 0, and both labels
// carry `ColorFuente`.
Vista Leer(const TFormColor &f)
{
    EXPECT_EQ(Componente<TShape>(f, "ShapeMuestra")->Color(), f.ColorFondo);
    EXPECT_EQ(Componente<TShape>(f, "ShapeMuestraSolido")->Color(), f.ColorFondo);
    EXPECT_EQ(Componente<TShape>(f, "ShapeMuestra")->Estilo(), f.EstiloFondo);
    EXPECT_EQ(Componente<TShape>(f, "ShapeMuestraSolido")->Estilo(), 0);
    EXPECT_EQ(ColorTexto(Componente<QLabel>(f, "LabelMuestra")), f.ColorFuente);
    EXPECT_EQ(ColorTexto(Componente<QLabel>(f, "LabelMuestraSolido")), f.ColorFuente);
    return {f.ColorFondo, f.ColorFuente, f.EstiloFondo, Componente<QListWidget>(f, "fcColorListFondo")->currentRow(),
            Componente<QListWidget>(f, "fcColorListLetra")->currentRow()};
}

// A double click on row `fila` of the list named `lista`.
void DobleClic(const char *lista, int fila, void (TFormColor::*h)(QListWidgetItem *), TFormColor &f)
{
    // The handler is called directly rather than through a real double click, so the row is made
    // current first; otherwise `currentRow()` in `Leer` would not move.
    QListWidget *l = Componente<QListWidget>(f, lista);
    l->setCurrentRow(fila);
    (f.*h)(l->item(fila));
}

} // namespace

// All steps run in order on one form, so each expected `Vista` includes the effects of the steps
// before it.
TEST(FormColor, TablaDeEventos)
{
    TFormColor f;
    // Because no list row holds this colour, activation selects no background row (-1). Black text
    // does match a row, which is why `filaLetra` comes out as 1.
    f.ColorFondo = 0x123456;   // none of the 24
    f.ColorFuente = 0;
    f.EstiloFondo = 2;
    // The "un clic solo elige" step moves the background selection to row 5 but leaves
    // `ColorFondo` alone; only a double click takes the row's colour.
    const struct Paso {
        const char *nombre;
        std::function<void(TFormColor &)> evento;
        Vista vista;
    } pasos[] = {
        {"activacion", [](TFormColor &g) { g.FormActivate(); }, {0x123456, 0, 2, -1, 1}},
        {"un clic solo elige", [](TFormColor &g) { Componente<QListWidget>(g, "fcColorListFondo")->setCurrentRow(5); },
         {0x123456, 0, 2, 5, 1}},
        {"doble clic en el fondo",
         [](TFormColor &g) { DobleClic("fcColorListFondo", 3, &TFormColor::fcColorListFondoDblClick, g); },
         {ColoresLista[3], 0, 2, 3, 1}},
        {"doble clic en la letra",
         [](TFormColor &g) { DobleClic("fcColorListLetra", 10, &TFormColor::fcColorListLetraDblClick, g); },
         {ColoresLista[3], ColoresLista[10], 2, 3, 10}},
        {"estilo",
         [](TFormColor &g) {
             // `setCurrentIndex` alone does not emit `activated`, which Qt sends only on user
             // interaction, so the signal is emitted by hand to reach the style handler.
             Componente<QComboBox>(g, "ComboBoxEstilo")->setCurrentIndex(6);
             emit Componente<QComboBox>(g, "ComboBoxEstilo")->activated(6);
         }, {ColoresLista[3], ColoresLista[10], 6, 3, 10}},
        {"la activacion rehace la muestra de los miembros",
         [](TFormColor &g) {
             // Sets the member behind the form's back; the next activation must rebuild the sample
             // and reselect row 0 from it.
             g.ColorFondo = ColoresLista[0];
             g.FormActivate();
         },
         {ColoresLista[0], ColoresLista[10], 6, 0, 10}},
    };
    for (const Paso &p : pasos) {
        // Names the failing step in the gtest output, since every step shares the same checks.
        SCOPED_TRACE(p.nombre);
        p.evento(f);
        const Vista v = Leer(f);
        EXPECT_EQ(v.fondo, p.vista.fondo);
        EXPECT_EQ(v.fuente, p.vista.fuente);
        EXPECT_EQ(v.estilo, p.vista.estilo);
        EXPECT_EQ(v.filaFondo, p.vista.filaFondo);
        EXPECT_EQ(v.filaLetra, p.vista.filaLetra);
        // After every step the style combo must show the row equal to `EstiloFondo`.
        EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->currentIndex(), f.EstiloFondo);
    }
}

// "Otros Colores" sets the background only; a text colour chosen after it and the next
// activation keep both.
TEST(FormColor, OtrosColoresYDespuesUnColorDeLetra)
{
    TFormColor f;
    f.ColorFuente = ColoresLista[1];
    // Activation happens before the dialog, so the later checks see the form's state after a full
    // cycle.
    f.FormActivate();
    // Answers the `QColorDialog` that `BOtrosColoresClick` opens modally, choosing red 1, green 2,
    // blue 3.
    GuionDialogos guion({[](QWidget *w) {
        auto *d = qobject_cast<QColorDialog *>(w);
        ASSERT_NE(d, nullptr);
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    }});
    f.BOtrosColoresClick();
    EXPECT_EQ(guion.Hechos(), 1);
    // `QColor(1, 2, 3)` arrives as 0x030201: red lands in the low byte, as in the list colours.
    EXPECT_EQ(f.ColorFondo, 0x030201);
    EXPECT_EQ(f.ColorFuente, ColoresLista[1]);
    DobleClic("fcColorListLetra", 5, &TFormColor::fcColorListLetraDblClick, f);
    f.FormActivate();
    const Vista v = Leer(f);
    EXPECT_EQ(v.fondo, 0x030201);
    EXPECT_EQ(v.fuente, ColoresLista[5]);
    // The custom background matches no list row, so after activation no background row is
    // selected.
    EXPECT_EQ(v.filaFondo, -1);

    // A second script rejects the dialog; a cancelled colour dialog must leave the background as
    // it was.
    GuionDialogos cancelar({[](QWidget *w) { static_cast<QDialog *>(w)->reject(); }});
    f.BOtrosColoresClick();
    EXPECT_EQ(f.ColorFondo, 0x030201);
}

TEST(FormColor, EstiloLimpioDejaSinRellenoLaMuestraConEstilo)
{
    TFormColor f;
    // Shown so that `grab()` in `ColorCentro` paints real geometry.
    f.show();
    f.ColorFondo = ColoresLista[6];
    // Style 1 is the combo's "Limpio" entry, so the styled sample is left white inside while the
    // solid sample shows the colour.
    f.EstiloFondo = 1;
    f.FormActivate();
    EXPECT_EQ(ColorCentro(Componente<QWidget>(f, "Panel1"), Componente<TShape>(f, "ShapeMuestra")), 0xFFFFFF);
    EXPECT_EQ(ColorCentro(Componente<QWidget>(f, "Panel1"), Componente<TShape>(f, "ShapeMuestraSolido")), ColoresLista[6]);
    // Style 0 is solid, so the styled sample now fills with the background colour as well.
    f.ComboBoxEstiloChange(0);
    EXPECT_EQ(ColorCentro(Componente<QWidget>(f, "Panel1"), Componente<TShape>(f, "ShapeMuestra")), ColoresLista[6]);
}

TEST(FormColor, LosTextosDelEstiloSeTraducenEnCadaActivacion)
{
    TFormColor f;
    // The combo already holds its eight style texts before any activation.
    EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->count(), 8);
    {
        // Only two keys are translated for this scope; an untranslated entry such as row 1 keeps
        // its Spanish text.
        IdiomaDePrueba idioma({{"SSolido", "Solid"}, {"SCruzDiagonal", "Diagonal cross"}});
        f.FormActivate();
        EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->count(), 8);
        EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->itemText(0), QStringLiteral("Solid"));
        EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->itemText(1), QStringLiteral("Limpio"));
        EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->itemText(7), QStringLiteral("Diagonal cross"));
    }
    // With the test language gone, activation refills the texts, so row 0 returns to its Spanish
    // form.
    f.FormActivate();
    EXPECT_EQ(Componente<QComboBox>(f, "ComboBoxEstilo")->itemText(0), QString::fromUtf8("S\u00f3lido"));
}

// --- The names page's side form --------------------------------------------------------------------

class ColorNomAsg : public PruebaColores {
protected:
    // Built fresh for each test; it works on the fixture's `nomAsg` table and on `Aspecto`, its
    // fallback sample values.
    TFormColorNomAsg forma;
};

TEST_F(ColorNomAsg, ConLaTablaVaciaNoSeAbreNada)
{
    GuionDialogos guion({[](QWidget *w) { static_cast<QDialog *>(w)->reject(); }});
    // With no row in the table the button opens no dialog and marks nothing as modified.
    forma.BColorAsigClick();
    EXPECT_EQ(guion.Hechos(), 0);
    EXPECT_EQ(DatosModificados, 0);
}

// Alone (no data frame hears the table) the record is left to the frame: only the row changes.
TEST_F(ColorNomAsg, OKEscribeLosTresTextos)
{
    Anadir(nomAsg, {{"ID", "0"}, {"N", "1"}, {"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"},
                    {"COLORFONDO", ""}, {"ESTILOFOND", "4"}, {"COLORFUENT", "255"}});
    // The fallback colours differ from the record's, which shows that the dialog opens from the
    // record: an empty background opens as 0, not as 0x111111.
    forma.Aspecto = {0x111111, 0, 0x222222};
    int fondoAlAbrir = -1, estiloAlAbrir = -1, fuenteAlAbrir = -1;
    QString titulo;
    GuionDialogos guion({[&](QWidget *w) {
        auto *d = qobject_cast<TFormColor *>(w);
        ASSERT_NE(d, nullptr);
        // While the dialog is open it is reachable through the global `FormColor`; after it
        // closes, that pointer is cleared.
        EXPECT_EQ(FormColor, d);
        titulo = d->windowTitle();
        fondoAlAbrir = d->ColorFondo;
        estiloAlAbrir = d->EstiloFondo;
        fuenteAlAbrir = d->ColorFuente;
        DobleClic("fcColorListFondo", 2, &TFormColor::fcColorListFondoDblClick, *d);
        // Calls the style handler directly with 5, the value later expected in `ESTILOFOND`.
        d->ComboBoxEstiloChange(5);
        d->accept();
    }});
    forma.BColorAsigClick();
    ASSERT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(titulo, QStringLiteral("Color de la asignatura en el horario"));
    EXPECT_EQ(fondoAlAbrir, 0);   // an empty colour starts black
    EXPECT_EQ(estiloAlAbrir, 4);
    EXPECT_EQ(fuenteAlAbrir, 255);
    EXPECT_EQ(FormColor, nullptr);
    // The colour chosen by the row-2 double click is stored as decimal text; the text colour,
    // which was left alone, is written back unchanged as "255".
    EXPECT_EQ(Texto(nomAsg, "COLORFONDO"), "16719904");
    EXPECT_EQ(nomAsg.FieldByName("ESTILOFOND")->AsInteger(), 5);
    EXPECT_EQ(Texto(nomAsg, "COLORFUENT"), "255");
    // On OK the side form also redraws its own samples from the new values.
    EXPECT_EQ(forma.ShapeMuestra->Color(), 16719904);
    EXPECT_EQ(forma.ShapeMuestra->Estilo(), 5);
    EXPECT_EQ(forma.ShapeMuestraSolido->Estilo(), 0);
    EXPECT_EQ(ColorTexto(forma.LabelMuestraSolido), 255);
}

TEST_F(ColorNomAsg, CancelarNoTocaNada)
{
    Anadir(nomAsg, {{"ID", "0"}, {"COLORFONDO", "65280"}, {"ESTILOFOND", "2"}, {"COLORFUENT", "0"}});
    // The cached entry is set apart from the record, so a reload or write on cancel would show up
    // here.
    NomAsigs[0].COLORFONDO = 7;
    // Assigning `Aspecto` does not redraw anything, so the shape keeps its colour from
    // construction.
    forma.Aspecto = {0x111111, 3, 0x222222};
    GuionDialogos guion({[](QWidget *w) {
        auto *d = qobject_cast<TFormColor *>(w);
        DobleClic("fcColorListFondo", 2, &TFormColor::fcColorListFondoDblClick, *d);
        d->reject();
    }});
    // The dialog changes its background and is then rejected; nothing outside it may change.
    forma.BColorAsigClick();
    ASSERT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(Texto(nomAsg, "COLORFONDO"), "65280");
    EXPECT_EQ(NomAsigs[0].COLORFONDO, 7);
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_EQ(forma.Aspecto.fondo, 0x111111);
    EXPECT_EQ(forma.ShapeMuestra->Color(), 0xFFFFFF);   // as the form was made
}

// The sample from the current line: an empty colour, or one that is no number (a row from an
// imported table), leaves that part; a style outside 0..7 is solid.
TEST_F(ColorNomAsg, LaMuestraDeLaLineaActual)
{
    // In the first case every value is a valid number and passes through. In the second, empty
    // colours fall back to `Aspecto` and style 7 is kept. In the third, colours that are not
    // numbers fall back, and style 9 becomes 0 rather than `Aspecto`'s 1.
    const struct {
        const char *fondo, *estilo, *fuente;
        AspectoMuestra esperado;
    } casos[] = {
        {"255", "3", "65280", {255, 3, 65280}},
        {"", "7", "", {0x111111, 7, 0x222222}},
        {"rojo", "9", "12x", {0x111111, 0, 0x222222}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fondo);
        // Emptying and reopening the table leaves one row per case, so the current line is always
        // the row just added.
        nomAsg.Close();
        nomAsg.EmptyTable();
        nomAsg.Open();
        Anadir(nomAsg, {{"COLORFONDO", c.fondo}, {"ESTILOFOND", c.estilo}, {"COLORFUENT", c.fuente}});
        // Reset before each case so that a fallback can't come from the case before.
        forma.Aspecto = {0x111111, 1, 0x222222};
        forma.MostrarMuestra(nomAsg);
        EXPECT_EQ(forma.ShapeMuestra->Color(), c.esperado.fondo);
        EXPECT_EQ(forma.ShapeMuestraSolido->Color(), c.esperado.fondo);
        EXPECT_EQ(forma.ShapeMuestra->Estilo(), c.esperado.estilo);
        EXPECT_EQ(ColorTexto(forma.LabelMuestra), c.esperado.fuente);
    }
}

TEST_F(ColorNomAsg, LaFabricaDaLasFormasLateralesDelMarcoDeDatos)
{
    // Installs the exchange factories for the test's lifetime; `Instalado` finds the installed
    // side form factory through it.
    const FormasIntercambio instaladas;
    FabricaFormasLaterales *fabrica = Instalado<FabricaFormasLaterales>();
    ASSERT_NE(fabrica, nullptr);
    // Every created form must be parented to this widget, so it is deleted with it at the end of
    // the test.
    QWidget duena;
    const std::pair<QWidget *, const char *> formas[] = {
        {fabrica->CrearFormColorNomAsg(&duena), "FormColorNomAsg"},
        {fabrica->CrearFormDistriConex(&duena), "FormDistriConex"},
    };
    for (const auto &[f, nombre] : formas) {
        SCOPED_TRACE(nombre);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->parent(), &duena);
        // The object name is checked because other code finds these forms by name.
        EXPECT_EQ(f->objectName(), QString::fromLatin1(nombre));
    }
}
