#include "plataforma/exportar.h"

#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/texto.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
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

struct LineaSuelta {
    int Pagina, Arriba, Izquierda;
    CeldaHoja Celda;
};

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
    std::vector<LineaSuelta> lineas;
    std::set<int> izquierdas;
    for (std::size_t np = 0; np < m.Paginas.size(); ++np) {
        const PaginaInforme &p = m.Paginas[np];
        for (std::size_t i = 0; i < p.Elementos.size(); ++i) {
            const ElementoPagina &e = p.Elementos[i];
            if (e.Tipo == TipoElemento::Figura) continue;
            for (std::size_t l = 0; l < e.Lineas.size(); ++l) {
                std::string texto = Recortar(e.Lineas[l]);
                if (texto.empty()) continue;
                const int arriba = e.Y + static_cast<int>(l) * e.AltoLinea;
                LineaSuelta s{static_cast<int>(np), arriba, e.X, {}};
                s.Celda.Texto = texto;
                s.Celda.Negrita = e.Fuente.Bold;
                s.Celda.Relleno = RellenoDetras(p, i, e.X + 1, arriba + 1);
                lineas.push_back(std::move(s));
                izquierdas.insert(e.X);
            }
        }
    }
    std::stable_sort(lineas.begin(), lineas.end(), [](const LineaSuelta &a, const LineaSuelta &b) {
        return std::tie(a.Pagina, a.Arriba, a.Izquierda) < std::tie(b.Pagina, b.Arriba, b.Izquierda);
    });
    const std::vector<int> columnas(izquierdas.begin(), izquierdas.end());
    HojaExportada h;
    h.Columnas = static_cast<int>(columnas.size());
    int fila = -1, pagina = -1, arriba = 0;
    for (LineaSuelta &s : lineas) {
        if (s.Pagina != pagina || s.Arriba != arriba) ++fila;
        pagina = s.Pagina;
        arriba = s.Arriba;
        s.Celda.Fila = fila;
        s.Celda.Columna =
            static_cast<int>(std::lower_bound(columnas.begin(), columnas.end(), s.Izquierda) - columnas.begin());
        if (!h.Celdas.empty() && h.Celdas.back().Fila == fila && h.Celdas.back().Columna == s.Celda.Columna) {
            // Two texts starting at one place share the cell.
            h.Celdas.back().Texto += ' ' + s.Celda.Texto;
            continue;
        }
        h.Celdas.push_back(std::move(s.Celda));
    }
    for (CeldaHoja &c : h.Celdas) c.EsNumero = EsNumeroSimple(c.Texto, c.Numero);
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
                else r += "1,0\r\n" + cadena(celda.Texto) + "\r\n";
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
            for (char ch : c.Texto)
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
            d += TextoDos(c.Texto.substr(0, LargoEtiqueta));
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
            d += c.Texto.substr(0, LargoEtiqueta);   // cp1252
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
    std::map<std::pair<bool, int>, lxw_format *> formatos;
    for (const CeldaHoja &c : h.Celdas) {
        if (!bien) break;
        lxw_format *&f = formatos[{c.Negrita, c.Relleno}];
        if (!f && (c.Negrita || c.Relleno >= 0)) {
            f = workbook_add_format(libro);
            if (c.Negrita) format_set_bold(f);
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
