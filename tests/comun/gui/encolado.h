#pragma once
// Waiting for the work a test's step left queued for Qt's event loop, instead of for a while.

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>

// Waits until the work already queued for the event loop has run (posted and deferred events,
// the refreshes the program leaves for once the events in hand are done): a mark queued behind
// it comes through. Twice over, so that what that work queued in turn has run too. What the
// window manager has yet to send is not covered: wait for what it brings.
inline bool EsperarLoEncolado(int ms = 30000)
{
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        const auto llegada = std::make_shared<bool>(false);
        QTimer::singleShot(0, qApp, [llegada] { *llegada = true; });
        if (!QTest::qWaitFor([llegada] { return *llegada; }, ms)) return false;
    }
    return true;
}
