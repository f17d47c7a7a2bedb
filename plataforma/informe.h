#pragma once
// A report built at run time and laid out once into a page model (paginasinforme.h), without a
// window. The report owns its bands and each band its printables; a form creates them, sets their
// positions in report pixels (the page itself in millimetres) and connects its handlers.
//
// Layout (Preparar): the report's BeforePrint may cancel the whole print. The detail runs once per
// record: walked over DataSet (its current index, filter and range, from the first row; its
// controls are detached meanwhile and its row is restored after) or, without a data set, for as
// long as OnNeedData answers true. After each detail every sub-detail runs over its own data set
// (linked to a master table, it follows the master's row) or its own need-data, then its footer.
// The page header prints at the top of every page (not the first one without FirstPageHeader),
// the page footer at the foot of every page (not the last one without LastPageFooter).
// A band whose BeforePrint says no takes no room. A band that does not fit goes to the next page
// column or page; a band taller than a whole page prints alone, clipped, and the layout goes on
// (the model names the first such band). A band that shows nothing (blank texts, no frame, no
// fill) is left out where it does not fit, so no page or column holds only empty bands.
// A report with no detail record has no pages unless PrintIfEmpty is set.
//
// Handlers may change heights, captions, colours and Enabled of anything, and call NewPage or
// NewColumn; the next band then starts on a new page or column, or EmpezarDondeQuepa, to keep a
// band and what follows it together.

#include "plataforma/paginasinforme.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class TTabla;
class TInforme;
class TBanda;

// What a printable needs to know while it is laid out.
struct ContextoImpresion {
    TInforme *Informe = nullptr;
    int Pagina = 0;             // 1-based
    int Detalle = 0;            // 1-based number of the current detail record
    std::tm Momento{};          // the time the print started
};

class TImprimible {
public:
    virtual ~TImprimible() = default;
    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;   // report pixels within the band
    bool Enabled = true;
    // The line of its band's row it prints on, where a row continues on further lines (a list
    // wider than the page): 0 for the first. A spreadsheet export puts a row's lines side by side.
    int LineaFila = 0;
    // The cell of its band's row it is one of the texts of, where a cell prints each of its lines
    // as a text of its own (a timetable's day): a spreadsheet export keeps a cell's texts in one
    // sheet cell. -1: a cell of its own.
    int CeldaFila = -1;
    // A title over the rows of its own band that follow it (a timetable's day titles again over a
    // further strip of its days): a spreadsheet export puts the values of those rows under it as
    // under a title of an outer band.
    bool EncabezaFilas = false;
    // Appends this printable's elements; (x, y) is the band's top left corner on the page.
    virtual void Componer(const ContextoImpresion &ctx, MedidorTexto &m, int x, int y,
                          std::vector<ElementoPagina> &salida) = 0;
};

// A text: one line, or broken at blanks inside its width with WordWrap. A width of 0 sizes it to
// its text; a height of 0 to its lines. What falls outside its box is clipped.
class TEtiquetaInforme : public TImprimible {
public:
    std::string Caption;
    FuenteInforme Font;
    bool Transparent = true;
    int Color = 0xFFFFFF;                       // background when not transparent
    TAlineacion Alignment = TAlineacion::Izquierda;
    unsigned Frame = 0;                         // LadoMarco bits
    int FrameWidth = 1;
    int FrameColor = 0;
    bool WordWrap = false;

    void Componer(const ContextoImpresion &ctx, MedidorTexto &m, int x, int y,
                  std::vector<ElementoPagina> &salida) override;

protected:
    virtual std::string Texto(const ContextoImpresion &ctx) const { return Caption; }
    virtual std::vector<std::string> Lineas(const ContextoImpresion &ctx, MedidorTexto &m) const;
    ElementoPagina Elemento(MedidorTexto &m, int x, int y, std::vector<std::string> lineas) const;
};

// Several lines of text, each broken inside the width when WordWrap is set.
class TMemoInforme : public TEtiquetaInforme {
public:
    std::vector<std::string> Lines;
    void Componer(const ContextoImpresion &ctx, MedidorTexto &m, int x, int y,
                  std::vector<ElementoPagina> &salida) override;

protected:
    std::vector<std::string> Lineas(const ContextoImpresion &ctx, MedidorTexto &m) const override;
};

// The current text of one field of a table.
class TTextoDato : public TEtiquetaInforme {
public:
    TTabla *DataSet = nullptr;
    std::string DataField;

protected:
    std::string Texto(const ContextoImpresion &ctx) const override;
};

// Fields of a table and quoted literals joined by '+' ("ABREV+' - '+NOMBRE"); DATE and TIME stand
// for the print's date (dd/mm/yyyy) and time (hh:mm). Nothing else is understood.
class TTextoExpresion : public TEtiquetaInforme {
public:
    TTabla *DataSet = nullptr;
    std::string Expression;

protected:
    std::string Texto(const ContextoImpresion &ctx) const override;
};

enum class TipoDatoSistema { FechaHora, Fecha, Hora, NumeroPagina, NumeroDetalle };

// Date and time (dd/mm/yyyy hh:mm), page number or detail number, after its leading Text.
class TDatoSistema : public TEtiquetaInforme {
public:
    TipoDatoSistema Data = TipoDatoSistema::FechaHora;
    std::string Text;

protected:
    std::string Texto(const ContextoImpresion &ctx) const override;
};

class TFiguraInforme : public TImprimible {
public:
    TForma Shape = TForma::Rectangulo;
    TEstiloPluma PenStyle = TEstiloPluma::Solida;
    int PenWidth = 1;
    int PenColor = 0;
    int BrushColor = 0xFFFFFF;
    int BrushStyle = 0;                         // 0 solid, 1 clear, 2-7 hatches
    void Componer(const ContextoImpresion &ctx, MedidorTexto &m, int x, int y,
                  std::vector<ElementoPagina> &salida) override;
};

class TBanda {
public:
    TBanda(TInforme &informe, TipoBanda tipo, std::string nombre)
        : Name(std::move(nombre)), Tipo(tipo), informe_(informe) {}
    virtual ~TBanda() = default;
    TBanda(const TBanda &) = delete;
    TBanda &operator=(const TBanda &) = delete;

    std::string Name;
    const TipoBanda Tipo;
    int Height = 20;                            // report pixels
    bool Enabled = true;
    bool ForceNewPage = false;                  // each time it prints it starts a new page
    // Called before the band is placed; setting the flag false leaves the band out.
    std::function<void(TBanda &, bool &PrintBand)> BeforePrint;

    // Creates a printable owned by the band; the last created prints on top. Texts start in the
    // report's font.
    template <class T> T *Crear(std::string nombre = {});
    const std::vector<std::unique_ptr<TImprimible>> &Imprimibles() const { return imprimibles_; }
    TInforme &Informe() const { return informe_; }

private:
    std::vector<std::unique_ptr<TImprimible>> imprimibles_;
    TInforme &informe_;
};

// A band printed once per record of its own data, after each detail record.
class TSubDetalle : public TBanda {
public:
    using TBanda::TBanda;
    // Its data: a table (linked to a master table, or walked whole) or, without one, a callback
    // that answers true while there is another record.
    TTabla *DataSet = nullptr;
    std::function<bool(TSubDetalle &)> OnNeedData;
    TBanda *Footer = nullptr;                   // printed after its records; see CrearPie
    TBanda *CrearPie(std::string nombre);
};

enum class TOrientacion { Vertical, Apaisada };
enum class TPapel { A4, A3, Default };          // Default: the custom Width and Length

struct ConfPagina {
    TPapel PaperSize = TPapel::A4;
    double Width = 210, Length = 297;           // mm, the paper upright
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;
    TOrientacion Orientation = TOrientacion::Vertical;
    int Columns = 1;
    double ColumnSpace = 0;                     // mm between page columns

    void ElegirPapel(TPapel papel);             // A4 and A3 set Width and Length
    double AnchoEfectivo() const;               // mm across the page as it prints
    double LargoEfectivo() const;
    // Report pixels across one page column between the margins: the width of every band.
    int AnchoBanda() const;
};

class TInforme {
public:
    explicit TInforme(MedidorTexto &medidor) : medidor_(medidor) {}
    TInforme(const TInforme &) = delete;
    TInforme &operator=(const TInforme &) = delete;

    std::string Titulo;                          // the preview's caption
    ConfPagina Page;
    FuenteInforme Font;                          // default font of the printables the forms create
    bool PrintIfEmpty = false;
    bool FirstPageHeader = true;
    bool LastPageFooter = true;
    std::string TextoProgreso;                   // status text while the layout runs (cp1252)
    std::optional<std::tm> Momento;              // the print's time; now when not set

    TTabla *DataSet = nullptr;
    std::function<bool(TInforme &)> OnNeedData; // true: there is another record
    std::function<void(TInforme &, bool &PrintReport)> BeforePrint;
    std::function<void(TInforme &)> OnStartPage;

    TBanda *CrearBanda(TipoBanda tipo, std::string nombre);   // header, detail or page footer
    TSubDetalle *CrearSubDetalle(std::string nombre);
    TBanda *Banda(TipoBanda tipo) const;                      // first band of the kind, or null
    // Every band, sub-details included, in creation order.
    std::vector<TBanda *> Bandas() const;

    MedidorTexto &Medidor() const { return medidor_; }
    int AnchoTexto(const FuenteInforme &f, const std::string &texto) const;
    int AltoTexto(const FuenteInforme &f) const;

    // During the layout: the next band starts on a new page or page column.
    void NewPage() { nuevaPagina_ = true; }
    void NewColumn() { nuevaColumna_ = true; }
    // During the layout, in a band's BeforePrint: when `alto` report pixels (the band and what
    // must stay with it) fit a fresh page column but not the room left in this one, the band
    // starts on the next column, or page.
    void EmpezarDondeQuepa(int alto);
    int PageNumber() const { return ctx_.Pagina; }
    int RecordNumber() const { return ctx_.Detalle; }

    // Runs the layout once: handlers are called, tables walked and restored.
    ModeloInforme Preparar();

private:
    friend class Composicion;
    MedidorTexto &medidor_;
    std::vector<std::unique_ptr<TBanda>> bandas_;
    std::vector<TSubDetalle *> subdetalles_;
    ContextoImpresion ctx_;
    bool nuevaPagina_ = false, nuevaColumna_ = false;
    int altoLibre_ = 0, altoColumna_ = 0;
};

template <class T> T *TBanda::Crear(std::string nombre)
{
    auto p = std::make_unique<T>();
    p->Name = std::move(nombre);
    if constexpr (std::is_base_of_v<TEtiquetaInforme, T>) p->Font = informe_.Font;
    T *r = p.get();
    imprimibles_.push_back(std::move(p));
    return r;
}

// The print's date and time as the reports show them: dd/mm/yyyy hh:mm.
std::string FechaHoraInforme(const std::tm &t);
