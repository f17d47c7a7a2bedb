#pragma once
// Language files: "<language>.IDI" in CarpetaTrabajo (ini format: section "Otros" for messages,
// one section per form for captions) and the reference copy "<language>.INI" as delivered, which
// the program only reads.

#include <string>
#include <vector>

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
