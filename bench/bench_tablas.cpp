// Times the table layer on a table shaped like "asig.dbf": create it, append and post every row
// through a cursor with a data-change handler, close, reopen, switch between three indexes and
// search keys. Usage: bench_tablas [rows] (10000 by default). Each step prints its time; posting
// and reopening must grow linearly with the rows (run it with twice the rows to compare).

#include "tabla_asig.h"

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
        const long avisos = LlenarAsig(t, filas);
        c.Paso("a\xC3\xB1" "adir y grabar cada fila", filas);
        if (avisos != 10L * filas) std::printf("aviso: %ld notificaciones de campo\n", avisos);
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
