#pragma once
// The layout of a dBASE table written once as data: its file name, fields and indexes. A table is
// created from its schema, and code names its fields through the constants the schema is built
// from, so a field's name and width are declared in one place.

#include "plataforma/tabla.h"

#include <string>
#include <string_view>
#include <vector>

// One field. Types: 'C' character of `tamano` characters (cp1252), 'S' 16-bit whole number, 'I'
// 32-bit whole number, 'F' floating point, 'L' logical.
struct CampoTrabajo {
    std::string nombre;
    char tipo = 'C';
    int tamano = 0;                      // characters of a 'C' field; 0 for the others
};

// One index: named after its key field unless it is an expression index over character fields
// joined by '+'. Ascending unless `descendente`; never unique; case-sensitive.
struct IndiceTrabajo {
    std::string nombre;
    std::string campos;
    bool expresion = false;
    bool descendente = false;
};

struct EsquemaTabla {
    std::string archivo;                 // file name with extension, spelled as the program does
    std::vector<CampoTrabajo> campos;
    std::vector<IndiceTrabajo> indices;

    const CampoTrabajo *Campo(std::string_view nombre) const;   // null when missing
};

// The field and index definitions of the table layer for the schema.
dbf::DefCampo DefinicionDbf(const CampoTrabajo &c);
std::vector<DefIndice> IndicesDbf(const EsquemaTabla &e);

// Points the cursor at the schema's file in carpeta and gives it the schema's fields and indexes,
// ready for CreateTable. Nothing is written.
void PrepararTabla(TTabla &t, const std::string &carpeta, const EsquemaTabla &e);
