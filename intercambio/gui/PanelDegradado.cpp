/*
 * Paints the vertical gradient first, then lets QFrame draw its frame over it.
 */
#include "intercambio/gui/PanelDegradado.h"

#include <QLinearGradient>
#include <QPainter>

void PanelDegradado::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    QLinearGradient g(0, height(), 0, 0);
    g.setColorAt(0, QColor(0x9C, 0xB4, 0xD8));
    g.setColorAt(1, QColor(0xF0, 0xF4, 0xFA));
    p.fillRect(rect(), g);
    QFrame::paintEvent(e);
}
