#pragma once
// Small helpers the exchange dialogs share while building their components.

#include "motor/traducir.h"

#include <QString>

#include <string>

// The widget with the objectName the language file names it by.
template <class W>
W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// A text by key with its Spanish default, as read (not cut).
inline std::string TextoTraducido(const char *clave, const char *defecto)
{
    char buf[TamBufferMensaje];
    return Traducir(clave, defecto, buf);
}
