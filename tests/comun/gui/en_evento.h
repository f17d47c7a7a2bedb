#pragma once
// Test code that runs inside a Qt event handler (a timer's slot, a step run when a dialog shows):
// an exception thrown there (a component not found) must not cross Qt's event loop, where it ends
// the whole test program. It fails the running test instead, and the modal windows that stand in
// the way are closed, so the command that opened them returns and the test ends rather than
// waiting for them.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <exception>

// Closes the modal window in front now and every 50 ms for five seconds while the same test runs:
// the one that failed may refuse while it is busy (the generation dialog during a run), and the
// command may open another before it returns (the incidents list after a run).
inline void CerrarTrasFallo(const ::testing::TestInfo *prueba, int veces = 100)
{
    if (::testing::UnitTest::GetInstance()->current_test_info() != prueba) return;
    if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    if (veces > 1) QTimer::singleShot(50, [prueba, veces] { CerrarTrasFallo(prueba, veces - 1); });
}

// Runs `paso`; false when it threw (the test has failed, naming `que`).
template <class F> bool EnEvento(const char *que, F &&paso)
{
    try {
        paso();
        return true;
    } catch (const std::exception &e) {
        ADD_FAILURE() << que << ": " << e.what();
    }
    CerrarTrasFallo(::testing::UnitTest::GetInstance()->current_test_info());
    return false;
}
