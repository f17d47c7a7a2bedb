#pragma once
// The reader of data-set files of versions 'H' to 'L': the whole file is parsed and checked into
// a staging copy, and the engine store changes only once the file has been read to its end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TSesion;

namespace lectura {

// A stop box with the title TituloAtencion.
void Avisar(const char *clave, const char *defecto);

// The format version of a data-set file from its signature: '2'..'L', or 0 when the signature is
// not one of ours (its first eight characters, without regard to case, or a version out of range).
char VersionDe(std::string_view contenido);

// The text header of a data-set file: the signature token (at most 35 characters) and `n`
// decimal numbers; `inicioBloques` is the byte after the separator that follows the last number.
// False when the header is malformed or the file ends inside it.
bool LeerCabeceraTexto(std::string_view contenido, char firma[36], int *items, int n,
                       std::size_t &inicioBloques);

// Every walk along Siguiente comes back to where it started: a session that no ring leads back
// to (a damaged file) becomes a ring of one; the rings that close are kept. Every Siguiente must
// already lie inside the vector.
void CerrarAnillos(std::vector<TSesion> &sesiones);

// Every teacher in use without a department gets "-".
void DepartamentosVacios();

// Reads a file of version 'H' to 'L' whose bytes are given into the store; RutaDatos names the
// data set. 1 read; 0 refused after its message, with nothing in memory changed.
int LeerFormatoActualDe(std::string_view contenido);

} // namespace lectura
