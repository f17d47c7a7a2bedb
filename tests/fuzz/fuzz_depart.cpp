// The merge of the departments tool's tables. Promise: whatever AsigDeProf.dbf or Profe.dbf
// holds, the merge never stops on an error of the table layer; tables the check refuses leave the
// data set in memory and its flags as they were; tables it takes are merged.

#include "entradas.h"
#include "fuzz_comun.h"

#include "datos/departamentos.h"
#include "datos/intercambiodepart.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "principal/conjunto_prueba.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> base;
// The data set is loaded again only after a merge changed it.
bool preparado = false;

void Preparar()
{
    LlenarConjuntoPrueba();
    TDataMod &dm = fuzz::Modulo();
    CargarTablaProf();
    CargarTablaAsigDepart(dm.TablaAsigDepart);
    DatosModificados = DatosSinComprobar = 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarPrograma();
    fuzz::EscribirTablasDepart();
    base = fuzz::LeerTablas(fuzz::TablasDepart());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    if (!preparado) Preparar();
    preparado = true;
    fuzz::PonerEntrada(fuzz::TablasDepart(), base, fuzz::Bytes(datos, n));
    const std::string antes = InstantaneaModelo();
    int cuenta = -1;
    FalloImportacion f;
    try {
        f = FundirTablasDepart("LENGUA", fuzz::Modulo().TablaAsigDepart, cuenta);
    } catch (const ErrorBaseDatos &) {
        fuzz::Fallo("the merge never stops on an error of the table layer");
    }
    if (f.Hay()) {
        fuzz::Exigir(InstantaneaModelo() == antes, "refused tables leave the data set as it was");
        fuzz::Exigir(DatosModificados == 0 && DatosSinComprobar == 0, "refused tables leave the flags as they were");
        fuzz::Exigir(cuenta == 0, "refused tables match nothing");
        return 0;
    }
    fuzz::Exigir(cuenta >= 0, "the merge counts what it matched");
    if (InstantaneaModelo() != antes) preparado = false;
    return 0;
}
