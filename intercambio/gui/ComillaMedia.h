#pragma once
// In the hours and session-split cells a typed double quote enters '½', the half-hour mark the
// masks accept. Watches every key pressed in `zona` and its children (cell editors included)
// while it lives; the zone owns it.

#include <QObject>

class QWidget;

class ComillaAMedia : public QObject {
public:
    explicit ComillaAMedia(QWidget *zona);
    ~ComillaAMedia() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *zona_;
};
