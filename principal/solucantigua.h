#pragma once
// The solution files of data sets older than version 'H', which kept their solution apart: the
// solution file (the data set's name, an extension "R" + two characters) and beside it the
// free-text file (extension "T" + the same two characters; "L" for an "S" extension). Both are
// only read; the next save stores the solution inside the data-set file.
//
// Both files are parsed and checked whole before anything changes: the solution in memory is
// replaced only when the solution file and, when it exists, the free-text file were read to the
// end.

#include "motor/modelo.h"

#include <string>

class LectorBinario;

// Decodes one stored session of a solution file of `version` into `s`, looking its subject
// line, subject name, groups, teachers and rooms up among the data in memory (texts of versions
// before 'B' are converted from the OEM code page first). False when the file ends first.
bool LeerSesionSoluc(LectorBinario &archivo, char version, TSesion &s);

// The free-text file that goes with a solution file: its path with the extension's first letter
// replaced ('S' by 'L', any other by 'T'), found without regard to letter case.
std::string RutaTextosSoluc(const std::string &rutaSoluc);

// Reads the solution file at `ruta` and its free-text file into the solution in memory, placing
// every session in the occupancy. 1 read (HaySolucion set, the solution not modified); 0 after
// its message ("Imposible abrir archivo.", "Archivo incompatible.", "Este archivo no cabe en la
// memoria."), with the solution, FirmaArchivo and the flags as they were. A session that would
// run past the week or onto cells an earlier session holds is read as not placed.
int LeerArchivoSoluc(const std::string &ruta);
