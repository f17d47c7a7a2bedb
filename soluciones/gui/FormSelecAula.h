#pragma once
// The room choice ("Seleccionar aula"): the rooms of a session's room pattern that are free where
// it is being put, one to choose in a drop-down list. With no room free only "Cancelar" shows.
// Created for one use, modal; "OK" closes it with 1, "Cancelar", Escape and the close box with 2.

#include "soluciones/costuras.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;

class TFormSelecAula : public QDialog {
    Q_OBJECT

public:
    explicit TFormSelecAula(QWidget *owner);

    // Fills the labels and the list from what the evaluation prepared.
    void Preparar(const TVistaSelecAula &vista);
    // The room selected, trailing blanks removed (cp1252).
    std::string AulaElegida() const;

    void reject() override;

    QLabel *labAulaActual, *labAulasDisp, *LAula, *LEscriba;
    QComboBox *CBAula;
    QPushButton *BOK, *BCancelar;
};
