#pragma once
// The gradient background of the report dialogs: a panel filling its dialog, painted from a
// light top to a darker bottom. The dialog's other controls lie on top of it.

#include <QColor>
#include <QWidget>

class TDraw3D : public QWidget {
public:
    explicit TDraw3D(QWidget *dialogo);
    QColor Arriba{0xF4, 0xF6, 0xFB}, Abajo{0xC9, 0xD3, 0xE8};

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
