#pragma once
// The dialogs of the manual placement and of the advanced engine's proposals, installed for the
// layers below while the object lives: the placement report (InformeColocacion), the room choice
// (SeleccionAula) and the dialog of proposed changes (ProveedorCambios, the engine's
// ElegirCombinacion). The main window makes one at start-up; GUI tests make their own.

#include "motor/avanzado.h"
#include "soluciones/costuras.h"

#include <functional>
#include <string>

class QWidget;

// What the dialogs need of the window that owns them.
struct TEntornoDialogos {
    QWidget *duena = nullptr;                                // owner of every dialog
    std::function<void(QWidget *)> traducir;                 // TraducirForm
    std::function<void()> salvarEstado;                      // the save-state command
    std::function<void(const std::string &)> panelEstado0;   // status panel 0, cp1252
};

class TDialogosSoluciones : public Instalada<InformeColocacion>,
                            public Instalada<SeleccionAula>,
                            public Instalada<ProveedorCambios> {
public:
    explicit TDialogosSoluciones(TEntornoDialogos entorno);
    ~TDialogosSoluciones() override;

    int Mostrar(const TVistaInforme &informe) override;
    bool Elegir(const TVistaSelecAula &dialogo, std::string &abrev) override;
    int ElegirCombinacion() override;

private:
    TEntornoDialogos entorno_;
};
