/*
 * Builds the list of save formats, pairing each description and extension with a writer of one
 * shared QString signature. The headless exporters take and report std::string paths and errors,
 * so Envolver adapts them to that signature. Image formats instead paint each page through
 * ImagenPagina and encode it in memory. GuardarImagenes encodes every page before handing all
 * paths and contents to EscribirArchivos in one call. ArchivosEscritos derives its per-page paths
 * through the same RutasPorPagina call and page count.
 */
#include "plataforma/gui/exportadores.h"

#include "plataforma/exportar.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/gui/textoqt.h"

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
        // A failing writer's message is decoded as UTF-8, and it is dropped when the caller passes
        // no error pointer.
        if (escritor(m, ruta.toStdString(), &e)) return true;
        if (error) *error = QString::fromUtf8(e);
        return false;
    };
}

std::function<bool(const ModeloInforme &, const QString &, QString *)> Imagenes(const char *formato)
{
    // The captured format name is a pointer, so it must outlive the returned function; the
    // literals passed in FormatosDocumento do.
    return [formato](const ModeloInforme &m, const QString &ruta, QString *error) {
        return GuardarImagenes(m, ruta, formato, error);
    };
}

} // namespace

QImage ImagenPagina(const PaginaInforme &p)
{
    // RGB32 gives four bytes per pixel, which the GIF encoder reads as 32-bit words; the white
    // fill is the paper behind what the page paints.
    QImage img(p.AnchoPixeles(), p.LargoPixeles(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter pintor(&img);
    PintarPaginaEscalada(pintor, p, 1.0);
    return img;
}

bool GuardarImagenes(const ModeloInforme &m, const QString &ruta, const char *formato, QString *error)
{
    // The paths come from the page count, in the order the loop encodes the pages, so the i-th
    // content is written to the i-th path.
    const std::vector<std::string> rutas = RutasPorPagina(ruta.toStdString(), m.Paginas.size());
    std::vector<std::string> contenidos;
    for (const PaginaInforme &p : m.Paginas) {
        const QImage img = ImagenPagina(p);
        // Compared with strcmp because the format is a C string; comparing the pointers would miss
        // an equal text held elsewhere.
        if (std::strcmp(formato, "gif") == 0) {
            // Qt writes no GIF.
            contenidos.push_back(CodificarGif(reinterpret_cast<const std::uint32_t *>(img.constBits()), img.width(),
                                              img.height()));
        } else {
            // Encoding into memory means a page that fails to encode stops the save before any
            // file is written.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter escritor(&buffer, formato);
            if (!escritor.write(img)) {
                if (error) *error = ruta + QStringLiteral(": ") + escritor.errorString();
                return false;
            }
            contenidos.push_back(buffer.data().toStdString());
        }
        // An empty encoding also counts as failure; that error names only the path and the format.
        if (contenidos.back().empty()) {
            if (error) *error = ruta + QStringLiteral(": ") + QString::fromLatin1(formato);
            return false;
        }
    }
    std::string e;
    // Every page has encoded, so the files are written together here.
    if (EscribirArchivos(rutas, contenidos, &e)) return true;
    if (error) *error = QString::fromUtf8(e);
    return false;
}

QStringList ArchivosEscritos(const FormatoGuardado &f, const ModeloInforme &m, const QString &ruta)
{
    // Only per-page formats expand the path, and they use the same RutasPorPagina call as
    // GuardarImagenes, so the list matches the files written.
    if (!f.UnoPorPagina) return {ruta};
    QStringList r;
    for (const std::string &p : RutasPorPagina(ruta.toStdString(), m.Paginas.size())) r << QString::fromStdString(p);
    return r;
}

std::vector<FormatoGuardado> FormatosDocumento()
{
    // Plain text lays out its characters with the renderer's text measurer, built afresh for each
    // save.
    auto texto = [](const ModeloInforme &m, const std::string &ruta, std::string *error) {
        MedidorTextoQt medidor;
        return ExportarTexto(m, ruta, medidor, error);
    };
    // The metafiles place each character as the renderer measures it.
    auto metarchivos = [](bool emf) {
        // One factory serves both metafile kinds; the flag picks EMF or WMF.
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
    struct Fila {
        const char *clave, *defecto;   // the description's message key and Spanish text (cp1252)
        const char *extension;
        std::function<bool(const ModeloInforme &, const QString &, QString *)> guardar;
        bool unoPorPagina = false;
    };
    // Rows are in the file dialog's order. Only rows that give the fifth value write one file per
    // page: images and metafiles. Extensions keep the case written here.
    const Fila filas[] = {
        {"SFormatoPdf", "Documento PDF", "pdf", &GuardarPdf},
        {"SFormatoRtf", "Documento de texto enriquecido", "rtf", Envolver(&ExportarRtf)},
        {"SFormatoHtml", "P\xE1gina web HTML", "htm", Envolver(html(false))},
        {"SFormatoXhtml", "P\xE1gina web XHTML", "htm", Envolver(html(true))},
        {"SFormatoXlsx", "Libro de Microsoft Excel", "xlsx", Envolver(&ExportarXlsx)},
        {"SFormatoTxt", "Documento de texto", "txt", Envolver(texto)},
        {"SFormatoCsv", "Valores separados por comas", "csv", Envolver(&ExportarCsv)},
        {"SFormatoWb1", "Hoja de Quattro Pro para Windows", "wb1", Envolver(&ExportarWb1)},
        {"SFormatoWk1", "Hoja de Lotus 1-2-3", "WK1", Envolver(&ExportarWk1)},
        {"SFormatoDif", "Formato de intercambio de datos (DIF)", "DIF", Envolver(&ExportarDif)},
        {"SFormatoSlk", "V\xEDnculo simb\xF3lico (SYLK)", "slk", Envolver(&ExportarSylk)},
        {"SFormatoPng", "Imagen PNG", "png", Imagenes("png"), true},
        {"SFormatoJpg", "Imagen JPEG", "jpg", Imagenes("jpg"), true},
        {"SFormatoGif", "Imagen GIF", "gif", Imagenes("gif"), true},
        {"SFormatoBmp", "Mapa de bits de Windows", "bmp", Imagenes("bmp"), true},
        {"SFormatoEmf", "Metarchivo mejorado de Windows", "emf", Envolver(metarchivos(true)), true},
        {"SFormatoWmf", "Metarchivo de Windows", "wmf", Envolver(metarchivos(false)), true},
    };
    std::vector<FormatoGuardado> r;
    for (const Fila &f : filas)
        r.push_back({DeCp1252(f.defecto), QString::fromLatin1(f.extension), f.guardar, f.unoPorPagina, f.clave, f.defecto});
    return r;
}
