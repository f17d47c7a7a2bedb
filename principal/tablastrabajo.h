#pragma once
// The working dBASE tables in CarpetaTrabajo: the schema of every one of them, written once here
// as data (the data module, the data frame, the reports and the exchange code all take their
// fields and indexes from it), the routine that deletes and re-creates them empty, and the plain
// file copy used here and by the export, the departments import and the templates.

#include "plataforma/esquema.h"
#include "principal/campos.h"

#include <string>
#include <string_view>
#include <vector>

// Every table CrearTablasTrabajo makes, in creation order (27 tables; the scratch copies
// "asigtemp", "proftemp", "gruptemp" and "aulatemp" right after their models).
const std::vector<EsquemaTabla> &EsquemasTrabajo();

// The schema of a working table by file name, without regard to letter case or to the extension
// (".dbf" is assumed when absent); null when it names none.
const EsquemaTabla *BuscarEsquema(std::string_view archivo);

// Layout of the copy of "asig.dbf" in the folder Import, which the import from that folder reads.
const EsquemaTabla &EsquemaImportAsig();

// Name of the folder of the import copies under CarpetaTrabajo.
inline constexpr char CarpetaImport[] = "Import";

// Deletes and re-creates every working table empty in CarpetaTrabajo, in creation order, and
// prepares the folder Import: the import copies of the five data tables are put there when
// missing, and its "asig.dbf" is replaced by an empty table in the import layout unless it
// already has that layout (a field TIPOCON), rows and all. Closes every table of the data module
// first and leaves all of them closed. An error of the table layer (ErrorBaseDatos: a file that
// cannot be written) stops it there; the tables made before it stay made.
void CrearTablasTrabajo();

// Copies the file `origen` to `destino` byte for byte, creating or replacing it (twins that differ
// only in letter case included). 1 copied; 0 when the source cannot be read or the destination
// cannot be written, the destination then left as it was.
int CopiarArchivo(const std::string &destino, const std::string &origen);
