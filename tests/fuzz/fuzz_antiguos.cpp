// The data-set file reader over files of the older versions '2' to 'G', each laid out by its own
// block order and record layouts (the promise: lectura_datos.h). Its seeds are such files, and
// inputs of the current versions are left to fuzz_archivodatos, so the search stays here.

#include "lectura_datos.h"

#include "fuzz_comun.h"

#include "principal/lectura.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarLecturaDatos();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string_view bytes = fuzz::Bytes(datos, n);
    if (lectura::VersionDe(bytes) >= 'H') return -1;
    fuzz::ProbarLecturaDatos(bytes);
    return 0;
}
