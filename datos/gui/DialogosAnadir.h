#pragma once
// The dialogs that add teachers, rooms or a group from a template belong to the exchange side,
// which lies above the data frame. It installs a factory of them while it lives; the data frame's
// add buttons ask it for a dialog, show it modally and free it, and do the stores and flags
// around it. With no factory installed the buttons are disabled.

#include "plataforma/servicio.h"

class QDialog;
class QWidget;

enum class DialogoAnadir { Profes, Aulas, Grupo };

class FabricaDialogosAnadir {
public:
    virtual ~FabricaDialogosAnadir() = default;
    // A new dialog owned by the caller (TFormAnadirProfes, TFormAnadirAulas, TFormAnadirGrupo),
    // with `owner` as its parent; null when it cannot be made.
    virtual QDialog *CrearDialogoAnadir(DialogoAnadir cual, QWidget *owner) = 0;
};

// The exchange side derives from Instalada<FabricaDialogosAnadir>; the frame reads it with
// Instalado<FabricaDialogosAnadir>().
