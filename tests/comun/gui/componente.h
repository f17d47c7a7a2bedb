#pragma once
// A window's component found as the language file finds it: by its objectName, anywhere under
// the window. A missing or differently typed component throws, so the test fails with its name
// instead of crashing on a null pointer.

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

template <class T> T *Componente(const QObject &ventana, const char *nombre)
{
    T *c = ventana.findChild<T *>(QString::fromLatin1(nombre));
    if (!c) throw std::runtime_error(std::string("no component named ") + nombre);
    return c;
}
