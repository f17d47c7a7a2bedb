#pragma once
// The report of a manual placement ("Informe"): its lines, and the answers "&Poner" (1),
// "&No poner" (2, also Escape and the close box: the safe answer) and "Poner desplazadas
// (&Generar)" (6); "&Ver cambios" shows the moves as timetables and closes the report with the
// view's answer; "Salvar &estado actual" saves the solution as it stood before the move and
// leaves the report open. Created for one use, modal.

#include "soluciones/costuras.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

class TFormInforme : public QDialog {
    Q_OBJECT

public:
    // salvarEstado: the main window's save-state command; traducir translates the changes view.
    TFormInforme(QWidget *owner, TVistaInforme vista, std::function<void()> salvarEstado,
                 std::function<void(QWidget *)> traducir);
    ~TFormInforme() override;

    void FormActivate();
    void BVerCambiosClick();
    void BSalvarEstadoClick();
    void BPonerDesplazadasClick();

    void reject() override;

    QListWidget *ListBox;
    QPushButton *BPoner, *BNoPoner, *BVerCambios, *BPonerDesplazadas, *BSalvarEstado;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    TVistaInforme vista_;
    std::function<void()> salvarEstado_;
    std::function<void(QWidget *)> traducir_;
};

extern TFormInforme *FormInforme;
