#include "principal/tablasleidas.h"

#include "motor/modelo.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"

#include <string>

namespace {

// Opens a working table with its one key field as the index; false when it cannot be opened.
bool AbrirTabla(TTabla &t, const char *nombre, const char *campo)
{
    t.SetDatabaseName(CarpetaTrabajo);
    t.SetTableName(nombre);
    if (!t.Exists()) return false;
    try {
        t.Open();
        t.SetIndexName(campo);
    } catch (const ErrorBaseDatos &) {
        return false;
    }
    return true;
}

// Adds `valor` to field `campo` when no row holds it yet.
void AnadirSiFalta(TTabla &t, const char *campo, const std::string &valor)
{
    if (t.FindKey({valor})) return;
    if (!t.Append()) return;
    t.FieldByName(campo)->SetAsString(valor);
    t.Post();
}

} // namespace

void RellenarTablaDepart(bool guionSiVacia)
{
    TTabla t;
    if (!AbrirTabla(t, "Depart.dbf", campo::DEP)) return;
    try {
        for (int i = 0; i < NumProfes; ++i)
            if (Profes[i].ID != NINGUNO) AnadirSiFalta(t, campo::DEP, Profes[i].DEPART);
        if (guionSiVacia && t.IsEmpty()) AnadirSiFalta(t, campo::DEP, "-");
    } catch (const ErrorBaseDatos &) {
        // A table of another layout: it keeps what it had.
    }
    t.Close();
}

void RellenarTablaTextosCelda()
{
    TTabla t;
    if (!AbrirTabla(t, "textocel.dbf", campo::TEXTO)) return;
    try {
        for (int i = 0; i < NumTextosLibres; ++i) {
            const TTextoLibre &x = TextosLibres[i];
            if (x.Inicio == LIBRE) continue;
            for (const char *linea : x.Texto)
                if (linea[0]) AnadirSiFalta(t, campo::TEXTO, linea);
        }
    } catch (const ErrorBaseDatos &) {
    }
    t.Close();
}
