#pragma once
// What the headless side of the main window's layer tells the window: that the settings, the
// history or the data set in memory just changed, so the window shows them. The window installs
// one listener (plataforma/servicio.h) while it lives; without one nobody is told. Each call does
// nothing unless overridden, so a listener overrides only what it hears.

#include "plataforma/servicio.h"

class OyentePrincipal {
public:
    virtual ~OyentePrincipal() = default;
    // After LeerConfig set the settings (mode read: 1 SELTAVIO.CFG, 2 the data set's <name>.CFG):
    // the panel sizes, the synchronisation check marks, the fonts.
    virtual void AlLeerConfig(int /*modo*/) {}
    // After the history changed: the two history menus.
    virtual void AlActualizarHistoria() {}
    // After a data set was read: the title, the meter, the check mark of the automatic
    // reorganisation.
    virtual void AlLeerArchivoDatos() {}
};
