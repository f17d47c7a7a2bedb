#pragma once
// The one renderer of the report layer's page model: a page painted with a QPainter on any
// device (the preview, a QPrinter, QPdfWriter, a QImage), and the text measure of the Qt side.
// Fonts are sized in report pixels (1/96 inch), so measuring and painting agree whatever the
// screen; colours arrive as Windows values.

#include "plataforma/paginasinforme.h"

#include <QFont>
#include <QString>

class QPainter;
class QPrinter;
class QRectF;

// The Qt font of a report font: its pixel size is its points at 96 dots per inch; the fonts the
// reports name (Arial, MS Sans Serif) go through the font substitution.
QFont FuenteQt(const FuenteInforme &f);

class MedidorTextoQt : public MedidorTexto {
public:
    int Ancho(const FuenteInforme &f, const std::string &texto) override;
    int Alto(const FuenteInforme &f) override;
};

// Paints the page in report pixels: the caller's painter maps one report pixel to whatever it
// likes (PintarPaginaEscalada does it for a device).
void PintarPagina(QPainter &p, const PaginaInforme &pagina);
// Paints the page with its top left corner at the device's origin, `escala` device pixels per
// report pixel.
void PintarPaginaEscalada(QPainter &p, const PaginaInforme &pagina, double escala);

// Saves the model as a PDF: every page at its own size, real text, fonts embedded. The file is
// written to a temporary beside it and renamed over the target only when whole, so a failure
// leaves no partial file; false with a reason (naming the file) in `error`.
bool GuardarPdf(const ModeloInforme &m, const QString &ruta, QString *error = nullptr);

// Prints the pages the printer's range selects (all when none), each at its own paper size when
// the printer takes it, scaled down only onto smaller paper. False when the printer could not be
// started or a page could not be begun.
bool ImprimirModelo(QPrinter &impresora, const ModeloInforme &m);
