#pragma once
// The weight-set editor: the rows of "confgen.DBF" through the generation dialog's cursor on
// it, one weight set at a time (description and five weights) with a navigator. It opens on the
// weight set in use (the first row whose five weights are those in memory, else the first row);
// the row it leaves current is the one the generation dialog then takes. Any close posts a
// pending edit, as "&OK" does, so the weights shown are the weights stored.
//
// Created for one use and shown modally; `FormConfGenAv2` points to it while it exists. The
// cursor belongs to the generation dialog.

#include <QDialog>

#include <functional>

class EdicionCampoEntero;
class EdicionCampoMemo;
class NavegadorDatos;
class QLabel;
class QPushButton;
class TTabla;

class TFormConfGenAv2 : public QDialog {
    Q_OBJECT

public:
    TFormConfGenAv2(QWidget *owner, TTabla &tablaConfGen);
    ~TFormConfGenAv2() override;

    void BOKClick();
    void done(int resultado) override;

protected:
    void changeEvent(QEvent *e) override;

private:
    NavegadorDatos *wwDBNavigator1;
    QLabel *LDescripcion, *LPeso, *LHuecos, *LProhib, *LPrefer, *LAlter, *LPonder;
    EdicionCampoMemo *wwDBEdit1;
    EdicionCampoEntero *wwDBSpinEdit1, *wwDBSpinEdit2, *wwDBSpinEdit3, *wwDBSpinEdit4, *wwDBSpinEdit5;
    QPushButton *BOK;

    void PostearPendiente();
    void AjustarATitulo();
    TTabla &tabla_;
};

extern TFormConfGenAv2 *FormConfGenAv2;

// Creates the editor over `tabla`, translates it with `traducir` (when given), shows it modally
// and frees it: the generation dialog's "Modificar &configuraciones".
void AbrirEditorConfGenAv2(QWidget *owner, TTabla &tabla, const std::function<void(QWidget *)> &traducir);
