/*
 * Drives the connection distribution form over the colour fixture's school. A test builds lines
 * with LineaConex, rebuilds the keys with AsignaClaves and shows a connection, then checks the
 * DGConex grid's sizes, pixels grabbed from its viewport, mouse drags and key moves. The form
 * works on shared globals (Sesiones, NomAsigs, BloquesConex and DatosModificados), so checks read
 * those as well as the widgets. Grid column 0 holds the row numbers, and rows 0 and 1 sit above
 * the lines, row 1 being the group bar; so grid column n shows connection column n - 1. Calls to
 * the main window go to VentanaFalsa, and colour dialogs are answered by GuionDialogos scripts.
 */
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/ventana_soluciones_falsa.h"
#include "datos/gui/VentanaDatos.h"
#include "intercambio/gui/DistriConex.h"
#include "plataforma/gui/textoqt.h"
#include "intercambio/gui/FormColor.h"
#include "motor/conexiones.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/rejilladibujo.h"
#include "programa/gui/marcos_falsos.h"
#include "tablas_colores.h"

#include <QFontMetrics>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Connection numbers used both as BloquesConex indexes and as arguments to MostrarConexion and
// FilaLineas.
constexpr int Plana = 3, Flex = 4;

// What the distribution asks of the main window, recorded.
class VentanaFalsa : public Instalada<VentanaDatos> {
public:
    // Empty overrides ignore these calls; paneles, filtro and traducidas record the three the
    // tests look at.
    void TextoEstado(const std::string &) override {}
    void ModoDatos(bool) override {}
    void HabilitarOrden(OrdenVentana orden, bool activa) override
    {
        // Only the filter order is kept. It starts true, so false shows the form disabled it.
        if (orden == OrdenVentana::Filtro) filtro = activa;
    }
    void SoltarBuscar() override {}
    void AjustarPaneles() override { ++paneles; }
    void ActualizarTitulo() override {}
    void SincronizarDatosSoluc() override {}
    void AplicarFuenteRejilla() override {}
    void TraducirForm(QWidget *form) override { traducidas.push_back(form->objectName()); }
    void OcultarFormBuscar() override {}
    void LiberarFormasDatos() override {}

    int paneles = 0;
    bool filtro = true;
    std::vector<QString> traducidas;
};

class DistriConexVentana : public PruebaColores {
protected:
    void SetUp() override
    {
        PruebaColores::SetUp();
        forma.resize(400, 500);
        forma.show();
    }
    // Keys are rebuilt first so the connection shown reflects the lines just added.
    void Mostrar(int n)
    {
        RehacerClaves = 1;
        ASSERT_EQ(AsignaClaves(), 1);
        forma.MostrarConexion(n);
    }
    RejillaDibujo *DGConex() const { return Componente<RejillaDibujo>(forma, "DGConex"); }
    // The colour painted at a point of the grid's viewport.
    int Pixel(QPoint p)
    {
        // Grabs the viewport afresh on each call, so it shows what is painted now, after any
        // scroll or edit.
        return ColorDeQColor(DGConex()->viewport()->grab().toImage().pixelColor(p));
    }
    int Centro(int col, int fila) { return Pixel(DGConex()->CellRect(col, fila).center()); }
    QPoint CentroDe(int col, int fila) { return DGConex()->CellRect(col, fila).center(); }

    TFormDistriConex forma;
};

} // namespace

TEST_F(DistriConexVentana, PlanaDeTresLineasSeisPorCinco)
{
    // Three lines of five one-slot sessions. That gives 6 columns (the row numbers plus 5) and 5
    // rows (the two header rows plus 3 lines).
    for (int p = 0; p < 3; ++p) LineaConex(p, p, "11111", Plana);
    Mostrar(Plana);
    EXPECT_EQ(DGConex()->ColCount(), 6);
    EXPECT_EQ(DGConex()->RowCount(), 5);
    // Row 1, the group bar, has a height of 3.
    EXPECT_EQ(DGConex()->RowHeight(1), 3);
    // The cell holds its subject's whole abbreviation.
    const QString texto = DeCp1252(forma.Distribucion.AspectoCelda(3, 2, -1, -1).texto);
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_GE(DGConex()->ColWidth(3), QFontMetrics(DGConex()->font()).horizontalAdvance(texto) + 2);
    EXPECT_EQ(DGConex()->GrosorLinea(), 2);
    QTest::mousePress(DGConex()->viewport(), Qt::LeftButton, {}, CentroDe(2, 3));
    EXPECT_EQ(forma.Distribucion.ColOrigenArrastre, -1);   // no drag in a plain connection
    EXPECT_EQ(DGConex()->viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(DGConex()->viewport(), Qt::LeftButton, {}, CentroDe(2, 3));
}

TEST_F(DistriConexVentana, FlexibleConCabeceraRojaDelNivelElegido)
{
    // Two lines at levels 1 and 2 of connection Flex. The 8 slots give 10 columns with the row
    // numbers and the drop column, and the two levels give 4 rows.
    LineaConex(0, 0, "11111111", NINGUNO, Flex, 1);
    LineaConex(1, 1, "11", NINGUNO, Flex, 2);
    // FilaSel is set before showing; the red header is expected on row 3, not row 2.
    forma.Distribucion.FilaSel = 1;
    Mostrar(Flex);
    EXPECT_EQ(DGConex()->ColCount(), 10);
    EXPECT_EQ(DGConex()->RowCount(), 4);
    auto hayRojo = [&](int fila) {
        const QImage i = DGConex()->viewport()->grab().toImage();
        const QRect r = DGConex()->CellRect(0, fila);
        // The text is drawn smoothed: any clearly red pixel counts.
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = i.pixelColor(x, y);
                // The thresholds accept smoothed red text while rejecting black, white and the
                // grey of 0x808080.
                if (c.red() > 160 && c.green() < 110 && c.blue() < 110) return true;
            }
        return false;
    };
    EXPECT_TRUE(hayRojo(3));
    EXPECT_FALSE(hayRojo(2));
    // The column to drop into is white.
    EXPECT_EQ(Centro(9, 2), 0xFFFFFF);
}

TEST_F(DistriConexVentana, SesionDeDosColumnasYBarraDeGrupos)
{
    NomAsigs[0].COLORFONDO = NomAsigs[0].COLORFUENT = 0x00C000;   // the text does not show
    // "21" makes the line's first session two columns wide, followed by one of one column.
    const int larga = LineaConex(0, 0, "21", Plana);
    LineaConex(1, 1, "111", Plana);
    Mostrar(Plana);
    ASSERT_EQ(FilaLineas(Plana, 0)[1], larga);
    EXPECT_EQ(Centro(1, 2), 0x00C000);
    // Drawn across the grid line between its two columns, not across the one after them.
    const QRect a = DGConex()->CellRect(1, 2), b = DGConex()->CellRect(2, 2);
    // a.right() + 1 is the grid line between grid columns 1 and 2; b.right() + 1 is the line after
    // column 2.
    EXPECT_EQ(Pixel({a.right() + 1, a.center().y()}), 0x00C000);
    EXPECT_NE(Pixel({b.right() + 1, b.center().y()}), 0x00C000);
    // Row 1: group 1 (columns 0 and 1) white and joined, group 2 black.
    EXPECT_EQ(Centro(1, 1), 0xFFFFFF);
    EXPECT_EQ(Pixel({a.right() + 1, DGConex()->CellRect(1, 1).center().y()}), 0xFFFFFF);
    EXPECT_EQ(Centro(3, 1), 0x000000);
    // The row-number cell of the group bar is grey.
    EXPECT_EQ(Centro(0, 1), 0x808080);
}

TEST_F(DistriConexVentana, DiaYHoraDeLaCeldaActual)
{
    const int l = LineaConex(0, 0, "11", Plana);
    Mostrar(Plana);
    // A session of that line, placed at Inicio 13 in connection column 1, which grid column 2
    // shows.
    TSesion s{};
    s.Linea = l;
    s.NCON = Plana;
    s.NCONFLEX = NINGUNO;
    s.Columna = 1;
    s.Inicio = 13;
    Sesiones[0] = s;
    UltimaSesion = 0;
    forma.MostrarConexion(Plana);
    DGConex()->setFocus();
    // From grid column 1, the Right key lands on the placed session's cell, and the label shows
    // that cell's day and hour. Left then returns to an empty label.
    DGConex()->SetCelda(1, 2);
    QTest::keyClick(DGConex(), Qt::Key_Right);   // the label follows on the key's release
    EXPECT_EQ(Componente<QLabel>(forma, "LDiaHora")->text(), QString::fromUtf8("D\u00eda: 2, Hora: 1.5"));
    // The placed cell has its white strip with the red line.
    const QRect r = DGConex()->CellRect(2, 2);
    EXPECT_EQ(Pixel({r.center().x(), r.top()}), 0xFFFFFF);
    EXPECT_EQ(Pixel({r.center().x(), r.top() + 1}), ColorRojoConex);
    QTest::keyClick(DGConex(), Qt::Key_Left);
    EXPECT_EQ(Componente<QLabel>(forma, "LDiaHora")->text(), QString());
}

// A block dragged with the mouse. The column under the mouse is the grid's own hit test, so a
// grid scrolled to the right still moves the cell the user pressed on.
TEST_F(DistriConexVentana, ArrastrarUnBloqueConLaRejillaDesplazada)
{
    const int a = LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    const int c = LineaConex(2, 2, "1", NINGUNO, Flex, 2);
    const int e = LineaConex(3, 3, "1", NINGUNO, Flex, 2);
    Mostrar(Flex);
    ASSERT_EQ(FilaLineas(Flex, 1)[0], c);
    ASSERT_EQ(FilaLineas(Flex, 1)[1], e);
    // Room for two columns beside the row numbers.
    DGConex()->setFixedWidth(DGConex()->ColWidth(0) + DGConex()->ColWidth(1) + DGConex()->ColWidth(2) + 3);
    DGConex()->horizontalScrollBar()->setValue(1);
    ASSERT_EQ(DGConex()->LeftCol(), 2);   // connection column 0 scrolled out

    // Grid column 2 is the first column visible after scrolling, so the press takes connection
    // column 1, where e sits.
    QTest::mousePress(DGConex()->viewport(), Qt::LeftButton, {}, CentroDe(2, 3));
    EXPECT_EQ(DGConex()->viewport()->cursor().shape(), Qt::DragMoveCursor);
    EXPECT_EQ(forma.Distribucion.ColOrigenArrastre, 1);
    QTest::mouseRelease(DGConex()->viewport(), Qt::LeftButton, {}, CentroDe(3, 3));
    EXPECT_EQ(DGConex()->viewport()->cursor().shape(), Qt::ArrowCursor);
    std::vector<int> fila1 = FilaLineas(Flex, 1);
    fila1.resize(3);
    // e moves from connection column 1 to column 2 of level 1, leaving -1 at column 1, and level 0
    // is untouched.
    EXPECT_EQ(fila1, (std::vector<int>{c, -1, e}));
    EXPECT_EQ(FilaLineas(Flex, 0)[0], a);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(DGConex()->ColCount(), 5);   // three used columns and the one to drop into
}

TEST_F(DistriConexVentana, ActualizarAvisaALaVentanaPrincipal)
{
    // The window, solutions window and frame records live for the whole test; the current
    // solutions frame is the one whose orders are checked.
    VentanaFalsa ventana;
    VentanaSolucionesFalsa soluciones;
    MarcoSolucFalso marco;
    soluciones.actual = &marco;
    LineaConex(0, 0, "1", NINGUNO, Flex, 1);
    Mostrar(Flex);
    // One update click adjusts the panels once, disables the filter, refreshes the solutions frame
    // once and marks the data modified.
    Componente<QPushButton>(forma, "BActDistribSes")->click();
    EXPECT_EQ(ventana.paneles, 1);
    EXPECT_FALSE(ventana.filtro);
    EXPECT_EQ(marco.ordenes, std::vector<std::string>{"RefrescarMarcoSoluc"});
    EXPECT_EQ(DatosModificados, 1);
}

TEST_F(DistriConexVentana, LaFilaDeConexMuestraSuConexionYSusColores)
{
    LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    LineaConex(1, 1, "1", Plana);
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    // ABREV "004" names connection 4, which is Flex. Its background 255 and style 6 go to the
    // sample shape, while the solid sample keeps style 0.
    Anadir(conex, {{"ABREV", "004"}, {"COLORFONDO", "255"}, {"ESTILOFOND", "6"}, {"COLORFUENT", ""}});
    forma.MostrarFila(conex);
    EXPECT_EQ(forma.Distribucion.ConexActual, Flex);
    EXPECT_EQ(Componente<TShape>(forma, "ShapeMuestraConex")->Color(), 255);
    EXPECT_EQ(Componente<TShape>(forma, "ShapeMuestraConex")->Estilo(), 6);
    EXPECT_EQ(Componente<TShape>(forma, "ShapeMuestraSolidoConex")->Estilo(), 0);
    // Four columns: the row numbers, the flexible line's two slots and the drop column.
    EXPECT_EQ(DGConex()->ColCount(), 4);

    // With ABREV blanked, the row names no connection, and the form keeps showing Flex.
    conex.Edit();
    conex.FieldByName("ABREV")->SetAsString("");
    conex.Post();
    forma.MostrarFila(conex);   // kept what it showed
    EXPECT_EQ(forma.Distribucion.ConexActual, Flex);
}

TEST_F(DistriConexVentana, FijarCambiaElTipoDeLaFlexible)
{
    LineaConex(0, 0, "1", NINGUNO, Flex, 1);
    Mostrar(Flex);
    EXPECT_FALSE(Componente<QCheckBox>(forma, "CBFijarConex")->isChecked());
    // Ticking the box turns Flex's Tipo to 2 and marks the data modified.
    Componente<QCheckBox>(forma, "CBFijarConex")->click();
    EXPECT_EQ(BloquesConex[Flex].Tipo, 2);
    EXPECT_EQ(DatosModificados, 1);
    // The next rebuild of the keys keeps the fixed kind, and showing it again ticks the box.
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    forma.MostrarConexion(Flex);
    EXPECT_TRUE(Componente<QCheckBox>(forma, "CBFijarConex")->isChecked());
}

TEST_F(DistriConexVentana, ColorDeLaConexionConOKYConCancelar)
{
    LineaConex(0, 0, "1", NINGUNO, Flex, 1);
    Mostrar(Flex);
    Anadir(conex, {{"ABREV", "004"}, {"COLORFONDO", "65280"}, {"ESTILOFOND", "2"}, {"COLORFUENT", "0"}});
    QString titulo;
    // The dialog must start from the row's background of 65280; it then picks font row 10 and
    // accepts.
    GuionDialogos aceptar({[&](QWidget *w) {
        auto *d = qobject_cast<TFormColor *>(w);
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        EXPECT_EQ(d->ColorFondo, 65280);
        Componente<QListWidget>(*d, "fcColorListLetra")->setCurrentRow(10);
        d->fcColorListLetraDblClick(Componente<QListWidget>(*d, "fcColorListLetra")->item(10));
        d->accept();
    }});
    forma.BColorConexClick();
    EXPECT_EQ(titulo, QString::fromUtf8("Color de la conexi\u00f3n en el horario"));
    // The new font colour reaches the row, BloquesConex and the label, while the background and
    // style keep the row's values.
    EXPECT_EQ(Texto(conex, "COLORFUENT"), std::to_string(ColoresLista[10]));
    EXPECT_EQ(BloquesConex[Flex].COLORFUENT, ColoresLista[10]);
    EXPECT_EQ(BloquesConex[Flex].COLORFONDO, 65280);
    EXPECT_EQ(BloquesConex[Flex].ESTILOFOND, 2);
    EXPECT_EQ(ColorDeQColor(Componente<QLabel>(forma, "LMuestraConex")->palette().color(QPalette::WindowText)), ColoresLista[10]);

    // Cancelled, the connection still takes what the row holds.
    BloquesConex[Flex].COLORFONDO = 1;
    GuionDialogos cancelar({[](QWidget *w) { static_cast<QDialog *>(w)->reject(); }});
    forma.BColorConexClick();
    EXPECT_EQ(BloquesConex[Flex].COLORFONDO, 65280);
}
