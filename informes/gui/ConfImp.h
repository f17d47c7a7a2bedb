#pragma once
// The page set-up of the list prints ("Imprimir en "): paper A4 or A3 and the orientation, shown
// by a picture of an upright and of a lying sheet. The dialog keeps nothing: whoever shows it
// puts both choices on their first item first, so every list starts from A4 upright.

#include "informes/FormLista.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDraw3D;

class TFormConfImp : public QDialog {
    Q_OBJECT

public:
    explicit TFormConfImp(QWidget *owner = nullptr);

    // The item chosen in each radio group (-1 none).
    int Papel() const;
    int Orientacion() const;
    void ElegirPapel(int item);
    void ElegirOrientacion(int item);

private:
    TDraw3D *Draw3D1;
    QGroupBox *RGPapel, *RGOrienta;
    QButtonGroup *BotonesPapel, *BotonesOrienta;
    QRadioButton *RBA4, *RBA3, *RBVertical, *RBApaisada;
    QToolButton *fcImageBtn1, *fcImageBtn2;
    QPushButton *BOK, *BitBtn1;
};

// Set-up step 1 and the answer: the dialog created over `owner`, translated, both choices on
// their first item, shown modally, read and freed.
RespuestaConfImp PreguntarConfImp(QWidget *owner);
