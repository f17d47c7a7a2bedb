#pragma once
// The prints of the two data frame pages that are not tables: the cross table (TFormListasc: one
// row per item of the row kind, one column per item of the column kind, each cell the third part
// of the subject line stored there) and the preference count (TFormListasb: the summary grid
// copied cell by cell with its own column widths). Neither has a data set: the report asks for
// rows one by one and each row is read from the screen's data while the report runs.

#include "informes/FormLista.h"

#include <string>
#include <vector>

// The cross table as the data frame holds it: the row and column kinds ('P' teachers, 'G'
// groups, 'A' subject names; never the same), the engine indexes of each kind's items in table
// order, and the subject line stored at a crossing (row and column from 1), 29999 when empty.
class CuadroCruzado {
public:
    virtual ~CuadroCruzado() = default;
    virtual char TipoFilas() const = 0;
    virtual char TipoColumnas() const = 0;
    virtual std::vector<int> Items(char tipo) const = 0;
    virtual int SesionDeCeldaPGA(int fila, int columna) const = 0;
};

// The preference summary grid: counts of columns and rows, the text of a cell (cp1252) and the
// width of a column in screen pixels (0 for a column hidden on screen).
class RejillaResumen {
public:
    virtual ~RejillaResumen() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual std::string Cells(int columna, int fila) const = 0;
    virtual int ColWidths(int columna) const = 0;
};

class TFormListasc : public TFormLista {
public:
    // The cross table must outlive the form.
    TFormListasc(MedidorTexto &medidor, const CuadroCruzado &cuadro, const PreguntaConfImp &preguntar,
                 const FuenteInforme &fuenteRejilla);

    int Fila = -1;          // the row being printed, from 0
    int NumFilas = 0;
    TEtiquetaInforme *Cabecera = nullptr;              // the heading column of each row
    std::vector<TEtiquetaInforme *> Celdas;            // one per column
    std::vector<TEtiquetaInforme *> TitulosColumnas;

    void QRBeforePrint(bool &imprimir);
    bool QRNeedData();
    void BandaDetalleBeforePrint(bool &imprimir);

private:
    const CuadroCruzado &cuadro_;
    std::vector<int> filas_, columnas_;
};

class TFormListasb : public TFormLista {
public:
    // The grid must outlive the form.
    TFormListasb(MedidorTexto &medidor, const RejillaResumen &rejilla, const PreguntaConfImp &preguntar,
                 const FuenteInforme &fuenteRejilla);

    int Fila = 0;
    int UltimaFila = 0;     // the last row whose first cell holds text (0 when none does)
    // The printed columns: the grid's columns shown on screen, in order.
    std::vector<TEtiquetaInforme *> Celdas;
    std::vector<TEtiquetaInforme *> TitulosColumnas;
    std::vector<int> ColumnasRejilla;   // the grid column of each printed column

    void QRBeforePrint(bool &imprimir);
    bool QRNeedData();
    void BandaDetalleBeforePrint(bool &imprimir);

private:
    const RejillaResumen &rejilla_;
};

// The abbreviation of item `indice` of a kind ('P', 'G', 'A'), empty for an index out of range.
std::string AbrevItemPGA(char tipo, int indice);
