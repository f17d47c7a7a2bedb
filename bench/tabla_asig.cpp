/*
 * Creates the benchmark's asig.dbf table from the program's schema and fills it through an open
 * table with rows drawn from a fixed seed, so every run appends the same rows and hears the same
 * notices.
 */
#include "tabla_asig.h"

#include "principal/tablastrabajo.h"

#include <cstdio>
#include <random>

namespace {

std::string Abrev(const char *prefijo, int n)
{
    // The widest text made here, such as "A299" from prefix "A" and n 299, fits the eight bytes;
    // snprintf would cut anything longer.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%d", prefijo, n);
    return buf;
}

} // namespace

void CrearAsig(const std::string &carpeta)
{
    TTabla t;
    PrepararTabla(t, carpeta, *BuscarEsquema("asig.dbf"));
    t.CreateTable();
}

long LlenarAsig(TTabla &t, int filas)
{
    // Fixed seed: the sequence of abbreviations and PROFN values is identical on every call.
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
    // The handler captures the local count by reference, so it is removed before returning.
    t.OnDataChange = nullptr;
    return avisos;
}
