/*
 * Prints the timetables of one view as a grid: one detail row per entity in the view's row list,
 * with its name in a shaded box on the left and one column per hour of the week. ElegirVista picks
 * the entity array and settings record, then Construir measures the names and columns, sizes the
 * bands and builds the header titles, then each column's shapes and then its labels; every
 * printable is created once and reused on every row. When the hours do not fit across the page,
 * all rows print once per pass (Pasada), each pass on a new page, and the header band sets its day
 * and hour titles before each page prints. For each row, DetailBandBeforePrint empties every
 * column, copies the entity's occupancy for that column's day into OcupacionDia and fills one or
 * two halves of the cell.
 */
#include "informes/FormHorarios.h"

#include "informes/cabecera.h"
#include "informes/horarios.h"
#include "informes/textoimpreso.h"
#include "motor/regenerar.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int ColorPlata = 0xC0C0C0;
constexpr int BrochaSolida = 0, BrochaTransparente = 1;

// Px rounds to the nearest pixel and Trunc drops the fraction: Px(2.5) is 3, Trunc(2.5) is 2.
int Px(double x) { return static_cast<int>(std::lround(x)); }
int Trunc(double x) { return static_cast<int>(std::trunc(x)); }

// Reads a fixed char field up to its first NUL, or all N chars when there is none, so an
// unterminated field is never read past its end.
template <std::size_t N> std::string Campo(const char (&c)[N]) { return std::string(c, strnlen(c, N)); }

} // namespace

// Creates the two bands, the fixed labels and the event wiring; sizes and captions are set later
// by Construir.
TFormHorarios::TFormHorarios(MedidorTexto &medidor) : QR(medidor)
{
    QR.Titulo = Caption;
    QR.FirstPageHeader = true;
    QR.LastPageFooter = true;
    QR.PrintIfEmpty = false;
    HeaderBand = QR.CrearBanda(TipoBanda::CabeceraPagina, "HeaderBand");
    DetailBand = QR.CrearBanda(TipoBanda::Detalle, "DetailBand");

    QRLabel7 = EtiquetaPrograma(*HeaderBand, "QRLabel7", 1, 1, 17);
    QRSysData2 = NumeroPagina(*HeaderBand, "QRSysData2", 264, 0, 17);
    LabTitulo = EnCabecera(HeaderBand->Crear<TEtiquetaInforme>("LabTitulo"), 0, 18, 17);
    LabTitulo->Caption = "Horario de los profesores";
    LabCentro = EnCabecera(HeaderBand->Crear<TEtiquetaInforme>("LabCentro"), 0, 37, 17);
    LabNombreST = DetailBand->Crear<TEtiquetaInforme>("LabNombreST");
    LabNombreST->Transparent = false;
    LabNombreST->Color = ColorPlata;

    QR.BeforePrint = [this](TInforme &, bool &imprimir) { QRBeforePrint(imprimir); };
    QR.OnNeedData = [this](TInforme &) { return QRNeedData(); };
    QR.OnStartPage = [this](TInforme &) { QRStartPage(); };
    HeaderBand->BeforePrint = [this](TBanda &, bool &imprimir) { HeaderBandBeforePrint(imprimir); };
    DetailBand->BeforePrint = [this](TBanda &, bool &imprimir) { DetailBandBeforePrint(imprimir); };
}

void TFormHorarios::FormCreate()
{
    // This report prints one column of bands whatever the selection's columns say.
    PaginaHorarios(QR.Page, Seleccion);
    QR.Page.Columns = 1;
}

void TFormHorarios::ElegirVista(int tipoVista)
{
    TipoVista = tipoVista;
    switch (tipoVista) {
    case VistaProfes:
        Recursos = Profes;
        ConfVista = &ConfHorarios[3];
        break;
    case VistaGrupos:
        Recursos = Grupos;
        ConfVista = &ConfHorarios[1];
        break;
    // Any value other than teachers or groups prints rooms, and TipoVista is reset to match.
    default:
        TipoVista = VistaAulas;
        Recursos = Aulas;
        ConfVista = &ConfHorarios[5];
        break;
    }
}

TEtiquetaInforme *TFormHorarios::CrearEtiqueta(const std::string &caption, double left, double top,
                                               double width, double height)
{
    return CrearEtiquetaCelda(*DetailBand, caption, left, top, width, height);
}

TFiguraInforme *TFormHorarios::CrearForma(double left, double top, double width, double height, int color,
                                          int estiloBrocha)
{
    const TEstiloPluma pluma = !ConfVista->DibujarLineas ? TEstiloPluma::Transparente
                               : ConfVista->Borrador     ? TEstiloPluma::Punteada
                                                         : TEstiloPluma::Solida;
    TFiguraInforme *f = CrearFormaCelda(*DetailBand, left, top, width, height, color, estiloBrocha, pluma);
    f->Enabled = false;
    return f;
}

// Needs Recursos and TipoVista set first (ElegirVista), since it counts and measures the entity
// array. The strip layout must be computed before the header and cells are built, because those
// loops run over CeldasPorFila.
void TFormHorarios::Construir(TConfHorario &conf)
{
    ConfVista = &conf;
    const FuenteInforme textos = FuenteDeConfig(conf.FuenteTextos);
    QR.Font = textos;
    // Text prints black when colour is off or on a draft.
    if (!conf.VerEnColor || conf.Borrador) QR.Font.Color = 0;

    // A stored record may hold any number of lines; the tables hold at most ten per half.
    const int numLineas = std::clamp(conf.NumLineas, 1, 10);
    // With half hours each half gets its own lines: NumLineas 3 gives 6 lines, and with AltoLinea
    // 12 the cell is 12*6+4 = 76 tall.
    lineasCelda_ = numLineas * (UsarMediasHoras ? 2 : 1);
    AltoTexto = QR.AltoTexto(textos) + 2;
    AltoCelda = double(conf.AltoLinea) * lineasCelda_ + 4;
    AnchoColumna = conf.AnchoCelda + 4;
    // Only an AnchoCelda of -4 or less reaches this fallback width.
    if (AnchoColumna <= 0) AnchoColumna = 100;

    // The name column fits the widest name of the view (NOMBRE for teachers, ABREV otherwise), at
    // least 10, plus 10: a widest name of 83 gives 93.
    double w = 10;
    const int cuenta = CuentaRecursos(Recursos);
    for (int i = 0; i < cuenta; ++i) {
        const std::string nombre = TipoVista == VistaProfes ? Campo(Recursos[i].NOMBRE) : Campo(Recursos[i].ABREV);
        w = std::max<double>(w, QR.AnchoTexto(textos, nombre));
    }
    AnchoNombres = w + 10;

    // The band width left after the name column, together with the column width, decides the hours
    // shown, the columns per row and the number of passes.
    tiras_ = TirasHorarios(conf, QR.Page.AnchoBanda(), AnchoNombres, AnchoColumna);
    NumHorasVista = tiras_.NumHorasVista;
    CeldasPorFila = tiras_.CeldasPorFila;
    NumPasadas = tiras_.NumPasadas;

    LabNombreST->Left = 0;
    LabNombreST->Top = 2;
    LabNombreST->Width = std::max(1, Trunc(AnchoNombres - 4));
    LabNombreST->Height = Trunc(AltoTexto);
    LabNombreST->Font = QR.Font;

    QR.Page.Columns = 1;
    // Two title rows under the program, page, title and centre labels: with AltoTexto 15 the
    // header is 90 tall, the day titles sit at 56 and the hour titles at 73.
    HeaderBand->Height = Trunc(2 * AltoTexto + 60);
    DetailBand->Height = Trunc(AltoCelda + 3);

    LabCentro->Caption = TextoCabeceraInformes();
    const char *termino = TipoVista == VistaProfes ? TextoProfesor : TipoVista == VistaGrupos ? TextoGrupo : TextoAula;
    // The view's term is read for at most 21 characters.
    LabTitulo->Caption = Campo(TextoHorario) + " x " + std::string(termino, strnlen(termino, 21));

    // Frames are drawn only on a non-draft with lines on; drafts print on white.
    const bool lineas = !conf.Borrador && conf.DibujarLineas;
    const int fondo = conf.Borrador ? ColorBlanco : ColorPlata;
    LabNombreST->Transparent = false;
    LabNombreST->Color = fondo;
    LabNombreST->FrameWidth = lineas ? 1 : 0;
    LabNombreST->Frame = lineas ? unsigned(MarcoTodos) : 0u;

    // Labels are built for every slot up to the highest one in use, including unused slots below
    // it.
    UltimoElemento = -1;
    for (int l = 0; l < MaxElementosCelda; ++l)
        if (SlotEnUso(conf.CodigoElemento[l])) UltimoElemento = l;

    ConstruirCabecera(fondo, lineas);
    // Every shape lies behind every text: the shapes are made first.
    for (int j = 0; j < CeldasPorFila; ++j) ConstruirFormas(j);
    for (int j = 0; j < CeldasPorFila; ++j) ConstruirEtiquetas(j);
}

// The day and hour titles are as tall as their text (AltoTexto), so none is cut at its foot; the
// day's box ends two pixels above the hour's.
void TFormHorarios::ConstruirCabecera(int fondo, bool lineas)
{
    for (int j = 0; j < CeldasPorFila; ++j) {
        const double x = j * AnchoColumna + AnchoNombres + 2;
        const auto titulo = [&](TEtiquetaInforme *&e, double top, double width, const char *caption) {
            if (!e) e = HeaderBand->Crear<TEtiquetaInforme>();
            e->Left = Px(x);
            e->Top = Px(top);
            e->Width = std::max(1, Px(width));
            e->Height = std::max(1, Px(AltoTexto));
            e->Alignment = TAlineacion::Izquierda;
            e->Transparent = false;
            e->Color = fondo;
            e->FrameWidth = lineas ? 1 : 0;
            e->Frame = lineas ? unsigned(MarcoTodos) : 0u;
            e->Caption = caption;
        };
        // A day title spans the day's hours or the rest of the row, whichever is fewer:
        // NumHorasVista 6, CeldasPorFila 10 and j 8 give 2*AnchoColumna-4.
        titulo(EtiquetasDia[j], HeaderBand->Height - 2 * AltoTexto - 4,
               std::min(NumHorasVista, CeldasPorFila - j) * AnchoColumna - 4, "         ");
        titulo(EtiquetasHora[j], HeaderBand->Height - AltoTexto - 2, AnchoColumna - 4, "");
    }
}

void TFormHorarios::ConstruirFormas(int j)
{
    const TConfHorario &conf = *ConfVista;
    const double A = Trunc(j * AnchoColumna + AnchoNombres + 2);
    const auto forma = [&](TFiguraInforme *&f, double left, double top, double width, double height) {
        if (!f) f = CrearForma(left, top, width, height, ColorBlanco, BrochaTransparente);
        else {
            f->Left = Px(left);
            f->Top = Px(top);
            f->Width = std::max(1, Px(width));
            f->Height = std::max(1, Px(height));
        }
    };
    if (UsarMediasHoras) {
        forma(FormasCelda[j][0], A, 2, AnchoColumna - 4, (AltoCelda - 2) / 2);
        forma(FormasCelda[j][1], A, (AltoCelda - 4) / 2 + 2, AnchoColumna - 4, (AltoCelda - 2) / 2);
    } else {
        forma(FormasCelda[j][0], A, 2, AnchoColumna - 4, AltoCelda - 2);
    }
    // The line boxes are filled: they stop inside the cell's frame, which would be painted over.
    for (int k = 0; k < lineasCelda_; ++k) {
        forma(FormasLinea[j][k], A + 1, double(k) * conf.AltoLinea + 4, AnchoColumna - 6, conf.AltoLinea);
        FormasLinea[j][k]->PenStyle = TEstiloPluma::Transparente;
    }
}

void TFormHorarios::ConstruirEtiquetas(int j)
{
    const TConfHorario &conf = *ConfVista;
    const double x = j * AnchoColumna + AnchoNombres + 2;
    for (int k = 0; k < lineasCelda_; ++k) {
        for (int l = 0; l <= UltimoElemento; ++l) {
            // Each slot label is placed by its rectangle inside the cell, 5 right of the column's
            // left edge and k lines down; the free-text label spans the column.
            const TRectCelda r = RectEnCelda(conf.RectElemento[l], conf.AnchoCelda, conf.AltoLinea);
            TEtiquetaInforme *&e = EtiquetasCelda[j][k][l];
            if (!e) e = CrearEtiqueta("", x + r.left + 5, r.top + double(k) * conf.AltoLinea + 4, AnchoRect(r) - 1,
                                      conf.AltoLinea);
            e->Font = FuenteDeConfig(conf.FuenteElemento[l]);
        }
        TEtiquetaInforme *&t = EtiquetasCelda[j][k][EtiquetaTexto];
        if (!t) t = CrearEtiqueta("", j * AnchoColumna + AnchoNombres + 5, double(k) * conf.AltoLinea + 5,
                                  AnchoColumna - 7, conf.AltoLinea);
        // The lines of a cell are one cell of the entity's row in a spreadsheet.
        for (TEtiquetaInforme *e : EtiquetasCelda[j][k])
            if (e) e->CeldaFila = j;
    }
}

// Every title is hidden first and shown only when the current pass gives it a day or hour text, so
// a column without one prints blank.
void TFormHorarios::TitulosDiasHoras()
{
    for (int p = 0; p < CeldasPorFila; ++p) {
        TEtiquetaInforme *dia = EtiquetasDia[p], *hora = EtiquetasHora[p];
        dia->Enabled = false;
        dia->Caption = "         ";
        hora->Caption = "  ";
        hora->Enabled = false;
        const TTitulosColumna t = TitulosColumna(tiras_, Pasada, p);
        if (!t.Dia.empty()) {
            dia->Caption = t.Dia;
            dia->Enabled = true;
        }
        if (!t.Hora.empty()) {
            hora->Caption = t.Hora;
            hora->Enabled = true;
        }
    }
}

// Runs at the start of each print run, so a preview and a later print both start at row 0 of pass
// 0; the row starts at -1 because QRNeedData increments it before use.
void TFormHorarios::QRBeforePrint(bool &)
{
    FilaActual = -1;
    Pasada = 0;
    ContadorHorarios = 0;
}

// With 3 rows and 2 passes: rows 0, 1, 2 of pass 0, then a new page and rows 0, 1, 2 of pass 1,
// then false. The place counter restarts each pass, so a selection by place keeps the same rows in
// every pass.
bool TFormHorarios::QRNeedData()
{
    ++FilaActual;
    if (FilaActual < NumFilasVista) return true;
    // A view without rows has no strips to start again.
    if (NumFilasVista > 0 && Pasada < NumPasadas - 1) {
        ++Pasada;
        FilaActual = 0;
        ContadorHorarios = 0;
        QR.NewPage();
        return true;
    }
    return false;
}

void TFormHorarios::HeaderBandBeforePrint(bool &) { TitulosDiasHoras(); }

// Gives -1 for a row outside the view's list or the array bound, and for a listed index outside
// the entity array.
int TFormHorarios::EntidadDeFila(int fila) const
{
    if (fila < 0 || fila >= NumFilasVista || fila >= MaxFilasVista) return -1;
    const int e = FilasVista[fila];
    return e >= 0 && e < CuentaRecursos(Recursos) ? e : -1;
}

// Hides both halves and every line of the column and clears their labels; LineasMitad must already
// hold this row's line counts.
void TFormHorarios::VaciarColumna(int F)
{
    const TConfHorario &conf = *ConfVista;
    const int alto = UsarMediasHoras ? Trunc((AltoCelda - 2) / 2) : Trunc(AltoCelda - 2);
    for (int mitad = 0; mitad < (UsarMediasHoras ? 2 : 1); ++mitad) {
        TFiguraInforme *f = FormasCelda[F][mitad];
        f->Top = mitad == 0 ? 2 : Trunc((AltoCelda - 2) / 2 + 2);
        f->Height = alto;
        f->BrushColor = ColorBlanco;
        f->BrushStyle = BrochaSolida;
        f->Enabled = false;
    }
    for (int k = 0; k < LineasMitad[0] + LineasMitad[1]; ++k) {
        TFiguraInforme *f = FormasLinea[F][k];
        f->Top = conf.AltoLinea * k + 3;
        f->Height = conf.AltoLinea;
        f->BrushColor = ColorBlanco;
        f->BrushStyle = BrochaSolida;
        f->Enabled = false;
        for (int l = 0; l < EtiquetasLinea; ++l) {
            TEtiquetaInforme *e = EtiquetasCelda[F][k][l];
            if (!e) continue;
            e->Caption.clear();
            e->Enabled = false;
        }
    }
}

// Gives LineaParar when the row has no entity or the line is outside the cell.
int TFormHorarios::LlenarCelda(int sesion, int dia, int fila, int linea, int franja)
{
    const int entidad = EntidadDeFila(fila);
    if (entidad < 0 || linea < 0 || linea >= lineasCelda_) return LineaParar;
    // The column is the hour's place in the row, wrapped to be non-negative: dia 1, NumHorasVista
    // 6, franja 6, HoraDesde 2 give k = 8, and with 5 columns that is column 3.
    const int k = dia * NumHorasVista + franja / 2 - ConfVista->HoraDesde + 1;
    const int columna = ((k % CeldasPorFila) + CeldasPorFila) % CeldasPorFila;
    TCeldaImpresa c;
    c.informe = InformeHorarios::Todos;
    c.recursos = Recursos;
    c.entidad = entidad;
    c.conf = ConfVista;
    c.dia = dia;
    c.linea = linea;
    c.franja = franja;
    c.L1 = LineasMitad[0];
    TLineaImpresa l;
    const int r = TextoCeldaImpresa(sesion, c, l);
    MostrarLineaImpresa(l, FormasLinea[columna][linea], EtiquetasCelda[columna][linea].data(), UltimoElemento);
    return r;
}

// desde and hasta are the half's lines: 0 to L1 for the first, L1 to L1+L2 for the second.
void TFormHorarios::ImprimirMitad(int F, int dia, int franja, int texto, int desde, int hasta)
{
    // A free text prints only in a half with no session; its box is shown only for the first half.
    if (OcupacionDia[franja] < 0 && texto >= 0) {
        if (desde == 0) {
            TFiguraInforme *f = FormasLinea[F][0];
            f->BrushColor = ColorBlanco;
            f->BrushStyle = BrochaSolida;
            f->Enabled = true;
        }
        // A free text has five lines; further lines of a taller half stay blank.
        for (int k = desde; k < hasta && k - desde < 5; ++k) {
            TEtiquetaInforme *e = EtiquetasCelda[F][k][EtiquetaTexto];
            e->Font.Color = ColorNegro;
            e->Enabled = true;
            e->Caption = Campo(TextosLibres[texto].Texto[k - desde]);
        }
        return;
    }
    // The ring's place is the half hour in the entity's week: dia 2, NumHoras 10, franja 5 give
    // 45.
    const int n = LlenarLineasAnillo(OcupacionDia[franja], dia * NumHoras * 2 + franja, desde, hasta,
                                     [&](int m, int linea) { return LlenarCelda(m, dia, FilaActual, linea, franja); });
    // When no line was filled, session -1 is sent to the half's first line.
    if (n == desde) LlenarCelda(-1, dia, FilaActual, desde, franja);
}

void TFormHorarios::DetailBandBeforePrint(bool &imprimir)
{
    // The counter grows on every row, skipped ones included, so it stays the row's place in the
    // list.
    ++ContadorHorarios;
    const int e = EntidadDeFila(FilaActual);
    if (e < 0 || !EntidadSeleccionada(Seleccion, ContadorHorarios, Recursos[e], TipoVista == VistaProfes)) {
        imprimir = false;
        return;
    }
    const int numLineas = std::clamp(ConfVista->NumLineas, 1, 10);
    LineasMitad[0] = numLineas;
    LineasMitad[1] = UsarMediasHoras ? numLineas : 0;
    const int L1 = LineasMitad[0], L2 = LineasMitad[1];

    for (int F = 0; F < CeldasPorFila; ++F) {
        VaciarColumna(F);
        const TColumnaHorario col = ColumnaHorario(tiras_, Pasada, F);
        const int d = col.Dia;
        // Columns that fall outside the week stay empty and hidden.
        if (!col.EnSemana() || d >= 7) continue;
        const int M = col.Franja;
        const int T1 = BuscarTextoEnCelda(d, M, Recursos, e);
        const int T2 = BuscarTextoEnCelda(d, M + 1, Recursos, e);
        FormasCelda[F][0]->Enabled = true;
        const int base = d * NumHoras * 2;
        // Copies at most 40 half hours of the entity's day.
        for (int h = 0; h < 2 * NumHoras && h < 40; ++h) OcupacionDia[h] = Recursos[e].Ocupacion[base + h];

        ImprimirMitad(F, d, M, T1, 0, L1);
        if (!UsarMediasHoras) continue;
        // The second half gets its own box unless both halves hold the same sessions with no free
        // text; then the first box grows to the whole cell.
        const bool iguales = AnillosIguales(OcupacionDia[M], OcupacionDia[M + 1], base + M, base + M + 1) != 0;
        if (!iguales || T2 >= 0) {
            FormasCelda[F][1]->Enabled = true;
            ImprimirMitad(F, d, M + 1, T2, L1, L1 + L2);
        }
        if (iguales && T2 == -1) {
            FormasCelda[F][1]->Enabled = false;
            FormasCelda[F][0]->Height = Trunc(AltoCelda - 2);
        }
    }
    // The name label is refreshed for every printed row, with a leading space.
    LabNombreST->Caption = " " + (TipoVista == VistaProfes ? Campo(Recursos[e].NOMBRE) : Campo(Recursos[e].ABREV));
}
