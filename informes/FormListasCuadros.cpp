#include "informes/FormListasCuadros.h"

#include "motor/modelo.h"

#include <algorithm>

namespace {

struct TituloCuadro {
    char filas, columnas;
    const char *clave, *defecto;
};

constexpr TituloCuadro TitulosCuadro[] = {
    {'P', 'G', "SAsigProfGrup", "Cuadro de asignaturas por profesor y grupo"},
    {'P', 'A', "SGrupProfAsig", "Cuadro de grupos por profesor y asignatura"},
    {'G', 'P', "SAsigGrupProf", "Cuadro de asignaturas por grupo y profesor"},
    {'G', 'A', "SProfGrupAsig", "Cuadro de profesores por grupo y asignatura"},
    {'A', 'P', "SGrupAsigProf", "Cuadro de grupos por asignatura y profesor"},
    {'A', 'G', "SProfAsigGrup", "Cuadro de profesores por asignatura y grupo"},
};

void LabelVacio(TEtiquetaInforme &e, int left, int top, int ancho, int alto)
{
    e.Left = left;
    e.Top = top;
    e.Width = ancho;
    e.Height = alto;
    e.WordWrap = false;
}

} // namespace

std::string AbrevItemPGA(char tipo, int i)
{
    if (i < 0) return {};
    switch (tipo) {
    case 'P': return i < NumProfes && Profes ? Profes[i].ABREV : "";
    case 'G': return i < NumGrupos && Grupos ? Grupos[i].ABREV : "";
    case 'A': return i < NumNomAsig && NomAsigs ? NomAsigs[i].ABREV : "";
    }
    return {};
}

// --- Cross table -------------------------------------------------------------------------------

TFormListasc::TFormListasc(MedidorTexto &medidor, const CuadroCruzado &cuadro, const PreguntaConfImp &preguntar,
                           const FuenteInforme &fuenteRejilla)
    : TFormLista(medidor), cuadro_(cuadro)
{
    PasosComunes(preguntar, fuenteRejilla);
    const char tf = cuadro.TipoFilas(), tc = cuadro.TipoColumnas();
    filas_ = cuadro.Items(tf);
    columnas_ = cuadro.Items(tc);
    NumFilas = static_cast<int>(filas_.size());
    for (const TituloCuadro &t : TitulosCuadro)
        if (t.filas == tf && t.columnas == tc) PonerTitulo(t.clave, t.defecto);

    Cabecera = BandaDetalle->Crear<TEtiquetaInforme>("Cabecera");
    LabelVacio(*Cabecera, 0, 2, 4 * W, H);
    // Every item of the column kind has its column, 4 "O" wide whatever it holds; columns past
    // the page's width continue on further lines of each row.
    x = 5 * W;
    for (int item : columnas_) {
        auto [titulo, celda] = ColocarColumna<TEtiquetaInforme>(AbrevItemPGA(tc, item), 4 * W);
        TitulosColumnas.push_back(titulo);
        Celdas.push_back(celda);
    }
    QR.BeforePrint = [this](TInforme &, bool &imprimir) { QRBeforePrint(imprimir); };
    QR.OnNeedData = [this](TInforme &) { return QRNeedData(); };
    BandaDetalle->BeforePrint = [this](TBanda &, bool &imprimir) { BandaDetalleBeforePrint(imprimir); };
    // The row's heading stands left of every line: the lines go on under the columns unindented,
    // each column under the one above it.
    RepartirColumnas(0);
}

void TFormListasc::QRBeforePrint(bool &) { Fila = -1; }

bool TFormListasc::QRNeedData()
{
    if (Fila >= NumFilas - 1) return false;
    ++Fila;
    return true;
}

void TFormListasc::BandaDetalleBeforePrint(bool &)
{
    const char tf = cuadro_.TipoFilas(), tc = cuadro_.TipoColumnas();
    Cabecera->Caption = AbrevItemPGA(tf, filas_[static_cast<std::size_t>(Fila)]);
    // The cell shows the part of the line that is neither the row kind nor the column kind.
    const char tercero = tf != 'P' && tc != 'P' ? 'P' : tf != 'G' && tc != 'G' ? 'G' : 'A';
    for (std::size_t c = 0; c < Celdas.size(); ++c) {
        const int l = cuadro_.SesionDeCeldaPGA(Fila + 1, static_cast<int>(c) + 1);
        const TLineaAsig *linea = l >= 0 && l != NINGUNO ? LineaAsig(l) : nullptr;
        std::string texto;
        if (linea) texto = tercero == 'P' ? linea->PROF : tercero == 'G' ? linea->GRUP : linea->ASIG;
        Celdas[c]->Caption = texto;
    }
}

// --- Preference count --------------------------------------------------------------------------

TFormListasb::TFormListasb(MedidorTexto &medidor, const RejillaResumen &rejilla, const PreguntaConfImp &preguntar,
                           const FuenteInforme &fuenteRejilla)
    : TFormLista(medidor), rejilla_(rejilla)
{
    PasosComunes(preguntar, fuenteRejilla);
    UltimaFila = 0;
    for (int f = 0; f < rejilla.RowCount(); ++f)
        if (!rejilla.Cells(0, f).empty()) UltimaFila = f;
    PonerTitulo("SRecPref", "Recuento de preferencias");
    // A column the screen hides (width 0: the second half hour of each day when half hours are
    // not used) prints nothing and takes no room, as on screen.
    for (int c = 0; c < rejilla.ColCount(); ++c) {
        if (rejilla.ColWidths(c) <= 0) continue;
        const int w = std::max(3, rejilla.ColWidths(c));
        auto [titulo, celda] = ColocarColumna<TEtiquetaInforme>(rejilla.Cells(c, 0), w);
        TitulosColumnas.push_back(titulo);
        Celdas.push_back(celda);
        ColumnasRejilla.push_back(c);
    }
    QR.BeforePrint = [this](TInforme &, bool &imprimir) { QRBeforePrint(imprimir); };
    QR.OnNeedData = [this](TInforme &) { return QRNeedData(); };
    BandaDetalle->BeforePrint = [this](TBanda &, bool &imprimir) { BandaDetalleBeforePrint(imprimir); };
    RepartirColumnas();
}

void TFormListasb::QRBeforePrint(bool &) { Fila = 0; }

bool TFormListasb::QRNeedData()
{
    if (Fila >= UltimaFila) return false;
    ++Fila;
    return true;
}

void TFormListasb::BandaDetalleBeforePrint(bool &)
{
    for (std::size_t c = 0; c < Celdas.size(); ++c) Celdas[c]->Caption = rejilla_.Cells(ColumnasRejilla[c], Fila);
}
