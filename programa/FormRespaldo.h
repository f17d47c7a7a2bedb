#pragma once
// The backup settings dialog "Copia de seguridad": the backup file's name and the interval in
// minutes. It has no logic of its own; the main window fills it and reads it back.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormRespaldo : public QDialog {
    Q_OBJECT

public:
    explicit TFormRespaldo(QWidget *parent = nullptr);

    QLabel *LNomberArchivo;
    QLabel *LIntervalo;
    QLineEdit *EdArchivo;                 // the backup's name, without folder or extension
    QSpinBox *SpinIntervalo;              // minutes, 1..100
    QPushButton *BOK;
    QPushButton *BCancelar;
};
