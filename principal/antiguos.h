#pragma once
// The reader of data-set files of the older versions '2' to 'G': a header of 15 numbers, the
// record blocks in their older order and layouts, and no solution (an older data set keeps its
// solution in a file of its own, principal/solucantigua.h). The whole file is parsed and checked
// into a staging copy; the engine store, RutaDatos, the history and the data set's configuration
// change only once every block has been read.

#include "plataforma/servicio.h"
#include "principal/archivodatos.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace antiguos {

// Reads a file of version '2' to 'G' whose bytes are given; RutaDatos names the data set. 1 read
// (the solution is left empty: HaySolucion 0); 0 refused after its message ("Archivo
// incompatible." for a damaged, short or unknown file, "Este archivo no cabe en la memoria." for
// counts over the capacities), with nothing in memory changed.
int LeerVersionAntiguaDe(std::string_view contenido, const std::string &ruta);

// The bytes a file of version '2' to 'G' whose header `cabeza` begins holds: its blocks for the
// header's counts. False when the header is one the reader refuses by
// itself (malformed, counts over the capacities, a week out of range): the header alone then
// tells why.
bool TamanoPosible(std::string_view cabeza, std::size_t &tamano);

} // namespace antiguos

// The reader above in the data-set reader's seam; the program installs one at start-up.
class TLectorVersionAntigua : public Instalada<LectorVersionAntigua> {
public:
    int LeerVersionAntigua(std::string_view contenido, const std::string &ruta) override;
};

// Converts in place, from the OEM code page (cp850) to cp1252, the texts of the records in use:
// of each subject name ABREV and NOMBRE; of each group ABREV, TURNO, NIVEL, CURSO, GRUPO and
// Condiciones; of each teacher and room ABREV, the name and Condiciones; of each subject line
// ASIG, GRUP, PROF, AULA and Condiciones; and ComentDatos up to its first NUL.
void ConvertirOemAnsi();
