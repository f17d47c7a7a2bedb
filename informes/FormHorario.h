#pragma once
// The report of single timetables: one timetable per record of the teachers', groups' or rooms'
// working table, in its current index, for the records the print selection keeps. Each timetable
// is a header (the detail band) and one sub-detail row per hour or half hour, then on request the
// comment and the list of its subjects; a session going on in the next row is one tall box.
// A week wider than the page is cut into strips of days: each strip after the first prints, under
// a row of its day titles, its own hour rows, so no day and no hour is left off the paper; a page
// that starts among a timetable's hour rows repeats the titles of their days at its top.
// Every printable is created once by Construir and reused by every row.
//
// The form owns its cursor `Tabla` (opened by the command on the working table), its report and
// the report's printables; it reads the engine arrays and the view's settings record, which
// Construir changes only by holding its hours within the day.

#include "informes/papeles.h"
#include "plataforma/informe.h"
#include "plataforma/tabla.h"
#include "principal/config.h"

#include <array>
#include <string>
#include <vector>

class TFormHorario {
public:
    static constexpr int Dias = 7;
    static constexpr int Lineas = 20;
    static constexpr int EtiquetasLinea = 11;   // ten layout elements and the free-text line
    static constexpr int EtiquetaTexto = 10;

    explicit TFormHorario(MedidorTexto &medidor);
    TFormHorario(const TFormHorario &) = delete;
    TFormHorario &operator=(const TFormHorario &) = delete;

    // --- The print settings the command hands over ------------------------------------------
    TSeleccionImpresion Seleccion;   // page set-up, only-current, range, list, department
    std::string AbrevActual;         // the timetable on screen
    int ContadorHorario = 0;         // 1-based place of the record in the table's order
    int RegistroImpreso = 0;
    int FranjaActual = 0;
    int NumLista = 0;
    int OcupacionDia[40] = {};
    int OcupanteFranja = -1;
    int LineasFila = 1;

    // --- Components ----------------------------------------------------------------------------
    TTabla Tabla;
    TInforme QR;
    TBanda *PageHeader;
    TBanda *DetailBand;
    TSubDetalle *SubDetailBand;
    TBanda *QRSubDetail1;
    TEtiquetaInforme *LabSeltavio, *LabTitulo, *LabCentro, *LabelHora;
    TDatoSistema *QRSysData1, *QRSysData2;
    TTextoDato *ExprAbrev, *ExprNombre;
    TTextoExpresion *ExprTNCG;
    TMemoInforme *MemoComent;

    // --- Members set by the command and by Construir -----------------------------------------
    TRecurso *Recursos = nullptr;
    TConfHorario *ConfVista = nullptr;
    int TipoVista = 0;               // 1 teachers, 2 groups, 3 rooms
    int RecursoActual = -1;          // the entity of the current record, -1 when none
    double AltoTexto = 0, AnchoLetra = 0, AltoCelda = 0, AnchoColumna = 0, AnchoHoras = 0;
    int UltimoElemento = -1;         // highest layout slot in use (E), -1 when none
    int DiasPorTira = Dias;          // days across the page: a strip of the week
    int NumTiras = 1;
    int Tira = 0;                    // the strip whose rows print, from 0
    // The day titles: on the heading (the first strip's) and on the title row of a further strip.
    std::array<TEtiquetaInforme *, Dias> TitulosDia{}, TitulosTira{};
    std::array<TEtiquetaInforme *, Dias> TitulosPagina{};   // on the page header
    std::array<TEtiquetaInforme *, Dias> CajasDia{};
    std::array<std::array<TFiguraInforme *, Lineas>, Dias> FormasLinea{};
    std::array<std::array<std::array<TEtiquetaInforme *, EtiquetasLinea>, Lineas>, Dias> EtiquetasCelda{};
    std::array<TEtiquetaInforme *, 4> EtiquetasLista{};
    std::vector<std::string> TextosAsig, TextosNomAsig, TextosGrupo, TextosProfesor;

    // --- Handlers and routines -------------------------------------------------------------------
    // Applies the page set-up of Seleccion.
    void FormCreate();
    void FormActivate() {}
    // The view printed (1 teachers, 2 groups, 3 rooms): its array, settings record, header texts
    // and working table (named; the caller sets its folder and index and opens it).
    void ElegirVista(int tipoVista);
    // Builds the layout for the view's settings record, with Recursos and TipoVista set.
    void Construir(TConfHorario &conf);
    // A label on the detail band (banda 1) or the sub-detail band (any other value).
    TEtiquetaInforme *CrearEtiqueta(const std::string &caption, double left, double top, double width,
                                    double height, int banda);
    TFiguraInforme *CrearForma(double left, double top, double width, double height, int color,
                               int estiloBrocha);
    // The subject list of the current entity: one row per distinct subject line; its row count.
    int ListaAsignaturas();
    // One line of a printed cell: 1 filled, -1 another entity's session, -2 stop.
    int TextoCelda(int sesion, int dia, int noUsado, int linea, int franja);

    void QRBeforePrint(bool &imprimir);
    void PageHeaderBeforePrint(bool &imprimir);
    void DetailBandBeforePrint(bool &imprimir);
    bool SubDetailBandNeedData();
    void SubDetailBandBeforePrint(bool &imprimir);
    void QRAfterPreview();

private:
    bool EntidadValida() const;
    void Ocultar();
    void FilaComentario();
    void FilaLista(int i);
    void FilaHora(int F);
    // The title row of the strip `Tira`.
    void FilaTitulos();
    int LineasDeFila(int F, int tira) const;
    // The cell lines hour row F of a strip prints with: all of them, or as many as it fills when
    // the cells are fitted.
    int LineasImpresas(int F, int tira) const;
    // The days of a strip: [primero, fin).
    int PrimerDia(int tira) const { return tira * DiasPorTira; }
    int FinDias(int tira) const;
    // The left of day d's column, in its strip.
    double IzquierdaDia(int d) const;
    // The height of a strip's hour rows, or of its first one alone.
    int AltoFilas(int tira, bool soloPrimera = false) const;
    int AltoTitulosTira() const;
    // The height of the comment and list rows that end a timetable.
    int AltoFinal() const;
    int AltoComentario() const;
    // The current entity's comment, trailing blanks removed.
    std::string TextoComentario() const;
    // The height of the current entity's timetable up to the end of its first strip: heading and
    // rows, then comment and list when it has one strip.
    int AltoHorario() const;
    void CeldaDia(int d, int F);
    void VaciarListas();

    int lineas_ = 1;                 // lines of a cell (NumLineas held to 1..10)
    int anchoCelda_ = 0;             // the cell's width as it prints, at most the band's
    int impresos_ = 0;               // timetables printed so far in this run
    // The kind of the band laid out last: a page it opens repeats the day titles over hour rows.
    enum class Banda { Ninguna, Cabecera, Titulos, Hora, Otra };
    Banda banda_ = Banda::Ninguna;
};
