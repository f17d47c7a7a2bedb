#pragma once
// The tables an import reads and the checks made on them before anything is emptied.
//
// The interchange tables (TablasIntercambio) lie in the interchange folder: ASIGT, DIASHORAST,
// AsigNomt, GRUPOST, proft and AULAT, and for the group structures TIPGRUP, CONEX and ASIGCURT.
// The program's own tables lie in the folder Import under CarpetaTrabajo. A table is used only
// when its file exists; names are matched without regard to letter case.
//
// The checks walk every table an import will read and stop at the first fault: a required field
// missing, a value that does not read as the kind the import reads it as, or one that does not
// fit the working field it goes to, or more rows than the arrays they fill hold (subject names,
// groups, teachers, rooms, subject lines). Nothing is written.

#include "principal/revisiontablas.h"

#include <functional>
#include <string>

class TTabla;

// What the import of item 0, 3 and the converters reads: AsigNomt, GRUPOST, proft, AULAT,
// ASIGT, DIASHORAST.
FalloImportacion ComprobarTablasGestion(const std::string &carpeta);
// Whether `carpeta` holds any of those six tables: without one there is nothing to import.
bool HayTablasGestion(const std::string &carpeta);
// What the import of group structures reads: the four catalogues, then (when TIPGRUP exists)
// TIPGRUP, CONEX, GRUPOST, ASIGCURT, which must then all exist.
FalloImportacion ComprobarTablasGrupos(const std::string &carpeta);
// What the import from the program's own tables reads in the folder Import.
FalloImportacion ComprobarTablasPropias(const std::string &carpetaImport);

namespace intercambio {

// Whether table `nombre` (without extension) exists in `carpeta`.
bool ExisteTabla(const std::string &carpeta, const char *nombre);
// Opens table `nombre` of `carpeta`.
void AbrirTabla(TTabla &t, const std::string &carpeta, const char *nombre);
// Opens the working table `archivo` of CarpetaTrabajo with its schema and empties it.
void AbrirTrabajoVacia(TTabla &t, const char *archivo);
// Text of a field, or "" when the table has no such field.
std::string TextoSiHay(TTabla &t, const char *campo);
// Copies every row of table `origen` of `carpeta`, when it exists, into the emptied working
// table `destino`: N := pasoN x (k + 1) and ID := k for the row's place k, then `fila` fills the
// rest of the new row from the source row.
void CopiarFilas(const std::string &carpeta, const char *origen, const char *destino, int pasoN,
                 const std::function<void(TTabla &origen, TTabla &destino, int k)> &fila);
// 200 free week marks, what a CUAD field holds for a record without marks.
std::string CuadroLibre();
// Walks the subject lines the group structures give, in the import's order: for each TIPGRUP row,
// each GRUPOST group whose key (shift, level, course, letter) is the row's TNCG, each of the
// row's 20 subjects that this group has not had before with that division. `linea` gets the
// subject's place 1..20 with both tables on their rows. The checks count these lines; the
// import of group structures writes one subject line for each.
void RecorrerLineasGrupos(TTabla &tipos, TTabla &grupos, const std::function<void(int)> &linea);

} // namespace intercambio

// How many subject lines ImportarGrupos (importacion.h) writes from the folder's TIPGRUP and
// GRUPOST (0 without them), which the checks weigh against the capacity before anything is
// emptied. The tables must have passed ComprobarTablasGrupos's field checks.
int ContarLineasGrupos(const std::string &carpeta);
