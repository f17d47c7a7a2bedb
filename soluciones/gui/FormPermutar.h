#pragma once
// The permutation dialog ("Permutar"): four buttons one above the other, each closing it with
// its answer: "Marcar" 6, "Permutar" 1, "Limpiar" 7, "Cerrar" 2 (also Escape and the close box).
// Created for one command with the frame as owner, modal.

#include <QDialog>

class QPushButton;

class TFormPermutar : public QDialog {
    Q_OBJECT

public:
    explicit TFormPermutar(QWidget *owner);

    void reject() override;

    QPushButton *BMarcar, *BPermutar, *BLimpiar, *BCerrar;

protected:
    void showEvent(QShowEvent *evento) override;
};
