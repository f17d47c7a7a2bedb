#pragma once
// File helpers shared by every reader and writer. Names the program gives to files are found
// without regard to letter case (the same table is spelled "grup.DBF" and "grup.dbf"), and a file
// written replaces any twin whose name differs only in case. Paths are the bytes the filesystem
// uses (UTF-8), and letter case is folded for accented letters too ("AÑO.DAT" is "año.dat").

#include <string>
#include <string_view>

// The working folder: the current directory at start-up.
extern std::string CarpetaTrabajo;

namespace archivos {

// The existing file whose name matches the last component of `ruta` without regard to case, in
// the folder `ruta` names (itself matched as given). When the exact name exists, or nothing
// matches, `ruta` comes back unchanged.
std::string BuscarSinMayusculas(const std::string &ruta);

bool Existe(const std::string &ruta);   // case-insensitive, as above

// Whole file as bytes; false when it cannot be read.
bool LeerTodo(const std::string &ruta, std::string &contenido);

// What a write does with the files beside it whose names differ only in letter case: the
// program's own files (tables, settings) are one file however spelled, and their twins are
// removed; a file the user names (a data set, an export) is the exact name only, and a twin is
// another user's file, left alone.
enum class Gemelos { Quitar, Conservar };

// Writes the whole file through a temporary beside it, renamed over the target only once every
// byte is on disk, so a failed write leaves the old file whole. The temporary is always a new
// file (never a link or a file that was there), so nothing but the target is written. False when
// the file cannot be written; `abierto`, when given, tells whether the temporary could be made at
// all (a folder that does not exist or takes no files) or the writing itself failed.
bool EscribirTodo(const std::string &ruta, std::string_view contenido, bool *abierto = nullptr,
                  Gemelos gemelos = Gemelos::Quitar);

// The two steps of EscribirTodo, for a writer of several files that must all be written before
// any takes its name. EscribirTemporal writes a new temporary beside `ruta` (named in `temporal`)
// and syncs it; on failure nothing is left. PonerTemporal renames it onto `ruta`; on failure the
// temporary is removed and `ruta` is as it was.
bool EscribirTemporal(const std::string &ruta, std::string_view contenido, std::string &temporal,
                      bool *abierto = nullptr);
bool PonerTemporal(const std::string &temporal, const std::string &ruta, Gemelos gemelos);

// Removes the file and its case twins; true when none is left.
bool Borrar(const std::string &ruta);

// Path pieces, as the Windows run-time splits them (both '/' and '\\' separate folders).
std::string Carpeta(const std::string &ruta);            // with no trailing separator
std::string NombreConExtension(const std::string &ruta);
std::string Extension(const std::string &ruta);          // with its dot, "" when none
std::string CambiarExtension(const std::string &ruta, const std::string &ext);  // ext with dot
std::string Unir(const std::string &carpeta, const std::string &nombre);

} // namespace archivos
