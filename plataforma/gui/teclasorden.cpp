#include "plataforma/gui/teclasorden.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// The keys of the text itself, as the desktop binds them: cut, copy and paste (with Shift+Delete,
// Ctrl+Insert and Shift+Insert), undo, redo, select all, delete the word after or before the
// cursor.
bool TeclaDeTexto(const QKeyEvent *k)
{
    static constexpr QKeySequence::StandardKey texto[] = {
        QKeySequence::Cut,      QKeySequence::Copy,      QKeySequence::Paste,
        QKeySequence::Undo,     QKeySequence::Redo,      QKeySequence::SelectAll,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
    };
    for (QKeySequence::StandardKey s : texto)
        if (k->matches(s)) return true;
    return false;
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

// `o` is `ventana` or one of its descendants.
bool EnVentana(const QObject *o, const QWidget *ventana)
{
    for (; o; o = o->parent())
        if (o == ventana) return true;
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

} // namespace

QAbstractItemView *VistaDeCelda(const QWidget *editor)
{
    for (const QWidget *w = editor; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget *p = w->parentWidget();
        auto *vista = p ? qobject_cast<QAbstractItemView *>(p->parentWidget()) : nullptr;
        if (vista && vista->viewport() == p) return vista;
    }
    return nullptr;
}

namespace {

// The property that marks a command on a grid's lines.
constexpr char PropiedadDeRejilla[] = "ordenDeRejilla";
// The property that marks a view as a grid of lines.
constexpr char PropiedadDeLineas[] = "rejillaDeLineas";

// The keyboard is in a grid of lines or in the editor of one of its cells.
bool EnRejilla(QWidget *foco)
{
    QAbstractItemView *vista = qobject_cast<QAbstractItemView *>(foco);
    if (!vista) vista = VistaDeCelda(foco);
    return vista && vista->property(PropiedadDeLineas).toBool();
}

} // namespace

void OrdenDeRejilla(QAction *a)
{
    if (a) a->setProperty(PropiedadDeRejilla, true);
}

void RejillaDeLineas(QAbstractItemView *v)
{
    if (v) v->setProperty(PropiedadDeLineas, true);
}

TeclasDeOrden::TeclasDeOrden(QObject *padre) : QObject(padre)
{
    // The actions set on widgets before this existed; later ones come by their events.
    for (QWidget *w : QApplication::allWidgets())
        for (QAction *a : w->actions()) Anotar(a);
    qApp->installEventFilter(this);
}

TeclasDeOrden::~TeclasDeOrden() { qApp->removeEventFilter(this); }

void TeclasDeOrden::Anotar(QAction *a)
{
    if (!a || a->shortcuts().isEmpty() || acciones_.contains(a)) return;
    acciones_.insert(a);
    connect(a, &QObject::destroyed, this, [this, a] { acciones_.remove(a); });
}

bool TeclasDeOrden::DeOrden(const QKeyEvent *k, const QWidget *foco) const
{
    if (!PuedeSerDeOrden(k)) return false;
    const QKeySequence tecla = Secuencia(k);
    const QWidget *ventana = foco->window();
    for (const QAction *a : acciones_) {
        if (!a->shortcuts().contains(tecla)) continue;
        if (a->shortcutContext() != Qt::ApplicationShortcut && !EnVentana(a, ventana)) continue;
        for (const QObject *o : a->associatedObjects())
            if (Alcanza(a->shortcutContext(), o, foco)) return true;
    }
    return false;
}

bool TeclasDeOrden::SoloDeRejilla(const QKeyEvent *k, const QWidget *foco) const
{
    if (!PuedeSerDeOrden(k)) return false;
    const QKeySequence tecla = Secuencia(k);
    const QWidget *ventana = foco->window();
    bool alguna = false;
    for (const QAction *a : acciones_) {
        if (!a->shortcuts().contains(tecla)) continue;
        if (a->shortcutContext() != Qt::ApplicationShortcut && !EnVentana(a, ventana)) continue;
        bool alcanza = false;
        for (const QObject *o : a->associatedObjects()) alcanza = alcanza || Alcanza(a->shortcutContext(), o, foco);
        if (!alcanza) continue;
        if (!a->property(PropiedadDeRejilla).toBool()) return false;
        alguna = true;
    }
    return alguna;
}

bool TeclasDeOrden::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::ActionAdded || tipo == QEvent::ActionChanged) {
        Anotar(static_cast<QActionEvent *>(evento)->action());
        return false;
    }
    if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) return false;
    auto *k = static_cast<QKeyEvent *>(evento);
    const bool editor = EditorDeTexto(objeto);
    if (tipo == QEvent::ShortcutOverride) {
        // A grid's line command has no key outside the grids of lines: the key is the widget's,
        // which leaves it unused (an editor's press is dropped below).
        if (auto *foco = QApplication::focusWidget(); objeto == foco && !EnRejilla(foco) && SoloDeRejilla(k, foco)) {
            k->accept();
            return true;
        }
        if (TeclaDeTexto(k)) {
            // The text's in an editor; a command's in an item view, as the window's shortcut
            // takes it; nobody's elsewhere. The key is judged where the keyboard is, not again
            // in the widgets it passes on to.
            if (!editor && (objeto != QApplication::focusWidget() || qobject_cast<QAbstractItemView *>(objeto)))
                return false;
            k->accept();
            return true;
        }
        // Any other key a command may own goes to the window's shortcuts first: one that is
        // offered takes it; else the key comes to the editor, below.
        if (!editor || !PuedeSerDeOrden(k)) return false;
        k->ignore();
        return true;
    }
    if (!editor || TeclaDeTexto(k)) return false;
    auto *campo = static_cast<QWidget *>(objeto);
    if (DeOrden(k, campo)) {
        // The command is not offered: the key does what it does on the closed cell.
        if (QAbstractItemView *vista = VistaDeCelda(campo)) {
            QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
            QCoreApplication::sendEvent(vista, &copia);
        }
        return true;
    }
    return BorraTexto(k);
}
