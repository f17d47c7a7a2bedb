// The ini layer. Promise: every key of every section reads; a key written into a section reads
// back its value while every other key reads as before, and the file read again from disk gives
// the same values.

#include "fuzz_comun.h"

#include "plataforma/ini.h"
#include "plataforma/texto.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Valores = std::map<std::pair<std::string, std::string>, std::string>;

// The value of every key as the object reads it (the first key of a name wins, as in lookups).
Valores Leer(const ArchivoIni &ini)
{
    Valores v;
    for (const std::string &s : ini.Secciones())
        for (const std::string &k : ini.Claves(s)) {
            v.emplace(std::make_pair(s, k), ini.LeerCadena(s, k, "\x01sin valor"));
            ini.LeerEntero(s, k, 0);
        }
    return v;
}

// The values of `a` read again through `ini`, every key named as the one written left out.
bool MismosValores(const Valores &a, const ArchivoIni &ini, const std::string &clave)
{
    for (const auto &[sk, valor] : a)
        if (texto::CompararSinMayusculas(sk.second, clave) != 0 && ini.LeerCadena(sk.first, sk.second, "") != valor)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string ruta = fuzz::Ruta("prueba.ini");
    fuzz::Escribir(ruta, fuzz::Bytes(datos, n));
    ArchivoIni ini(ruta);
    fuzz::Exigir(ini.Existe(), "a file that is there is read");
    const Valores antes = Leer(ini);

    const std::vector<std::string> secciones = ini.Secciones();
    const std::string seccion = secciones.empty() ? std::string("Nueva") : secciones.back();
    const std::string clave = "ClaveDeFuzz";
    fuzz::Exigir(ini.EscribirCadena(seccion, clave, "valor escrito"), "a key can be written");
    fuzz::Exigir(ini.LeerCadena(seccion, clave, "") == "valor escrito", "a key written reads back its value");
    fuzz::Exigir(MismosValores(antes, ini, clave), "a key written leaves every other key as it was");

    ArchivoIni otra(ruta);
    fuzz::Exigir(otra.LeerCadena(seccion, clave, "") == "valor escrito", "a key written is in the file");
    fuzz::Exigir(Leer(otra) == Leer(ini), "the file read again gives the same values");
    return 0;
}
