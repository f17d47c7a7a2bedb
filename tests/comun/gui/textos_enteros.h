#pragma once
// What a user reads of a window laid out at its size: every caption of a visible label, button,
// radio button or check box whole (a word-wrapped label tall enough for its lines), every such
// control inside the window, and no two of them over each other. Each fault is one line naming
// the control(s), so a test can print them all.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>

#include <string>
#include <vector>

namespace textos_enteros {

inline QString SinAtajos(QString t)
{
    return t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

inline std::string Nombre(const QWidget *w)
{
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                     : w->objectName().toStdString();
}

// The controls a user reads or types into, shown now, of the window `w`.
inline std::vector<QWidget *> Controles(QWidget *ventana)
{
    std::vector<QWidget *> r;
    for (QWidget *c : ventana->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(ventana) || c->window() != ventana) continue;
        if (qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c))
            r.push_back(c);
    }
    return r;
}

inline QString Texto(const QWidget *c)
{
    if (auto *l = qobject_cast<const QLabel *>(c)) return SinAtajos(l->text());
    if (auto *b = qobject_cast<const QAbstractButton *>(c)) return SinAtajos(b->text());
    return {};
}

// Whether the caption of one control shows whole at its size.
inline bool Entero(QWidget *c)
{
    const QFontMetrics fm = c->fontMetrics();
    if (auto *l = qobject_cast<QLabel *>(c)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return true;
        const QRect r = l->contentsRect();
        if (l->wordWrap()) {
            const QRect hace = fm.boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap | l->alignment(),
                                               SinAtajos(l->text()));
            return hace.width() <= r.width() && hace.height() <= r.height();
        }
        return fm.horizontalAdvance(SinAtajos(l->text())) <= r.width() && fm.height() <= r.height();
    }
    if (auto *b = qobject_cast<QPushButton *>(c)) {
        if (b->text().isEmpty()) return true;
        return fm.horizontalAdvance(SinAtajos(b->text())) + 8 <= b->width() && fm.height() + 4 <= b->height();
    }
    if (qobject_cast<QRadioButton *>(c) || qobject_cast<QCheckBox *>(c))
        return c->sizeHint().width() <= c->width() && fm.height() <= c->height();
    return true;
}

inline std::vector<std::string> Faltas(QWidget *ventana)
{
    std::vector<std::string> f;
    const std::vector<QWidget *> controles = Controles(ventana);
    std::vector<QRect> rects;
    for (QWidget *c : controles) {
        const QRect r(c->mapTo(ventana, QPoint(0, 0)), c->size());
        rects.push_back(r);
        if (!ventana->rect().contains(r))
            f.push_back(Nombre(c) + " lies outside the window");
        if (!Entero(c)) f.push_back(Nombre(c) + " is cut: \"" + Texto(c).toStdString() + "\"");
    }
    for (std::size_t i = 0; i < controles.size(); ++i)
        for (std::size_t j = i + 1; j < controles.size(); ++j) {
            // A control inside another (an edit's own parts) is no overlap.
            if (controles[i]->isAncestorOf(controles[j]) || controles[j]->isAncestorOf(controles[i])) continue;
            if (rects[i].adjusted(1, 1, -1, -1).intersects(rects[j].adjusted(1, 1, -1, -1)))
                f.push_back(Nombre(controles[i]) + " overlaps " + Nombre(controles[j]));
        }
    return f;
}

} // namespace textos_enteros
