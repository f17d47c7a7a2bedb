// The cp1252 texts and UTF-8 paths. Promise: every cp1252 byte survives the trip to UTF-8 and
// back; any bytes convert to cp1252 and compare without regard to case consistently; a cut is a
// start of the text no longer than asked.

#include "fuzz_comun.h"

#include "plataforma/texto.h"

#include <cstdint>
#include <string>

namespace {

int Signo(int v) { return (v > 0) - (v < 0); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string_view s = fuzz::Bytes(datos, n);
    const std::string_view a = s.substr(0, s.size() / 2), b = s.substr(s.size() / 2);

    fuzz::Exigir(texto::Utf8ACp1252(texto::Cp1252AUtf8(s)) == s, "every cp1252 byte survives the trip to UTF-8 and back");
    const std::string cp = texto::Utf8ACp1252(s);
    fuzz::Exigir(cp.size() <= s.size(), "a UTF-8 text never grows in cp1252");

    fuzz::Exigir(texto::CompararSinMayusculas(s, s) == 0, "a cp1252 text equals itself");
    fuzz::Exigir(texto::CompararSinMayusculas(s, texto::MayusculasCp1252(s)) == 0, "a cp1252 text equals its upper case");
    fuzz::Exigir(Signo(texto::CompararSinMayusculas(a, b)) == -Signo(texto::CompararSinMayusculas(b, a)),
                 "cp1252 comparison is antisymmetric");
    fuzz::Exigir(texto::MayusculasCp1252(s).size() == s.size() && texto::MinusculasCp1252(s).size() == s.size(),
                 "cp1252 case keeps the length");

    fuzz::Exigir(texto::CompararSinMayusculasUtf8(s, s) == 0, "a path equals itself");
    fuzz::Exigir(texto::CompararSinMayusculasUtf8(s, texto::MayusculasUtf8(s)) == 0 &&
                     texto::CompararSinMayusculasUtf8(texto::MinusculasUtf8(s), s) == 0,
                 "a path equals its upper and lower case");
    fuzz::Exigir(Signo(texto::CompararSinMayusculasUtf8(a, b)) == -Signo(texto::CompararSinMayusculasUtf8(b, a)),
                 "path comparison is antisymmetric");

    for (std::size_t corte : {std::size_t{0}, std::size_t{1}, n / 3, n / 2, n}) {
        const std::string_view c = texto::CortarUtf8(s, corte);
        fuzz::Exigir(c.size() <= corte && s.substr(0, c.size()) == c, "a cut is a start of the text, no longer than asked");
    }
    return 0;
}
