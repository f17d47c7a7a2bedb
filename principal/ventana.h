#pragma once
// State the main window shares with the headless code: the data set's path pieces, the
// language's name and the panel sizes that the configuration files keep. Text is cp1252 bytes.
// The working folder (plataforma/archivos.h) and the translated message-box titles and day names
// (motor/traducir.h), which the engine uses too, live below.

#include "motor/traducir.h"
#include "plataforma/archivos.h"

#include <optional>
#include <string>

extern std::string RutaDatos;             // path of the current data set; "" when none
extern std::string NombreDatos;           // its name without folder and extension
extern char NombreIdioma[41];             // base name of the language file

extern int AnchoPanelInfo;                // width of the side panel
extern int AltoPanelSol;                  // height of the solution panel
extern int AltoPanelSolSinErrores;        // solution panel height to restore when errors clear

// The panel sizes the user left, kept while a passing layout shows the frames otherwise (the
// data-entry wizard's data alone): the settings written meanwhile, the backup's included, store
// these.
struct TPanelesUsuario {
    int AnchoInfo, AltoSol;
};
extern std::optional<TPanelesUsuario> PanelesUsuario;
// The panels as the user left them: those kept while a passing layout holds, else the side
// panel's width and the solution panel's height, the one it gets back when the errors that close
// it are mended.
TPanelesUsuario PanelesDelUsuario();
