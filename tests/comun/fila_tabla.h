#pragma once
// A row written straight into a table file, as another program would leave it.

#include "plataforma/campo.h"
#include "plataforma/tabla.h"

#include <string>
#include <utility>
#include <vector>

using ValoresFila = std::vector<std::pair<const char *, std::string>>;

// Appends and posts a row of texts to the table `tabla` of `carpeta`, through a cursor of its
// own (no data-module events).
inline void EscribirFila(const std::string &carpeta, const char *tabla, const ValoresFila &v)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(tabla);
    t.Open();
    t.Append();
    for (const auto &[c, x] : v) t.FieldByName(c)->SetAsString(x);
    t.Post();
}
