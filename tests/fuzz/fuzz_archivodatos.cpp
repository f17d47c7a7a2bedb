// The data-set file reader over files of the current versions (the promise: lectura_datos.h).

#include "lectura_datos.h"

#include "fuzz_comun.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarLecturaDatos();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    fuzz::ProbarLecturaDatos(fuzz::Bytes(datos, n));
    return 0;
}
