#pragma once
// Whether a grid shows its titles and texts whole: the columns the user sees that cut a title
// line or a cell's text, in width or in height, as "column: text" entries.

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>

// The lines of column `c`'s title that the header cuts, in width or in height.
inline QStringList TitulosCortados(const QTableView &v, int c, int margen)
{
    QStringList r;
    const QAbstractItemModel *m = v.model();
    const QHeaderView *h = v.horizontalHeader();
    const QVariant fuenteTitulo = m->headerData(c, Qt::Horizontal, Qt::FontRole);
    // The title's own font stands on the header's for what it leaves unset, as painted.
    const QFontMetrics ft(fuenteTitulo.isValid() ? fuenteTitulo.value<QFont>().resolve(h->font()) : h->font());
    const QStringList lineas = m->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n'));
    for (const QString &l : lineas)
        if (ft.horizontalAdvance(l) + margen > h->sectionSize(c)) r << QStringLiteral("%1: %2").arg(c).arg(l);
    // Every line of the title stands in the header's height.
    if (lineas.size() * ft.lineSpacing() > h->height())
        r << QStringLiteral("%1: %2 (height)").arg(c).arg(lineas.join(QLatin1Char('~')));
    return r;
}

inline QStringList TextosCortados(const QTableView &v)
{
    QStringList r;
    const QAbstractItemModel *m = v.model();
    if (!m) return r;
    // A cell's text stands inside the style's margins on both sides.
    const int margen = 2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
    const QHeaderView *h = v.horizontalHeader();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (v.isColumnHidden(c)) continue;
        // A hidden header shows no title to cut.
        if (!h->isHidden()) r << TitulosCortados(v, c, margen);
        for (int f = 0; f < m->rowCount(); ++f) {
            if (v.isRowHidden(f)) continue;   // a hidden row shows nothing to cut
            const QString t = m->index(f, c).data().toString();
            if (!t.isEmpty() && v.fontMetrics().horizontalAdvance(t) + margen > v.columnWidth(c))
                r << QStringLiteral("%1: %2").arg(c).arg(t);
            if (!t.isEmpty() && v.fontMetrics().height() > v.rowHeight(f))
                r << QStringLiteral("%1: %2 (height)").arg(c).arg(t);
        }
    }
    return r;
}
