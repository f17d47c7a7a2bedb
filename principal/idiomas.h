#pragma once
// Language files: "<language>.IDI" in CarpetaTrabajo (ini format: section "Otros" for messages,
// one section per form for captions) and the reference copy "<language>.INI" as delivered, which
// the program only reads.

#include <string>
#include <vector>

// The language files shipped beside the program ("*.IDI" in carpetaPrograma): a working folder
// that lacks one gets it, and gets it as its reference copy "<language>.INI" too when it lacks
// that, as it gets the generation files. The program's folder is kept for PrepararArchivoIdioma.
// False when a file could not be put in place.
bool InstalarIdiomas(const std::string &carpetaPrograma, const std::string &carpetaTrabajo);
// Before a dialog writes into the current language file: a working folder without it gets the
// shipped one first, so that what is written goes into the whole file and never makes a file of
// its own that holds only what was written.
void PrepararArchivoIdioma();

// The languages offered: the base names, lower-cased, of every "*.IDI" file in the folder (the
// extension without regard to case), in name order.
std::vector<std::string> ListaIdiomas(const std::string &carpeta);

// The language file in use: "<NombreIdioma>.IDI" in CarpetaTrabajo.
std::string ArchivoIdioma();
// The language file and its reference copy for a language's name, found without regard to case.
std::string RutaArchivoIdioma(const std::string &carpeta, const std::string &idioma);
std::string RutaIdiomaOriginal(const std::string &carpeta, const std::string &idioma);

// Read again from the language file ("Otros"): the terms printed on timetables (TextoHorario,
// TextoProfesor, TextoGrupo, TextoAula) and the seven day names (NombresDias).
void LeerTerminosImpresos();
void LeerNombresDias();
