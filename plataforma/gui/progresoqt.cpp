/*
 * Shows progress through an optional status label and meter that may be gone, each checked before
 * use. Busy-cursor requests are counted so that nested ones are undone one by one, and event
 * pumping is counted too, so that callers can tell an operation is under way.
 */
#include "plataforma/gui/progresoqt.h"

#include "plataforma/gui/textoqt.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

ProgresoQt::ProgresoQt(QLabel *panelEstado, QProgressBar *medidor)
    : panel_(panelEstado), medidor_(medidor)
{
}

ProgresoQt::~ProgresoQt()
{
    while (cursoresOcupados_ > 0) CursorOcupado(false);
}

void ProgresoQt::TextoEstado(std::string_view texto)
{
    if (!panel_) return;
    panel_->setText(DeCp1252(texto));
    panel_->repaint();
}

void ProgresoQt::CursorOcupado(bool ocupado)
{
    if (ocupado) {
        ++cursoresOcupados_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (cursoresOcupados_ > 0) {
        --cursoresOcupados_;
        QApplication::restoreOverrideCursor();
        // The meter tells how far the work under way has gone: with none left it is empty.
        if (cursoresOcupados_ == 0) Medidor(0);
    }
}

void ProgresoQt::Medidor(int porcentaje)
{
    if (!medidor_) return;
    // Out-of-range values are clamped: 130 shows 100, and -5 shows 0.
    medidor_->setValue(std::clamp(porcentaje, 0, 100));
    medidor_->repaint();
}

void ProgresoQt::AtenderEventos()
{
    // A counter rather than a flag, because a pump may start another one from inside
    // processEvents.
    ++bombeando_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --bombeando_;
}
