// The comment file (.KOM) read beside a data set. Promise: whatever it holds, the data set still
// reads; every resource text stays terminated and every owner found is a real one; the data set
// then writes back, and what was written reads again and writes back the same bytes.

#include "fuzz_comun.h"

#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/conjunto_prueba.h"
#include "principal/ventana.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

MensajesGuionados *mensajes = nullptr;

bool DuenoValido(const TTextoRecurso &t)
{
    const int cuenta = t.Tipo == 'P' ? NumProfes : t.Tipo == 'G' ? NumGrupos : t.Tipo == 'A' ? NumAulas : -1;
    return cuenta < 0 || t.ID == NINGUNO || t.ID == INDETERMINADO || (t.ID >= 0 && t.ID < cuenta);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    mensajes = &fuzz::IniciarPrograma();
    LlenarConjuntoPrueba();
    fuzz::Exigir(EscribirArchivoDatos(fuzz::Ruta("base.dat").c_str()) == 1, "the base data set can be written");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    mensajes->preguntas.clear();
    fuzz::Escribir(fuzz::Ruta("base.KOM"), fuzz::Bytes(datos, n));
    const std::string base = fuzz::Ruta("base.dat");
    fuzz::Exigir(LeerArchivoDatos(base.c_str()) == 1, "a data set reads whatever its comment file holds");
    for (int i = 0; i < MaxGrupos + MaxProfes + MaxAulas + 2; ++i) {
        const TTextoRecurso &t = TextosRecurso[i];
        fuzz::Exigir(std::memchr(t.Texto, '\0', sizeof t.Texto) != nullptr, "a resource text stays terminated");
        fuzz::Exigir(DuenoValido(t), "a resource text belongs to a real resource or to none");
    }
    fuzz::IdaYVuelta();
    return 0;
}
