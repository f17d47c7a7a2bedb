/*
 * Stores help contexts on widgets as a dynamic property and looks them up through the parent
 * chain. It answers F1 from an application-wide event filter that sends the context to the
 * installed help.
 */
#include "plataforma/gui/ayuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char Propiedad[] = "HelpContext";
}

void PonerContextoAyuda(QWidget *w, int contexto)
{
    if (w) w->setProperty(Propiedad, contexto);
}

int ContextoAyuda(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (const int c = w->property(Propiedad).toInt(); c != 0) return c;
    return 0;
}

void PedirAyuda(const QWidget *w)
{
    if (AyudaPrograma *ayuda = Instalado<AyudaPrograma>()) ayuda->MostrarAyuda(ContextoAyuda(w));
}

TeclaAyuda::TeclaAyuda() { qApp->installEventFilter(this); }

TeclaAyuda::~TeclaAyuda() { qApp->removeEventFilter(this); }

bool TeclaAyuda::eventFilter(QObject *objeto, QEvent *evento)
{
    // The application filter sees every key press on any object; only F1 sent to a widget goes
    // further.
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_F1 ||
        !objeto->isWidgetType())
        return false;
    // Without installed help, F1 passes on untouched.
    if (!Instalado<AyudaPrograma>()) return false;
    const QWidget *foco = QApplication::focusWidget();
    // The focused widget is preferred over the receiver; the event is then consumed.
    PedirAyuda(foco ? foco : static_cast<QWidget *>(objeto));
    return true;
}
