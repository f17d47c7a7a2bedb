/*
 * Tests report painting and PDF output. A report whose detail band prints "Fila n" on each
 * need-data call is prepared into a page model, which is then written to PDF either directly with
 * GuardarPdf or through a QPrinter with ImprimirModelo. The resulting files are checked with
 * poppler's pdfinfo, pdftotext and pdffonts for page count, page size in millimetres, text lines
 * in reading order and font embedding. Other tests paint a hand-built page into an image to check
 * colours, capture Qt warnings while printing pages of two orientations, and check the Qt text
 * measurer's sizes.
 */
#include "plataforma/gui/pintorinforme.h"

#include "comun/carpeta_temporal.h"
#include "comun/gui/poppler.h"
#include "plataforma/informe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the trimmed text after "campo:" on the first matching pdfinfo line, or an empty string
// when no line matches. For example, "Pages:          3" with campo "Pages" gives "3".
QString Info(const QString &pdf, const char *campo)
{
    for (const QString &l : Poppler("pdfinfo", {pdf}).split(QLatin1Char('\n')))
        if (l.startsWith(QString::fromLatin1(campo) + QLatin1Char(':')))
            return l.mid(static_cast<int>(std::strlen(campo)) + 1).trimmed();
    return {};
}

// True when pdfinfo's page size is `ancho` x `largo` mm to within a point and names `papel`.
bool Tamano(const QString &pdf, double ancho, double largo, const char *papel)
{
    // The value splits on single spaces into width, "x", height, unit and paper name, at indices
    // 0, 2 and 4. Fewer than five parts counts as a mismatch.
    QStringList partes = Info(pdf, "Page size").split(QLatin1Char(' '));
    if (partes.size() < 5) return false;
    // Converts millimetres to points at 72 points per 25.4 mm. For example, 210 mm is 595.28 pt,
    // so a width anywhere from 594.28 to 596.28 passes.
    auto cerca = [](const QString &pt, double mm) { return std::abs(pt.toDouble() - mm * 72 / 25.4) <= 1; };
    return cerca(partes[0], ancho) && cerca(partes[2], largo) && partes[4] == QString::fromLatin1(papel);
}

// The lines of the PDF's text that start with `prefijo`, in reading order.
QStringList LineasTexto(const QString &pdf, const QString &prefijo)
{
    QStringList r;
    // Lines are trimmed before matching and kept trimmed, so leading layout spaces from the text
    // extraction do not matter.
    for (const QString &l : TextoPdf(pdf).split(QLatin1Char('\n')))
        if (l.trimmed().startsWith(prefijo)) r << l.trimmed();
    return r;
}

// A header with a title and a detail of `filas` rows "Fila n" through need-data.
struct Lista {
    // The title sits in a page header, so it is printed once per page. The detail band is printed
    // once for each successful need-data call.
    explicit Lista(int filas)
    {
        auto *cab = inf.CrearBanda(TipoBanda::CabeceraPagina, "Cabecera");
        cab->Height = 40;
        cab->Crear<TEtiquetaInforme>("Titulo")->Caption = "Lista de prueba";
        auto *det = inf.CrearBanda(TipoBanda::Detalle, "Detalle");
        det->Height = 20;
        auto *e = det->Crear<TEtiquetaInforme>("Texto");
        // fila has already been incremented by OnNeedData when BeforePrint runs, so the first
        // detail row reads "Fila 1". Both callbacks capture this, so they refer to this object's
        // counter.
        det->BeforePrint = [this, e](TBanda &, bool &) { e->Caption = "Fila " + std::to_string(fila); };
        // Returns true for calls 1 through filas and false on the next one, which ends the data.
        // With filas = 100 the report has exactly 100 detail rows.
        inf.OnNeedData = [this, filas](TInforme &) { return ++fila <= filas; };
    }
    MedidorTextoQt medidor;
    // Declared after medidor, so the measurer it is given is already constructed, since members
    // initialise in declaration order.
    TInforme inf{medidor};
    int fila = 0;
};

// The expected detail texts "Fila 1" through "Fila n", in order.
QStringList Filas(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i) r << QStringLiteral("Fila %1").arg(i);
    return r;
}

class PdfInforme : public ::testing::Test {
protected:
    CarpetaTemporal dir;
    QString Ruta(const char *nombre) const { return QString::fromStdString(dir / nombre); }
};

TEST_F(PdfInforme, GuardaPaginasTamanoYTextoLegible)
{
    struct Caso {
        TPapel papel;
        TOrientacion orientacion;
        double ancho, largo;
        const char *nombre;
    };
    // A3 landscape is expected as 420 x 297 mm, the portrait sizes swapped.
    const Caso casos[] = {{TPapel::A4, TOrientacion::Vertical, 210, 297, "(A4)"},
                          {TPapel::A3, TOrientacion::Apaisada, 420, 297, "(A3)"}};
    for (const Caso &c : casos) {
        Lista l(100);
        l.inf.Page.ElegirPapel(c.papel);
        l.inf.Page.Orientation = c.orientacion;
        ModeloInforme m = l.inf.Preparar();
        // At least two pages are required, so the once-per-page title check below covers more than
        // one page.
        ASSERT_GE(m.Paginas.size(), 2u);
        QString pdf = Ruta("lista.pdf");
        QString error;
        ASSERT_TRUE(GuardarPdf(m, pdf, &error)) << error.toStdString();
        EXPECT_EQ(Info(pdf, "Pages").toInt(), static_cast<int>(m.Paginas.size()));
        EXPECT_TRUE(Tamano(pdf, c.ancho, c.largo, c.nombre)) << Info(pdf, "Page size").toStdString();
        EXPECT_EQ(LineasTexto(pdf, QStringLiteral("Fila ")), Filas(100));
        EXPECT_EQ(LineasTexto(pdf, QStringLiteral("Lista de prueba")).size(), m.Paginas.size());
        // Every font is embedded (pdffonts: name, type, encoding, emb, sub, uni, object, id).
        QStringList fuentes = Poppler("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        EXPECT_FALSE(fuentes.isEmpty());
        // Anchored at the line's end, so "yes" must fall in the emb column, followed by the sub
        // and uni flags and the object and id numbers.
        static const QRegularExpression embebida(QStringLiteral("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
        for (const QString &f : fuentes) EXPECT_TRUE(embebida.match(f).hasMatch()) << f.toStdString();
    }
}

TEST_F(PdfInforme, ImprimirEnUnaImpresoraPdfDaElMismoTexto)
{
    Lista l(60);
    ModeloInforme m = l.inf.Preparar();
    ASSERT_TRUE(GuardarPdf(m, Ruta("guardado.pdf")));
    // The printer's output must match GuardarPdf's in page count and rows, on the default A4
    // portrait paper.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(Ruta("impreso.pdf"));
    ASSERT_TRUE(ImprimirModelo(impresora, m));
    EXPECT_EQ(Info(Ruta("impreso.pdf"), "Pages"), Info(Ruta("guardado.pdf"), "Pages"));
    EXPECT_EQ(LineasTexto(Ruta("impreso.pdf"), QStringLiteral("Fila ")), Filas(60));
    EXPECT_TRUE(Tamano(Ruta("impreso.pdf"), 210, 297, "(A4)")) << Info(Ruta("impreso.pdf"), "Page size").toStdString();
}

TEST_F(PdfInforme, ElRangoDeLaImpresoraEligeLasPaginas)
{
    Lista l(150);
    ModeloInforme m = l.inf.Preparar();
    ASSERT_GE(m.Paginas.size(), 3u);
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(Ruta("rango.pdf"));
    impresora.setPrintRange(QPrinter::PageRange);
    // Only page 2 is printed. The output has one page, one title line, and no "Fila 1", because
    // that row is on page 1.
    impresora.setFromTo(2, 2);
    ASSERT_TRUE(ImprimirModelo(impresora, m));
    EXPECT_EQ(Info(Ruta("rango.pdf"), "Pages"), QStringLiteral("1"));
    EXPECT_EQ(LineasTexto(Ruta("rango.pdf"), QStringLiteral("Lista")).size(), 1);
    EXPECT_FALSE(LineasTexto(Ruta("rango.pdf"), QStringLiteral("Fila ")).contains(QStringLiteral("Fila 1")));
}

TEST_F(PdfInforme, UnFalloAlGuardarNombraElArchivoYNoDejaNada)
{
    Lista l(5);
    ModeloInforme m = l.inf.Preparar();
    // The intermediate folders do not exist, so saving must fail, name this path in the error and
    // create nothing.
    QString ruta = Ruta("no/existe/lista.pdf");
    QString error;
    EXPECT_FALSE(GuardarPdf(m, ruta, &error));
    EXPECT_TRUE(error.contains(ruta)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(ruta));

    // Replacing a file leaves only the new one and no temporary beside it.
    QString otra = Ruta("lista.pdf");
    // An existing file with non-PDF content must be replaced by a valid one-page PDF, with exactly
    // one file left in the folder.
    QFile f(otra);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    ASSERT_TRUE(GuardarPdf(m, otra));
    EXPECT_EQ(Info(otra, "Pages"), QStringLiteral("1"));
    EXPECT_EQ(QDir(QString::fromStdString(dir.Ruta())).entryList(QDir::Files).size(), 1);
}

// Two pages of one line each: the first upright A4, the second A4 lying.
ModeloInforme DosOrientaciones()
{
    ModeloInforme m;
    for (int i = 0; i < 2; ++i) {
        PaginaInforme p;
        // Swapping the default width and length lays the second page on its side.
        if (i == 1) std::swap(p.AnchoMm, p.LargoMm);
        ElementoPagina e;
        e.X = 40, e.Y = 40, e.Ancho = 1000, e.Alto = e.AltoLinea = 20;
        e.Lineas = {i == 0 ? "Pagina vertical" : "Pagina apaisada con una linea larga que llega al borde derecho"};
        p.Elementos.push_back(e);
        m.Paginas.push_back(p);
    }
    return m;
}

// The warnings Qt writes while `f` runs.
template <class F> QStringList AvisosDe(F &&f)
{
    // The handler must be a capture-less lambda, so it reaches the current list through this
    // static. The pointer is set only while f runs and is then cleared. Debug messages are
    // ignored.
    static QStringList *avisos = nullptr;
    QStringList propios;
    avisos = &propios;
    QtMessageHandler antes = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &m) {
        if (tipo != QtDebugMsg && avisos) *avisos << m;
    });
    f();
    qInstallMessageHandler(antes);
    avisos = nullptr;
    return propios;
}

TEST_F(PdfInforme, CadaPaginaSaleConSuOrientacionEnUnaImpresoraPdf)
{
    const ModeloInforme m = DosOrientaciones();
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(Ruta("dos.pdf"));
    // An ASSERT inside the lambda returns only from the lambda, so the previous message handler is
    // still restored on failure.
    const QStringList avisos = AvisosDe([&] { ASSERT_TRUE(ImprimirModelo(impresora, m)); });
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('\n')).toStdString();
    // Limiting pdfinfo to pages 1 to 2 makes it print a separate "Page n size:" line for each
    // page.
    const QString info = Poppler("pdfinfo", {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("2"), Ruta("dos.pdf")});
    static const QRegularExpression tamano(QStringLiteral("Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+)"));
    std::vector<std::pair<double, double>> tamanos;
    for (auto it = tamano.globalMatch(info); it.hasNext();) {
        const auto c = it.next();
        // Converts points back to millimetres, the inverse of the factor used in Tamano.
        tamanos.emplace_back(c.captured(2).toDouble() * 25.4 / 72, c.captured(3).toDouble() * 25.4 / 72);
    }
    ASSERT_EQ(tamanos.size(), 2u) << info.toStdString();
    EXPECT_NEAR(tamanos[0].first, 210, 1);
    EXPECT_NEAR(tamanos[0].second, 297, 1);
    EXPECT_NEAR(tamanos[1].first, 297, 1);
    EXPECT_NEAR(tamanos[1].second, 210, 1);
    // The lying page's long line is printed whole on its own page.
    const QString segunda = Poppler("pdftotext", {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                  QStringLiteral("2"), Ruta("dos.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(segunda.contains(QStringLiteral("llega al borde derecho"))) << segunda.toStdString();
}

TEST_F(PdfInforme, UnaImpresoraQueNoCambiaDePaginaRecibeCadaPaginaEntera)
{
    // The preview's printer keeps one layout for the job: Qt is never asked to change it
    // mid-job, and the lying page is fitted onto the first page's paper.
    const ModeloInforme m = DosOrientaciones();
    // updatePreview emits paintRequested synchronously, so ImprimirModelo runs on the preview's
    // printer while warnings are being captured.
    QPrinter impresora(QPrinter::ScreenResolution);
    QPrintPreviewWidget vista(&impresora);
    QObject::connect(&vista, &QPrintPreviewWidget::paintRequested, [&](QPrinter *p) { ImprimirModelo(*p, m); });
    const QStringList avisos = AvisosDe([&] { vista.updatePreview(); });
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(vista.pageCount(), 2);
}

TEST(PintorInforme, ColoresWindowsRellenosYFondos)
{
    PaginaInforme p;
    ElementoPagina caja;
    caja.Tipo = TipoElemento::Figura;
    caja.X = 10, caja.Y = 10, caja.Ancho = 40, caja.Alto = 40;
    // The box spans pixels 10 to 50, so pixel (30,30) is inside its filled red area.
    caja.ColorBrocha = 0x0000FF;   // red as Windows writes it
    caja.Pluma = TEstiloPluma::Transparente;
    p.Elementos.push_back(caja);
    ElementoPagina hueca = caja;
    hueca.X = 60;
    // With a clear brush and a transparent pen, the second box at 60 to 100 leaves (80,30) white.
    hueca.EstiloBrocha = 1;        // clear
    p.Elementos.push_back(hueca);
    ElementoPagina texto;
    texto.X = 110, texto.Y = 10, texto.Ancho = 40, texto.Alto = 40;
    texto.Transparente = false;
    texto.ColorFondo = 0xFF0000;   // blue
    texto.Lineas = {""};
    p.Elementos.push_back(texto);

    // The image is the page's pixel size and the painting scale is 1.0, so element coordinates map
    // directly to image pixels.
    QImage img(p.AnchoPixeles(), p.LargoPixeles(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter pintor(&img);
    PintarPaginaEscalada(pintor, p, 1.0);
    pintor.end();
    EXPECT_EQ(img.pixelColor(30, 30), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(80, 30), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(130, 30), QColor(0, 0, 255));
}

TEST(PintorInforme, ElMedidorQtMideA96PuntosPorPulgada)
{
    MedidorTextoQt m;
    FuenteInforme f;
    f.Size = 12;   // 16 report pixels high
    // 12 points at 96 per inch is 12 × 96 / 72 = 16 pixels.
    EXPECT_EQ(FuenteQt(f).pixelSize(), 16);
    EXPECT_GE(m.Alto(f), 16);
    EXPECT_LT(m.Alto(f), 24);
    EXPECT_GT(m.Ancho(f, "OOOO"), m.Ancho(f, "OO"));
    f.Size = 24;
    // Doubling the size to 24 should make the height go above 30.
    EXPECT_GT(m.Alto(f), 30);
}

} // namespace
