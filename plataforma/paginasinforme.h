#pragma once
// The page model a report lays out once: pages with their size and the texts, boxes and memos
// placed on them, each remembering the band it came from. The preview, the printer, PDF and every
// exporter read this one model, so a report's handlers run once per print.
//
// Positions and sizes are report pixels (1/96 inch) from the page's top left corner; the page
// size is in millimetres. Text is cp1252, already broken into the lines that print; colours are
// Windows values (0x00BBGGRR).

#include <string>
#include <vector>

inline constexpr double PixelesPorPulgada = 96.0;
inline constexpr double MmPorPulgada = 25.4;
inline double MmAPixeles(double mm) { return mm * PixelesPorPulgada / MmPorPulgada; }

struct FuenteInforme {
    std::string Name = "Arial";
    int Size = 10;              // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Color = 0;              // text colour
    bool operator==(const FuenteInforme &) const = default;
};

enum class TAlineacion { Izquierda, Centro, Derecha };

// Frame sides of a text.
enum LadoMarco : unsigned { MarcoIzquierdo = 1, MarcoSuperior = 2, MarcoDerecho = 4, MarcoInferior = 8,
                            MarcoTodos = 15 };

enum class TForma { Rectangulo, Elipse, LineaHorizontal, LineaVertical };
enum class TEstiloPluma { Solida, Punteada, Transparente };

enum class TipoBanda { CabeceraPagina, Detalle, SubDetalle, PieGrupo, PiePagina };

enum class TipoElemento { Texto, Figura, Memo };

struct ElementoPagina {
    TipoElemento Tipo = TipoElemento::Texto;
    int X = 0, Y = 0, Ancho = 0, Alto = 0;     // the box; what falls outside it is clipped

    // Texts and memos.
    std::vector<std::string> Lineas;
    int AltoLinea = 0;
    FuenteInforme Fuente;
    TAlineacion Alineacion = TAlineacion::Izquierda;
    bool Transparente = true;
    int ColorFondo = 0xFFFFFF;
    unsigned Marco = 0;                        // LadoMarco bits
    int AnchoMarco = 1;
    int ColorMarco = 0;

    // Shapes.
    TForma Forma = TForma::Rectangulo;
    TEstiloPluma Pluma = TEstiloPluma::Solida;
    int AnchoPluma = 1;
    int ColorPluma = 0;
    int ColorBrocha = 0xFFFFFF;
    int EstiloBrocha = 0;                      // 0 solid, 1 clear, 2-7 hatches

    // Where it came from.
    TipoBanda Banda = TipoBanda::Detalle;
    std::string NombreBanda;
    std::string NombreImprimible;
    int LineaFila = 0;                         // its printable's line of the band's row
    int ImpresionBanda = 0;                    // which printing of a band, counted through the report
    int CeldaFila = -1;                        // its printable's cell of the band's row, -1 for its own
    bool EncabezaFilas = false;                // its printable titles the rows of its band below it
};

struct PaginaInforme {
    double AnchoMm = 210, LargoMm = 297;
    std::vector<ElementoPagina> Elementos;
    int AnchoPixeles() const { return static_cast<int>(MmAPixeles(AnchoMm) + 0.5); }
    int LargoPixeles() const { return static_cast<int>(MmAPixeles(LargoMm) + 0.5); }
};

struct ModeloInforme {
    std::string Titulo;                        // the preview's caption
    std::vector<PaginaInforme> Paginas;
    // The first band taller than the room a whole page or page column gives it, printed cut;
    // empty when everything fitted.
    std::string Recortada;
    bool Vacio() const { return Paginas.empty(); }
};

// Text measured in a font, in report pixels, whatever the screen: the Qt side measures at 96 dots
// per inch, tests use a fixed-pitch fake.
class MedidorTexto {
public:
    virtual ~MedidorTexto() = default;
    virtual int Ancho(const FuenteInforme &f, const std::string &texto) = 0;   // cp1252
    virtual int Alto(const FuenteInforme &f) = 0;                              // one line
};
