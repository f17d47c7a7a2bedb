#pragma once
// Reads a PDF back with poppler's command-line tools (poppler-utils), for the tests of what the
// reports save.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

// Runs a poppler tool on a file and gives its standard output.
inline QString Poppler(const char *programa, QStringList argumentos)
{
    QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(programa));
    if (ruta.isEmpty()) ADD_FAILURE() << programa << " is not installed (poppler-utils)";
    QProcess p;
    p.start(ruta, argumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text, in reading order.
inline QString TextoPdf(const QString &pdf) { return Poppler("pdftotext", {pdf, QStringLiteral("-")}); }

// A word of a PDF page and its box in points from the page's top left corner.
struct PalabraPdf {
    QString texto;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The words of one page (from 1) as pdftotext finds them.
inline std::vector<PalabraPdf> PalabrasPdf(const QString &pdf, int pagina)
{
    const QString n = QString::number(pagina);
    const QString html = Poppler("pdftotext", {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                               pdf, QStringLiteral("-")});
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PalabraPdf> r;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        r.push_back({t, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return r;
}

// The pairs of words of a page whose boxes overlap (by more than a tenth of a point), as
// "first / second" texts: text running into its neighbour.
inline QStringList PalabrasSolapadas(const std::vector<PalabraPdf> &palabras)
{
    QStringList r;
    constexpr double margen = 0.1;
    for (std::size_t i = 0; i < palabras.size(); ++i)
        for (std::size_t k = i + 1; k < palabras.size(); ++k) {
            const PalabraPdf &a = palabras[i], &b = palabras[k];
            if (a.x0 + margen < b.x1 && b.x0 + margen < a.x1 && a.y0 + margen < b.y1 && b.y0 + margen < a.y1)
                r << a.texto + QStringLiteral(" / ") + b.texto;
        }
    return r;
}
