// The dBASE codec. Promise: a file image is refused with a reason or taken apart within its
// bounds; what is taken apart composes into an image that reads again to the same layout and
// records (those flagged deleted are left out), and composes again to the same bytes.

#include "fuzz_comun.h"

#include "plataforma/dbf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

bool MismosCampos(const dbf::Estructura &a, const dbf::Estructura &b)
{
    if (a.campos.size() != b.campos.size() || a.desplazamientos != b.desplazamientos ||
        a.longitudRegistro != b.longitudRegistro)
        return false;
    for (size_t i = 0; i < a.campos.size(); ++i) {
        const dbf::DefCampo &x = a.campos[i], &y = b.campos[i];
        if (x.nombre != y.nombre || x.tipo != y.tipo || x.tamano != y.tamano || x.decimales != y.decimales)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    dbf::Tabla t;
    std::string error;
    if (!dbf::Leer(fuzz::Bytes(datos, n), t, error)) {
        fuzz::Exigir(!error.empty(), "a refused image says why");
        return 0;
    }
    for (const std::string &r : t.registros)
        fuzz::Exigir(static_cast<int>(r.size()) == t.estructura.longitudRegistro, "every record has the record length");
    std::vector<std::string> vivos;
    for (const std::string &r : t.registros)
        if (r.empty() || r[0] != '*') vivos.push_back(r);
    // Every value reads within the record.
    for (const std::string &r : vivos)
        for (int c = 0; c < static_cast<int>(t.estructura.campos.size()); ++c) {
            double v;
            bool b;
            dbf::LeerTexto(t.estructura, c, r);
            dbf::LeerNumero(t.estructura, c, r, v);
            dbf::LeerLogico(t.estructura, c, r, b);
        }

    const std::string ida = dbf::Componer(t.estructura, t.registros);
    dbf::Tabla otra;
    fuzz::Exigir(dbf::Leer(ida, otra, error), "a composed image reads again");
    fuzz::Exigir(MismosCampos(t.estructura, otra.estructura), "the layout reads back the same");
    fuzz::Exigir(otra.registros == vivos, "the records read back the same");
    fuzz::Exigir(dbf::Componer(otra.estructura, otra.registros) == ida, "an image composes back to the same bytes");
    return 0;
}
