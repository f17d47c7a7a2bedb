#pragma once
// Shared by the checks: the small text tests on the array records. The error rows' texts are
// fetched by TextoMensaje and formatted by FormatearMensaje (motor/traducir.h).

#include <cstring>
#include <string>

// Text of a fixed-width record field (NUL-ended within its width).
template <std::size_t N> std::string Texto(const char (&campo)[N])
{
    return std::string(campo, strnlen(campo, N));
}
template <std::size_t N> bool Vacio(const char (&campo)[N]) { return campo[0] == '\0'; }
template <std::size_t N> bool Iguales(const char (&a)[N], const char (&b)[N])
{
    return std::strncmp(a, b, N) == 0;
}
// Removes the trailing blanks of a record field in place.
template <std::size_t N> void QuitarBlancos(char (&campo)[N])
{
    std::size_t n = strnlen(campo, N);
    while (n > 0 && campo[n - 1] == ' ') campo[--n] = '\0';
}
