#pragma once
// The gradient panel of the wizards: light at the top, darker towards the bottom. Its children
// lie on top of it; unlike the report dialogs' background it takes the mouse like any panel.

#include <QFrame>

class PanelDegradado : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *e) override;
};
