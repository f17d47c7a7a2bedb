#include "soluciones/formato.h"

#include <cstring>

namespace formato {

namespace {

// The conversions of a format, each as its length modifiers and conversion character; false for
// a '*', a %n or a conversion cut off by the end of the text.
bool Conversiones(std::string_view f, std::string &salida)
{
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        ++i;
        if (i < f.size() && f[i] == '%') continue;
        while (i < f.size() && std::strchr("-+ #0123456789.", f[i])) ++i;
        while (i < f.size() && std::strchr("hlLqjzt", f[i])) salida += f[i++];
        if (i >= f.size() || f[i] == '*' || f[i] == 'n') return false;
        if (!std::strchr("diouxXeEfFgGaAcsp", f[i])) return false;
        salida += f[i];
        salida += ';';
    }
    return true;
}

} // namespace

bool MismasConversiones(std::string_view a, std::string_view b)
{
    std::string ca, cb;
    return Conversiones(a, ca) && Conversiones(b, cb) && ca == cb;
}

std::string Elegir(const std::string &traducido, std::string_view defecto)
{
    return MismasConversiones(traducido, defecto) ? traducido : std::string(defecto);
}

} // namespace formato
