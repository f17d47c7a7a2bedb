/*
 * Builds a fixed panel of commands and a colour sample above an owner-drawn grid, and routes the
 * buttons, keys and mouse of that grid to the Distribucion member, which holds the connection
 * being shown. MostrarFila reads the current conex row's connection number and colours,
 * MostrarConexion loads that connection, and AplicarTamano sizes the grid from it. Each cell is
 * painted by asking Distribucion for the cell's aspect. Commands that change Distribucion call
 * AplicarTamano, Repintar or both afterwards so the grid follows the state. A mouse press hands
 * the row and column to PulsarRaton and the matching release hands the column to SoltarRaton.
 */
#include "intercambio/gui/DistriConex.h"

#include "datos/gui/MarcoDatos.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "informes/gui/ComunDialogos.h"
#include "intercambio/gui/FormColor.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/servicio.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"
#include "soluciones/gui/MarcoSolucBase.h"
#include "soluciones/gui/VentanaSoluciones.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The bar of column groups is a thin row; a text stands this far inside its cell on each side.
constexpr int AltoBarra = 3, GrosorLinea = 2, MargenTexto = 3;

// The connection number of a conex.dbf row; NINGUNO when its ABREV is empty or no number.
int ConexionDeFila(TTabla &conex)
{
    // An inactive or empty table gives NINGUNO before any field is read.
    if (!conex.Active() || conex.RecordCount() == 0) return NINGUNO;
    return ConexionDeTexto(conex.FieldByName(campo::ABREV)->AsString());
}

// True both for an empty ABREV and for one made only of spaces, since find_first_not_of returns
// npos in either case.
bool AbrevVacia(TTabla &conex)
{
    return conex.FieldByName(campo::ABREV)->AsString().find_first_not_of(' ') == std::string::npos;
}

} // namespace

TFormDistriConex::TFormDistriConex(QWidget *owner) : TFormDistriConexBase(owner)
{
    setObjectName(QStringLiteral("FormDistriConex"));
    // The top panel keeps a fixed height, so the grid takes all the remaining room through the
    // stretch it is given in the vertical layout.
    Draw3D8 = Nombrado(new QWidget(this), "Draw3D8");
    Draw3D8->setFixedHeight(164);
    BColorConex = Componente<QPushButton>(Draw3D8, "BColorConex", "Color");
    Panel3 = PanelMuestra(Draw3D8, "Panel3", "ShapeMuestraConex", "ShapeMuestraSolidoConex", ShapeMuestraConex,
                          ShapeMuestraSolidoConex);
    LMuestraConex = EtiquetaMuestra(ShapeMuestraConex, "LMuestraConex");
    LMuestraSolidoConex = EtiquetaMuestra(ShapeMuestraSolidoConex, "LMuestraSolidoConex");
    LDistribucion = Componente<QLabel>(Draw3D8, "LDistribucion", "Distribuci\xF3n de las sesiones ");
    QFont negrita = LDistribucion->font();
    negrita.setBold(true);
    LDistribucion->setFont(negrita);
    BActDistribSes = Componente<QPushButton>(Draw3D8, "BActDistribSes", "Actualizar/Primera/Quitar");
    BOtra = Componente<QPushButton>(Draw3D8, "BOtra", "Otra combinaci\xF3n");
    BOtra2 = Componente<QPushButton>(Draw3D8, "BOtra2", "Otra combinaci\xF3n por nivel");
    CBFijarConex = Componente<QCheckBox>(Draw3D8, "CBFijarConex", "Fijar");
    LDiaHora = Componente<QLabel>(Draw3D8, "LDiaHora", "");

    auto *arriba = new QGridLayout(Draw3D8);
    arriba->addWidget(BColorConex, 0, 0);
    arriba->addWidget(Panel3, 0, 1);
    arriba->addWidget(LDistribucion, 1, 0, 1, 2);
    arriba->addWidget(BActDistribSes, 2, 0, 1, 2);
    arriba->addWidget(BOtra, 3, 0);
    arriba->addWidget(BOtra2, 3, 1);
    arriba->addWidget(CBFijarConex, 4, 0);
    arriba->addWidget(LDiaHora, 4, 1);

    DGConex = Nombrado(new RejillaDibujo(this), "DGConex");
    DGConex->SetGrosorLinea(GrosorLinea);
    // The grid draws nothing itself: every cell goes through this callback to DGConexDrawCell.
    DGConex->DibujarCelda = [this](QPainter &p, int c, int r, const QRect &rect) { DGConexDrawCell(p, c, r, rect); };
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(Draw3D8);
    todo->addWidget(DGConex, 1);

    connect(BActDistribSes, &QPushButton::clicked, this, &TFormDistriConex::BActDistribSesClick);
    connect(BOtra, &QPushButton::clicked, this, &TFormDistriConex::BOtraClick);
    connect(BOtra2, &QPushButton::clicked, this, &TFormDistriConex::BOtra2Click);
    connect(CBFijarConex, &QCheckBox::clicked, this, &TFormDistriConex::CBFijarConexClick);
    connect(BColorConex, &QPushButton::clicked, this, &TFormDistriConex::BColorConexClick);
    connect(DGConex, &RejillaDibujo::TeclaPulsada, this, &TFormDistriConex::DGConexKeyDown);
    connect(DGConex, &RejillaDibujo::TeclaSoltada, this, &TFormDistriConex::DGConexKeyUp);
    connect(DGConex, &RejillaDibujo::RatonPulsado, this, &TFormDistriConex::DGConexMouseDown);
    connect(DGConex, &RejillaDibujo::RatonSoltado, this, &TFormDistriConex::DGConexMouseUp);
    connect(DGConex, &RejillaDibujo::DobleClic, this, &TFormDistriConex::DGConexDblClick);
    // The sample is painted once with AspectoConex's starting values before any row has been
    // shown.
    PintarMuestra();
}

void TFormDistriConex::PintarMuestra() const
{
    MuestraColor{ShapeMuestraConex, ShapeMuestraSolidoConex, LMuestraConex, LMuestraSolidoConex}.Mostrar(AspectoConex);
}

void TFormDistriConex::Repintar() { DGConex->viewport()->update(); }

void TFormDistriConex::MostrarFila(TTabla &conex)
{
    // With no row or a blank ABREV the panel, grid and sample keep whatever they showed before.
    if (!conex.Active() || conex.RecordCount() == 0 || AbrevVacia(conex)) return;
    Draw3D8->show();
    const int n = ConexionDeFila(conex);
    // Only a number from 1 to MaxConex−1 with a nonzero block Tipo counts as flexible. Any other
    // number hides the three buttons without indexing BloquesConex.
    const bool flexible = n >= 1 && n < MaxConex && BloquesConex[n].Tipo != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{BOtra, BOtra2, CBFijarConex}) w->setVisible(flexible);
    // The row's colours reach AspectoConex before the sample is repainted, so the sample shows
    // this row.
    AplicarTriple(AspectoConex, LeerTripleColor(conex));
    PintarMuestra();
    MostrarConexion(ConexionDeFila(conex));
    Repintar();
}

void TFormDistriConex::MostrarConexion(int n)
{
    Distribucion.MostrarConexion(n);
    // With no connection loaded, the grid size, the Fijar box and the day-hour label keep their
    // previous state.
    if (!Distribucion.HayConexion()) return;
    AplicarTamano();
    // Fijar is shown checked only for a block whose Tipo is 2.
    CBFijarConex->setChecked(Distribucion.Bloque()->Tipo == 2);
    LDiaHora->clear();
}

void TFormDistriConex::AplicarTamano()
{
    const TamanoRejillaConex t = Distribucion.Tamano();
    // A hidden layout also hides the top panel, undoing the show that MostrarFila did just before.
    if (!t.visible) {
        Draw3D8->hide();
        DGConex->hide();
        return;
    }
    DGConex->show();
    DGConex->SetColCount(t.columnas);
    DGConex->SetRowCount(t.filas);
    // The row numbers' column as wide as its widest number, every connection column as wide as
    // the widest text in any of them (a subject's abbreviation, a column number), so that each
    // text shows whole and the columns keep one width, as the cells of a week do.
    const QFontMetrics fm(DGConex->font());
    // Both widths start at the width of "00", so every column is at least two digits wide. For
    // example, if the widest connection text measures 40 px, each connection column becomes 40 +
    // 2·3 = 46 px.
    int numeros = fm.horizontalAdvance(QStringLiteral("00")), celdas = numeros;
    for (int c = 0; c < t.columnas; ++c)
        for (int r = 0; r < t.filas; ++r) {
            // Texts are measured with -1 passed for both current-cell coordinates, unlike
            // painting, which passes the grid's current cell.
            const int ancho = fm.horizontalAdvance(DeCp1252(Distribucion.AspectoCelda(c, r, -1, -1).texto));
            // Column 0 feeds the row-number width and every other column feeds the one shared
            // connection width.
            int &mayor = c == 0 ? numeros : celdas;
            mayor = std::max(mayor, ancho);
        }
    DGConex->SetColWidth(0, numeros + 2 * MargenTexto);
    for (int c = 1; c < t.columnas; ++c) DGConex->SetColWidth(c, celdas + 2 * MargenTexto);
    const int alto = fm.height() + 2 * MargenTexto;
    // Row 1 is the thin bar of column groups, AltoBarra (3 px) high; every other row is the font
    // height plus both margins.
    for (int r = 0; r < t.filas; ++r) DGConex->SetRowHeight(r, r == 1 ? AltoBarra : alto);
}

void TFormDistriConex::ActualizarDiaHora()
{
    // The label follows the grid's current cell, so it is refreshed after each key release and
    // mouse release.
    LDiaHora->setText(DeCp1252(Distribucion.TextoDiaHora(DGConex->Col(), DGConex->Row())));
}

void TFormDistriConex::DGConexDrawCell(QPainter &p, int col, int fila, const QRect &rect)
{
    // Before any connection is loaded every cell is left unpainted.
    if (!Distribucion.HayConexion()) return;
    const AspectoCeldaConex a = Distribucion.AspectoCelda(col, fila, DGConex->Col(), DGConex->Row());
    QRect r = rect;
    // A cell marked ancho is widened by the line thickness, so its fill also covers the grid line
    // to its right.
    if (a.ancho) r.setWidth(r.width() + DGConex->GrosorLinea());
    p.fillRect(r, ColorWindows(a.fondo));
    if (!a.texto.empty()) {
        p.setFont(DGConex->font());
        p.setPen(ColorWindows(a.letra));
        // The text's baseline sits the margin plus the font ascent below the cell top, matching
        // the row height that AplicarTamano gives.
        p.drawText(r.left() + MargenTexto, r.top() + MargenTexto + p.fontMetrics().ascent(), DeCp1252(a.texto));
    }
    if (a.franja) {
        // The strip is a three-pixel white band across the cell's top with a one-pixel red line in
        // its middle.
        p.fillRect(QRect(r.left(), r.top(), r.width(), 3), Qt::white);
        p.fillRect(QRect(r.left(), r.top() + 1, r.width(), 1), Qt::red);
    }
}

// --- Commands -------------------------------------------------------------------------------------

void TFormDistriConex::BActDistribSesClick()
{
    // The data window may not be installed; the callback and the later call both check for null.
    VentanaDatos *ventana = Instalado<VentanaDatos>();
    // When Actualizar returns false, nothing is resized, relabelled or refreshed.
    if (!Distribucion.Actualizar([ventana] {
            if (ventana) ventana->AjustarPaneles();
        }))
        return;
    TTabla *conex = Tablas().Conex;
    // With no conex table the number is NINGUNO and the flexible label is left alone.
    const int n = conex ? ConexionDeFila(*conex) : NINGUNO;
    // Same flexible test as in MostrarFila; only then does the data frame's LFlex label get the
    // translated "Flexible" text.
    if (n >= 1 && n < MaxConex && BloquesConex[n].Tipo != 0)
        if (TMarcoDatos *marco = MarcoDatosActual())
            if (auto *flex = marco->findChild<QLabel *>(QStringLiteral("LFlex")))
                flex->setText(DeCp1252(TextoMensaje("SFlexible", "Flexible")));
    AplicarTamano();
    Repintar();
    // The data window's filter order is disabled once the distribution has been updated.
    if (ventana) ventana->HabilitarOrden(OrdenVentana::Filtro, false);
    // The current solution frame shows the new layout.
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>())
        if (TMarcoSolucBase *marco = v->MarcoActual()) marco->RefrescarMarcoSoluc();
}

void TFormDistriConex::BOtraClick()
{
    // The grid is repainted only when the engine reports that it found another combination.
    if (Distribucion.OtraCombinacion()) Repintar();
}

void TFormDistriConex::BOtra2Click()
{
    // The exchange works on the level of the grid's current row.
    if (Distribucion.OtraCombinacionPorNivel(DGConex->Row())) Repintar();
}

void TFormDistriConex::CBFijarConexClick() { Distribucion.Fijar(CBFijarConex->isChecked()); }

void TFormDistriConex::BColorConexClick()
{
    TTabla *conex = Tablas().Conex;
    // Without a current conex row no dialog opens and the block keeps its colours.
    if (!conex || !conex->Active() || conex->RecordCount() == 0) return;
    if (EditarColoresFila(this, *conex, "SColorConexHor", "Color de la conexi\xF3n en el horario", AspectoConex))
        PintarMuestra();
    // Whether or not the dialog was accepted, the connection takes the row's colours.
    if (TBloqueConex *b = Distribucion.Bloque()) {
        // The background and font colours are copied only when the row holds them; the fill style
        // is always copied.
        const TripleColor fila = LeerTripleColor(*conex);
        if (fila.fondo) b->COLORFONDO = *fila.fondo;
        b->ESTILOFOND = fila.estilo;
        if (fila.fuente) b->COLORFUENT = *fila.fuente;
    }
    // The connections page's grid paints its lines in the connection's colours.
    if (TMarcoDatos *marco = MarcoDatosActual())
        if (auto *r = marco->findChild<RejillaDatos *>(QStringLiteral("DBGridConex"))) r->viewport()->update();
}

// --- Grid -----------------------------------------------------------------------------------------

void TFormDistriConex::DGConexKeyDown() { Distribucion.SeleccionarFila(DGConex->Row()); }

void TFormDistriConex::DGConexKeyUp()
{
    Distribucion.SeleccionarFila(DGConex->Row());
    ActualizarDiaHora();
    Repintar();
}

// Runs only after a left-button release on the grid.
void TFormDistriConex::DGConexClick() { Distribucion.ColumnasPorCombinacion = 2; }

int TFormDistriConex::ColumnaEn(int x) const
{
    int col = -1, fila = -1;
    // Column 0 holds the row numbers, so grid column c is connection column c − 1. For example, a
    // click in grid column 3 gives 2, and a click in column 0 gives -1.
    if (DGConex->MouseToCell(QPoint(x, 0), col, fila)) return col - 1;
    // Outside the cells, a negative x gives -1 and anything to the right gives half of INT_MAX,
    // which is beyond any real column.
    return x < 0 ? -1 : std::numeric_limits<int>::max() / 2;
}

void TFormDistriConex::DGConexMouseDown(Qt::MouseButton boton, const QPoint &punto)
{
    if (boton != Qt::LeftButton || !Distribucion.HayConexion()) return;
    // The row numbers select their level too.
    int col = -1, fila = -1;
    // A press on a row number in rows 1 and below makes that row current, so PulsarRaton receives
    // that level.
    if (DGConex->MouseToCell(punto, col, fila) && col == 0 && fila >= 1) DGConex->SetRow(fila);
    // The drag cursor is set only for a flexible connection; the release always clears it.
    if (Distribucion.Flexible()) DGConex->viewport()->setCursor(Qt::DragMoveCursor);
    Distribucion.PulsarRaton(DGConex->Row(), ColumnaEn(punto.x()));
}

void TFormDistriConex::DGConexMouseUp(Qt::MouseButton boton, const QPoint &punto)
{
    // The cursor is reset and the day-hour label refreshed even when no connection is loaded.
    DGConex->viewport()->unsetCursor();
    ActualizarDiaHora();
    if (!Distribucion.HayConexion()) return;
    // A release of any button other than the left one passes -1 as the column.
    Distribucion.SoltarRaton(boton == Qt::LeftButton ? ColumnaEn(punto.x()) : -1);
    AplicarTamano();
    Repintar();
    // The click step follows only a left release, after the state has been resized and repainted.
    if (boton == Qt::LeftButton) DGConexClick();
}
