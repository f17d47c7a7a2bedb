#pragma once
// The program's command keys over the editors the user types into. A line edit, a spin box, an
// editable combo or a text edit claims some keys for itself before the window's shortcuts see
// them.
//  - The keys every desktop user knows for text (cut, copy and paste: Ctrl+X, Ctrl+C, Ctrl+V,
//    Shift+Delete, Ctrl+Insert, Shift+Insert; undo and redo; select all; Ctrl+Delete and
//    Ctrl+Backspace, a word) act on the text of the editor that has the keyboard, whatever
//    command owns them, offered or not. Where no editor has it they are a command's only in an
//    item view (a grid with no cell open, a table of cells), a line command's only in a grid of
//    lines (below); on a button or a tab they run nothing.
//  - Any other key that a menu item, a command or a shortcut of the editor's window owns is that
//    command's there, as it is with no editor open: while the command is offered it runs
//    (whoever keeps an open cell writes its value into the row first, as for a click outside:
//    see RejillaDatos); while it is not, the key goes where it goes with the cell closed (the
//    grid of a cell editor) or nowhere, and never into the editor's text.
//  - The key of a command on a grid's lines (see OrdenDeRejilla) is that command's only where
//    the keyboard is in a grid of lines (see RejillaDeLineas) or one of its cells: in a record's
//    field, a button, a box or a grid of anything else (week marks, a summary, a list) it runs
//    nothing, the text keys included (the menu and the context menu run the command always).
// The platform's keys that delete text and that no command owns (the whole line, the line's end,
// the character after the cursor) delete nothing in any editor.
//
// The actions with keys are kept as they are added to widgets and changed, so a key looks at a
// few actions, never at the window's widgets. A shortcut object (QShortcut) takes its key while
// it is enabled; the program never disables one.
//
// One per program, made with the main window; it watches the whole application while it lives.

#include <QObject>
#include <QSet>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QWidget;

// Marks `a` as a command on a grid's lines: its keys run it only from a grid of lines (above).
void OrdenDeRejilla(QAction *a);
// Marks `v` as a grid of lines, whose lines the commands of OrdenDeRejilla act on.
void RejillaDeLineas(QAbstractItemView *v);
// The item view whose cell `editor` (or a control inside it) edits; null when it edits none.
QAbstractItemView *VistaDeCelda(const QWidget *editor);

class TeclasDeOrden : public QObject {
public:
    explicit TeclasDeOrden(QObject *padre);
    ~TeclasDeOrden() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // `a` kept among the actions with keys when it has one.
    void Anotar(QAction *a);
    // The key belongs to an action of `foco`'s window (or of the whole program) that reaches it
    // there, offered now or not.
    bool DeOrden(const QKeyEvent *k, const QWidget *foco) const;
    // The key belongs there to commands on a grid's lines only.
    bool SoloDeRejilla(const QKeyEvent *k, const QWidget *foco) const;

    QSet<QAction *> acciones_;
};
