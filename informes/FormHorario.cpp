/*
 * Prints one timetable per record of Tabla (teachers, groups or rooms, as ElegirVista chooses).
 * Construir builds, once, every day title, line box, day frame and cell label at fixed places for
 * one TConfHorario. The band handlers then only enable, resize and fill those labels as printing
 * goes. Progress is shared through FranjaActual, Tira and banda_: DetailBandBeforePrint resets
 * them for each record, and each pass of the sub-detail band prints one hour row, a strip's day
 * titles, the comment row or one subject-list row. SubDetailBandNeedData decides whether another
 * pass follows. ElegirVista and Construir must run before printing, and ListaAsignaturas fills the
 * lists that FilaLista reads.
 */
#include "informes/FormHorario.h"

#include "informes/cabecera.h"
#include "informes/horarios.h"
#include "informes/textoimpreso.h"
#include "motor/busquedas.h"
#include "motor/regenerar.h"
#include "principal/campos.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int ColorPlata = 0xC0C0C0;
constexpr int BrochaSolida = 0, BrochaTransparente = 1;
// Band selectors for CrearEtiqueta. Any value other than BandaDetalle means the sub-detail band.
constexpr int BandaDetalle = 1, BandaSubDetalle = 2;

// Px rounds to the nearest pixel, and Trunc drops the fraction toward zero.
int Px(double x) { return static_cast<int>(std::lround(x)); }
int Trunc(double x) { return static_cast<int>(std::trunc(x)); }

// Fixed-size char fields may fill their whole array, so the length is bounded by the array size
// rather than by a terminator.
template <std::size_t N> std::string Campo(const char (&c)[N]) { return std::string(c, strnlen(c, N)); }

} // namespace

TFormHorario::TFormHorario(MedidorTexto &medidor) : QR(medidor)
{
    QR.Titulo = "Horarios";
    QR.DataSet = &Tabla;
    QR.FirstPageHeader = true;
    QR.LastPageFooter = true;
    QR.PrintIfEmpty = false;
    PageHeader = QR.CrearBanda(TipoBanda::CabeceraPagina, "PageHeader");
    DetailBand = QR.CrearBanda(TipoBanda::Detalle, "DetailBand");

    const auto cabecera = [](auto *p, int left, int top) { return EnCabecera(p, left, top, 18); };
    LabSeltavio = EtiquetaPrograma(*DetailBand, "LabSeltavio", 2, 1, 18);
    // The timetable heading lives on the detail band, so it prints once per timetable. PageHeader
    // carries only the day titles for continued pages.
    LabCentro = cabecera(DetailBand->Crear<TEtiquetaInforme>("LabCentro"), 112, 0);
    LabTitulo = cabecera(DetailBand->Crear<TEtiquetaInforme>("LabTitulo"), 0, 24);
    LabTitulo->Caption = "Horario del profesor";
    QRSysData1 = NumeroPagina(*DetailBand, "QRSysData1", 368, 25, 18);
    QRSysData2 = cabecera(DetailBand->Crear<TDatoSistema>("QRSysData2"), 1, 43);
    QRSysData2->Data = TipoDatoSistema::NumeroDetalle;
    QRSysData2->Text = "N\xBA ";
    ExprAbrev = cabecera(DetailBand->Crear<TTextoDato>("ExprAbrev"), 53, 43);
    ExprAbrev->DataSet = &Tabla;
    ExprAbrev->DataField = campo::ABREV;
    ExprNombre = cabecera(DetailBand->Crear<TTextoDato>("ExprNombre"), 101, 44);
    ExprNombre->DataSet = &Tabla;
    ExprNombre->DataField = campo::NOMBRE;
    ExprTNCG = cabecera(DetailBand->Crear<TTextoExpresion>("ExprTNCG"), 165, 46);
    ExprTNCG->DataSet = &Tabla;
    ExprTNCG->Expression = "TURNO+ ' - '+NIVEL+' - '+CURSO+' - '+GRUPO";

    SubDetailBand = QR.CrearSubDetalle("SubDetailBand");
    LabelHora = SubDetailBand->Crear<TEtiquetaInforme>("LabelHora");
    MemoComent = SubDetailBand->Crear<TMemoInforme>("MemoComent");
    MemoComent->Enabled = false;
    MemoComent->WordWrap = true;   // a comment is one paragraph of up to 299 characters
    // A footer of the sub-detail band, printed after a timetable's last row.
    QRSubDetail1 = SubDetailBand->CrearPie("QRSubDetail1");
    QRSubDetail1->Height = 17;

    QR.BeforePrint = [this](TInforme &, bool &imprimir) { QRBeforePrint(imprimir); };
    PageHeader->BeforePrint = [this](TBanda &, bool &imprimir) { PageHeaderBeforePrint(imprimir); };
    DetailBand->BeforePrint = [this](TBanda &, bool &imprimir) { DetailBandBeforePrint(imprimir); };
    SubDetailBand->OnNeedData = [this](TSubDetalle &) { return SubDetailBandNeedData(); };
    SubDetailBand->BeforePrint = [this](TBanda &, bool &imprimir) { SubDetailBandBeforePrint(imprimir); };
    // The gap after a timetable belongs to it: a record left out leaves none.
    QRSubDetail1->BeforePrint = [this](TBanda &, bool &imprimir) {
        // Follows the record's selection, which DetailBandBeforePrint sets. banda_ is marked so
        // that a page starting at this gap gets no day titles.
        imprimir = RegistroImpreso != 0;
        banda_ = Banda::Otra;
    };
}

void TFormHorario::FormCreate()
{
    PaginaHorarios(QR.Page, Seleccion);
    // The page keeps at least one column, even when the selection asks for zero.
    QR.Page.Columns = std::max(1, Seleccion.Papel.Columnas);
}

void TFormHorario::ElegirVista(int tipoVista)
{
    TipoVista = tipoVista;
    // Both name texts are re-enabled, and then the one that does not apply is switched off: groups
    // show the turn/level/course/group expression, others show NOMBRE.
    ExprNombre->Enabled = ExprTNCG->Enabled = true;
    switch (tipoVista) {
    case VistaProfe:
        Recursos = Profes;
        ConfVista = &ConfHorarios[2];
        ExprTNCG->Enabled = false;
        Tabla.SetTableName("PROF.DBF");
        break;
    case VistaGrupo:
        Recursos = Grupos;
        ConfVista = &ConfHorarios[0];
        ExprNombre->Enabled = false;
        Tabla.SetTableName("GRUP.DBF");
        break;
    // Any other value is treated as the room view.
    default:
        TipoVista = VistaAula;
        Recursos = Aulas;
        ConfVista = &ConfHorarios[4];
        ExprTNCG->Enabled = false;
        Tabla.SetTableName("AULA.DBF");
        break;
    }
}

TEtiquetaInforme *TFormHorario::CrearEtiqueta(const std::string &caption, double left, double top, double width,
                                              double height, int banda)
{
    return CrearEtiquetaCelda(banda == BandaDetalle ? *DetailBand : *SubDetailBand, caption, left, top, width, height);
}

TFiguraInforme *TFormHorario::CrearForma(double left, double top, double width, double height, int color,
                                         int estiloBrocha)
{
    // Draft layouts draw shapes with a dotted pen.
    return CrearFormaCelda(*SubDetailBand, left, top, width, height, color, estiloBrocha,
                           ConfVista->Borrador ? TEstiloPluma::Punteada : TEstiloPluma::Solida);
}

void TFormHorario::Construir(TConfHorario &conf)
{
    ConfVista = &conf;
    const THorasVista horas = HorasVista(conf);
    conf.HoraDesde = horas.desde;
    conf.HoraHasta = horas.hasta;

    const FuenteInforme textos = FuenteDeConfig(conf.FuenteTextos);
    QR.Font = textos;
    // Without colour, or in draft, all text prints black.
    if (!conf.VerEnColor || conf.Borrador) QR.Font.Color = 0;
    for (TEtiquetaInforme *e : {static_cast<TEtiquetaInforme *>(LabCentro), LabTitulo,
                                static_cast<TEtiquetaInforme *>(QRSysData1), static_cast<TEtiquetaInforme *>(QRSysData2),
                                static_cast<TEtiquetaInforme *>(ExprAbrev), static_cast<TEtiquetaInforme *>(ExprNombre),
                                static_cast<TEtiquetaInforme *>(ExprTNCG)})
        e->Font = QR.Font;

    AltoTexto = QR.AltoTexto(textos) + 2;
    AnchoLetra = QR.AnchoTexto(textos, "O");
    // A cell holds 1 to 10 lines. With AltoLinea 15 and 3 lines, a cell is 15 × 3 + 4 = 49 high.
    lineas_ = std::clamp(conf.NumLineas, 1, 10);
    AltoCelda = double(conf.AltoLinea) * lineas_ + 4;
    AnchoColumna = conf.AnchoCelda + 4;
    if (AnchoColumna <= 0) AnchoColumna = 100;

    double w = 10;
    // The hour column fits the widest label in the shown range; half-hour labels count only when
    // UsarMediasHoras is set. HoraDesde 1 and HoraHasta 6 scan rows 0 to 11.
    for (int r = 2 * (conf.HoraDesde - 1); r <= 2 * conf.HoraHasta - 1 && r < NumFilasHoras; ++r)
        if (UsarMediasHoras || r % 2 == 0) w = std::max<double>(w, QR.AnchoTexto(textos, Campo(FilasHoras[r].Texto)));
    AnchoHoras = w + 10;

    DetailBand->Height = Trunc(1.5 * AltoTexto + 70);
    LabCentro->Caption = TextoCabeceraInformes();
    const char *termino = TipoVista == VistaProfe ? TextoProfesor : TipoVista == VistaGrupo ? TextoGrupo : TextoAula;
    LabTitulo->Caption = Campo(TextoHorario) + " - " + std::string(termino, strnlen(termino, 21));

    UltimoElemento = -1;
    // UltimoElemento is the last element slot in use, or -1 when none is used, so the element
    // loops below then make nothing.
    for (int l = 0; l < MaxElementosCelda; ++l)
        if (SlotEnUso(conf.CodigoElemento[l])) UltimoElemento = l;

    // Timetables side by side take a page column each: a layout wider than a column would print
    // over its neighbour, so the page takes as many columns as hold it whole, one at least.
    // What a day's column needs past its width (an element's box reaching its right edge) is
    // needed once, by the last day across.
    double sobra = 0;
    for (int l = 0; l <= UltimoElemento; ++l)
        sobra = std::max(sobra, 7.0 + RectEnCelda(conf.RectElemento[l], conf.AnchoCelda, conf.AltoLinea).right -
                                    AnchoColumna);
    double ancho = NumDias * AnchoColumna + AnchoHoras + sobra;
    if (conf.ListaProf) ancho = std::max(ancho, 72 * AnchoLetra);
    ancho = std::max(ancho, double(QRSysData1->Left + QR.AnchoTexto(QR.Font, QRSysData1->Text + "999")));
    while (QR.Page.Columns > 1 && QR.Page.AnchoBanda() < ancho) --QR.Page.Columns;
    // A day wider than the band itself is narrowed to it: its column prints whole, with its
    // elements held inside the narrower cell.
    const double cabe = std::trunc(QR.Page.AnchoBanda() - AnchoHoras - 3);
    // A column is narrowed only if the narrower cell still leaves at least LadoCeldaMinimo + 4.
    if (AnchoColumna > cabe && cabe >= LadoCeldaMinimo + 4) {
        AnchoColumna = cabe;
        sobra = std::min(sobra, 3.0);
    }
    // Element boxes are placed in this cell width, which can be narrower than the configured one.
    anchoCelda_ = std::min(conf.AnchoCelda, Trunc(AnchoColumna) - 4);
    // A week still wider than the band goes on in strips of the days that fit across it.
    const TCorteTiras tiras = CortarEnTiras(std::min(NumDias, int(Dias)), QR.Page.AnchoBanda(), AnchoHoras + sobra,
                                            AnchoColumna, Dias);
    DiasPorTira = tiras.PorTira;
    NumTiras = tiras.Tiras;
    Tira = 0;

    const int fondo = conf.Borrador ? ColorBlanco : ColorPlata;
    for (int d = 0; d < NumDias && d < Dias; ++d) {
        std::string nombre = " " + Campo(NombresDias[d]);
        while (!nombre.empty() && QR.AnchoTexto(textos, nombre) > AnchoColumna - 3) nombre.pop_back();
        const auto titulo = [&](TBanda &banda, double top, const char *nombreImprimible) {
            TEtiquetaInforme *e = CrearEtiquetaCelda(banda, nombre, IzquierdaDia(d), top, AnchoColumna - 3, AltoTexto);
            e->Name = nombreImprimible;
            e->Font = QR.Font;
            e->Transparent = false;
            e->FrameWidth = 0;
            e->Color = fondo;
            return e;
        };
        // A heading title exists for each day but shows only for the first strip's days. Later
        // days also get a title on the sub-detail band, which FilaTitulos enables when their strip
        // starts.
        TitulosDia[d] = titulo(*DetailBand, 0.2 * AltoTexto + 70, "TituloDia");
        TitulosDia[d]->Enabled = d < DiasPorTira;
        if (d >= DiasPorTira) {
            // A title over the strip's rows as the heading's are over the first strip's.
            TitulosTira[d] = titulo(*SubDetailBand, 0.2 * AltoTexto + 10, "TituloDia");
            TitulosTira[d]->EncabezaFilas = true;
            TitulosTira[d]->Enabled = false;
        }
        // The page-header copy serves pages that continue a timetable's rows.
        TitulosPagina[d] = titulo(*PageHeader, 2, "TituloDiaPagina");
    }
    PageHeader->Height = Trunc(AltoTexto + 6);
    LabelHora->Top = 2;
    LabelHora->Left = 2;
    LabelHora->Height = Trunc(AltoTexto);
    LabelHora->Width = std::max(1, Trunc(AnchoHoras - 4));
    LabelHora->Font = QR.Font;
    LabelHora->Transparent = false;
    LabelHora->FrameWidth = 0;
    LabelHora->Color = fondo;
    MemoComent->Font = QR.Font;

    // Made in the order they lie: the line boxes at the back, the day boxes' frames over them,
    // the texts on top.
    const auto izquierdaTexto = [&](int d) { return IzquierdaDia(d) + 3; };
    for (int d = 0; d < NumDias && d < Dias; ++d)
        for (int k = 0; k < lineas_; ++k) {
            // One background box per line of each day, with no outline, shaded per line by
            // MostrarLineaImpresa.
            FormasLinea[d][k] = CrearForma(izquierdaTexto(d), double(k) * conf.AltoLinea + 4, AnchoColumna - 7,
                                           conf.AltoLinea - 1, ColorBlanco, BrochaTransparente);
            FormasLinea[d][k]->PenStyle = TEstiloPluma::Transparente;
        }
    for (int d = 0; d < NumDias && d < Dias; ++d) {
        // The day frames come after the line boxes so they draw over them.
        CajasDia[d] = CrearEtiqueta("", IzquierdaDia(d), 2, AnchoColumna - 2, AltoCelda - 2, BandaSubDetalle);
        CajasDia[d]->Frame = MarcoTodos;
    }
    for (int d = 0; d < NumDias && d < Dias; ++d) {
        const double x = IzquierdaDia(d);
        for (int k = 0; k < lineas_; ++k) {
            for (int l = 0; l <= UltimoElemento; ++l) {
                // Each element's box is scaled to the cell width and shifted down one line height
                // per line k.
                const TRectCelda r = RectEnCelda(conf.RectElemento[l], anchoCelda_, conf.AltoLinea);
                TEtiquetaInforme *e = CrearEtiqueta("", x + 5 + r.left, r.top + double(k) * conf.AltoLinea + 4,
                                                    AnchoRect(r), AltoRect(r), BandaSubDetalle);
                e->Font = FuenteDeConfig(conf.FuenteElemento[l]);
                EtiquetasCelda[d][k][l] = e;
            }
            // An extra label per line carries free text across the whole line.
            EtiquetasCelda[d][k][EtiquetaTexto] = CrearEtiqueta("", izquierdaTexto(d), double(k) * conf.AltoLinea + 4,
                                                                AnchoColumna - 7, conf.AltoLinea - 1, BandaSubDetalle);
            // The lines of a day's cell are one cell of the hour's row in a spreadsheet.
            for (TEtiquetaInforme *e : EtiquetasCelda[d][k])
                if (e) e->CeldaFila = d;
        }
    }
    // The four list columns are placed in letter widths: offsets 0, 6, 36 and 42 letters, with
    // widths 6, 30, 6 and 30.
    const int columnas[4][2] = {{0, 6}, {6, 30}, {36, 6}, {42, 30}};
    for (int i = 0; i < 4; ++i) {
        EtiquetasLista[i] = CrearEtiqueta("", 0, 2, 5 * AnchoLetra, AltoTexto, BandaSubDetalle);
        EtiquetasLista[i]->Left = Px(columnas[i][0] * AnchoLetra);
        EtiquetasLista[i]->Width = std::max(1, Px(columnas[i][1] * AnchoLetra));
    }
    VaciarListas();
}

// Days are placed by their position within their strip, so every strip starts right of the hour
// column. With AnchoColumna 100, AnchoHoras 40 and 3 days per strip, day 4 sits at 100 + 40 + 2 =
// 142.
double TFormHorario::IzquierdaDia(int d) const { return (d % DiasPorTira) * AnchoColumna + AnchoHoras + 2; }

// The exclusive end of a strip's days, capped by both day counts.
int TFormHorario::FinDias(int tira) const { return std::min({NumDias, int(Dias), (tira + 1) * DiasPorTira}); }

bool TFormHorario::EntidadValida() const
{
    return RecursoActual >= 0 && RecursoActual < CuentaRecursos(Recursos);
}

void TFormHorario::QRBeforePrint(bool &)
{
    // A new print run starts from the first timetable, the first hour row and the first strip,
    // with nothing printed yet.
    ContadorHorario = 0;
    FranjaActual = 2 * ConfVista->HoraDesde - 2;
    Tira = 0;
    impresos_ = 0;
    banda_ = Banda::Ninguna;
}

void TFormHorario::PageHeaderBeforePrint(bool &imprimir)
{
    // Only a page whose first band is an hour row of a timetable continues it without titles.
    imprimir = banda_ == Banda::Hora;
    // Only the current strip's days get titles on a continued page.
    for (int d = 0; d < Dias; ++d)
        if (TitulosPagina[d]) TitulosPagina[d]->Enabled = d >= PrimerDia(Tira) && d < FinDias(Tira);
}

void TFormHorario::DetailBandBeforePrint(bool &imprimir)
{
    const std::string abrev = Tabla.FieldByName(campo::ABREV)->AsString();
    banda_ = Banda::Cabecera;
    ++ContadorHorario;
    // Set before the selection test so that the sub-detail band and the gap follow whatever the
    // test decides.
    RegistroImpreso = 1;
    FranjaActual = 2 * ConfVista->HoraDesde - 2;
    Tira = 0;

    bool pasa;
    if (Seleccion.SoloActual) {
        pasa = abrev == AbrevActual;
    } else {
        const TCampo *depart = Tabla.FindField(campo::DEPART);
        pasa = EntidadSeleccionada(Seleccion, ContadorHorario, abrev, depart ? depart->AsString() : std::string(),
                                   TipoVista == VistaProfe);
    }
    // An unselected record prints nothing: no heading, no rows and no gap.
    if (!pasa) {
        RegistroImpreso = 0;
        imprimir = false;
        return;
    }
    // Each timetable after the first starts its own page or page column; the first needs none.
    if (ConfVista->UnoPorHoja && impresos_ > 0) {
        if (QR.Page.Columns > 1) QR.NewColumn();
        else QR.NewPage();
    }
    ++impresos_;

    PNumRecursos = TipoVista == VistaProfe ? &NumProfes : TipoVista == VistaGrupo ? &NumGrupos : &NumAulas;
    RecursoActual = BuscarRecurso(Recursos, abrev.c_str(), -1);
    // An index outside the resource table is turned into -1, so later steps treat the entity as
    // absent.
    if (!EntidadValida()) RecursoActual = -1;
    // The list is counted before the room check because AltoFinal depends on NumLista.
    if (ConfVista->ListaProf) NumLista = ListaAsignaturas();
    // A timetable that fits a page column whole but not the room left in this one starts on the
    // next: its heading never stays behind at the foot of a page, its rows cut from it. One
    // taller than a column keeps at least its first row with its heading.
    QR.EmpezarDondeQuepa(AltoHorario());
    QR.EmpezarDondeQuepa(DetailBand->Height + AltoFilas(0, true));
}

int TFormHorario::AltoHorario() const
{
    // The comment and list count toward the whole only with a single strip; otherwise FilaTitulos
    // adds them with the last strip.
    return DetailBand->Height + AltoFilas(0) + (NumTiras == 1 ? AltoFinal() : 0);
}

int TFormHorario::AltoFilas(int tira, bool soloPrimera) const
{
    int alto = 0;
    const int fin = 2 * ConfVista->HoraHasta;
    // The loop steps by half-hours or whole hours, matching the rows FilaHora prints. With
    // AltoLinea 15 and 2 printed lines, a row adds 34.
    for (int F = 2 * ConfVista->HoraDesde - 2; F < fin; F += UsarMediasHoras ? 1 : 2) {
        alto += Trunc(double(ConfVista->AltoLinea) * LineasImpresas(F, tira) + 4);
        if (soloPrimera) break;
    }
    return alto;
}

int TFormHorario::AltoTitulosTira() const { return Trunc(1.5 * AltoTexto + 10); }

int TFormHorario::AltoFinal() const
{
    // The comment row (a gap without comments) needs room when the list follows it or it has a
    // text: a blank one is left out where it does not fit.
    int alto = 0;
    const bool lista = ConfVista->ListaProf && NumLista > 0;
    if (lista || (ConfVista->Comentarios && !TextoComentario().empty())) alto += AltoComentario();
    if (lista) alto += NumLista * Trunc(AltoTexto);
    return alto;
}

bool TFormHorario::SubDetailBandNeedData()
{
    // An unselected record gets no rows. After the hour rows come the next strip's titles, then
    // the comment row, then one pass per list entry.
    if (!RegistroImpreso) return false;
    const int fin = 2 * ConfVista->HoraHasta;
    if (FranjaActual < fin) return true;
    if (FranjaActual == fin && Tira + 1 < NumTiras) return true;   // the next strip's titles
    if (FranjaActual == fin && ConfVista->Comentarios) return true;
    return ConfVista->ListaProf && FranjaActual < fin + NumLista + 1;
}

void TFormHorario::Ocultar()
{
    // Each pass starts with everything on the band hidden, so a row shows only what its own step
    // enables.
    for (int d = 0; d < Dias; ++d) {
        if (TitulosTira[d]) TitulosTira[d]->Enabled = false;
        if (CajasDia[d]) CajasDia[d]->Enabled = false;
        for (int k = 0; k < lineas_; ++k) {
            if (FormasLinea[d][k]) FormasLinea[d][k]->Enabled = false;
            for (TEtiquetaInforme *e : EtiquetasCelda[d][k])
                if (e) e->Enabled = false;
        }
    }
    MemoComent->Enabled = false;
    for (TEtiquetaInforme *e : EtiquetasLista)
        if (e) e->Enabled = false;
    LabelHora->Enabled = false;
}

void TFormHorario::SubDetailBandBeforePrint(bool &)
{
    Ocultar();
    const int F = FranjaActual;
    const int fin = 2 * ConfVista->HoraHasta;
    // banda_ records what this pass prints before FranjaActual moves on; PageHeaderBeforePrint
    // reads it if the pass opens a page.
    banda_ = F < fin ? Banda::Hora : F == fin && Tira + 1 < NumTiras ? Banda::Titulos : Banda::Otra;
    if (F == fin && Tira + 1 < NumTiras) {
        ++Tira;
        FilaTitulos();
        // The hour rows run again from the start, this time for the next strip's days.
        FranjaActual = 2 * ConfVista->HoraDesde - 2;
    } else if (F == fin) {
        FilaComentario();
        ++FranjaActual;
    } else if (F > fin) {
        // Slots past the end index the list. With HoraHasta 6, fin is 12, and F = 13 prints list
        // row 0.
        FilaLista(F - fin - 1);
        ++FranjaActual;
    } else {
        FilaHora(F);
        FranjaActual += UsarMediasHoras ? 1 : 2;
    }
}

void TFormHorario::FilaComentario()
{
    // The row keeps its height even without comments, leaving a 4-pixel gap.
    SubDetailBand->Height = AltoComentario();
    if (!ConfVista->Comentarios) return;
    MemoComent->Enabled = true;
    MemoComent->Top = 2;
    MemoComent->Left = 0;
    MemoComent->Height = Trunc(6 * AltoTexto);
    MemoComent->Width = QR.Page.AnchoBanda();
    std::string texto = TextoComentario();
    if (texto.empty()) texto = " ";
    MemoComent->Lines = {texto};   // the memo breaks it at its line ends
}

std::string TFormHorario::TextoComentario() const
{
    std::string texto;
    // At most 300 characters are read from the buffer, and trailing spaces are removed.
    if (EntidadValida() && LeerTextoRecurso(Recursos, RecursoActual)) texto = std::string(BufTextoRecurso, strnlen(BufTextoRecurso, 300));
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto;
}

void TFormHorario::FilaLista(int i)
{
    SubDetailBand->Height = Trunc(AltoTexto);
    const std::vector<std::string> *columnas[4] = {&TextosAsig, &TextosNomAsig, &TextosGrupo, &TextosProfesor};
    for (int c = 0; c < 4; ++c) {
        EtiquetasLista[c]->Enabled = true;
        // An index past a column's entries prints empty.
        EtiquetasLista[c]->Caption = i >= 0 && i < static_cast<int>(columnas[c]->size()) ? (*columnas[c])[i] : "";
    }
}

void TFormHorario::FilaTitulos()
{
    SubDetailBand->Height = AltoTitulosTira();
    for (int d = PrimerDia(Tira); d < FinDias(Tira); ++d)
        if (TitulosTira[d]) TitulosTira[d]->Enabled = true;
    // The strip's titles start where its rows fit with them, as a timetable's heading does; the
    // last strip keeps its comment and list with it.
    QR.EmpezarDondeQuepa(SubDetailBand->Height + AltoFilas(Tira) + (Tira + 1 == NumTiras ? AltoFinal() : 0));
    QR.EmpezarDondeQuepa(SubDetailBand->Height + AltoFilas(Tira, true));
}

int TFormHorario::AltoComentario() const { return ConfVista->Comentarios ? Trunc(6 * AltoTexto + 4) : 4; }

int TFormHorario::LineasImpresas(int F, int tira) const
{
    const int m = LineasDeFila(F, tira);
    // With AjustarCeldas, a row shrinks to its busiest day; otherwise it is always lineas_ tall.
    return ConfVista->AjustarCeldas && m < lineas_ ? m : lineas_;
}

int TFormHorario::LineasDeFila(int F, int tira) const
{
    int m = 1;
    if (!EntidadValida()) return m;
    const TRecurso &e = Recursos[RecursoActual];
    for (int d = PrimerDia(tira); d < FinDias(tira); ++d) {
        // Each day has two slots per hour, so the cell index is day × NumHoras × 2 + slot.
        const int celda = d * NumHoras * 2 + F;
        const int s = e.Ocupacion[celda];
        if (s < 0 || s >= MaxSesiones) continue;
        int cuenta = 0, x = s;
        // Follows the ring of sessions linked through Siguiente, counting those that start in this
        // cell and belong to this entity. The walk stops on returning to the start, on an index
        // out of range, or after MaxSesiones steps.
        for (int pasos = 0; pasos < MaxSesiones; ++pasos) {
            const TSesion &y = Sesiones[x];
            const int duena = TipoVista == VistaProfe ? ProfEfectivo(y) : TipoVista == VistaGrupo ? GrupEfectivo(y) : AulaEfectiva(y);
            if (y.Inicio == celda && duena == RecursoActual) ++cuenta;
            x = y.Siguiente;
            if (x == s || x < 0 || x >= MaxSesiones) break;
        }
        m = std::max(m, cuenta);
    }
    return m;
}

void TFormHorario::FilaHora(int F)
{
    LabelHora->Enabled = true;
    // Slots outside the hour table print a blank label.
    LabelHora->Caption = " " + (F >= 0 && F < NumFilasHoras ? Campo(FilasHoras[F].Texto) : std::string());
    LineasFila = LineasImpresas(F, Tira);
    AltoCelda = double(ConfVista->AltoLinea) * LineasFila + 4;
    SubDetailBand->Height = Trunc(AltoCelda);
    for (int d = PrimerDia(Tira); d < FinDias(Tira); ++d) CeldaDia(d, F);
}

void TFormHorario::CeldaDia(int d, int F)
{
    const bool valida = EntidadValida();
    const int base = d * NumHoras * 2;
    // The day's occupancy is copied for at most 40 slots; an absent entity reads as all LIBRE.
    for (int h = 0; h < 2 * NumHoras && h < 40; ++h)
        OcupacionDia[h] = valida ? Recursos[RecursoActual].Ocupacion[base + h] : LIBRE;
    OcupanteFranja = OcupacionDia[F];
    const int T = valida ? BuscarTextoEnCelda(d, F, Recursos, RecursoActual) : -1;

    for (int k = 0; k < LineasFila; ++k) {
        for (TEtiquetaInforme *e : EtiquetasCelda[d][k])
            if (e) {
                e->Caption.clear();
                e->Enabled = false;
            }
        FormasLinea[d][k]->BrushColor = ColorBlanco;
        FormasLinea[d][k]->BrushStyle = BrochaSolida;
    }
    TEtiquetaInforme *caja = CajasDia[d];
    caja->Top = 2;
    caja->Height = Trunc(AltoCelda - 2);
    caja->Frame = MarcoTodos;
    caja->Enabled = true;

    // Unless every cell is drawn, a cell that matches the one below loses its bottom frame and
    // grows to meet it. One that matches the cell above loses its top frame, moves up 5 pixels and
    // prints no text, so a run of equal cells shows its text once.
    if (!ConfVista->TodasLasCeldas && valida) {
        const int paso = UsarMediasHoras ? 1 : 2;
        const auto igual = [&](int otra) {
            return CeldasIguales(OcupacionDia[F], OcupacionDia[otra], base + F, base + otra, Recursos, RecursoActual) != 0;
        };
        if (F + paso < 2 * ConfVista->HoraHasta && igual(F + paso)) {
            caja->Frame &= ~MarcoInferior;
            caja->Height = Trunc(AltoCelda);
        }
        if (F - paso >= 2 * ConfVista->HoraDesde - 2 && igual(F - paso)) {
            caja->Frame &= ~MarcoSuperior;
            caja->Top = -5;
            caja->Height = Trunc(AltoCelda + 5);
            return;
        }
    }

    // A free slot holding a free text shows that text instead of sessions.
    if (OcupanteFranja < 0 && T >= 0) {
        // A free text has five lines; further lines of a taller row stay blank.
        for (int k = 0; k < LineasFila && k < 5; ++k) {
            TEtiquetaInforme *e = EtiquetasCelda[d][k][EtiquetaTexto];
            e->Font.Color = ColorNegro;
            e->Enabled = true;
            e->Caption = Campo(TextosLibres[T].Texto[k]);
        }
        return;
    }
    const int n = LlenarLineasAnillo(OcupanteFranja, base + F, 0, LineasFila,
                                     [&](int m, int linea) { return TextoCelda(m, d, 0, linea, F); });
    if (n == 0) TextoCelda(-1, d, 0, 0, F);
}

int TFormHorario::TextoCelda(int sesion, int dia, int, int linea, int franja)
{
    // Out-of-range days or lines, or an absent entity, return LineaParar.
    if (!EntidadValida() || dia < 0 || dia >= Dias || linea < 0 || linea >= lineas_) return LineaParar;
    TCeldaImpresa c;
    c.informe = InformeHorarios::Uno;
    c.recursos = Recursos;
    c.entidad = RecursoActual;
    c.conf = ConfVista;
    c.dia = dia;
    c.linea = linea;
    c.franja = franja;
    c.L1 = LineasFila;
    c.ocupacionDia = OcupacionDia;
    TLineaImpresa l;
    const int r = TextoCeldaImpresa(sesion, c, l);
    MostrarLineaImpresa(l, FormasLinea[dia][linea], EtiquetasCelda[dia][linea].data(), UltimoElemento);
    return r;
}

int TFormHorario::ListaAsignaturas()
{
    if (!ConfVista->ListaProf) return 0;
    VaciarListas();
    if (!EntidadValida()) return 0;
    // Every distinct subject line is listed, however many the timetable has.
    std::vector<int> listadas;
    // Every session is scanned up to UltimaSesion, keeping those whose effective owner is the
    // current entity.
    for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s) {
        const TSesion &x = Sesiones[s];
        if (x.Linea == NINGUNO || x.Linea < 0 || x.Linea >= NumLineasAsig) continue;
        const int g = GrupEfectivo(x), r = AulaEfectiva(x), t = ProfEfectivo(x);
        const int duena = TipoVista == VistaGrupo ? g : TipoVista == VistaAula ? r : t;
        if (duena != RecursoActual) continue;
        // A session is skipped if its line is already listed, or if a listed one has the same
        // subject name with this teacher in all its teacher fields and this group in both group
        // fields.
        const bool repetida = std::any_of(listadas.begin(), listadas.end(), [&](int o) {
            const TSesion &y = Sesiones[o];
            if (y.Linea == x.Linea) return true;
            return y.NomAsig == x.NomAsig && y.ProfeReasig == t && y.ProfeElegido == t && y.Profe == t &&
                   y.GrupoReasig == g && y.Grupo == g;
        });
        if (repetida) continue;
        const bool asig = x.NomAsig >= 0 && x.NomAsig < MaxNomAsig;
        TextosAsig.push_back(asig ? Campo(NomAsigs[x.NomAsig].ABREV) : std::string());
        TextosNomAsig.push_back(asig ? Campo(NomAsigs[x.NomAsig].NOMBRE) : std::string());
        // The group column stays empty in the group view, and the teacher column in the teacher
        // view, since each names the timetable's own entity.
        TextosGrupo.push_back(TipoVista != VistaGrupo && g >= 0 && g < MaxGrupos ? Campo(Grupos[g].ABREV) : std::string());
        TextosProfesor.push_back(TipoVista != VistaProfe && t >= 0 && t < MaxProfes ? Campo(Profes[t].NOMBRE) : std::string());
        listadas.push_back(s);
    }
    return static_cast<int>(TextosAsig.size());
}

// The lists are cleared once the preview closes.
void TFormHorario::QRAfterPreview() { VaciarListas(); }

void TFormHorario::VaciarListas()
{
    for (std::vector<std::string> *l : {&TextosAsig, &TextosNomAsig, &TextosGrupo, &TextosProfesor}) l->clear();
}
