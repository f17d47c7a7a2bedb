#include "principal/idiomas.h"

#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ArchivoIdioma()
{
    return archivos::Unir(CarpetaTrabajo, std::string(NombreIdioma) + ".IDI");
}

std::vector<std::string> ListaIdiomas(const std::string &carpeta)
{
    std::vector<std::string> idiomas;
    std::error_code ec;
    fs::directory_iterator it(carpeta.empty() ? fs::path(".") : fs::path(carpeta), ec);
    for (fs::directory_iterator fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        const std::string ext = archivos::Extension(nombre);
        if (texto::CompararSinMayusculas(ext, ".IDI") != 0 || !it->is_regular_file(ec)) continue;
        idiomas.push_back(texto::MinusculasUtf8(nombre.substr(0, nombre.size() - ext.size())));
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

void LeerTerminosImpresos()
{
    Traducir("SHorario", "Horario", TextoHorario);
    Traducir("SProfe", "Profesor", TextoProfesor);
    Traducir("SGrupo", "Grupo", TextoGrupo);
    Traducir("SAula", "Aula", TextoAula);
}

void LeerNombresDias()
{
    static const char *const claves[7] = {"SLunes",   "SMartes", "SMiercoles", "SJueves",
                                          "SViernes", "SSabado", "SDomingo"};
    static const char *const dias[7] = {"Lunes",   "Martes", "Miercoles", "Jueves",
                                        "Viernes", "Sabado", "Domingo"};
    for (int i = 0; i < 7; ++i) Traducir(claves[i], dias[i], NombresDias[i]);
}
