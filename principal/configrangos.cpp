// The ranges of the settings a configuration file holds: each value read is kept to what the
// dialog or control that sets it accepts, and any other value (a file written elsewhere, damaged,
// or random bytes behind a good signature) gives way to its default.
#include "principal/config.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A cell of the timetable views: the cell editor's sample band never goes below its sizing
// handles' least size, and a line or a cell past these no longer fits a screen.
constexpr int LadoCeldaMinimo = 5, AltoLineaMaximo = 200, AnchoCeldaMaximo = 1000;
// The print set-up's page sides, in mm.
constexpr double LadoPapelMaximo = 2378;
// The sizes the font dialogs accept, in points.
constexpr int TamanoFuenteMaximo = 512;
// Splitter positions in pixels: no screen is wider.
constexpr int PosicionMaxima = 16384;

template <typename T> void Acotar(T &v, T desde, T hasta, T defecto)
{
    if (!(v >= desde && v <= hasta)) v = defecto;
}

void AcotarBandera(unsigned char &b, unsigned char defecto)
{
    if (b > 1) b = defecto;
}

// A font: a colour of the platform's form (0x00BBGGRR), a face name of printable characters,
// a size the font dialogs accept.
void AcotarFuente(TFuenteCfg &f, const TFuenteCfg &defecto)
{
    if (f.Color < 0 || f.Color > 0xFFFFFF) f.Color = defecto.Color;
    Acotar(f.Tamano, 1, TamanoFuenteMaximo, defecto.Tamano);
    bool legible = f.Nombre[0] != '\0';
    for (const char *c = f.Nombre; *c && legible; ++c) legible = static_cast<unsigned char>(*c) >= 0x20;
    if (!legible) std::memcpy(f.Nombre, defecto.Nombre, sizeof f.Nombre);
}

bool RectValido(const TRectCelda &r)
{
    const auto dentro = [](int x) { return x >= -AnchoCeldaMaximo && x <= AnchoCeldaMaximo; };
    return dentro(r.left) && dentro(r.top) && dentro(r.right) && dentro(r.bottom) && r.left <= r.right &&
           r.top <= r.bottom;
}

// The page: sides above 0 and at most the largest paper, margins that leave room on it.
void AcotarPapel(TConfHorario &c, const TConfHorario &d)
{
    if (c.IndicePapel < 0 || c.IndicePapel >= NumPapeles) c.IndicePapel = d.IndicePapel;
    if (c.Orientacion != 0 && c.Orientacion != 1) c.Orientacion = 0;
    const auto lado = [](float v) { return std::isfinite(v) && v > 0 && v <= LadoPapelMaximo; };
    if (!lado(c.AnchoPapel) || !lado(c.AltoPapel)) {
        c.AnchoPapel = d.AnchoPapel;
        c.AltoPapel = d.AltoPapel;
    }
    if (c.Columnas < 1) c.Columnas = d.Columnas;
    const auto margen = [](float v) { return std::isfinite(v) && v >= 0 && v < LadoPapelMaximo; };
    float *margenes[4] = {&c.MargenSup, &c.MargenIzq, &c.MargenInf, &c.MargenDer};
    bool caben = c.MargenSup + c.MargenInf < c.AltoPapel && c.MargenIzq + c.MargenDer < c.AnchoPapel;
    for (float *m : margenes) caben = caben && margen(*m);
    if (!caben) {
        c.MargenSup = d.MargenSup;
        c.MargenIzq = d.MargenIzq;
        c.MargenInf = d.MargenInf;
        c.MargenDer = d.MargenDer;
    }
}

void AcotarVista(TConfHorario &c, int v)
{
    TConfHorario d = c;
    ConfVistaPorDefecto(d, v);
    Acotar(c.NumLineas, 1, 10, d.NumLineas);
    Acotar(c.AltoLinea, LadoCeldaMinimo, AltoLineaMaximo, d.AltoLinea);
    Acotar(c.AnchoCelda, LadoCeldaMinimo, AnchoCeldaMaximo, d.AnchoCelda);
    for (int k = 0; k < 10; ++k)
        if (!RectValido(c.RectElemento[k])) c.RectElemento[k] = d.RectElemento[k];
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
    Acotar(c.MitadSel, 0, 1, d.MitadSel);
    AcotarPapel(c, d);
    Acotar(c.RecursoSel, 0, MaxGrupos + MaxProfes + MaxAulas - 1, 0);
    Acotar(c.DiaSel, 0, 6, d.DiaSel);
    Acotar(c.FranjaSel, 0, NumFilasHoras - 1, d.FranjaSel);
    Acotar(c.SesionSel, d.SesionSel, MaxSesiones - 1, d.SesionSel);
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
    Acotar(PosSplitNomAsgPl, 1, PosicionMaxima, 450);
    Acotar(PosSplitCursosPl, 1, PosicionMaxima, 540);
    const int pesos[5] = {50, 20, 10, 5, 50};
    int *valores[5] = {&PesoHuecos, &PesoProhib, &PesoPrefer, &PesoPonder, &PesoAlter};
    for (int k = 0; k < 5; ++k) Acotar(*valores[k], 0, 100, pesos[k]);
}
