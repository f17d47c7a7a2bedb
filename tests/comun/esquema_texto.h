#pragma once
// A table schema as one line of text, to pin a layout in a test and show where it differs:
// "NAME:T" per field (with the width of a character field: "ABREV:C4"), then '|' and the indexes
// ("NAME" or "NAME=EXPRESSION", "(e)" for an expression index, "(d)" for a descending one).

#include "plataforma/esquema.h"

#include <string>

inline std::string EsquemaEnTexto(const EsquemaTabla &e)
{
    std::string s;
    for (const CampoTrabajo &c : e.campos) {
        if (!s.empty()) s += ' ';
        s += c.nombre + ':' + c.tipo;
        if (c.tipo == 'C') s += std::to_string(c.tamano);
    }
    s += " |";
    for (const IndiceTrabajo &i : e.indices) {
        s += ' ' + i.nombre;
        if (i.campos != i.nombre) s += '=' + i.campos;
        if (i.expresion) s += "(e)";
        if (i.descendente) s += "(d)";
    }
    return s;
}
