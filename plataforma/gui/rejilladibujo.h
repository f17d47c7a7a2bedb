#pragma once
// The draw grid: a grid of cells painted entirely by its owner, with one fixed header row and one
// fixed header column that stay in place while the rest scrolls. It keeps the column widths and
// row heights (the user may drag the header borders to change them), the current cell (moved by
// the mouse, the arrows, Tab, Page Up/Down, Home/End) and the scrolling; the owner paints each
// cell through `DibujarCelda` and hears the mouse and the keys through the signals.
//
// Cell rectangles are in viewport coordinates and leave a grid line (one pixel unless set) to their
// right and below; the grid lines are drawn before the cells, so a cell may paint over the line
// beside it.

#include <QAbstractScrollArea>

#include <functional>
#include <vector>

class RejillaDibujo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit RejillaDibujo(QWidget *padre = nullptr);

    // Counts of columns and rows, headers included (at least 1 each).
    void SetColCount(int n);
    void SetRowCount(int n);
    int ColCount() const { return static_cast<int>(anchos_.size()); }
    int RowCount() const { return static_cast<int>(altos_.size()); }
    void SetColWidth(int c, int ancho);
    void SetRowHeight(int r, int alto);
    int ColWidth(int c) const { return anchos_.at(c); }
    // Width in pixels of the lines between cells (at least 0).
    void SetGrosorLinea(int pixeles);
    int GrosorLinea() const { return linea_; }
    int RowHeight(int r) const { return altos_.at(r); }

    // The current cell (never a header); setting it scrolls it into view.
    int Col() const { return col_; }
    int Row() const { return fila_; }
    void SetCelda(int col, int fila);
    void SetRow(int fila) { SetCelda(col_, fila); }
    // First scrolling column and row shown.
    int LeftCol() const { return izq_; }
    int TopRow() const { return arriba_; }

    // The rectangle of a cell in the viewport; empty when the cell is scrolled out of view.
    QRect CellRect(int col, int fila) const;
    // The cell at a viewport point; false (and -1, -1) outside every cell.
    bool MouseToCell(const QPoint &p, int &col, int &fila) const;
    // The rectangle painting is clipped to: the viewport's.
    QRect ClipRect() const;

    // Paints one cell: the painter, the column, the row and the cell's rectangle. In the program
    // it is answered by TPintorHorario::PintarCelda (soluciones/gui/PintorHorario.h) for the
    // solution frame's timetables, hooked up by TRejillasHorario (soluciones/gui/RejillasHorario.cpp),
    // and by TFormDistriConex::DGConexDrawCell (intercambio/gui/DistriConex.h) for the connection
    // layout.
    std::function<void(QPainter &, int, int, const QRect &)> DibujarCelda;
    // Called once before and once after the cells of a repaint (for the timetables,
    // TPintorHorario::AntesDePintar and DespuesDePintar).
    std::function<void()> AntesDePintar, DespuesDePintar;
    // Called by a key handler: the key that is being handled does not move the current cell.
    void OmitirMovimiento() { omitir_ = true; }

signals:
    // Viewport coordinates. A press on a cell has moved the current cell already.
    void RatonPulsado(Qt::MouseButton boton, const QPoint &punto);
    void RatonSoltado(Qt::MouseButton boton, const QPoint &punto);
    void DobleClic();
    // Before the grid moves its current cell for the key (the handler may move it first), and
    // after the key.
    void TeclaPulsada(QKeyEvent *evento);
    void TeclaSoltada(QKeyEvent *evento);
    void CeldaCambiada(int col, int fila);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    void Desplazar(int dCol, int dFila);
    void AjustarBarras();
    void HacerVisible(int col, int fila);
    int Izquierda(int c) const;   // left edge of column c in the viewport, -1 when hidden
    int Arriba(int r) const;
    int UltimaColVisibleDesde(int primera) const;
    int FilasPorPagina() const;
    // A header border under the point: the column (or row) it closes, -1 when none.
    int BordeColumna(const QPoint &p) const;
    int BordeFila(const QPoint &p) const;

    std::vector<int> anchos_{64}, altos_{24};
    int linea_ = 1;
    int col_ = 0, fila_ = 0;
    int izq_ = 1, arriba_ = 1;
    int redimCol_ = -1, redimFila_ = -1;   // a header border being dragged
    bool omitir_ = false;
    bool ajustando_ = false;   // the scroll bars are being set together
};
