// The merge of two data sets, the input being the second file (the first is the small school with
// its sessions placed). Promise: a refused merge leaves the data set in memory as it was and says
// why; an accepted one leaves every placed session in the cells the engine would free, and the
// merged data set is saved and read back without complaint, and then writes back and reads again
// equal.

#include "fuzz_comun.h"

#include "comun/escuela.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/conjunto_prueba.h"
#include "principal/fusion.h"

#include <cstdint>
#include <string>

namespace {

MensajesGuionados *mensajes = nullptr;
bool preparado = false;

void Preparar()
{
    LlenarConjuntoPrueba();
    RutaDatos = fuzz::Ruta("actual.dat");
    DatosCargados = HaySolucion = 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    mensajes = &fuzz::IniciarPrograma();
    escuela::CrearEscuelaColocada();
    fuzz::Exigir(EscribirArchivoDatos(fuzz::Ruta("primero.dat").c_str()) == 1, "the first file can be written");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    mensajes->preguntas.clear();
    if (!preparado) Preparar();
    preparado = true;
    fusion::Horarios h;
    h.ruta[0] = fuzz::Ruta("primero.dat");
    h.ruta[1] = fuzz::Ruta("segundo.dat");
    h.comienzo[0] = 1;
    h.comienzo[1] = 7;
    fuzz::Escribir(h.ruta[1], fuzz::Bytes(datos, n));
    const std::string antes = InstantaneaModelo();

    if (!fusion::CombinarHorarios(h)) {
        fuzz::Exigir(InstantaneaModelo() == antes, "a refused merge leaves memory as it was");
        fuzz::Exigir(!mensajes->preguntas.empty(), "a refused merge says why");
        return 0;
    }
    preparado = false;
    fuzz::Exigir(ComprobarOcupacion().empty(), "a merge leaves the occupancy sound");
    // A read derives again what a merge builds in memory (options, departments, rooms looked up):
    // the merged data set is saved and read back without complaint, and from then on a write and
    // a read leave it the same.
    mensajes->preguntas.clear();
    const std::string fundido = fuzz::Ruta("fundido.dat");
    fuzz::Exigir(EscribirArchivoDatos(fundido.c_str()) == 1 && LeerArchivoDatos(fundido.c_str()) == 1,
                 "a merged data set is saved and read back");
    fuzz::Exigir(mensajes->preguntas.empty(), "a merged data set reads back without complaint");
    fuzz::IdaYVuelta();
    return 0;
}
