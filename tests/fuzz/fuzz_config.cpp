// The configuration files, read as the program's own (SELTAVIO.CFG, with the history) and as a
// data set's (<name>.CFG). Promise: whatever a file holds, the settings read write back, and what
// was written reads again and writes back the same bytes. (The history is left out of the
// comparison: reading moves it one place on by design, so it does not come back the same.)

#include "fuzz_comun.h"

#include "motor/modelo.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarPrograma();
    RutaDatos = fuzz::Ruta("curso.dat");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    for (int modo : {1, 2}) {
        const std::string ruta = RutaConfig(modo);
        fuzz::Escribir(ruta, fuzz::Bytes(datos, n));
        LeerConfig(modo);
        fuzz::Exigir(EscribirConfig(modo), "the settings read can be written");
        const std::string ida = fuzz::Leer(ruta);
        PonerConfigPorDefecto(modo);
        LeerConfig(modo);
        fuzz::Exigir(EscribirConfig(modo), "the settings read again can be written");
        const std::size_t ajustes = static_cast<std::size_t>(TamConfigDatos);
        fuzz::Exigir(fuzz::Leer(ruta).substr(0, ajustes) == ida.substr(0, ajustes),
                     "what is read writes back and reads again equal");
    }
    return 0;
}
