#pragma once
// A Qt validator over an input mask in picture syntax (plataforma/mascara.h), for line edits in
// grid cells and data-aware edits. Text that cp1252 cannot hold is refused; the mask's letter case
// and fixed characters are applied as the user types.

#include "plataforma/mascara.h"

#include <QValidator>

class ValidadorMascara : public QValidator {
    Q_OBJECT
public:
    explicit ValidadorMascara(MascaraEntrada mascara, QObject *padre = nullptr);
    const MascaraEntrada &Mascara() const { return mascara_; }

    State validate(QString &entrada, int &posicion) const override;

private:
    MascaraEntrada mascara_;
};
