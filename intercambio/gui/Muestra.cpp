/*
 * Paints the colour samples. TShape holds a Windows colour and a style and repaints itself on
 * Fijar. PanelMuestra lays two shapes on a white panel, and EtiquetaMuestra centres a label on one
 * shape. MuestraColor::Mostrar gives the styled shape the chosen style, the solid one style 0, and
 * both labels the text colour.
 */
#include "intercambio/gui/Muestra.h"

#include "informes/gui/ComunDialogos.h"
#include "plataforma/gui/coloresqt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

void TShape::Fijar(int color, int estilo)
{
    color_ = color;
    estilo_ = estilo;
    // update only schedules a repaint, so several calls in a row paint once.
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QBrush(ColorWindows(color_), PatronEstilo(estilo_)));
    // The rectangle is shrunk by one pixel so that the right and bottom edges of the 1-pixel
    // outline fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Qt::BrushStyle PatronEstilo(int estilo)
{
    static const Qt::BrushStyle patrones[NumEstilosFondo] = {
        Qt::SolidPattern, Qt::NoBrush,       Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern,  Qt::CrossPattern, Qt::DiagCrossPattern,
    };
    // The style passes through EstiloValido before it indexes the eight patterns.
    return patrones[EstiloValido(estilo)];
}

QWidget *PanelMuestra(QWidget *padre, const char *nombre, const char *nombreEstilada,
                      const char *nombreSolida, TShape *&estilada, TShape *&solida)
{
    auto *panel = Nombrado(new QWidget(padre), nombre);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    estilada = Nombrado(new TShape(panel), nombreEstilada);
    solida = Nombrado(new TShape(panel), nombreSolida);
    auto *l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(estilada);
    l->addWidget(solida);
    return panel;
}

QLabel *EtiquetaMuestra(TShape *forma, const char *nombre)
{
    auto *l = new QLabel(QStringLiteral("Texto"), forma);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(forma))->addWidget(l);
    return l;
}

void MuestraColor::Mostrar(const AspectoMuestra &m) const
{
    estilada->Fijar(m.fondo, m.estilo);
    // Style 0 is the first entry of PatronEstilo's table, the solid pattern.
    solida->Fijar(m.fondo, 0);
    for (QLabel *l : {texto, textoSolido}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ColorWindows(m.fuente));
        l->setPalette(pal);
    }
}
