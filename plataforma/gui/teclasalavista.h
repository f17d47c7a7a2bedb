#pragma once
// Keys act only on what the user sees. A splitter dragged to its end can leave a pane a few
// pixels high, or none, while a control in it still holds the keyboard: a grid whose view no
// longer shows one whole line, a field clipped away; the window laying out its panels for a frame
// can do the same. Such a control gives up the keyboard once the panes have their sizes, and a
// key that reaches one (a pane squeezed some other way) is dropped, the control giving up the
// keyboard then. It goes to no other control: the window keeps no focus widget until Tab or a
// click chooses one, so no key acts on lines nobody sees, nor on a control the user did not
// choose; Tab and Shift+Tab pass over controls out of sight. The keyboard given back to a control
// out of sight as its window comes active again, or given to one by a command, is given up the
// same way. Alt with a letter and the function keys still reach the window's menus and commands
// once the keyboard is given up; Enter presses no default button of the window while no control
// holds its keyboard.
//
// One per program, made with the main window; it watches the whole application while it lives.

#include <QObject>

class QWidget;

class TeclasALaVista : public QObject {
public:
    explicit TeclasALaVista(QObject *padre);
    ~TeclasALaVista() override;

    // Whether `w` shows enough to take keys: a grid (or the editor of one of its cells) at least
    // one whole line of its view, any other control at least a line of its font, or all of it
    // when it is smaller.
    static bool ALaVista(const QWidget *w);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Takes the keyboard from `oculto` (and from the grid of a cell editor), giving it to no one.
    static void CederTeclado(QWidget *oculto);
    // Tab or Shift+Tab (`razon`) brought the keyboard to `oculto`, out of sight: it goes on to the
    // next control in sight in that direction, or to none.
    static void PasarDeLargo(QWidget *oculto, Qt::FocusReason razon);

    bool revision_ = false;   // a look at the keyboard's control queued after a pane resized
};
