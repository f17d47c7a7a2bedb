#pragma once
// A component of a form as the translation finds it: a widget with its caption (cp1252) and the
// objectName the language file names it by.

#include "plataforma/gui/textoqt.h"

#include <QString>
#include <QWidget>

template <class Widget> Widget *Componente(QWidget *padre, const char *nombre, const char *texto = "")
{
    auto *w = new Widget(DeCp1252(texto), padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// A push button that Enter presses only while it has the focus (a dialog of several answers).
template <class Boton> Boton *SinDefecto(Boton *b)
{
    b->setAutoDefault(false);
    return b;
}
