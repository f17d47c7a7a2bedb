#include "comun/fuentes.h"

#include <filesystem>

// SELTAVIO_RAIZ_FUENTES is defined for this file alone by the build: one object rebuilt per tree
// rather than every test's.
std::string RutaFuente(const std::string &relativa)
{
    return (std::filesystem::path(SELTAVIO_RAIZ_FUENTES) / relativa).string();
}
