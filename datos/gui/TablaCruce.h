#pragma once
// The cross table's view (`OvcTablePGA` of the data frame): a table view over a model of the
// matrix. The heading row and column are the view's headers (the entities' abbreviations) and
// only the cells in sight are painted. Cells are read-only, and neither the keyboard nor Qt's own
// mouse handling moves the current cell: the frame decides it from the mouse presses and
// releases it is told of, and puts it back with Mostrar. Rows and columns count from 1 for the
// frame (0 is a heading); the model's rows and columns from 0.

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <functional>
#include <utility>

class ModeloCruce : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // What the frame supplies: the counts, each cell's text and colours, the headings.
    std::function<int()> NumFilas, NumColumnas;
    std::function<QString(int fila, int col)> TextoCelda;
    std::function<std::pair<QColor, QColor>(int fila, int col)> Colores;   // background, text
    std::function<QString(Qt::Orientation, int pos)> Encabezado;

    // The layout changed (kinds, lists, matrix): the view asks again for everything.
    void Reiniciar();
    // While the view paints, a cell's colours are worked out once for both of its roles.
    void Pintando(bool si);

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

private:
    std::pair<QColor, QColor> ColoresDe(int fila, int col) const;
    bool pintando_ = false;
    mutable int filaColores_ = -1, colColores_ = -1;
    mutable std::pair<QColor, QColor> colores_;
};

class TablaCruce : public QTableView {
public:
    explicit TablaCruce(QWidget *padre = nullptr);
    ModeloCruce *Modelo() const { return modelo_; }

    // The cell (from 1) under a point of the viewport; (-1, -1) outside every cell.
    std::pair<int, int> CeldaEn(const QPoint &punto) const;
    // The current cell (from 1) made the view's current index; (0, 0) leaves none.
    void Mostrar(int fila, int col);

    // The frame's mouse handlers: the left button pressed and released, a double click.
    std::function<void(const QPoint &)> AlPulsar, AlSoltar;
    std::function<void()> AlDobleClic;

protected:
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    ModeloCruce *modelo_;
};
