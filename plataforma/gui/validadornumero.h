#pragma once
// A Qt validator for a number field of a table, fitted to its width and decimals: a sign, digits
// and (with decimals) one decimal point or comma followed by no more digits than the field
// keeps, the whole no wider than the field. What it refuses is refused as it is typed; a sign or
// a decimal mark with no digit is no number yet (Intermediate): the cell is not left with it.

#include <QValidator>

class ValidadorNumero : public QValidator {
    Q_OBJECT
public:
    ValidadorNumero(int ancho, int decimales, QObject *padre = nullptr);

    State validate(QString &entrada, int &posicion) const override;

private:
    int ancho_, decimales_;
};
