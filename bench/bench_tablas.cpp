// Times the table layer on a table shaped like "asig.dbf": create it, append and post every row
// through a cursor with a data-change handler, close, reopen, switch between three indexes and
// search keys. Usage: bench_tablas [rows] (10000 by default). Each step prints its time; posting
// and reopening must grow linearly with the rows (run it with twice the rows to compare).

#include "plataforma/tabla.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using Reloj = std::chrono::steady_clock;

class Cronometro {
public:
    void Paso(const char *nombre, int filas)
    {
        auto ahora = Reloj::now();
        double ms = std::chrono::duration<double, std::milli>(ahora - inicio_).count();
        std::printf("%-34s %10.1f ms", nombre, ms);
        if (filas > 0) std::printf("   %8.2f us/fila", 1000.0 * ms / filas);
        std::printf("\n");
        inicio_ = Reloj::now();
    }

private:
    Reloj::time_point inicio_ = Reloj::now();
};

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

std::string Abrev(const char *prefijo, int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%d", prefijo, n);
    return buf;
}

void Llenar(TTabla &t, int filas)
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
    if (avisos != 10L * filas) std::printf("aviso: %ld notificaciones de campo\n", avisos);
}

} // namespace

int main(int argc, char **argv)
{
    int filas = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (filas < 1 || filas > 29000) {
        std::fprintf(stderr, "uso: bench_tablas [filas 1..29000]\n");
        return 2;
    }
    std::string plantilla = (std::filesystem::temp_directory_path() / "seltavio-bench-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) return 1;
    const std::string carpeta = plantilla;
    std::printf("%d filas en %s\n", filas, carpeta.c_str());

    Cronometro c;
    CrearAsig(carpeta);
    c.Paso("crear la tabla", 0);
    {
        TTabla t;
        t.SetDatabaseName(carpeta);
        t.SetTableName("Asig");
        t.SetIndexName("N");
        t.Open();
        c.Paso("abrir vac\xC3\xAD" "a", 0);
        Llenar(t, filas);
        c.Paso("a\xC3\xB1" "adir y grabar cada fila", filas);
        t.Close();
        c.Paso("cerrar", 0);
        t.Open();
        c.Paso("reabrir (lee el archivo)", filas);
        for (const char *indice : {"ASIG", "PROF", "N"}) {
            t.SetIndexName(indice);
            t.First();
            std::string paso = std::string("cambiar al \xC3\xADndice ") + indice;
            c.Paso(paso.c_str(), filas);
        }
        for (const char *indice : {"ASIG", "PROF", "N"}) t.SetIndexName(indice);
        c.Paso("tres cambios m\xC3\xA1s (ya construidos)", 0);
        std::mt19937 azar(6789);
        int hallados = 0;
        for (int i = 0; i < 10000; ++i) hallados += t.FindKey({std::to_string(1 + azar() % filas)});
        c.Paso("FindKey x 10000", 10000);
        if (hallados != 10000) std::printf("aviso: %d claves halladas\n", hallados);
        t.Close();
    }
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
    return 0;
}
