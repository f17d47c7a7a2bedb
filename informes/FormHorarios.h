#pragma once
// The report of all timetables of one kind (every teacher, group or room): one band per row of
// the all-entities view, a name column and one printed cell per hour of the week laid out from
// the view's settings, the week cut into strips across the page when it does not fit. Every
// printable is created once by Construir and reused by every band; a band only changes captions,
// colours, sizes and what is enabled.
//
// The form reads the view's rows (FilasVista, NumFilasVista), the engine arrays and the view's
// settings record, which Construir changes only by holding its hours within the day. It owns its
// report, whose bands own the printables; the pointers in the tables below stay valid as long as
// the form. The form is large (its column tables): make it on the heap.

#include "informes/horarios.h"
#include "informes/papeles.h"
#include "plataforma/informe.h"
#include "principal/config.h"

#include <array>
#include <string>

class TFormHorarios {
public:
    static constexpr int Columnas = 140;   // the cells of the longest week
    static constexpr int Lineas = 20;      // two halves of at most 10 lines
    static constexpr int EtiquetasLinea = 11;   // ten layout elements and the free-text line
    static constexpr int EtiquetaTexto = 10;

    explicit TFormHorarios(MedidorTexto &medidor);
    TFormHorarios(const TFormHorarios &) = delete;
    TFormHorarios &operator=(const TFormHorarios &) = delete;

    // --- The print settings the command hands over -----------------------------------------
    TSeleccionImpresion Seleccion;   // page set-up, range, abbreviation list, department
    int ContadorHorarios = 0;        // 1-based place, within the strip, of the band printing
    int OcupacionDia[40] = {};
    int LineasMitad[2] = {0, 0};

    // --- Components ----------------------------------------------------------------------------
    std::string Caption = "Horarios";
    TInforme QR;
    TBanda *HeaderBand, *DetailBand;
    TDatoSistema *QRSysData2;
    TEtiquetaInforme *QRLabel7, *LabTitulo, *LabCentro, *LabNombreST;

    // --- Members set by the command and by Construir ----------------------------------------
    TRecurso *Recursos = nullptr;
    TConfHorario *ConfVista = nullptr;
    int TipoVista = 0;               // 4 teachers, 5 groups, 6 rooms
    double AltoTexto = 0, AltoCelda = 0, AnchoColumna = 0, AnchoNombres = 0;
    int NumHorasVista = 1, CeldasPorFila = 1, NumPasadas = 1;
    int Pasada = 0, FilaActual = -1;
    int UltimoElemento = -1;         // highest layout slot in use (E), -1 when none
    std::array<std::array<std::array<TEtiquetaInforme *, EtiquetasLinea>, Lineas>, Columnas> EtiquetasCelda{};
    std::array<std::array<TFiguraInforme *, Lineas>, Columnas> FormasLinea{};
    std::array<std::array<TFiguraInforme *, 2>, Columnas> FormasCelda{};
    std::array<TEtiquetaInforme *, Columnas> EtiquetasDia{}, EtiquetasHora{};

    // --- Handlers and routines -------------------------------------------------------------------
    // Applies the page set-up of Seleccion.
    void FormCreate();
    // The view printed (4 teachers, 5 groups, 6 rooms): its array and settings record.
    void ElegirVista(int tipoVista);
    // Builds the layout for the view's settings record (ConfVista), with Recursos and TipoVista set.
    void Construir(TConfHorario &conf);
    void TitulosDiasHoras();
    TEtiquetaInforme *CrearEtiqueta(const std::string &caption, double left, double top, double width,
                                    double height);
    TFiguraInforme *CrearForma(double left, double top, double width, double height, int color,
                               int estiloBrocha);
    // One line of a printed cell: 1 filled, -1 another entity's session, -2 stop.
    int LlenarCelda(int sesion, int dia, int fila, int linea, int franja);

    void QRBeforePrint(bool &imprimir);
    bool QRNeedData();
    void QRStartPage() {}
    void QRAfterPreview() {}
    void HeaderBandBeforePrint(bool &imprimir);
    void DetailBandBeforePrint(bool &imprimir);

private:
    // The entity of a row of the view, -1 when the row names none.
    int EntidadDeFila(int fila) const;
    void ConstruirCabecera(int fondo, bool lineas);
    void ConstruirFormas(int columna);
    void ConstruirEtiquetas(int columna);
    // Resets a column's boxes and lines before a band fills it.
    void VaciarColumna(int columna);
    // Fills lines desde..hasta-1 of a column with the free text or the sessions of a half-hour.
    void ImprimirMitad(int columna, int dia, int franja, int texto, int desde, int hasta);

    TTirasHorarios tiras_;
    int lineasCelda_ = 0;            // lines of a whole cell (both halves)
};
