#include "plataforma/archivos.h"

#include "plataforma/texto.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string CarpetaTrabajo;

namespace archivos {

namespace {

size_t UltimoSeparador(const std::string &ruta)
{
    return ruta.find_last_of("/\\");
}

// The files beside ruta whose names differ from its last component only in letter case. Looked
// up even when the exact name exists, so a stale twin never outlives a write.
std::vector<std::string> Gemelos(const std::string &ruta)
{
    std::vector<std::string> r;
    const std::string carpeta = Carpeta(ruta);
    const std::string nombre = NombreConExtension(ruta);
    std::error_code ec;
    const fs::path dir = carpeta.empty() ? fs::path(".") : fs::path(carpeta);
    for (fs::directory_iterator it(dir, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n != nombre && texto::CompararSinMayusculasUtf8(n, nombre) == 0)
            r.push_back(carpeta.empty() ? n : Unir(carpeta, n));
    }
    return r;
}

} // namespace

std::string BuscarSinMayusculas(const std::string &ruta)
{
    std::error_code ec;
    if (ruta.empty() || fs::exists(ruta, ec)) return ruta;
    std::string carpeta = Carpeta(ruta);
    std::string nombre = NombreConExtension(ruta);
    fs::path dir = carpeta.empty() ? fs::path(".") : fs::path(carpeta);
    for (fs::directory_iterator it(dir, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (texto::CompararSinMayusculasUtf8(n, nombre) == 0)
            return carpeta.empty() ? n : Unir(carpeta, n);
    }
    return ruta;
}

bool Existe(const std::string &ruta)
{
    std::error_code ec;
    return fs::exists(BuscarSinMayusculas(ruta), ec);
}

bool LeerTodo(const std::string &ruta, std::string &contenido)
{
    std::ifstream f(BuscarSinMayusculas(ruta), std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    contenido = ss.str();
    return !f.bad();
}

bool EscribirTodo(const std::string &ruta, std::string_view contenido, bool *abierto)
{
    std::string temporal = ruta + ".tmp~";
    if (abierto) *abierto = false;
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        if (abierto) *abierto = true;
        f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
        f.flush();
        if (f) f.close();
        if (!f) {
            if (f.is_open()) f.close();
            std::remove(temporal.c_str());
            return false;
        }
    }
    // Drop case twins, then put the new file in place.
    std::error_code ec;
    for (const std::string &gemelo : Gemelos(ruta)) fs::remove(gemelo, ec);
    fs::rename(temporal, ruta, ec);
    if (ec) {
        fs::remove(temporal, ec);
        return false;
    }
    return true;
}

bool Borrar(const std::string &ruta)
{
    std::error_code ec;
    for (int i = 0; i < 16; ++i) {
        std::string r = BuscarSinMayusculas(ruta);
        if (!fs::exists(r, ec)) return true;
        if (!fs::remove(r, ec)) return false;
    }
    return !fs::exists(BuscarSinMayusculas(ruta), ec);
}

std::string Carpeta(const std::string &ruta)
{
    size_t p = UltimoSeparador(ruta);
    if (p == std::string::npos) return "";
    if (p == 0) return ruta.substr(0, 1);
    return ruta.substr(0, p);
}

std::string NombreConExtension(const std::string &ruta)
{
    size_t p = UltimoSeparador(ruta);
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string Extension(const std::string &ruta)
{
    std::string n = NombreConExtension(ruta);
    size_t p = n.rfind('.');
    return p == std::string::npos ? "" : n.substr(p);
}

std::string CambiarExtension(const std::string &ruta, const std::string &ext)
{
    std::string n = NombreConExtension(ruta);
    size_t p = n.rfind('.');
    std::string base = ruta.substr(0, ruta.size() - n.size()) + (p == std::string::npos ? n : n.substr(0, p));
    return base + ext;
}

std::string Unir(const std::string &carpeta, const std::string &nombre)
{
    if (carpeta.empty()) return nombre;
    char u = carpeta.back();
    if (u == '/' || u == '\\') return carpeta + nombre;
    return carpeta + "/" + nombre;
}

} // namespace archivos
