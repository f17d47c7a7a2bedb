/*
 * Lays the items left to right at their size hints and starts a new line when the next item would
 * pass the right edge. Disponer does both jobs: it places the items when called from setGeometry,
 * and it only measures when called from heightForWidth. Because both use the same steps, the
 * height reported for a width is the height the placement then uses. Items whose isEmpty is true
 * are skipped in every size and placement. The layout deletes the items it still holds when it is
 * destroyed.
 */
#include "plataforma/gui/filafluida.h"

#include <QWidget>

#include <algorithm>

FilaFluida::FilaFluida(QWidget *padre, int espacio) : QLayout(padre), espacio_(espacio)
{
    setContentsMargins(0, 0, 0, 0);
}

FilaFluida::~FilaFluida()
{
    while (QLayoutItem *i = takeAt(0)) delete i;
}

void FilaFluida::addItem(QLayoutItem *item) { items_.append(item); }
int FilaFluida::count() const { return static_cast<int>(items_.size()); }
// QList::value gives a null pointer for an index out of range, which is how Qt's loops over itemAt
// learn they have reached the end.
QLayoutItem *FilaFluida::itemAt(int indice) const { return items_.value(indice); }
QLayoutItem *FilaFluida::takeAt(int indice)
{
    return indice >= 0 && indice < items_.size() ? items_.takeAt(indice) : nullptr;
}
Qt::Orientations FilaFluida::expandingDirections() const { return {}; }
bool FilaFluida::hasHeightForWidth() const { return true; }
int FilaFluida::heightForWidth(int ancho) const { return Disponer(QRect(0, 0, ancho, 0), true); }

// As narrow as its widest control; as wide, in one line, as all of them.
QSize FilaFluida::minimumSize() const
{
    QSize s;
    for (const QLayoutItem *i : items_)
        if (!i->isEmpty()) s = s.expandedTo(i->sizeHint());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FilaFluida::sizeHint() const
{
    int ancho = 0, alto = 0, n = 0;
    for (const QLayoutItem *i : items_) {
        if (i->isEmpty()) continue;
        ancho += i->sizeHint().width() + (n++ ? espacio_ : 0);
        alto = std::max(alto, i->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {ancho + m.left() + m.right(), alto + m.top() + m.bottom()};
}

void FilaFluida::setGeometry(const QRect &r)
{
    QLayout::setGeometry(r);
    Disponer(r, false);
}

int FilaFluida::Disponer(const QRect &r, bool medir) const
{
    const QRect zona = r.marginsRemoved(contentsMargins());
    int x = zona.x(), y = zona.y(), altoLinea = 0;
    for (QLayoutItem *i : items_) {
        if (i->isEmpty()) continue;
        const QSize s = i->sizeHint();
        // A line breaks only after its first item, so an item wider than the whole area still gets
        // a line of its own. QRect::right() is x+width-1, hence the +1. Example: in a width of 100
        // with spacing 6, items 60 and 50 wide: the second starts at 66, and 66+50 > 100, so it
        // moves to the next line.
        if (x > zona.x() && x + s.width() > zona.right() + 1) {
            x = zona.x();
            y += altoLinea + espacio_;
            altoLinea = 0;
        }
        if (!medir) i->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + espacio_;
        altoLinea = std::max(altoLinea, s.height());
    }
    const QMargins m = contentsMargins();
    // y started at r.y() plus the top margin, so the value returned includes both margins.
    return y + altoLinea - r.y() + m.bottom();
}
