#pragma once
// Shared by the checks: the error rows' texts, fetched by key through Traducir and formatted with
// the numbers each row names, and the small text tests on the array records.

#include <cstring>
#include <string>

// Fetches Clave (default Defecto) into BufferMensaje and formats it with the numbers given. A
// translated text whose conversions are not plain %d (at most as many as numbers are given) is
// not used as a format: the Spanish default is, so a language file can never make the formatting
// read what was not passed.
std::string TextoError(const char *Clave, const char *Defecto, int a = 0, int b = 0, int c = 0);
// The text as fetched, with no number.
std::string TextoCabecera(const char *Clave, const char *Defecto);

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
