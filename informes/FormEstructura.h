#pragma once
// The two lists laid out at design time over tables of their own: the structure list
// (TFormEstructPr: every teacher, group or room on a page of its own with its subject lines) and
// the connections list (TFormConexPrint: every connection with the subject lines it joins). They
// print in Arial at their design places, whatever the grid font, and preview in a normal window.
//
// The forms own their table components on the working folder. The structure list opens them when
// it is built and closes them when freed; the connections list leaves opening and closing them
// to the print command, around the preview.

#include "informes/FormLista.h"
#include "informes/FormListas.h"
#include "plataforma/tabla.h"

#include <string>
#include <vector>

struct ColumnaLinea;

// The header and the detail columns both forms share: a bold title, date, time, product label
// and header text on the page header; one text per field of the subject line on the detail.
class TFormMaestroLineas {
public:
    explicit TFormMaestroLineas(MedidorTexto &medidor);
    virtual ~TFormMaestroLineas() = default;
    TFormMaestroLineas(const TFormMaestroLineas &) = delete;
    TFormMaestroLineas &operator=(const TFormMaestroLineas &) = delete;

    TInforme QR;
    TBanda *TitleBand1, *QRBand1;
    TSubDetalle *QRSubDetail1;
    TEtiquetaInforme *QRLabel3, *QRLabel7;
    TTextoExpresion *QRExprFecha, *QRExprHora;
    TTabla Table1, Table2;
    int Tag = 0;
    bool VistaMaximizada = false;
    const char *Nombre = "";   // the form's name, which names its section of the language file

    // The column title labels by name, for the tests and the translation.
    TEtiquetaInforme *TituloColumna(const std::string &nombre) const;

protected:
    TEtiquetaInforme *CrearTitulo(TBanda &banda, const char *nombre, int left, int top, const std::string &texto,
                                  bool derecha = false, int ancho = 0);
    TTextoDato *CrearDato(const char *campo, int left, int ancho, bool derecha = false);
    // The column titles `top` pixels down the master band and the fields on the detail band;
    // the number's title is `anchoNumero` wide.
    void CrearColumnas(const std::vector<ColumnaLinea> &columnas, int top, int anchoNumero);
    // A column's title: its translation where it has one, else its design caption as the form's
    // section of the language file gives it.
    std::string TextoTitulo(const ColumnaLinea &c) const;
    void PrepararTablas(const std::string &carpeta);

private:
    std::vector<TEtiquetaInforme *> titulos_;
};

class TFormEstructPr : public TFormMaestroLineas {
public:
    // `pagina` is the data frame's page (Prof, Grup or Aula; any other sets nothing); `carpeta`
    // the working folder.
    TFormEstructPr(MedidorTexto &medidor, FuenteLista pagina, const std::string &carpeta,
                   const PreguntaConfImp &preguntar);
    ~TFormEstructPr() override;

    TTabla Table3;
    TEtiquetaInforme *LabelTitulo;
    TTextoDato *QRExprAbrev;
    TTextoExpresion *QRExprNombre;
    TEtiquetaInforme *QRDBTextNombreAsig;   // the subject's name, from Table3

private:
    void FormCreate(FuenteLista pagina, const PreguntaConfImp &preguntar);
    void FormDestroy();
};

class TFormConexPrint : public TFormMaestroLineas {
public:
    TFormConexPrint(MedidorTexto &medidor, const std::string &carpeta, const PreguntaConfImp &preguntar);

    TEtiquetaInforme *QRLabel1, *QRLabel2;
    TTextoDato *QRDBText1;

    // Before each connection: its caption and the index its lines are found by.
    void QRBand1BeforePrint(bool &imprimir);

    // What the print command does around the preview: both tables opened and linked, then
    // closed.
    void ActivarTablas();
    void DesactivarTablas();
};

// The connection kind of conex.dbf's ABREV text: true for a flexible connection. A text that is
// not a number from 1 to 999 is a plain connection.
bool ConexionFlexible(const std::string &abrev);
