/*
 * Puts back the active window when the last popup has closed. An application-wide filter sees each
 * popup hide and defers a check to the event loop. The check then gives activation to the visible
 * top-level widget that owns the focused native window.
 */
#include "plataforma/gui/activacion.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

ActivacionTrasPopup::ActivacionTrasPopup(QObject *padre) : QObject(padre) { qApp->installEventFilter(this); }

bool ActivacionTrasPopup::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Hide && objeto->isWidgetType() &&
        static_cast<QWidget *>(objeto)->windowType() == Qt::Popup)
        // After the popup has left Qt's list of popups.
        QTimer::singleShot(0, this, &ActivacionTrasPopup::Resincronizar);
    // The hide event always goes on to the popup.
    return false;
}

void ActivacionTrasPopup::Resincronizar()
{
    // Nothing to do while another popup is still up or a window is already active.
    if (QApplication::activeWindow() || QApplication::activePopupWidget()) return;
    QWindow *foco = QGuiApplication::focusWindow();
    if (!foco) return;
    // The top-level widget whose native window holds the keyboard, if it is still shown.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == foco && w->isVisible()) {
            QApplication::setActiveWindow(w);
            return;
        }
}
