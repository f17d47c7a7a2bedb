/*
 * Paints report pages made of text boxes and figures with QPainter and sends them to a PDF file or
 * to a printer. Page coordinates are in PixelesPorPulgada units; PintarPaginaEscalada scales them
 * to the device's resolution and clips to the page before PintarPagina draws each element in
 * order. Fonts are built by FuenteQt, which first registers substitute faces for two Windows
 * faces, and are kept in a small cache shared by painting and by MedidorTextoQt, so text is
 * measured with the same Qt fonts it is painted with. Each page's paper size and orientation come
 * from Disposicion, which GuardarPdf and ImprimirModelo apply page by page.
 */
#include "plataforma/gui/pintorinforme.h"

#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/textoqt.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void SustituirFuentes()
{
    // The substitutions are registered once, on the first call, by the initialisation of a local
    // static.
    static const bool hecho = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)hecho;
}

Qt::BrushStyle EstiloBrocha(int estilo)
{
    static const Qt::BrushStyle estilos[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,
                                             Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    // Indexes 0 to 7 map to the table, 0 being solid and 1 no fill; any other value paints solid.
    return estilo >= 0 && estilo < 8 ? estilos[estilo] : Qt::SolidPattern;
}

Qt::Alignment Alineacion(TAlineacion a)
{
    switch (a) {
    // Text is always aligned to the top, since each line gets its own row of fixed height.
    case TAlineacion::Centro: return Qt::AlignHCenter | Qt::AlignTop;
    case TAlineacion::Derecha: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// A report uses a handful of fonts thousands of times: each Qt font and its metrics are built
// once per distinct face, size and style (the colour is not part of a font here).
struct FuenteGuardada {
    FuenteInforme clave;
    QFont fuente;
    QFontMetricsF metricas;
};

const FuenteGuardada &Guardada(FuenteInforme f)
{
    // Never destroyed: Qt fonts must not outlive the application's font cache at exit.
    static auto *guardadas = new std::vector<FuenteGuardada>;
    // The colour is set by the pen, so it is zeroed and, for instance, Arial 10 in red and in
    // black share one entry.
    f.Color = 0;
    for (const FuenteGuardada &g : *guardadas)
        if (g.clave == f) return g;
    // Holds at most 64 distinct fonts; when full, the whole cache is emptied rather than one entry
    // dropped.
    if (guardadas->size() >= 64) guardadas->clear();
    const QFont q = FuenteQt(f);
    guardadas->push_back({f, q, QFontMetricsF(q)});
    return guardadas->back();
}

void PintarTexto(QPainter &p, const ElementoPagina &e)
{
    const QRectF caja(e.X, e.Y, e.Ancho, e.Alto);
    p.save();
    // The box clips the text; TextDontClip keeps each line from being cut at its own row, so the
    // box alone bounds what shows.
    p.setClipRect(caja, Qt::IntersectClip);
    if (!e.Transparente) p.fillRect(caja, ColorWindows(e.ColorFondo));
    p.setFont(Guardada(e.Fuente).fuente);
    p.setPen(ColorWindows(e.Fuente.Color));
    for (std::size_t i = 0; i < e.Lineas.size(); ++i) {
        QRectF linea(e.X, e.Y + static_cast<double>(i) * e.AltoLinea, e.Ancho, e.AltoLinea);
        // Lines that start at or below the box's bottom are skipped: with Alto 30 and AltoLinea
        // 12, lines at 0, 12 and 24 are drawn (the last one cut off) and the fourth stops the
        // loop.
        if (linea.top() >= caja.bottom()) break;
        p.drawText(linea, Alineacion(e.Alineacion) | Qt::TextDontClip, DeCp1252(e.Lineas[i]));
    }
    if (e.Marco) {
        QPen pluma(ColorWindows(e.ColorMarco));
        pluma.setWidthF(e.AnchoMarco);
        p.setPen(pluma);
        // The frame is moved in by half the pen's width so the stroke stays inside the box; a
        // width of 2 moves it in by 1.
        double m = e.AnchoMarco / 2.0;
        QRectF r = caja.adjusted(m, m, -m, -m);
        if (e.Marco & MarcoIzquierdo) p.drawLine(r.topLeft(), r.bottomLeft());
        if (e.Marco & MarcoSuperior) p.drawLine(r.topLeft(), r.topRight());
        if (e.Marco & MarcoDerecho) p.drawLine(r.topRight(), r.bottomRight());
        if (e.Marco & MarcoInferior) p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    p.restore();
}

void PintarFigura(QPainter &p, const ElementoPagina &e)
{
    p.save();
    if (e.Pluma == TEstiloPluma::Transparente) {
        p.setPen(Qt::NoPen);
    } else {
        QPen pluma(ColorWindows(e.ColorPluma));
        // A pen is at least 1 wide, even when AnchoPluma is 0 or negative.
        pluma.setWidthF(std::max(1, e.AnchoPluma));
        pluma.setStyle(e.Pluma == TEstiloPluma::Punteada ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pluma);
    }
    p.setBrush(QBrush(ColorWindows(e.ColorBrocha), EstiloBrocha(e.EstiloBrocha)));
    // The same inward shift keeps the outline inside the element; a transparent pen needs none.
    double m = e.Pluma == TEstiloPluma::Transparente ? 0 : std::max(1, e.AnchoPluma) / 2.0;
    QRectF r = QRectF(e.X, e.Y, e.Ancho, e.Alto).adjusted(m, m, -m, -m);
    switch (e.Forma) {
    case TForma::Rectangulo: p.drawRect(r); break;
    case TForma::Elipse: p.drawEllipse(r); break;
    case TForma::LineaHorizontal: p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())); break;
    case TForma::LineaVertical: p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom())); break;
    }
    p.restore();
}

QPageLayout Disposicion(const PaginaInforme &pagina)
{
    // QPageSize takes the short side first and the orientation says which way it lies: 297 by 210
    // mm becomes a 210 by 297 page in landscape.
    double a = std::min(pagina.AnchoMm, pagina.LargoMm), l = std::max(pagina.AnchoMm, pagina.LargoMm);
    // FuzzyMatch lets a size close to a standard paper be taken as that paper.
    QPageSize tam(QSizeF(a, l), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    auto orientacion = pagina.AnchoMm > pagina.LargoMm ? QPageLayout::Landscape : QPageLayout::Portrait;
    // No margins, so page coordinates start at the paper's edge.
    return QPageLayout(tam, orientacion, QMarginsF(0, 0, 0, 0));
}

} // namespace

QFont FuenteQt(const FuenteInforme &f)
{
    SustituirFuentes();
    QFont q(DeCp1252(f.Name));
    // Points become pixels at PixelesPorPulgada per 72 points, rounded and never under 1; at 96 a
    // 10-point font would get 13 pixels (13.33 rounded).
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Size * PixelesPorPulgada / 72.0))));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    return q;
}

int MedidorTextoQt::Ancho(const FuenteInforme &f, const std::string &texto)
{
    // Rounded up so that a measured width never falls short of the drawn text.
    return static_cast<int>(std::ceil(Guardada(f).metricas.horizontalAdvance(DeCp1252(texto))));
}

int MedidorTextoQt::Alto(const FuenteInforme &f)
{
    return static_cast<int>(std::ceil(Guardada(f).metricas.height()));
}

void PintarPagina(QPainter &p, const PaginaInforme &pagina)
{
    for (const ElementoPagina &e : pagina.Elementos) {
        if (e.Tipo == TipoElemento::Figura) PintarFigura(p, e);
        else PintarTexto(p, e);
    }
}

void PintarPaginaEscalada(QPainter &p, const PaginaInforme &pagina, double escala)
{
    p.save();
    p.scale(escala, escala);
    // The clip is given in page units after scaling, so nothing is painted beyond the page's own
    // size.
    p.setClipRect(QRectF(0, 0, pagina.AnchoPixeles(), pagina.LargoPixeles()), Qt::IntersectClip);
    PintarPagina(p, pagina);
    p.restore();
}

bool GuardarPdf(const ModeloInforme &m, const QString &ruta, QString *error)
{
    // The PDF writer streams into a device, so the file is not made whole in memory and handed to
    // archivos::EscribirTodo: QSaveFile writes a new temporary beside the target and renames it
    // over the target only on commit, as that does. Nothing is read.
    QSaveFile archivo(ruta);
    // Cancelling discards the temporary file, so on any failure the target is left as it was.
    auto fallo = [&](const QString &motivo) {
        archivo.cancelWriting();
        if (error) *error = ruta + QStringLiteral(": ") + motivo;
        return false;
    };
    if (!archivo.open(QIODevice::WriteOnly)) return fallo(archivo.errorString());
    {
        QPdfWriter pdf(&archivo);
        // At 1200 dots per inch the scale below is 1200 / PixelesPorPulgada.
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Seltavio"));
        pdf.setTitle(DeCp1252(m.Titulo));
        // The first page's layout is set before painting begins, because the first page takes the
        // layout in force when the painter starts.
        if (!m.Paginas.empty()) pdf.setPageLayout(Disposicion(m.Paginas.front()));
        QPainter p;
        if (!p.begin(&pdf)) return fallo(archivo.errorString());
        const double escala = pdf.resolution() / PixelesPorPulgada;
        for (std::size_t i = 0; i < m.Paginas.size(); ++i) {
            if (i > 0) {
                // Each later page gets its own layout before newPage, so pages of different sizes
                // or orientations keep them.
                pdf.setPageLayout(Disposicion(m.Paginas[i]));
                if (!pdf.newPage()) return fallo(archivo.errorString());
            }
            PintarPaginaEscalada(p, m.Paginas[i], escala);
        }
        if (!p.end()) return fallo(archivo.errorString());
    }
    // commit replaces the target only when nothing failed; a write error caught here still
    // cancels.
    if (archivo.error() != QFileDevice::NoError || !archivo.commit())
        return fallo(archivo.errorString());
    return true;
}

bool ImprimirModelo(QPrinter &impresora, const ModeloInforme &m)
{
    // Pages are numbered from 1; a range set on the printer is cut to the model's pages, and a
    // toPage of 0 runs to the last page.
    int desde = 1, hasta = static_cast<int>(m.Paginas.size());
    if (impresora.printRange() == QPrinter::PageRange && impresora.fromPage() > 0) {
        desde = std::max(desde, impresora.fromPage());
        hasta = std::min(hasta, impresora.toPage() > 0 ? impresora.toPage() : hasta);
    }
    // An empty model or a range beyond its pages prints nothing and counts as success; this also
    // keeps the index below in range.
    if (desde > hasta) return true;
    // Full page, so page coordinates start at the paper's edge rather than at the printable area.
    impresora.setFullPage(true);
    // The job starts with the first page's layout. Once it runs, only an engine that writes PDF
    // (a PDF file, a CUPS queue) takes another layout for the next page; any other (the preview's)
    // keeps the first one and each page is fitted onto it.
    impresora.setPageLayout(Disposicion(m.Paginas[desde - 1]));
    QPainter p;
    if (!p.begin(&impresora)) return false;
    // Asked after begin, when the engine that will print is known.
    const bool cambiaDisposicion = impresora.paintEngine() && impresora.paintEngine()->type() == QPaintEngine::Pdf;
    for (int n = desde; n <= hasta; ++n) {
        const PaginaInforme &pagina = m.Paginas[n - 1];
        if (n > desde) {
            const QPageLayout disposicion = Disposicion(pagina);
            // The layout is set only when it differs from the one in force.
            if (cambiaDisposicion && !impresora.pageLayout().isEquivalentTo(disposicion))
                impresora.setPageLayout(disposicion);
            if (!impresora.newPage()) return false;
        }
        // The page at its own size, scaled down only when the paper the printer took is smaller.
        QRectF papel = impresora.paperRect(QPrinter::DevicePixel);
        double escala = impresora.resolution() / PixelesPorPulgada;
        // The device's own scale is kept unless the page would not fit the paper, in which case
        // the smaller of the two fitting ratios is taken.
        escala = std::min({escala, papel.width() / pagina.AnchoPixeles(), papel.height() / pagina.LargoPixeles()});
        PintarPaginaEscalada(p, pagina, escala);
    }
    return p.end();
}
