#pragma once
// The Qt side of the progress seam: status text in panel 0 of the main window's status bar, the
// busy cursor, the percentage meter of panel 1, and the pump that lets pending events run.
// It also knows whether a long operation is under way (busy cursor shown, or events being pumped
// from inside an operation), so that idle-time work can stay out of it. The meter returns to
// empty when the outermost busy cursor ends.

#include "plataforma/progreso.h"

#include <QPointer>

class QLabel;
class QProgressBar;

class ProgresoQt : public ProveedorProgreso {
public:
    // The panel and the meter belong to the window; they may go before this object. Its owner
    // installs it (InstaladaDurante).
    ProgresoQt(QLabel *panelEstado, QProgressBar *medidor);
    ~ProgresoQt() override;

    void TextoEstado(std::string_view texto) override;
    void CursorOcupado(bool ocupado) override;
    void Medidor(int porcentaje) override;
    void AtenderEventos() override;

    // True while the busy cursor is shown or pending events are being pumped.
    bool OperacionEnCurso() const { return cursoresOcupados_ > 0 || bombeando_ > 0; }

private:
    QPointer<QLabel> panel_;
    QPointer<QProgressBar> medidor_;
    int cursoresOcupados_ = 0;
    int bombeando_ = 0;
};
