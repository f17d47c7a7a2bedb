// The condition trees of the generation dialog (.tvw). Promise: a node stream is refused whole or
// taken apart; what is taken apart writes back, reads again and writes back the same bytes; the
// generation parameters read from any tree fill it again.

#include "fuzz_comun.h"

#include "motor/arbolcondiciones.h"
#include "motor/modelo.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (ReservarMemoria() != 1) fuzz::Fallo("the engine arrays can be allocated");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    TArbolNodos arbol{TNodoArbol{}};
    if (!LeerNodosArbol(fuzz::Bytes(datos, n), arbol)) {
        fuzz::Exigir(arbol.size() == 1 && arbol[0].Texto.empty() && arbol[0].Hijos.empty(),
                     "a refused stream leaves the tree untouched");
        return 0;
    }
    const std::string ida = EscribirNodosArbol(arbol);
    TArbolNodos otro;
    fuzz::Exigir(LeerNodosArbol(ida, otro), "a written tree reads again");
    fuzz::Exigir(EscribirNodosArbol(otro) == ida, "what is read writes back and reads again equal");

    LeerCriteriosArbol(arbol);
    RellenarArbolCondiciones(arbol);
    ContraerArbol(arbol);
    return 0;
}
