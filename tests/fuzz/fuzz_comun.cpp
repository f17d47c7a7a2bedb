/*
 * Gives each fuzz process a folder of its own, whole-file read and write helpers, the program's
 * state set up without its window, and the write–read–write check on data-set files. Carpeta makes
 * the folder once with mkdtemp and registers an exit handler that removes it; Ruta,
 * IniciarPrograma and IdaYVuelta all place their files there. Fallo prints the broken promise to
 * stderr and aborts, so the fuzzer records the run as a crash.
 */
#include "fuzz_comun.h"

#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fuzz {

namespace {

std::string CrearCarpeta()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Uses /dev/shm when the process can write there; otherwise it uses the system temporary
    // directory.
    const fs::path base = ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
    std::string plantilla = (base / "seltavio-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so plantilla then holds the name of the folder it
    // made.
    if (!::mkdtemp(plantilla.data())) Fallo("a working folder can be made");
    // atexit takes no captures, so the handler reaches the folder through Carpeta(). By exit, the
    // static pointer that Carpeta returns has been set.
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(Carpeta(), e);
    });
    return plantilla;
}

} // namespace

const std::string &Carpeta()
{
    // Never destroyed: the handler that removes the folder at exit still reads it.
    static const std::string *carpeta = new std::string(CrearCarpeta());
    return *carpeta;
}

std::string Ruta(const std::string &nombre)
{
    return Carpeta() + "/" + nombre;
}

void Escribir(const std::string &ruta, std::string_view bytes)
{
    // trunc replaces any earlier file whole, so a shorter input leaves no old bytes behind.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) Fallo("the fuzz input can be written to the working folder");
}

std::string Leer(const std::string &ruta)
{
    // For a file that cannot be opened, nothing is copied and the result is "".
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

MensajesGuionados &IniciarPrograma()
{
    // The engine arrays are reserved on every call, while the message object is made only once and
    // shared by all calls.
    if (ReservarMemoria() != 1) Fallo("the engine arrays can be allocated");
    static MensajesGuionados *mensajes = new MensajesGuionados;
    CarpetaTrabajo = Carpeta();
    PonerConfigPorDefecto(1);
    return *mensajes;
}

void IdaYVuelta()
{
    const std::string ida = Ruta("ida.dat"), vuelta = Ruta("vuelta.dat");
    // The data set in memory is written, read back from that file and written again, so vuelta.dat
    // reflects only what ida.dat held.
    Exigir(EscribirArchivoDatos(ida.c_str()) == 1, "what is read can be written");
    Exigir(LeerArchivoDatos(ida.c_str()) == 1, "what is written reads again");
    Exigir(EscribirArchivoDatos(vuelta.c_str()) == 1, "what is read again can be written");
    const std::string a = Leer(ida), b = Leer(vuelta);
    if (a != b) {
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        std::fprintf(stderr, "written %zu bytes, then %zu; first difference at byte %zu\n", a.size(), b.size(), i);
        Fallo("what is read writes back and reads again equal");
    }
}

void Fallo(const char *promesa)
{
    std::fprintf(stderr, "\nBROKEN PROMISE: %s\n", promesa);
    std::abort();
}

} // namespace fuzz
