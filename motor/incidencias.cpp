/*
 * Keeps the incidents of a run in a file-local vector, one row per subject line, and copies them
 * into the incidents table once the run ends. VaciarIncidencias starts a run, AnotarIncidencia
 * adds rows, and EscribirIncidencias opens the table on its NASIG index and appends each row that
 * is not already keyed there.
 */
#include "motor/incidencias.h"

#include "motor/campos.h"
#include "plataforma/tabla.h"

namespace {

std::vector<TIncidencia> filas;

} // namespace

const EsquemaTabla &EsquemaIncidencias()
{
    static const EsquemaTabla e{
        "Inciden.dbf",
        {{campo::NASIG, 'I', 0}, {campo::TEXTO, 'C', static_cast<int>(LongitudTextoIncidencia)}},
        {{campo::NASIG, campo::NASIG}}};
    return e;
}

void VaciarIncidencias() { filas.clear(); }

// A linear scan keeps the first text noted for a line. A second note for the same linea is dropped
// and answers 0.
int AnotarIncidencia(int linea, const std::string &texto)
{
    for (const TIncidencia &f : filas)
        if (f.NASIG == linea) return 0;
    filas.push_back({linea, texto.substr(0, LongitudTextoIncidencia)});
    return 1;
}

const std::vector<TIncidencia> &FilasIncidencias() { return filas; }

void EscribirIncidencias(const std::string &carpeta)
{
    TTabla tabla;
    tabla.SetDatabaseName(carpeta);
    tabla.SetTableName(EsquemaIncidencias().archivo);
    tabla.SetIndexName(campo::NASIG);
    tabla.Open();
    for (const TIncidencia &f : filas) {
        // FindKey on the NASIG index skips lines the table already lists, so writing twice does
        // not duplicate rows.
        if (tabla.FindKey({std::to_string(f.NASIG)})) continue;
        tabla.Append();
        tabla.FieldByName(campo::NASIG)->SetAsInteger(f.NASIG);
        tabla.FieldByName(campo::TEXTO)->SetAsString(f.TEXTO);
        tabla.Post();
    }
    tabla.Close();
}
