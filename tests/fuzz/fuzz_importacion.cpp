// The import's checks and routines over the interchange tables (DTEMP) and the program's own
// tables (Import). Promise: whatever one table holds, the checks never stop on an error; what
// they take imports without an error of the table layer and fits the engine arrays; what they
// refuse is named (table, and row and field when they apply) and nothing is written.

#include "entradas.h"
#include "fuzz_comun.h"

#include "intercambio/importacion.h"
#include "intercambio/tablasintercambio.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/campo.h"
#include "plataforma/tabla.h"
#include "principal/config.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> base, trabajo;
const std::vector<const char *> Trabajo = {"Nomasg.dbf", "grup.DBF", "prof.dbf", "aula.DBF", "asig.dbf"};
const int Capacidad[] = {MaxNomAsig, MaxGrupos, MaxProfes, MaxAulas, MaxLineasAsig};

// One import: its check, and when the check takes the tables, its routine.
void Importar(const std::function<FalloImportacion()> &comprobar, const std::function<void()> &importar)
{
    fuzz::PonerTrabajo(Trabajo, trabajo);
    FalloImportacion f;
    try {
        f = comprobar();
    } catch (const ErrorBaseDatos &) {
        fuzz::Fallo("a check never stops on an error of the table layer");
    }
    if (f.Hay()) {
        fuzz::Exigir(!TextoFallo(f).empty(), "a refusal says why");
        fuzz::Exigir(fuzz::LeerTrabajo(Trabajo) == trabajo, "a check writes nothing");
        return;
    }
    try {
        importar();
    } catch (const ErrorBaseDatos &) {
        fuzz::Fallo("tables the check takes import without an error of the table layer");
    }
    for (size_t i = 0; i < trabajo.size(); ++i)
        fuzz::Exigir(fuzz::FilasTrabajo(Trabajo[i]) <= Capacidad[i], "what is imported fits the engine arrays");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarPrograma();
    fuzz::EscribirTablasImportacion();
    base = fuzz::LeerTablas(fuzz::TablasImportacion());
    trabajo = fuzz::LeerTrabajo(Trabajo);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const int k = fuzz::PonerEntrada(fuzz::TablasImportacion(), base, fuzz::Bytes(datos, n));
    if (k < 0) return 0;
    const std::string dtemp = archivos::Unir(CarpetaTrabajo, "DTEMP");
    const std::string import = archivos::Unir(CarpetaTrabajo, "Import");
    if (k <= 5)
        Importar([&] { return ComprobarTablasGestion(dtemp); },
                 [&] {
                     ImportarCatalogos(dtemp);
                     ImportarAsigt(dtemp);
                     ImportarDiasHoras(dtemp);
                 });
    if (k <= 3 || (k >= 6 && k <= 8))
        Importar([&] { return ComprobarTablasGrupos(dtemp); }, [&] { ImportarGrupos(dtemp); });
    if (k >= 9) Importar([&] { return ComprobarTablasPropias(import); }, [&] { ImportarPropias(import); });
    return 0;
}
