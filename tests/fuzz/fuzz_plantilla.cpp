// Adding a group from a template. Promise: whatever one template table holds, the creation never
// stops on an error of the table layer; a template its check refuses makes the creation write
// nothing (the working tables keep their bytes) and say why; one it takes gives the group with
// a line for each subject of its list.

#include "entradas.h"
#include "fuzz_comun.h"

#include "intercambio/anadirgrupo.h"
#include "intercambio/plantillas.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/campo.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/config.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

MensajesGuionados *mensajes = nullptr;
std::vector<std::string> base, trabajo;
const std::vector<const char *> Trabajo = {"grup.DBF", "asig.dbf", "Nomasg.dbf"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    mensajes = &fuzz::IniciarPrograma();
    TDataMod &dm = fuzz::Modulo();
    VaciarDatos();
    fuzz::EscribirTablasPlantilla();
    dm.FijarCarpetaPlantilla(CarpetaPlantilla("ESO"));
    base = fuzz::LeerTablas(fuzz::TablasPlantilla());
    trabajo = fuzz::LeerTrabajo(Trabajo);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    mensajes->preguntas.clear();
    fuzz::PonerTrabajo(Trabajo, trabajo);
    fuzz::PonerEntrada(fuzz::TablasPlantilla(), base, fuzz::Bytes(datos, n));

    TDataMod &dm = fuzz::Modulo();
    const bool aceptada = !ComprobarPlantilla(dm.DatabasePlanti.Carpeta).Hay();
    int creado = 0, lineas = 0;
    try {
        GrupoDesdePlantilla g(dm);
        g.MostrarAsignaturas("ME1A", "ESO1", "ESO1");
        g.MoverTodoADerecha();
        lineas = g.ListaGrupo().RecordCount();
        creado = g.CrearGrupo({"M", "A", "ME1A", "ESO", "1"});
    } catch (const ErrorBaseDatos &) {
        fuzz::Fallo("the creation never stops on an error of the table layer");
    }
    if (!aceptada) {
        fuzz::Exigir(creado == 0, "a refused template creates nothing");
        fuzz::Exigir(fuzz::LeerTrabajo(Trabajo) == trabajo, "a refused template leaves the working tables as they were");
        fuzz::Exigir(!mensajes->preguntas.empty(), "a refused template says why");
        return 0;
    }
    fuzz::Exigir(creado == 1, "a template the check takes gives its group");
    fuzz::Exigir(fuzz::FilasTrabajo("grup.DBF") == 1, "the group is written once");
    fuzz::Exigir(fuzz::FilasTrabajo("asig.dbf") == lineas, "every subject of the list gets its line");
    return 0;
}
