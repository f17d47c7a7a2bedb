#pragma once
// Small widgets of the generation dialog: the clock dial that shows a running time, the
// borderless overview grid whose cells the dialog paints, and the dialog's eight option images.

#include <QWidget>

#include <functional>
#include <vector>

class QPainter;
class QPixmap;

// A clock in timer mode drawn as a dial with hour, minute and second hands. It shows the time that
// `Segundos` gives, read at every paint; its owner repaints it once a second.
class TRelojGen : public QWidget {
    Q_OBJECT

public:
    explicit TRelojGen(QWidget *parent = nullptr);
    std::function<double()> Segundos;

protected:
    void paintEvent(QPaintEvent *) override;
};

// A grid without borders, lines or scroll bars: ColCount x RowCount cells of one size, drawn from
// the top-left corner of the widget; cells beyond its size are not shown. Every cell is painted
// by DibujarCelda, row by row and left to right, on one painter, so a brush set for one cell is
// still set for the next.
class TRejillaDibujo : public QWidget {
    Q_OBJECT

public:
    explicit TRejillaDibujo(QWidget *parent = nullptr);

    int ColCount = 0, RowCount = 0;
    int DefaultColWidth = 3, DefaultRowHeight = 3;
    QColor Color;   // background
    // Answered by TFormGenerar::DGCuadritosDrawCell (motor/gui/Generar.h): the run's squares.
    std::function<void(QPainter &, int columna, int fila, const QRect &rect)> DibujarCelda;

protected:
    void paintEvent(QPaintEvent *) override;
};

// Option images 0 to 7, 16 x 16: No, Si, Obligatoria, ?, Principio, Final, Alternas, Absoluta.
constexpr int NumImagenesGen = 8;
const std::vector<QPixmap> &ImageListGen();
