#pragma once
// Drives modal dialogs from a test: one step per dialog shown, in turn, while the code under test
// waits in exec(). A step runs once its dialog is on the screen (mapped and exposed), as a user
// answers what he sees: a dialog just shown is not laid out yet, and a click on its buttons
// would miss them. A step that does not close its dialog leaves it to the next dialog's step (a
// dialog opened over it) or to the test's end.

#include "comun/gui/en_evento.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>

class GuionDialogos {
public:
    explicit GuionDialogos(std::deque<std::function<void(QWidget *)>> pasos)
        : pasos_(std::move(pasos))
    {
        reloj_.setInterval(5);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Atender(); });
        reloj_.start();
    }
    int Hechos() const { return hechos_; }
    bool Terminado() const { return pasos_.empty(); }

private:
    void Atender()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == ultimo_ || pasos_.empty()) return;
        if (!modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
        ultimo_ = modal;
        auto paso = std::move(pasos_.front());
        pasos_.pop_front();
        ++hechos_;
        QObject::connect(modal, &QWidget::destroyed, &reloj_, [this] { ultimo_ = nullptr; });
        // Run outside the timer's own event, so that the timer goes on firing while a step waits
        // in a dialog it opened.
        QTimer::singleShot(0, &reloj_, [this, paso = std::move(paso), modal = QPointer<QWidget>(modal)] {
            if (!modal) return;
            if (!EnEvento("a dialog step", [&] { paso(modal); })) return;
            if (modal && !modal->isVisible()) ultimo_ = nullptr;
        });
    }

    QTimer reloj_;
    std::deque<std::function<void(QWidget *)>> pasos_;
    QWidget *ultimo_ = nullptr;
    int hechos_ = 0;
};
