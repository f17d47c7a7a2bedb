#pragma once
// The Qt side of the message-box seam: a QMessageBox with the Windows button sets and icons the
// callers ask for, Spanish button texts, and the answer given back as the Windows ID value.

#include "plataforma/mensajes.h"

#include <QMessageBox>

class QWidget;

class MensajesQt : public ProveedorMensajes {
public:
    // A box stands over the window the user is in: the modal dialog or wizard shown, else the
    // active window (a tool window such as the find dialog), else `padre` (may be null). Its owner
    // installs it (InstaladaDurante).
    explicit MensajesQt(QWidget *padre = nullptr) : padre_(padre) {}
    int Mostrar(std::string_view texto, std::string_view titulo, unsigned flags) override;

    // The message box as it would be shown, not yet executed, with each button mapped to its ID
    // in the property "idWindows". The caller owns it.
    QMessageBox *Construir(std::string_view texto, std::string_view titulo, unsigned flags) const;

private:
    QWidget *Padre() const;
    QWidget *padre_;
};
