#pragma once
// Document exporters over the report layer's page model (the preview's "Guardar" lists them
// beside PDF). Every writer builds the whole file in memory and writes it through a temporary
// renamed over the target, so a failure leaves the old file whole and no partial one; on failure
// it returns false with a reason naming the file in `error`. None asks anything.
//
// Texts of the model are cp1252: the text, CSV and HTML files are UTF-8; RTF, DIF, SYLK, WK1, WB1
// and the Windows metafiles keep cp1252; the Enhanced metafiles are UTF-16.

#include "plataforma/paginasinforme.h"

#include <cstdint>
#include <string>
#include <vector>

// The font the exporters lay text out in: a character of the text grid is the width and height
// of "O" in it.
FuenteInforme FuenteExportacion();
// The left edge of a printed line of a text inside its box, as the text's alignment puts it.
int IzquierdaLinea(const ElementoPagina &e, const std::string &linea, MedidorTexto &medidor);

// --- The worksheet every spreadsheet format writes -------------------------------------------
// A row per top of the texts of a page, a cell per text with its lines joined by line breaks
// (the formats of one-line cells join them by blanks). A text lies in the column of the text
// above it from an outer band (a column title over its values, an hour over a timetable cell)
// whose box holds its left; the other texts make a column per distinct left across the document.
// Texts of one row in one column share the cell. The further lines of a band's row (a list wider
// than the page) join the row of its first line, each text under the title of its own line, the
// columns of the first line first: a row per record. A cell is a number only when its text reads
// as that number's shortest form ("3.5", not "1.0", "007" or "2,5").
struct CeldaHoja {
    int Fila = 0, Columna = 0;
    std::string Texto;          // cp1252, blanks trimmed
    bool EsNumero = false;
    double Numero = 0;
    bool Negrita = false;
    int Relleno = -1;           // Windows colour of a filled box behind the text, -1 none
};

struct HojaExportada {
    int Filas = 0, Columnas = 0;
    std::vector<CeldaHoja> Celdas;   // by row, then column; one per (row, column)
};

HojaExportada HojaDeModelo(const ModeloInforme &m);
// The text of a plain number ("12", "-3", "2.5", "2,5") and its value; false for anything else.
bool EsNumeroSimple(const std::string &texto, double &valor);

// --- Writers -------------------------------------------------------------------------------
// Text: each page on a grid of characters, one blank at least between texts, a form feed line
// between pages. A text wider in characters than the room to the next text of its row moves
// every column from there rightwards over, on every row, so a value stays under its title.
bool ExportarTexto(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor, std::string *error);
bool ExportarCsv(const ModeloInforme &m, const std::string &ruta, std::string *error);
bool ExportarDif(const ModeloInforme &m, const std::string &ruta, std::string *error);
bool ExportarSylk(const ModeloInforme &m, const std::string &ruta, std::string *error);
bool ExportarWk1(const ModeloInforme &m, const std::string &ruta, std::string *error);
// The Quattro Pro notebook (.wb1): the worksheet on its first page.
bool ExportarWb1(const ModeloInforme &m, const std::string &ruta, std::string *error);
bool ExportarXlsx(const ModeloInforme &m, const std::string &ruta, std::string *error);
// One file: a contents list titled "Índice" linking to every page ("Página 1" ...), then each
// page as a block of its size with its boxes and texts placed absolutely. `xhtml`: well-formed XML.
bool ExportarHtml(const ModeloInforme &m, const std::string &ruta, bool xhtml, std::string *error);
// Each text in a frame at its position, a page break between pages; boxes, ellipses and lines,
// the backgrounds of texts and the sides of their frames as drawing shapes behind the texts.
bool ExportarRtf(const ModeloInforme &m, const std::string &ruta, std::string *error);

// Metafiles, one file per page named as the images are: the page on white, its boxes, lines and
// texts as drawing records in report pixels (96 dots per inch, scale 1), each text line where its
// alignment puts it (measured with `medidor`) and clipped to its box. The Enhanced metafile also
// places each character as `medidor` measures it. A Windows metafile (16-bit coordinates) refuses
// a page of more than 32,767 pixels a side.
std::string PaginaEmf(const PaginaInforme &p, MedidorTexto &medidor);
std::string PaginaWmf(const PaginaInforme &p, MedidorTexto &medidor);
bool ExportarEmf(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor, std::string *error);
bool ExportarWmf(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor, std::string *error);

// A GIF of an image given as 0xAARRGGBB pixels, row after row: exact when it has at most 256
// colours, otherwise reduced to a fixed palette of 252.
std::string CodificarGif(const std::uint32_t *pixeles, int ancho, int alto);

// The files of a document written one per page: "nombre.ext" for one page, "nombre_1.ext",
// "nombre_2.ext"... for more.
std::vector<std::string> RutasPorPagina(const std::string &ruta, std::size_t paginas);
// Writes every file or none: each is written to a temporary first, and all take their names only
// once every one is written, so a failure leaves older files under those names as they were.
bool EscribirArchivos(const std::vector<std::string> &rutas, const std::vector<std::string> &contenidos,
                      std::string *error);
// Writes one file through a temporary; the error names it.
bool EscribirExportado(const std::string &ruta, const std::string &contenido, std::string *error);
