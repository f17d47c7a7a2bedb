#pragma once
// The reader of data-set files of versions 'H' to 'L': the whole file is parsed and checked into
// a staging copy, and the engine store changes only once the file has been read to its end.

#include <string>
#include <string_view>

namespace lectura {

// A stop box with the title TituloAtencion.
void Avisar(const char *clave, const char *defecto);

// The format version of a data-set file from its signature: '2'..'L', or 0 when the signature is
// not one of ours (its first eight characters, without regard to case, or a version out of range).
char VersionDe(std::string_view contenido);

// Reads a file of version 'H' to 'L' whose bytes are given into the store; RutaDatos names the
// data set. 1 read; 0 refused after its message, with nothing in memory changed.
int LeerFormatoActualDe(std::string_view contenido);

} // namespace lectura
