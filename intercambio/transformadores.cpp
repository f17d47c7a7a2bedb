/*
 * Holds the two lists of management systems the wizards offer, and the helpers that the program
 * and the converters share through Seltavio.ini and the interchange folder. Each ini helper opens
 * the file at RutaIniPrograma anew on every call, so a value a converter has written is read as it
 * stands then. BuscarTransformador vets a name and then tries the program's folder before the
 * converters folder. PrepararCarpetaIntercambio creates the interchange folder when it is missing
 * and refuses one that is not a directory owned by this user and closed to group and other
 * writers.
 */
#include "intercambio/transformadores.h"

#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/config.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every system either wizard offers.
constexpr TSistemaGestion Intercambio{"Archivos de intercambio Seltavio", nullptr, false};
// Captions stay cp1252 bytes written as escapes, matching the encoding the header gives for
// TSistemaGestion::texto.
constexpr TSistemaGestion Intercambio2001{"Archivos de intercambio Seltavio (a\xF1o 2001 y anteriores)", nullptr, false};
constexpr TSistemaGestion Organizador{"Organizador de grupos Seltavio", nullptr, false};
constexpr TSistemaGestion DGest{"DGest", nullptr, false};
constexpr TSistemaGestion Delphos{"Delphos", "TransDoviraDelphos", false};
constexpr TSistemaGestion Gescen{"Gescen", "TransDoviraValencia", false};
// Ies2000 is the only entry here whose converter runs in the folder it was found in.
constexpr TSistemaGestion Ies2000{"IES 2000", "DovirIES", true};
constexpr TSistemaGestion Saga{"Saga", "TransDoviraSaga", false};
constexpr TSistemaGestion Sauce{"Sauce", "TransDoviraSauce", false};
constexpr TSistemaGestion Seneca{"S\xE9neca", "TransDoviraSeneca", false};
constexpr TSistemaGestion Sice{"Sice", "TransDoviraSice", false};
constexpr TSistemaGestion Rayuela{"Rayuela", "TransDoviraRayuela", false};
constexpr TSistemaGestion Dae{"DAE", "TransDoviraDAE", false};
constexpr TSistemaGestion GestIB{"GestIB Web", "TransDoviraIB", false};
constexpr TSistemaGestion Educa{"Educa", "TransDoviraEduca", false};
constexpr TSistemaGestion Yedra{"Yedra", "TransDoviraYedra", false};

} // namespace

// The order is relied on: index 6 here is Ies2000, which is ItemImportarIes, and index 5 of
// SistemasExportar is Ies2000, which is ItemExportarIes. Moving an entry in either list shifts
// those items. Organizador appears only for import and Educa only for export.
const TSistemaGestion SistemasImportar[NumSistemasImportar] = {
    Intercambio, Intercambio2001, Organizador, DGest, Delphos, Gescen, Ies2000, Saga,
    Sauce,       Seneca,          Sice,        Rayuela, Dae,   GestIB, Yedra};

const TSistemaGestion SistemasExportar[NumSistemasExportar] = {
    Intercambio, Intercambio2001, DGest, Delphos, Gescen, Ies2000, Saga, Sauce,
    Seneca,      Sice,            Rayuela, Dae,   GestIB, Educa,   Yedra};

namespace {

constexpr char Seccion[] = "Transformadores";

// A folder named in the ini: a relative one lies under CarpetaTrabajo.
std::string Absoluta(const std::string &carpeta)
{
    // An unset key stays "" instead of becoming CarpetaTrabajo, so callers can still tell "no
    // folder" apart.
    if (carpeta.empty()) return carpeta;
    std::filesystem::path p(carpeta);
    // For example, "Conv/../Bin" under CarpetaTrabajo "/w" becomes "/w/Bin" after
    // lexically_normal.
    if (p.is_relative()) p = std::filesystem::path(CarpetaTrabajo) / p;
    return p.lexically_normal().string();
}

bool Ejecutable(const std::string &ruta)
{
    struct stat st {};
    // stat follows symbolic links, so a link to an executable regular file passes. access checks
    // execute permission for the real user id.
    return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(ruta.c_str(), X_OK) == 0;
}

void Avisar(const std::string &mensaje)
{
    CajaMensaje(mensaje, TituloAtencion, MB_OK | MB_ICONSTOP);
}

} // namespace

std::string RutaIniPrograma()
{
    return archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "Seltavio.ini"));
}

bool EscribirTransformado(int valor)
{
    ArchivoIni ini(RutaIniPrograma());
    return ini.EscribirEntero(Seccion, "Transformado", valor);
}

int LeerTransformado()
{
    ArchivoIni ini(RutaIniPrograma());
    return ini.LeerEntero(Seccion, "Transformado", 0);
}

std::string CarpetaTransformadores()
{
    ArchivoIni ini(RutaIniPrograma());
    return Absoluta(ini.LeerCadena(Seccion, "CarpetaTransformadores", ""));
}

std::string BuscarTransformador(const std::string &nombre, const std::string &carpetaPrograma)
{
    // Only a plain name of the tables above: nothing that could lead out of the folder.
    if (nombre.empty() || nombre.find_first_of("/\\") != std::string::npos || nombre[0] == '.')
        return {};
    // The program's folder is tried first, so a converter there wins over one of the same name in
    // the converters folder. An empty folder, whether from the argument or an unset key, is
    // skipped.
    for (const std::string &carpeta : {carpetaPrograma, CarpetaTransformadores()}) {
        if (carpeta.empty()) continue;
        const std::string ruta =
            archivos::BuscarSinMayusculas(archivos::Unir(Absoluta(carpeta), nombre));
        if (Ejecutable(ruta)) return ruta;
    }
    return {};
}

std::string PrepararCarpetaIntercambio()
{
    const std::string carpeta = CarpetaIntercambio();
    struct stat st {};
    // lstat does not follow a symbolic link, so a link standing at the path shows as a
    // non-directory and is refused by the check below.
    if (::lstat(carpeta.c_str(), &st) != 0) {
        // The folder is stat'ed again after mkdir so that the owner and mode checks below look at
        // what was actually created. The mode 0700 may be narrowed further by the umask.
        if (::mkdir(carpeta.c_str(), 0700) != 0 || ::lstat(carpeta.c_str(), &st) != 0) {
            Avisar(FormatearMensaje("SCarpetaIntercambioNoCreada",
                                    "No se puede crear la carpeta de intercambio %s.",
                                    texto::Utf8ACp1252(carpeta)));
            return {};
        }
    }
    // Tables read from the folder become the data set, and converters are told to use it: a
    // folder someone else could fill is not trusted.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        Avisar(FormatearMensaje("SCarpetaIntercambioInsegura",
                                "La carpeta de intercambio %s no es s\xF3lo de su usuario: otros "
                                "pueden escribir en ella. No se usa.",
                                texto::Utf8ACp1252(carpeta)));
        return {};
    }
    return carpeta;
}

void BorrarCatalogoMatIB(const std::string &carpeta)
{
    archivos::Borrar(archivos::Unir(carpeta, "MATIB.DBF"));
    archivos::Borrar(archivos::Unir(carpeta, "MATIB.MDX"));
}
