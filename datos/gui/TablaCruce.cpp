// The cross table's view and its model.

#include "datos/gui/TablaCruce.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Cells are a background and a short text: painted directly, without the style's item panel,
// focus frame and text layout, which cost most of a repaint.
class DelegadoCruce : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The background is filled first. A cell with no text stops there. Otherwise the pen uses the
    // model's text colour, or the palette's text colour when none is given. The text is inset 2
    // pixels on each side, left-aligned and vertically centred.
    void paint(QPainter *p, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        const QVariant fondo = indice.data(Qt::BackgroundRole), texto = indice.data(Qt::ForegroundRole);
        if (fondo.isValid()) p->fillRect(opcion.rect, fondo.value<QColor>());
        const QString t = indice.data(Qt::DisplayRole).toString();
        if (t.isEmpty()) return;
        p->setPen(texto.isValid() ? texto.value<QColor>() : opcion.palette.color(QPalette::Text));
        p->drawText(opcion.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
    }
};

} // namespace

void ModeloCruce::Reiniciar()
{
    // The model keeps no data of its own, so an empty reset only tells the view to ask the
    // callbacks for everything again.
    beginResetModel();
    endResetModel();
}

void ModeloCruce::Pintando(bool si)
{
    pintando_ = si;
    // The cached cell is cleared both when painting starts and when it ends. The first lookup of
    // each paint therefore always calls Colores, so colours that changed between paints are never
    // reused.
    filaColores_ = colColores_ = -1;
}

std::pair<QColor, QColor> ModeloCruce::ColoresDe(int fila, int col) const
{
    if (!Colores) return {};
    if (!pintando_) return Colores(fila, col);
    // During a paint, the view asks for a cell's background and then its foreground, and the
    // second request reuses the stored pair. Outside painting, every request calls Colores.
    if (fila != filaColores_ || col != colColores_) {
        colores_ = Colores(fila, col);
        filaColores_ = fila;
        colColores_ = col;
    }
    return colores_;
}

int ModeloCruce::rowCount(const QModelIndex &padre) const
{
    // The table is flat, so a valid parent has no rows. An unset count callback also gives 0.
    return padre.isValid() || !NumFilas ? 0 : NumFilas();
}

int ModeloCruce::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() || !NumColumnas ? 0 : NumColumnas();
}

QVariant ModeloCruce::data(const QModelIndex &indice, int rol) const
{
    // An index beyond the current counts returns no data.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount()) return {};
    // Model row and column 0 is the frame's 1. For example, model cell (0, 2) asks TextoCelda(1,
    // 3).
    const int fila = indice.row() + 1, col = indice.column() + 1;
    switch (rol) {
    case Qt::DisplayRole: return TextoCelda ? TextoCelda(fila, col) : QString();
    case Qt::BackgroundRole: return Colores ? QVariant(ColoresDe(fila, col).first) : QVariant();
    case Qt::ForegroundRole: return Colores ? QVariant(ColoresDe(fila, col).second) : QVariant();
    default: return {};
    }
}

QVariant ModeloCruce::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (rol != Qt::DisplayRole || !Encabezado) return {};
    // Encabezado receives the model's section number unchanged, counting from 0.
    return Encabezado(o, seccion);
}

Qt::ItemFlags ModeloCruce::flags(const QModelIndex &indice) const
{
    // Cells are enabled and selectable but have no editable flag.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TablaCruce::TablaCruce(QWidget *padre) : QTableView(padre), modelo_(new ModeloCruce(this))
{
    setModel(modelo_);
    setItemDelegate(new DelegadoCruce(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

std::pair<int, int> TablaCruce::CeldaEn(const QPoint &punto) const
{
    const QModelIndex i = indexAt(punto);
    if (!i.isValid()) return {-1, -1};
    return {i.row() + 1, i.column() + 1};
}

void TablaCruce::Mostrar(int fila, int col)
{
    const QModelIndex i = modelo_->index(fila - 1, col - 1);
    // Mostrar(0, 0) builds index (-1, -1), which is invalid, so the current cell is cleared.
    // NoUpdate moves the current index without changing the selection.
    if (i.isValid()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    else selectionModel()->clearCurrentIndex();
}

// The keyboard never moves the current cell.
QModelIndex TablaCruce::moveCursor(CursorAction, Qt::KeyboardModifiers) { return currentIndex(); }

void TablaCruce::mousePressEvent(QMouseEvent *evento)
{
    // The base press handler is never called, so focus is taken here. The press is passed to
    // AlPulsar as a viewport point and then accepted.
    setFocus(Qt::MouseFocusReason);
    if (evento->button() == Qt::LeftButton && AlPulsar) AlPulsar(evento->position().toPoint());
    evento->accept();
}

void TablaCruce::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && AlSoltar) AlSoltar(evento->position().toPoint());
    evento->accept();
}

// Moves are swallowed, so dragging never starts a selection or changes the current cell.
void TablaCruce::mouseMoveEvent(QMouseEvent *evento) { evento->accept(); }

void TablaCruce::paintEvent(QPaintEvent *evento)
{
    // The colour cache is active only while the base class paints.
    modelo_->Pintando(true);
    QTableView::paintEvent(evento);
    modelo_->Pintando(false);
}

void TablaCruce::mouseDoubleClickEvent(QMouseEvent *evento)
{
    // Only the left button reaches AlDobleClic, and every double click is accepted.
    if (evento->button() == Qt::LeftButton && AlDobleClic) AlDobleClic();
    evento->accept();
}
