/*
 * Defines the shared window state. PanelesDelUsuario prefers kept sizes, and while errors show it
 * returns the height to restore.
 */
#include "principal/ventana.h"

#include "motor/modelo.h"

std::string RutaDatos;
std::string NombreDatos;
char NombreIdioma[41] = "Castellano";

int AnchoPanelInfo = 0;
int AltoPanelSol = 0;
int AltoPanelSolSinErrores = 0;
std::optional<TPanelesUsuario> PanelesUsuario;

TPanelesUsuario PanelesDelUsuario()
{
    if (PanelesUsuario) return *PanelesUsuario;
    return {AnchoPanelInfo, HayErrores ? AltoPanelSolSinErrores : AltoPanelSol};
}
