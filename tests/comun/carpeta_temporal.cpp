/*
 * Makes a unique folder under the system temporary directory with mkdtemp and removes it
 * recursively on destruction, ignoring errors.
 */
#include "comun/carpeta_temporal.h"

#include <cstdlib>
#include <unistd.h>

CarpetaTemporal::CarpetaTemporal()
{
    std::string plantilla = (std::filesystem::temp_directory_path() / "seltavio-XXXXXX").string();
    char *r = mkdtemp(plantilla.data());
    ruta_ = r ? r : plantilla;
}

CarpetaTemporal::~CarpetaTemporal()
{
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
}
