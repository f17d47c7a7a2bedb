/*
 * Implements the sizing overlay: eight small black handle widgets on the canvas, and an event
 * filter on each registered widget that selects and moves it. PonerObjetivo changes the target
 * through the TargetChanging and TargetChanged callbacks, Actualizar sets the handles around the
 * target in canvas coordinates, Redimensionar applies a handle drag to the geometry taken at the
 * press, and eventFilter moves the target. Both paths snap with Ajustar, stay inside the zone
 * given through Limitar and report through Moved.
 */
#include "informes/gui/ControlTamano.h"

#include <climits>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int LadoAsa = 6;

// One of the eight handles: dragging it resizes the target.
class AsaTamano : public QWidget {
public:
    AsaTamano(TControlTamano *control, int indice, QWidget *lienzo)
        : QWidget(lienzo), control_(control), indice_(indice)
    {
        setObjectName(QStringLiteral("AsaTamano%1").arg(indice));
        setFixedSize(LadoAsa, LadoAsa);
        // The cursors follow the handle order, clockwise from top-left: diagonal ones at the
        // corners, vertical ones at the top and bottom middles, horizontal ones at the sides.
        static const Qt::CursorShape cursores[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                    Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                                    Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                    Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        setCursor(cursores[indice]);
        // Handles stay hidden until Actualizar shows them around a target.
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton || !control_->Objetivo()) return;
        // The press's global position and the target's geometry are kept, so every move resizes
        // from the same starting rectangle by the whole offset and rounding does not build up.
        inicio_ = e->globalPosition().toPoint();
        geometria_ = control_->Objetivo()->geometry();
        arrastrando_ = true;
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (arrastrando_) control_->Redimensionar(indice_, geometria_, e->globalPosition().toPoint() - inicio_);
    }
    void mouseReleaseEvent(QMouseEvent *) override { arrastrando_ = false; }

private:
    TControlTamano *control_;
    int indice_;
    bool arrastrando_ = false;
    QPoint inicio_;
    QRect geometria_;
};

} // namespace

TControlTamano::TControlTamano(QWidget *lienzo) : QObject(lienzo), lienzo_(lienzo)
{
    setObjectName(QStringLiteral("SizeControl1"));
    for (int i = 0; i < 8; ++i) asas_[i] = new AsaTamano(this, i, lienzo);
}

TControlTamano::~TControlTamano() = default;

void TControlTamano::Registrar(QWidget *w) { w->installEventFilter(this); }

void TControlTamano::PonerObjetivo(QWidget *w)
{
    // Choosing the current target again only puts the handles back in place; neither callback is
    // called.
    if (w == objetivo_) {
        Actualizar();
        return;
    }
    // A refusal leaves the target and any move in progress untouched.
    if (TargetChanging && !TargetChanging(w)) return;
    objetivo_ = w;
    // A move begun on the previous target must not carry over to the new one.
    moviendo_ = false;
    Actualizar();
    if (TargetChanged) TargetChanged(w);
}

void TControlTamano::Actualizar()
{
    if (!lienzo_) return;
    if (!objetivo_ || !objetivo_->isVisible()) {
        for (QWidget *a : asas_) a->hide();
        return;
    }
    // The handles are children of the canvas while the target may sit deeper, such as an element
    // inside the sample cell, so its rectangle is mapped to the canvas.
    const QRect r(objetivo_->mapTo(lienzo_, QPoint(0, 0)), objetivo_->size());
    // Handles sit just outside the rectangle: for QRect(10, 10, 20, 20) the centre x is 19, so the
    // columns are 4, 16 and 30, a left handle covering 4 to 9 and a right one 30 to 35.
    const int x[3] = {r.left() - LadoAsa, r.center().x() - LadoAsa / 2, r.left() + r.width()};
    const int y[3] = {r.top() - LadoAsa, r.center().y() - LadoAsa / 2, r.top() + r.height()};
    // Handle i is placed clockwise from top-left: 0 top-left, 1 top, 2 top-right, 3 right, 4
    // bottom-right, 5 bottom, 6 bottom-left, 7 left.
    const int columna[8] = {0, 1, 2, 2, 2, 1, 0, 0};
    const int fila[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    for (int i = 0; i < 8; ++i) {
        asas_[i]->move(x[columna[i]], y[fila[i]]);
        asas_[i]->show();
        asas_[i]->raise();
    }
}

void TControlTamano::Redimensionar(int asa, QRect g, QPoint d)
{
    if (!objetivo_) return;
    // Right and bottom are kept as exclusive edges, left plus width.
    int izq = g.left(), arriba = g.top(), der = g.left() + g.width(), abajo = g.top() + g.height();
    const bool mueveIzq = asa == 0 || asa == 6 || asa == 7, mueveDer = asa >= 2 && asa <= 4;
    const bool mueveArriba = asa <= 2, mueveAbajo = asa >= 4 && asa <= 6;
    // Snap first, then keep Minimo: with izq 20, der 40 and a drag of 17, Ajustar(37) gives 38 and
    // min(38, 35) gives 35, a width of 5.
    if (mueveIzq) izq = std::min(Ajustar(izq + d.x()), der - Minimo);
    if (mueveDer) der = std::max(Ajustar(der + d.x()), izq + Minimo);
    if (mueveArriba) arriba = std::min(Ajustar(arriba + d.y()), abajo - Minimo);
    if (mueveAbajo) abajo = std::max(Ajustar(abajo + d.y()), arriba + Minimo);
    // The edge dragged stops at the widget's maximum size and at the edge of its zone.
    const QRect zona = zonas_.value(objetivo_, QRect(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2)));
    const int maxAncho = objetivo_->maximumWidth(), maxAlto = objetivo_->maximumHeight();
    // Only the edge being dragged is limited; the opposite edge stays where it was.
    if (mueveIzq) izq = std::max({izq, der - maxAncho, zona.left()});
    // QRect::right is inclusive, hence the plus one for the exclusive edge.
    if (mueveDer) der = std::min({der, izq + maxAncho, zona.right() + 1});
    if (mueveArriba) arriba = std::max({arriba, abajo - maxAlto, zona.top()});
    if (mueveAbajo) abajo = std::min({abajo, arriba + maxAlto, zona.bottom() + 1});
    objetivo_->setGeometry(izq, arriba, der - izq, abajo - arriba);
    Actualizar();
    if (Moved) Moved(objetivo_);
}

QPoint TControlTamano::DentroDeZona(QWidget *w, QPoint p) const
{
    const auto z = zonas_.constFind(w);
    if (z == zonas_.constEnd()) return p;
    // The top-left is clamped so the widget fits in the zone; for a zone from x 0 to 99 and a
    // width of 30, x stays in 0 to 70. The max keeps the upper bound not below the lower one, so a
    // widget wider than its zone sits at the zone's left.
    return {std::clamp(p.x(), z->left(), std::max(z->left(), z->right() + 1 - w->width())),
            std::clamp(p.y(), z->top(), std::max(z->top(), z->bottom() + 1 - w->height()))};
}

bool TControlTamano::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (!w) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        // Other buttons pass through to the widget.
        if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton) return false;
        // Either button selects; only the left one starts a move.
        PonerObjetivo(w);
        if (objetivo_ == w && m->button() == Qt::LeftButton) {
            moviendo_ = true;
            inicioRaton_ = m->globalPosition().toPoint();
            inicioPos_ = w->pos();
        }
        // The press is consumed only when the widget is the target, so a refused press reaches the
        // widget as usual.
        return objetivo_ == w;
    }
    case QEvent::MouseMove: {
        if (!moviendo_ || objetivo_ != w) return false;
        const QPoint d = static_cast<QMouseEvent *>(e)->globalPosition().toPoint() - inicioRaton_;
        // The new position is the start position plus the whole offset, snapped, then kept inside
        // the zone.
        w->move(DentroDeZona(w, QPoint(Ajustar(inicioPos_.x() + d.x()), Ajustar(inicioPos_.y() + d.y()))));
        Actualizar();
        if (Moved) Moved(w);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!moviendo_ || objetivo_ != w) return false;
        moviendo_ = false;
        return true;
    default:
        return false;
    }
}
