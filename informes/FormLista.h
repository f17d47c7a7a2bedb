#pragma once
// What every list print shares: the page set-up asked before the report is built (paper A4 or A3,
// upright or lying; every list starts from A4 upright), the page header with the list's title,
// the header text, the date and the product label, and the placing of columns built at run time
// side by side across the page.
//
// A list form does all its work when it is created and leaves `Tag` at 1 when the user confirmed
// the page set-up, 0 otherwise; the caller previews `QR` only when `Tag` is 1 and then frees the
// form. No list form outlives its print.

#include "plataforma/informe.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The answer of the page set-up: confirmed or not, paper (0 A4, 1 A3) and orientation (0 upright,
// 1 lying), as the dialog's two radio groups hold them when it closes.
struct RespuestaConfImp {
    bool Aceptada = false;
    int Papel = 0;
    int Orientacion = 0;
};

// Shows the page set-up with both choices on their first item and gives its answer. The window
// side shows the dialog; tests answer it themselves.
using PreguntaConfImp = std::function<RespuestaConfImp()>;

// Set-up steps 1 to 3: asks, then gives the report the chosen paper and orientation (whatever the
// answer), one page column, 10 mm margins and no printing of an empty data set. The form's Tag:
// 1 when confirmed, 0 otherwise (also without anyone to ask).
int ConfigurarPaginaLista(TInforme &QR, const PreguntaConfImp &preguntar);

// A column of a list laid out at design places: where its title starts by design, the room the
// design leaves it (up to the next title) and the width its title needs to stand whole.
struct SitioColumna {
    int left, sitio, necesita;
};

// Room left between a column title and the next one.
inline constexpr int SeparacionTitulos = 4;

// Where each column goes (left, width) so that every title stands whole and apart: from left to
// right a column takes its design room, or the width its title needs when that is more, and the
// columns after it move right by as much. When the last would then end past `fin`, the columns
// with the most room beyond their titles give up the excess, the roomiest first, as far as they
// have room to give; a list still wider runs past the page as every wide list does.
std::vector<std::pair<int, int>> ColocarSinSolape(const std::vector<SitioColumna> &columnas, int fin);

// The width of the widest line of a text (lines broken at '\n').
int AnchoLineas(const TInforme &QR, const FuenteInforme &f, const std::string &texto);

// A translated text with its Spanish default (cp1252).
std::string TextoLista(const char *clave, const char *defecto);

// A grid's column title as a list prints it: its first '~' (the grid's line break) removed, the
// text before and after it joined without a blank.
std::string SinPrimeraTilde(std::string titulo);

// The common layout of the lists built at run time: the report, its page header `BandaTitulo` (75
// pixels) with `LabelTitulo`, `LabelCentro`, `QRSysData1` and `QRLabel7`, and the detail band
// `BandaDetalle` (20 pixels). The header labels print in Arial 8 points whatever the report's font.
//
// Columns that do not fit across the page are never lost past its edge: the row continues on
// further lines of its band (see RepartirColumnas).
class TFormLista {
public:
    explicit TFormLista(MedidorTexto &medidor);
    virtual ~TFormLista() = default;
    TFormLista(const TFormLista &) = delete;
    TFormLista &operator=(const TFormLista &) = delete;

    TInforme QR;
    TBanda *BandaTitulo;
    TBanda *BandaDetalle;
    TEtiquetaInforme *LabelTitulo, *LabelCentro, *QRLabel7;
    TDatoSistema *QRSysData1;
    int Tag = 0;
    bool VistaMaximizada = true;     // the preview opens maximised

    // Height and width of "O" in the report's font (set-up step 4).
    int H = 0, W = 0;

    // The number of lines each row takes (1 when the columns fit across the page).
    int LineasPorFila() const { return lineasPorFila_; }

protected:
    // Steps 1 to 5: the page set-up, the report in `fuente` (the grid font) measured, the header
    // text; the title is the caller's.
    void PasosComunes(const PreguntaConfImp &preguntar, const FuenteInforme &fuente);
    void PonerTitulo(const char *clave, const char *defecto);

    // Places one column of `ancho` report pixels at the running position x: its title on the
    // page header band, its field (T: a data text or a label) on the detail band, both one line
    // high and neither sized nor wrapped by its text; then x moves on by the title's width.
    // A title wider than `ancho` widens the column to hold it and a small gap, so no title runs
    // into the next. The field is named `nombre` (the list's field when it has one).
    template <class T>
    std::pair<TEtiquetaInforme *, T *> ColocarColumna(const std::string &titulo, int ancho, std::string nombre = {});
    int x = 5;

    // Called once all columns stand. When the last one ends past the page's right margin the
    // columns are dealt into lines: each line takes the columns that fit it whole, in order; the
    // next line starts under the first column, `sangria` pixels in (two "O" when negative), and
    // the titles stand in as many lines over the values as the row takes, so each value keeps its
    // title right above it. A row's lines print together on one page, with half a line between
    // rows. A column wider than a whole line is narrowed to the line and its value wraps inside
    // it, the row growing to hold every line of it. In a font so large that the titles and one
    // row would not fit a page, the columns print in a smaller font (not under 8 points) that
    // lets them. A list that fits across the page is left as it was placed.
    void RepartirColumnas(int sangria = -1);

private:
    void Ajustar(TEtiquetaInforme &e, int left, int top, int ancho) const;
    // Before each row: the lines under a wrapped value move down by as much as it grew.
    void AjustarFila();

    struct ColumnaPuesta {
        TEtiquetaInforme *titulo, *dato;
        int linea = 0;
        bool partida = false;   // narrowed to the line, its value wrapped
    };
    std::vector<ColumnaPuesta> columnas_;
    int lineasPorFila_ = 1;
    int altoFila_ = 0;          // the detail band's height before any wrapped value grows it
};

template <class T>
std::pair<TEtiquetaInforme *, T *> TFormLista::ColocarColumna(const std::string &titulo, int ancho, std::string nombre)
{
    ancho = std::max(ancho, QR.AnchoTexto(QR.Font, titulo) + SeparacionTitulos);
    auto *t = BandaTitulo->Crear<TEtiquetaInforme>();
    Ajustar(*t, x, BandaTitulo->Height - H - 2, ancho);
    t->Caption = titulo;
    auto *d = BandaDetalle->Crear<T>(std::move(nombre));
    Ajustar(*d, x, 2, ancho);
    x += t->Width;
    columnas_.push_back({t, d});
    return {t, d};
}
