#pragma once
// The program's command keys over the editors the user types into. A line edit, a spin box, an
// editable combo or a text edit claims some keys for itself before the window's shortcuts see
// them: on X11 Ctrl+U deletes the whole line and Ctrl+K its end, Ctrl+X, Ctrl+C and Ctrl+V cut,
// copy and paste its text, Ctrl+Delete deletes a word. A key that a menu item, a command or a
// shortcut of the editor's window owns is that command's there, as it is with no editor open:
//  - while the command is offered it runs (whoever keeps an open cell writes its value into the
//    row first, as for a click outside: see RejillaDatos);
//  - while it is not, the key goes where it goes with the cell closed (the grid of a cell editor)
//    or nowhere, and never into the editor's text.
// The platform's keys that delete text and that no command owns (the whole line, the line's end,
// the character after the cursor) delete nothing in any editor.
//
// One per program, made with the main window; it watches the whole application while it lives.

#include <QObject>

class TeclasDeOrden : public QObject {
public:
    explicit TeclasDeOrden(QObject *padre);
    ~TeclasDeOrden() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
