#pragma once
// A data text: a label that shows one field of a cursor's current row, read-only. It does not
// own the cursor.

#include "plataforma/gui/controlesdatos.h"

#include <QLabel>

class EtiquetaCampo : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaCampo(QWidget *padre = nullptr);
    void SetCampo(TTabla *tabla, const std::string &campo) { enlace_.Enlazar(tabla, campo); }

private:
    EnlaceCampo enlace_;
};
