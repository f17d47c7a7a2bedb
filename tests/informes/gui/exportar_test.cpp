// The document exporters behind the preview's "Guardar": every format saved from two small
// reports (a subject-name list built on the page model, a timetable print in two strips) and read
// back by another program, checked on its content.

#include "informes/FormHorarios.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "soluciones/vista.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/gui/dialogos_guionados.h"
#include "informes/prueba_impresion.h"
#include "plataforma/exportar.h"
#include "plataforma/texto.h"
#include "plataforma/gui/exportadores.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace {

// --- Fixture reports -------------------------------------------------------------------------

ElementoPagina Texto(int x, int y, const char *texto, bool negrita = false)
{
    // Builds a one-line text element with a fixed 200 x 16 box; AltoLinea equals Alto, so the
    // single line fills the box's height.
    ElementoPagina e;
    e.X = x;
    e.Y = y;
    e.Ancho = 200;
    e.Alto = e.AltoLinea = 16;
    e.Lineas = {texto};
    e.Fuente.Bold = negrita;
    return e;
}

// Two pages of subject names: abbreviation, name and weekly hours; the second row on a yellow box.
ModeloInforme ListaAsignaturas()
{
    // Rows are split so that page 0 holds MAT and LEN and page 1 holds ING. Each page repeats the
    // bold title, so "Asignaturas" occurs twice in the model and twice in every reading-order key
    // list.
    ModeloInforme m;
    m.Titulo = "Asignaturas";
    const char *filas[][3] = {{"MAT", "Matem\xE1ticas", "4"}, {"LEN", "Lengua, oral; y \"escrita\"", "3.5"},
                              {"ING", "Ingl\xE9s", "2"}};
    for (int pagina = 0; pagina < 2; ++pagina) {
        PaginaInforme p;
        p.Elementos.push_back(Texto(40, 40, "Asignaturas", true));
        // Worked split: page 0 gives desde=0 and hasta=2, which is rows 0 and 1; page 1 gives
        // desde=2 and hasta=3, which is row 2 only.
        const int desde = pagina == 0 ? 0 : 2, hasta = pagina == 0 ? 2 : 3;
        for (int f = desde; f < hasta; ++f) {
            // Rows restart below the title on each page. Page 0 puts MAT at y 80 and LEN at y 100;
            // page 1 puts ING at y 80.
            const int y = 80 + (f - desde) * 20;
            // Only the LEN row gets a box. It starts 2 above the text (y 98) and is 20 tall, so it
            // covers the row and is pushed before the row's texts.
            if (f == 1) {
                ElementoPagina caja;
                caja.Tipo = TipoElemento::Figura;
                caja.X = 30;
                caja.Y = y - 2;
                caja.Ancho = 500;
                caja.Alto = 20;
                // The low byte holds red, so 0x00FFFF is red and green full with no blue. The
                // metafile check prints this as "#ffff00", and the xlsx check expects the fill
                // "FFFFFF00".
                caja.ColorBrocha = 0x00FFFF;   // yellow
                p.Elementos.push_back(caja);
            }
            // The three columns sit at x 40, 120 and 400: abbreviation, name and hours.
            p.Elementos.push_back(Texto(40, y, filas[f][0]));
            p.Elementos.push_back(Texto(120, y, filas[f][1]));
            p.Elementos.push_back(Texto(400, y, filas[f][2]));
        }
        m.Paginas.push_back(p);
    }
    return m;
}

std::string SinBlancos(const std::string &s)
{
    // Only spaces are trimmed, not tabs. For "  ab " a=2 and b=3, so the result is "ab".
    std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    // When there is no non-space character, a is npos and the result is empty rather than a substr
    // with a wrapped length.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The texts of the model among `claves`, UTF-8 and without blanks at the ends, in the model's
// order or in reading order (page, top, left).
std::vector<std::string> TextosClave(const ModeloInforme &m, const std::vector<std::string> &claves, bool lectura)
{
    // The tuple order is page, Y, X, text, so a plain sort of the tuples gives reading order: page
    // first, then top, then left.
    std::vector<std::tuple<std::size_t, int, int, std::string>> t;
    for (std::size_t p = 0; p < m.Paginas.size(); ++p)
        for (const ElementoPagina &e : m.Paginas[p].Elementos) {
            // Figures and elements with no lines are skipped. Only the first line of each text is
            // compared with the keys.
            if (e.Tipo == TipoElemento::Figura || e.Lineas.empty()) continue;
            // The model's texts are converted from CP1252 to UTF-8 so they match the UTF-8 keys
            // and the readers' UTF-8 output.
            const std::string s = texto::Cp1252AUtf8(SinBlancos(e.Lineas[0]));
            // Matching is exact after trimming, and every occurrence is kept. A duplicated text,
            // such as the title on each page, must therefore be found once per occurrence by
            // EnOrden.
            if (std::find(claves.begin(), claves.end(), s) != claves.end()) t.emplace_back(p, e.Y, e.X, s);
        }
    // Without `lectura` the order is that of the pages and, within a page, of the element list,
    // which is the order the elements are drawn.
    if (lectura) std::stable_sort(t.begin(), t.end());
    std::vector<std::string> r;
    for (const auto &x : t) r.push_back(std::get<3>(x));
    return r;
}

// --- Readers -------------------------------------------------------------------------------

struct Salida {
    // -1 stands for a process that did not exit normally, so it can never be mistaken for a real
    // exit code of 0.
    int Codigo = -1;
    std::string Texto;
};

Salida Ejecutar(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    // The wait is bounded at 60 seconds, so a hung reader cannot stall the test forever.
    p.waitForFinished(60000);
    Salida s;
    // A crash reports -1 instead of whatever exitCode() holds for an abnormal exit.
    s.Codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.Texto = p.readAllStandardOutput().toStdString();
    // Standard error is appended only on failure, so a successful reader's output stays parseable,
    // such as the JSON decoded in the timetable test.
    if (s.Codigo != 0) s.Texto += p.readAllStandardError().toStdString();
    return s;
}

Salida Python(const char *guion, const QStringList &args)
{
    // The script is passed with -c, so the extra arguments become sys.argv[1] onwards inside it.
    return Ejecutar(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(guion)} + args);
}

// True when every text appears in `salida` after the one before it.
::testing::AssertionResult EnOrden(const std::string &salida, const std::vector<std::string> &textos)
{
    // Each search starts just past the previous match. A text listed twice must therefore occur
    // twice, and a short key such as "4" also matches inside any longer text containing it. An
    // empty list always succeeds.
    std::size_t pos = 0;
    for (const std::string &t : textos) {
        std::size_t p = salida.find(t, pos);
        if (p == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << t << "\" not found in order in:\n" << salida;
        // The search restarts at the match's end rather than its start, so two consecutive keys
        // cannot be satisfied by a single overlapping occurrence.
        pos = p + t.size();
    }
    return ::testing::AssertionSuccess();
}

// Rows of a CSV file, blank cells at the end of a row and blank rows at the end dropped.
const char *LeerCsv = R"(
import csv, json, sys
filas = []
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for fila in csv.reader(f, delimiter=sys.argv[2], skipinitialspace=sys.argv[2] == ' '):
        while fila and fila[-1] == '':
            fila.pop()
        filas.append(fila)
while filas and not filas[-1]:
    filas.pop()
print(json.dumps(filas, ensure_ascii=False))
)";

// Prints each non-blank run of character data, stripped, one per line, then "enlaces=N" with the
// number of anchors whose href starts with '#'. The counter is a class attribute, shared by every
// parser in the run.
const char *LeerHtml = R"(
import html.parser, sys
class P(html.parser.HTMLParser):
    enlaces = 0
    def handle_starttag(self, tag, attrs):
        if tag == 'a' and dict(attrs).get('href', '').startswith('#'):
            P.enlaces += 1
    def handle_data(self, d):
        if d.strip():
            print(d.strip())
p = P()
p.feed(open(sys.argv[1], encoding='utf-8').read())
print('enlaces=%d' % P.enlaces)
)";

// For each non-empty cell of the active sheet, in row order, prints coordinate|Python
// type|value|bold|fill. The fill is the foreground rgb only when the fill type is solid, and '-'
// otherwise.
const char *LeerXlsx = R"(
import openpyxl, sys
h = openpyxl.load_workbook(sys.argv[1]).active
for fila in h.iter_rows():
    for c in fila:
        if c.value is not None:
            print('%s|%s|%s|%s|%s' % (c.coordinate, type(c.value).__name__, c.value, c.font.b,
                  c.fill.fgColor.rgb if c.fill.fill_type == 'solid' else '-'))
)";

// The texts of an SVG in document order, one a line, then the fill colours of its shapes as
// "relleno=#rrggbb" (an SVG of either metafile converter).
const char *LeerSvg = R"(
import re, sys, xml.etree.ElementTree as ET
datos = open(sys.argv[1], 'rb').read()
try:
    datos.decode('utf-8')
except UnicodeDecodeError:
    # wmf2svg copies the metafile's ANSI text bytes into the SVG as they are.
    datos = datos.decode('cp1252').encode('utf-8')
raiz = ET.fromstring(datos)
rellenos = set()
for e in raiz.iter():
    local = e.tag.split('}')[-1]
    if local == 'text':
        t = ''.join(e.itertext()).strip()
        if t:
            print(t)
    elif local in ('rect', 'path', 'polygon', 'ellipse'):
        estilo = (e.get('style') or '') + ';fill:' + (e.get('fill') or '')
        for v in re.findall(r'fill:\s*([^;]+)', estilo):
            v = v.strip().lower()
            m = re.match(r'rgb\((\d+),\s*(\d+),\s*(\d+)\)', v)
            if m:
                v = '#%02x%02x%02x' % tuple(int(x) for x in m.groups())
            v = {'black': '#000000', 'white': '#ffffff', 'red': '#ff0000', 'lime': '#00ff00',
                 'blue': '#0000ff', 'yellow': '#ffff00', 'aqua': '#00ffff', 'fuchsia': '#ff00ff',
                 'silver': '#c0c0c0', 'gray': '#808080', 'maroon': '#800000', 'green': '#008000',
                 'navy': '#000080', 'olive': '#808000', 'teal': '#008080', 'purple': '#800080'}.get(v, v)
            if v.startswith('#') and len(v) == 7:
                rellenos.add(v)
for r in sorted(rellenos):
    print('relleno=' + r)
)";

// Each entry pairs an extension with its checker. The extension both names the saved file and
// selects the writer through Registrado.
struct Formato {
    const char *Extension;
    // Checks the files saved at `ruta` (one per page for images) of the model `m`.
    void (*Comprobar)(const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves);
};

// Qt conversion of a std::string path, assuming UTF-8 contents.
QString Q(const std::string &s) { return QString::fromStdString(s); }

void ComprobarImagenes(const ModeloInforme &m, const QString &ruta, const char *formato)
{
    // A multi-page image or metafile is saved as one file per page under names derived from
    // `ruta`. The assert requires exactly one name per page.
    const std::vector<std::string> rutas = RutasPorPagina(ruta.toStdString(), m.Paginas.size());
    ASSERT_EQ(rutas.size(), m.Paginas.size());
    for (std::size_t i = 0; i < rutas.size(); ++i) {
        const Salida s = Ejecutar(QStringLiteral("/usr/bin/identify"),
                                  {QStringLiteral("-format"), QStringLiteral("%m %w %h %k\\n"), Q(rutas[i])});
        ASSERT_EQ(s.Codigo, 0) << s.Texto;
        const PaginaInforme &p = m.Paginas[i];
        std::string fmt;
        int ancho = 0, alto = 0, colores = 0;
        // The fields are read by whitespace in that order. A failed parse leaves the zeros, which
        // then fail the size checks.
        std::istringstream(s.Texto) >> fmt >> ancho >> alto >> colores;
        // rfind(formato, 0) == 0 is a prefix test, so "BMP3" passes for "BMP".
        EXPECT_EQ(fmt.rfind(formato, 0), 0u) << fmt;   // BMP comes as "BMP3"
        // The image must be exactly the page's pixel size in both directions.
        EXPECT_EQ(ancho, p.AnchoPixeles());
        EXPECT_EQ(alto, p.LargoPixeles());
        // A GIF palette holds at most 256 entries, so more unique colours would mean the file was
        // misread.
        if (fmt == "GIF") {
            EXPECT_LE(colores, 256);
        }
    }
    // No file under the plain name when there are several pages.
    if (rutas.size() > 1) {
        // With several pages only the numbered files may exist; a leftover file at the plain name
        // fails.
        EXPECT_FALSE(QFile::exists(ruta));
    }
}

// Each page's metafile converted to SVG by another program: the files one per page, the page's
// texts in the model's order, and the fill colours of its boxes among the SVG's.
void ComprobarMetarchivos(const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves,
                          bool emf)
{
    const std::vector<std::string> rutas = RutasPorPagina(ruta.toStdString(), m.Paginas.size());
    ASSERT_EQ(rutas.size(), m.Paginas.size());
    std::string textos;
    for (std::size_t i = 0; i < rutas.size(); ++i) {
        SCOPED_TRACE(rutas[i]);
        // The SVG is written beside each metafile, named by appending ".svg" to the metafile's own
        // name.
        const QString svg = Q(rutas[i] + ".svg");
        // The two converters take their arguments differently: emf2svg-conv uses -i and -o, while
        // wmf2svg takes -o first and then the input file.
        const Salida c = emf ? Ejecutar(QStringLiteral("/usr/bin/emf2svg-conv"),
                                        {QStringLiteral("-i"), Q(rutas[i]), QStringLiteral("-o"), svg})
                             : Ejecutar(QStringLiteral("/usr/bin/wmf2svg"), {QStringLiteral("-o"), svg, Q(rutas[i])});
        ASSERT_EQ(c.Codigo, 0) << c.Texto;
        const Salida s = Python(LeerSvg, {svg});
        ASSERT_EQ(s.Codigo, 0) << s.Texto;
        // Texts from all pages are concatenated so that the order check after the loop covers the
        // whole document, page after page.
        textos += s.Texto;
        for (const ElementoPagina &e : m.Paginas[i].Elementos)
            if (e.Tipo == TipoElemento::Figura && e.EstiloBrocha == 0 && (e.ColorBrocha & 0xFFFFFF) != 0xFFFFFF) {
                char relleno[32];
                // Bytes are printed low first as #rrggbb. For 0x00FFFF that gives r=ff, g=ff and
                // b=00, so the string is "relleno=#ffff00".
                std::snprintf(relleno, sizeof relleno, "relleno=#%02x%02x%02x\n", e.ColorBrocha & 0xFF,
                              (e.ColorBrocha >> 8) & 0xFF, (e.ColorBrocha >> 16) & 0xFF);
                EXPECT_NE(s.Texto.find(relleno), std::string::npos) << relleno << " in\n" << s.Texto;
            }
    }
    // This check uses the model's order, not reading order.
    EXPECT_TRUE(EnOrden(textos, TextosClave(m, claves, false)));
    if (rutas.size() > 1) {
        EXPECT_FALSE(QFile::exists(ruta));
    }
}

const Formato Formatos[] = {
    {"pdf",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         // Page count check: pdfinfo reports a "Pages:" line, and the integer after it must equal
         // the model's page count.
         const Salida info = Ejecutar(QStringLiteral("/usr/bin/pdfinfo"), {ruta});
         int paginas = 0;
         // The number is read just after the six characters of "Pages:". The std::min keeps the
         // start of substr within the text.
         std::istringstream(info.Texto.substr(std::min(info.Texto.size(), info.Texto.find("Pages:") + 6))) >> paginas;
         EXPECT_EQ(paginas, static_cast<int>(m.Paginas.size())) << info.Texto;
         // pdftotext -layout writes to standard output ("-"), keeping lines in page layout, so the
         // keys are checked in reading order.
         const Salida t = Ejecutar(QStringLiteral("/usr/bin/pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
         EXPECT_TRUE(EnOrden(t.Texto, TextosClave(m, claves, true)));
     }},
    {"png", [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &) {
         ComprobarImagenes(m, ruta, "PNG");
     }},
    {"jpg", [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &) {
         ComprobarImagenes(m, ruta, "JPEG");
     }},
    {"bmp", [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &) {
         ComprobarImagenes(m, ruta, "BMP");
     }},
    {"gif", [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &) {
         ComprobarImagenes(m, ruta, "GIF");
     }},
    {"txt",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         QFile f(ruta);
         ASSERT_TRUE(f.open(QIODevice::ReadOnly));
         const std::string t = f.readAll().toStdString();
         // Pages are separated by form feeds, so a file of N pages must hold exactly N-1 of them.
         EXPECT_EQ(static_cast<std::size_t>(std::count(t.begin(), t.end(), '\f')), m.Paginas.size() - 1);
         EXPECT_TRUE(EnOrden(t, TextosClave(m, claves, true)));
     }},
    {"csv",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         // The CSV is read with a comma delimiter and checked through the reader's JSON dump.
         // ensure_ascii=False keeps the UTF-8 keys literal there.
         const Salida s = Python(LeerCsv, {ruta, QStringLiteral(",")});
         ASSERT_EQ(s.Codigo, 0) << s.Texto;
         EXPECT_TRUE(EnOrden(s.Texto, TextosClave(m, claves, true)));
     }},
    {"htm",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         const Salida s = Python(LeerHtml, {ruta});
         ASSERT_EQ(s.Codigo, 0) << s.Texto;
         // The contents list must carry its Spanish heading, and the next line requires that the
         // English default heading never appears.
         EXPECT_TRUE(EnOrden(s.Texto, {"\xC3\x8Dndice"})) << "the contents list is headed in Spanish";
         EXPECT_EQ(s.Texto.find("Table Of Contents"), std::string::npos);
         EXPECT_TRUE(EnOrden(s.Texto, TextosClave(m, claves, false)));
         // One in-page link per page must be present, counted by the reader's final "enlaces="
         // line.
         EXPECT_NE(s.Texto.find("enlaces=" + std::to_string(m.Paginas.size()) + "\n"), std::string::npos);
     }},
    {"xhtml",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         // xmllint --noout exits with 0 only when the file is well-formed XML.
         EXPECT_EQ(Ejecutar(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), ruta}).Codigo, 0);
         // local-name() matches the div elements whatever namespace the XHTML declares. Their
         // direct text children are printed in document order.
         const Salida s = Ejecutar(QStringLiteral("/usr/bin/xmllint"),
                                   {QStringLiteral("--xpath"), QStringLiteral("//*[local-name()='div']/text()"), ruta});
         ASSERT_EQ(s.Codigo, 0) << s.Texto;
         EXPECT_TRUE(EnOrden(s.Texto, TextosClave(m, claves, false)));
         const Salida a = Ejecutar(QStringLiteral("/usr/bin/xmllint"),
                                   {QStringLiteral("--xpath"), QStringLiteral("count(//*[local-name()='a'])"), ruta});
         // xmllint prints the count followed by a newline, so the two pages of each fixture expect
         // "2\n".
         EXPECT_EQ(a.Texto, std::to_string(m.Paginas.size()) + "\n");
     }},
    {"rtf",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         Salida s = Ejecutar(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), ruta});
         ASSERT_EQ(s.Codigo, 0) << s.Texto;
         // The output is reinterpreted from Latin-1 and re-encoded as UTF-8 so it can be compared
         // with the UTF-8 keys.
         s.Texto = QString::fromLatin1(s.Texto).toStdString();   // unrtf writes Latin-1
         EXPECT_TRUE(EnOrden(s.Texto, TextosClave(m, claves, false)));
     }},
    {"xlsx",
     [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         const Salida s = Python(LeerXlsx, {ruta});
         ASSERT_EQ(s.Codigo, 0) << s.Texto;
         // Cells are printed row by row and left to right, so the keys are checked in reading
         // order.
         EXPECT_TRUE(EnOrden(s.Texto, TextosClave(m, claves, true)));
     }},
    {"emf", [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         ComprobarMetarchivos(m, ruta, claves, true);
     }},
    {"wmf", [](const ModeloInforme &m, const QString &ruta, const std::vector<std::string> &claves) {
         ComprobarMetarchivos(m, ruta, claves, false);
     }},
};

// The spreadsheet formats gnumeric reads: converted to CSV they give our own CSV's cells.
const char *FormatosHoja[] = {"DIF", "slk", "WK1", "wb1"};

class Exportar : public PruebaImpresion {
protected:
    // The timetable print of all groups in two strips, as the report lays it out.
    ModeloInforme HorarioEnDosTiras()
    {
        // Eight hours at a cell width of 16, printed on 165 x 297 mm paper with no margin, is the
        // layout that splits the timetable into two strips. The main test asserts at least two
        // pages.
        NumHoras = 8;
        ConfHorarios[1].HoraHasta = 8;
        ConfHorarios[1].AnchoCelda = 16;
        return HorarioDeGrupos(165, 297, 0);
    }

    // The timetable print of all groups on paper `ancho` x `alto` mm with `margen` mm on every
    // side, as the report lays it out.
    ModeloInforme HorarioDeGrupos(int ancho, int alto, int margen)
    {
        // Each call builds a new form, replacing any earlier one. The form stays in the fixture
        // until the next call or the end of the test.
        form_ = std::make_unique<TFormHorarios>(medidor_);
        TSeleccionImpresion sel;
        sel.Papel.Ancho = ancho;
        sel.Papel.Alto = alto;
        // The same margin applies to all four sides.
        sel.Papel.MargenIzq = sel.Papel.MargenDer = sel.Papel.MargenSup = sel.Papel.MargenInf = margen;
        form_->Seleccion = sel;
        // The steps run in this order: create the form, choose the groups view, fill the view's
        // rows, build, then prepare the page model that is returned.
        form_->FormCreate();
        form_->ElegirVista(VistaGrupos);
        // Every group is printed: the view gets one row per resource, mapped one to one in
        // resource order.
        NumFilasVista = CuentaRecursos(form_->Recursos);
        for (int i = 0; i < NumFilasVista; ++i) FilasVista[i] = i;
        form_->Construir(*form_->ConfVista);
        return form_->QR.Preparar();
    }

    // Both fixtures with the texts each check looks for.
    std::vector<std::pair<ModeloInforme, std::vector<std::string>>> Informes()
    {
        // Keys of the list fixture are listed in page order. The timetable keys are day names, the
        // title and a group name.
        return {{ListaAsignaturas(),
                 {"Asignaturas", "MAT", "Matem\xC3\xA1ticas", "4", "LEN", "ING", "Ingl\xC3\xA9s", "2"}},
                {HorarioEnDosTiras(), {"HORARIO x GRUPO", "Lunes", "Jueves", "Viernes", "1B"}}};
    }

    // File names are joined under the fixture's temporary folder.
    QString Ruta(const std::string &n) const { return Q(dir_ / n); }

    CarpetaTemporal dir_;
    std::unique_ptr<TFormHorarios> form_;
};

// The writer of the registry with that extension (the XHTML one for "xhtml").
const FormatoGuardado &Registrado(const QString &ext)
{
    // The registry is built once per process and reused by every test.
    static const std::vector<FormatoGuardado> formatos = FormatosDocumento();
    for (const FormatoGuardado &f : formatos)
        if (ext == QStringLiteral("xhtml") ? f.Nombre.contains(QStringLiteral("XHTML"))
                                           : f.Extension.compare(ext, Qt::CaseInsensitive) == 0 &&
                                                 !f.Nombre.contains(QStringLiteral("XHTML")))
            return f;
    // An extension with no writer throws instead of returning a reference to nothing.
    throw std::runtime_error("no format " + ext.toStdString());
}

TEST_F(Exportar, CadaFormatoSeLeeConOtroPrograma)
{
    // The report number keeps each report's file names apart, so one report's files never
    // overwrite the other's.
    int n = 0;
    for (const auto &[modelo, claves] : Informes()) {
        // At least two pages are required, so the per-page and page-break checks are really
        // exercised.
        ASSERT_GE(modelo.Paginas.size(), 2u);
        for (const Formato &f : Formatos) {
            SCOPED_TRACE(std::string(f.Extension) + " report " + std::to_string(n));
            const QString ext = QString::fromLatin1(f.Extension);
            const QString ruta = Ruta("informe" + std::to_string(n) + "." + f.Extension);
            QString error;
            // The writer returns false on failure and fills `error`, which is shown when the
            // assert fails.
            ASSERT_TRUE(Registrado(ext).Guardar(modelo, ruta, &error)) << error.toStdString();
            f.Comprobar(modelo, ruta, claves);
        }
        ++n;
    }
}

TEST_F(Exportar, LasHojasDanLasCeldasDelCsv)
{
    int n = 0;
    for (const auto &[modelo, claves] : Informes()) {
        const QString csv = Ruta("propio" + std::to_string(n) + ".csv");
        // A null error pointer is accepted when no message is wanted.
        ASSERT_TRUE(Registrado(QStringLiteral("csv")).Guardar(modelo, csv, nullptr));
        // The file written by the program's own CSV writer, read back by the same reader, is the
        // reference that every spreadsheet format must reproduce.
        const Salida esperado = Python(LeerCsv, {csv, QStringLiteral(",")});
        ASSERT_EQ(esperado.Codigo, 0);
        for (const char *ext : FormatosHoja) {
            SCOPED_TRACE(std::string(ext) + " report " + std::to_string(n));
            const QString ruta = Ruta("hoja" + std::to_string(n) + "." + ext);
            const QString convertido = Ruta("hoja" + std::to_string(n) + "-" + ext + ".csv");
            QString error;
            ASSERT_TRUE(Registrado(QString::fromLatin1(ext)).Guardar(modelo, ruta, &error)) << error.toStdString();
            // ssconvert reads each spreadsheet and writes plain CSV. The reader drops trailing
            // blank cells and rows, so padding the converter adds does not count.
            const Salida c = Ejecutar(QStringLiteral("/usr/bin/ssconvert"),
                                      {QStringLiteral("--export-type=Gnumeric_stf:stf_csv"), ruta, convertido});
            ASSERT_EQ(c.Codigo, 0) << c.Texto;
            const Salida leido = Python(LeerCsv, {convertido, QStringLiteral(",")});
            // The comparison is on the JSON text, so every cell's value and position must match
            // exactly.
            EXPECT_EQ(leido.Texto, esperado.Texto);
        }
        ++n;
    }
}

TEST_F(Exportar, LasCeldasDeLaListaTienenSuFilaSuTipoYSuFormato)
{
    const ModeloInforme m = ListaAsignaturas();
    // CSV: the second row's cells in order, the quoted name whole.
    const QString csv = Ruta("lista.csv");
    ASSERT_TRUE(Registrado(QStringLiteral("csv")).Guardar(m, csv, nullptr));
    const Salida filas = Python(LeerCsv, {csv, QStringLiteral(",")});
    // The name containing a comma, a semicolon and quotes must come back as one cell between LEN
    // and 3.5.
    EXPECT_NE(filas.Texto.find(R"(["LEN", "Lengua, oral; y \"escrita\"", "3.5"])"), std::string::npos) << filas.Texto;
    // Text: the same row's texts on one line, apart.
    const QString txt = Ruta("lista.txt");
    ASSERT_TRUE(Registrado(QStringLiteral("txt")).Guardar(m, txt, nullptr));
    // The text file is split on spaces with skipinitialspace, so a run of spaces acts as one
    // separator. The MAT row is checked because its name has no spaces.
    const Salida texto = Python(LeerCsv, {txt, QStringLiteral(" ")});
    EXPECT_NE(texto.Texto.find(R"(["MAT", "Matemáticas", "4"])"), std::string::npos) << texto.Texto;
    // xlsx: values at their cells, numbers as numbers, the title bold, the box's yellow as fill.
    const QString xlsx = Ruta("lista.xlsx");
    ASSERT_TRUE(Registrado(QStringLiteral("xlsx")).Guardar(m, xlsx, nullptr));
    const Salida celdas = Python(LeerXlsx, {xlsx});
    ASSERT_EQ(celdas.Codigo, 0) << celdas.Texto;
    // Worked layout: page 0 fills rows 1 to 3 (title, MAT, LEN) and page 1 starts at row 4 (title,
    // ING). LEN's row carries the yellow fill, 3.5 is read as a float and 2 as an int.
    for (const char *esperada : {"A1|str|Asignaturas|True|-\n", "B2|str|Matem\xC3\xA1ticas|False|-\n",
                                 "A3|str|LEN|False|FFFFFF00\n", "C3|float|3.5|False|FFFFFF00\n",
                                 "C5|int|2|False|-\n", "A4|str|Asignaturas|True|-\n"})
        EXPECT_NE(celdas.Texto.find(esperada), std::string::npos) << esperada << " in\n" << celdas.Texto;
}

TEST_F(Exportar, UnaCarpetaQueNoExisteDaElMensajeYNoDejaNada)
{
    const ModeloInforme m = ListaAsignaturas();
    for (const FormatoGuardado &f : FormatosDocumento()) {
        SCOPED_TRACE(f.Nombre.toStdString());
        // The "falta" folder is never created, so every writer must fail to open its file.
        const QString ruta = Ruta("falta/informe." + f.Extension.toStdString());
        QString error;
        // Saving must fail, and the message must name the target path.
        EXPECT_FALSE(f.Guardar(m, ruta, &error));
        // Images name the page's file, "informe_1.png".
        EXPECT_TRUE(error.contains(Ruta("falta/informe"))) << error.toStdString();
    }
    // Nothing may be left behind, hidden entries included, such as a partial file or a temporary
    // sibling.
    EXPECT_TRUE(QDir(Q(dir_.Ruta())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(Exportar, ReemplazarUnArchivoNoDejaTemporales)
{
    const ModeloInforme m = ListaAsignaturas();
    for (const FormatoGuardado &f : FormatosDocumento()) {
        SCOPED_TRACE(f.Nombre.toStdString());
        const QString ruta = Ruta("informe." + f.Extension.toStdString());
        // Each format is saved twice to the same name, so the second save must replace an existing
        // file.
        ASSERT_TRUE(f.Guardar(m, ruta, nullptr));
        ASSERT_TRUE(f.Guardar(m, ruta, nullptr));
    }
    const QStringList quedan = QDir(Q(dir_.Ruta())).entryList(QDir::Files | QDir::Hidden);
    // Hidden files count too. Every file left must start with "informe", so any temporary file
    // used while replacing must be gone.
    for (const QString &q : quedan) EXPECT_TRUE(q.startsWith(QStringLiteral("informe"))) << q.toStdString();
}

TEST_F(Exportar, GuardarOfreceCadaFormatoConSuDescripcionYExtension)
{
    QStringList ofrecidos;
    // The saving list is compared whole and in order, so adding, removing or reordering a format
    // changes this expectation.
    for (const FormatoGuardado &f : FormatosGuardado()) ofrecidos << f.Nombre + QStringLiteral(" (") + f.Extension + QLatin1Char(')');
    // The descriptions are Spanish, as every other text of the file dialog.
    const QStringList esperados = {
        QStringLiteral("Documento PDF (pdf)"), QStringLiteral("Documento de texto enriquecido (rtf)"),
        QStringLiteral("P\u00E1gina web HTML (htm)"), QStringLiteral("P\u00E1gina web XHTML (htm)"),
        QStringLiteral("Libro de Microsoft Excel (xlsx)"), QStringLiteral("Documento de texto (txt)"),
        QStringLiteral("Valores separados por comas (csv)"), QStringLiteral("Hoja de Quattro Pro para Windows (wb1)"),
        QStringLiteral("Hoja de Lotus 1-2-3 (WK1)"),
        QStringLiteral("Formato de intercambio de datos (DIF) (DIF)"), QStringLiteral("V\u00EDnculo simb\u00F3lico (SYLK) (slk)"),
        QStringLiteral("Imagen PNG (png)"), QStringLiteral("Imagen JPEG (jpg)"),
        QStringLiteral("Imagen GIF (gif)"), QStringLiteral("Mapa de bits de Windows (bmp)"),
        QStringLiteral("Metarchivo mejorado de Windows (emf)"), QStringLiteral("Metarchivo de Windows (wmf)")};
    EXPECT_EQ(ofrecidos, esperados);

    // Saving from the preview in the text format adds its extension.
    const ModeloInforme m = ListaAsignaturas();
    MensajesGuionados mensajes;
    TVistaPreviaInforme v(m);
    DialogosGuionados dialogos;
    // The scripted dialog answers with the index of the text format's filter, which must match its
    // position in the offered list.
    const int texto = static_cast<int>(esperados.indexOf(QStringLiteral("Documento de texto (txt)")));
    // The answer has no extension, and the saved file is expected at "desde_vista.txt".
    dialogos.ResponderArchivo(Ruta("desde_vista"), texto);
    v.Guardar();
    ASSERT_EQ(dialogos.archivos.size(), 1u);
    // The dialog offers one filter per format, and the next line requires the text one to show as
    // "(*.txt)".
    EXPECT_EQ(dialogos.archivos[0].filtros.size(), esperados.size());
    EXPECT_EQ(dialogos.archivos[0].filtros.value(texto), QStringLiteral("Documento de texto (*.txt)"));
    QFile f(Ruta("desde_vista.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Asignaturas"));
}

// The rows of a saved CSV or xlsx file as JSON, each cell as its reader gives it back.
const char *LeerFilasDeHoja = R"(
import csv, json, sys
ruta = sys.argv[1]
if ruta.endswith('.csv'):
    with open(ruta, newline='', encoding='utf-8') as f:
        filas = [fila for fila in csv.reader(f)]
else:
    import openpyxl
    filas = [['' if v is None else v if isinstance(v, str) else repr(v) for v in fila]
             for fila in openpyxl.load_workbook(ruta).active.iter_rows(values_only=True)]
print(json.dumps(filas, ensure_ascii=False))
)";

// A timetable saved as CSV and xlsx: what a cell shows lies under its hour and its day, on the
// row of its group.
TEST_F(Exportar, CadaCeldaDelHorarioQuedaBajoSuHora)
{
    // MAT of 1A on Monday at 1, LEN of 1A on Tuesday at 3.
    ASSERT_EQ(ColocarAnillo(Anillo({{MAT1A, 1}}), Celda(0, 0)), 1);
    // ColocarAnillo must place each lesson exactly once. Celda(0, 0) is Monday's first hour and
    // Celda(1, 2) is Tuesday's third, per the comment above.
    ASSERT_EQ(ColocarAnillo(Anillo({{LEN1A, 1}}), Celda(1, 2)), 1);
    // The page is 297 x 210 mm with 10 mm margins, and at least one page must come out.
    const ModeloInforme m = HorarioDeGrupos(297, 210, 10);   // A4 lying, 10 mm margins
    ASSERT_FALSE(m.Paginas.empty());
    for (const char *ext : {"csv", "xlsx"}) {
        SCOPED_TRACE(ext);
        const QString ruta = Ruta(std::string("horario.") + ext);
        QString error;
        ASSERT_TRUE(Registrado(QString::fromLatin1(ext)).Guardar(m, ruta, &error)) << error.toStdString();
        const Salida s = Python(LeerFilasDeHoja, {ruta});
        ASSERT_EQ(s.Codigo, 0) << s.Texto;
        std::vector<QStringList> filas;
        // The reader turns every non-string cell into a string, so toString() gives each cell's
        // text, and an empty string for an empty cell.
        for (const QJsonValue &f : QJsonDocument::fromJson(QByteArray::fromStdString(s.Texto)).array()) {
            QStringList celdas;
            for (const QJsonValue &c : f.toArray()) celdas << c.toString();
            filas.push_back(celdas);
        }
        QString volcado;
        // The rows are dumped into the trace, so a failed expectation shows the whole sheet.
        for (const QStringList &fl : filas) volcado += u'[' + fl.join(u'|') + QStringLiteral("]\n");
        SCOPED_TRACE(volcado.toStdString());
        // The cell of the day's `vez`-th title `hora` on the first page's row of 1A.
        auto bajo = [&filas](const QString &dia, const QString &hora, int vez) -> QString {
            std::size_t fd = 0;
            while (fd < filas.size() && !filas[fd].contains(dia)) ++fd;
            if (fd + 1 >= filas.size()) return QStringLiteral("(no day)");
            const qsizetype cd = filas[fd].indexOf(dia);
            qsizetype c = -1;
            // Hour titles repeat for each day, so `vez` picks the occurrence. With vez 1, "3"
            // finds Monday's 3 first and then Tuesday's.
            for (int v = 0; v <= vez; ++v) c = filas[fd + 1].indexOf(hora, c + 1);
            // Hour "1" must sit in the very column of its day's title, which checks that each
            // day's block starts where its title is.
            if (c < 0 || (hora == QLatin1String("1") && c != cd)) return QStringLiteral("(hour not under its day)");
            for (std::size_t f = fd + 2; f < filas.size(); ++f)
                if (filas[f].value(0) == QLatin1String("1A")) return filas[f].value(c);
            return QStringLiteral("(no row)");
        };
        EXPECT_EQ(bajo(QStringLiteral("Lunes"), QStringLiteral("1"), 0), QStringLiteral("MAT ANA"));
        // Monday's second hour has no lesson, so its cell must be empty rather than carry MAT on
        // into it.
        EXPECT_EQ(bajo(QStringLiteral("Lunes"), QStringLiteral("2"), 0), QString());
        EXPECT_EQ(bajo(QStringLiteral("Martes"), QStringLiteral("3"), 1), QStringLiteral("LEN LUIS"));
    }
}

} // namespace
