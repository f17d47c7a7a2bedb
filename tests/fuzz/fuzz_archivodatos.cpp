// The data-set file reader. Promise: a refused file leaves the data set in memory, its path, the
// history and both configuration files as they were; an accepted one leaves every placed session
// in the cells the engine would free, writes back, and what was written reads again and writes
// back the same bytes.

#include "fuzz_comun.h"

#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/conjunto_prueba.h"
#include "principal/historia.h"
#include "principal/ventana.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

MensajesGuionados *mensajes = nullptr;
std::string cfgPrograma, cfgDatos;
// Filling the data set is most of a run's time: it is done again only after a file was accepted
// (a refused one has, by the promise checked, left it as it was).
bool preparado = false;

// A data set in memory, with its path, history and configuration files on disk.
void Preparar()
{
    LlenarConjuntoPrueba();
    RutaDatos = fuzz::Ruta("actual.dat");
    for (int k = 0; k < NumHistoria; ++k) Historia[k].clear();
    Historia[3] = fuzz::Ruta("anterior.dat");
    Historia[4] = RutaDatos;
    DatosCargados = HaySolucion = 1;
    DatosModificados = SolucModificada = 1;
}

std::array<std::string, NumHistoria> HistoriaActual()
{
    std::array<std::string, NumHistoria> h;
    for (int k = 0; k < NumHistoria; ++k) h[static_cast<size_t>(k)] = Historia[k];
    return h;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    mensajes = &fuzz::IniciarPrograma();
    Preparar();
    fuzz::Exigir(EscribirConfig(1) && EscribirConfig(2), "the configuration files can be written");
    cfgPrograma = fuzz::Leer(fuzz::Ruta("SELTAVIO.CFG"));
    cfgDatos = fuzz::Leer(fuzz::Ruta("actual.CFG"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    mensajes->preguntas.clear();
    if (!preparado) Preparar();
    preparado = true;
    const std::string entrada = fuzz::Ruta("entrada.dat");
    fuzz::Escribir(entrada, fuzz::Bytes(datos, n));
    const std::string antes = InstantaneaModelo();
    const auto historia = HistoriaActual();
    const std::string ruta = RutaDatos;

    if (!LeerArchivoDatos(entrada.c_str())) {
        fuzz::Exigir(InstantaneaModelo() == antes, "a refused data set leaves memory as it was");
        fuzz::Exigir(RutaDatos == ruta, "a refused data set leaves the path as it was");
        fuzz::Exigir(HistoriaActual() == historia, "a refused data set leaves the history as it was");
        fuzz::Exigir(fuzz::Leer(fuzz::Ruta("SELTAVIO.CFG")) == cfgPrograma &&
                         fuzz::Leer(fuzz::Ruta("actual.CFG")) == cfgDatos,
                     "a refused data set leaves the configuration files as they were");
        fuzz::Exigir(!mensajes->preguntas.empty(), "a refused data set says why");
        return 0;
    }
    preparado = false;
    fuzz::Exigir(RutaDatos == entrada, "an accepted data set takes the path read");
    fuzz::Exigir(ComprobarOcupacion().empty(), "an accepted data set leaves the occupancy sound");
    fuzz::IdaYVuelta();
    // The accepted read and the writes rewrote the configuration files: back to the baseline.
    fuzz::Escribir(fuzz::Ruta("SELTAVIO.CFG"), cfgPrograma);
    fuzz::Escribir(fuzz::Ruta("actual.CFG"), cfgDatos);
    return 0;
}
