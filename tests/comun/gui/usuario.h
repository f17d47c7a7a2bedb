#pragma once
// Acting as a user on a real display: clicks and drags where the user would put the mouse,
// typing into whatever holds the keyboard focus, lookup lists picked by clicking their rows,
// dialogs answered by their buttons, and checks of what the user sees (windows mapped and
// exposed, usable sizes, texts shown, colours painted). Used by the tests under
// tests/<layer>/pantalla/, which run under Xvfb with a window manager (scripts/con-pantalla).
//
// Nothing here sets a value through a model or selects text before typing: what a test does is
// what a person at the keyboard and mouse can do.

#if defined(QTEST_H) || defined(QTESTMOUSE_H)
#error "usuario.h must come before any QTest header: it routes mouse events through the platform"
#endif
// Mouse events go through the window system interface, as real ones do (popups close, windows
// activate, double clicks are recognised by their timing).
#define QTEST_QPA_MOUSE_HANDLING

#include "comun/gui/en_evento.h"
#include "comun/gui/encolado.h"
#include "plataforma/gui/mensajesqt.h"
#include "plataforma/servicio.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace usuario {

using ::EsperarLoEncolado;

// How long, in ms, a test waits for what a user would see: a window mapped, the focus given back
// by the window manager, a dialog come up. A wait ends as soon as its condition holds, so the
// bound costs nothing when things go well; it is generous so that a loaded two-core machine
// (the window manager starved by a build or other tests) does not fail a sound test. The
// environment's SELTAVIO_ESPERA (seconds) sets another bound.
inline int EsperaDelEntorno()
{
    constexpr int porDefecto = 30000;
    const QByteArray v = qgetenv("SELTAVIO_ESPERA");
    bool bien = false;
    const double s = v.toDouble(&bien);
    return bien && s > 0 && s < 3600 ? static_cast<int>(s * 1000) : porDefecto;
}
inline const int Espera = EsperaDelEntorno();

// --- What the user sees -------------------------------------------------------------------

// The widget's window is mapped and exposed on the screen.
inline bool Expuesta(const QWidget *w)
{
    if (!w || !w->isVisible()) return false;
    const QWindow *v = w->window()->windowHandle();
    return v && v->isExposed();
}

// The widget can be reached: shown, its window exposed, and some of it not covered or clipped.
inline bool Alcanzable(const QWidget *w)
{
    return Expuesta(w) && !w->visibleRegion().isEmpty();
}

// Shows a top-level window as the program would (at `tamano` when given) and waits until the
// window manager has mapped, exposed and activated it.
inline ::testing::AssertionResult Mostrar(QWidget *w, QSize tamano = {})
{
    if (tamano.isValid()) w->resize(tamano);
    w->show();
    w->raise();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w, Espera))
        return ::testing::AssertionFailure() << "the window was never exposed";
    if (!QTest::qWaitForWindowActive(w, Espera))
        return ::testing::AssertionFailure() << "the window never became active";
    return ::testing::AssertionSuccess();
}

// The part of the widget the user sees is at least `minimo` (by default the widget's own
// minimum size, or its minimum size hint when larger): a form squeezed into a sliver fails.
inline ::testing::AssertionResult TamanoUsable(const QWidget *w, QSize minimo = {})
{
    if (!w) return ::testing::AssertionFailure() << "no widget";
    if (!Expuesta(w)) return ::testing::AssertionFailure() << w->objectName().toStdString() << " is not shown";
    if (!minimo.isValid()) minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
    // What is not covered, cut to every parent up to the window: a form larger than the panel
    // that holds it is clipped there.
    QRect visto = w->visibleRegion().boundingRect();
    for (const QWidget *a = w->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget())
        visto &= QRect(w->mapFrom(a, QPoint(0, 0)), a->size());
    if (visto.width() < minimo.width() || visto.height() < minimo.height())
        return ::testing::AssertionFailure()
               << w->objectName().toStdString() << " shows " << visto.width() << "x" << visto.height()
               << ", needs at least " << minimo.width() << "x" << minimo.height();
    return ::testing::AssertionSuccess();
}

// Lets the event loop run for a while (repaints, timers, window-manager replies).
inline void Dejar(int ms = 50) { QTest::qWait(ms); }

// Waits, letting the event loop run, until `cond` holds; false when it did not within `ms`.
inline bool EsperarQue(const std::function<bool()> &cond, int ms = Espera)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) Dejar(20);
    return cond();
}

// The top-level window is framed and placed by the window manager: exposed, its frame extents
// known and counted in its position. Until then pos() is the client area's place, not the
// frame's, and the window manager may still move it where it puts new windows.
inline ::testing::AssertionResult Enmarcada(QWidget *w)
{
    const bool lista = EsperarQue([w] {
        const QWindow *v = w ? w->windowHandle() : nullptr;
        return Expuesta(w) && !v->frameMargins().isNull() && w->pos() != w->geometry().topLeft();
    });
    if (!lista || !EsperarLoEncolado())
        return ::testing::AssertionFailure() << (w ? w->objectName().toStdString() : std::string("no window"))
                                             << " was never framed by the window manager";
    return ::testing::AssertionSuccess();
}

// --- Mouse ------------------------------------------------------------------------------

inline QPoint Centro(const QWidget *w) { return w->rect().center(); }

// A click at the middle of `w` reaches it: on the screen no other window lies over it there (the
// window system is asked, which knows how the window manager stacked them; the clicks of these
// tests reach their widget whatever covers it).
inline bool AlFrente(const QWidget *w)
{
    return Expuesta(w) && QApplication::topLevelAt(w->mapToGlobal(Centro(w))) == w->window();
}

inline void Clic(QWidget *w, QPoint p = {-1, -1}, Qt::KeyboardModifiers mod = {})
{
    QTest::mouseClick(w, Qt::LeftButton, mod, p == QPoint(-1, -1) ? Centro(w) : p);
}
inline void DobleClic(QWidget *w, QPoint p = {-1, -1})
{
    QTest::mouseDClick(w, Qt::LeftButton, {}, p == QPoint(-1, -1) ? Centro(w) : p);
}
// A right click; going through the platform, it brings its context-menu event with it.
inline void ClicDerecho(QWidget *w, QPoint p = {-1, -1})
{
    QTest::mouseClick(w, Qt::RightButton, {}, p == QPoint(-1, -1) ? Centro(w) : p);
}

// Where the user points at a cell: the middle of its visible rectangle in the view's viewport,
// after scrolling it into view as the user would.
inline QPoint PuntoCelda(QAbstractItemView *v, int fila, int columna)
{
    const QModelIndex i = v->model()->index(fila, columna);
    v->scrollTo(i);
    EsperarLoEncolado();   // the viewport laid out and painted where it scrolled
    return v->visualRect(i).center();
}
inline void ClicCelda(QAbstractItemView *v, int fila, int columna, Qt::KeyboardModifiers mod = {})
{
    Clic(v->viewport(), PuntoCelda(v, fila, columna), mod);
}
inline void DobleClicCelda(QAbstractItemView *v, int fila, int columna)
{
    DobleClic(v->viewport(), PuntoCelda(v, fila, columna));
}
inline void ClicDerechoCelda(QAbstractItemView *v, int fila, int columna)
{
    ClicDerecho(v->viewport(), PuntoCelda(v, fila, columna));
}

// Where the user points at the check box drawn in a cell: the middle of the box as the style
// lays it out in the cell's rectangle (the box, not the cell's middle, takes the click that
// ticks it).
inline QPoint PuntoCasilla(QAbstractItemView *v, int fila, int columna)
{
    const QModelIndex i = v->model()->index(fila, columna);
    const QPoint centro = PuntoCelda(v, fila, columna);
    QStyleOptionViewItem op;
    op.initFrom(v->viewport());
    op.rect = v->visualRect(i);
    op.features = QStyleOptionViewItem::HasCheckIndicator;
    op.checkState = static_cast<Qt::CheckState>(i.data(Qt::CheckStateRole).toInt());
    op.displayAlignment = Qt::Alignment(i.data(Qt::TextAlignmentRole).toInt());
    const QRect caja = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &op, v);
    return caja.isValid() ? caja.center() : centro;
}
inline void ClicCasilla(QAbstractItemView *v, int fila, int columna, Qt::KeyboardModifiers mod = {})
{
    Clic(v->viewport(), PuntoCasilla(v, fila, columna), mod);
}

// A drag: press at `desde`, move there in steps with the button held, release at `hasta`.
inline void Arrastrar(QWidget *w, QPoint desde, QPoint hasta, int pasos = 8)
{
    QTest::mousePress(w, Qt::LeftButton, {}, desde);
    for (int i = 1; i <= pasos; ++i) {
        QTest::mouseMove(w, desde + (hasta - desde) * i / pasos, 10);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, hasta);
    EsperarLoEncolado();   // what the drop queued has run
}
inline void ArrastrarCelda(QAbstractItemView *v, int fila, int columna, int aFila, int aColumna)
{
    const QPoint desde = PuntoCelda(v, fila, columna);
    const QPoint hasta = v->visualRect(v->model()->index(aFila, aColumna)).center();
    Arrastrar(v->viewport(), desde, hasta);
}

// `w` lies in `ventana`, its popups (a combo's list) included.
inline bool DentroDe(const QWidget *ventana, const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w == ventana) return true;
    return false;
}

// --- A click the window took -------------------------------------------------------------
//
// Right after a window came up (a start, a restart, a window back in front) the window manager's
// activation can come after the first click and undo it on a loaded machine: a menu just opened
// closes again, a press goes nowhere, and nothing is left open. A user clicks again; so do these
// helpers, once the window takes input, and they fail when a click is not taken in the end.

// The widget's window takes input: shown, active (asked for, as a click through the window
// manager brings a window to the front first), and no popup or other dialog over it. A popup
// (a menu) takes input while it is shown.
inline ::testing::AssertionResult TomaEntrada(QWidget *w)
{
    QWidget *v = w ? w->window() : nullptr;
    if (!v || !v->isVisible()) return ::testing::AssertionFailure() << "the window to click is not shown";
    if (v->windowType() == Qt::Popup) return ::testing::AssertionSuccess();
    // The window manager may refuse a request that comes too close after another window of the
    // program was brought forward: asked again, as a user clicks again on a window that stayed
    // behind.
    QElapsedTimer pedido;
    pedido.start();
    if (!v->isActiveWindow()) v->activateWindow();
    const bool lista = EsperarQue([v, &pedido] {
        if (!v->isActiveWindow() && pedido.elapsed() > 500) {
            v->activateWindow();
            pedido.restart();
        }
        const QWidget *modal = QApplication::activeModalWidget();
        return Expuesta(v) && v->isActiveWindow() && !QApplication::activePopupWidget() &&
               (!modal || DentroDe(modal, v));
    });
    if (!lista)
        return ::testing::AssertionFailure() << v->objectName().toStdString() << " does not take input (active: "
                                             << v->isActiveWindow() << ", a popup open: "
                                             << (QApplication::activePopupWidget() != nullptr) << ")";
    return ::testing::AssertionSuccess();
}

// The widget's window settled as before a user's next action: the work the program queued has
// run (frames shown, refreshes left for later), the window takes input, and what its activation
// queued in turn (the focus given back, the side forms shown for it) has run too.
inline ::testing::AssertionResult Asentada(QWidget *w)
{
    if (!EsperarLoEncolado()) return ::testing::AssertionFailure() << "the work queued never ran";
    if (auto r = TomaEntrada(w); !r) return r;
    if (!EsperarLoEncolado()) return ::testing::AssertionFailure() << "the work queued never ran";
    return ::testing::AssertionSuccess();
}

// Shows `v` maximized and waits until the window manager has given it the whole screen, both
// ways: it grows the width and the height in steps of their own, and what is laid out before the
// last one meets another size than the user's.
inline ::testing::AssertionResult Maximizar(QWidget *v)
{
    v->showMaximized();
    const bool hecho = EsperarQue([v] {
        const QSize pantalla = v->screen()->availableGeometry().size(), marco = v->frameGeometry().size();
        return v->isMaximized() && Expuesta(v) && marco.width() >= pantalla.width() && marco.height() >= pantalla.height();
    });
    if (!hecho)
        return ::testing::AssertionFailure() << "the window is " << v->frameGeometry().width() << "x"
                                             << v->frameGeometry().height() << " on a screen of "
                                             << v->screen()->availableGeometry().width() << "x"
                                             << v->screen()->availableGeometry().height();
    return ::testing::AssertionSuccess();
}

// Counts the mouse presses that reach a widget while it lives.
class PulsacionesEn : public QObject {
public:
    explicit PulsacionesEn(QWidget *w) : w_(w) { w->installEventFilter(this); }
    ~PulsacionesEn() override
    {
        if (w_) w_->removeEventFilter(this);
    }
    int Cuantas() const { return n_; }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) ++n_;
        return false;
    }

private:
    QPointer<QWidget> w_;
    int n_ = 0;
};

// Clicks `w` at `p` (its middle by default) once its window takes input, and checks the click
// was taken: a button clicked, or else the press reached `w` and `hecho`, when given, holds. A
// click undone with nothing left open is clicked again, up to the bound Espera.
inline ::testing::AssertionResult Pulsar(QWidget *w, QPoint p = {-1, -1}, const std::function<bool()> &hecho = {})
{
    if (!w) return ::testing::AssertionFailure() << "nothing to click";
    const std::string nombre = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    if (!w->isEnabled()) return ::testing::AssertionFailure() << nombre << " is disabled";
    QElapsedTimer t;
    for (t.start();; Dejar(50)) {
        if (auto r = TomaEntrada(w); !r) return r;
        bool pulsado = false;
        QMetaObject::Connection c;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            c = QObject::connect(b, &QAbstractButton::clicked, [&pulsado] { pulsado = true; });
        PulsacionesEn pulsaciones(w);
        Clic(w, p);
        QObject::disconnect(c);
        const bool tomado = qobject_cast<QAbstractButton *>(w) ? pulsado : pulsaciones.Cuantas() > 0;
        if (tomado && (!hecho || EsperarQue(hecho))) return ::testing::AssertionSuccess();
        if (tomado || QApplication::activePopupWidget() || t.elapsed() >= Espera)
            return ::testing::AssertionFailure() << "the click on " << nombre << " was not taken";
    }
}

// Opens `menu` by a click on its entry in `donde` (a menu bar, or the menu that holds it) and
// waits until it is on the screen; a click undone (the menu not opened, or closed again with
// nothing left open) is clicked again, up to the bound Espera. Fails without a click when the
// entry is missing there, hidden or disabled: the user could not open it.
inline ::testing::AssertionResult AbrirMenu(QWidget *donde, QMenu *menu)
{
    const auto nombre = [](const QObject *o) { return o ? o->objectName().toStdString() : std::string("(none)"); };
    const QAction *a = menu ? menu->menuAction() : nullptr;
    QRect r;
    if (donde && a && a->isVisible() && a->isEnabled()) {
        if (auto *b = qobject_cast<QMenuBar *>(donde)) r = b->actionGeometry(menu->menuAction());
        else if (auto *m = qobject_cast<QMenu *>(donde)) r = m->actionGeometry(menu->menuAction());
    }
    if (r.isEmpty())
        return ::testing::AssertionFailure() << "the menu " << nombre(menu) << " cannot be opened from " << nombre(donde);
    QElapsedTimer t;
    for (t.start();; Dejar(50)) {
        if (auto e = TomaEntrada(donde); !e) return e;
        Clic(donde, r.center());
        // Open on the screen, or shut for a while: the click was undone.
        QElapsedTimer cerrado;
        cerrado.start();
        EsperarQue([&] {
            if (menu->isVisible()) cerrado.restart();
            return Expuesta(menu) || cerrado.elapsed() > 500;
        });
        if (Expuesta(menu)) return ::testing::AssertionSuccess();
        const bool algoAbierto = QApplication::activePopupWidget() && !qobject_cast<QMenuBar *>(donde) &&
                                 QApplication::activePopupWidget() != donde;
        if (algoAbierto || !donde->isVisible() || t.elapsed() >= Espera)
            return ::testing::AssertionFailure() << "the menu " << nombre(menu) << " did not open";
    }
}

// Opens the menus in turn, the first by a click on its title in `barra`, each next one by a
// click on its entry in the menu before, and clicks `entrada` in the last; checks the entry was
// chosen. A choice undone on the way (a menu closed again with nothing left open) is made again
// from the bar, up to the bound Espera. Fails without a click when an entry is missing there,
// hidden or disabled: the user could not choose it.
inline ::testing::AssertionResult ElegirEnMenus(QMenuBar *barra, std::initializer_list<QMenu *> menus,
                                                QAction *entrada)
{
    const auto nombre = [](const QObject *o) { return o ? o->objectName().toStdString() : std::string("(none)"); };
    QElapsedTimer t;
    t.start();
    for (;;) {
        QWidget *donde = barra;
        for (QMenu *m : menus) {
            if (auto r = AbrirMenu(donde, m); !r) return r;
            donde = m;
        }
        auto *ultimo = qobject_cast<QMenu *>(donde);
        if (!ultimo) return ::testing::AssertionFailure() << "no menu to choose from";
        if (!entrada || !entrada->isVisible() || !entrada->isEnabled() || ultimo->actionGeometry(entrada).isEmpty())
            return ::testing::AssertionFailure() << "the entry " << nombre(entrada) << " cannot be chosen in "
                                                 << nombre(ultimo);
        bool elegida = false;
        const QMetaObject::Connection c = QObject::connect(entrada, &QAction::triggered, [&elegida] { elegida = true; });
        if (ultimo->isVisible()) Clic(ultimo, ultimo->actionGeometry(entrada).center());
        QObject::disconnect(c);
        if (elegida) {
            // The menus closed and what closing them queued (the window given back its
            // activation) done, as before the user's next action.
            const bool cerrados = EsperarQue([&menus] {
                for (const QMenu *m : menus)
                    if (m->isVisible()) return false;
                return true;
            });
            if (!cerrados || !EsperarLoEncolado())
                return ::testing::AssertionFailure() << "the menus stayed open after " << nombre(entrada);
            return ::testing::AssertionSuccess();
        }
        if (QApplication::activePopupWidget() || t.elapsed() >= Espera)
            return ::testing::AssertionFailure() << "the entry " << nombre(entrada) << " was not chosen";
    }
}

// --- Keyboard ---------------------------------------------------------------------------

// The widget that holds the keyboard focus now.
inline QWidget *Foco() { return QApplication::focusWidget(); }

// Where the next key goes: the focus widget, or the active window when no widget holds it.
// After a dialog closes the window manager gives the focus back a moment later, as a user
// sees, so this waits for it; likewise a dialog that has just opened takes the keys only once
// the window manager has activated it (a user types into it then, not into the window behind).
inline QWidget *DestinoTecla()
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        QWidget *f = Foco();
        if (!f) f = QApplication::activeWindow();
        const QWidget *modal = QApplication::activeModalWidget();
        if (f && (!modal || DentroDe(modal, f) || t.elapsed() >= Espera)) return f;
        if (t.elapsed() >= Espera) return nullptr;
        Dejar(20);
    }
}

// The nearest widget of type T that holds the focus or contains the one that does (the combo
// whose line edit has the focus, the dialog being typed into); null when none.
template <class T> T *FocoEn()
{
    for (QWidget *w = Foco(); w; w = w->parentWidget())
        if (auto *t = qobject_cast<T *>(w)) return t;
    return nullptr;
}

// Waits until the keyboard is in a widget of type T, as a user waits for a window the window
// manager has not yet activated before typing; null when it never comes.
template <class T> T *EsperarFocoEn(int ms = Espera)
{
    T *t = nullptr;
    EsperarQue([&] { return (t = FocoEn<T>()) != nullptr; }, ms);
    return t;
}

// Types `texto` a character at a time into whatever holds the focus at each keystroke (an
// editor opened by the first key receives the rest, as on a desktop).
inline ::testing::AssertionResult Teclear(const QString &texto)
{
    for (const QChar c : texto) {
        QWidget *f = DestinoTecla();
        if (!f) return ::testing::AssertionFailure() << "nothing holds the focus to type '" << texto.toStdString() << "'";
        QTest::keyClicks(f, QString(c));
    }
    EsperarLoEncolado();   // what the keys queued has run
    return ::testing::AssertionSuccess();
}

// Presses a key (Tab, Enter, Escape, an arrow, F2, a shortcut) where the focus is, or on the
// active window when no widget holds it.
inline ::testing::AssertionResult Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = {})
{
    QWidget *f = DestinoTecla();
    if (!f) return ::testing::AssertionFailure() << "no window to take the key";
    QTest::keyClick(f, tecla, mod);
    EsperarLoEncolado();   // what the key queued has run
    return ::testing::AssertionSuccess();
}

// --- Lookup lists -----------------------------------------------------------------------

// The combo's list is open on the screen.
inline bool ListaAbierta(const QComboBox *c)
{
    return c && c->view() && c->view()->window()->isVisible() && Expuesta(c->view());
}

// Where the user clicks to open the combo's list: its arrow button.
inline QPoint PuntoFlecha(const QComboBox *c)
{
    QStyleOptionComboBox op;
    op.initFrom(c);
    op.editable = c->isEditable();
    const QRect flecha = c->style()->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxArrow, c);
    return flecha.isValid() ? flecha.center() : QPoint(c->width() - 6, c->height() / 2);
}

// Opens the combo's list by clicking its arrow, then clicks the row that shows `texto`.
inline ::testing::AssertionResult ElegirEnLista(QComboBox *c, const QString &texto)
{
    if (!c) return ::testing::AssertionFailure() << "no list to pick from";
    if (!ListaAbierta(c)) {
        Clic(c, PuntoFlecha(c));
        QElapsedTimer t;
        t.start();
        while (!ListaAbierta(c) && t.elapsed() < Espera) Dejar(20);
        if (!ListaAbierta(c)) return ::testing::AssertionFailure() << "the list did not open";
    }
    QAbstractItemView *v = c->view();
    for (int f = 0; f < v->model()->rowCount(v->rootIndex()); ++f) {
        const QModelIndex i = v->model()->index(f, c->modelColumn(), v->rootIndex());
        if (i.data(Qt::DisplayRole).toString() == texto) {
            v->scrollTo(i);
            EsperarLoEncolado();
            Clic(v->viewport(), v->visualRect(i).center());
            if (!EsperarQue([c] { return !ListaAbierta(c); }) || !EsperarLoEncolado())
                return ::testing::AssertionFailure() << "the list stayed open after '" << texto.toStdString() << "'";
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the list shows no row '" << texto.toStdString() << "'";
}

// A lookup whose arrow opens its list as a window (a dialog holding a grid of the list's
// fields): clicks the arrow, waits for the window, and double-clicks the row that shows `texto`
// in one of its shown columns. The titles the window showed go into `titulos` when given.
inline ::testing::AssertionResult ElegirEnVentanaLista(QComboBox *c, const QString &texto,
                                                       QStringList *titulos = nullptr);

// --- Dialogs ----------------------------------------------------------------------------

// A caption as the user reads it: without the accelerator's '&'.
inline QString SinAcelerador(QString s)
{
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

// A click on the tab of `pagina`, a page of a tab widget, as the user changes page.
inline void ClicPestana(QWidget *pagina)
{
    QTabWidget *paginas = nullptr;
    for (QWidget *w = pagina ? pagina->parentWidget() : nullptr; w && !paginas; w = w->parentWidget())
        paginas = qobject_cast<QTabWidget *>(w);
    if (!paginas || paginas->indexOf(pagina) < 0) {
        ADD_FAILURE() << "no tab for the page " << (pagina ? pagina->objectName().toStdString() : "(none)");
        return;
    }
    QTabBar *barra = paginas->tabBar();
    Clic(barra, barra->tabRect(paginas->indexOf(pagina)).center());
    EsperarLoEncolado();   // the page shown and painted
}

// A click on the tab of `paginas` that reads `titulo` ('&' ignored); fails without a click when
// no tab shown reads so.
inline ::testing::AssertionResult ClicPestana(QTabWidget *paginas, const QString &titulo)
{
    QTabBar *barra = paginas->tabBar();
    for (int i = 0; i < barra->count(); ++i)
        if (barra->isTabVisible(i) && SinAcelerador(barra->tabText(i)) == SinAcelerador(titulo)) {
            Clic(barra, barra->tabRect(i).center());
            EsperarLoEncolado();   // the page shown and painted
            return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << "no tab " << titulo.toStdString();
}

// The button of `ventana` whose caption reads `texto` ('&' ignored on both sides); null if none.
inline QAbstractButton *Boton(QWidget *ventana, const QString &texto)
{
    if (!ventana) return nullptr;
    const QString buscado = SinAcelerador(texto);
    for (QAbstractButton *b : ventana->findChildren<QAbstractButton *>())
        if (b->isVisible() && SinAcelerador(b->text()) == buscado) return b;
    return nullptr;
}

// Waits for a modal dialog on the screen (mapped and exposed); null when none came.
inline QWidget *EsperarModal(int ms = Espera)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QWidget *m = QApplication::activeModalWidget();
        if (m && Expuesta(m)) return m;
        Dejar(20);
    }
    return nullptr;
}

// Answers the next modal dialog while the test is blocked in the key or click that opens it:
// polls until one is on the screen, records its title and text, and runs `accion` on it.
// Destroying the object before a dialog came stops the polling. A dialog up already (`salvo`,
// the one whose click leads to the next) is not the one awaited.
class AlAbrirse : public QObject {
public:
    explicit AlAbrirse(std::function<void(QWidget *)> accion, QWidget *salvo = nullptr)
        : accion_(std::move(accion)), salvo_(salvo)
    {
        QObject::connect(&reloj_, &QTimer::timeout, this, [this] { Mirar(); });
        reloj_.start(30);
    }

    bool Respondido() const { return respondido_; }
    QString Titulo() const { return titulo_; }
    QString Texto() const { return texto_; }

private:
    void Mirar()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || m == salvo_ || !Expuesta(m)) return;
        reloj_.stop();
        // A user answers a dialog once it has come up with the keyboard: one closed before the
        // window manager gave it the keyboard leaves the window manager to hand the keyboard back
        // where it chooses, not where the user worked.
        QPointer<QWidget> abierto(m);
        const std::string nombre = "answering " + m->objectName().toStdString();
        if (auto r = TomaEntrada(m); !r) ADD_FAILURE() << nombre << ": " << r.message();
        if (!abierto) return;   // closed by the program meanwhile: nothing left to answer
        titulo_ = m->windowTitle();
        if (auto *caja = qobject_cast<QMessageBox *>(m)) texto_ = caja->text();
        respondido_ = true;
        if (!EnEvento(nombre.c_str(), [&] { accion_(m); })) return;
        // An answer that failed half-way would leave the dialog up and the test blocked in the
        // key or click that opened it until the runner's time-out: close it so the failure shows.
        if (::testing::Test::HasFailure() && abierto && abierto == QApplication::activeModalWidget())
            if (auto *d = qobject_cast<QDialog *>(abierto.data())) d->reject();
    }

    std::function<void(QWidget *)> accion_;
    QPointer<QWidget> salvo_;
    QTimer reloj_;
    bool respondido_ = false;
    QString titulo_, texto_;
};

// Answers the next modal dialog by clicking its button captioned `boton`.
inline std::unique_ptr<AlAbrirse> ResponderCon(const QString &boton)
{
    return std::make_unique<AlAbrirse>([boton](QWidget *m) {
        QAbstractButton *b = Boton(m, boton);
        if (b) {
            Clic(b);
        } else {
            ADD_FAILURE() << "the dialog '" << m->windowTitle().toStdString() << "' has no button '"
                          << boton.toStdString() << "'";
            if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
        }
    });
}

// Message boxes are shown as the program shows them (real QMessageBox windows over `padre`)
// while this lives, instead of being answered by a script.
class MensajesEnPantalla {
public:
    explicit MensajesEnPantalla(QWidget *padre = nullptr) : mensajes_(padre), instalacion_(&mensajes_) {}

private:
    MensajesQt mensajes_;
    InstaladaDurante<ProveedorMensajes> instalacion_;
};

// --- Reading the screen -----------------------------------------------------------------

// The titles over the shown columns of a grid, in the order shown; a title's line break reads
// as '~'.
inline QStringList TitulosVistos(const QTableView *v)
{
    QStringList l;
    const QHeaderView *h = v->horizontalHeader();
    for (int vi = 0; vi < h->count(); ++vi)
        if (const int c = h->logicalIndex(vi); !v->isColumnHidden(c) && h->sectionSize(c) > 0)
            l << v->model()->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char('~'));
    return l;
}

// The whole of the edit's text fits in the part of the box that shows text: nothing of it is
// scrolled out of view.
inline bool TextoEntero(const QLineEdit *e)
{
    QStyleOptionFrame op;
    op.initFrom(e);
    op.rect = e->rect();
    op.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, e) : 0;
    op.midLineWidth = 0;
    op.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &op, e).marginsRemoved(e->textMargins());
    constexpr int margenLinea = 2;   // what QLineEdit leaves free on each side of its text
    return e->fontMetrics().horizontalAdvance(e->text()) <= r.width() - 2 * margenLinea;
}

// The tip that comes up when the mouse rests on `w`; empty when none came.
inline QString PistaEnPantalla(QWidget *w)
{
    QTest::mouseMove(w, Centro(w) + QPoint(1, 0));
    QTest::mouseMove(w, Centro(w));
    if (!EsperarQue([] { return QToolTip::isVisible(); })) return {};
    const QString texto = QToolTip::text();
    QToolTip::hideText();
    return texto;
}

// The text a cell shows.
inline QString TextoCelda(const QAbstractItemView *v, int fila, int columna)
{
    return v->model()->index(fila, columna).data(Qt::DisplayRole).toString();
}

// The colour painted at `p` (widget coordinates), read from the widget's own rendering.
inline QColor ColorEn(QWidget *w, QPoint p)
{
    const QImage img = w->grab().toImage();
    const qreal r = img.devicePixelRatio();
    return img.pixelColor(QPoint(qRound(p.x() * r), qRound(p.y() * r)));
}
// The colour painted near the top-left corner of a cell (inside the border, off the text).
inline QColor ColorCelda(QAbstractItemView *v, int fila, int columna)
{
    const QRect r = v->visualRect(v->model()->index(fila, columna));
    return ColorEn(v->viewport(), r.topLeft() + QPoint(2, 2));
}

// Saves what the window shows now as a PNG (for looking at a failing step).
inline bool Captura(QWidget *w, const QString &archivo) { return w->window()->grab().save(archivo); }

inline ::testing::AssertionResult ElegirEnVentanaLista(QComboBox *c, const QString &texto, QStringList *titulos)
{
    if (!c) return ::testing::AssertionFailure() << "no lookup to pick from";
    Clic(c, PuntoFlecha(c));
    QWidget *ventana = EsperarModal();
    auto *v = ventana ? ventana->findChild<QTableView *>() : nullptr;
    if (!v) return ::testing::AssertionFailure() << "no list window opened";
    if (titulos) *titulos = TitulosVistos(v);
    for (int f = 0; f < v->model()->rowCount(); ++f)
        for (int k = 0; k < v->model()->columnCount(); ++k)
            if (!v->isColumnHidden(k) && TextoCelda(v, f, k) == texto) {
                const QPointer<QWidget> abierta(ventana);
                DobleClicCelda(v, f, k);
                if (!EsperarQue([abierta] { return !abierta || !abierta->isVisible(); }))
                    return ::testing::AssertionFailure() << "the list window stayed open after '" << texto.toStdString() << "'";
                // The window manager gives the lookup's window the keyboard back (unless the
                // choice brought another dialog), and what that queued has run.
                if (!EsperarQue([c] { return c->window()->isActiveWindow() || QApplication::activeModalWidget(); }) ||
                    !EsperarLoEncolado())
                    return ::testing::AssertionFailure() << "the keyboard did not come back to the lookup's window";
                return ::testing::AssertionSuccess();
            }
    return ::testing::AssertionFailure() << "the list window shows no row '" << texto.toStdString() << "'";
}

} // namespace usuario
