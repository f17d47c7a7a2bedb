#pragma once
// An imported teachers table that lacks fields its store reads (NOMBRE, MAXHDIA, ...): the store
// of the data frame's import mode fails on it with a table error.

#include "plataforma/tabla.h"

#include <string>

inline void CrearProfesSinCampos(const std::string &carpeta)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName("prof.dbf");
    t.FieldDefs = {{"N", 'N', 6}, {"ID", 'N', 6}, {"ABREV", 'C', 4}};
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName("ID")->SetAsInteger(0);
    t.FieldByName("ABREV")->SetAsString("ANA");
    t.Post();
}
