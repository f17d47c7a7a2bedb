/*
 * Tab and Shift+Tab step cell by cell along a line and on to the next or previous line, skipping
 * hidden rows, hidden columns and cells without the editable flag. Past the last or first line the
 * cursor stays put, and closeEditor reads that unchanged index as nowhere further to go.
 */
#include "programa/TablaTextos.h"

QModelIndex TablaTextos::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex actual = currentIndex();
    if ((accion != MoveNext && accion != MovePrevious) || !actual.isValid() || columnCount() == 0)
        return QTableWidget::moveCursor(accion, modificadores);
    const int paso = accion == MoveNext ? 1 : -1;
    int f = actual.row(), c = actual.column();
    for (;;) {
        c += paso;
        if (c < 0 || c >= columnCount()) {
            f += paso;
            c = paso > 0 ? 0 : columnCount() - 1;
        }
        // With 3 columns, MoveNext from (0,2) tries (1,0); stepping past the last or first row
        // gives back the current index.
        if (f < 0 || f >= rowCount()) return actual;
        if (isRowHidden(f) || isColumnHidden(c)) continue;
        const QModelIndex i = model()->index(f, c);
        if (model()->flags(i) & Qt::ItemIsEditable) return i;
    }
}

// An editor left by Tab or Enter where there is nowhere further to go closes without opening
// itself again.
void TablaTextos::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint pista)
{
    if ((pista == QAbstractItemDelegate::EditNextItem && moveCursor(MoveNext, Qt::NoModifier) == currentIndex()) ||
        (pista == QAbstractItemDelegate::EditPreviousItem &&
         moveCursor(MovePrevious, Qt::NoModifier) == currentIndex()))
        pista = QAbstractItemDelegate::NoHint;
    QTableWidget::closeEditor(editor, pista);
}
