// The window test programs reset their window layers before each test too, after the headless
// layers (comun/reinicio_capas.h), and let go of the mouse buttons and keys an earlier test left
// held.
#include "comun/reinicio_capas.h"
#include "datos/gui/reinicio.h"
#include "intercambio/gui/reinicio.h"
#include "soluciones/gui/reinicio.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

// Takes the releases below, so that QTest has no unaccepted event to warn about.
class Suelo : public QWidget {
protected:
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void keyReleaseEvent(QKeyEvent *e) override { e->accept(); }
};

// QTest keeps the buttons it pressed until their release: a press a test never released, or a
// double click (QTest sends it without its release), would ride along on every click of the
// next test, and a click with the right button still held is not a click to a button or a grid
// (an answer to a dialog never comes: the test waits for good). The application keeps the
// modifiers of the last key event until the next one (the release ending a Ctrl+key still
// carries Ctrl). Both are let go, as a user's hands leave the mouse and the keyboard.
void SoltarEntrada()
{
    const Qt::MouseButtons pulsados = QTestPrivate::qtestMouseButtons | QGuiApplication::mouseButtons();
    const bool conModificador = QGuiApplication::keyboardModifiers() != Qt::NoModifier;
    if (!pulsados && !conModificador) return;
    Suelo suelo;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
        if (pulsados.testFlag(b)) QTest::mouseRelease(&suelo, b);
    if (conModificador) QTest::keyRelease(&suelo, Qt::Key_Control);
}

void ReiniciarCapasGui()
{
    ReiniciarMarcoDatos();
    ReiniciarMarcoSoluc();
    ReiniciarIntercambio();
    SoltarEntrada();
}

[[maybe_unused]] const bool Registrado = (AnadirReinicioCapa(ReiniciarCapasGui), true);

} // namespace
