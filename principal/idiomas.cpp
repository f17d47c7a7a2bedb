/*
 * Finds and installs the language files and builds their paths. ArchivosIdioma lists a folder's
 * *.IDI files. InstalarIdiomas hands each of them to CopiarSiFalta under both the .IDI and the
 * .INI name, and records the program folder for PrepararArchivoIdioma, which does the same for the
 * current language alone. ListaIdiomas offers the same files as lower-case names. The printed
 * terms and day names are read through Traducir.
 */
#include "principal/idiomas.h"

#include "motor/recursosgen.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The regular files "*.IDI" (the extension without regard to case) of a folder.
std::vector<fs::path> ArchivosIdioma(const std::string &carpeta)
{
    std::vector<fs::path> lista;
    std::error_code ec;
    // An empty folder name means the current directory, and any iterator error ends the loop, so
    // an unreadable folder gives an empty list.
    fs::directory_iterator it(carpeta.empty() ? fs::path(".") : fs::path(carpeta), ec);
    for (fs::directory_iterator fin; !ec && it != fin; it.increment(ec))
        if (texto::CompararSinMayusculas(it->path().extension().string(), ".IDI") == 0 && it->is_regular_file(ec))
            lista.push_back(it->path());
    return lista;
}

std::string CarpetaIdiomasEntregados;   // the program's folder, where the shipped files lie

// The shipped file and its reference copy, each under the name it is shipped with.
bool InstalarIdioma(const std::string &entregado, const std::string &carpetaTrabajo)
{
    const std::string idioma = archivos::NombreConExtension(archivos::CambiarExtension(entregado, ""));
    const bool archivo = CopiarSiFalta(entregado, archivos::Unir(carpetaTrabajo, idioma + ".IDI"));
    const bool original = CopiarSiFalta(entregado, archivos::Unir(carpetaTrabajo, idioma + ".INI"));
    // Both copies are tried before their results are combined, so a failed .IDI does not skip the
    // .INI.
    return archivo && original;
}

} // namespace

bool InstalarIdiomas(const std::string &carpetaPrograma, const std::string &carpetaTrabajo)
{
    CarpetaIdiomasEntregados = carpetaPrograma;
    bool bien = true;
    for (const fs::path &entregado : ArchivosIdioma(carpetaPrograma))
        bien &= InstalarIdioma(entregado.string(), carpetaTrabajo);
    return bien;
}

void PrepararArchivoIdioma()
{
    // Nothing is done until InstalarIdiomas has recorded the program folder.
    if (CarpetaIdiomasEntregados.empty()) return;
    const std::string entregado = RutaArchivoIdioma(CarpetaIdiomasEntregados, NombreIdioma);
    if (archivos::Existe(entregado)) InstalarIdioma(entregado, CarpetaTrabajo);
}

std::string ArchivoIdioma()
{
    return archivos::Unir(CarpetaTrabajo, std::string(NombreIdioma) + ".IDI");
}

std::vector<std::string> ListaIdiomas(const std::string &carpeta)
{
    std::vector<std::string> idiomas;
    for (const fs::path &archivo : ArchivosIdioma(carpeta))
        idiomas.push_back(texto::MinusculasUtf8(archivo.stem().string()));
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
    // Each day falls back to its Spanish name, from index 0 for Monday to index 6 for Sunday.
    for (int i = 0; i < 7; ++i) Traducir(claves[i], dias[i], NombresDias[i]);
}
