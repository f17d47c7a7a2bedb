#include "plataforma/gui/exportadores.h"

#include "plataforma/exportar.h"
#include "plataforma/gui/pintorinforme.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstring>

namespace {

using Escritor = bool (*)(const ModeloInforme &, const std::string &, std::string *);

// A headless writer seen from the Qt side: paths are UTF-8 on disk.
std::function<bool(const ModeloInforme &, const QString &, QString *)> Envolver(
    std::function<bool(const ModeloInforme &, const std::string &, std::string *)> escritor)
{
    return [escritor](const ModeloInforme &m, const QString &ruta, QString *error) {
        std::string e;
        if (escritor(m, ruta.toStdString(), &e)) return true;
        if (error) *error = QString::fromUtf8(e);
        return false;
    };
}

std::function<bool(const ModeloInforme &, const QString &, QString *)> Imagenes(const char *formato)
{
    return [formato](const ModeloInforme &m, const QString &ruta, QString *error) {
        return GuardarImagenes(m, ruta, formato, error);
    };
}

} // namespace

QImage ImagenPagina(const PaginaInforme &p)
{
    QImage img(p.AnchoPixeles(), p.LargoPixeles(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter pintor(&img);
    PintarPaginaEscalada(pintor, p, 1.0);
    return img;
}

bool GuardarImagenes(const ModeloInforme &m, const QString &ruta, const char *formato, QString *error)
{
    const std::vector<std::string> rutas = RutasPorPagina(ruta.toStdString(), m.Paginas.size());
    std::vector<std::string> contenidos;
    for (const PaginaInforme &p : m.Paginas) {
        const QImage img = ImagenPagina(p);
        if (std::strcmp(formato, "gif") == 0) {
            // Qt writes no GIF.
            contenidos.push_back(CodificarGif(reinterpret_cast<const std::uint32_t *>(img.constBits()), img.width(),
                                              img.height()));
        } else {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter escritor(&buffer, formato);
            if (!escritor.write(img)) {
                if (error) *error = ruta + QStringLiteral(": ") + escritor.errorString();
                return false;
            }
            contenidos.push_back(buffer.data().toStdString());
        }
        if (contenidos.back().empty()) {
            if (error) *error = ruta + QStringLiteral(": ") + QString::fromLatin1(formato);
            return false;
        }
    }
    std::string e;
    if (EscribirArchivos(rutas, contenidos, &e)) return true;
    if (error) *error = QString::fromUtf8(e);
    return false;
}

QStringList ArchivosEscritos(const FormatoGuardado &f, const ModeloInforme &m, const QString &ruta)
{
    if (!f.UnoPorPagina) return {ruta};
    QStringList r;
    for (const std::string &p : RutasPorPagina(ruta.toStdString(), m.Paginas.size())) r << QString::fromStdString(p);
    return r;
}

std::vector<FormatoGuardado> FormatosDocumento()
{
    auto texto = [](const ModeloInforme &m, const std::string &ruta, std::string *error) {
        MedidorTextoQt medidor;
        return ExportarTexto(m, ruta, medidor, error);
    };
    // The metafiles place each character as the renderer measures it.
    auto metarchivos = [](bool emf) {
        return [emf](const ModeloInforme &m, const std::string &ruta, std::string *error) {
            MedidorTextoQt medidor;
            return emf ? ExportarEmf(m, ruta, medidor, error) : ExportarWmf(m, ruta, medidor, error);
        };
    };
    auto html = [](bool xhtml) {
        return [xhtml](const ModeloInforme &m, const std::string &ruta, std::string *error) {
            return ExportarHtml(m, ruta, xhtml, error);
        };
    };
    return {
        {QStringLiteral("PDF"), QStringLiteral("pdf"), &GuardarPdf},
        {QStringLiteral("Rich Text Format"), QStringLiteral("rtf"), Envolver(&ExportarRtf)},
        {QStringLiteral("HyperText Markup Language"), QStringLiteral("htm"), Envolver(html(false))},
        {QStringLiteral("Extended HyperText Markup Language"), QStringLiteral("htm"), Envolver(html(true))},
        {QStringLiteral("Microsoft Excel Workbook"), QStringLiteral("xlsx"), Envolver(&ExportarXlsx)},
        {QStringLiteral("Text Document"), QStringLiteral("txt"), Envolver(texto)},
        {QStringLiteral("Comma Separated Values"), QStringLiteral("csv"), Envolver(&ExportarCsv)},
        {QStringLiteral("Quattro Pro for Windows"), QStringLiteral("wb1"), Envolver(&ExportarWb1)},
        {QStringLiteral("Lotus 1-2-3"), QStringLiteral("WK1"), Envolver(&ExportarWk1)},
        {QStringLiteral("Data Interchange Format"), QStringLiteral("DIF"), Envolver(&ExportarDif)},
        {QStringLiteral("Symbolic Link"), QStringLiteral("slk"), Envolver(&ExportarSylk)},
        {QStringLiteral("Portable Network Graphics"), QStringLiteral("png"), Imagenes("png"), true},
        {QStringLiteral("JPEG File Interchange Format"), QStringLiteral("jpg"), Imagenes("jpg"), true},
        {QStringLiteral("GIF File Interchange Format"), QStringLiteral("gif"), Imagenes("gif"), true},
        {QStringLiteral("Windows Bitmap"), QStringLiteral("bmp"), Imagenes("bmp"), true},
        {QStringLiteral("Enhanced Metafiles"), QStringLiteral("emf"), Envolver(metarchivos(true)), true},
        {QStringLiteral("Windows Metafiles"), QStringLiteral("wmf"), Envolver(metarchivos(false)), true},
    };
}
