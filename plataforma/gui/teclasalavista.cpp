#include "plataforma/gui/teclasalavista.h"

#include "plataforma/gui/teclasorden.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

// The height of one line of `vista`.
int AltoLinea(const QAbstractItemView *vista)
{
    if (const auto *t = qobject_cast<const QTableView *>(vista)) return t->verticalHeader()->defaultSectionSize();
    const int fila = vista->sizeHintForRow(0);
    return fila > 0 ? fila : vista->fontMetrics().height();
}

// `w`'s part the user sees holds `alto` x `ancho` pixels, or all of `w` when it is smaller.
bool Muestra(const QWidget *w, int alto, int ancho)
{
    const QRect visto = w->visibleRegion().boundingRect();
    return !visto.isEmpty() && visto.height() >= std::min(alto, w->height()) &&
           visto.width() >= std::min(ancho, w->width());
}

// A key the window's menus and commands take whatever holds the keyboard: Alt with a letter (the
// menus), a function key (help, the window's commands).
bool DeLaVentana(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    if ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier)) return true;
    return k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35;
}

// The mark of a window whose keyboard a hidden control gave up.
constexpr const char *TecladoCedido = "tecladoCedido";

// Enter pressed in such a window while no control holds its keyboard: meant for the hidden
// control, it reaches the window itself, and a dialog would press its default button with it,
// a command the user never chose.
bool EnterSinControl(QObject *objeto, const QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<const QKeyEvent *>(evento)->key();
    const auto *ventana = qobject_cast<const QWidget *>(objeto);
    return (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && ventana && ventana->isWindow() &&
           ventana->property(TecladoCedido).toBool();
}

} // namespace

TeclasALaVista::TeclasALaVista(QObject *padre) : QObject(padre) { qApp->installEventFilter(this); }

TeclasALaVista::~TeclasALaVista() { qApp->removeEventFilter(this); }

bool TeclasALaVista::ALaVista(const QWidget *w)
{
    const QAbstractItemView *vista = qobject_cast<const QAbstractItemView *>(w);
    if (!vista) vista = VistaDeCelda(w);
    const int linea = vista ? AltoLinea(vista) : w->fontMetrics().height();
    // A scroll area shows what its viewport shows: the viewport covers it all but its frame.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(w);
    const QWidget *visto = vista ? vista->viewport() : area ? area->viewport() : w;
    return Muestra(visto, linea, 2 * w->fontMetrics().height());
}

bool TeclasALaVista::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::MouseButtonRelease && qobject_cast<QSplitterHandle *>(objeto)) ||
        (tipo == QEvent::Resize && objeto->isWidgetType() && qobject_cast<QSplitter *>(objeto->parent()) &&
         static_cast<QWidget *>(objeto)->window()->isVisible())) {
        // A splitter's pane resized, by a drag or as the window lays its panels out: once the
        // panes have their sizes, a control left with less than a line in sight gives up the
        // keyboard now, not at the next key, so that the keyboard is never on what the user
        // cannot see.
        if (!revision_) {
            revision_ = true;
            QTimer::singleShot(0, this, [this] {
                revision_ = false;
                QWidget *foco = QApplication::focusWidget();
                if (foco && foco->isVisible() && foco->window()->windowType() != Qt::Popup && !ALaVista(foco))
                    CederTeclado(foco);
            });
        }
        return false;
    }
    if (tipo == QEvent::FocusIn) {
        // Tab and Shift+Tab go to the next control in sight: one in a closed pane is passed over.
        const auto razon = static_cast<QFocusEvent *>(evento)->reason();
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason) && w->isVisible() && !ALaVista(w)) {
            QTimer::singleShot(0, this, [w = QPointer<QWidget>(w), razon] {
                if (w && w->hasFocus()) PasarDeLargo(w, razon);
            });
        } else if (w && razon != Qt::MouseFocusReason && razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason &&
                   w->window()->windowType() != Qt::Popup) {
            // The keyboard given back as a window comes active again (a dialog closed, a menu
            // left: the control that had it, or the first of the window when none), or given by
            // a command to the page or frame it shows: in a closed pane, the control gives it
            // up once the window is laid out, as a pane closing under it does.
            QTimer::singleShot(0, this, [w = QPointer<QWidget>(w)] {
                if (w && w->hasFocus() && w->isVisible() && w->window()->isActiveWindow() && !ALaVista(w))
                    CederTeclado(w);
            });
        }
        return false;
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
    // Judged once, where the keyboard is: the key then passes on to the control's parents.
    QWidget *foco = QApplication::focusWidget();
    if (!foco) return EnterSinControl(objeto, evento);
    if (objeto != foco || !foco->isVisible() || foco->window()->windowType() == Qt::Popup || ALaVista(foco))
        return false;
    auto *k = static_cast<QKeyEvent *>(evento);
    if (tipo == QEvent::ShortcutOverride) {
        if (DeLaVentana(k)) {
            CederTeclado(foco);
            return false;
        }
        // No shortcut runs on the hidden control: the key comes to it as a press, dropped below.
        k->accept();
        return true;
    }
    CederTeclado(foco);
    return true;
}

void TeclasALaVista::PasarDeLargo(QWidget *oculto, Qt::FocusReason razon)
{
    const bool atras = razon == Qt::BacktabFocusReason;
    QWidget *w = oculto;
    for (int paso = 0; paso < 1000; ++paso) {
        w = atras ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w || w == oculto) break;
        if (w->window() == oculto->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy() && ALaVista(w)) {
            w->setFocus(razon);
            return;
        }
    }
    CederTeclado(oculto);
}

void TeclasALaVista::CederTeclado(QWidget *oculto)
{
    // No other control takes the keyboard in its place: the keys that follow were meant for the
    // closed pane, and on a button, a tab bar or another grid they would run a command or change
    // a value the user never chose. The window keeps no focus control until Tab or a click.
    QWidget *parte = oculto;
    if (QAbstractItemView *vista = VistaDeCelda(oculto)) parte = vista;
    oculto->window()->setProperty(TecladoCedido, true);
    parte->clearFocus();
    oculto->clearFocus();
}
