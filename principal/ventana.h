#pragma once
// State the main window shares with the headless code: the working folder, the translated
// message-box titles and day names, the data set's path pieces, the language's name and the
// panel sizes that the configuration files keep. Text is cp1252 bytes.

#include <string>

extern std::string CarpetaTrabajo;        // the current directory at start-up

extern char TituloAtencion[50];
extern char TituloAdvertencia[50];
extern char TituloInformacion[50];
extern char NombresDias[7][21];

extern std::string RutaDatos;             // path of the current data set; "" when none
extern std::string NombreDatos;           // its name without folder and extension
extern char NombreIdioma[41];             // base name of the language file

extern int AnchoPanelInfo;                // width of the side panel
extern int AltoPanelSol;                  // height of the solution panel
extern int AltoPanelSolSinErrores;        // solution panel height to restore when errors clear
