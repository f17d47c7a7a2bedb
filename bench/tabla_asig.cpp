#include "tabla_asig.h"

#include <cstdio>
#include <random>

namespace {

std::string Abrev(const char *prefijo, int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%d", prefijo, n);
    return buf;
}

} // namespace

void CrearAsig(const std::string &carpeta)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName("asig.dbf");
    t.FieldDefs = {dbf::CampoEntero16("N"),       dbf::CampoEntero16("N2"),     dbf::CampoEntero16("ID"),
                   dbf::CampoTexto("ASIG", 4),     dbf::CampoTexto("GRUP", 4),   dbf::CampoTexto("PROF", 4),
                   dbf::CampoTexto("AULA", 4),     dbf::CampoTexto("ACTIV", 4),  dbf::CampoTexto("NALUM", 4),
                   dbf::CampoTexto("NHORAS", 3),   dbf::CampoTexto("SESI", 28),  dbf::CampoTexto("TIPO", 1),
                   dbf::CampoTexto("NCON", 3),     dbf::CampoTexto("SESICON", 28), dbf::CampoTexto("NCONFLEX", 3),
                   dbf::CampoTexto("NIVELCON", 2), dbf::CampoTexto("EDIFICIO", 1), dbf::CampoTexto("PREF", 80),
                   dbf::CampoEntero16("PROFN"),    dbf::CampoEntero16("GRUPN"),  dbf::CampoEntero16("AULAN")};
    for (const char *i : {"N", "N2", "ID", "ASIG", "GRUP", "PROF", "AULA", "ACTIV", "NCON", "NCONFLEX",
                          "NIVELCON", "EDIFICIO", "PROFN", "GRUPN", "AULAN"})
        t.IndexDefs.push_back({i, i});
    t.CreateTable();
}

long LlenarAsig(TTabla &t, int filas)
{
    std::mt19937 azar(12345);
    long avisos = 0;
    t.OnDataChange = [&avisos](TTabla &x, TCampo *c) {
        if (c) avisos += x.FieldByName("ID")->AsInteger() >= 0;
    };
    for (int i = 0; i < filas; ++i) {
        t.Append();
        t.FieldByName("N")->SetAsInteger(i + 1);
        t.FieldByName("ID")->SetAsInteger(i);
        t.FieldByName("ASIG")->SetAsString(Abrev("A", static_cast<int>(azar() % 300)));
        t.FieldByName("GRUP")->SetAsString(Abrev("G", static_cast<int>(azar() % 200)));
        t.FieldByName("PROF")->SetAsString(Abrev("P", static_cast<int>(azar() % 400)));
        t.FieldByName("AULA")->SetAsString(Abrev("R", static_cast<int>(azar() % 150)));
        t.FieldByName("NHORAS")->SetAsString("4");
        t.FieldByName("SESI")->SetAsString("1.1.1.1");
        t.FieldByName("PREF")->SetAsString(std::string(80, '.'));
        t.FieldByName("PROFN")->SetAsInteger(static_cast<int>(azar() % 400) * 10);
        t.Post();
    }
    t.OnDataChange = nullptr;
    return avisos;
}
