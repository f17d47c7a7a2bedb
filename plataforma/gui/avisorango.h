#pragma once
// A digit a number's spin box cannot take (it would put the value outside the box's range) is
// refused with the reason, as a refused value is, not in silence: typed into the open box, or
// as the first key on the grid cell the box is lent to. Letters and other keys are left to the
// box and the grid.
//
// Installed on the spin box and the grid; a child of the spin box, gone with it.

#include <QObject>

#include <string>

class QSpinBox;
class RejillaDatos;

class AvisoRango : public QObject {
public:
    // `campo`: the field of the grid's column the box is lent to, named in the message.
    AvisoRango(QSpinBox &caja, RejillaDatos &rejilla, std::string campo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The text the box would hold with `tecla` typed: over its selection or at its cursor.
    QString TextoConTecla(const QString &tecla) const;

    QSpinBox &caja_;
    RejillaDatos &rejilla_;
    std::string campo_;
};
