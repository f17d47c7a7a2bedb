#pragma once
// What a user reads of a window laid out at its size: every caption of a visible label, button,
// radio button, check box or group box whole (a word-wrapped label tall enough for its lines),
// every such control inside the window, and no two of them over each other. Each fault is one
// line naming the control(s), so a test can print them all.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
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

// The controls a user reads or types into, shown now, of the window `w`; none inside `aparte`
// (a drawing the user lays out himself, whose boxes are sized by him, not by their captions).
inline std::vector<QWidget *> Controles(QWidget *ventana, const QWidget *aparte = nullptr)
{
    std::vector<QWidget *> r;
    for (QWidget *c : ventana->findChildren<QWidget *>()) {
        if (aparte && aparte->isAncestorOf(c)) continue;
        // A control of no size (a grid's corner button before it has columns) shows nothing.
        if (!c->isVisibleTo(ventana) || c->window() != ventana || c->size().isEmpty()) continue;
        if (qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c)
            || qobject_cast<QGroupBox *>(c))
            r.push_back(c);
    }
    return r;
}

inline QString Texto(const QWidget *c)
{
    if (auto *l = qobject_cast<const QLabel *>(c)) return SinAtajos(l->text());
    if (auto *b = qobject_cast<const QAbstractButton *>(c)) return SinAtajos(b->text());
    if (auto *g = qobject_cast<const QGroupBox *>(c)) return SinAtajos(g->title());
    return {};
}

// Whether a caption fits in `sitio`: each of its lines across, all of them one over another.
inline bool Cabe(const QFontMetrics &fm, const QString &texto, QSize sitio)
{
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    int ancho = 0;
    for (const QString &l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
    const int alto = fm.height() + (int(lineas.size()) - 1) * fm.lineSpacing();
    return ancho <= sitio.width() && alto <= sitio.height();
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
        return Cabe(fm, SinAtajos(l->text()), r.size());
    }
    if (auto *b = qobject_cast<QPushButton *>(c)) {
        if (b->text().isEmpty()) return true;
        return Cabe(fm, SinAtajos(b->text()), b->size() - QSize(8, 4));
    }
    if (auto *g = qobject_cast<QGroupBox *>(c)) {
        if (g->title().isEmpty()) return true;
        // The title as the style places it in the box's frame.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel
                        | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        return titulo.left() >= 0 && titulo.left() + fm.horizontalAdvance(SinAtajos(g->title())) <= g->width();
    }
    if (qobject_cast<QRadioButton *>(c) || qobject_cast<QCheckBox *>(c))
        return c->sizeHint().width() <= c->width() && fm.height() <= c->height();
    return true;
}

inline std::vector<std::string> Faltas(QWidget *ventana, const QWidget *aparte = nullptr)
{
    std::vector<std::string> f;
    const std::vector<QWidget *> controles = Controles(ventana, aparte);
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
