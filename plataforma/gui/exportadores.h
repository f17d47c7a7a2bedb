#pragma once
// The registry of document formats a laid-out report can be saved in: PDF and the exporters,
// each with its description and extension. Images and metafiles are one file per page at 96 dots
// per inch and scale 1 (an A4 portrait page is 794 x 1123 pixels).

#include "plataforma/paginasinforme.h"

#include <QString>

#include <functional>
#include <vector>

// A format: its description in the file dialog, its extension (without the dot) and the writer,
// which leaves no partial file and names the file in its error. `UnoPorPagina`: the writer puts
// each page of a document of several in a file of its own, named as `ArchivosEscritos` says. The
// description is Spanish; the message key and its Spanish default (cp1252) let the program show
// it in the user's language.
struct FormatoGuardado {
    QString Nombre;
    QString Extension;
    std::function<bool(const ModeloInforme &, const QString &ruta, QString *error)> Guardar;
    bool UnoPorPagina = false;
    const char *Clave = "";
    const char *Defecto = "";
};

// The files that saving `m` at `ruta` in format `f` writes: `ruta` itself, or for a format of a
// file per page and a document of several pages "nombre_1.ext", "nombre_2.ext"...
QStringList ArchivosEscritos(const FormatoGuardado &f, const ModeloInforme &m, const QString &ruta);

// Every format in the order the file dialog lists them, PDF first.
std::vector<FormatoGuardado> FormatosDocumento();

// A page painted on a white image at scale 1.
class QImage;
QImage ImagenPagina(const PaginaInforme &p);
// Saves every page as an image in `formato` ("png", "jpg", "bmp", "gif").
bool GuardarImagenes(const ModeloInforme &m, const QString &ruta, const char *formato, QString *error);
