/*
 * Draws the generation dialog's custom widgets and its option images. The clock reads elapsed
 * seconds from a callback at each paint. The grid paints its background and hands each visible
 * cell to a callback, row by row. Neither widget holds data, so an update() call is all a caller
 * needs to show new values. The option images are 16×16 pixmaps built once, in a fixed order that
 * icon indices refer to.
 */
#include "motor/gui/widgetsgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

// --- Clock -----------------------------------------------------------------------------------------

TRelojGen::TRelojGen(QWidget *parent) : QWidget(parent) {}

namespace {

// A turn of 0 points up, toward negative y; 0.25 points right. The line runs 8 units past the
// centre as a tail, and save/restore keeps each hand's rotation from adding to the next.
void Manecilla(QPainter &p, double vueltas, double largo, double grueso, const QColor &color)
{
    p.save();
    p.rotate(vueltas * 360.0);
    p.setPen(QPen(color, grueso, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 8), QPointF(0, -largo));
    p.restore();
}

} // namespace

void TRelojGen::paintEvent(QPaintEvent *)
{
    // Without a callback the hands stand at zero; negative seconds are clamped to zero.
    const double s = Segundos ? std::max(0.0, Segundos()) : 0.0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 200-unit square centred in the widget, scaled to the smaller side so the face
    // stays round. A 110×110 clock scales by 0.55.
    const int lado = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(lado / 200.0, lado / 200.0);

    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(0, 0), 95, 95);
    // Sixty 6-degree rotations bring the painter back to its start; every fifth tick is longer and
    // thicker.
    for (int i = 0; i < 60; ++i) {
        p.setPen(QPen(QColor(60, 60, 60), i % 5 == 0 ? 4 : 1.5));
        p.drawLine(QPointF(0, -(i % 5 == 0 ? 78 : 85)), QPointF(0, -90));
        p.rotate(6.0);
    }
    // Hour hand one turn per 43200 s, minute hand per 3600 s, second hand stepping whole seconds.
    // For s = 3725: 0.086, 125/3600 and 5/60 of a turn.
    Manecilla(p, s / 43200.0, 50, 7, QColor(30, 30, 30));
    Manecilla(p, std::fmod(s, 3600.0) / 3600.0, 75, 5, QColor(30, 30, 30));
    Manecilla(p, std::fmod(std::floor(s), 60.0) / 60.0, 85, 2, QColor(200, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawEllipse(QPointF(0, 0), 5, 5);
}

// --- Draw grid -------------------------------------------------------------------------------------

TRejillaDibujo::TRejillaDibujo(QWidget *parent) : QWidget(parent)
{
    // The widget fills its whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRejillaDibujo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Color);
    p.setPen(Qt::NoPen);
    p.setBrush(Color);
    // Without a callback or with a cell size of zero, only the background is shown.
    if (!DibujarCelda || DefaultColWidth <= 0 || DefaultRowHeight <= 0) return;
    // Only cells that fit are drawn, a partial last one included. For example, 141 pixels at 10
    // per row give (141 + 9) / 10 = 15 rows, capped by RowCount.
    const int filas = std::min(RowCount, (height() + DefaultRowHeight - 1) / DefaultRowHeight);
    const int columnas = std::min(ColCount, (width() + DefaultColWidth - 1) / DefaultColWidth);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            DibujarCelda(p, c, f,
                         QRect(c * DefaultColWidth, f * DefaultRowHeight, DefaultColWidth,
                               DefaultRowHeight));
}

// --- Option images ---------------------------------------------------------------------------------

namespace {

QPixmap Lienzo()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    return pm;
}

// A filled circle with a darker outline and the letter centred in white.
QPixmap Disco(const QColor &fondo, const QString &letra)
{
    QPixmap pm = Lienzo();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fondo.darker(140));
    p.setBrush(fondo);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letra);
    return pm;
}

// A bar on one side with a triangle pointing at it: the bar on the left for alPrincipio, mirrored
// otherwise.
QPixmap Flecha(bool alPrincipio)
{
    QPixmap pm = Lienzo();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 160), 2));
    const int x = alPrincipio ? 3 : 13;
    p.drawLine(x, 2, x, 14);
    QPainterPath punta;
    if (alPrincipio) {
        punta.moveTo(5, 8);
        punta.lineTo(13, 3);
        punta.lineTo(13, 13);
    } else {
        punta.moveTo(11, 8);
        punta.lineTo(3, 3);
        punta.lineTo(3, 13);
    }
    punta.closeSubpath();
    p.fillPath(punta, QColor(30, 90, 160));
    return pm;
}

QPixmap Alternas()
{
    QPixmap pm = Lienzo();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 60, 160), 2));
    const QPointF zigzag[] = {{1, 12}, {5, 4}, {9, 12}, {13, 4}, {15, 8}};
    p.drawPolyline(zigzag, 5);
    return pm;
}

} // namespace

const std::vector<QPixmap> &ImageListGen()
{
    // Built on the first call and kept; a node's ImageIndex is a position in this list, so the
    // order must not change.
    static const std::vector<QPixmap> imagenes = {
        Disco(QColor(200, 40, 40), QStringLiteral("\u2013")),   // No
        Disco(QColor(40, 150, 60), QStringLiteral("\u2713")),   // Si
        Disco(QColor(30, 90, 180), QStringLiteral("!")),        // Obligatoria
        Disco(QColor(130, 130, 130), QStringLiteral("?")),      // ?
        Flecha(true),                                           // Principio
        Flecha(false),                                          // Final
        Alternas(),                                             // Alternas
        Disco(QColor(120, 0, 0), QStringLiteral("!!")),         // Absoluta
    };
    return imagenes;
}
