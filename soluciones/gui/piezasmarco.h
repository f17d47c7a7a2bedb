#pragma once
// The small makers the solution frame's pages are built with: a widget under its object name
// (the language file's key), a page of a tab widget laid out top to bottom, a named menu item.
// Captions are cp1252.

#include "plataforma/gui/textoqt.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace piezasmarco {

template <class W> W *Nuevo(QWidget *padre, const char *nombre)
{
    auto *w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

inline QWidget *Pagina(QTabWidget *tabs, const char *nombre, const char *titulo)
{
    auto *p = Nuevo<QWidget>(tabs, nombre);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    tabs->addTab(p, DeCp1252(titulo));
    return p;
}

inline QAction *Accion(QMenu *menu, const char *nombre, const char *texto)
{
    auto *a = menu->addAction(DeCp1252(texto));
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

} // namespace piezasmarco
