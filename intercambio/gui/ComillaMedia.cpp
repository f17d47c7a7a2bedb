/*
 * Replaces a typed double quote with the half-hour mark inside one widget tree: an
 * application-wide filter catches key presses aimed at the zone or its descendants, sends a
 * substitute event carrying that character and swallows the original.
 */
#include "intercambio/gui/ComillaMedia.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ComillaAMedia::ComillaAMedia(QWidget *zona) : QObject(zona), zona_(zona) { qApp->installEventFilter(this); }

ComillaAMedia::~ComillaAMedia() { qApp->removeEventFilter(this); }

bool ComillaAMedia::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(objeto);
    if (w != zona_ && !zona_->isAncestorOf(w)) return false;
    auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->text() != QStringLiteral("\"")) return false;
    QKeyEvent media(QEvent::KeyPress, 0, tecla->modifiers(), QString(QChar(0xBD)));
    QCoreApplication::sendEvent(objeto, &media);
    return true;
}
