#include "lectura_datos.h"

#include "fuzz_comun.h"

#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/conjunto_prueba.h"
#include "principal/historia.h"
#include "principal/ventana.h"

#include <array>
#include <string>

namespace fuzz {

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
    RutaDatos = Ruta("actual.dat");
    for (int k = 0; k < NumHistoria; ++k) Historia[k].clear();
    Historia[3] = Ruta("anterior.dat");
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

void IniciarLecturaDatos()
{
    mensajes = &IniciarPrograma();
    Preparar();
    Exigir(EscribirConfig(1) && EscribirConfig(2), "the configuration files can be written");
    cfgPrograma = Leer(Ruta("SELTAVIO.CFG"));
    cfgDatos = Leer(Ruta("actual.CFG"));
}

void ProbarLecturaDatos(std::string_view bytes)
{
    mensajes->preguntas.clear();
    if (!preparado) Preparar();
    preparado = true;
    const std::string entrada = Ruta("entrada.dat");
    Escribir(entrada, bytes);
    const std::string antes = InstantaneaModelo();
    const auto historia = HistoriaActual();
    const std::string ruta = RutaDatos;

    if (!LeerArchivoDatos(entrada.c_str())) {
        Exigir(InstantaneaModelo() == antes, "a refused data set leaves memory as it was");
        Exigir(RutaDatos == ruta, "a refused data set leaves the path as it was");
        Exigir(HistoriaActual() == historia, "a refused data set leaves the history as it was");
        Exigir(Leer(Ruta("SELTAVIO.CFG")) == cfgPrograma && Leer(Ruta("actual.CFG")) == cfgDatos,
               "a refused data set leaves the configuration files as they were");
        Exigir(!mensajes->preguntas.empty(), "a refused data set says why");
        return;
    }
    preparado = false;
    Exigir(RutaDatos == entrada, "an accepted data set takes the path read");
    Exigir(ComprobarOcupacion().empty(), "an accepted data set leaves the occupancy sound");
    IdaYVuelta();
    // The accepted read and the writes rewrote the configuration files: back to the baseline.
    Escribir(Ruta("SELTAVIO.CFG"), cfgPrograma);
    Escribir(Ruta("actual.CFG"), cfgDatos);
}

} // namespace fuzz
