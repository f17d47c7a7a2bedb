// The reader of legacy solution files and of the free-text files beside them. An input holds the
// solution file, and after the line "#TEXTOS#" (when there is one) its free-text file. Promise: a
// refused pair leaves the solution in memory and the signature as they were, and says why; an
// accepted one leaves every placed session in the cells the engine would free and inside the
// week, with rings that close, and the data set writes back and reads again equal.

#include "fuzz_comun.h"

#include "comun/escuela.h"
#include "motor/anillos.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/conjunto_prueba.h"
#include "principal/solucantigua.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::string_view Separador = "\n#TEXTOS#\n";

MensajesGuionados *mensajes = nullptr;
bool preparado = false;

// The tiny school, unsolved, as the data set of an older version whose solution is read: read
// from its file, so that what a read derives (options, departments) is already in memory.
void Preparar()
{
    fuzz::Exigir(LeerArchivoDatos(fuzz::Ruta("escuela.dat").c_str()) == 1, "the school reads");
    VaciarSolucion(1);
    RutaDatos = fuzz::Ruta("CURSO.DAT");
    std::strcpy(FirmaArchivo, "DOVIRA-VE.00E");
    DatosCargados = 1;
    HaySolucion = 0;
}

bool AnillosCerrados()
{
    for (int k = 0; k <= UltimaSesion; ++k) {
        int j = Sesiones[k].Siguiente, pasos = 0;
        while (j != k && j >= 0 && j <= UltimaSesion && pasos++ <= UltimaSesion) j = Sesiones[j].Siguiente;
        if (j != k) return false;
    }
    return true;
}

bool ColocadasEnLaSemana()
{
    for (int k = 0; k <= UltimaSesion; ++k) {
        const TSesion &s = Sesiones[k];
        if (!Colocada(s)) continue;
        if (s.Inicio + (s.Longitud & 0xFF) > CeldasEnUso()) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    mensajes = &fuzz::IniciarPrograma();
    escuela::CrearEscuelaColocada();
    fuzz::Exigir(EscribirArchivoDatos(fuzz::Ruta("escuela.dat").c_str()) == 1, "the school can be written");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    mensajes->preguntas.clear();
    if (!preparado) Preparar();
    preparado = true;
    const std::string_view entrada = fuzz::Bytes(datos, n);
    const std::size_t corte = entrada.find(Separador);
    const std::string soluc = fuzz::Ruta("CURSO.R01"), textos = fuzz::Ruta("CURSO.T01");
    fuzz::Escribir(soluc, entrada.substr(0, corte));
    if (corte == std::string_view::npos)
        std::remove(textos.c_str());
    else
        fuzz::Escribir(textos, entrada.substr(corte + Separador.size()));
    const std::string antes = InstantaneaModelo();
    const std::string firma = FirmaArchivo;

    if (!LeerArchivoSoluc(soluc)) {
        fuzz::Exigir(InstantaneaModelo() == antes, "a refused solution leaves memory as it was");
        fuzz::Exigir(firma == FirmaArchivo, "a refused solution leaves the signature as it was");
        fuzz::Exigir(!mensajes->preguntas.empty(), "a refused solution says why");
        return 0;
    }
    preparado = false;
    fuzz::Exigir(HaySolucion == 1, "an accepted solution is the solution in memory");
    fuzz::Exigir(ComprobarOcupacion().empty(), "an accepted solution leaves the occupancy sound");
    fuzz::Exigir(ColocadasEnLaSemana(), "an accepted solution places sessions inside the week");
    fuzz::Exigir(AnillosCerrados(), "an accepted solution leaves every ring closed");
    fuzz::Exigir(NumTextosLibres >= 0 && NumTextosLibres <= MaxTextosLibres, "the free texts fit their array");
    fuzz::IdaYVuelta();
    return 0;
}
