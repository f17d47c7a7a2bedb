/*
 * Lays out and drives a grid whose column 0 and row 0 stay fixed while columns from izq_ and rows
 * from arriba_ onward fill the rest of the viewport, each cell followed by a linea_-pixel gap.
 * Izquierda and Arriba turn indices into viewport positions, and painting, hit testing, border
 * dragging and scrolling all rest on them. The scroll bars count whole columns and rows, bar value
 * v meaning first scrolling index v + 1. AjustarBarras sets the bars and clamps izq_ and arriba_
 * after any size change; scrollContentsBy reads them back after a user scroll. Mouse and key moves
 * of the current cell go through SetCelda, which keeps the cell off the headers, scrolls it into
 * view and signals a change.
 */
#include "plataforma/gui/rejilladibujo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int ZonaBorde = 3;    // pixels either side of a header border that grab it
}

// Strong focus lets both clicks and Tab give the grid the keyboard. Mouse tracking delivers moves
// with no button held, which the border cursor hints in mouseMoveEvent need.
RejillaDibujo::RejillaDibujo(QWidget *padre) : QAbstractScrollArea(padre)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    SetColCount(5);
    SetRowCount(5);
}

void RejillaDibujo::SetColCount(int n)
{
    n = std::max(1, n);
    // New entries copy the last width, so added columns match the rightmost one. With n = 1 only
    // the header is left and the current column becomes 0; otherwise it stays within 1 to n - 1.
    anchos_.resize(n, anchos_.empty() ? 64 : anchos_.back());
    col_ = std::clamp(col_, std::min(1, n - 1), n - 1);
    izq_ = std::clamp(izq_, 1, std::max(1, n - 1));
    AjustarBarras();
    viewport()->update();
}

void RejillaDibujo::SetRowCount(int n)
{
    n = std::max(1, n);
    altos_.resize(n, altos_.empty() ? 24 : altos_.back());
    fila_ = std::clamp(fila_, std::min(1, n - 1), n - 1);
    arriba_ = std::clamp(arriba_, 1, std::max(1, n - 1));
    AjustarBarras();
    viewport()->update();
}

void RejillaDibujo::SetColWidth(int c, int ancho)
{
    if (c < 0 || c >= ColCount()) return;
    anchos_[c] = std::max(0, ancho);
    AjustarBarras();
    viewport()->update();
}

void RejillaDibujo::SetRowHeight(int r, int alto)
{
    if (r < 0 || r >= RowCount()) return;
    altos_[r] = std::max(0, alto);
    AjustarBarras();
    viewport()->update();
}

void RejillaDibujo::SetGrosorLinea(int pixeles)
{
    linea_ = std::max(0, pixeles);
    AjustarBarras();
    viewport()->update();
}

void RejillaDibujo::SetCelda(int col, int fila)
{
    // The clamps keep the cell off the headers and inside the grid, so callers may ask for any
    // index: column 9 of 6 gives column 5. CeldaCambiada is raised after the scroll, and only when
    // the cell differs.
    col = std::clamp(col, std::min(1, ColCount() - 1), ColCount() - 1);
    fila = std::clamp(fila, std::min(1, RowCount() - 1), RowCount() - 1);
    const bool cambia = col != col_ || fila != fila_;
    col_ = col;
    fila_ = fila;
    HacerVisible(col, fila);
    viewport()->update();
    if (cambia) emit CeldaCambiada(col, fila);
}

int RejillaDibujo::Izquierda(int c) const
{
    if (c == 0) return 0;
    if (c < izq_) return -1;
    int x = anchos_[0] + linea_;
    for (int i = izq_; i < c; ++i) x += anchos_[i] + linea_;
    return x;
}

int RejillaDibujo::Arriba(int r) const
{
    if (r == 0) return 0;
    if (r < arriba_) return -1;
    int y = altos_[0] + linea_;
    for (int i = arriba_; i < r; ++i) y += altos_[i] + linea_;
    return y;
}

QRect RejillaDibujo::CellRect(int col, int fila) const
{
    if (col < 0 || fila < 0 || col >= ColCount() || fila >= RowCount()) return {};
    const int x = Izquierda(col), y = Arriba(fila);
    if (x < 0 || y < 0) return {};
    const QRect vista = viewport()->rect();
    if (x >= vista.width() || y >= vista.height()) return {};
    return QRect(x, y, anchos_[col], altos_[fila]);
}

bool RejillaDibujo::MouseToCell(const QPoint &p, int &col, int &fila) const
{
    col = fila = -1;
    if (p.x() < 0 || p.y() < 0) return false;
    // Each column owns its width plus the line after it, so a point on a line picks the cell to
    // its left. Scrolled-off columns are skipped, and a point beyond the last column finds none.
    for (int c = 0, x = 0; c < ColCount(); ++c) {
        if (c > 0 && c < izq_) continue;
        if (p.x() < x + anchos_[c] + linea_) {
            col = c;
            break;
        }
        x += anchos_[c] + linea_;
    }
    for (int r = 0, y = 0; r < RowCount(); ++r) {
        if (r > 0 && r < arriba_) continue;
        if (p.y() < y + altos_[r] + linea_) {
            fila = r;
            break;
        }
        y += altos_[r] + linea_;
    }
    if (col < 0 || fila < 0) col = fila = -1;
    return col >= 0;
}

QRect RejillaDibujo::ClipRect() const { return viewport()->rect(); }

int RejillaDibujo::UltimaColVisibleDesde(int primera) const
{
    int x = anchos_[0] + linea_;
    const int w = viewport()->width();
    int c = primera;
    for (; c < ColCount(); ++c) {
        x += anchos_[c] + linea_;
        if (x > w) break;
    }
    return std::max(primera, c - 1);
}

int RejillaDibujo::FilasPorPagina() const
{
    int y = altos_[0] + linea_, n = 0;
    for (int r = arriba_; r < RowCount(); ++r) {
        y += altos_[r] + linea_;
        if (y > viewport()->height()) break;
        ++n;
    }
    return std::max(1, n);
}

void RejillaDibujo::AjustarBarras()
{
    // The last scroll position shows the last column (row) whole at the right (bottom) edge.
    auto ultimo = [linea = linea_](const std::vector<int> &tam, int espacio) {
        const int n = static_cast<int>(tam.size());
        int usado = tam[0] + linea;
        int primero = n;
        // Walks back from the last entry while each fits after the header. Widths {64, 50, 50, 50,
        // 50} in 200 pixels fit columns 4 and 3 (ending at 167) but not 2, giving 3, so the bar
        // runs 0 to 2. When all fit, the result is 1 and the bar cannot move.
        while (primero > 1 && usado + tam[primero - 1] + linea <= espacio) {
            usado += tam[primero - 1] + linea;
            --primero;
        }
        return std::clamp(primero, 1, std::max(1, n - 1));
    };
    const int maxCol = ultimo(anchos_, viewport()->width());
    const int maxFila = ultimo(altos_, viewport()->height());
    const int izq = std::clamp(izq_, 1, maxCol), arriba = std::clamp(arriba_, 1, maxFila);
    // The bars report their changes through scrollContentsBy, which must not read one bar
    // while the other is still being set.
    ajustando_ = true;
    horizontalScrollBar()->setRange(0, maxCol - 1);
    verticalScrollBar()->setRange(0, maxFila - 1);
    // Horizontal paging moves three columns; vertical paging moves a screenful of whole rows, as
    // Page Up and Down do.
    horizontalScrollBar()->setPageStep(3);
    verticalScrollBar()->setPageStep(std::max(1, FilasPorPagina()));
    horizontalScrollBar()->setValue(izq - 1);
    verticalScrollBar()->setValue(arriba - 1);
    ajustando_ = false;
    izq_ = izq;
    arriba_ = arriba;
}

void RejillaDibujo::HacerVisible(int col, int fila)
{
    // Index 0 is a header and never scrolls, so it is left out. A target before the first shown
    // index becomes the first; past the right edge, izq_ steps on until the target fits whole or
    // is itself first.
    if (col >= 1) {
        if (col < izq_) izq_ = col;
        while (izq_ < col && UltimaColVisibleDesde(izq_) < col) ++izq_;
    }
    if (fila >= 1) {
        if (fila < arriba_) arriba_ = fila;
        while (arriba_ < fila && Arriba(fila) + altos_[fila] > viewport()->height()) ++arriba_;
    }
    AjustarBarras();
}

void RejillaDibujo::scrollContentsBy(int, int)
{
    // The pixel deltas are ignored: positions are whole columns and rows read from the bars, bar
    // value 0 meaning index 1.
    if (ajustando_) return;
    izq_ = horizontalScrollBar()->value() + 1;
    arriba_ = verticalScrollBar()->value() + 1;
    viewport()->update();
}

void RejillaDibujo::resizeEvent(QResizeEvent *evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    AjustarBarras();
}

void RejillaDibujo::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    // The background shows through the gaps between cells as the grid lines. With no DibujarCelda,
    // only the background is painted.
    p.fillRect(viewport()->rect(), palette().color(QPalette::Mid));
    if (!DibujarCelda) return;
    if (AntesDePintar) AntesDePintar();
    const QRect vista = viewport()->rect();
    for (int r = 0; r < RowCount(); ++r) {
        if (r > 0 && r < arriba_) continue;
        const int y = Arriba(r);
        if (y >= vista.height()) break;
        for (int c = 0; c < ColCount(); ++c) {
            if (c > 0 && c < izq_) continue;
            const int x = Izquierda(c);
            if (x >= vista.width()) break;
            const QRect celda(x, y, anchos_[c], altos_[r]);
            // Saving and restoring keeps one cell's pen, brush or clip from carrying into the
            // next.
            p.save();
            DibujarCelda(p, c, r, celda);
            p.restore();
        }
    }
    if (DespuesDePintar) DespuesDePintar();
}

int RejillaDibujo::BordeColumna(const QPoint &p) const
{
    // Only the header row offers column borders. A visible column whose right edge lies within
    // ZonaBorde pixels matches, and the lowest index wins when narrow columns' zones overlap.
    // Column 0 counts too, so the header column can be resized.
    if (p.y() >= altos_[0]) return -1;
    for (int c = 0; c < ColCount(); ++c) {
        const int x = Izquierda(c);
        if (x < 0) continue;
        const int borde = x + anchos_[c];
        if (std::abs(p.x() - borde) <= ZonaBorde) return c;
    }
    return -1;
}

int RejillaDibujo::BordeFila(const QPoint &p) const
{
    if (p.x() >= anchos_[0]) return -1;
    for (int r = 0; r < RowCount(); ++r) {
        const int y = Arriba(r);
        if (y < 0) continue;
        if (std::abs(p.y() - (y + altos_[r])) <= ZonaBorde) return r;
    }
    return -1;
}

void RejillaDibujo::mousePressEvent(QMouseEvent *evento)
{
    const QPoint p = evento->position().toPoint();
    if (evento->button() == Qt::LeftButton) {
        // A left press on a header border starts a drag and returns, moving no cell and emitting
        // nothing. At the corner, column borders win over row borders.
        redimCol_ = BordeColumna(p);
        redimFila_ = redimCol_ < 0 ? BordeFila(p) : -1;
        if (redimCol_ >= 0 || redimFila_ >= 0) return;
    }
    int c, r;
    if (MouseToCell(p, c, r) && c >= 1 && r >= 1) SetCelda(c, r);
    emit RatonPulsado(evento->button(), p);
}

void RejillaDibujo::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint p = evento->position().toPoint();
    if (redimCol_ >= 0) {
        // The new size is the pointer's distance from the dragged cell's left (or top) edge.
        // Dragging back past that edge gives 0 through the setter's clamp.
        SetColWidth(redimCol_, p.x() - Izquierda(redimCol_));
        return;
    }
    if (redimFila_ >= 0) {
        SetRowHeight(redimFila_, p.y() - Arriba(redimFila_));
        return;
    }
    if (evento->buttons() == Qt::NoButton) {
        if (BordeColumna(p) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else if (BordeFila(p) >= 0)
            viewport()->setCursor(Qt::SplitVCursor);
        else
            viewport()->unsetCursor();
    }
}

void RejillaDibujo::mouseReleaseEvent(QMouseEvent *evento)
{
    // Releasing a drag ends it and emits no RatonSoltado, matching the silent press.
    if (redimCol_ >= 0 || redimFila_ >= 0) {
        redimCol_ = redimFila_ = -1;
        return;
    }
    emit RatonSoltado(evento->button(), evento->position().toPoint());
}

void RejillaDibujo::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton) emit DobleClic();
}

// SetCelda's clamps stop moves at the edges: Page Down by 10 from row 3 in a grid of 8 rows stops
// at row 7.
void RejillaDibujo::Desplazar(int dCol, int dFila) { SetCelda(col_ + dCol, fila_ + dFila); }

void RejillaDibujo::keyPressEvent(QKeyEvent *evento)
{
    // Cleared before the signal, so only a handler that calls OmitirMovimiento while this key is
    // delivered skips the move. It is cleared again afterwards.
    omitir_ = false;
    emit TeclaPulsada(evento);
    if (omitir_) {
        omitir_ = false;
        evento->accept();
        return;
    }
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    switch (evento->key()) {
    case Qt::Key_Up: Desplazar(0, -1); break;
    case Qt::Key_Down: Desplazar(0, 1); break;
    case Qt::Key_Left: Desplazar(-1, 0); break;
    case Qt::Key_Right: Desplazar(1, 0); break;
    case Qt::Key_PageUp: Desplazar(0, -FilasPorPagina()); break;
    case Qt::Key_PageDown: Desplazar(0, FilasPorPagina()); break;
    case Qt::Key_Home: ctrl ? SetCelda(col_, 1) : SetCelda(1, fila_); break;
    case Qt::Key_End: ctrl ? SetCelda(col_, RowCount() - 1) : SetCelda(ColCount() - 1, fila_); break;
    case Qt::Key_Tab:
        // Tab steps right and wraps to column 1 of the next row. On the last cell it does nothing;
        // Shift+Tab mirrors it.
        if (col_ < ColCount() - 1) SetCelda(col_ + 1, fila_);
        else if (fila_ < RowCount() - 1) SetCelda(1, fila_ + 1);
        break;
    case Qt::Key_Backtab:
        if (col_ > 1) SetCelda(col_ - 1, fila_);
        else if (fila_ > 1) SetCelda(ColCount() - 1, fila_ - 1);
        break;
    default: QAbstractScrollArea::keyPressEvent(evento); return;
    }
    evento->accept();
}

void RejillaDibujo::keyReleaseEvent(QKeyEvent *evento)
{
    emit TeclaSoltada(evento);
    QAbstractScrollArea::keyReleaseEvent(evento);
}

// Tab and Shift+Tab move between cells, as the grid allows tabbing.
bool RejillaDibujo::focusNextPrevChild(bool) { return false; }
