#include "motor/incidencias.h"

#include "plataforma/tabla.h"

namespace {

std::vector<TIncidencia> filas;

} // namespace

void VaciarIncidencias() { filas.clear(); }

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
    tabla.SetTableName("Inciden.dbf");
    tabla.SetIndexName("NASIG");
    tabla.Open();
    for (const TIncidencia &f : filas) {
        if (tabla.FindKey({std::to_string(f.NASIG)})) continue;
        tabla.Append();
        tabla.FieldByName("NASIG")->SetAsInteger(f.NASIG);
        tabla.FieldByName("TEXTO")->SetAsString(f.TEXTO);
        tabla.Post();
    }
    tabla.Close();
}
