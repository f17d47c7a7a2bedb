#pragma once
// Keeps the application's active window in step with the window system after a popup closes.
//
// While a popup is open (a line edit's list of completions, a combo's list, a menu) Qt ignores
// the window system's word that another of the program's windows got the keyboard, taking it
// for a late event of the popup. When a dialog closes with its popup still up (the file
// dialog's completions list, closed only after the dialog) the window manager gives the keyboard
// back to the window under it in that moment: the window is focused on the screen, yet the
// program holds no active window and no focus widget, so nothing shows the focus and the
// window's own focus tracking never runs. Once the last popup has gone, this makes the window
// that holds the keyboard the active one again, as the activation would have.

#include <QObject>

class ActivacionTrasPopup : public QObject {
public:
    // Watches the application's popups while it lives.
    explicit ActivacionTrasPopup(QObject *padre);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Resincronizar();
};
