/*
 * Paints a vertical gradient from Arriba to Abajo over the whole dialog, beneath its other
 * children, and follows the dialog's size through an event filter; mouse events pass through it.
 */
#include "informes/gui/Draw3D.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

TDraw3D::TDraw3D(QWidget *dialogo) : QWidget(dialogo)
{
    setObjectName(QStringLiteral("Draw3D1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    setGeometry(dialogo->rect());
    dialogo->installEventFilter(this);
}

void TDraw3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Arriba);
    g.setColorAt(1, Abajo);
    p.fillRect(rect(), g);
}

bool TDraw3D::eventFilter(QObject *o, QEvent *e)
{
    if (o == parent() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // Lowered again on each resize so it stays beneath the dialog's controls.
        lower();
    }
    return false;
}
