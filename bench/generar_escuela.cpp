// Writes a synthetic school as a data-set file.
// Usage: generar_escuela S|M|L seed file.dat [--aulas-patron N]
// --aulas-patron N gives N % of the lines a two-room '*' room pattern (a real school has about 9).
// The same size, seed and share always give the same file. The program's settings file, which a save
// updates with its history, goes to a scratch folder so that no working folder is touched.

#include "bench/escuela_sintetica.h"
#include "motor/modelo.h"
#include "principal/ventana.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
    sintetica::Tamano tamano;
    int aulasPatron = 0;
    const bool conPatron = argc == 6 && std::string(argv[4]) == "--aulas-patron";
    if (conPatron) aulasPatron = std::atoi(argv[5]);
    if ((argc != 4 && !conPatron) || !sintetica::LeerTamano(argv[1], tamano) || aulasPatron < 0 || aulasPatron > 100) {
        std::fprintf(stderr, "uso: generar_escuela S|M|L semilla archivo.dat [--aulas-patron N]\n");
        return 2;
    }
    std::string plantilla = (std::filesystem::temp_directory_path() / "generar_escuelaXXXXXX").string();
    if (!mkdtemp(plantilla.data())) return 1;
    CarpetaTrabajo = plantilla;
    if (!ReservarMemoria()) return 1;
    const int escrito = sintetica::EscribirEscuela(argv[3], std::strtoull(argv[2], nullptr, 10), tamano, aulasPatron);
    LiberarMemoria();
    std::error_code ec;
    std::filesystem::remove_all(plantilla, ec);
    return escrito ? 0 : 1;
}
