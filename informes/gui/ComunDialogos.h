#pragma once
// Small helpers the report dialogs share.

#include <QPixmap>
#include <QString>
#include <QStringList>

// A widget with its object name, as the translation of the form looks it up.
template <class W> W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// The departments of the data module's departments table, for the department look-up list.
QStringList DepartamentosLista();

// A small drawn sheet, upright or lying, `lado` pixels square at most, for the orientation
// choices of the print dialogs.
QPixmap HojaDibujada(bool apaisada, int lado = 32);
