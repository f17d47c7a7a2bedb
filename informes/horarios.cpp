/*
 * Computes the geometry of the timetable prints and builds their cell elements. The view's hours
 * and the band width give how many hour cells fit in a strip and how many strips the week needs.
 * Each strip column maps back to a day, an hour offset and a half-hour row, which also give its
 * captions. Entities are tested against a print selection by their place in the strip,
 * abbreviation or department. Cell labels and rectangles are created rounded on a band, then
 * switched on and filled per printed line by MostrarLineaImpresa.
 */
#include "informes/horarios.h"

#include "informes/textoimpreso.h"
#include "motor/traducir.h"
#include "soluciones/codigoscelda.h"

#include <algorithm>
#include <cmath>

TTirasHorarios TirasHorarios(TConfHorario &conf, double anchoBanda, double anchoNombres, double anchoColumna)
{
    // The held hours are written back to `conf` before anything else, so the view's record keeps
    // the range that was printed.
    const THorasVista h = HorasVista(conf);
    conf.HoraDesde = h.desde;
    conf.HoraHasta = h.hasta;
    TTirasHorarios t;
    t.HoraDesde = h.desde;
    t.HoraHasta = h.hasta;
    t.NumHorasVista = h.Cuantas();
    // With 5 days of 6 hours there are 30 columns; a band 1000 wide with names 100 and columns 40
    // fits trunc(900/40) = 22 per strip, so 2 strips.
    const TCorteTiras c = CortarEnTiras(std::max(1, NumDias) * t.NumHorasVista, anchoBanda, anchoNombres, anchoColumna,
                                        MaxColumnasHorarios);
    t.CeldasPorFila = c.PorTira;
    t.NumPasadas = c.Tiras;
    return t;
}

TCorteTiras CortarEnTiras(int columnas, double anchoBanda, double anchoFijo, double anchoColumna, int maximo)
{
    // With no positive column width one column per strip is assumed; a fixed part wider than the
    // band gives a negative count, raised to 1 by the clamp.
    const double caben = anchoColumna > 0 ? std::trunc((anchoBanda - anchoFijo) / anchoColumna) : 1;
    TCorteTiras c;
    c.PorTira = static_cast<int>(std::clamp(caben, 1.0, static_cast<double>(std::max(1, maximo))));
    c.Tiras = (std::max(1, columnas) + c.PorTira - 1) / c.PorTira;
    return c;
}

bool TColumnaHorario::EnSemana() const { return Dia < NumDias; }

TColumnaHorario ColumnaHorario(const TTirasHorarios &t, int pasada, int columna)
{
    // Columns are numbered across all strips: 20 per strip, 6 view hours from hour 2, strip 1
    // column 3 give k = 23, day 3, offset 5, half-hour row (5 + 2 − 1) × 2 = 12.
    const int k = pasada * t.CeldasPorFila + columna;
    TColumnaHorario c;
    c.Dia = k / t.NumHorasVista;
    c.Desplazamiento = k % t.NumHorasVista;
    c.Franja = (c.Desplazamiento + t.HoraDesde - 1) * 2;
    return c;
}

TTitulosColumna TitulosColumna(const TTirasHorarios &t, int pasada, int columna)
{
    TTitulosColumna r;
    const TColumnaHorario c = ColumnaHorario(t, pasada, columna);
    if (!c.EnSemana() || c.Dia >= 7) return r;
    if (columna == 0 || c.Desplazamiento == 0) r.Dia = std::string(" ") + NombresDias[c.Dia];
    if (c.Franja >= 0 && c.Franja < NumFilasHoras) r.Hora = std::string(" ") + FilasHoras[c.Franja].Texto;
    return r;
}

namespace {

unsigned char SinCaso(unsigned char c)
{
    // Folds ASCII capitals and the cp1252 capitals from 0xC0 to 0xDE, 0xD7 excepted, by adding
    // 0x20; every other byte is kept.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

bool IgualesSinCaso(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (SinCaso(a[i]) != SinCaso(b[i])) return false;
    return true;
}

template <std::size_t N> std::string_view Campo(const char (&c)[N])
{
    // The record field may fill its array with no terminator, so the length stops at N.
    std::size_t n = 0;
    while (n < N && c[n]) ++n;
    return {c, n};
}

} // namespace

bool EntidadSeleccionada(const TSeleccionImpresion &sel, int contador, const TRecurso &entidad, bool profes)
{
    return EntidadSeleccionada(sel, contador, Campo(entidad.ABREV), Campo(entidad.DEPART), profes);
}

bool EntidadSeleccionada(const TSeleccionImpresion &sel, int contador, std::string_view abrev,
                         std::string_view depart, bool profes)
{
    // HorarioDesde 3 and HorarioHasta 5 print entities 3, 4 and 5 of the strip and nothing else;
    // with either end at 0 the range is ignored.
    if (sel.HorarioDesde > 0 && sel.HorarioHasta > 0)
        return sel.HorarioDesde <= contador && contador <= sel.HorarioHasta;
    if (!sel.FiltroAbrev.empty())
        return sel.FiltroAbrev.find("," + std::string(abrev) + ",") != std::string::npos;
    if (profes && !sel.FiltroDepart.empty()) return IgualesSinCaso(sel.FiltroDepart, depart);
    return true;
}

FuenteInforme FuenteDeConfig(const TFuenteCfg &f)
{
    FuenteInforme r;
    r.Name = Campo(f.Nombre);
    r.Size = f.Tamano;
    r.Color = f.Color;
    return r;
}

void PaginaHorarios(ConfPagina &pagina, const TSeleccionImpresion &sel)
{
    const bool apaisada = sel.Orientacion == 1;
    // The page keeps its sides upright and turns them when lying; the selection's sizes are
    // already the page as it prints.
    pagina.Width = apaisada ? sel.Papel.Alto : sel.Papel.Ancho;
    pagina.Length = apaisada ? sel.Papel.Ancho : sel.Papel.Alto;
    pagina.TopMargin = sel.Papel.MargenSup;
    pagina.LeftMargin = sel.Papel.MargenIzq;
    pagina.BottomMargin = sel.Papel.MargenInf;
    pagina.RightMargin = sel.Papel.MargenDer;
    pagina.Orientation = apaisada ? TOrientacion::Apaisada : TOrientacion::Vertical;
    pagina.PaperSize = TPapel::Default;
}

TEtiquetaInforme *CrearEtiquetaCelda(TBanda &banda, const std::string &caption, double left, double top,
                                     double width, double height)
{
    TEtiquetaInforme *e = banda.Crear<TEtiquetaInforme>();
    // Positions round to the nearest pixel and sizes never go below 1: a width of 0.4 rounds to 0
    // and is stored as 1.
    e->Left = static_cast<int>(std::lround(left));
    e->Top = static_cast<int>(std::lround(top));
    e->Width = std::max(1, static_cast<int>(std::lround(width)));
    e->Height = std::max(1, static_cast<int>(std::lround(height)));
    e->Frame = 0;
    e->Alignment = TAlineacion::Izquierda;
    e->WordWrap = false;
    e->Caption = caption;
    e->Transparent = true;
    return e;
}

TFiguraInforme *CrearFormaCelda(TBanda &banda, double left, double top, double width, double height, int color,
                                int estiloBrocha, TEstiloPluma pluma)
{
    TFiguraInforme *f = banda.Crear<TFiguraInforme>();
    f->Shape = TForma::Rectangulo;
    f->Left = static_cast<int>(std::lround(left));
    f->Top = static_cast<int>(std::lround(top));
    f->Width = std::max(1, static_cast<int>(std::lround(width)));
    f->Height = std::max(1, static_cast<int>(std::lround(height)));
    f->PenStyle = pluma;
    f->BrushColor = color;
    f->BrushStyle = estiloBrocha;
    return f;
}

void MostrarLineaImpresa(const TLineaImpresa &l, TFiguraInforme *caja, TEtiquetaInforme *const *etiquetas,
                         int ultimo)
{
    // Only switches things on: a box or label whose part of the line is not visible keeps the
    // state it had.
    if (l.caja.Visible && caja) {
        caja->Enabled = true;
        caja->BrushColor = l.caja.Color;
        caja->BrushStyle = l.caja.Estilo;
    }
    // Slots stop at `ultimo` or MaxElementosCelda, whichever comes first; null labels are skipped.
    for (int i = 0; i <= ultimo && i < MaxElementosCelda; ++i) {
        const TLineaImpresa::Texto &t = l.textos[i];
        TEtiquetaInforme *e = etiquetas[i];
        if (!t.Visible || !e) continue;
        e->Enabled = true;
        e->Caption = t.Texto;
        e->Font.Color = t.Color;
        e->Transparent = !t.FondoBlanco;
        e->Color = ColorBlanco;
    }
}
