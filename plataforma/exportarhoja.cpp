#include "plataforma/exportar.h"

#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/texto.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <unistd.h>

namespace {

std::string Recortar(const std::string &s)
{
    std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A cell's text for the formats whose cells hold one line: its lines joined by blanks.
std::string EnUnaLinea(std::string s)
{
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

std::string Falla(const std::string &ruta, const std::string &motivo)
{
    return ruta + ": " + motivo;
}

// A number as a spreadsheet shows it, without the locale.
std::string TextoNumero(double v)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The Windows colour of a filled box behind the point, or the text's own background; -1 for none
// or white.
int RellenoDetras(const PaginaInforme &p, std::size_t indice, int x, int y)
{
    const ElementoPagina &t = p.Elementos[indice];
    int color = -1;
    if (!t.Transparente) color = t.ColorFondo;
    else
        for (std::size_t i = 0; i < indice; ++i) {
            const ElementoPagina &f = p.Elementos[i];
            if (f.Tipo == TipoElemento::Figura && f.Forma == TForma::Rectangulo && f.EstiloBrocha == 0 &&
                x >= f.X && x < f.X + f.Ancho && y >= f.Y && y < f.Y + f.Alto)
                color = f.ColorBrocha;
        }
    return (color & 0xFFFFFF) == 0xFFFFFF ? -1 : color & 0xFFFFFF;
}

// A text of the report as one cell: its lines joined by line breaks.
struct TextoSuelto {
    int Pagina, Arriba, Izquierda, Derecha, AltoLinea;
    TipoBanda Banda;
    int Linea;                  // its line of the band's row (see ElementoPagina::LineaFila)
    int Impresion;              // the printing of its band
    int CeldaFila;              // its cell of the band's row (see ElementoPagina::CeldaFila)
    int Columna = -1;
    CeldaHoja Celda;
};

// How far left of a title its values may start and still lie under it (the report places a
// value's box a pixel or two left of its title's frame).
constexpr int HolguraTitulo = 3;

constexpr std::size_t Ninguno = SIZE_MAX;

// The texts of one cell of a band's printing (a timetable's day, one text per line of the cell)
// made one text: its lines one under another, the texts of one line left to right. Texts come
// and stay sorted by page, top and left.
std::vector<TextoSuelto> UnirCeldas(std::vector<TextoSuelto> textos)
{
    std::vector<TextoSuelto> r;
    std::map<std::tuple<int, int, int>, std::size_t> celdas;   // (page, printing, cell) -> in r
    std::map<std::size_t, int> arribaLinea;                     // in r -> the top of its last line
    for (TextoSuelto &t : textos) {
        if (t.CeldaFila < 0) {
            r.push_back(std::move(t));
            continue;
        }
        const auto [it, nueva] = celdas.try_emplace({t.Pagina, t.Impresion, t.CeldaFila}, r.size());
        if (nueva) {
            arribaLinea[r.size()] = t.Arriba;
            r.push_back(std::move(t));
            continue;
        }
        TextoSuelto &c = r[it->second];
        int &arriba = arribaLinea[it->second];
        const bool otraLinea = t.Arriba >= arriba + c.AltoLinea;
        if (otraLinea) arriba = t.Arriba;
        c.Celda.Texto += (otraLinea ? '\n' : ' ') + t.Celda.Texto;
        c.Izquierda = std::min(c.Izquierda, t.Izquierda);
        c.Derecha = std::max(c.Derecha, t.Derecha);
    }
    return r;
}

} // namespace

bool EsNumeroSimple(const std::string &texto, double &valor)
{
    std::string s = Recortar(texto);
    std::size_t i = 0, digitos = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++digitos;
    if (digitos > 0 && i < s.size() && (s[i] == '.' || s[i] == ',')) {
        s[i] = '.';
        std::size_t decimales = 0;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++decimales;
        if (decimales == 0) return false;
    }
    if (digitos == 0 || i != s.size() || digitos > 15) return false;
    const char *inicio = s.c_str() + (s[0] == '+' ? 1 : 0);
    auto r = std::from_chars(inicio, s.c_str() + s.size(), valor);
    return r.ec == std::errc() && r.ptr == s.c_str() + s.size();
}

HojaExportada HojaDeModelo(const ModeloInforme &m)
{
    std::vector<TextoSuelto> textos;
    for (std::size_t np = 0; np < m.Paginas.size(); ++np) {
        const PaginaInforme &p = m.Paginas[np];
        for (std::size_t i = 0; i < p.Elementos.size(); ++i) {
            const ElementoPagina &e = p.Elementos[i];
            if (e.Tipo == TipoElemento::Figura) continue;
            // A text of several lines (a title over two lines, a memo) stays one cell.
            std::vector<std::string> lineas;
            for (const std::string &l : e.Lineas) lineas.push_back(Recortar(l));
            while (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
            while (!lineas.empty() && lineas.front().empty()) lineas.erase(lineas.begin());
            if (lineas.empty()) continue;
            // A title over the rows of its own band stands for them as a text of the band outside.
            const TipoBanda banda =
                e.EncabezaFilas && e.Banda != TipoBanda::CabeceraPagina ? static_cast<TipoBanda>(static_cast<int>(e.Banda) - 1)
                                                                        : e.Banda;
            TextoSuelto s{static_cast<int>(np), e.Y, e.X, e.X + std::max(1, e.Ancho),
                          std::max(1, e.AltoLinea > 0 ? e.AltoLinea : e.Alto), banda,
                          std::max(0, e.LineaFila), e.ImpresionBanda, e.CeldaFila, -1, {}};
            for (const std::string &l : lineas) s.Celda.Texto += (s.Celda.Texto.empty() ? "" : "\n") + l;
            s.Celda.Negrita = e.Fuente.Bold;
            s.Celda.Relleno = RellenoDetras(p, i, e.X + 1, e.Y + 1);
            textos.push_back(std::move(s));
        }
    }
    std::stable_sort(textos.begin(), textos.end(), [](const TextoSuelto &a, const TextoSuelto &b) {
        return std::tie(a.Pagina, a.Arriba, a.Izquierda) < std::tie(b.Pagina, b.Arriba, b.Izquierda);
    });
    textos = UnirCeldas(std::move(textos));

    // A row: the texts of a page starting within the first line of its topmost text (a
    // timetable's entity name a few pixels above the first line of its cells), of one line of
    // their band's row.
    std::vector<std::size_t> inicioFila;
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const TextoSuelto *primero = inicioFila.empty() ? nullptr : &textos[inicioFila.back()];
        if (!primero || textos[i].Pagina != primero->Pagina || textos[i].Arriba >= primero->Arriba + primero->AltoLinea ||
            textos[i].Linea != primero->Linea)
            inicioFila.push_back(i);
    }
    inicioFila.push_back(textos.size());

    // A sheet has no page width: the further lines of a band's row (a list wider than the page)
    // go on the sheet row of the row's first line printed, their columns after the first line's.
    std::vector<int> filaHoja(inicioFila.size() - 1, 0);
    for (std::size_t f = 0, hoja = 0; f + 1 < inicioFila.size(); ++f) {
        const TextoSuelto &t = textos[inicioFila[f]], *a = f > 0 ? &textos[inicioFila[f - 1]] : nullptr;
        const bool sigue = a && t.Linea > a->Linea && a->Pagina == t.Pagina && a->Impresion == t.Impresion;
        if (a && !sigue) ++hoja;
        filaHoja[f] = static_cast<int>(hoja);
    }

    // A value goes under its title: a text lies under the text of the nearest row above it, on
    // its page, of its line of the band's row and from an outer band (a page header over its
    // detail, a detail over its sub-detail), whose box holds its left. Its own left would put it a
    // column away where the report starts a value a pixel off its title, or inside a timetable
    // cell under its hour.
    auto sostiene = [](const TextoSuelto &t, const TextoSuelto &o) {
        return o.Izquierda - HolguraTitulo <= t.Izquierda && t.Izquierda < o.Derecha;
    };
    std::vector<std::size_t> bajo(textos.size(), Ninguno);
    for (std::size_t f = 1; f + 1 < inicioFila.size(); ++f) {
        // The nearest row above of the line `linea` with a text of a band outer than `banda`;
        // Ninguno for none.
        std::map<std::pair<TipoBanda, int>, std::size_t> exteriores;
        auto exterior = [&](TipoBanda banda, int linea) {
            auto [it, nuevo] = exteriores.try_emplace({banda, linea}, Ninguno);
            if (!nuevo) return it->second;
            for (std::size_t arriba = f; arriba-- > 0 && textos[inicioFila[arriba]].Pagina == textos[inicioFila[f]].Pagina;)
                for (std::size_t j = inicioFila[arriba]; j < inicioFila[arriba + 1]; ++j)
                    if (textos[j].Banda < banda && textos[j].Linea == linea) return it->second = arriba;
            return it->second;
        };
        for (std::size_t i = inicioFila[f]; i < inicioFila[f + 1]; ++i) {
            const TextoSuelto &t = textos[i];
            const std::size_t arriba = exterior(t.Banda, t.Linea);
            if (arriba == Ninguno) continue;
            // Of the texts holding its left, the one starting nearest to it.
            for (std::size_t j = inicioFila[arriba]; j < inicioFila[arriba + 1]; ++j) {
                const TextoSuelto &o = textos[j];
                if (o.Banda < t.Banda && sostiene(t, o) && (bajo[i] == Ninguno || o.Izquierda > textos[bajo[i]].Izquierda))
                    bajo[i] = j;
            }
        }
    }
    // A text with values under it is a title and keeps a column of its own. A text over titles
    // only is a heading (the date over a list's titles): a heading holds their lefts as an hour
    // holds the texts of its cells, but the titles are not its values.
    std::vector<bool> conTextos(textos.size(), false), titulo(textos.size(), false);
    for (std::size_t b : bajo)
        if (b != Ninguno) conTextos[b] = true;
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (bajo[i] != Ninguno && !conTextos[i]) titulo[bajo[i]] = true;
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (conTextos[i]) bajo[i] = Ninguno;
    // Any other text whose left lies in a title's box on its page and line of the row (a heading,
    // the page number over a timetable's hours) takes that title's column rather than opening one
    // between the titles.
    std::map<int, std::vector<std::size_t>> titulosPagina;
    for (std::size_t j = 0; j < textos.size(); ++j)
        if (titulo[j]) titulosPagina[textos[j].Pagina].push_back(j);
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (titulo[i] || bajo[i] != Ninguno) continue;
        for (std::size_t j : titulosPagina[textos[i].Pagina])
            if (textos[j].Linea == textos[i].Linea && sostiene(textos[i], textos[j]) &&
                (bajo[i] == Ninguno || textos[j].Izquierda > textos[bajo[i]].Izquierda))
                bajo[i] = j;
    }
    // The titles and the texts under none make a column of each distinct left across the document,
    // those of a row's first line first, then those of each further line.
    std::set<std::pair<int, int>> izquierdas;
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (bajo[i] == Ninguno) izquierdas.insert({textos[i].Linea, textos[i].Izquierda});
    const std::vector<std::pair<int, int>> columnas(izquierdas.begin(), izquierdas.end());
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (bajo[i] == Ninguno)
            textos[i].Columna = static_cast<int>(
                std::lower_bound(columnas.begin(), columnas.end(), std::pair(textos[i].Linea, textos[i].Izquierda)) -
                columnas.begin());
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (bajo[i] != Ninguno) textos[i].Columna = textos[bajo[i]].Columna;

    HojaExportada h;
    h.Columnas = static_cast<int>(columnas.size());
    int fila = -1;
    for (std::size_t f = 0; f + 1 < inicioFila.size();) {
        fila = filaHoja[f];
        // Texts of a row in one column (two starting at one place, the texts of one timetable
        // cell) share the cell, left to right.
        std::vector<TextoSuelto *> enFila;
        for (; f + 1 < inicioFila.size() && filaHoja[f] == fila; ++f)
            for (std::size_t i = inicioFila[f]; i < inicioFila[f + 1]; ++i) enFila.push_back(&textos[i]);
        std::stable_sort(enFila.begin(), enFila.end(), [](const TextoSuelto *a, const TextoSuelto *b) {
            return std::tie(a->Columna, a->Izquierda) < std::tie(b->Columna, b->Izquierda);
        });
        for (TextoSuelto *s : enFila) {
            s->Celda.Fila = fila;
            s->Celda.Columna = s->Columna;
            if (!h.Celdas.empty() && h.Celdas.back().Fila == fila && h.Celdas.back().Columna == s->Columna) {
                h.Celdas.back().Texto += ' ' + s->Celda.Texto;
                continue;
            }
            h.Celdas.push_back(std::move(s->Celda));
        }
    }
    // A number only where it reads as the spreadsheet would show it: "1.0", "007" and "2,5"
    // stay the texts the report shows.
    for (CeldaHoja &c : h.Celdas)
        c.EsNumero = EsNumeroSimple(c.Texto, c.Numero) && TextoNumero(c.Numero) == c.Texto;
    h.Filas = fila + 1;
    return h;
}

std::vector<std::string> RutasPorPagina(const std::string &ruta, std::size_t paginas)
{
    if (paginas <= 1) return {ruta};
    const std::string ext = archivos::Extension(ruta);
    const std::string base = ruta.substr(0, ruta.size() - ext.size());
    std::vector<std::string> r;
    for (std::size_t i = 1; i <= paginas; ++i) r.push_back(base + '_' + std::to_string(i) + ext);
    return r;
}

bool EscribirExportado(const std::string &ruta, const std::string &contenido, std::string *error)
{
    errno = 0;
    if (archivos::EscribirTodo(ruta, contenido, nullptr, archivos::Gemelos::Conservar)) return true;
    if (error) *error = Falla(ruta, archivos::TextoFalloEscritura(archivos::CausaEscritura(errno)));
    return false;
}

bool EscribirArchivos(const std::vector<std::string> &rutas, const std::vector<std::string> &contenidos,
                      std::string *error)
{
    // Every page is written to a temporary first, and the pages take their names only once all
    // are written: a refused export leaves an older export under the same names whole.
    const std::vector<std::string_view> bytes(contenidos.begin(), contenidos.end());
    std::size_t fallido = 0;
    errno = 0;
    if (archivos::EscribirJuntos(rutas, bytes, archivos::Gemelos::Conservar, &fallido)) return true;
    if (error) *error = Falla(fallido < rutas.size() ? rutas[fallido] : std::string(),
                              archivos::TextoFalloEscritura(archivos::CausaEscritura(errno)));
    return false;
}

// --- CSV -------------------------------------------------------------------------------------

namespace {

std::string CampoCsv(const std::string &utf8)
{
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
    std::string r = "\"";
    for (char c : utf8) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

std::string TextoCelda(const CeldaHoja &c)
{
    return c.EsNumero ? TextoNumero(c.Numero) : c.Texto;
}

} // namespace

bool ExportarCsv(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    const HojaExportada h = HojaDeModelo(m);
    std::string r;
    std::size_t i = 0;
    for (int f = 0; f < h.Filas; ++f) {
        int columna = 0;
        for (; i < h.Celdas.size() && h.Celdas[i].Fila == f; ++i) {
            for (; columna < h.Celdas[i].Columna; ++columna) r += ',';
            r += CampoCsv(texto::Cp1252AUtf8(TextoCelda(h.Celdas[i])));
        }
        r += "\r\n";
    }
    return EscribirExportado(ruta, r, error);
}

// --- DIF -------------------------------------------------------------------------------------

bool ExportarDif(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    const HojaExportada h = HojaDeModelo(m);
    // A string is the rest of its line between the first and the last quote: quotes inside stay
    // as they are (readers do not undo doubled ones); line breaks would end it early.
    auto cadena = [](const std::string &s) {
        std::string r = "\"";
        for (char c : s)
            if (c != '\r' && c != '\n') r += c;
        return r + '"';
    };
    std::string r = "TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0," + std::to_string(h.Columnas) + "\r\n\"\"\r\nTUPLES\r\n0," +
                    std::to_string(h.Filas) + "\r\n\"\"\r\nDATA\r\n0,0\r\n\"\"\r\n";
    std::size_t i = 0;
    for (int f = 0; f < h.Filas; ++f) {
        r += "-1,0\r\nBOT\r\n";
        for (int c = 0; c < h.Columnas; ++c) {
            if (i < h.Celdas.size() && h.Celdas[i].Fila == f && h.Celdas[i].Columna == c) {
                const CeldaHoja &celda = h.Celdas[i++];
                if (celda.EsNumero) r += "0," + TextoNumero(celda.Numero) + "\r\nV\r\n";
                else r += "1,0\r\n" + cadena(EnUnaLinea(celda.Texto)) + "\r\n";
            } else
                r += "1,0\r\n\"\"\r\n";
        }
    }
    r += "-1,0\r\nEOD\r\n";
    return EscribirExportado(ruta, r, error);
}

// --- SYLK ------------------------------------------------------------------------------------

bool ExportarSylk(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    const HojaExportada h = HojaDeModelo(m);
    std::string r = "ID;PSeltavio\r\nB;Y" + std::to_string(std::max(1, h.Filas)) + ";X" +
                    std::to_string(std::max(1, h.Columnas)) + "\r\n";
    for (const CeldaHoja &c : h.Celdas) {
        r += "C;Y" + std::to_string(c.Fila + 1) + ";X" + std::to_string(c.Columna + 1) + ";K";
        if (c.EsNumero) r += TextoNumero(c.Numero);
        else {
            r += '"';
            // A semicolon inside a field is doubled; the string runs to the field's last quote, so
            // quotes inside stay as they are; control bytes would end the record.
            for (char ch : EnUnaLinea(c.Texto))
                if (ch == ';') r += ";;";
                else if (static_cast<unsigned char>(ch) >= 0x20) r += ch;
            r += '"';
        }
        r += "\r\n";
    }
    r += "E\r\n";
    return EscribirExportado(ruta, r, error);
}

// --- Lotus 1-2-3 (.wk1) ----------------------------------------------------------------------

namespace {

void Entero16(std::string &r, unsigned v)
{
    r += static_cast<char>(v & 0xFF);
    r += static_cast<char>((v >> 8) & 0xFF);
}

// An IEEE double, little-endian.
void Doble(std::string &r, double v)
{
    RegistroBinario b(8);
    b.PonerF64(0, v);
    r += b.Bytes();
}

void Registro(std::string &r, unsigned tipo, const std::string &datos)
{
    Entero16(r, tipo);
    Entero16(r, static_cast<unsigned>(datos.size()));
    r += datos;
}

// Labels in the DOS code page 850, which the format's readers take; a character it lacks is '?'.
std::string TextoDos(const std::string &cp1252)
{
    static const auto tabla = [] {
        std::array<unsigned char, 256> t{};
        t.fill('?');
        for (int c = 0; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
        for (int c = 0x80; c < 0x100; ++c) {
            const unsigned char w = texto::Cp850ACp1252(static_cast<unsigned char>(c));
            if (w >= 0x80 && t[w] == '?') t[w] = static_cast<unsigned char>(c);
        }
        return t;
    }();
    std::string r;
    for (char c : cp1252) r += static_cast<char>(tabla[static_cast<unsigned char>(c)]);
    return r;
}

// The sheets of 1-2-3 and of the first Quattro Pro notebooks have 256 columns and 8,192 rows; a
// larger worksheet is refused with a reason (UTF-8, as the paths it names).
bool CabeEnHoja(const HojaExportada &h, const std::string &ruta, std::string *error)
{
    if (h.Columnas <= 256 && h.Filas <= 8192) return true;
    if (error) *error = Falla(ruta, "el informe tiene m\xC3\xA1s filas o columnas de las que caben en la hoja");
    return false;
}

// The longest label both formats hold.
constexpr std::size_t LargoEtiqueta = 239;

} // namespace

bool ExportarWk1(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    const HojaExportada h = HojaDeModelo(m);
    if (!CabeEnHoja(h, ruta, error)) return false;
    std::string r, d;
    Entero16(d, 0x0406);
    Registro(r, 0x0000, d);   // BOF, 1-2-3 release 2
    d.clear();
    Entero16(d, 0);
    Entero16(d, 0);
    Entero16(d, static_cast<unsigned>(std::max(0, h.Columnas - 1)));
    Entero16(d, static_cast<unsigned>(std::max(0, h.Filas - 1)));
    Registro(r, 0x0006, d);   // RANGE
    for (const CeldaHoja &c : h.Celdas) {
        d.assign(1, static_cast<char>(0xFF));   // default format
        Entero16(d, static_cast<unsigned>(c.Columna));
        Entero16(d, static_cast<unsigned>(c.Fila));
        if (c.EsNumero) {
            Doble(d, c.Numero);
            Registro(r, 0x000E, d);   // NUMBER
        } else {
            d += '\'';
            d += TextoDos(EnUnaLinea(c.Texto).substr(0, LargoEtiqueta));
            d += '\0';
            Registro(r, 0x000F, d);   // LABEL
        }
    }
    Registro(r, 0x0001, {});   // EOF
    return EscribirExportado(ruta, r, error);
}

// --- Quattro Pro for Windows (.wb1) ----------------------------------------------------------

bool ExportarWb1(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    const HojaExportada h = HojaDeModelo(m);
    if (!CabeEnHoja(h, ruta, error)) return false;
    std::string r, d;
    Entero16(d, 0x1001);
    Registro(r, 0x0000, d);    // BOF, Quattro Pro for Windows 1
    Registro(r, 0x00CA, {});   // the notebook's first page begins
    for (const CeldaHoja &c : h.Celdas) {
        // Column, page, row and the cell's attributes (the default ones).
        d.assign(1, static_cast<char>(c.Columna));
        d += '\0';
        Entero16(d, static_cast<unsigned>(c.Fila));
        Entero16(d, 0);
        if (c.EsNumero) {
            Doble(d, c.Numero);
            Registro(r, 0x000E, d);   // floating-point number
        } else {
            d += '\'';
            d += EnUnaLinea(c.Texto).substr(0, LargoEtiqueta);   // cp1252
            d += '\0';
            Registro(r, 0x000F, d);   // label
        }
    }
    Registro(r, 0x00CB, {});   // the page ends
    Registro(r, 0x0001, {});   // EOF
    return EscribirExportado(ruta, r, error);
}

// --- xlsx ------------------------------------------------------------------------------------

bool ExportarXlsx(const ModeloInforme &m, const std::string &ruta, std::string *error)
{
    const HojaExportada h = HojaDeModelo(m);
    // The library writes to a named file: a temporary in the target's folder, read back and written
    // over the target like every other format.
    std::string plantilla = archivos::Unir(archivos::Carpeta(ruta).empty() ? "." : archivos::Carpeta(ruta),
                                           ".seltavio-xlsx-XXXXXX");
    int fd = mkstemp(plantilla.data());
    if (fd < 0) {
        if (error) *error = Falla(ruta, archivos::TextoFalloEscritura(archivos::CausaEscritura(errno)));
        return false;
    }
    close(fd);
    lxw_workbook *libro = workbook_new(plantilla.c_str());
    lxw_worksheet *hoja = libro ? workbook_add_worksheet(libro, nullptr) : nullptr;
    bool bien = hoja != nullptr;
    std::map<std::tuple<bool, int, bool>, lxw_format *> formatos;
    for (const CeldaHoja &c : h.Celdas) {
        if (!bien) break;
        // A text of several lines shows them in its one cell.
        const bool lineas = c.Texto.find('\n') != std::string::npos;
        lxw_format *&f = formatos[{c.Negrita, c.Relleno, lineas}];
        if (!f && (c.Negrita || c.Relleno >= 0 || lineas)) {
            f = workbook_add_format(libro);
            if (c.Negrita) format_set_bold(f);
            if (lineas) format_set_text_wrap(f);
            if (c.Relleno >= 0) {
                const int rgb = ((c.Relleno & 0xFF) << 16) | (c.Relleno & 0xFF00) | ((c.Relleno >> 16) & 0xFF);
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, static_cast<lxw_color_t>(rgb));
            }
        }
        const auto fila = static_cast<lxw_row_t>(c.Fila);
        const auto col = static_cast<lxw_col_t>(c.Columna);
        lxw_error e = c.EsNumero ? worksheet_write_number(hoja, fila, col, c.Numero, f)
                                 : worksheet_write_string(hoja, fila, col, texto::Cp1252AUtf8(c.Texto).c_str(), f);
        bien = e == LXW_NO_ERROR;
    }
    std::string motivo = "no se puede escribir el libro";
    if (libro) {
        lxw_error e = workbook_close(libro);
        if (e != LXW_NO_ERROR) {
            bien = false;
            motivo = lxw_strerror(e);
        }
    }
    std::string contenido;
    bien = bien && archivos::LeerTodo(plantilla, contenido);
    std::remove(plantilla.c_str());
    if (!bien) {
        if (error) *error = Falla(ruta, motivo);
        return false;
    }
    return EscribirExportado(ruta, contenido, error);
}
