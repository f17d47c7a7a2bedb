// The ranges of the settings a configuration file holds: each value read is kept to what the
// dialog or control that sets it accepts. A value past its range but near it (no further off than
// the range is wide) is a setting made at or beyond the edge of a dialog, by this copy or an older
// one: it is brought to the nearest bound, so it comes back as near as it can be to what was
// made. A value further off, or no number at all, is no setting anybody made (a damaged file,
// random bytes behind a good signature) and takes its default, which keeps the views usable.
#include "principal/config.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Splitter positions in pixels: no screen is wider.
constexpr int PosicionMaxima = 16384;

template <typename T> void Acotar(T &v, T desde, T hasta, T defecto)
{
    const double x = v, ancho = static_cast<double>(hasta) - static_cast<double>(desde);
    if (x >= desde - ancho && x <= hasta + ancho) v = std::clamp(v, desde, hasta);
    else v = defecto;   // not a number either
}

// The selected cell is no setting a dialog makes: one out of range points at no cell, and the
// nearest bound would select another, so it gives way to the default (no selection).
template <typename T> void Reiniciar(T &v, T desde, T hasta, T defecto)
{
    if (!(v >= desde && v <= hasta)) v = defecto;
}

void AcotarBandera(unsigned char &b, unsigned char defecto)
{
    unsigned char desde = 0, hasta = 1;
    Acotar(b, desde, hasta, defecto);
}

// A font: a colour of the platform's form (0x00BBGGRR), a face name of printable characters,
// a size the font dialogs accept.
void AcotarFuente(TFuenteCfg &f, const TFuenteCfg &defecto)
{
    if (f.Color < 0 || f.Color > 0xFFFFFF) f.Color = defecto.Color;   // a colour has no nearest one
    Acotar(f.Tamano, 1, TamanoFuenteMaximo, defecto.Tamano);
    bool legible = f.Nombre[0] != '\0';
    for (const char *c = f.Nombre; *c && legible; ++c) legible = static_cast<unsigned char>(*c) >= 0x20;
    if (!legible) std::memcpy(f.Nombre, defecto.Nombre, sizeof f.Nombre);
}

// An element's corners inside the cell, right of and below its top-left corner.
void AcotarRect(TRectCelda &r, const TRectCelda &d)
{
    const int defecto[4] = {d.left, d.top, d.right, d.bottom};
    int *x[4] = {&r.left, &r.top, &r.right, &r.bottom};
    for (int k = 0; k < 4; ++k) Acotar(*x[k], -PosicionElementoMaxima, PosicionElementoMaxima, defecto[k]);
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
}

// The page as the print set-up accepts it: sides above 0 and at most the largest paper, whole
// margins from 0 that leave room on the page (the top and left ones first, as the dialog reads
// them).
void AcotarPapel(TConfHorario &c, const TConfHorario &d)
{
    Acotar(c.IndicePapel, 0, NumPapeles - 1, d.IndicePapel);
    Acotar(c.Orientacion, 0, 1, 0);
    // A side has no lower bound to be brought to: 0 mm or less is no page.
    const auto lado = [](float &v, float defecto) {
        if (v > 0) Acotar(v, 0.0f, static_cast<float>(LadoPapelMaximo), defecto);
        else v = defecto;
    };
    lado(c.AnchoPapel, d.AnchoPapel);
    lado(c.AltoPapel, d.AltoPapel);
    if (c.Columnas < 1) c.Columnas = d.Columnas;
    const auto margenes = [](float &primero, float &segundo, float lado, float d1, float d2) {
        const float sitio = std::max(0.0f, std::ceil(lado) - 1);   // the two leave at least 1 mm
        Acotar(primero, 0.0f, sitio, std::min(d1, sitio));
        const float resto = std::max(0.0f, sitio - primero);
        Acotar(segundo, 0.0f, resto, std::min(d2, resto));
    };
    margenes(c.MargenSup, c.MargenInf, c.AltoPapel, d.MargenSup, d.MargenInf);
    margenes(c.MargenIzq, c.MargenDer, c.AnchoPapel, d.MargenIzq, d.MargenDer);
}

void AcotarVista(TConfHorario &c, int v)
{
    TConfHorario d = c;
    ConfVistaPorDefecto(d, v);
    Acotar(c.NumLineas, 1, 10, d.NumLineas);
    Acotar(c.AltoLinea, LadoCeldaMinimo, AltoLineaMaximo, d.AltoLinea);
    Acotar(c.AnchoCelda, LadoCeldaMinimo, AnchoCeldaMaximo, d.AnchoCelda);
    for (int k = 0; k < 10; ++k) AcotarRect(c.RectElemento[k], d.RectElemento[k]);
    c.HoraDesde = std::clamp(c.HoraDesde, 1, 20);
    c.HoraHasta = std::clamp(c.HoraHasta, c.HoraDesde, 20);
    AcotarBandera(c.DibujarLineas, d.DibujarLineas);
    AcotarBandera(c.Borrador, d.Borrador);
    AcotarBandera(c.VerEnColor, d.VerEnColor);
    AcotarBandera(c.ListaProf, d.ListaProf);
    AcotarBandera(c.Comentarios, d.Comentarios);
    AcotarBandera(c.UnoPorHoja, d.UnoPorHoja);
    AcotarBandera(c.AjustarCeldas, d.AjustarCeldas);
    AcotarBandera(c.AcumularGrupos, d.AcumularGrupos);
    AcotarBandera(c.TodasLasCeldas, d.TodasLasCeldas);
    AcotarPapel(c, d);
    Reiniciar(c.MitadSel, 0, 1, d.MitadSel);
    Reiniciar(c.RecursoSel, 0, MaxGrupos + MaxProfes + MaxAulas - 1, 0);
    Reiniciar(c.DiaSel, 0, 6, d.DiaSel);
    Reiniciar(c.FranjaSel, 0, NumFilasHoras - 1, d.FranjaSel);
    Reiniciar(c.SesionSel, d.SesionSel, MaxSesiones - 1, d.SesionSel);
    const TFuenteCfg fuente;
    AcotarFuente(c.FuenteTextos, fuente);
    for (TFuenteCfg &f : c.FuenteElemento) AcotarFuente(f, fuente);
}

} // namespace

void AcotarConfig()
{
    for (int v = 0; v < NumConfHorarios; ++v) AcotarVista(ConfHorarios[v], v);
    Acotar(NumDias, 1, 7, 5);
    Acotar(NumHoras, 1, 20, 6);
    for (int &c : Cortes) Acotar(c, 0, 20, 0);
    Acotar(MaxHorasProfDia, 0, 20, 5);
    Acotar(MinHorasProfDia, 0, 20, 2);
    AcotarFuente(FuenteRejilla, TFuenteCfg{0, "Arial", 8});
    Acotar(ReorganizarAutomat, 0, 1, 1);
    Acotar(Sincronizar, 0, 1, 1);
    // The panels leave the data frame its room in the window as it is now: one dragged wider in a
    // larger window, or written by hand, comes back at that bound.
    AnchoPanelInfo = std::min(AnchoPanelInfo, std::max(1, AnchoVentanaPrincipal - AnchoDatosMinimo));
    AltoPanelSol = std::min(AltoPanelSol, std::max(1, AltoVentanaPrincipal - AltoBarraHerramientas - AltoDatosMinimo));
    AltoPanelSolSinErrores = std::min(AltoPanelSolSinErrores, AltoPanelSol);
    Acotar(PosSplitNomAsgPl, 1, PosicionMaxima, 450);
    Acotar(PosSplitCursosPl, 1, PosicionMaxima, 540);
    const int pesos[5] = {50, 20, 10, 5, 50};
    int *valores[5] = {&PesoHuecos, &PesoProhib, &PesoPrefer, &PesoPonder, &PesoAlter};
    for (int k = 0; k < 5; ++k) Acotar(*valores[k], 0, 100, pesos[k]);
}
