// The language lookup over a language file. Promise: every key of every section is looked up
// into buffers of every size without writing past them; the copy is terminated, cut to the
// buffer and to 499 characters, and the whole text comes back as the file holds it.

#include "fuzz_comun.h"

#include "motor/traducir.h"
#include "plataforma/ini.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string ruta = fuzz::Ruta("Idioma.IDI");
    fuzz::Escribir(ruta, fuzz::Bytes(datos, n));
    ArchivoIni ini(ruta);
    IniIdioma = &ini;
    const std::string defecto = "Texto por defecto %s";
    for (const std::string &s : ini.Secciones())
        for (const std::string &k : ini.Claves(s))
            for (std::size_t tam : {std::size_t{1}, std::size_t{2}, std::size_t{21}, std::size_t{50}, TamBufferMensaje}) {
                // A buffer of exactly tam bytes on the heap, so a write past it is caught.
                std::unique_ptr<char[]> buffer(new char[tam]);
                const std::string entero = TraducirSeccion(s, k, defecto, buffer.get(), tam);
                const std::string valor = ini.LeerCadena(s, k, "");
                fuzz::Exigir(entero == (valor.empty() ? defecto : valor), "the whole text comes back as the file holds it");
                const std::size_t largo = strnlen(buffer.get(), tam);
                fuzz::Exigir(largo < tam, "the copy is terminated inside the buffer");
                fuzz::Exigir(largo <= TamBufferMensaje - 1, "the copy holds at most 499 characters");
                if (entero.find('\\') == std::string::npos && entero.find('\0') == std::string::npos)
                    fuzz::Exigir(std::string(buffer.get(), largo) == entero.substr(0, std::min(tam - 1, TamBufferMensaje - 1)),
                                 "a text without line breaks is copied as it stands, cut to fit");
            }
    IniIdioma = nullptr;
    return 0;
}
