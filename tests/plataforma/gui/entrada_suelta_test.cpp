// Each test of a window program starts with the mouse and the keyboard let go
// (comun/gui/reinicio_gui.cpp): what an earlier test left held does not reach its clicks.
#include "comun/reinicio_capas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Notes the buttons held at each press it gets.
class Lienzo : public QWidget {
public:
    Qt::MouseButtons botones;

protected:
    void mousePressEvent(QMouseEvent *e) override { botones = e->buttons(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void keyPressEvent(QKeyEvent *e) override { e->accept(); }
    void keyReleaseEvent(QKeyEvent *e) override { e->accept(); }
};

TEST(EntradaSuelta, LoQueUnaPruebaDejoPulsadoNoLlegaALaSiguiente)
{
    Lienzo w;
    // What tests leave behind: a press never released, a double click, a Ctrl+key.
    QTest::mousePress(&w, Qt::RightButton);
    QTest::mouseDClick(&w, Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    ReiniciarCapas();   // as between two tests
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    QTest::mouseClick(&w, Qt::LeftButton);
    EXPECT_EQ(w.botones, Qt::LeftButton) << "the next test's click carries buttons left held before";
}

} // namespace
