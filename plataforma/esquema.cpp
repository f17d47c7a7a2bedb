/*
 * Maps a table schema to the table layer's field and index definitions and loads them into a
 * cursor before creation.
 */
#include "plataforma/esquema.h"

#include "plataforma/texto.h"

const CampoTrabajo *EsquemaTabla::Campo(std::string_view nombre) const
{
    // Case-insensitive lookup; the first field with the name wins.
    for (const auto &c : campos)
        if (texto::CompararSinMayusculas(c.nombre, nombre) == 0) return &c;
    return nullptr;
}

dbf::DefCampo DefinicionDbf(const CampoTrabajo &c)
{
    switch (c.tipo) {
    case 'S': return dbf::CampoEntero16(c.nombre);
    case 'I': return dbf::CampoEntero32(c.nombre);
    case 'F': return dbf::CampoReal(c.nombre);
    case 'L': return dbf::CampoLogico(c.nombre);
    // 'C' and any unlisted type become a character field of tamano characters.
    default: return dbf::CampoTexto(c.nombre, c.tamano);
    }
}

std::vector<DefIndice> IndicesDbf(const EsquemaTabla &e)
{
    std::vector<DefIndice> v;
    for (const auto &i : e.indices) v.push_back({i.nombre, i.campos, i.expresion, i.descendente});
    return v;
}

void PrepararTabla(TTabla &t, const std::string &carpeta, const EsquemaTabla &e)
{
    t.SetDatabaseName(carpeta);
    t.SetTableName(e.archivo);
    // Cleared first so an earlier schema's fields do not remain on a reused cursor.
    t.FieldDefs.clear();
    for (const auto &c : e.campos) t.FieldDefs.push_back(DefinicionDbf(c));
    t.IndexDefs = IndicesDbf(e);
}
