#pragma once
// What the manual editing of the solution needs of the windows around it: the report of a manual
// placement, the room choice and the description of the session being put. Each is an interface owned here; the solution frame and its dialogs implement
// them, tests script them. An implementation derives from Instalada<Interface>
// (plataforma/servicio.h), which installs it while it lives and uninstalls it when it is
// destroyed, so a closed window never leaves a dangling seam.
//
// The report and the room choice are essential: an operation that needs them while none is
// installed refuses what it was doing and says so (a stop box and a line on stderr). The
// description is not: without it nothing is shown.

#include "plataforma/servicio.h"

#include <string>
#include <vector>

// --- The manual-placement report (the dialog "Informe") -----------------------------------------
// What the dialog shows: its lines in order, and which of its buttons are enabled.
struct TVistaInforme {
    std::vector<std::string> lineas;   // cp1252, at most 99 characters each
    bool poner = true;                 // BPoner and BVerCambios
    bool ponerDesplazadas = true;      // BPonerDesplazadas
};

class InformeColocacion {
public:
    virtual ~InformeColocacion() = default;
    // Shows the report modally and answers its modal result: 1 "Poner", 2 "No poner" (also a
    // closed dialog), 6 "Poner desplazadas". A disabled button is never the answer.
    virtual int Mostrar(const TVistaInforme &informe) = 0;
};

// --- The room choice (the dialog "Seleccionar aula") --------------------------------------------
struct TVistaSelecAula {
    std::string labAulaActual;           // cp1252
    std::string labAulasDisp;            // cp1252
    std::vector<std::string> aulas;      // the abbreviations offered in CBAula, in order
    bool conAulas = true;                // false: only "Cancelar" is shown
};

class SeleccionAula {
public:
    virtual ~SeleccionAula() = default;
    // Shows the dialog modally: true with the abbreviation chosen ("OK", one of `aulas`), false
    // for "Cancelar" or a closed dialog.
    virtual bool Elegir(const TVistaSelecAula &dialogo, std::string &abrev) = 0;
};

// --- The description of the session being put ---------------------------------------------------
class DescripcionEditada {
public:
    virtual ~DescripcionEditada() = default;
    // Status panel 2 of the main window, repainted at once; "" empties it.
    virtual void PanelEstado2(const std::string &texto) = 0;
    // The caption of LSesEditada in the session-information panel, when that panel exists.
    virtual void EtiquetaSesEditada(const std::string &texto) = 0;
};
