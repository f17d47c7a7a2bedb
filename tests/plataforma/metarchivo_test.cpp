// The metafiles of a report page read back record by record: the headers agree with the records,
// every object is selected only while it exists and never deleted while selected, texts sit where
// their alignment puts them, clipped to their boxes, in the kind's own text encoding.

#include "plataforma/exportar.h"

#include "comun/carpeta_temporal.h"
#include "comun/medidor_fijo.h"
#include "plataforma/archivos.h"
#include "plataforma/binario.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// One record: its type (EMF) or function (WMF), its bytes after the type and size, and its
// parameters read as 32-bit (EMF) or 16-bit (WMF) values.
struct Registro {
    // 1 marks the EMF header, which LeerEmf keeps apart; for WMF this is the function code read as
    // unsigned 16 bits.
    int Tipo = 0;
    std::string Datos;
    // A trailing part too short for a whole value is left out.
    std::vector<int> Valores;
};

struct Metarchivo {
    bool Emf = true;
    // For EMF, the whole header record with its type and size, so fields sit at the standard's
    // offsets; for WMF, the 40 bytes ahead of the first record.
    RegistroBinario Cabecera{0};
    std::vector<Registro> Registros;
};

// Reads 8-byte type and size prefixes until fewer than 8 bytes remain; the size counts the prefix,
// so tam - 8 bytes follow it.
Metarchivo LeerEmf(const std::string &bytes)
{
    Metarchivo m;
    LectorBinario l(bytes);
    while (!l.AlFinal()) {
        RegistroBinario c(8);
        if (!l.Tomar(8, c)) break;
        const int tipo = c.TomarI32(0), tam = c.TomarI32(4);
        std::string_view resto;
        // A size under 8 or not a multiple of 4 fails the check, and the short-circuit leaves
        // resto empty, so the record is still kept with no data.
        EXPECT_TRUE(tam >= 8 && tam % 4 == 0 && l.Tomar(static_cast<std::size_t>(tam - 8), resto)) << tipo;
        Registro r{tipo, std::string(resto), {}};
        const RegistroBinario d = RegistroBinario::De(resto);
        for (std::size_t off = 0; off + 4 <= d.Tamano(); off += 4) r.Valores.push_back(d.TomarI32(off));
        // The header is rebuilt with its prefix so its fields read at the standard's offsets, the
        // signature at 40 and the byte count at 48.
        if (tipo == 1) m.Cabecera = RegistroBinario::De(std::string(c.Bytes()) + r.Datos);
        else m.Registros.push_back(r);
    }
    EXPECT_FALSE(l.Corto());
    return m;
}

Metarchivo LeerWmf(const std::string &bytes)
{
    Metarchivo m;
    m.Emf = false;
    LectorBinario l(bytes);
    // The 22-byte placeable header followed by the 18-byte standard header.
    RegistroBinario cabecera(40);
    EXPECT_TRUE(l.Tomar(40, cabecera));
    m.Cabecera = cabecera;
    while (!l.AlFinal()) {
        RegistroBinario c(6);
        if (!l.Tomar(6, c)) break;
        // The size counts 16-bit words, prefix included; the mask reads the function as unsigned.
        const int palabras = c.TomarI32(0), funcion = c.TomarI16(4) & 0xFFFF;
        std::string_view resto;
        // A record of 3 words is only its prefix: 3 * 2 - 6 leaves no parameter bytes.
        EXPECT_TRUE(palabras >= 3 && l.Tomar(static_cast<std::size_t>(palabras * 2 - 6), resto)) << funcion;
        Registro r{funcion, std::string(resto), {}};
        const RegistroBinario d = RegistroBinario::De(resto);
        for (std::size_t off = 0; off + 2 <= d.Tamano(); off += 2) r.Valores.push_back(d.TomarI16(off));
        m.Registros.push_back(r);
    }
    EXPECT_FALSE(l.Corto());
    return m;
}

// The records' codes for what both kinds share.
struct Codigos {
    int CrearPluma, CrearBrocha, CrearFuente, Seleccionar, Borrar, Texto, Rectangulo, Fin;
};
// Both tables follow the field order, so the same field names the same operation in either kind.
constexpr Codigos CodigosEmf{38, 39, 82, 37, 40, 84, 43, 14};
constexpr Codigos CodigosWmf{0x02FA, 0x02FC, 0x02FB, 0x012D, 0x01F0, 0x0A32, 0x041B, 0x0000};

const Codigos &De(const Metarchivo &m) { return m.Emf ? CodigosEmf : CodigosWmf; }

// A text drawn: where, what (cp1252) and its clip box.
struct TextoLeido {
    int X, Y;
    std::string Texto;
    int Izq, Arr, Der, Aba;
    std::vector<int> Dx;
    // Dx is left out of equality, since only EMF text records carry a spacing array.
    bool operator==(const TextoLeido &o) const
    {
        return X == o.X && Y == o.Y && Texto == o.Texto && Izq == o.Izq && Arr == o.Arr && Der == o.Der &&
               Aba == o.Aba;
    }
};

std::ostream &operator<<(std::ostream &os, const TextoLeido &t)
{
    return os << "(" << t.X << "," << t.Y << ") \"" << t.Texto << "\" [" << t.Izq << "," << t.Arr << "," << t.Der
              << "," << t.Aba << "]";
}

// Collects the text records in drawing order, each read at its kind's layout.
std::vector<TextoLeido> Textos(const Metarchivo &m)
{
    std::vector<TextoLeido> r;
    for (const Registro &g : m.Registros) {
        if (g.Tipo != De(m).Texto) continue;
        const RegistroBinario d = RegistroBinario::De(g.Datos);
        TextoLeido t{};
        if (m.Emf) {
            // After the bounds, the graphics mode and the two scales.
            t.X = d.TomarI32(28);
            t.Y = d.TomarI32(32);
            // The record's own offsets count from its start, so 8 is taken off to index Datos,
            // which lacks the type and size.
            const int n = d.TomarI32(36), offTexto = d.TomarI32(40) - 8, offDx = d.TomarI32(64) - 8;
            EXPECT_EQ(d.TomarI32(44), 4);   // clipped
            t.Izq = d.TomarI32(48), t.Arr = d.TomarI32(52), t.Der = d.TomarI32(56), t.Aba = d.TomarI32(60);
            for (int i = 0; i < n; ++i) {
                // Each UTF-16 unit is cast to one byte, which for these texts is the cp1252 byte
                // the expected strings hold.
                const int u = d.TomarI16(static_cast<std::size_t>(offTexto + 2 * i)) & 0xFFFF;
                EXPECT_LT(u, 0x100);   // the fixture's texts are Latin-1
                t.Texto += static_cast<char>(u);
                t.Dx.push_back(d.TomarI32(static_cast<std::size_t>(offDx + 4 * i)));
            }
        } else {
            // WMF puts y before x, then the count, the options and the clip box as 16-bit words,
            // and the string's bytes from offset 16.
            t.Y = d.TomarI16(0);
            t.X = d.TomarI16(2);
            const int n = d.TomarI16(4);
            EXPECT_EQ(d.TomarI16(6), 4);
            t.Izq = d.TomarI16(8), t.Arr = d.TomarI16(10), t.Der = d.TomarI16(12), t.Aba = d.TomarI16(14);
            t.Texto = g.Datos.substr(16, static_cast<std::size_t>(n));
            // No spacing array: the record ends with the padded text.
            EXPECT_EQ(g.Datos.size(), 16u + static_cast<std::size_t>((n + 1) / 2 * 2));
        }
        r.push_back(t);
    }
    return r;
}

// The clip box is the element's box: x to x + 100 across, y to y + alto down.
ElementoPagina Texto(int x, int y, int alto, std::vector<std::string> lineas, TAlineacion a = TAlineacion::Izquierda)
{
    ElementoPagina e;
    e.X = x;
    e.Y = y;
    e.Ancho = 100;
    e.Alto = alto;
    e.AltoLinea = 10;
    e.Lineas = std::move(lineas);
    e.Alineacion = a;
    e.Fuente.Size = 9;   // 6 pixels a character with the fixed measure
    return e;
}

// A shape at (200, 300), 50 by 20, whose brush colour has its low 16 bits all set, so WMF's colour
// words can be checked.
ElementoPagina Figura(TForma forma, int estiloBrocha, TEstiloPluma pluma = TEstiloPluma::Solida)
{
    ElementoPagina e;
    e.Tipo = TipoElemento::Figura;
    e.Forma = forma;
    e.X = 200, e.Y = 300, e.Ancho = 50, e.Alto = 20;
    e.EstiloBrocha = estiloBrocha;
    e.ColorBrocha = 0x00FFFF;
    e.Pluma = pluma;
    return e;
}

// Texts in three alignments, a memo whose blank line and lines past its box are not drawn, boxes
// of every kind and fonts that change back and forth.
PaginaInforme Pagina()
{
    PaginaInforme p;
    p.Elementos.push_back(Texto(10, 20, 16, {"Ab"}));
    p.Elementos.push_back(Texto(10, 40, 16, {"Mat\xE1"}, TAlineacion::Centro));   // 24 wide
    p.Elementos.back().Fuente.Bold = true;
    p.Elementos.push_back(Figura(TForma::Rectangulo, 0));
    p.Elementos.push_back(Texto(10, 60, 16, {"xyz"}, TAlineacion::Derecha));      // 18 wide
    p.Elementos.back().Transparente = false;
    p.Elementos.back().Marco = MarcoTodos;
    p.Elementos.push_back(Figura(TForma::Elipse, 4, TEstiloPluma::Punteada));
    p.Elementos.push_back(Figura(TForma::LineaHorizontal, 0, TEstiloPluma::Transparente));
    // Lines fall every 10 pixels from 80 in a box 25 high: uno at 80, the blank at 90 is skipped,
    // tres at 100, and cuatro at 110 would end past 105, so it is not drawn.
    p.Elementos.push_back(Texto(10, 80, 25, {"uno", "  ", "tres", "cuatro"}));
    p.Elementos.back().Fuente.Bold = true;
    p.Elementos.push_back(Figura(TForma::LineaVertical, 1));
    return p;
}

// Centred text starts at 10 + (100 - 24) / 2 = 48 and right-aligned at 10 + 100 - 18 = 92; each
// clip box is its element's box.
const std::vector<TextoLeido> TextosEsperados = {
    {10, 20, "Ab", 10, 20, 110, 36, {}},      {48, 40, "Mat\xE1", 10, 40, 110, 56, {}},
    {92, 60, "xyz", 10, 60, 110, 76, {}},     {10, 80, "uno", 10, 80, 110, 105, {}},
    {10, 100, "tres", 10, 80, 110, 105, {}},
};

class Metarchivos : public ::testing::TestWithParam<bool> {
protected:
    Metarchivo Leer(const PaginaInforme &p)
    {
        // The parameter chooses the kind: true writes and reads EMF, false WMF.
        return GetParam() ? LeerEmf(PaginaEmf(p, medidor_)) : LeerWmf(PaginaWmf(p, medidor_));
    }
    MedidorFijo medidor_;
};

TEST_P(Metarchivos, LasCabecerasCuentanLosRegistros)
{
    const PaginaInforme p = Pagina();
    // The bytes are kept to compare their count with the sizes the headers give.
    const std::string bytes = GetParam() ? PaginaEmf(p, medidor_) : PaginaWmf(p, medidor_);
    const Metarchivo m = GetParam() ? LeerEmf(bytes) : LeerWmf(bytes);
    ASSERT_FALSE(m.Registros.empty());
    EXPECT_EQ(m.Registros.back().Tipo, De(m).Fin);
    const RegistroBinario &c = m.Cabecera;
    if (m.Emf) {
        ASSERT_EQ(c.Tamano(), 108u);
        EXPECT_EQ(c.TomarI32(40), 0x464D4520);
        EXPECT_EQ(static_cast<std::size_t>(c.TomarI32(48)), bytes.size());
        // One more than the records read, since LeerEmf keeps the header out of Registros.
        EXPECT_EQ(static_cast<std::size_t>(c.TomarI32(52)), m.Registros.size() + 1);
        // The bounds are inclusive, so the last pixel is the width less one.
        EXPECT_EQ(c.TomarI32(16), p.AnchoPixeles() - 1);   // bounds
        EXPECT_EQ(c.TomarI32(20), p.LargoPixeles() - 1);
        EXPECT_EQ(c.TomarI32(72), 794);                     // an A4 page at 96 dots per inch
        EXPECT_EQ(c.TomarI32(80), 210);
    } else {
        EXPECT_EQ(c.TomarI32(0), static_cast<std::int32_t>(0x9AC6CDD7u));
        unsigned suma = 0;
        // The placeable header's checksum is the XOR of its first ten 16-bit words.
        for (std::size_t off = 0; off < 20; off += 2) suma ^= static_cast<unsigned>(c.TomarI16(off)) & 0xFFFF;
        EXPECT_EQ(static_cast<unsigned>(c.TomarI16(20)) & 0xFFFF, suma);
        EXPECT_EQ(c.TomarI16(10), 794);
        EXPECT_EQ(c.TomarI16(12), 1123);
        EXPECT_EQ(c.TomarI16(14), 96);
        // Past the 22-byte placeable header, the standard header gives the size of everything
        // after it in 16-bit words.
        EXPECT_EQ(static_cast<std::size_t>(c.TomarI32(22 + 6)) * 2, bytes.size() - 22);
        std::size_t mayor = 0;
        // A record's size in words is its data plus the 6-byte prefix, halved; the header must
        // give the largest.
        for (const Registro &r : m.Registros) mayor = std::max(mayor, (r.Datos.size() + 6) / 2);
        EXPECT_EQ(static_cast<std::size_t>(c.TomarI32(22 + 12)), mayor);
    }
}

TEST_P(Metarchivos, CadaObjetoExisteMientrasSeUsaYNoSeBorraSeleccionado)
{
    const Metarchivo m = Leer(Pagina());
    const Codigos &k = De(m);
    std::map<int, int> vivos;          // slot -> kind of object
    std::map<int, int> seleccionados;  // kind -> slot
    // creados counts every creation; mayor is the highest slot ever used, which sizes the handle
    // table.
    int creados = 0, mayor = -1;
    for (const Registro &r : m.Registros) {
        if (r.Tipo == k.CrearPluma || r.Tipo == k.CrearBrocha || r.Tipo == k.CrearFuente) {
            int slot;
            if (m.Emf) {
                slot = r.Valores.at(0);
            } else {
                // A player puts a new object in the lowest free slot.
                slot = 0;
                while (vivos.count(slot)) ++slot;
            }
            // A new object must go to a slot that holds nothing.
            EXPECT_FALSE(vivos.count(slot)) << "slot " << slot << " taken";
            vivos[slot] = r.Tipo;
            mayor = std::max(mayor, slot);
            ++creados;
        } else if (r.Tipo == k.Seleccionar) {
            const int slot = r.Valores.at(0);
            ASSERT_TRUE(vivos.count(slot)) << "selects slot " << slot << " which holds nothing";
            // Selecting replaces the object of the same kind, so only the latest selected slot per
            // kind is kept.
            seleccionados[vivos[slot]] = slot;
        } else if (r.Tipo == k.Borrar) {
            const int slot = r.Valores.at(0);
            ASSERT_TRUE(vivos.count(slot)) << "deletes slot " << slot << " which holds nothing";
            // Deleting the slot last selected for its kind would delete an object still in use.
            EXPECT_NE(seleccionados[vivos[slot]], slot) << "deletes the selected object in slot " << slot;
            vivos.erase(slot);
        }
    }
    // Pens, brushes and fonts changed along the page, and never more than four lived at once.
    EXPECT_GE(creados, 6);
    // EMF keeps the handle count as 16 bits at 56; WMF keeps its object count 10 bytes into the
    // standard header.
    const int tabla = m.Emf ? m.Cabecera.TomarI16(56) : m.Cabecera.TomarI16(22 + 10);
    EXPECT_EQ(tabla, mayor + 1);
    // The bound is one higher for EMF, whose handle table reserves index 0, so four objects there
    // reach slot 4.
    EXPECT_LE(tabla, m.Emf ? 5 : 4);
}

TEST_P(Metarchivos, LosTextosVanDondeLosAlineaRecortadosASuCaja)
{
    const Metarchivo m = Leer(Pagina());
    const std::vector<TextoLeido> textos = Textos(m);
    EXPECT_EQ(textos, TextosEsperados);
    for (const TextoLeido &t : textos) {
        if (m.Emf) {
            // Each character as the measure places it.
            EXPECT_EQ(t.Dx, std::vector<int>(t.Texto.size(), 6)) << t;
        }
    }
    // The bold font of 9 points: 12 pixels high at 96 dots per inch.
    bool negrita = false;
    for (const Registro &r : m.Registros)
        if (r.Tipo == De(m).CrearFuente) {
            const RegistroBinario d = RegistroBinario::De(r.Datos);
            // EMF's font parameters begin with the font's slot and hold 32-bit fields, WMF's
            // 16-bit ones; a negative height asks for the character height, and weight 700 is
            // bold.
            const int alto = m.Emf ? d.TomarI32(4) : d.TomarI16(0), peso = m.Emf ? d.TomarI32(20) : d.TomarI16(8);
            EXPECT_EQ(alto, -12);
            negrita = negrita || peso == 700;
        }
    EXPECT_TRUE(negrita);
}

TEST_P(Metarchivos, LasBrochasSonLasDelInforme)
{
    // Report brush style -> the graphics system's brush style and hatch.
    const struct {
        int estilo, brocha, trama;
    } casos[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {4, 2, 2}, {7, 2, 5}, {9, 0, 0}, {-1, 0, 0}};
    for (const auto &c : casos) {
        PaginaInforme p;
        p.Elementos.push_back(Figura(TForma::Rectangulo, c.estilo));
        const Metarchivo m = Leer(p);
        std::vector<std::vector<int>> brochas;
        for (const Registro &r : m.Registros)
            if (r.Tipo == De(m).CrearBrocha) brochas.push_back(r.Valores);
        // The white page first, then the box's.
        ASSERT_EQ(brochas.size(), 2u) << c.estilo;
        const std::vector<int> &b = brochas[1];
        if (m.Emf) {
            // EMF's brush parameters are slot, style, colour and hatch; a hollow brush's colour is
            // not checked.
            EXPECT_EQ(b.at(1), c.brocha) << c.estilo;
            if (c.brocha != 1) {
                EXPECT_EQ(b.at(2), 0x00FFFF) << c.estilo;
            }
            EXPECT_EQ(b.at(3), c.trama) << c.estilo;
        } else {
            // WMF's are style, the colour in two words and hatch, so only the colour's low word is
            // compared.
            EXPECT_EQ(b.at(0), c.brocha) << c.estilo;
            if (c.brocha != 1) {
                EXPECT_EQ(b.at(1) & 0xFFFF, 0xFFFF) << c.estilo;
            }
            EXPECT_EQ(b.at(3), c.trama) << c.estilo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EmfYWmf, Metarchivos, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "Emf" : "Wmf"; });

TEST(Metarchivos, UnaPaginaPorArchivoYUnaDemasiadoGrandeNoSeEscribeEnWmf)
{
    CarpetaTemporal dir;
    MedidorFijo medidor;
    ModeloInforme m;
    m.Paginas.resize(2);
    std::string error;
    // Each page goes to a file of its own, numbered from 1 after the given name, and no file takes
    // the bare name.
    ASSERT_TRUE(ExportarWmf(m, dir / "hoja.wmf", medidor, &error)) << error;
    ASSERT_TRUE(ExportarEmf(m, dir / "hoja.emf", medidor, &error)) << error;
    for (const char *n : {"hoja_1.wmf", "hoja_2.wmf", "hoja_1.emf", "hoja_2.emf"}) EXPECT_TRUE(archivos::Existe(dir / n)) << n;
    EXPECT_FALSE(archivos::Existe(dir / "hoja.wmf"));

    // A custom page 9,000 mm long is 34,016 pixels: more than 16 bits hold.
    m.Paginas[1].LargoMm = 9000;
    // WMF's 16-bit coordinates cannot hold it: the export fails, its error names the path, and not
    // even the first page, which fits, is written.
    EXPECT_FALSE(ExportarWmf(m, dir / "larga.wmf", medidor, &error));
    EXPECT_NE(error.find(dir / "larga.wmf"), std::string::npos) << error;
    EXPECT_FALSE(archivos::Existe(dir / "larga_1.wmf"));
    // EMF's 32-bit coordinates take the same page.
    EXPECT_TRUE(ExportarEmf(m, dir / "larga.emf", medidor, &error)) << error;
}

} // namespace
