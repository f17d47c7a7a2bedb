#pragma once
// Messages of the solution views filled from a translated format. A translated text is never
// handed to printf as it stands: it is used as the format only when its conversions are those
// of the Spanish default, in the same order; otherwise the default is the format.

#include "motor/traducir.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace formato {

// Whether the two formats hold the same conversions (flags, width and precision aside) in the
// same order, with no '*' width or precision and no %n.
bool MismasConversiones(std::string_view a, std::string_view b);

// The format to use for a translated text: the translation when it passes, else the default.
std::string Elegir(const std::string &traducido, std::string_view defecto);

template <typename... A> std::string Formatear(const std::string &formatoSeguro, A... args)
{
    char buf[TamBufferMensaje];
    std::snprintf(buf, sizeof buf, formatoSeguro.c_str(), args...);
    return buf;
}

// Looks the key up (as Traducir does into a message buffer: cut to 499 characters, backslash-n
// pairs turned into line breaks) and fills it with the arguments.
template <typename... A>
std::string Traducido(std::string_view clave, std::string_view defecto, A... args)
{
    char traducido[TamBufferMensaje];
    Traducir(clave, defecto, traducido);
    return Formatear(Elegir(traducido, defecto), args...);
}

} // namespace formato
