#pragma once
// The generation wizard "Asistente para generar horarios": step 1 chooses what to do with the
// sessions (a run mode), step 2 how hard the engine tries (a preset and "Mostrar cambios."), step 3
// launches the run with the mode's name and closes the wizard. Made for one showing by the main
// window, which sets `Tag` from the command that opened it (1 the menu, 2 the unplaced-sessions
// list's popup, 3 the other popups). The launch takes the chosen preset with it, so the generation
// dialog applies it and hides the wizard.
//
// The wizard counts and describes sessions to label the modes; the only engine state it writes is
// SesionEditada (from SesionActual, for the "current session" modes). The captions it appends
// counts and descriptions to are those the wizard shows when it is first shown, so a translated
// caption keeps its translation.

#include "motor/controlgen.h"
#include "motor/generacion.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormAsistenteGenerar : public QDialog {
    Q_OBJECT

public:
    explicit TFormAsistenteGenerar(QWidget *owner = nullptr);

    int Tag = 1;              // who opened it: 1 menu, 2 unplaced-sessions popup, 3 other popups
    int Paso = 1;             // the step shown, 1 to 3

    void FormActivate();
    void MostrarPaso();
    void BSiguienteClick();
    void BAnteriorClick();
    void BCerrarClick();
    // What F1 in the wizard opens.
    void BAyudaClick();

    // The preset chosen on step 2, handed to the launch; applying it hides the wizard. Virtual so
    // that a test may watch how often the launch reads it.
    virtual const TEleccionAsistenteGen &PresetAsistente();

protected:
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // Components, each named (objectName) as its member.
    QFrame *Draw3Dbajo, *Draw3D1, *Draw3D2;
    QLabel *LTitulo;
    QPushButton *BAnterior, *BSiguiente, *BAyuda, *BCerrar;
    QRadioButton *RBPonerTodas, *RBPonerNoColocadas, *RBPonerEditada, *RBPonerActual, *RBMoverNoCondic,
        *RBMoverMarcadas, *RBMoverEditada, *RBMoverActual;
    QRadioButton *RBPrueba, *RBMedia1, *RBMedia2, *RBAlta;
    QCheckBox *CBMostrarCambios;

    void MostrarModos();
    void Lanzar();
    // The kept caption of a mode button with `anadido` in parentheses after it.
    void PonerTitulo(QRadioButton *rb, const QString &anadido);

    // The kept captions of RBPonerNoColocadas, RBPonerEditada, RBPonerActual, RBMoverMarcadas,
    // RBMoverEditada and RBMoverActual, taken when the wizard is first shown (after translation).
    QString TextosModo[6];
    bool textosTomados_ = false;
    TEleccionAsistenteGen eleccion_;
};

// The wizard while it is shown (null otherwise).
extern QPointer<TFormAsistenteGenerar> FormAsistenteGenerar;
