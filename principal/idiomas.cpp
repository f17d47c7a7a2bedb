#include "principal/idiomas.h"

#include "plataforma/archivos.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> ListaIdiomas(const std::string &carpeta)
{
    std::vector<std::string> idiomas;
    std::error_code ec;
    fs::directory_iterator it(carpeta.empty() ? fs::path(".") : fs::path(carpeta), ec);
    for (fs::directory_iterator fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        const std::string ext = archivos::Extension(nombre);
        if (texto::CompararSinMayusculas(ext, ".IDI") != 0 || !it->is_regular_file(ec)) continue;
        idiomas.push_back(texto::MinusculasCp1252(nombre.substr(0, nombre.size() - ext.size())));
    }
    std::sort(idiomas.begin(), idiomas.end());
    return idiomas;
}

std::string RutaArchivoIdioma(const std::string &carpeta, const std::string &idioma)
{
    return archivos::BuscarSinMayusculas(archivos::Unir(carpeta, idioma + ".IDI"));
}

std::string RutaIdiomaOriginal(const std::string &carpeta, const std::string &idioma)
{
    return archivos::BuscarSinMayusculas(archivos::Unir(carpeta, idioma + ".INI"));
}
