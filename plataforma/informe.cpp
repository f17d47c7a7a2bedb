// Printables, bands and page set-up of the report layer (the layout itself: composicion.cpp).
#include "plataforma/informe.h"

#include "plataforma/tabla.h"

#include <algorithm>
#include <cstdio>

namespace {

// Zero-pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string DosCifras(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
std::string Fecha(const std::tm &t)
{
    return DosCifras(t.tm_mday) + "/" + DosCifras(t.tm_mon + 1) + "/" + std::to_string(t.tm_year + 1900);
}

// 24-hour clock, minutes only; seconds never print.
std::string Hora(const std::tm &t) { return DosCifras(t.tm_hour) + ":" + DosCifras(t.tm_min); }

// Breaks one paragraph at blanks so that each line fits `ancho`; a word wider than the width
// stands alone on its line (and is clipped when printed).
void Partir(MedidorTexto &m, const FuenteInforme &f, const std::string &texto, int ancho,
            std::vector<std::string> &lineas)
{
    // The loop runs to i == size so the word after the last blank is taken; an empty text still
    // yields one empty line, and two blanks in a row keep both blanks since the empty word between
    // them is joined.
    std::string linea;
    std::size_t i = 0;
    while (i <= texto.size()) {
        std::size_t fin = texto.find(' ', i);
        if (fin == std::string::npos) fin = texto.size();
        std::string palabra = texto.substr(i, fin - i);
        std::string prueba = linea.empty() ? palabra : linea + " " + palabra;
        // A break happens only when the line already holds a word, so a word wider than `ancho`
        // starts its own line instead of looping.
        if (!linea.empty() && m.Ancho(f, prueba) > ancho) {
            lineas.push_back(linea);
            linea = palabra;
        } else {
            linea = prueba;
        }
        i = fin + 1;
    }
    lineas.push_back(linea);
}

// Splits at line feeds (a carriage return before one is dropped).
std::vector<std::string> Parrafos(const std::string &texto)
{
    // "a\n" gives two paragraphs, "a" and an empty one; an empty text gives one empty paragraph.
    std::vector<std::string> r;
    std::size_t i = 0;
    for (;;) {
        std::size_t fin = texto.find('\n', i);
        std::string p = texto.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
        if (!p.empty() && p.back() == '\r') p.pop_back();
        r.push_back(p);
        if (fin == std::string::npos) break;
        i = fin + 1;
    }
    return r;
}

std::string Recortar(std::string s)
{
    // Only spaces are trimmed, not tabs; an all-blank term becomes empty and is skipped by the
    // caller.
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

} // namespace

std::string FechaHoraInforme(const std::tm &t) { return Fecha(t) + " " + Hora(t); }

// --- Texts -----------------------------------------------------------------------------------

std::vector<std::string> TEtiquetaInforme::Lineas(const ContextoImpresion &ctx, MedidorTexto &m) const
{
    std::vector<std::string> lineas;
    for (const std::string &p : Parrafos(Texto(ctx))) {
        // A width of 0 means the box is sized to its text, so wrapping needs both the flag and a
        // positive width.
        if (WordWrap && Width > 0) Partir(m, Font, p, Width, lineas);
        else lineas.push_back(p);
    }
    return lineas;
}

ElementoPagina TEtiquetaInforme::Elemento(MedidorTexto &m, int x, int y,
                                          std::vector<std::string> lineas) const
{
    ElementoPagina e;
    e.Tipo = TipoElemento::Texto;
    e.AltoLinea = m.Alto(Font);
    e.X = x + Left;
    e.Y = y + Top;
    e.Ancho = Width;
    // With no width, the widest measured line sets it; with no height, lines times line height,
    // e.g. 3 lines at 14 px give 42.
    if (e.Ancho <= 0)
        for (const std::string &l : lineas) e.Ancho = std::max(e.Ancho, m.Ancho(Font, l));
    e.Alto = Height > 0 ? Height : e.AltoLinea * static_cast<int>(lineas.size());
    e.Lineas = std::move(lineas);
    e.Fuente = Font;
    e.Alineacion = Alignment;
    e.Transparente = Transparent;
    e.ColorFondo = Color;
    e.Marco = Frame;
    e.AnchoMarco = FrameWidth;
    e.ColorMarco = FrameColor;
    e.NombreImprimible = Name;
    return e;
}

void TEtiquetaInforme::Componer(const ContextoImpresion &ctx, MedidorTexto &m, int x, int y,
                                std::vector<ElementoPagina> &salida)
{
    salida.push_back(Elemento(m, x, y, Lineas(ctx, m)));
}

std::vector<std::string> TMemoInforme::Lineas(const ContextoImpresion &ctx, MedidorTexto &m) const
{
    std::vector<std::string> lineas;
    // The memo's text comes from Lines alone, never from Caption; an entry holding line feeds
    // splits into several paragraphs.
    for (const std::string &l : Lines) {
        for (const std::string &p : Parrafos(l)) {
            if (WordWrap && Width > 0) Partir(m, Font, p, Width, lineas);
            else lineas.push_back(p);
        }
    }
    return lineas;
}

void TMemoInforme::Componer(const ContextoImpresion &ctx, MedidorTexto &m, int x, int y,
                            std::vector<ElementoPagina> &salida)
{
    // Reuses the label's box and style, only retyping the element.
    ElementoPagina e = Elemento(m, x, y, Lineas(ctx, m));
    e.Tipo = TipoElemento::Memo;
    salida.push_back(std::move(e));
}

std::string TTextoDato::Texto(const ContextoImpresion &) const
{
    // A missing or closed data set prints an empty text.
    if (!DataSet || !DataSet->Active()) return {};
    return DataSet->FieldByName(DataField)->AsString();
}

std::string TTextoExpresion::Texto(const ContextoImpresion &ctx) const
{
    // Terms are split at '+' outside quotes; a quoted term is a literal, DATE and TIME the
    // print's moment, anything else a field of the data set.
    std::vector<std::string> terminos;
    std::string actual;
    char comilla = 0;
    for (char c : Expression) {
        // Inside quotes every character, '+' included, stays in the term, and the quote itself is
        // kept so the term is later recognised as a literal.
        if (comilla) {
            actual += c;
            if (c == comilla) comilla = 0;
        } else if (c == '\'' || c == '"') {
            comilla = c;
            actual += c;
        } else if (c == '+') {
            terminos.push_back(actual);
            actual.clear();
        } else {
            actual += c;
        }
    }
    terminos.push_back(actual);

    std::string r;
    for (std::string t : terminos) {
        // Terms are trimmed of spaces and empty ones skipped, so "A++B" reads as "A+B".
        t = Recortar(t);
        if (t.empty()) continue;
        if (t.front() == '\'' || t.front() == '"') {
            // A literal; one left open runs to the end of the expression.
            bool cerrada = t.size() >= 2 && t.back() == t.front();
            r += t.substr(1, t.size() - (cerrada ? 2 : 1));
        } else if (t == "DATE" || t == "date") {
            r += Fecha(ctx.Momento);
        } else if (t == "TIME" || t == "time") {
            r += Hora(ctx.Momento);
        } else if (DataSet && DataSet->Active()) {
            r += DataSet->FieldByName(t)->AsString();
        }
    }
    return r;
}

std::string TDatoSistema::Texto(const ContextoImpresion &ctx) const
{
    switch (Data) {
    case TipoDatoSistema::FechaHora: return Text + FechaHoraInforme(ctx.Momento);
    case TipoDatoSistema::Fecha: return Text + Fecha(ctx.Momento);
    case TipoDatoSistema::Hora: return Text + Hora(ctx.Momento);
    case TipoDatoSistema::NumeroPagina: return Text + std::to_string(ctx.Pagina);
    case TipoDatoSistema::NumeroDetalle: return Text + std::to_string(ctx.Detalle);
    }
    // Reached only for a value outside the enumerators.
    return Text;
}

void TFiguraInforme::Componer(const ContextoImpresion &, MedidorTexto &, int x, int y,
                              std::vector<ElementoPagina> &salida)
{
    ElementoPagina e;
    e.Tipo = TipoElemento::Figura;
    e.X = x + Left;
    e.Y = y + Top;
    e.Ancho = Width;
    e.Alto = Height;
    e.Forma = Shape;
    e.Pluma = PenStyle;
    e.AnchoPluma = PenWidth;
    e.ColorPluma = PenColor;
    e.ColorBrocha = BrushColor;
    e.EstiloBrocha = BrushStyle;
    e.NombreImprimible = Name;
    salida.push_back(std::move(e));
}

// --- Bands and report ------------------------------------------------------------------------

TBanda *TSubDetalle::CrearPie(std::string nombre)
{
    // The footer is created and owned by the report, so it is also among Bandas(); calling again
    // leaves the earlier footer in the report and only repoints Footer.
    Footer = Informe().CrearBanda(TipoBanda::PieGrupo, std::move(nombre));
    return Footer;
}

void ConfPagina::ElegirPapel(TPapel papel)
{
    PaperSize = papel;
    // Default keeps the custom Width and Length as set.
    if (papel == TPapel::A4) Width = 210, Length = 297;
    else if (papel == TPapel::A3) Width = 297, Length = 420;
}

double ConfPagina::AnchoEfectivo() const
{
    // Landscape swaps the sides: A4 landscape is 297 mm across.
    return Orientation == TOrientacion::Apaisada ? Length : Width;
}

double ConfPagina::LargoEfectivo() const
{
    return Orientation == TOrientacion::Apaisada ? Width : Length;
}

int ConfPagina::AnchoBanda() const
{
    // Each length is rounded to the nearest pixel on its own before subtracting.
    const auto px = [](double mm) { return static_cast<int>(MmAPixeles(mm) + 0.5); };
    // A Columns value below 1 counts as one column.
    const int columnas = std::max(1, Columns);
    const int util = px(AnchoEfectivo()) - px(LeftMargin) - px(RightMargin);
    // Integer division drops the remainder: 700 useful pixels, a 20-pixel gap and 2 columns give
    // (700 - 20) / 2 = 340.
    return (util - (columnas - 1) * px(ColumnSpace)) / columnas;
}

TBanda *TInforme::CrearBanda(TipoBanda tipo, std::string nombre)
{
    // Sub-details must also be listed in subdetalles_, so they go through CrearSubDetalle.
    if (tipo == TipoBanda::SubDetalle) return CrearSubDetalle(std::move(nombre));
    bandas_.push_back(std::make_unique<TBanda>(*this, tipo, std::move(nombre)));
    return bandas_.back().get();
}

TSubDetalle *TInforme::CrearSubDetalle(std::string nombre)
{
    auto b = std::make_unique<TSubDetalle>(*this, TipoBanda::SubDetalle, std::move(nombre));
    TSubDetalle *r = b.get();
    bandas_.push_back(std::move(b));
    // subdetalles_ only points at bands that bandas_ owns.
    subdetalles_.push_back(r);
    return r;
}

TBanda *TInforme::Banda(TipoBanda tipo) const
{
    // The first band of that kind in creation order wins.
    for (const auto &b : bandas_)
        if (b->Tipo == tipo) return b.get();
    return nullptr;
}

std::vector<TBanda *> TInforme::Bandas() const
{
    std::vector<TBanda *> r;
    // The pointers stay owned by the report and live as long as it does.
    for (const auto &b : bandas_) r.push_back(b.get());
    return r;
}

int TInforme::AnchoTexto(const FuenteInforme &f, const std::string &texto) const
{
    // Measures with the report's shared measurer, the same one the layout uses.
    return medidor_.Ancho(f, texto);
}

int TInforme::AltoTexto(const FuenteInforme &f) const { return medidor_.Alto(f); }
