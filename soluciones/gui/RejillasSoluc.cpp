// The timetable grids of the solution frame: their geometry, the painting of each cell from the
// occupancy arrays, the cell under the mouse or at the grid's current position, and the mouse and
// key handlers that move the selection.

#include "soluciones/gui/MarcoSoluc.h"

#include "motor/anillos.h"
#include "motor/regenerar.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {

// Background of the header cells, row 0 and column 0, in PintarCelda.
const QColor ColorCabecera(181, 211, 221);
// Background of a half that holds a session with neither of the two marks FondoMitad checks.
const QColor ColorOcupada(224, 224, 224);
// A session with bit 1 of Marcas in the upper half; ColorFijaAbajo is the same case in the lower
// half.
const QColor ColorFija(146, 139, 167);
const QColor ColorFijaAbajo(192, 192, 192);
// Bit 2 of Marcas wins over bit 1 and switches the text to white.
const QColor ColorMarcada(128, 128, 128);
// Pen of the line over a half that is joined to the half above it, in the same light tone as an
// occupied half so the two read as one block.
const QColor ColorUnion(224, 224, 224);
// Pen of the separator drawn between the two halves when they are not joined.
const QColor ColorMitades(192, 192, 192);

// Text at (x, y) as its top-left corner, clipped to the rectangle from there to (derecha, abajo).
void Escribir(QPainter &p, int x, int y, int derecha, int abajo, const std::string &texto)
{
    // An empty or inverted rectangle draws nothing, e.g. a text indented 5 pixels in a cell only 3
    // pixels wide.
    if (derecha <= x || abajo <= y) return;
    // The stored texts are Cp1252 and are converted for Qt; single line, so a long text is clipped
    // at the rectangle instead of wrapping.
    p.drawText(QRect(x, y, derecha - x, abajo - y), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               DeCp1252(texto));
}

// Each day holds NumHoras * 2 half-hour slots; e.g. with NumHoras 8, day 2 and franja 3 give 2 *
// 16 + 3 = 35.
int CeldaSemana(int dia, int franja) { return dia * NumHoras * 2 + franja; }

// -1 for a negative entity, a cell outside the week or an entity without an occupancy array; the
// entity's upper bound is the caller's to keep.
int SesionEn(const TRecurso *recursos, int entidad, int celda)
{
    if (entidad < 0 || celda < 0 || celda >= NumCeldasSemana) return -1;
    const int *oc = recursos[entidad].Ocupacion;
    return oc ? oc[celda] : -1;
}

// The lowest session index of s's ring.
int MenorDelAnillo(int s)
{
    // Sessions are linked in rings through Siguiente; the walk starts at s's successor.
    int m = s;
    int x = Sesiones[s].Siguiente;
    // Ends back at s, at a link outside 0..UltimaSesion, or after MaxSesiones steps, so a chain
    // that never returns to s cannot loop; e.g. the ring 7 → 3 → 9 → 7 gives 3.
    for (int vueltas = 0; x != s && x >= 0 && x <= UltimaSesion && vueltas < MaxSesiones; ++vueltas) {
        m = std::min(m, x);
        x = Sesiones[x].Siguiente;
    }
    return m;
}

} // namespace

// --- Geometry ----------------------------------------------------------------------------------

void TMarcoSoluc::DimensionarRejilla(RejillaDibujo *rejilla, TConfHorario *conf)
{
    // With either pointer null nothing changes, not even NumHorasVista or the row and column
    // counts.
    if (!rejilla || !conf) return;
    const QFont fuente = FuenteQt(conf->FuenteTextos);
    rejilla->setFont(fuente);
    // NumHorasVista is the divisor the painting, mouse and key code use to split an all-entities
    // column into day and hour.
    NumHorasVista = HorasVista(*conf).Cuantas();
    const bool todos = rejilla == DrawGridProfes || rejilla == DrawGridGrupos || rejilla == DrawGridAulas;
    if (todos) {
        // e.g. 5 days of 6 hours give 31 columns, column 0 holding the entities' names.
        ColumnasRejilla = NumHorasVista * NumDias + 1;
        // One row per entry of filas_, under the header row.
        FilasRejilla = static_cast<int>(filas_.size()) + 1;
    } else {
        ColumnasRejilla = NumDias + 1;
        FilasRejilla = NumHorasVista + 1;
    }
    rejilla->SetColCount(ColumnasRejilla);
    rejilla->SetRowCount(FilasRejilla);
    const int ancho = conf->AnchoCelda + 20 ? conf->AnchoCelda + 20 : 100;
    // Every data column gets the same width; column 0's 50 is provisional and replaced at the end.
    rejilla->SetColWidth(0, 50);
    for (int c = 1; c < ColumnasRejilla; ++c) rejilla->SetColWidth(c, ancho);
    // The header's height from the font's pixel height, at 96 pixels per inch.
    const int alto = (fuente.pointSize() * 96 + 36) / 72;
    // A font sized in pixels has no point size (pointSize() is not positive) and uses the metrics'
    // height; e.g. 9 points give alto (864 + 36) / 72 = 12 and h = 12 * 96 / 72 = 16.
    const int h = (fuente.pointSize() > 0 ? (alto * 96) / 72 : QFontMetrics(fuente).height());
    AltoCabecera = h;
    rejilla->SetRowHeight(0, h);
    // Room for NumLineas lines of AltoLinea, doubled with half hours so each half gets them all;
    // e.g. 14 * 3 * 2 = 84.
    const int altoFila = conf->AltoLinea * conf->NumLineas * (UsarMediasHoras ? 2 : 1);
    for (int r = 1; r < FilasRejilla; ++r) rejilla->SetRowHeight(r, altoFila);
    if (todos) {
        // Teachers' row headers show NOMBRE, the other tables' ABREV (see PintarCelda), hence the
        // wider column for teachers.
        rejilla->SetColWidth(0, rejilla == DrawGridProfes ? 10 * h : 4 * h);
    } else {
        const QFontMetrics fm(fuente);
        int mayor = 10;
        // Only the even rows of FilasHoras, the labels of each hour's first half, are measured;
        // column 0 fits the widest plus 10, and is never under 20.
        for (int k = 1; k <= NumHoras && 2 * (k - 1) < NumFilasHoras; ++k)
            mayor = std::max(mayor, fm.horizontalAdvance(DeCp1252(FilasHoras[2 * (k - 1)].Texto)));
        rejilla->SetColWidth(0, 10 + mayor);
    }
}

// --- Painting ----------------------------------------------------------------------------------

int TMarcoSoluc::EntidadDeFila(int fila) const
{
    // In a single-entity view every row belongs to RecursoActual.
    if (!VistaTodos(TipoVistaActual)) return RecursoActual;
    // Row 0 and rows past filas_ give -1; row r is filas_[r - 1].
    if (fila < 1 || fila > static_cast<int>(filas_.size())) return -1;
    return filas_[fila - 1];
}

bool TMarcoSoluc::EntidadValida(int e) const { return e >= 0 && e < CuentaRecursos(Recursos); }

// The marks are cached for one entity of one table and recomputed only when either changes, so a
// row of cells costs one MarcasEntidad; the returned buffer is overwritten on the next change.
const char *TMarcoSoluc::MarcasDe(int entidad)
{
    if (marcasRecursos_ != Recursos || marcasEntidad_ != entidad) {
        MarcasEntidad(marcas_, Recursos[entidad]);
        marcasRecursos_ = Recursos;
        marcasEntidad_ = entidad;
    }
    return marcas_;
}

// Buckets the free texts by their start cell so TextoEnCelda scans one cell's texts instead of all
// MaxTextosLibres; texts whose Inicio lies outside the week are left out.
void TMarcoSoluc::IndexarTextos()
{
    textosCelda_.assign(NumCeldasSemana, {});
    for (int n = 0; n < MaxTextosLibres; ++n) {
        const int c = TextosLibres[n].Inicio;
        if (c >= 0 && c < NumCeldasSemana) textosCelda_[c].push_back(n);
    }
    indiceTextos_ = true;
}

// BuscarTextoEnCelda, answered from the index while a repaint runs.
int TMarcoSoluc::TextoEnCelda(int dia, int franja, int entidad) const
{
    const int celda = CeldaSemana(dia, franja);
    // Without the index, or for a cell outside the week, the answer comes from the full search.
    if (!indiceTextos_ || celda < 0 || celda >= NumCeldasSemana)
        return BuscarTextoEnCelda(dia, franja, Recursos, entidad);
    if (!EntidadValida(entidad)) return -1;
    const int id = Recursos[entidad].ID;
    for (int n : textosCelda_[celda]) {
        const TTextoLibre &t = TextosLibres[n];
        // The owner field follows the table shown; any table other than Profes and Grupos is read
        // as rooms.
        const int dueno = Recursos == Profes ? t.Profe : Recursos == Grupos ? t.Grupo : t.Aula;
        // The first matching text in index order is the one reported.
        if (dueno == id) return n;
    }
    return -1;
}

void TMarcoSoluc::DrawGridDrawCell(QPainter &canvas, int columna, int fila, const QRect &rect)
{
    PintarCelda(canvas, columna, fila, rect);
}

// Fills the half and leaves the pen set for the text drawn after it; a free half is white with
// black text.
void TMarcoSoluc::FondoMitad(QPainter &canvas, const QRect &r, int s, int dia, int franja, bool superior)
{
    QColor fondo = Qt::white, texto = Qt::black;
    if (s >= 0) {
        fondo = ColorOcupada;
        const TSesion &x = Sesiones[s];
        if (x.Marcas & 1) fondo = superior ? ColorFija : ColorFijaAbajo;
        if (x.Marcas & 2) {
            fondo = ColorMarcada;
            texto = Qt::white;
        }
        const TConfHorario &c = *ConfActiva;
        // Black with white text wins over every other colour when the selected session has a line
        // below NINGUNO and this half shows the same content as the selected cell, rooms left
        // aside.
        if (c.SesionSel >= 0 && c.SesionSel <= UltimaSesion && Sesiones[c.SesionSel].Linea < NINGUNO &&
            CeldasIgualesSinAula(s, c.SesionSel, CeldaSemana(dia, franja), CeldaSemana(c.DiaSel, c.FranjaSel),
                                 Recursos, c.RecursoSel)) {
            fondo = Qt::black;
            texto = Qt::white;
        }
    }
    canvas.fillRect(r, fondo);
    canvas.setPen(texto);
}

// Turns a grid position into a day and a half-hour slot s (always the hour's first half) and
// paints the header, the one or two halves, the cut line and the focus.
void TMarcoSoluc::PintarCelda(QPainter &canvas, int columna, int fila, QRect rect)
{
    const int n = CuentaRecursos(Recursos);
    if (!ConfActiva || n <= 0) return;
    const TConfHorario &conf = *ConfActiva;
    const bool todos = VistaTodos(TipoVistaActual);
    const int desde = HorasVista(conf).desde;
    const int nh = std::max(1, NumHorasVista);
    int dia, s;
    if (todos) {
        // Columns run hour after hour within each day; e.g. nh 6, desde 2, column 9: day 8 / 6 =
        // 1, slot 2 * (8 % 6 + 2 - 1) = 6.
        dia = columna >= 1 ? (columna - 1) / nh : 0;
        s = columna >= 1 ? 2 * ((columna - 1) % nh + desde - 1) : 0;
    } else {
        dia = columna - 1;
        // Row 1 is hour desde; e.g. desde 2, row 3: s = 2 * (2 + 3 - 2) = 6.
        s = 2 * (desde + fila - 2);
    }
    const int entidad = fila >= 1 ? EntidadDeFila(fila) : -1;
    // A data row without a valid entity stays unpainted.
    if (fila >= 1 && !EntidadValida(entidad)) return;

    const int izq = rect.left(), arriba = rect.top();
    const int der = rect.left() + rect.width(), abajo = rect.top() + rect.height();
    if (columna == 0 || fila == 0) {
        canvas.fillRect(rect, ColorCabecera);
        canvas.setPen(Qt::black);
        std::string texto;
        if (columna == 0 && fila >= 1) {
            // Column 0 shows the hour's label in a single-entity view and the entity's name in an
            // all-entities view.
            if (!todos) texto = s < NumFilasHoras ? FilasHoras[s].Texto : "";
            else texto = Recursos == Profes ? Recursos[entidad].NOMBRE : Recursos[entidad].ABREV;
        } else if (fila == 0 && columna >= 1) {
            if (!todos) texto = columna - 1 < 7 ? NombresDias[columna - 1] : "";
            else texto = std::string(dia < 7 ? NombresDias[dia] : "") + "-" + (s < NumFilasHoras ? FilasHoras[s].Texto : "");
        }
        if (!texto.empty()) Escribir(canvas, izq + 5, arriba, der, abajo, texto);
        return;
    }
    // Both s and s + 1 are read below, so the hour's second half must exist too.
    if (dia < 0 || dia >= NumDias || s < 0 || s + 1 >= 2 * NumHoras) return;

    const int *oc = Recursos[entidad].Ocupacion;
    // The entity's whole day, 40 slots, is copied into OcupacionDia, -1 past 2 * NumHoras or
    // without an array; PintarContenido and TCeldaTexto read it.
    for (int k = 0; k < 40; ++k) OcupacionDia[k] = oc && k < 2 * NumHoras ? oc[CeldaSemana(dia, k)] : -1;
    const int a = TextoEnCelda(dia, s, entidad);
    const int b = TextoEnCelda(dia, s + 1, entidad);
    // With half hours each half gets NumLineas lines; e.g. NumLineas 3 gives l 6, 3 above and 3
    // below.
    if (UsarMediasHoras) {
        const int l = conf.NumLineas * 2;
        LineasArriba = (l + 1) / 2;
        LineasAbajo = l - LineasArriba;
    } else {
        LineasArriba = conf.NumLineas;
        LineasAbajo = 0;
    }
    // medio is where the lower half starts, after the upper half's lines.
    const int medio = arriba + conf.AltoLinea * LineasArriba;
    QRect celda = rect;
    QRect superior = UsarMediasHoras ? QRect(izq, arriba, der - izq, medio - arriba) : rect;

    // Upper half, or the whole cell.
    const int sa = OcupacionDia[s];
    FondoMitad(canvas, superior, sa, dia, s, true);
    const int d = UsarMediasHoras ? 1 : 2;
    // A half joins the one above when joining is allowed, in a single-entity view, for an occupied
    // slot past the range's first hour, with no free text and the same content as the previous
    // half (or hour); it then grows a pixel over the grid line and gets only the marks.
    if (!conf.TodasLasCeldas && !todos && sa >= 0 && s >= 2 * desde && a == -1 &&
        CeldasIguales(sa, OcupacionDia[s - d], CeldaSemana(dia, s), CeldaSemana(dia, s - d), Recursos, entidad)) {
        superior.setTop(superior.top() - 1);
        celda.setTop(celda.top() - 1);
        canvas.save();
        canvas.setPen(ColorUnion);
        canvas.drawLine(izq, superior.top(), der - 1, superior.top());
        canvas.restore();
        // MitadSuperior is read by PintarTextoSesion into TCeldaTexto.
        MitadSuperior = 1;
        PintarTextoSesion(canvas, superior, -1, dia, s, 0, fila - 1);
    } else {
        PintarContenido(canvas, celda, celda.top(), s, a, LineasArriba, dia, fila, entidad, true);
    }

    // Lower half, with half hours.
    if (UsarMediasHoras) {
        QRect inferior(izq, medio, der - izq, abajo - medio);
        const int sb = OcupacionDia[s + 1];
        FondoMitad(canvas, inferior, sb, dia, s + 1, false);
        // The lower half joins its own upper half, in both kinds of view.
        if (!conf.TodasLasCeldas && sb >= 0 && b == -1 &&
            CeldasIguales(sb, sa, CeldaSemana(dia, s + 1), CeldaSemana(dia, s), Recursos, entidad)) {
            inferior.setTop(inferior.top() - 1);
            canvas.save();
            canvas.setPen(ColorUnion);
            canvas.drawLine(izq, inferior.top(), der - 1, inferior.top());
            canvas.restore();
            MitadSuperior = 0;
            PintarTextoSesion(canvas, inferior, -1, dia, s + 1, 0, fila - 1);
        } else {
            canvas.save();
            canvas.setPen(ColorMitades);
            canvas.drawLine(izq, medio, der - 1, medio);
            canvas.restore();
            // The lower half's content starts at medio with LineasAbajo lines.
            PintarContenido(canvas, celda, medio, s + 1, b, LineasAbajo, dia, fila, entidad, false);
        }
    }

    // Cut lines after the cell's hour.
    if (conf.DibujarLineas) {
        // Cortes holds up to six hours after which a line is drawn; s + 2 == 2 * Cortes[k] means
        // this is that hour, e.g. Cortes 3 and s 4; vertical in an all-entities view because hours
        // run across.
        for (int k = 0; k < 6; ++k) {
            if (Cortes[k] <= 0 || s + 2 != 2 * Cortes[k]) continue;
            canvas.save();
            canvas.setPen(Qt::black);
            if (todos) canvas.drawLine(der, celda.top() - 1, der, abajo + 1);
            else canvas.drawLine(izq - 1, abajo, der + 1, abajo);
            canvas.restore();
            break;
        }
    }

    // Focus on the selected cell.
    if (conf.DiaSel == dia && conf.FranjaSel == s && (!todos || conf.RecursoSel == entidad)) {
        QRect foco = celda;
        if (UsarMediasHoras) {
            if (conf.MitadSel == 1) foco = QRect(izq, medio, der - izq, abajo - medio);
            else foco = QRect(izq, celda.top(), der - izq, medio - celda.top());
        }
        foco.adjust(2, 2, -2, -2);
        canvas.save();
        // A dotted XOR rectangle, 2 pixels in, stays visible on any background.
        canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white);
        pen.setStyle(Qt::DotLine);
        canvas.setPen(pen);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(foco.adjusted(0, 0, -1, -1));
        canvas.restore();
    }
}

// Paints one half from top down: a free text when the slot has no session, else the ring's
// sessions that start in this slot, then a permutation digit.
void TMarcoSoluc::PintarContenido(QPainter &canvas, const QRect &celda, int top, int franja, int texto,
                                  int lineas, int dia, int fila, int entidad, bool superior)
{
    const TConfHorario &conf = *ConfActiva;
    const int izq = celda.left(), der = celda.left() + celda.width(), abajo = celda.top() + celda.height();
    const int s = OcupacionDia[franja];
    MitadSuperior = superior ? 1 : 0;
    // A free text is only shown where no session sits, up to `lineas` and 5 lines, indented 20
    // above and 10 below; strnlen allows lines that fill their array.
    if (s < 0 && texto >= 0) {
        const TTextoLibre *t = TextoLibre(texto);
        const int x = izq + (superior ? 20 : 10);
        canvas.save();
        canvas.setBackgroundMode(Qt::OpaqueMode);
        canvas.setBackground(Qt::white);
        canvas.setPen(Qt::black);
        for (int i = 0; t && i < lineas && i < 5; ++i) {
            if (!t->Texto[i][0]) continue;
            Escribir(canvas, x, top + conf.AltoLinea * i, der, abajo,
                     std::string(t->Texto[i], strnlen(t->Texto[i], sizeof t->Texto[i])));
        }
        canvas.restore();
        return;
    }
    QRect linea(izq, top, der - izq, conf.AltoLinea);
    int escritas = 0;
    int m = -1;
    if (s >= 0 && s <= UltimaSesion) {
        // Starting from the ring's lowest index gives the same order whatever session occupies the
        // slot; the upper half lists only sessions with a real line.
        m = MenorDelAnillo(s);
        const int celdaSemana = CeldaSemana(dia, franja);
        int x = m;
        int vueltas = 0;
        do {
            const TSesion &mx = Sesiones[x];
            if ((!superior || LineaReal(mx)) && mx.Inicio == celdaSemana) {
                const int r = PintarTextoSesion(canvas, linea, x, dia, franja, escritas, fila - 1);
                if (r == -2) break;
                if (r == 1) {
                    linea.translate(0, conf.AltoLinea);
                    ++escritas;
                }
            }
            x = mx.Siguiente;
        } while (x != m && x >= 0 && x <= UltimaSesion && escritas < lineas && ++vueltas < MaxSesiones);
    }
    // With no line written the cell's marks are still drawn, through a call without a session.
    if (escritas == 0)
        PintarTextoSesion(canvas, QRect(izq, top, der - izq, conf.AltoLinea), -1, dia, franja, 0, fila - 1);
    if (m < 0) return;
    RevisarListaPermutar();
    // The first ListaPermutar entry, 1 to 9, that lies in this ring puts its digit white on black
    // at the half's top-left.
    for (int j = 1; j <= 9; ++j) {
        const int p = ListaPermutar[j].Sesion;
        if (p < 0 || !MismoAnillo(m, p)) continue;
        canvas.save();
        canvas.setBackgroundMode(Qt::OpaqueMode);
        canvas.setBackground(Qt::black);
        canvas.setPen(Qt::white);
        const QString digito = QString::number(j);
        canvas.drawText(QPoint(izq + 1, top + canvas.fontMetrics().ascent()), digito);
        canvas.restore();
        break;
    }
}

// Returns 1 for a line written, -1 for a session outside the view (its line stays free) and -2 to
// stop: later lines of an accumulated teacher, an invalid entity, or no session.
int TMarcoSoluc::PintarTextoSesion(QPainter &canvas, QRect rect, int sesion, int dia, int franja,
                                   int linea, int fila)
{
    const TConfHorario &conf = *ConfActiva;
    if (Recursos == Profes && conf.AcumularGrupos && linea > 0) return -2;
    // fila here is an index into filas_, one below the grid row.
    const int entidad = VistaTodos(TipoVistaActual)
                            ? (fila >= 0 && fila < static_cast<int>(filas_.size()) ? filas_[fila] : -1)
                            : RecursoActual;
    if (!EntidadValida(entidad)) return -2;
    // The cell's mark character comes from the cached marks of the entity.
    const char marca = MarcasDe(entidad)[CeldaSemana(dia, franja) % NumCeldasSemana];

    TCeldaTexto c;
    c.recursos = Recursos;
    c.entidad = entidad;
    c.dia = dia;
    c.franja = franja;
    c.linea = linea;
    c.mitadSuperior = MitadSuperior != 0;
    c.acumularGrupos = conf.AcumularGrupos != 0;
    c.ocupacionDia = OcupacionDia;
    c.marca = marca;

    const int izq = rect.left(), arriba = rect.top(), der = rect.left() + rect.width();
    // Element rectangles start 20 pixels in, past the two colour bars, and end no later than 2
    // pixels before the right edge; negative sizes become 0.
    auto rectElemento = [&](int j) {
        const TRectCelda &e = conf.RectElemento[j];
        const int l = izq + 20 + e.left;
        const int t = arriba + e.top;
        const int r = std::min(l + AnchoRect(e), der - 2);
        return QRect(l, t, std::max(0, r - l), std::max(0, AltoRect(e)));
    };
    auto codigo = [&](int j) {
        return std::string(conf.CodigoElemento[j], strnlen(conf.CodigoElemento[j], sizeof conf.CodigoElemento[j]));
    };

    if (sesion < 0) {
        for (int j = 0; j < 10; ++j) {
            const std::string cod = codigo(j);
            if (linea != 0 || strcasecmp(cod.c_str(), "Pref") != 0) continue;
            const QRect r = rectElemento(j);
            canvas.setFont(FuenteQt(conf.FuenteElemento[j]));
            canvas.setPen(Qt::black);
            canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString(QLatin1Char(marca)));
        }
        return -2;
    }
    if (!SesionDeLaVista(sesion, TipoVistaActual, Recursos, entidad)) return -1;

    const TSesion &x = Sesiones[sesion];
    // Two 10-pixel bars from the two connection block indices, taken from the assignment line when
    // the session has a real one; indices must lie in 1..MaxConex - 1.
    if (conf.VerEnColor) {
        const TLineaAsig *l = LineaReal(x) ? &LineasAsig[x.Linea] : nullptr;
        const int flex = l ? l->NCONFLEX : x.NCONFLEX, con = l ? l->NCON : x.NCON;
        const int altura = rect.height();
        if (flex != NINGUNO && flex > 0 && flex < MaxConex && BloquesConex)
            canvas.fillRect(QRect(izq, arriba, 10, altura), ColorWindows(BloquesConex[flex].COLORFONDO));
        if (con != NINGUNO && con > 0 && con < MaxConex && BloquesConex)
            canvas.fillRect(QRect(izq + 10, arriba, 10, altura), ColorWindows(BloquesConex[con].COLORFONDO));
    }
    // Codes shorter than 2 characters and empty texts are skipped; with colour on, the subject's
    // colours replace white and black.
    for (int j = 0; j < 10; ++j) {
        const std::string cod = codigo(j);
        if (cod.size() < 2) continue;
        const std::string texto = TextoElemento(cod, sesion, c);
        if (texto.empty()) continue;
        QColor fondo = Qt::white, color = Qt::black;
        if (conf.VerEnColor && x.NomAsig >= 0 && x.NomAsig < MaxNomAsig && x.NomAsig < NumNomAsig) {
            fondo = ColorWindows(NomAsigs[x.NomAsig].COLORFONDO);
            color = ColorWindows(NomAsigs[x.NomAsig].COLORFUENT);
        }
        const QRect r = rectElemento(j);
        canvas.setFont(FuenteQt(conf.FuenteElemento[j]));
        canvas.fillRect(r, fondo);
        canvas.setPen(color);
        canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, DeCp1252(texto));
    }
    return 1;
}

// --- The cell under the mouse and the current cell --------------------------------------------

bool TMarcoSoluc::CeldaEnRaton(RejillaDibujo *rejilla, TConfHorario *conf, int x, int y)
{
    if (!rejilla || !conf) return false;
    int columna, fila;
    if (!rejilla->MouseToCell(QPoint(x, y), columna, fila)) return false;
    const QRect r = rejilla->CellRect(columna, fila);
    const QRect clip = rejilla->ClipRect();
    // A cell reaching the clip's right edge or passing its bottom counts as not wholly visible.
    if (r.isEmpty() || r.left() + r.width() >= clip.left() + clip.width() ||
        r.top() + r.height() > clip.top() + clip.height())
        return false;
    // A press on a header row or column counts as the first data row or column.
    columna = std::max(1, columna);
    fila = std::max(1, fila);
    const int c = columna - 1, f = fila - 1;
    const int desde = HorasVista(*conf).desde;
    const int nh = std::max(1, NumHorasVista);
    const int n = CuentaRecursos(Recursos);
    if (VistaTodos(TipoVistaActual)) {
        if (f >= static_cast<int>(filas_.size())) return false;
        // Same split as PintarCelda; e.g. nh 6, desde 2, c 8 give day 1, slot 6.
        conf->DiaSel = c / nh;
        conf->FranjaSel = 2 * (c % nh + desde - 1);
        int e = filas_[f];
        // An entity past the table is moved to its last one.
        if (e >= n) e = n - 1;
        conf->RecursoSel = RecursoActual = e;
    } else {
        conf->DiaSel = c;
        conf->FranjaSel = 2 * (f + desde - 1);
        conf->RecursoSel = RecursoActual;
    }
    if (RecursoActual < 0 || RecursoActual >= n) return false;
    // The lower half is chosen when y is below the cell's middle, with or without half hours.
    conf->MitadSel = y > r.top() + r.height() / 2 ? 1 : 0;
    conf->SesionSel = SesionEn(Recursos, conf->RecursoSel,
                               conf->DiaSel * NumHoras * 2 + conf->FranjaSel + conf->MitadSel);
    return true;
}

// Reads the grid's Col and Row, not the mouse, and gives the slot with MitadSel's half.
bool TMarcoSoluc::CeldaActual(int &dia, int &franja, int &entidad)
{
    if (!PaginaHorario() || !RejillaActiva || !ConfActiva) return false;
    const int col = RejillaActiva->Col(), row = RejillaActiva->Row();
    const THorasVista horas = HorasVista(*ConfActiva);
    const int desde = horas.desde, hasta = horas.hasta;
    const int nh = std::max(1, NumHorasVista);
    int hora;
    if (VistaTodos(TipoVistaActual)) {
        dia = (col - 1) / nh;
        hora = (col - 1) % nh + desde - 1;
        entidad = EntidadDeFila(row);
    } else {
        dia = col - 1;
        // Row 1 is hour desde - 1 counted from 0.
        hora = row + desde - 2;
        entidad = RecursoActual;
    }
    if (!EntidadValida(entidad) || Recursos[entidad].ID == NINGUNO) return false;
    // The hour must lie in the view's range, desde - 1 to hasta - 1 counted from 0.
    if (hora < desde - 1 || hora > hasta - 1 || dia < 0 || dia >= NumDias) return false;
    // e.g. hour 3 with MitadSel 1 gives slot 7.
    franja = 2 * hora + (UsarMediasHoras ? ConfActiva->MitadSel : 0);
    return true;
}

// --- Mouse --------------------------------------------------------------------------------------

void TMarcoSoluc::DrawGridMouseDown(Qt::MouseButton boton, const QPoint &p)
{
    if (boton == Qt::RightButton) {
        // The menu acts on the cell under the mouse; no drag starts.
        EstadoArrastre = 0;
        if (CeldaEnRaton(RejillaActiva, ConfActiva, p.x(), p.y())) RefrescarMarcoSoluc();
        if (RejillaActiva) PopupMenuSol->popup(RejillaActiva->viewport()->mapToGlobal(p));
        return;
    }
    // -1 is the state after a handled double click: this press is swallowed and the state reset.
    if (EstadoArrastre == -1) {
        EstadoArrastre = 0;
        return;
    }
    if (!CeldaEnRaton(RejillaActiva, ConfActiva, p.x(), p.y())) {
        EstadoArrastre = 0;
        return;
    }
    // The frame is refreshed before the origin is read from the grid's current position.
    RefrescarMarcoSoluc();
    TOrigenArrastre o;
    if (!CeldaActual(o.DiaOrigen, o.FranjaOrigen, o.EntidadOrigen)) return;
    o.SesionOrigen = SesionEn(Recursos, o.EntidadOrigen, CeldaSemana(o.DiaOrigen, o.FranjaOrigen));
    o.TextoOrigen = BuscarTextoEnCelda(o.DiaOrigen, o.FranjaOrigen, Recursos, o.EntidadOrigen);
    // The override cursor is pushed once, guarded by cursorArrastre_, so repeated presses do not
    // stack it.
    if (!cursorArrastre_) {
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        cursorArrastre_ = true;
    }
    // 1 marks a drag under way for the release.
    EstadoArrastre = 1;
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    // The session panel, when present, is told the origin cell.
    if (TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr) {
        info->Recursos = Recursos;
        info->RecursoActual = o.EntidadOrigen;
        info->Dia = o.DiaOrigen;
        info->MediaHora = o.FranjaOrigen;
    }
    OrigenArrastre = o;
    SincronizarInfoSesion(o.SesionOrigen, o.TextoOrigen);
}

// --- Keys ---------------------------------------------------------------------------------------

void TMarcoSoluc::DrawGridKeyDown(QKeyEvent *evento)
{
    // The menu key opens the cell popup at the current cell's centre, or at the viewport's origin
    // when the cell has no rectangle.
    if (evento->key() == Qt::Key_Menu && RejillaActiva) {
        const QRect r = RejillaActiva->CellRect(RejillaActiva->Col(), RejillaActiva->Row());
        PopupMenuSol->popup(RejillaActiva->viewport()->mapToGlobal(r.isEmpty() ? QPoint() : r.center()));
        RejillaActiva->OmitirMovimiento();
        return;
    }
    if (!UsarMediasHoras || !ConfActiva || !RejillaActiva) return;
    int &mitad = ConfActiva->MitadSel;
    // Up in the lower half calls OmitirMovimiento and selects the upper half; from the upper half
    // the move goes ahead and the half becomes the lower one. Down is the mirror case.
    if (evento->key() == Qt::Key_Up) {
        if (mitad == 1) RejillaActiva->OmitirMovimiento();
        mitad = mitad == 1 ? 0 : 1;
    } else if (evento->key() == Qt::Key_Down) {
        if (mitad == 0) RejillaActiva->OmitirMovimiento();
        mitad = mitad == 0 ? 1 : 0;
    }
}

// After any key the selection is rebuilt from the grid's position, as CeldaEnRaton does from the
// mouse, keeping MitadSel's half.
void TMarcoSoluc::DrawGridKeyUp(QKeyEvent *)
{
    if (!RejillaActiva || !ConfActiva) return;
    TConfHorario &conf = *ConfActiva;
    const int columna = std::max(1, RejillaActiva->Col()), fila = std::max(1, RejillaActiva->Row());
    const int c = columna - 1;
    const int desde = HorasVista(conf).desde;
    const int nh = std::max(1, NumHorasVista);
    if (VistaTodos(TipoVistaActual)) {
        // Rows past filas_ leave the selection unchanged.
        if (fila - 1 >= static_cast<int>(filas_.size())) return;
        conf.DiaSel = c / nh;
        conf.FranjaSel = 2 * (c % nh + desde - 1);
        conf.RecursoSel = RecursoActual = filas_[fila - 1];
    } else {
        conf.DiaSel = c;
        conf.FranjaSel = 2 * (desde + fila - 2);
        conf.RecursoSel = RecursoActual;
    }
    if (!EntidadValida(RecursoActual) || Recursos[RecursoActual].ID == NINGUNO) return;
    // The slot with its half, used for the free text and the session panel.
    const int franja = conf.FranjaSel + (UsarMediasHoras ? conf.MitadSel : 0);
    conf.SesionSel = SesionEn(Recursos, conf.RecursoSel, conf.DiaSel * NumHoras * 2 + conf.FranjaSel + conf.MitadSel);
    // The frame is refreshed before the panel is told the new cell.
    RefrescarMarcoSoluc();
    const int texto = BuscarTextoEnCelda(conf.DiaSel, franja, Recursos, conf.RecursoSel);
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    if (TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr) {
        info->Recursos = Recursos;
        info->RecursoActual = conf.RecursoSel;
        info->Dia = conf.DiaSel;
        info->MediaHora = franja;
    }
    SincronizarInfoSesion(conf.SesionSel, texto);
}
