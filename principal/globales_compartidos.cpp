// Globals that the data-set and configuration files share with the main window: the working
// folder, the data set's path and name, the message-box titles, the day names, the language's
// name and the panel sizes. Defined here, in one place, so the main window's own definitions can
// take their place whole.
#include "principal/archivodatos.h"

std::string CarpetaTrabajo = ".";
std::string RutaDatos;
std::string NombreDatos;
char TituloAtencion[50] = "Atenci\xF3n";
char TituloAdvertencia[50] = "Advertencia";
char TituloInformacion[50] = "Informaci\xF3n";
char NombresDias[7][21] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO"};
char NombreIdioma[41] = "Castellano";
int AnchoPanelInfo = 300, AltoPanelSol = 384;
int AltoPanelSolSinErrores = 384;
