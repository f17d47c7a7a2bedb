#pragma once
// The colour samples of the colour dialog and the side forms: a shape filled with a colour and a
// fill style (outlined in black), and the sample's pair of shapes, one with the chosen style and
// one always solid, each with a "Texto" label in the text colour.

#include "intercambio/colores.h"

#include <QWidget>

class QLabel;

class TShape : public QWidget {
public:
    using QWidget::QWidget;

    // The fill colour (Windows value) and style (0..7; 1 leaves the shape unfilled).
    void Fijar(int color, int estilo);
    int Color() const { return color_; }
    int Estilo() const { return estilo_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int color_ = 0xFFFFFF;
    int estilo_ = 0;
};

// Qt's brush pattern for a fill style: solid, none, horizontal, vertical, forward diagonal,
// backward diagonal, cross, diagonal cross; solid outside 0..7.
Qt::BrushStyle PatronEstilo(int estilo);

// A white panel (named as given) holding a sample's two shapes side by side, named
// `nombreEstilada` and `nombreSolida`.
QWidget *PanelMuestra(QWidget *padre, const char *nombre, const char *nombreEstilada,
                      const char *nombreSolida, TShape *&estilada, TShape *&solida);

// A "Texto" label over a shape (Arial 13 pixels, transparent), named as given.
QLabel *EtiquetaMuestra(TShape *forma, const char *nombre);

// The sample's two shapes and labels as `m` says.
struct MuestraColor {
    TShape *estilada = nullptr, *solida = nullptr;
    QLabel *texto = nullptr, *textoSolido = nullptr;
    void Mostrar(const AspectoMuestra &m) const;
};
