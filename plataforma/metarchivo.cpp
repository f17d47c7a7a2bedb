// Enhanced (.emf) and Windows (.wmf) metafiles of the report pages: one file per page, the page's
// boxes, lines and texts as drawing records in report pixels (96 dots per inch, scale 1). Both
// kinds record the same drawing calls; only the records differ.

#include "plataforma/exportar.h"

#include "plataforma/binario.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace {

// The graphics system's values the records carry.
enum : int { PS_SOLID = 0, PS_DOT = 2, PS_NULL = 5 };
enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2 };
enum : int { ETO_CLIPPED = 4, TRANSPARENT = 1, MM_TEXT = 1, MM_ANISOTROPIC = 8, FW_NORMAL = 400, FW_BOLD = 700 };

struct PlumaGdi {
    int Estilo = PS_SOLID, Ancho = 1, Color = 0;
    bool operator==(const PlumaGdi &) const = default;
};

struct BrochaGdi {
    int Estilo = BS_SOLID, Color = 0xFFFFFF, Trama = 0;
    bool operator==(const BrochaGdi &) const = default;
};

struct Caja {
    int Izq, Arr, Der, Aba;   // right and bottom outside the box
};

// The font's character height in pixels: its points at 96 dots per inch, as the renderer sizes it.
int AltoFuente(const FuenteInforme &f)
{
    return std::max(1, static_cast<int>(std::lround(f.Size * PixelesPorPulgada / 72.0)));
}

// The drawing calls of one page. Pens, brushes and fonts are created only when they change; the
// one replaced is deleted once its successor is selected. Objects take the lowest free slot of the
// object table, as a player of either metafile kind numbers them.
class Lienzo {
public:
    virtual ~Lienzo() = default;

    void Pluma(const PlumaGdi &p)
    {
        if (pluma_ && *pluma_ == p) return;
        pluma_ = p;
        Sustituir(0, [&](int n) { CrearPluma(n, p); });
    }
    void Brocha(const BrochaGdi &b)
    {
        if (brocha_ && *brocha_ == b) return;
        brocha_ = b;
        Sustituir(1, [&](int n) { CrearBrocha(n, b); });
    }
    void Fuente(FuenteInforme f)
    {
        f.Color = 0;
        if (fuente_ && *fuente_ == f) return;
        fuente_ = f;
        Sustituir(2, [&](int n) { CrearFuente(n, f); });
    }
    void ColorTexto(int c)
    {
        if (colorTexto_ == c) return;
        colorTexto_ = c;
        PonerColorTexto(c);
    }

    virtual void Rectangulo(const Caja &c) = 0;
    virtual void Elipse(const Caja &c) = 0;
    virtual void Linea(int x1, int y1, int x2, int y2) = 0;
    // A line of cp1252 text with its top left corner at (x, y), clipped to `recorte`; each
    // character `dx` pixels after the one before when the kind places characters (`Avances`).
    virtual void Texto(int x, int y, const std::string &texto, const std::vector<int> &dx, const Caja &recorte) = 0;
    virtual bool Avances() const = 0;

protected:
    virtual void CrearPluma(int objeto, const PlumaGdi &p) = 0;
    virtual void CrearBrocha(int objeto, const BrochaGdi &b) = 0;
    virtual void CrearFuente(int objeto, const FuenteInforme &f) = 0;
    virtual void Seleccionar(int objeto) = 0;
    virtual void Borrar(int objeto) = 0;
    virtual void PonerColorTexto(int color) = 0;

    // The most objects alive at once: the size of the object table.
    int Objetos() const { return static_cast<int>(ocupados_.size()); }

private:
    template <class Crear>
    void Sustituir(int clase, Crear crear)
    {
        int nuevo = 0;
        while (nuevo < Objetos() && ocupados_[static_cast<std::size_t>(nuevo)]) ++nuevo;
        if (nuevo == Objetos()) ocupados_.push_back(false);
        ocupados_[static_cast<std::size_t>(nuevo)] = true;
        crear(nuevo);
        Seleccionar(nuevo);
        int &actual = actuales_[static_cast<std::size_t>(clase)];
        if (actual >= 0) {
            Borrar(actual);
            ocupados_[static_cast<std::size_t>(actual)] = false;
        }
        actual = nuevo;
    }

    std::optional<PlumaGdi> pluma_;
    std::optional<BrochaGdi> brocha_;
    std::optional<FuenteInforme> fuente_;
    int colorTexto_ = -1;
    std::array<int, 3> actuales_{-1, -1, -1};   // pen, brush, font
    std::vector<bool> ocupados_;
};

PlumaGdi PlumaDe(const ElementoPagina &e)
{
    if (e.Pluma == TEstiloPluma::Transparente) return {PS_NULL, 0, 0};
    return {e.Pluma == TEstiloPluma::Punteada ? PS_DOT : PS_SOLID, std::max(1, e.AnchoPluma), e.ColorPluma & 0xFFFFFF};
}

// The report's brush styles are 0 solid, 1 clear, then the horizontal, vertical, forward and
// backward diagonal, cross and diagonal cross hatches, which is the order of the graphics
// system's hatch numbers; any other style paints solid, as on the screen.
BrochaGdi BrochaDe(const ElementoPagina &e)
{
    if (e.EstiloBrocha == 1) return {BS_NULL, 0, 0};
    if (e.EstiloBrocha >= 2 && e.EstiloBrocha <= 7) return {BS_HATCHED, e.ColorBrocha & 0xFFFFFF, e.EstiloBrocha - 2};
    return {BS_SOLID, e.ColorBrocha & 0xFFFFFF, 0};
}

void DibujarFigura(const ElementoPagina &e, Lienzo &l)
{
    const PlumaGdi pluma = PlumaDe(e);
    l.Pluma(pluma);
    // Without a pen a rectangle's fill stops one pixel short of its right and bottom edges.
    const int sinPluma = pluma.Estilo == PS_NULL ? 1 : 0;
    const Caja caja{e.X, e.Y, e.X + e.Ancho + sinPluma, e.Y + e.Alto + sinPluma};
    switch (e.Forma) {
    case TForma::Rectangulo:
        l.Brocha(BrochaDe(e));
        l.Rectangulo(caja);
        break;
    case TForma::Elipse:
        l.Brocha(BrochaDe(e));
        l.Elipse(caja);
        break;
    case TForma::LineaHorizontal:
        if (!sinPluma) l.Linea(e.X, e.Y + e.Alto / 2, e.X + e.Ancho, e.Y + e.Alto / 2);
        break;
    case TForma::LineaVertical:
        if (!sinPluma) l.Linea(e.X + e.Ancho / 2, e.Y, e.X + e.Ancho / 2, e.Y + e.Alto);
        break;
    }
}

// The advance of each character of a line: the growth of its measured start.
std::vector<int> Avances(const FuenteInforme &f, const std::string &linea, MedidorTexto &medidor)
{
    std::vector<int> dx;
    int antes = 0;
    for (std::size_t k = 1; k <= linea.size(); ++k) {
        const int ancho = medidor.Ancho(f, linea.substr(0, k));
        dx.push_back(std::max(0, ancho - antes));
        antes = ancho;
    }
    return dx;
}

void DibujarTexto(const ElementoPagina &e, Lienzo &l, MedidorTexto &medidor)
{
    const Caja caja{e.X, e.Y, e.X + e.Ancho, e.Y + e.Alto};
    if (!e.Transparente) {
        l.Pluma({PS_NULL, 0, 0});
        l.Brocha({BS_SOLID, e.ColorFondo & 0xFFFFFF, 0});
        l.Rectangulo({caja.Izq, caja.Arr, caja.Der + 1, caja.Aba + 1});
    }
    l.Fuente(e.Fuente);
    l.ColorTexto(e.Fuente.Color & 0xFFFFFF);
    for (std::size_t i = 0; i < e.Lineas.size(); ++i) {
        const int y = e.Y + static_cast<int>(i) * e.AltoLinea;
        if (y >= caja.Aba) break;
        const std::string &linea = e.Lineas[i];
        if (linea.find_first_not_of(' ') == std::string::npos) continue;
        l.Texto(IzquierdaLinea(e, linea, medidor), y, linea,
                l.Avances() ? Avances(e.Fuente, linea, medidor) : std::vector<int>(), caja);
    }
    if (e.Marco) {
        // Each side inside the box, as the renderer draws it.
        const int ancho = std::max(1, e.AnchoMarco), m = (ancho - 1) / 2;
        l.Pluma({PS_SOLID, ancho, e.ColorMarco & 0xFFFFFF});
        const int izq = caja.Izq + m, arr = caja.Arr + m, der = caja.Der - 1 - m, aba = caja.Aba - 1 - m;
        if (e.Marco & MarcoIzquierdo) l.Linea(izq, arr, izq, aba + 1);
        if (e.Marco & MarcoSuperior) l.Linea(izq, arr, der + 1, arr);
        if (e.Marco & MarcoDerecho) l.Linea(der, arr, der, aba + 1);
        if (e.Marco & MarcoInferior) l.Linea(izq, aba, der + 1, aba);
    }
}

// The page on white, as the images are; it also tells a player that draws only what the records
// cover where the page ends.
void DibujarPagina(const PaginaInforme &p, Lienzo &l, MedidorTexto &medidor)
{
    l.Pluma({PS_NULL, 0, 0});
    l.Brocha({BS_SOLID, 0xFFFFFF, 0});
    l.Rectangulo({0, 0, p.AnchoPixeles() + 1, p.LargoPixeles() + 1});
    for (const ElementoPagina &e : p.Elementos) {
        if (e.Tipo == TipoElemento::Figura) DibujarFigura(e, l);
        else DibujarTexto(e, l, medidor);
    }
}

// --- Enhanced metafile -----------------------------------------------------------------------

enum : int {
    EMR_HEADER = 1, EMR_EOF = 14, EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18, EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24, EMR_MOVETOEX = 27, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_LINETO = 54,
    EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84
};

// A UTF-16 text of at most `ancho` characters into a fixed field.
void PonerUtf16(RegistroBinario &r, std::size_t off, const std::string &cp1252, std::size_t ancho)
{
    for (std::size_t i = 0; i < cp1252.size() && i < ancho; ++i)
        r.PonerI16(off + 2 * i, static_cast<int>(texto::CodigoUnicode(static_cast<unsigned char>(cp1252[i]))));
}

class Emf final : public Lienzo {
public:
    explicit Emf(const PaginaInforme &p) : pagina_(p)
    {
        Simple(EMR_SETMAPMODE, {MM_TEXT});
        Simple(EMR_SETBKMODE, {TRANSPARENT});
        Simple(EMR_SETTEXTALIGN, {0});   // left, top, no current position
    }

    // The whole file: the header, then the records and their end.
    std::string Terminar()
    {
        Simple(EMR_EOF, {0, 16, 20});
        const int ancho = pagina_.AnchoPixeles(), alto = pagina_.LargoPixeles();
        const int anchoMm = static_cast<int>(std::lround(pagina_.AnchoMm)),
                  altoMm = static_cast<int>(std::lround(pagina_.LargoMm));
        RegistroBinario h(108);
        h.PonerI32(0, EMR_HEADER);
        h.PonerI32(4, 108);
        h.PonerI32(16, ancho - 1);   // bounds, pixels, inclusive
        h.PonerI32(20, alto - 1);
        h.PonerI32(32, static_cast<std::int32_t>(std::lround(pagina_.AnchoMm * 100)) - 1);   // frame, 0.01 mm
        h.PonerI32(36, static_cast<std::int32_t>(std::lround(pagina_.LargoMm * 100)) - 1);
        h.PonerI32(40, 0x464D4520);   // " EMF"
        h.PonerI32(44, 0x10000);
        h.PonerI32(48, static_cast<std::int32_t>(108 + cuerpo_.size()));
        h.PonerI32(52, registros_ + 1);
        h.PonerI16(56, Objetos() + 1);   // slot 0 is the metafile itself
        // The reference device is the page itself at 96 dots per inch.
        h.PonerI32(72, ancho);
        h.PonerI32(76, alto);
        h.PonerI32(80, anchoMm);
        h.PonerI32(84, altoMm);
        h.PonerI32(100, static_cast<std::int32_t>(std::lround(pagina_.AnchoMm * 1000)));
        h.PonerI32(104, static_cast<std::int32_t>(std::lround(pagina_.LargoMm * 1000)));
        return h.Bytes() + cuerpo_;
    }

    void Rectangulo(const Caja &c) override { Simple(EMR_RECTANGLE, {c.Izq, c.Arr, c.Der, c.Aba}); }
    void Elipse(const Caja &c) override { Simple(EMR_ELLIPSE, {c.Izq, c.Arr, c.Der, c.Aba}); }
    void Linea(int x1, int y1, int x2, int y2) override
    {
        Simple(EMR_MOVETOEX, {x1, y1});
        Simple(EMR_LINETO, {x2, y2});
    }
    void Texto(int x, int y, const std::string &texto, const std::vector<int> &dx, const Caja &recorte) override
    {
        const std::size_t n = texto.size(), cadena = (2 * n + 3) / 4 * 4;
        RegistroBinario r(76 + cadena + 4 * n);
        r.PonerI32(0, EMR_EXTTEXTOUTW);
        r.PonerI32(4, static_cast<std::int32_t>(r.Tamano()));
        r.PonerI32(8, recorte.Izq);   // bounds, inclusive
        r.PonerI32(12, recorte.Arr);
        r.PonerI32(16, recorte.Der - 1);
        r.PonerI32(20, recorte.Aba - 1);
        r.PonerI32(24, 1);   // compatible graphics mode
        const float escala = static_cast<float>(100.0 * MmPorPulgada / PixelesPorPulgada);   // pixels to 0.01 mm
        r.PonerF32(28, escala);
        r.PonerF32(32, escala);
        r.PonerI32(36, x);
        r.PonerI32(40, y);
        r.PonerI32(44, static_cast<std::int32_t>(n));
        r.PonerI32(48, 76);
        r.PonerI32(52, ETO_CLIPPED);
        r.PonerI32(56, recorte.Izq);
        r.PonerI32(60, recorte.Arr);
        r.PonerI32(64, recorte.Der);
        r.PonerI32(68, recorte.Aba);
        r.PonerI32(72, static_cast<std::int32_t>(76 + cadena));
        PonerUtf16(r, 76, texto, n);
        for (std::size_t i = 0; i < n && i < dx.size(); ++i) r.PonerI32(76 + cadena + 4 * i, dx[i]);
        Anadir(r);
    }
    // The record's spacing array is where its players expect it.
    bool Avances() const override { return true; }

private:
    void CrearPluma(int objeto, const PlumaGdi &p) override
    {
        Simple(EMR_CREATEPEN, {objeto + 1, p.Estilo, p.Ancho, 0, p.Color});
    }
    void CrearBrocha(int objeto, const BrochaGdi &b) override
    {
        Simple(EMR_CREATEBRUSHINDIRECT, {objeto + 1, b.Estilo, b.Color, b.Trama});
    }
    void CrearFuente(int objeto, const FuenteInforme &f) override
    {
        // The font with its full description block, as most players expect it.
        RegistroBinario r(332);
        r.PonerI32(0, EMR_EXTCREATEFONTINDIRECTW);
        r.PonerI32(4, 332);
        r.PonerI32(8, objeto + 1);
        r.PonerI32(12, -AltoFuente(f));   // negative: the character height, not the cell's
        r.PonerI32(28, f.Bold ? FW_BOLD : FW_NORMAL);
        r.PonerU8(32, f.Italic ? 1 : 0);
        r.PonerU8(33, f.Underline ? 1 : 0);
        r.PonerU8(35, 0);   // ANSI character set
        PonerUtf16(r, 40, f.Name, 31);
        PonerUtf16(r, 104, f.Name, 63);
        Anadir(r);
    }
    void Seleccionar(int objeto) override { Simple(EMR_SELECTOBJECT, {objeto + 1}); }
    void Borrar(int objeto) override { Simple(EMR_DELETEOBJECT, {objeto + 1}); }
    void PonerColorTexto(int color) override { Simple(EMR_SETTEXTCOLOR, {color}); }

    // A record of 32-bit values after its type and size.
    void Simple(int tipo, std::initializer_list<int> valores)
    {
        RegistroBinario r(8 + 4 * valores.size());
        r.PonerI32(0, tipo);
        r.PonerI32(4, static_cast<std::int32_t>(r.Tamano()));
        std::size_t off = 8;
        for (int v : valores) {
            r.PonerI32(off, v);
            off += 4;
        }
        Anadir(r);
    }
    void Anadir(const RegistroBinario &r)
    {
        cuerpo_ += r.Bytes();
        ++registros_;
    }

    const PaginaInforme &pagina_;
    std::string cuerpo_;
    int registros_ = 0;
};

// --- Windows metafile ------------------------------------------------------------------------

enum : int {
    META_EOF = 0x0000, META_SETBKMODE = 0x0102, META_SETMAPMODE = 0x0103, META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C, META_LINETO = 0x0213, META_MOVETO = 0x0214,
    META_ELLIPSE = 0x0418, META_RECTANGLE = 0x041B, META_SETTEXTALIGN = 0x012E, META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0, META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC, META_EXTTEXTOUT = 0x0A32
};

// A Windows metafile holds 16-bit coordinates: a page wider or longer than that cannot be written.
constexpr int MaxCoordenadaWmf = 32767;

class Wmf final : public Lienzo {
public:
    explicit Wmf(const PaginaInforme &p) : pagina_(p)
    {
        Simple(META_SETMAPMODE, {MM_ANISOTROPIC});
        Simple(META_SETWINDOWORG, {0, 0});
        Simple(META_SETWINDOWEXT, {p.LargoPixeles(), p.AnchoPixeles()});   // y before x
        Simple(META_SETBKMODE, {TRANSPARENT});
        Simple(META_SETTEXTALIGN, {0});
    }

    // The whole file: the placeable header (96 units per inch), the metafile header, the records.
    std::string Terminar()
    {
        Simple(META_EOF, {});
        RegistroBinario colocable(22);
        colocable.PonerI32(0, static_cast<std::int32_t>(0x9AC6CDD7u));
        colocable.PonerI16(10, pagina_.AnchoPixeles());
        colocable.PonerI16(12, pagina_.LargoPixeles());
        colocable.PonerI16(14, static_cast<int>(PixelesPorPulgada));
        unsigned suma = 0;
        for (std::size_t off = 0; off < 20; off += 2) suma ^= static_cast<unsigned>(colocable.TomarI16(off)) & 0xFFFF;
        colocable.PonerI16(20, static_cast<int>(suma));
        RegistroBinario cabecera(18);
        cabecera.PonerI16(0, 1);   // in memory
        cabecera.PonerI16(2, 9);   // header words
        cabecera.PonerI16(4, 0x0300);
        cabecera.PonerI32(6, static_cast<std::int32_t>((18 + cuerpo_.size()) / 2));
        cabecera.PonerI16(10, Objetos());
        cabecera.PonerI32(12, static_cast<std::int32_t>(mayor_));
        return colocable.Bytes() + cabecera.Bytes() + cuerpo_;
    }

    void Rectangulo(const Caja &c) override { Simple(META_RECTANGLE, {c.Aba, c.Der, c.Arr, c.Izq}); }
    void Elipse(const Caja &c) override { Simple(META_ELLIPSE, {c.Aba, c.Der, c.Arr, c.Izq}); }
    void Linea(int x1, int y1, int x2, int y2) override
    {
        Simple(META_MOVETO, {y1, x1});
        Simple(META_LINETO, {y2, x2});
    }
    void Texto(int x, int y, const std::string &texto, const std::vector<int> &, const Caja &recorte) override
    {
        const std::size_t n = std::min<std::size_t>(texto.size(), 0x7FFF), cadena = (n + 1) / 2 * 2;
        RegistroBinario r(6 + 16 + cadena);
        r.PonerI16(6, y);
        r.PonerI16(8, x);
        r.PonerI16(10, static_cast<int>(n));
        r.PonerI16(12, ETO_CLIPPED);
        r.PonerI16(14, recorte.Izq);
        r.PonerI16(16, recorte.Arr);
        r.PonerI16(18, recorte.Der);
        r.PonerI16(20, recorte.Aba);
        r.PonerBytes(22, texto.data(), n);
        Anadir(META_EXTTEXTOUT, r);
    }
    // The spacing array is optional here, and players that find one draw each character alone.
    bool Avances() const override { return false; }

private:
    void CrearPluma(int, const PlumaGdi &p) override
    {
        Simple(META_CREATEPENINDIRECT, {p.Estilo, p.Ancho, 0, p.Color & 0xFFFF, p.Color >> 16});
    }
    void CrearBrocha(int, const BrochaGdi &b) override
    {
        Simple(META_CREATEBRUSHINDIRECT, {b.Estilo, b.Color & 0xFFFF, b.Color >> 16, b.Trama});
    }
    void CrearFuente(int, const FuenteInforme &f) override
    {
        RegistroBinario r(6 + 50);
        r.PonerI16(6, -AltoFuente(f));
        r.PonerI16(14, f.Bold ? FW_BOLD : FW_NORMAL);
        r.PonerU8(16, f.Italic ? 1 : 0);
        r.PonerU8(17, f.Underline ? 1 : 0);
        r.PonerU8(19, 0);   // ANSI character set: the text bytes are cp1252
        r.PonerBytes(24, f.Name.data(), std::min<std::size_t>(f.Name.size(), 31));
        Anadir(META_CREATEFONTINDIRECT, r);
    }
    void Seleccionar(int objeto) override { Simple(META_SELECTOBJECT, {objeto}); }
    void Borrar(int objeto) override { Simple(META_DELETEOBJECT, {objeto}); }
    void PonerColorTexto(int color) override { Simple(META_SETTEXTCOLOR, {color & 0xFFFF, color >> 16}); }

    // A record of 16-bit values after its size and function.
    void Simple(int funcion, std::initializer_list<int> valores)
    {
        RegistroBinario r(6 + 2 * valores.size());
        std::size_t off = 6;
        for (int v : valores) {
            r.PonerI16(off, v);
            off += 2;
        }
        Anadir(funcion, r);
    }
    // `r` has six bytes free at its start for the size (in 16-bit words) and the function.
    void Anadir(int funcion, RegistroBinario &r)
    {
        const std::size_t palabras = r.Tamano() / 2;
        r.PonerI32(0, static_cast<std::int32_t>(palabras));
        r.PonerI16(4, funcion);
        cuerpo_ += r.Bytes();
        mayor_ = std::max(mayor_, palabras);
    }

    const PaginaInforme &pagina_;
    std::string cuerpo_;
    std::size_t mayor_ = 0;
};

template <class Metarchivo>
std::string PaginaMetarchivo(const PaginaInforme &p, MedidorTexto &medidor)
{
    Metarchivo l(p);
    DibujarPagina(p, l, medidor);
    return l.Terminar();
}

template <class Metarchivo>
bool ExportarMetarchivos(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor,
                         std::string *error)
{
    std::vector<std::string> contenidos;
    for (const PaginaInforme &p : m.Paginas) contenidos.push_back(PaginaMetarchivo<Metarchivo>(p, medidor));
    return EscribirArchivos(RutasPorPagina(ruta, m.Paginas.size()), contenidos, error);
}

} // namespace

std::string PaginaEmf(const PaginaInforme &p, MedidorTexto &medidor)
{
    return PaginaMetarchivo<Emf>(p, medidor);
}

std::string PaginaWmf(const PaginaInforme &p, MedidorTexto &medidor)
{
    return PaginaMetarchivo<Wmf>(p, medidor);
}

bool ExportarEmf(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor, std::string *error)
{
    return ExportarMetarchivos<Emf>(m, ruta, medidor, error);
}

bool ExportarWmf(const ModeloInforme &m, const std::string &ruta, MedidorTexto &medidor, std::string *error)
{
    for (const PaginaInforme &p : m.Paginas)
        if (p.AnchoPixeles() > MaxCoordenadaWmf || p.LargoPixeles() > MaxCoordenadaWmf) {
            if (error) *error = ruta + ": la p\xC3\xA1gina es demasiado grande para un metarchivo de Windows";
            return false;
        }
    return ExportarMetarchivos<Wmf>(m, ruta, medidor, error);
}
