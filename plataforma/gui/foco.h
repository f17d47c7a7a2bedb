#pragma once
// Which moves of the keyboard focus leave or enter a part of a window. A menu opened, a tooltip,
// a message box, a tool dialog that does not block (the find dialog) or a combo's list opened as
// a window (a lookup's list window, still part of the value being edited) borrows the focus and
// gives it back where it was: the part the user works in is not left by it and must not commit
// or re-check anything. The focus landing on another control of a window the user works in
// (the main window, a floating frame, a dialog that blocks the window) moves it.

#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>

// True when the focus arriving at `ahora` moves the user's work there; false for no widget (the
// application lost the focus), a popup or tooltip, the menu bar, a message box, a dialog that
// does not block or a combo's list window.
inline bool FocoDeTrabajo(const QWidget *ahora)
{
    if (!ahora) return false;
    if (qobject_cast<const QMenuBar *>(ahora)) return false;
    const QWidget *ventana = ahora->window();
    const Qt::WindowType tipo = ventana->windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip) return false;
    if (qobject_cast<const QMessageBox *>(ventana)) return false;
    if (qobject_cast<const QComboBox *>(ventana->parentWidget())) return false;
    return !(qobject_cast<const QDialog *>(ventana) && ventana->windowModality() == Qt::NonModal);
}
