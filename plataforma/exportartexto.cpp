/*
 * Writes a report model as plain text, as HTML or XHTML, and as RTF, each through
 * EscribirExportado. The text export puts each line of each text on a character grid sized by the
 * export font, shifts columns so no two texts of a row overlap, and separates pages with a form
 * feed. HTML gives an index of pages, then each page as a clipped box in which every figure and
 * text is an absolutely placed box. RTF first gathers a font table and a colour table from all
 * texts, then writes each page's shapes in a tiny paragraph of their own and each text as a frame
 * placed on the page. Texts come in cp1252: HTML and text convert them to UTF-8, while RTF keeps
 * cp1252 with hex escapes.
 */
#include "plataforma/exportar.h"

#include "plataforma/texto.h"

#include <algorithm>
#include <cstdio>
#include <map>

// The font whose "O" width and line height give the text export's character cell; ExportarTexto
// measures it once per export.
FuenteInforme FuenteExportacion()
{
    FuenteInforme f;
    f.Name = "MS Sans Serif";
    f.Size = 8;
    return f;
}

// --- Text ------------------------------------------------------------------------------------

int IzquierdaLinea(const ElementoPagina &e, const std::string &linea, MedidorTexto &medidor)
{
    const int ancho = medidor.Ancho(e.Fuente, linea);
    // Left pixel of a line by its alignment: a centred 40-pixel line in a 100-pixel box at X
    // starts at X + 30. A line wider than its box starts at X, never left of it.
    switch (e.Alineacion) {
    case TAlineacion::Centro: return e.X + std::max(0, (e.Ancho - ancho) / 2);
    case TAlineacion::Derecha: return e.X + std::max(0, e.Ancho - ancho);
    default: return e.X;
    }
}

namespace {

// One trimmed line of a text, placed by grid row and column.
struct TextoEnRejilla {
    int Fila, Columna;
    std::string Texto;   // cp1252
};

std::string PaginaEnTexto(const PaginaInforme &p, int anchoCar, int altoCar, MedidorTexto &medidor)
{
    std::vector<TextoEnRejilla> textos;
    for (const ElementoPagina &e : p.Elementos) {
        if (e.Tipo == TipoElemento::Figura) continue;
        for (std::size_t l = 0; l < e.Lineas.size(); ++l) {
            const std::string &linea = e.Lineas[l];
            const std::size_t a = linea.find_first_not_of(' ');
            // A blank line is skipped, but it still counts in the line index below, so the lines
            // after it keep their height on the page.
            if (a == std::string::npos) continue;
            const int x = IzquierdaLinea(e, linea, medidor);
            const int y = e.Y + static_cast<int>(l) * e.AltoLinea;
            // Rounds to the nearest cell. With altoCar 13, y = 20 gives row (20 + 6) / 13 = 2;
            // with anchoCar 7, x = 10 gives column (10 + 3) / 7 = 1.
            textos.push_back({(y + altoCar / 2) / altoCar, (x + anchoCar / 2) / anchoCar,
                              linea.substr(a, linea.find_last_not_of(' ') - a + 1)});
        }
    }
    // A text longer in the file's characters than its box on paper (a day title, a cell's texts
    // side by side) would run into the next text of its row. Rather than push that one text on,
    // everything from its column rightwards moves over on every row of the page, so what stood
    // under a text on paper stays under it: one blank at least between two texts of a row, texts
    // starting at one place in a row one after the other.
    std::stable_sort(textos.begin(), textos.end(), [](const TextoEnRejilla &a, const TextoEnRejilla &b) {
        // Sorting by column first handles the columns left to right, so a shift found for one
        // column carries to every column after it.
        return a.Columna != b.Columna ? a.Columna < b.Columna : a.Fila < b.Fila;
    });
    std::map<int, int> fin;   // row -> the character after its last text placed
    // Only grows: once a column is pushed right, every later column moves at least as far, on
    // every row of the page.
    int desplazamiento = 0;
    for (std::size_t i = 0; i < textos.size();) {
        std::size_t j = i;
        // For every text of this grid column, the shift that starts it one blank past what its row
        // holds already. Example: a 10-character text at column 2 sets fin to 12; a text of that
        // row at column 10 then needs 12 + 1 - 10 = 3, so it starts at 13.
        for (; j < textos.size() && textos[j].Columna == textos[i].Columna; ++j)
            if (const auto f = fin.find(textos[j].Fila); f != fin.end())
                desplazamiento = std::max(desplazamiento, f->second + 1 - textos[j].Columna);
        for (; i < j; ++i) {
            TextoEnRejilla &t = textos[i];
            // -1 for a row with nothing placed yet, so its first text may start at column 0.
            int &f = fin.try_emplace(t.Fila, -1).first->second;
            // The max with f + 1 also separates two texts of one row at one grid column: the
            // second starts after the first.
            t.Columna = std::max(t.Columna + desplazamiento, f + 1);
            f = t.Columna + static_cast<int>(t.Texto.size());
        }
    }
    // Back to reading order for output: row by row, left to right.
    std::stable_sort(textos.begin(), textos.end(), [](const TextoEnRejilla &a, const TextoEnRejilla &b) {
        return a.Fila != b.Fila ? a.Fila < b.Fila : a.Columna < b.Columna;
    });
    std::string r;
    int fila = 0;
    std::string actual;
    for (const TextoEnRejilla &t : textos) {
        // Flushes each finished row, and an empty line for each row with no text, until this
        // text's row is reached.
        for (; fila < t.Fila; ++fila) {
            r += texto::Cp1252AUtf8(actual) + '\n';
            actual.clear();
        }
        // Within a row the columns only grow, so this pads with blanks up to the text's start and
        // never cuts the text placed before it.
        actual.resize(static_cast<std::size_t>(t.Columna), ' ');
        actual += t.Texto;
    }
    // The last row is flushed only if it holds text; a page without texts gives an empty string.
    if (!actual.empty()) r += texto::Cp1252AUtf8(actual) + '\n';
    return r;
}

} // namespace

bool ExportarTexto(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor, std::string *error)
{
    const FuenteInforme f = FuenteExportacion();
    // At least 1 each, so a measurer returning 0 cannot make PaginaEnTexto divide by zero.
    const int anchoCar = std::max(1, medidor.Ancho(f, "O")), altoCar = std::max(1, medidor.Alto(f));
    std::string r;
    for (std::size_t i = 0; i < m.Paginas.size(); ++i) {
        // The form feed goes between pages, never after the last one.
        if (i > 0) r += "\f\n";   // page end
        r += PaginaEnTexto(m.Paginas[i], anchoCar, altoCar, medidor);
    }
    return EscribirExportado(ruta, r, error);
}

// --- HTML and XHTML --------------------------------------------------------------------------

namespace {

// Converts byte by byte: the four markup characters become entities, control bytes other than tab
// are dropped, and every other byte is converted to UTF-8 alone.
std::string Escapar(const std::string &cp1252)
{
    std::string r;
    for (char c : cp1252) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '"') r += "&quot;";
        else if (u < 0x20 && c != '\t') continue;   // not allowed in XML
        else r += texto::Cp1252AUtf8(std::string_view(&c, 1));
    }
    return r;
}

// A Windows colour holds red in its low byte, so 0x0000FF gives "#ff0000". Each part is masked to
// 0..255, so the output always fits the 8-byte buffer.
std::string ColorCss(int windows)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
    return buf;
}

// The element's box in pixels from the page box's top left corner.
std::string Caja(const ElementoPagina &e)
{
    return "position:absolute;left:" + std::to_string(e.X) + "px;top:" + std::to_string(e.Y) +
           "px;width:" + std::to_string(e.Ancho) + "px;height:" + std::to_string(e.Alto) + "px;";
}

std::string FiguraHtml(const ElementoPagina &e)
{
    const std::string pluma =
        e.Pluma == TEstiloPluma::Transparente
            ? std::string("none")
            : std::to_string(e.AnchoPluma) + "px " + (e.Pluma == TEstiloPluma::Punteada ? "dotted " : "solid ") +
                  ColorCss(e.ColorPluma);
    // box-sizing keeps the border inside the box. A line sets one side of its box to 0 and draws
    // only the border on the other side. A shape whose EstiloBrocha is not 1 gets a solid
    // background.
    std::string s = Caja(e) + "box-sizing:border-box;";
    switch (e.Forma) {
    case TForma::LineaHorizontal: s += "height:0;border-top:" + pluma + ";"; break;
    case TForma::LineaVertical: s += "width:0;border-left:" + pluma + ";"; break;
    default:
        s += "border:" + pluma + ";";
        if (e.EstiloBrocha != 1) s += "background:" + ColorCss(e.ColorBrocha) + ";";
        if (e.Forma == TForma::Elipse) s += "border-radius:50%;";
    }
    return "<div style=\"" + s + "\"></div>\n";
}

std::string TextoHtml(const ElementoPagina &e, bool xhtml)
{
    const FuenteInforme &f = e.Fuente;
    // white-space:pre keeps the report's blanks, and overflow:hidden clips the text to its box.
    // The line height in pixels comes from AltoLinea, not from the font.
    std::string s = Caja(e) + "overflow:hidden;white-space:pre;font-family:'" + Escapar(f.Name) +
                    "';font-size:" + std::to_string(f.Size) + "pt;line-height:" + std::to_string(e.AltoLinea) +
                    "px;color:" + ColorCss(f.Color) + ";";
    if (f.Bold) s += "font-weight:bold;";
    if (f.Italic) s += "font-style:italic;";
    if (f.Underline) s += "text-decoration:underline;";
    if (e.Alineacion == TAlineacion::Centro) s += "text-align:center;";
    if (e.Alineacion == TAlineacion::Derecha) s += "text-align:right;";
    if (!e.Transparente) s += "background:" + ColorCss(e.ColorFondo) + ";";
    // Only the sides whose bit is set in Marco get a border, all of them in one width and one
    // colour.
    if (e.Marco) {
        const std::string borde = std::to_string(e.AnchoMarco) + "px solid " + ColorCss(e.ColorMarco) + ";";
        s += "box-sizing:border-box;";
        if (e.Marco & MarcoIzquierdo) s += "border-left:" + borde;
        if (e.Marco & MarcoSuperior) s += "border-top:" + borde;
        if (e.Marco & MarcoDerecho) s += "border-right:" + borde;
        if (e.Marco & MarcoInferior) s += "border-bottom:" + borde;
    }
    std::string r = "<div style=\"" + s + "\">";
    for (std::size_t l = 0; l < e.Lineas.size(); ++l) {
        // XHTML needs the self-closed form of the line break.
        if (l > 0) r += xhtml ? "<br/>" : "<br>";
        r += Escapar(e.Lineas[l]);
    }
    return r + "</div>\n";
}

} // namespace

bool ExportarHtml(const ModeloInforme &m, const std::string &ruta, bool xhtml, std::string *error)
{
    const std::string titulo = Escapar(m.Titulo);
    std::string r;
    if (xhtml)
        r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n";
    else
        r = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"UTF-8\">\n";
    r += "<title>" + titulo + "</title>\n</head>\n<body style=\"background:transparent\">\n";
    // The index: a link to each page, numbered from 1, which points at the id given to that page's
    // box below.
    r += "<h1>" + texto::Cp1252AUtf8("\xCDndice") + "</h1>\n<ul>\n";
    for (std::size_t i = 1; i <= m.Paginas.size(); ++i)
        r += "<li><a href=\"#pagina" + std::to_string(i) + "\">" + texto::Cp1252AUtf8("P\xE1gina ") + std::to_string(i) +
             "</a></li>\n";
    r += "</ul>\n";
    for (std::size_t i = 0; i < m.Paginas.size(); ++i) {
        const PaginaInforme &p = m.Paginas[i];
        // Relative positioning makes each element's absolute box count from this page's corner,
        // and the box is sized to the page in pixels.
        r += "<div id=\"pagina" + std::to_string(i + 1) + "\" style=\"position:relative;overflow:hidden;width:" +
             std::to_string(p.AnchoPixeles()) + "px;height:" + std::to_string(p.LargoPixeles()) +
             "px;margin:8px 0;border:1px solid #c0c0c0;background:#ffffff\">\n";
        for (const ElementoPagina &e : p.Elementos)
            r += e.Tipo == TipoElemento::Figura ? FiguraHtml(e) : TextoHtml(e, xhtml);
        r += "</div>\n";
    }
    r += "</body>\n</html>\n";
    return EscribirExportado(ruta, r, error);
}

// --- RTF -------------------------------------------------------------------------------------

namespace {

int Twips(int pixeles)
{
    // Example: 10 pixels give 150 twips.
    return pixeles * 15;   // 1440 per inch, 96 pixels per inch
}

// Bytes from 0x80 up become \'hh hex escapes, read against the \ansicpg1252 the document declares.
// Control bytes are dropped, tab included.
std::string EscaparRtf(const std::string &cp1252)
{
    std::string r;
    for (char c : cp1252) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') r += std::string("\\") + c;
        else if (u >= 0x80) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\'%02x", u);
            r += buf;
        } else if (u >= 0x20)
            r += c;
    }
    return r;
}

// A drawing shape of the page, in twips from the page's top left corner.
struct FormaRtf {
    int Tipo;                       // the shape's type: 1 rectangle, 3 ellipse, 20 line
    int Izq, Arr, Der, Aba;
    bool ConLinea = true;
    int ColorLinea = 0, AnchoLinea = 1;   // pixels
    bool Punteada = false;
    int Relleno = -1;               // Windows colour of a solid fill, -1 none
};

// A line shape (type 20) from one point to the other. The colour is masked to 24 bits and the
// width is at least 1.
FormaRtf Linea(int x1, int y1, int x2, int y2, int color, int ancho)
{
    FormaRtf f{20, Twips(x1), Twips(y1), Twips(x2), Twips(y2)};
    f.ColorLinea = color & 0xFFFFFF;
    f.AnchoLinea = std::max(1, ancho);
    return f;
}

// The boxes, ellipses and lines of a page, the backgrounds of texts that have one and the sides
// of their frames. A hatched brush has no fill here: RTF fills with patterns only from pictures.
std::vector<FormaRtf> FormasPagina(const PaginaInforme &p)
{
    std::vector<FormaRtf> r;
    for (const ElementoPagina &e : p.Elementos) {
        const int der = e.X + e.Ancho, aba = e.Y + e.Alto;
        if (e.Tipo != TipoElemento::Figura) {
            if (!e.Transparente) {
                // A text's background: a filled rectangle with no outline.
                FormaRtf f{1, Twips(e.X), Twips(e.Y), Twips(der), Twips(aba)};
                f.ConLinea = false;
                f.Relleno = e.ColorFondo & 0xFFFFFF;
                r.push_back(f);
            }
            if (e.Marco & MarcoIzquierdo) r.push_back(Linea(e.X, e.Y, e.X, aba, e.ColorMarco, e.AnchoMarco));
            if (e.Marco & MarcoSuperior) r.push_back(Linea(e.X, e.Y, der, e.Y, e.ColorMarco, e.AnchoMarco));
            if (e.Marco & MarcoDerecho) r.push_back(Linea(der, e.Y, der, aba, e.ColorMarco, e.AnchoMarco));
            if (e.Marco & MarcoInferior) r.push_back(Linea(e.X, aba, der, aba, e.ColorMarco, e.AnchoMarco));
            continue;
        }
        const bool conLinea = e.Pluma != TEstiloPluma::Transparente;
        FormaRtf f{1, Twips(e.X), Twips(e.Y), Twips(der), Twips(aba)};
        switch (e.Forma) {
        case TForma::Elipse: f.Tipo = 3; [[fallthrough]];
        case TForma::Rectangulo:
            // Brush style 0, or any style outside 0..7, fills solid; styles 1 to 7 leave the shape
            // unfilled.
            if (e.EstiloBrocha == 0 || e.EstiloBrocha < 0 || e.EstiloBrocha > 7) f.Relleno = e.ColorBrocha & 0xFFFFFF;
            break;
        // A line runs through the middle of its box. The colour and width given here are replaced
        // by the pen's after the switch.
        case TForma::LineaHorizontal: f = Linea(e.X, e.Y + e.Alto / 2, der, e.Y + e.Alto / 2, 0, 1); break;
        case TForma::LineaVertical: f = Linea(e.X + e.Ancho / 2, e.Y, e.X + e.Ancho / 2, aba, 0, 1); break;
        }
        // A line with a transparent pen would draw nothing and is dropped; boxes and ellipses stay
        // for their fill.
        if (f.Tipo == 20 && !conLinea) continue;
        f.ConLinea = conLinea;
        f.ColorLinea = e.ColorPluma & 0xFFFFFF;
        f.AnchoLinea = std::max(1, e.AnchoPluma);
        f.Punteada = e.Pluma == TEstiloPluma::Punteada;
        r.push_back(f);
    }
    return r;
}

std::string PropiedadRtf(const char *nombre, int valor)
{
    // One shape property as an RTF name and value group.
    return std::string("{\\sp{\\sn ") + nombre + "}{\\sv " + std::to_string(valor) + "}}";
}

// A shape behind the texts, placed on the page. `n` numbers the shapes of the document.
std::string FormaEnRtf(const FormaRtf &f, int n)
{
    std::string r = "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(f.Izq) + "\\shptop" + std::to_string(f.Arr) +
                    "\\shpright" + std::to_string(f.Der) + "\\shpbottom" + std::to_string(f.Aba) +
                    "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz" +
                    std::to_string(n) + "\\shplid" + std::to_string(1025 + n);
    r += PropiedadRtf("shapeType", f.Tipo);
    r += PropiedadRtf("fFilled", f.Relleno >= 0 ? 1 : 0);
    if (f.Relleno >= 0) r += PropiedadRtf("fillColor", f.Relleno);   // a Windows colour, as RTF wants it
    r += PropiedadRtf("fLine", f.ConLinea ? 1 : 0);
    if (f.ConLinea) {
        r += PropiedadRtf("lineColor", f.ColorLinea);
        r += PropiedadRtf("lineWidth", f.AnchoLinea * 9525);   // EMUs: 914,400 per inch
        if (f.Punteada) r += PropiedadRtf("lineDashing", 2);
    }
    r += PropiedadRtf("fBehindDocument", 1);
    return r + "}}";
}

} // namespace

bool ExportarRtf(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    std::map<std::string, int> fuentes;
    std::map<int, int> colores;
    for (const PaginaInforme &p : m.Paginas)
        for (const ElementoPagina &e : p.Elementos)
            if (e.Tipo != TipoElemento::Figura) {
                // emplace never overwrites, so each font and each colour keeps the number of its
                // first appearance. Colours count from 1 because entry 0 of \colortbl is the empty
                // default entry written as the lone ";".
                fuentes.emplace(e.Fuente.Name, static_cast<int>(fuentes.size()));
                colores.emplace(e.Fuente.Color & 0xFFFFFF, static_cast<int>(colores.size()) + 1);
            }
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
    std::vector<std::string> porNumero(fuentes.size());
    // The map is ordered by name; porNumero puts the fonts back in the order of their numbers.
    for (const auto &[nombre, n] : fuentes) porNumero[static_cast<std::size_t>(n)] = nombre;
    for (std::size_t n = 0; n < porNumero.size(); ++n)
        r += "{\\f" + std::to_string(n) + "\\fswiss\\fcharset0 " + EscaparRtf(porNumero[n]) + ";}";
    r += "}\n{\\colortbl;";
    std::vector<int> colorPorNumero(colores.size());
    for (const auto &[c, n] : colores) colorPorNumero[static_cast<std::size_t>(n - 1)] = c;
    // Red comes from the low byte of the Windows colour.
    for (int c : colorPorNumero)
        r += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
             std::to_string((c >> 16) & 0xFF) + ";";
    r += "}\n";
    int numFormas = 0;
    for (std::size_t i = 0; i < m.Paginas.size(); ++i) {
        const PaginaInforme &p = m.Paginas[i];
        // The paper size comes from the first page only. Zero margins make the page-relative twip
        // positions count from the paper's corner.
        if (i == 0)
            r += "\\paperw" + std::to_string(Twips(p.AnchoPixeles())) + "\\paperh" +
                 std::to_string(Twips(p.LargoPixeles())) + "\\margl0\\margr0\\margt0\\margb0\n";
        // The page's shapes hang from a paragraph of its own, too small to move anything.
        const std::vector<FormaRtf> formas = FormasPagina(p);
        if (!formas.empty()) {
            r += "{\\pard\\plain\\fs2 ";
            for (const FormaRtf &f : formas) r += FormaEnRtf(f, numFormas++) + "\n";
            r += "\\par}\n";
        }
        for (const ElementoPagina &e : p.Elementos) {
            if (e.Tipo == TipoElemento::Figura) continue;
            const FuenteInforme &f = e.Fuente;
            // \pvpg and \phpg place the frame from the page's edges. The negative \absh sets an
            // exact height, so a text cannot grow its frame.
            r += "{\\pard\\pvpg\\phpg\\posx" + std::to_string(Twips(e.X)) + "\\posy" + std::to_string(Twips(e.Y)) +
                 "\\absw" + std::to_string(Twips(std::max(1, e.Ancho))) + "\\absh-" +
                 std::to_string(Twips(std::max(1, e.Alto)));
            r += e.Alineacion == TAlineacion::Centro ? "\\qc" : e.Alineacion == TAlineacion::Derecha ? "\\qr" : "\\ql";
            // \fs is in half points, so 8 pt gives \fs16. These lookups always find an entry,
            // because every text's font and colour were gathered above.
            r += "\\plain\\f" + std::to_string(fuentes[f.Name]) + "\\fs" + std::to_string(f.Size * 2) + "\\cf" +
                 std::to_string(colores[f.Color & 0xFFFFFF]);
            if (f.Bold) r += "\\b";
            if (f.Italic) r += "\\i";
            if (f.Underline) r += "\\ul";
            r += ' ';
            for (std::size_t l = 0; l < e.Lineas.size(); ++l) {
                if (l > 0) r += "\\line ";
                r += EscaparRtf(e.Lineas[l]);
            }
            r += "\\par}\n";
        }
        // A page break between pages, none after the last one.
        if (i + 1 < m.Paginas.size()) r += "\\pard\\page\n";
    }
    r += "}\n";
    return EscribirExportado(ruta, r, error);
}
