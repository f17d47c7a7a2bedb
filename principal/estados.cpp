/*
 * Finds a data set's saved states by scanning its folder. NumeroDeEstado takes a file name only
 * when its base matches the data set's name without regard to case and its extension is ".K" plus
 * two digits from 1 to 99. SiguienteEstado and BorrarEstados work from the sorted list
 * ListarEstados builds. LineaEstado turns a state into a line of the list, and NumeroDeLinea reads
 * the number back from it.
 */
#include "principal/estados.h"

#include "plataforma/archivos.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The state number of a file name "<nombre>.Knn", or 0 when the name is not one of the data
// set's states.
int NumeroDeEstado(const std::string &archivo, const std::string &nombre)
{
    // The extension keeps its dot, so ".K07" has four characters; "Curso.k07" gives base "Curso"
    // and state 7, while "Curso.K00" gives 0.
    const std::string ext = archivos::Extension(archivo);
    const std::string base = archivo.substr(0, archivo.size() - ext.size());
    if (ext.size() != 4 || (ext[1] != 'K' && ext[1] != 'k')) return 0;
    if (texto::CompararSinMayusculasUtf8(base, nombre) != 0) return 0;
    const char a = ext[2], b = ext[3];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    const int n = (a - '0') * 10 + (b - '0');
    return n >= 1 && n <= MaxEstados ? n : 0;
}

std::time_t FechaArchivo(const fs::path &ruta)
{
    std::error_code ec;
    auto t = fs::last_write_time(ruta, ec);
    // A file whose time cannot be read gets the date 0.
    if (ec) return 0;
    auto sistema = std::chrono::file_clock::to_sys(t);
    return std::chrono::system_clock::to_time_t(sistema);
}

} // namespace

std::string RutaEstado(const std::string &carpeta, const std::string &nombre, int n)
{
    char ext[8];
    std::snprintf(ext, sizeof ext, ".K%02d", n);
    return archivos::Unir(carpeta, nombre + ext);
}

bool ListarEstados(const std::string &carpeta, const std::string &nombre,
                   std::vector<TEstadoGuardado> &estados)
{
    estados.clear();
    std::error_code ec;
    // An empty folder means the current directory.
    fs::directory_iterator it(carpeta.empty() ? fs::path(".") : fs::path(carpeta), ec);
    if (ec) return false;
    // An error while advancing ends the scan; the states found so far are kept and the call still
    // returns true.
    for (fs::directory_iterator fin; it != fin; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        const int n = NumeroDeEstado(it->path().filename().string(), nombre);
        if (n > 0) estados.push_back({n, it->path().string(), FechaArchivo(it->path())});
    }
    // The folder lists its files in an order of its own.
    std::sort(estados.begin(), estados.end(), [](const TEstadoGuardado &a, const TEstadoGuardado &b) {
        return a.Numero != b.Numero ? a.Numero < b.Numero : a.Ruta < b.Ruta;
    });
    return true;
}

int SiguienteEstado(const std::string &carpeta, const std::string &nombre)
{
    std::vector<TEstadoGuardado> estados;
    if (!ListarEstados(carpeta, nombre, estados)) return -1;
    // NumeroDeEstado only yields 1..99, so every number indexes this array.
    bool usado[MaxEstados + 1] = {};
    for (const auto &e : estados) usado[e.Numero] = true;
    for (int n = 1; n <= MaxEstados; ++n)
        if (!usado[n]) return n;
    return 0;
}

std::string LineaEstado(const TEstadoGuardado &e)
{
    char fecha[40] = "";
    std::tm local{};
    // When local time cannot be found the date is left empty and only the number shows.
    if (localtime_r(&e.Fecha, &local)) std::strftime(fecha, sizeof fecha, "%Y-%m-%d  %H:%M:%S", &local);
    char linea[64];
    std::snprintf(linea, sizeof linea, "%02d   %s", e.Numero, fecha);
    return linea;
}

int NumeroDeLinea(const std::string &linea)
{
    // "07   ..." gives 7; "00" gives 0, which BorrarEstados ignores.
    if (linea.size() < 2 || linea[0] < '0' || linea[0] > '9' || linea[1] < '0' || linea[1] > '9')
        return 0;
    return (linea[0] - '0') * 10 + (linea[1] - '0');
}

void BorrarEstados(const std::string &carpeta, const std::string &nombre, int n)
{
    std::error_code ec;
    if (n > 0) {
        // The state as the listing finds it, whatever the case of its name.
        std::vector<TEstadoGuardado> estados;
        ListarEstados(carpeta, nombre, estados);
        for (const auto &e : estados)
            if (e.Numero == n) fs::remove(e.Ruta, ec);
        return;
    }
    // Any other n, zero or below -1, deletes nothing.
    if (n != -1) return;
    // A pass where no removal succeeds ends the loop, so a file that cannot be deleted stops it.
    for (bool borrado = true; borrado;) {
        borrado = false;
        std::vector<TEstadoGuardado> estados;
        if (!ListarEstados(carpeta, nombre, estados)) return;
        for (const auto &e : estados)
            if (fs::remove(e.Ruta, ec)) borrado = true;
    }
}
