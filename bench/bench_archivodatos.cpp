// Times the data-set file at full capacity: every table filled to its capacity (2000 subject
// names, 1000 groups, teachers and rooms, 10000 lines, 20000 sessions, 3000 free texts, 500
// connection grids), written, read back and written again; the two files must be equal. Then
// the refusal of what is not a data set: a named pipe, a link to /dev/zero, 150 MB of other
// bytes, and a data set with 150 MB more than its header's counts hold; each must be refused
// at once, with the data set in memory kept.
// Usage: bench_archivodatos. Each step prints its time.

#include "bench/medida.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Reloj = std::chrono::steady_clock;

void Paso(const char *nombre, Reloj::time_point &inicio)
{
    auto ahora = Reloj::now();
    std::printf("%-28s %10.1f ms\n", nombre,
                std::chrono::duration<double, std::milli>(ahora - inicio).count());
    inicio = Reloj::now();
}

void Abrev(char *destino, const char *prefijo, int i)
{
    std::snprintf(destino, 5, "%s%d", prefijo, i % 1000);
}

void Llenar()
{
    NumDias = 5;
    NumHoras = 8;
    for (int i = 0; i < MaxNomAsig; ++i) {
        NomAsigs[i].ID = i;
        Abrev(NomAsigs[i].ABREV, "A", i);
    }
    NumNomAsig = MaxNomAsig;
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int i = 0; i < 1000; ++i) {
            arr[i].ID = i;
            Abrev(arr[i].ABREV, arr == Grupos ? "G" : arr == Profes ? "P" : "R", i);
            std::strcpy(arr[i].DEPART, "DEP");
        }
    NumGrupos = NumProfes = NumAulas = 1000;
    for (int i = 0; i < MaxLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        l.ID = i;
        Abrev(l.AULA, "R", i);
        l.IdAula = i % 1000;
        std::strcpy(l.NHORAS, "2");
        l.NCON = static_cast<short>(i < 5000 ? i / 10 + 1 : NINGUNO);
    }
    NumLineasAsig = MaxLineasAsig;
    const int ancho = NumDias * NumHoras;
    for (int n = 1; n <= 500; ++n) {
        TBloqueConex &b = BloquesConex[n];
        b.NumFilas = 10;
        b.NumColumnas = ancho;
        b.Celdas = new TCeldaConex[11 * ancho + 1]();
        for (int i = 0; i < 11 * ancho + 1; ++i) b.Celdas[i].Linea = NINGUNO;
        for (int f = 0; f < 10; ++f) b.Celdas[f * ancho + n % ancho].Linea = (n - 1) * 10 + f;
    }
    for (int k = 0; k < MaxSesiones; ++k) {
        TSesion &s = Sesiones[k];
        s.Linea = k / 2;
        s.Grupo = s.Profe = s.Aula = (k / 2) % 1000;
        s.Siguiente = k;
        s.Longitud = 2;
        s.Inicio = (k % 3 == 0) ? (k % (ancho)) * 2 : LIBRE;
    }
    UltimaSesion = MaxSesiones - 1;
    for (int i = 0; i < MaxTextosLibres; ++i) {
        TextosLibres[i].Inicio = static_cast<short>(i % 80);
        std::strcpy(TextosLibres[i].Texto[0], "texto");
    }
}

std::string Leer(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Each file that is not a data set refused, timed, with the bytes read; false when one is read.
bool Rechazos(const std::string &carpeta, const std::string &bueno)
{
    namespace fs = std::filesystem;
    const std::string tuberia = carpeta + "/tuberia.dat", cero = carpeta + "/cero.dat",
                      otros = carpeta + "/otros.dat", sobra = carpeta + "/sobra.dat";
    constexpr std::uintmax_t Grande = 150u << 20;
    std::error_code ec;
    bool hechos = ::mkfifo(tuberia.c_str(), 0600) == 0;
    fs::create_symlink("/dev/zero", cero, ec);
    hechos = hechos && !ec;
    { std::ofstream(otros, std::ios::binary) << "PK\x03\x04 otra cosa"; }
    fs::resize_file(otros, Grande, ec);
    hechos = hechos && !ec;
    fs::copy_file(bueno, sobra, ec);
    hechos = hechos && !ec;
    fs::resize_file(sobra, fs::file_size(bueno) + Grande, ec);
    if (!hechos || ec) return false;
    bool bien = true;
    for (const std::string &r : {tuberia, cero, otros, sobra}) {
        const long long antes = medida::BytesLeidos();
        auto t = Reloj::now();
        const int leido = LeerArchivoDatos(r.c_str());
        char nombre[40];
        std::snprintf(nombre, sizeof nombre, "rechazar %s", fs::path(r).filename().c_str());
        std::printf("%-28s %10.1f ms, %lld bytes leidos%s\n", nombre,
                    std::chrono::duration<double, std::milli>(Reloj::now() - t).count(),
                    medida::BytesLeidos() - antes, leido ? ", LEIDO" : "");
        bien = bien && !leido;
    }
    return bien;
}

} // namespace

int main()
{
    std::string plantilla = (std::filesystem::temp_directory_path() / "bench-dat-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) return 1;
    CarpetaTrabajo = plantilla;
    if (!ReservarMemoria()) return 1;
    Llenar();
    std::string a = plantilla + "/grande.dat", b = plantilla + "/copia.dat";
    auto t = Reloj::now();
    if (!EscribirArchivoDatos(a.c_str())) return 1;
    Paso("escribir", t);
    if (!LeerArchivoDatos(a.c_str())) return 1;
    Paso("leer", t);
    if (!EscribirArchivoDatos(b.c_str())) return 1;
    Paso("escribir de nuevo", t);
    bool iguales = Leer(a) == Leer(b);
    std::printf("%-28s %10zu bytes, %s\n", "archivo", Leer(a).size(), iguales ? "iguales" : "DISTINTOS");
    const bool rechazados = Rechazos(plantilla, a);
    LiberarMemoria();
    const bool bien = iguales && rechazados;
    if (!bien) std::printf("kept in %s\n", plantilla.c_str()); else std::filesystem::remove_all(plantilla);
    return bien ? 0 : 1;
}
