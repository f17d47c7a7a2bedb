/*
 * Builds the widgets the session views share. TRejillaConex is a grid whose geometry comes from
 * celda, linea and alto0_; it maps clicks to cells and leaves each cell's painting to its
 * DibujarCelda callback. DesplazableConex wraps that grid in a scroll area whose frame follows
 * keyboard focus through a MarcoDeFoco event filter. PintarCeldaConex paints one cell from what
 * PinturaCeldaConex gives. The remaining helpers build CombinacionBusqueda boxes over data tables
 * and open the tables those boxes show.
 */
#include "soluciones/gui/ComponentesSesion.h"

#include "motor/traducir.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/editorsesion.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>

// --- The grid ------------------------------------------------------------------------------------

TRejillaConex::TRejillaConex(QWidget *padre, int celda, int linea, QColor fondo)
    : QWidget(padre), celda_(celda), linea_(linea), alto0_(celda), fondo_(fondo)
{
}

void TRejillaConex::SetTamano(int columnas, int filas)
{
    // Counts below 1 are raised to 1, so the grid always has at least one cell.
    columnas_ = std::max(1, columnas);
    filas_ = std::max(1, filas);
    setMinimumSize(sizeHint());
    // Inside a scroll area the grid keeps the size it draws at, smaller as well as larger.
    resize(sizeHint());
    updateGeometry();
    update();
}

void TRejillaConex::SetAltoFila0(int alto)
{
    // An unchanged height returns early, with no relayout or repaint.
    if (alto0_ == alto) return;
    alto0_ = alto;
    setMinimumSize(sizeHint());
    // Inside a scroll area the grid keeps the size it draws at, smaller as well as larger.
    resize(sizeHint());
    updateGeometry();
    update();
}

QRect TRejillaConex::CellRect(int col, int fila) const
{
    if (col < 0 || fila < 0 || col >= columnas_ || fila >= filas_) return {};
    // Columns step by celda+linea. Row 0 is alto0_ high and later rows follow it: with celda 10,
    // linea 1 and alto0 20, row 2 starts at y = 20+1+11 = 32.
    const int x = col * (celda_ + linea_);
    const int y = fila == 0 ? 0 : alto0_ + linea_ + (fila - 1) * (celda_ + linea_);
    return QRect(x, y, celda_, fila == 0 ? alto0_ : celda_);
}

bool TRejillaConex::MouseToCell(const QPoint &p, int &col, int &fila) const
{
    // Each cell is widened by the grid line to its right and below, so a click on a line picks the
    // cell before it. A miss sets col and fila to -1.
    for (int f = 0; f < filas_; ++f)
        for (int c = 0; c < columnas_; ++c)
            if (CellRect(c, f).adjusted(0, 0, linea_, linea_).contains(p)) {
                col = c;
                fila = f;
                return true;
            }
    col = fila = -1;
    return false;
}

QSize TRejillaConex::sizeHint() const
{
    // Width is columnas*(celda+linea). Height is row 0, one line, and then filas-1 rows of
    // celda+linea.
    return QSize(columnas_ * (celda_ + linea_), alto0_ + linea_ + (filas_ - 1) * (celda_ + linea_));
}

void TRejillaConex::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), fondo_);
    // Without DibujarCelda only the background is painted.
    if (!DibujarCelda) return;
    for (int f = 0; f < filas_; ++f)
        for (int c = 0; c < columnas_; ++c) DibujarCelda(p, c, f, CellRect(c, f));
}

void TRejillaConex::mousePressEvent(QMouseEvent *e)
{
    int c, f;
    // Only a left click inside a cell emits CeldaElegida.
    if (e->button() == Qt::LeftButton && MouseToCell(e->position().toPoint(), c, f)) emit CeldaElegida(c, f);
}

// A double click anywhere emits DobleClic, with no cell.
void TRejillaConex::mouseDoubleClickEvent(QMouseEvent *) { emit DobleClic(); }

namespace {

// The frame of a scroll area drawn in the highlight colour while it holds the keyboard. Only the
// frame's colour changes (the area keeps the background its parent gives it, and its size).
class MarcoDeFoco : public QObject {
public:
    // Parented to the area, so it is deleted along with it.
    explicit MarcoDeFoco(QScrollArea *area) : QObject(area), area_(area)
    {
        area->setFrameStyle(QFrame::Box | QFrame::Plain);
        area->setLineWidth(1);
        area->installEventFilter(this);
        Pintar(false);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == area_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
            Pintar(e->type() == QEvent::FocusIn);
        // Returns false so the focus events still reach the area.
        return false;
    }

private:
    void Pintar(bool foco)
    {
        QPalette p = area_->palette();
        // A Plain box frame is drawn in WindowText, so that role alone takes the highlight or Mid
        // colour.
        p.setColor(QPalette::WindowText, p.color(foco ? QPalette::Highlight : QPalette::Mid));
        area_->setPalette(p);
    }
    QScrollArea *area_;
};

} // namespace

QScrollArea *DesplazableConex(QWidget *padre, TRejillaConex *rejilla)
{
    auto *area = new QScrollArea(padre);
    area->setObjectName(QStringLiteral("DesplazableConex"));
    area->setWidget(rejilla);
    // Not resizable: the grid keeps its sizeHint, and the area scrolls when the grid is larger.
    area->setWidgetResizable(false);
    new MarcoDeFoco(area);
    return area;
}

void PintarCeldaConex(QPainter &canvas, const QRect &rect, int s, int conex, int col, int fila, bool texto)
{
    const TPinturaConex p = PinturaCeldaConex(s, conex, col, fila);
    // A widened cell also covers 2 pixels to its right.
    const QRect r = p.ensanchar ? rect.adjusted(0, 0, 2, 0) : rect;
    canvas.fillRect(r, ColorWindows(static_cast<int>(p.color)));
    if (!texto) return;
    if (p.nomAsig >= 0) {
        canvas.setPen(ColorWindows(NomAsigs[p.nomAsig].COLORFUENT));
        QFont f = canvas.font();
        // The font height follows the cell at 4 pixels less, never below 6.
        f.setPixelSize(std::max(6, rect.height() - 4));
        canvas.setFont(f);
        // At most two characters of the abbreviation, stopping at a NUL.
        const std::string a(NomAsigs[p.nomAsig].ABREV, strnlen(NomAsigs[p.nomAsig].ABREV, 2));
        canvas.drawText(r.adjusted(1, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, DeCp1252(a));
    }
    // Connection numbers from 1 to 29998 use the connection grid, where row 0 never gets the
    // placed strip. Any other value is the units grid, where every row can get it.
    const bool unidades = !(conex >= 1 && conex < 29999);
    if (p.colocada && (unidades || fila >= 1)) {
        // A 3-pixel white strip, with a one-pixel line in colour 255 across its middle.
        canvas.fillRect(QRect(rect.left(), rect.top(), rect.width(), 3), Qt::white);
        canvas.fillRect(QRect(rect.left(), rect.top() + 1, rect.width(), 1), ColorWindows(255));
    }
}

// --- Boxes -----------------------------------------------------------------------------------------

std::string TextoCaja(const CombinacionBusqueda *c) { return c->Valor(); }

void PonerCaja(CombinacionBusqueda *c, const std::string &texto) { c->SetValor(texto); }

CombinacionBusqueda *CajaLista(QWidget *padre, const char *nombre, TTabla &lista,
                               const std::vector<std::string> &campos, const std::string &valor)
{
    auto *c = new CombinacionBusqueda(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->SetLista(&lista, campos, valor);
    // When editing ends, a text that matches no item as a whole (case aside) is cleared.
    QObject::connect(c->lineEdit(), &QLineEdit::editingFinished, c, [c] {
        const QString t = c->currentText();
        if (!t.isEmpty() && c->findText(t, Qt::MatchFixedString) < 0) c->setEditText(QString());
    });
    // No row is current at first.
    c->setCurrentIndex(-1);
    return c;
}

CombinacionBusqueda *CajaTexto(QWidget *padre, const char *nombre, TTabla &textos)
{
    auto *c = new CombinacionBusqueda(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->SetLista(&textos, {campo::TEXTO}, campo::TEXTO);
    c->lineEdit()->setMaxLength(25);
    c->setCurrentIndex(-1);
    return c;
}

void PonerEntidadDeVista(const TRecurso *recursos, int recurso, CombinacionBusqueda *prof,
                         CombinacionBusqueda *grup, CombinacionBusqueda *aula)
{
    // Out-of-range ids are ignored. The box is picked by which resource array the pointer is.
    if (!recursos || recurso < 0 || recurso >= 1000) return;
    const std::string abrev = recursos[recurso].ABREV;
    if (recursos == Profes) PonerCaja(prof, abrev);
    else if (recursos == Grupos) PonerCaja(grup, abrev);
    else if (recursos == Aulas) PonerCaja(aula, abrev);
}

void TitulosCajas(CombinacionBusqueda *prof, CombinacionBusqueda *grup, CombinacionBusqueda *aula)
{
    char buf[TamBufferMensaje];
    // buf is reused; each text is converted before the next Traducir call writes over it.
    grup->SetTitulo(DeCp1252(Traducir("SListaGrup", "Lista de grupos", buf)));
    prof->SetTitulo(DeCp1252(Traducir("SListaProf", "Lista de profesores", buf)));
    aula->SetTitulo(DeCp1252(Traducir("SListaAulas", "Lista de aulas", buf)));
}

void AbrirListas()
{
    if (!DataMod) return;
    // A table that is already open, or that does not exist, is left as it is.
    for (TTabla *t : {&DataMod->TablaNomAsgList, &DataMod->TablaProfList, &DataMod->TablaGrupList,
                      &DataMod->TablaAulaList, &DataMod->TablaTextosCelda})
        if (!t->Active() && t->Exists()) t->Open();
}
