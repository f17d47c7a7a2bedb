#include "principal/ventana.h"

std::string CarpetaTrabajo;

char TituloAtencion[50] = "Atenci\xF3n";
char TituloAdvertencia[50] = "Advertencia";
char TituloInformacion[50] = "Informaci\xF3n";
char NombresDias[7][21] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO",
                           "DOMINGO"};

std::string RutaDatos;
std::string NombreDatos;
char NombreIdioma[41] = "Castellano";

int AnchoPanelInfo = 0;
int AltoPanelSol = 0;
int AltoPanelSolSinErrores = 0;
