#include "plataforma/gui/teclasorden.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace {

// A widget whose text the user types: a line edit, a spin box, an editable combo, a text edit.
bool EditorDeTexto(const QObject *o)
{
    if (qobject_cast<const QLineEdit *>(o) || qobject_cast<const QAbstractSpinBox *>(o) ||
        qobject_cast<const QTextEdit *>(o) || qobject_cast<const QPlainTextEdit *>(o))
        return true;
    const auto *c = qobject_cast<const QComboBox *>(o);
    return c && c->isEditable();
}

// The key as a shortcut names it.
QKeySequence Secuencia(const QKeyEvent *k)
{
    return QKeySequence(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
}

// A key that may be a command's: one with Ctrl, Alt or Meta, or one that types nothing (Insert,
// a function key). The letters typed are the editor's.
bool PuedeSerDeOrden(const QKeyEvent *k)
{
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    const QString t = k->text();
    return k->key() >= Qt::Key_Escape && !(t.size() == 1 && t.front().isPrint());
}

// A shortcut of context `contexto` set on `duena` reaches the keyboard in `foco`.
bool Alcanza(Qt::ShortcutContext contexto, const QObject *duena, const QWidget *foco)
{
    const auto *w = qobject_cast<const QWidget *>(duena);
    switch (contexto) {
    case Qt::WidgetShortcut: return w == foco;
    case Qt::WidgetWithChildrenShortcut: return w && (w == foco || w->isAncestorOf(foco));
    default: return true;
    }
}

// The key belongs to a menu item, command or shortcut of `foco`'s window that reaches it there,
// offered now or not.
bool TeclaDeOrden(const QKeyEvent *k, const QWidget *foco)
{
    if (!PuedeSerDeOrden(k)) return false;
    const QKeySequence tecla = Secuencia(k);
    const QWidget *ventana = foco->window();
    for (const QAction *a : ventana->findChildren<QAction *>())
        if (a->shortcuts().contains(tecla))
            for (const QObject *o : a->associatedObjects())
                if (Alcanza(a->shortcutContext(), o, foco)) return true;
    for (const QShortcut *s : ventana->findChildren<QShortcut *>())
        if (s->keys().contains(tecla) && Alcanza(s->context(), s->parent(), foco)) return true;
    return false;
}

// The platform's keys that delete text without the user choosing it by a key of the program:
// the whole line, from the cursor to the line's end, the character after the cursor.
bool BorraTexto(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    return k->matches(QKeySequence::DeleteCompleteLine) || k->matches(QKeySequence::DeleteEndOfLine) ||
           (k->key() == Qt::Key_D && mod == Qt::ControlModifier);
}

// The item view whose cell `editor` edits; null when it edits none.
QAbstractItemView *VistaDeCelda(QWidget *editor)
{
    for (QWidget *w = editor; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget *p = w->parentWidget();
        auto *vista = p ? qobject_cast<QAbstractItemView *>(p->parentWidget()) : nullptr;
        if (vista && vista->viewport() == p) return vista;
    }
    return nullptr;
}

} // namespace

TeclasDeOrden::TeclasDeOrden(QObject *padre) : QObject(padre) { qApp->installEventFilter(this); }

TeclasDeOrden::~TeclasDeOrden() { qApp->removeEventFilter(this); }

bool TeclasDeOrden::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) || !EditorDeTexto(objeto)) return false;
    auto *k = static_cast<QKeyEvent *>(evento);
    auto *editor = static_cast<QWidget *>(objeto);
    const bool deOrden = TeclaDeOrden(k, editor);
    if (tipo == QEvent::ShortcutOverride) {
        // Not claimed by the editor: the window's shortcut takes the key.
        if (!deOrden) return false;
        k->ignore();
        return true;
    }
    if (deOrden) {
        // The command is not offered: the key does what it does on the closed cell.
        if (QAbstractItemView *vista = VistaDeCelda(editor)) {
            QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
            QCoreApplication::sendEvent(vista, &copia);
        }
        return true;
    }
    return BorraTexto(k);
}
