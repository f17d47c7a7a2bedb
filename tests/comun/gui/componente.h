#pragma once
// A window's component found as the language file finds it: by its objectName, anywhere under
// the window. A missing or differently typed component throws, so the test fails with its name
// instead of crashing on a null pointer.

#include <QObject>
#include <QString>
#include <QTabWidget>

#include <stdexcept>
#include <string>

template <class T> T *Componente(const QObject &ventana, const char *nombre)
{
    T *c = ventana.findChild<T *>(QString::fromLatin1(nombre));
    if (!c) throw std::runtime_error(std::string("no component named ") + nombre);
    return c;
}

// The first component of type T on the page in front of the window's tab widget "PageControl";
// null when that page holds none.
template <class T> T *EnPaginaDelante(const QObject &ventana)
{
    QWidget *pagina = Componente<QTabWidget>(ventana, "PageControl")->currentWidget();
    return pagina ? pagina->findChild<T *>() : nullptr;
}
