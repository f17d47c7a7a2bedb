#pragma once
// Which moves of the keyboard focus leave or enter a part of a window. A menu opened, a tooltip,
// a message box, a tool dialog that does not block (the find dialog) or a combo's list opened as
// a window (a lookup's list window, still part of the value being edited) borrows the focus and
// gives it back where it was: the part the user works in is not left by it and must not commit
// or re-check anything. So does a blocking window that only shows the work (a print's page
// set-up and its preview), marked by PrestarFoco: the page printed stays as the user left it.
// The focus landing on another control of a window the user works in (the main window, a
// floating frame, any other dialog that blocks the window) moves it.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

// True when the focus arriving at `ahora` moves the user's work there; false for no widget (the
// application lost the focus), a popup or tooltip, the menu bar, a message box, a dialog that
// does not block, a combo's list window or a window marked by PrestarFoco.
inline bool FocoDeTrabajo(const QWidget *ahora)
{
    if (!ahora) return false;
    if (qobject_cast<const QMenuBar *>(ahora)) return false;
    const QWidget *ventana = ahora->window();
    if (ventana->property("prestaFoco").toBool()) return false;
    const Qt::WindowType tipo = ventana->windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip) return false;
    if (qobject_cast<const QMessageBox *>(ventana)) return false;
    if (qobject_cast<const QComboBox *>(ventana->parentWidget())) return false;
    return !(qobject_cast<const QDialog *>(ventana) && ventana->windowModality() == Qt::NonModal);
}

// Marks a window that only looks at the work: the focus it takes is borrowed.
inline void PrestarFoco(QWidget *ventana) { ventana->setProperty("prestaFoco", true); }

// True for what the user does in a part of a window to work there: a press of the mouse, or a
// key pressed there (a shortcut included) other than a modifier held for a combination (the Alt
// of Alt+Tab). The focus a window gets from the window manager (raised, or under a pointer the
// focus follows) comes with none of these.
inline bool GestoDeTrabajo(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: break;
    default: return false;
    }
    switch (static_cast<const QKeyEvent *>(e)->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
    case 0: return false;
    default: return true;
    }
}

// The command buttons of a tool bar or of a side panel (push and tool buttons in `panel`, at any
// depth) take no keyboard focus, as the buttons a desktop tool bar makes never do: a click on one
// leaves the keyboard where the user was working, and Tab and the arrows never stop on one, where
// Space would then run a command the user never chose.
inline void BotonesSinTeclado(QWidget *panel, Qt::FocusPolicy politica = Qt::NoFocus)
{
    // A dialog opened from the panel is a window of its own: its buttons keep the keyboard.
    for (QAbstractButton *b : panel->findChildren<QAbstractButton *>())
        if ((qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)) && b->window() == panel->window())
            b->setFocusPolicy(politica);
}
