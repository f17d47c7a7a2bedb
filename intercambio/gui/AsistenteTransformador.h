#pragma once
// What the import and the export wizard share: page 1 chooses a school-management system, page 2
// runs its converter program and waits until the converter reports, through the flag
// "Transformado" of Seltavio.ini, that it has finished. Items without a converter close the
// wizard at once on page 2.
//
// The wait runs inside the dialog's event loop: a timer reads the flag, so the buttons stay live.
// Anterior and Cerrar end it (the converter is terminated); a converter that cannot be found or
// started, or that ends without setting the flag, ends it with a message naming the converter
// and the wizard is back on page 1 with the flag at 0. Only one wait runs at a time: page 1 is
// shown only once the wait has ended.
//
// The converter is started with its absolute path and an argument list (the verb and this
// window's id as "%p" writes it), in CarpetaTrabajo (IES 2000: in its own folder), with the
// environment plus SELTAVIO_DTEMP (the interchange folder) and SELTAVIO_INI (the ini's path).
// The process belongs to the wizard; it is terminated when the wizard goes.

#include "intercambio/transformadores.h"

#include <QDialog>
#include <QPointer>

#include <string>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QProcess;
class QPushButton;
class QTimer;

class TAsistenteTransformador : public QDialog {
    Q_OBJECT

public:
    ~TAsistenteTransformador() override;

    int Paso = 1;                          // the page shown, 1 or 2
    QPointer<QProcess> ProcesoTransformador;   // the converter started, null when none
    bool AsistenteCerrado = false;         // Cerrar pressed

    // The folder searched first for converters: the program's own (set at start-up).
    static std::string CarpetaPrograma;
    // Milliseconds between two readings of the flag during a wait.
    static int IntervaloSondeo;

    void MostrarPaso();
    void BSiguienteClick();
    void BAnteriorClick();
    void BCerrarClick();
    void BAyudaClick();
    // Starts converter `nombre` (a name of the system tables): 1 when it started, 0 when not.
    int LanzarTransformador(const char *nombre);

    // The chosen item of RadioGroup1, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int i);
    // True while a converter's wait runs.
    bool Esperando() const;

    QLabel *LTexto11, *LTitulo;
    QGroupBox *RadioGroup1;
    QFrame *Draw3Dbajo;
    QPushButton *BAnterior, *BSiguiente, *BAyuda, *BCerrar;

protected:
    TAsistenteTransformador(QWidget *owner, const TSistemaGestion *sistemas, int numSistemas,
                            const char *verbo);
    // Page 2 is entered with `item` chosen (-1: none), before anything else happens there.
    virtual void EntrarPaso2(int item) {}
    // Cerrar was pressed, before the converter is terminated.
    virtual void AlCerrar() {}
    // Closing the window otherwise than by Cerrar (the window manager) is Cerrar; Escape presses
    // Cerrar, as it leaves the other dialogs.
    void reject() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void EsperarTransformador();
    void Sondear();
    void TransformadorTerminado();
    void AbandonarEspera(const std::string &mensaje);
    void TerminarTransformador();
    void FinEspera();

    const TSistemaGestion *sistemas_;
    int numSistemas_;
    const char *verbo_;
    QButtonGroup *grupo_;
    QTimer *reloj_;
    std::string fallo_;     // why the last LanzarTransformador failed (cp1252 message)
};
