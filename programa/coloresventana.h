#pragma once
// The main window's colours, as Windows colour numbers, and the coloured panels its parts are
// built of.

#include "plataforma/gui/coloresqt.h"

#include <QFrame>
#include <QPalette>
#include <QString>

constexpr int ColorVentana = 11310206;
constexpr int ColorBarra = 12961221;
constexpr int ColorPaneles = 14734780;

// The widget's background in that colour.
inline void Colorear(QWidget *w, int colorWindows)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ColorWindows(colorWindows));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A panel of that name and colour.
inline QFrame *PanelColoreado(QWidget *padre, const char *nombre, int color)
{
    auto *f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    Colorear(f, color);
    return f;
}
