// The table cursors over a dBASE file. Promise: a file the codec takes opens; its rows walk in
// file order and in the order of an index on each field (one whose name an index can hold),
// every value reads as text; a row
// appended and a row deleted through the cursor leave a file that reads again with one row more
// and one row less.

#include "fuzz_comun.h"

#include "plataforma/campo.h"
#include "plataforma/dbf.h"
#include "plataforma/tabla.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Walks the rows from the first; every value reads as text. The number of rows walked.
int Recorrer(TTabla &t)
{
    int filas = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        for (int c = 0; c < t.FieldCount(); ++c) t.Fields(c)->AsString();
        if (++filas > 1000000) fuzz::Fallo("a walk through the rows ends");
    }
    return filas;
}

int Vivos(const dbf::Tabla &t)
{
    int n = 0;
    for (const std::string &r : t.registros) n += r[0] != '*';
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string ruta = fuzz::Ruta("t.dbf");
    fuzz::Escribir(ruta, fuzz::Bytes(datos, n));
    dbf::Tabla leida;
    std::string error;
    if (!dbf::Leer(fuzz::Bytes(datos, n), leida, error)) return 0;
    const int vivos = Vivos(leida);

    TTabla t;
    t.SetDatabaseName(fuzz::Carpeta());
    t.SetTableName("t.dbf");
    try {
        t.Open();
    } catch (const ErrorBaseDatos &) {
        fuzz::Fallo("a file the codec takes opens");
    }
    fuzz::Exigir(t.RecordCount() == vivos, "every live record is a row");
    fuzz::Exigir(Recorrer(t) == vivos, "the walk in file order meets every row");
    for (int c = 0; c < t.FieldCount(); ++c) {
        try {
            t.SetIndexName(t.Fields(c)->FieldName());
        } catch (const ErrorBaseDatos &) {
            // A foreign name no index can name (blanks, ';' or '+' in it) is refused as an
            // error of use; the cursor keeps its order.
        }
        fuzz::Exigir(Recorrer(t) == vivos, "the walk in an index order meets every row");
    }
    t.SetIndexName("");

    // A copy of the first row appended (a value that does not fit its field is refused), and the
    // first row deleted.
    int esperados = vivos;
    if (vivos > 0 && t.FieldCount() > 0) {
        t.First();
        std::vector<std::string> valores;
        for (int c = 0; c < t.FieldCount(); ++c) valores.push_back(t.Fields(c)->AsString());
        t.Append();
        try {
            for (int c = 0; c < t.FieldCount(); ++c) t.Fields(c)->SetAsString(valores[static_cast<size_t>(c)]);
            if (t.Post()) ++esperados;
        } catch (const ErrorBaseDatos &) {
            t.Cancel();
        }
        t.First();
        if (t.Delete()) --esperados;
    }
    fuzz::Exigir(t.RecordCount() == esperados, "the rows count the append and the delete");
    t.Close();

    dbf::Tabla despues;
    fuzz::Exigir(dbf::LeerArchivo(ruta, despues, error), "the file still reads after posts in place");
    fuzz::Exigir(Vivos(despues) == esperados, "the file holds the rows posted");
    t.Open();
    fuzz::Exigir(t.RecordCount() == esperados, "the rows posted are there when the file opens again");
    t.Close();
    return 0;
}
