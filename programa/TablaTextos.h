#pragma once
// A list of texts of a fixed length edited in its cells (the language file's texts, the terms
// printed on timetables). Tab and Enter go on to the next cell the user can type into, on to the
// next line at a line's end, and stop at the last one instead of going round to the first line
// (Shift+Tab likewise backwards): what is typed next stays where the user is.

#include <QTableWidget>

class TablaTextos : public QTableWidget {
public:
    TablaTextos(int filas, int columnas, QWidget *padre) : QTableWidget(filas, columnas, padre) {}

protected:
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint pista) override;
};
