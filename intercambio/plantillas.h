#pragma once
// The templates folder and its templates, without windows. The folder is `Plantillas` under
// CarpetaTrabajo (an existing folder whose name differs only in letter case is used instead);
// the model tables lie directly in it and every real sub-folder is a template named after it,
// holding NomAsgpl.dbf, NivCurPl.dbf and AsigCurPl.DBF.

#include "plataforma/esquema.h"
#include "principal/revisiontablas.h"

#include <string>
#include <string_view>
#include <vector>

// Longest template name (PlantillaActual keeps 40 characters and its terminator).
inline constexpr std::size_t LargoMaxPlantilla = 40;

// The templates folder's path (it need not exist).
std::string CarpetaPlantillas();
// The folder of the template `nombre`.
std::string CarpetaPlantilla(const std::string &nombre);

// The names of the templates: real sub-folders (no links, no names starting with '.'), sorted
// by name. Empty when the folder is missing.
std::vector<std::string> ListarPlantillas();

// A name usable as one folder: not empty, at most LargoMaxPlantilla characters, no '/' or '\',
// not starting with '.', no control characters.
bool NombrePlantillaValido(std::string_view nombre);

// The template to open: PlantillaActual when it is valid and listed, else the first listed one;
// "" when the list is empty. PlantillaActual is left as it is.
std::string PlantillaInicial(const std::vector<std::string> &lista);

// The three tables of a template, as the data module reads them.
const std::vector<EsquemaTabla> &EsquemasPlantilla();

// Makes the template `nombre`: its folder (and the templates folder) when missing, a copy of every
// model table (.dbf and .mdx lying in the templates folder) that it lacks, and an empty table for
// each of the three it still lacks. An invalid name or a folder that cannot be made is said in a
// message and nothing is created: 0. 1 when the template is ready.
int CrearPlantilla(const std::string &nombre);

// Makes sure an existing template holds its three tables (an empty one for each missing), so it
// always opens. Errors of the table layer pass through.
void CompletarPlantilla(const std::string &nombre);

// The check of the template tables a group's creation reads, in the template folder `carpeta`,
// made before it writes anything: NomAsgpl.dbf (ABREV, ABREV8, NOMBRE fitting the data set's
// subject names, POND a whole number) and AsigCurPl.DBF (NIVCUR, ABREV, BLOQUE, NHORAS, SESIONES
// fitting a subject line). A missing table is a fault too. Reads only.
FalloImportacion ComprobarPlantilla(const std::string &carpeta);
