#pragma once
// A table of subject lines for the filter tests: "lineas.dbf" in `carpeta`, of a subject and a
// teacher, open and holding `filas` in that order.

#include "plataforma/tabla.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

inline ::testing::AssertionResult CrearTablaDeLineas(TTabla &t, const std::string &carpeta,
                                                     const std::vector<std::pair<const char *, const char *>> &filas)
{
    t.SetDatabaseName(carpeta);
    t.SetTableName("lineas.dbf");
    t.FieldDefs = {dbf::CampoTexto("ASIG", 4), dbf::CampoTexto("PROF", 4)};
    t.CreateTable();
    t.Open();
    for (const auto &[asig, prof] : filas) {
        if (!t.Append()) return ::testing::AssertionFailure() << "append of " << asig << "/" << prof << " failed";
        t.FieldByName("ASIG")->SetAsString(asig);
        t.FieldByName("PROF")->SetAsString(prof);
        if (!t.Post()) return ::testing::AssertionFailure() << "post of " << asig << "/" << prof << " failed";
    }
    return ::testing::AssertionSuccess();
}
