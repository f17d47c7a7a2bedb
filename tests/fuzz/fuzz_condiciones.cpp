// The condition codes and hour texts. Promise: any text parses into ten entries without touching
// the byte after them; what is parsed writes back and, when the text fits the 80 characters a
// reader looks at, reads again to the same entries; any entries write a terminated text.

#include "fuzz_comun.h"

#include "motor/condiciones.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t LargoLeido = 80;   // the reader looks for items in the first 80 characters

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string_view s = fuzz::Bytes(datos, n);

    // A text as the tables hand it over: at most 128 characters in a buffer of 129.
    char texto[TamTextoCondiciones] = {};
    std::memcpy(texto, s.data(), std::min(s.size(), sizeof texto - 1));
    char codigos[41];
    std::memset(codigos, 'Z', sizeof codigos);
    TextoACondiciones(codigos, texto);
    fuzz::Exigir(codigos[40] == 'Z', "the byte after the ten entries is the caller's");

    char escrito[TamTextoCondiciones];
    std::memset(escrito, 'Z', sizeof escrito);
    CondicionesATexto(codigos, escrito);
    fuzz::Exigir(std::memchr(escrito, '\0', sizeof escrito) != nullptr, "the text written is terminated");
    if (std::strlen(escrito) <= LargoLeido) {
        char otra[41];
        std::memset(otra, 'Z', sizeof otra);
        char copia[TamTextoCondiciones];
        std::memcpy(copia, escrito, sizeof copia);
        TextoACondiciones(otra, copia);
        fuzz::Exigir(std::memcmp(otra, codigos, 40) == 0, "what is read writes back and reads again equal");
    }

    // Any 40 bytes as entries write a terminated text.
    char crudos[41] = {};
    std::memcpy(crudos, s.data(), std::min<std::size_t>(s.size(), 40));
    std::memset(escrito, 'Z', sizeof escrito);
    CondicionesATexto(crudos, escrito);
    fuzz::Exigir(std::memchr(escrito, '\0', sizeof escrito) != nullptr, "the text of any entries is terminated");

    // Hour texts and split patterns, as the lines hold them.
    const std::string terminado(s.substr(0, std::min<std::size_t>(s.size(), 64)));
    HorasAMedias(terminado.c_str());
    for (int i = -1; i <= static_cast<int>(terminado.size()) + 1; ++i) LongitudEnPatron(terminado.c_str(), i);
    return 0;
}
