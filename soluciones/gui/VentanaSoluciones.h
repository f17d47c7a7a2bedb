#pragma once
// What a solution frame needs of the main window around it, which lives in a layer above: the
// slots of the frames, the tool bar and menus of the solution mode, the data frame, the side
// panel and the generation wizard. The main window implements it and installs it while it lives
// (Instalada<VentanaSoluciones>); without it a frame works alone (tests, a frame shown by itself)
// and these steps do nothing.
//
// Also the session-information panel's base: the panel is built in its own file, and the frame
// sees only what it sets and calls.

#include "motor/modelo.h"
#include "plataforma/servicio.h"

#include <QString>
#include <QWidget>

class TMarcoSolucBase;

class TFormInfoSesionBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~TFormInfoSesionBase() override;

    // Where the panel's cell is: the view's entity array and slot, the day and half-hour slot.
    TRecurso *Recursos = nullptr;
    int RecursoActual = -1, Dia = -1, MediaHora = -1;

    // The captions of its lists in the current language.
    virtual void TitulosListas() = 0;
    // Shows SesionActual or TextoActual.
    virtual void Preparar() = 0;
    // The statistics label labHoras.
    virtual void PonerHoras(const QString &texto) = 0;
};

// Makes the panel; installed by the panel's own file (Instalada<FabricaInfoSesion>). While none
// is installed there is no panel.
class FabricaInfoSesion {
public:
    virtual ~FabricaInfoSesion() = default;
    // A new panel with `owner` as its parent, owned by the caller; null when it cannot be made.
    virtual TFormInfoSesionBase *CrearInfoSesion(QWidget *owner) = 0;
};

class VentanaSoluciones {
public:
    virtual ~VentanaSoluciones() = default;

    // The frame the status text reports on: the current frame while it is in use, else the frame
    // of slot 0; null when none.
    virtual TMarcoSolucBase *MarcoAInformar() = 0;
    // The frame in the slot becomes the current one (MarcoSoluc).
    virtual void HacerActual(int slot) = 0;
    // The main window's solution mode: tool panels, menu and its items, the data find hidden.
    virtual void ModoSolucion() = 0;
    virtual void OcultarBuscarDatos() = 0;
    virtual void ActualizarTitulo() = 0;
    // The solution tool buttons by the page shown: the timetable commands, editing and copying,
    // printing.
    virtual void BotonesPagina(bool horario, bool editarCopiar, bool imprimir) = 0;
    virtual void EditarCopiarVisibles(bool visibles) = 0;
    // The data have errors: the focus goes to the data frame, which checks its page again.
    virtual void EntrarEnDatos() = 0;
    // The data frame's docked side forms (connections distribution, colours, week marks) hidden.
    virtual void OcultarFormulariosDatos() = 0;
    // The session-information panel docked in the side panel, created and translated first when
    // `crear` and it does not exist; null when it does not exist (or cannot be made).
    virtual TFormInfoSesionBase *InfoSesion(bool crear) = 0;
    // The generation wizard, started by the named menu item.
    virtual void AsistenteGenerar(const QString &emisor) = 0;
    // Translates a form (the language file's texts for its components).
    virtual void TraducirForm(QWidget *form) = 0;
    // The current solution frame (MarcoSoluc); null when none.
    virtual TMarcoSolucBase *MarcoActual() { return nullptr; }
    // The tool bar and the menus are on the solution (not on the data frame).
    virtual bool SolucionEnUso() { return true; }
    // Status panel 2 of the main window, repainted at once.
    virtual void PanelEstado2(const QString &texto) {}
};
