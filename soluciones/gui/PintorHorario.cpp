// The painting of the timetable grids: each cell from the occupancy arrays, and the layout
// elements of each session line.

#include "soluciones/gui/PintorHorario.h"

#include "motor/anillos.h"
#include "motor/regenerar.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {

// The palette: ColorCabecera fills headers, ColorOcupada any occupied half, ColorFija and
// ColorFijaAbajo the upper and lower halves of a session with Marcas & 1, ColorMarcada one with
// Marcas & 2 (under white text), ColorUnion the light line of a join and ColorMitades the line
// between two unjoined halves.
const QColor ColorCabecera(181, 211, 221);
const QColor ColorOcupada(224, 224, 224);
const QColor ColorFija(146, 139, 167);
const QColor ColorFijaAbajo(192, 192, 192);
const QColor ColorMarcada(128, 128, 128);
const QColor ColorUnion(224, 224, 224);
const QColor ColorMitades(192, 192, 192);

// Text at (x, y) as its top-left corner, clipped to the rectangle from there to (derecha, abajo).
void Escribir(QPainter &p, int x, int y, int derecha, int abajo, const std::string &texto)
{
    if (derecha <= x || abajo <= y) return;
    p.drawText(QRect(x, y, derecha - x, abajo - y), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               DeCp1252(texto));
}

// Week cell index: each day holds 2 * NumHoras half-hour slots, so with NumHoras 8, day 2 and slot
// 3 give 2 * 16 + 3 = 35.
int CeldaSemana(int dia, int franja) { return dia * NumHoras * 2 + franja; }

// The lowest session index of s's ring.
int MenorDelAnillo(int s)
{
    int m = s;
    int x = Sesiones[s].Siguiente;
    // The walk ends on returning to s, on an index outside 0..UltimaSesion, or after MaxSesiones
    // steps, so a broken ring cannot loop forever; the minimum seen, s included, is returned.
    for (int vueltas = 0; x != s && x >= 0 && x <= UltimaSesion && vueltas < MaxSesiones; ++vueltas) {
        m = std::min(m, x);
        x = Sesiones[x].Siguiente;
    }
    return m;
}

} // namespace

// Recomputed only when the entity array or the entity differs from the last call; the result
// points into the member marcas_, so a call for another entity overwrites what an earlier caller
// holds.
const char *TPintorHorario::MarcasDe(int entidad)
{
    if (marcasRecursos_ != vista_.Recursos || marcasEntidad_ != entidad) {
        MarcasEntidad(marcas_, vista_.Recursos[entidad]);
        marcasRecursos_ = vista_.Recursos;
        marcasEntidad_ = entidad;
    }
    return marcas_;
}

void TPintorHorario::AntesDePintar()
{
    marcasEntidad_ = -1;
    textosCelda_.assign(NumCeldasSemana, {});
    // Each free-text slot is filed under its start cell, those starting outside the week left out;
    // slots are visited in increasing order, so each cell's list stays in slot order.
    for (int n = 0; n < MaxTextosLibres; ++n) {
        const int c = TextosLibres[n].Inicio;
        if (c >= 0 && c < NumCeldasSemana) textosCelda_[c].push_back(n);
    }
    indiceTextos_ = true;
}

// BuscarTextoEnCelda, answered from the index while a repaint runs.
int TPintorHorario::TextoEnCelda(int dia, int franja, int entidad) const
{
    const int celda = CeldaSemana(dia, franja);
    // Outside a repaint, or for a cell beyond the week, the answer comes from BuscarTextoEnCelda
    // over the arrays.
    if (!indiceTextos_ || celda < 0 || celda >= NumCeldasSemana)
        return BuscarTextoEnCelda(dia, franja, vista_.Recursos, entidad);
    if (!vista_.EntidadValida(entidad)) return -1;
    const int id = vista_.Recursos[entidad].ID;
    for (int n : textosCelda_[celda]) {
        const TTextoLibre &t = TextosLibres[n];
        // The owner field compared with the entity's ID follows the view's array: Profe for
        // teachers, Grupo for groups, Aula otherwise; the first matching slot of the cell wins, -1
        // if none.
        const int dueno = vista_.Recursos == Profes ? t.Profe : vista_.Recursos == Grupos ? t.Grupo : t.Aula;
        if (dueno == id) return n;
    }
    return -1;
}

void TPintorHorario::FondoMitad(QPainter &canvas, const QRect &r, int s, int dia, int franja, bool superior)
{
    QColor fondo = Qt::white, texto = Qt::black;
    if (s >= 0) {
        fondo = ColorOcupada;
        const TSesion &x = Sesiones[s];
        // Each later test overrides the earlier: occupied grey, then fixed (darker above than
        // below), then marked, then the selection's black.
        if (x.Marcas & 1) fondo = superior ? ColorFija : ColorFijaAbajo;
        if (x.Marcas & 2) {
            fondo = ColorMarcada;
            texto = Qt::white;
        }
        const TCeldaElegida &c = vista_.Elegida();
        // A half turns black when the selected session is a valid index whose Linea is below
        // NINGUNO and CeldasIgualesSinAula finds this cell equal to the selected one, so matching
        // cells are highlighted with it.
        if (c.Sesion >= 0 && c.Sesion <= UltimaSesion && Sesiones[c.Sesion].Linea < NINGUNO &&
            CeldasIgualesSinAula(s, c.Sesion, CeldaSemana(dia, franja), CeldaSemana(c.Dia, c.Franja),
                                 vista_.Recursos, c.Recurso)) {
            fondo = Qt::black;
            texto = Qt::white;
        }
    }
    canvas.fillRect(r, fondo);
    canvas.setPen(texto);
}

void TPintorHorario::PintarCelda(QPainter &canvas, int columna, int fila, QRect rect)
{
    const int n = CuentaRecursos(vista_.Recursos);
    if (!vista_.ConfActiva || n <= 0) return;
    const TConfHorario &conf = *vista_.ConfActiva;
    const bool todos = VistaTodos(vista_.TipoVistaActual);
    const int desde = HorasVista(conf).desde;
    const int nh = std::max(1, vista_.NumHorasVista);
    int dia, s;
    // In the all-entities view each column after the first is one hour of one day: with nh 6 and
    // desde 2, column 9 gives dia 8 / 6 = 1 and s = 2 * (8 % 6 + 2 - 1) = 6. In the single view
    // columns are days and row 1 is hour desde, so s is the upper slot of the row's hour.
    if (todos) {
        dia = columna >= 1 ? (columna - 1) / nh : 0;
        s = columna >= 1 ? 2 * ((columna - 1) % nh + desde - 1) : 0;
    } else {
        dia = columna - 1;
        s = 2 * (desde + fila - 2);
    }
    const int entidad = fila >= 1 ? vista_.EntidadDeFila(fila) : -1;
    if (fila >= 1 && !vista_.EntidadValida(entidad)) return;

    const int izq = rect.left(), arriba = rect.top();
    const int der = rect.left() + rect.width(), abajo = rect.top() + rect.height();
    // The first column names the hour (single view) or the entity, NOMBRE for teachers and ABREV
    // otherwise; the first row names the day, or day and hour joined by a dash. The corner only
    // gets the fill.
    if (columna == 0 || fila == 0) {
        canvas.fillRect(rect, ColorCabecera);
        canvas.setPen(Qt::black);
        std::string texto;
        if (columna == 0 && fila >= 1) {
            if (!todos) texto = s < NumFilasHoras ? FilasHoras[s].Texto : "";
            else texto = vista_.Recursos == Profes ? vista_.Recursos[entidad].NOMBRE : vista_.Recursos[entidad].ABREV;
        } else if (fila == 0 && columna >= 1) {
            if (!todos) texto = columna - 1 < 7 ? NombresDias[columna - 1] : "";
            else texto = std::string(dia < 7 ? NombresDias[dia] : "") + "-" + (s < NumFilasHoras ? FilasHoras[s].Texto : "");
        }
        if (!texto.empty()) Escribir(canvas, izq + 5, arriba, der, abajo, texto);
        return;
    }
    if (dia < 0 || dia >= NumDias || s < 0 || s + 1 >= 2 * NumHoras) return;

    const int *oc = vista_.Recursos[entidad].Ocupacion;
    // OcupacionDia takes this day's row of the entity's occupancy, -1 past 2 * NumHoras or without
    // an occupancy array; PintarContenido and PintarTextoSesion read it.
    for (int k = 0; k < 40; ++k) OcupacionDia[k] = oc && k < 2 * NumHoras ? oc[CeldaSemana(dia, k)] : -1;
    const int a = TextoEnCelda(dia, s, entidad);
    const int b = TextoEnCelda(dia, s + 1, entidad);
    // With half hours the NumLineas * 2 lines are split, the upper half taking any odd one:
    // NumLineas 3 gives 3 above and 3 below; without them all lines go to the whole cell.
    if (UsarMediasHoras) {
        const int l = conf.NumLineas * 2;
        LineasArriba = (l + 1) / 2;
        LineasAbajo = l - LineasArriba;
    } else {
        LineasArriba = conf.NumLineas;
        LineasAbajo = 0;
    }
    const int medio = arriba + conf.AltoLinea * LineasArriba;
    QRect celda = rect;
    QRect superior = UsarMediasHoras ? QRect(izq, arriba, der - izq, medio - arriba) : rect;

    // Upper half, or the whole cell.
    const int sa = OcupacionDia[s];
    FondoMitad(canvas, superior, sa, dia, s, true);
    const int d = UsarMediasHoras ? 1 : 2;
    // The upper half joins the one above when joins are allowed, the view is single, the half is
    // occupied, the row is not the first hour shown (s at least 2 * desde), no free text starts
    // here and CeldasIguales matches slot s - d, which is the previous half hour with halves and
    // the same half of the previous hour without; the cell is then raised one pixel, so the focus
    // and cut lines cover the grid line drawn over.
    if (!conf.TodasLasCeldas && !todos && sa >= 0 && s >= 2 * desde && a == -1 &&
        CeldasIguales(sa, OcupacionDia[s - d], CeldaSemana(dia, s), CeldaSemana(dia, s - d), vista_.Recursos, entidad)) {
        celda.setTop(celda.top() - 1);
        PintarUnion(canvas, superior, true, dia, s, fila);
    } else {
        PintarContenido(canvas, celda, celda.top(), s, a, LineasArriba, dia, fila, entidad, true);
    }

    // Lower half, with half hours.
    if (UsarMediasHoras) {
        QRect inferior(izq, medio, der - izq, abajo - medio);
        const int sb = OcupacionDia[s + 1];
        FondoMitad(canvas, inferior, sb, dia, s + 1, false);
        // The lower half joins its own upper half on the same rules, in the all-entities view too;
        // otherwise a ColorMitades line separates the halves before its contents.
        if (!conf.TodasLasCeldas && sb >= 0 && b == -1 &&
            CeldasIguales(sb, sa, CeldaSemana(dia, s + 1), CeldaSemana(dia, s), vista_.Recursos, entidad)) {
            PintarUnion(canvas, inferior, false, dia, s + 1, fila);
        } else {
            canvas.save();
            canvas.setPen(ColorMitades);
            canvas.drawLine(izq, medio, der - 1, medio);
            canvas.restore();
            PintarContenido(canvas, celda, medio, s + 1, b, LineasAbajo, dia, fila, entidad, false);
        }
    }

    // Cut lines after the cell's hour.
    if (conf.DibujarLineas) {
        for (int k = 0; k < 6; ++k) {
            // Cortes holds up to six hour numbers, zero or negative ones unused; the line goes
            // below (single view) or right of (all view) the cell whose 1-based hour matches:
            // Cortes 3 matches s 4, as 4 + 2 = 2 * 3. One line is enough.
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
    const TCeldaElegida &elegida = vista_.Elegida();
    // The focus goes on the selected day and upper slot, in the all view only on the selected
    // entity's row; with half hours it covers the selected half.
    if (elegida.Dia == dia && elegida.Franja == s && (!todos || elegida.Recurso == entidad)) {
        QRect foco = celda;
        if (UsarMediasHoras) {
            if (elegida.Mitad == 1) foco = QRect(izq, medio, der - izq, abajo - medio);
            else foco = QRect(izq, celda.top(), der - izq, medio - celda.top());
        }
        foco.adjust(2, 2, -2, -2);
        canvas.save();
        // XOR with a white pen inverts what lies beneath, so the dotted frame shows on white and
        // black halves alike.
        canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white);
        pen.setStyle(Qt::DotLine);
        canvas.setPen(pen);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(foco.adjusted(0, 0, -1, -1));
        canvas.restore();
    }
}

void TPintorHorario::PintarUnion(QPainter &canvas, QRect mitad, bool superior, int dia, int franja, int fila)
{
    // One pixel up, over the grid line, and a light line in its place.
    mitad.setTop(mitad.top() - 1);
    canvas.save();
    canvas.setPen(ColorUnion);
    canvas.drawLine(mitad.left(), mitad.top(), mitad.left() + mitad.width() - 1, mitad.top());
    canvas.restore();
    // With sesion -1 PintarTextoSesion draws only the marks; fila - 1 is passed because it adds
    // the 1 back to find the entity.
    MitadSuperior = superior ? 1 : 0;
    PintarTextoSesion(canvas, mitad, -1, dia, franja, 0, fila - 1);
}

void TPintorHorario::PintarContenido(QPainter &canvas, const QRect &celda, int top, int franja, int texto,
                                  int lineas, int dia, int fila, int entidad, bool superior)
{
    const TConfHorario &conf = *vista_.ConfActiva;
    const int izq = celda.left(), der = celda.left() + celda.width(), abajo = celda.top() + celda.height();
    const int s = OcupacionDia[franja];
    MitadSuperior = superior ? 1 : 0;
    // An empty slot with a free text shows up to lineas of its lines, at most five, indented 20
    // pixels in the upper half and 10 in the lower, on an opaque white background.
    if (s < 0 && texto >= 0) {
        const TTextoLibre *t = TextoLibre(texto);
        const int x = izq + (superior ? 20 : 10);
        canvas.save();
        canvas.setBackgroundMode(Qt::OpaqueMode);
        canvas.setBackground(Qt::white);
        canvas.setPen(Qt::black);
        // Two pixels below the cell's edge, as the session elements lie: an accent over a
        // capital of the first line is not cut by the line above.
        const int margen = 2;
        for (int i = 0; t && i < lineas && i < 5; ++i) {
            // An empty line is skipped but keeps its place; strnlen keeps a line without
            // terminator inside its array.
            if (!t->Texto[i][0]) continue;
            Escribir(canvas, x, top + margen + conf.AltoLinea * i, der, abajo,
                     std::string(t->Texto[i], strnlen(t->Texto[i], sizeof t->Texto[i])));
        }
        canvas.restore();
        return;
    }
    QRect linea(izq, top, der - izq, conf.AltoLinea);
    int escritas = 0;
    int m = -1;
    // The ring is walked from its lowest index, so its sessions come in the same order whichever
    // member occupies the slot; only those starting in this week cell are written, and in the
    // upper half only those for which LineaReal holds.
    if (s >= 0 && s <= UltimaSesion) {
        m = MenorDelAnillo(s);
        const int celdaSemana = CeldaSemana(dia, franja);
        int x = m;
        int vueltas = 0;
        do {
            const TSesion &mx = Sesiones[x];
            if ((!superior || LineaReal(mx)) && mx.Inicio == celdaSemana) {
                const int r = PintarTextoSesion(canvas, linea, x, dia, franja, escritas, fila - 1);
                // -2 ends the half; -1 leaves the line free for the next session.
                if (r == -2) break;
                if (r == 1) {
                    linea.translate(0, conf.AltoLinea);
                    ++escritas;
                }
            }
            x = mx.Siguiente;
        } while (x != m && x >= 0 && x <= UltimaSesion && escritas < lineas && ++vueltas < MaxSesiones);
    }
    // A half with no line written still shows its marks.
    if (escritas == 0)
        PintarTextoSesion(canvas, QRect(izq, top, der - izq, conf.AltoLinea), -1, dia, franja, 0, fila - 1);
    if (m < 0) return;
    RevisarListaPermutar();
    // The first of permutation slots 1 to 9 whose session shares this slot's ring puts its digit,
    // white on black, at the half's top-left corner.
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

int TPintorHorario::PintarTextoSesion(QPainter &canvas, QRect rect, int sesion, int dia, int franja,
                                   int linea, int fila)
{
    const TConfHorario &conf = *vista_.ConfActiva;
    // With AcumularGrupos a teacher view gets one line per half; later lines stop it.
    if (vista_.Recursos == Profes && conf.AcumularGrupos && linea > 0) return -2;
    const int entidad = vista_.EntidadDeFila(fila + 1);
    if (!vista_.EntidadValida(entidad)) return -2;
    // The modulo keeps the week cell within the marks buffer.
    const char marca = MarcasDe(entidad)[CeldaSemana(dia, franja) % NumCeldasSemana];

    TCeldaTexto c;
    c.recursos = vista_.Recursos;
    c.entidad = entidad;
    c.dia = dia;
    c.franja = franja;
    c.linea = linea;
    c.mitadSuperior = MitadSuperior != 0;
    c.acumularGrupos = conf.AcumularGrupos != 0;
    c.ocupacionDia = OcupacionDia;
    c.marca = marca;

    const int izq = rect.left(), arriba = rect.top(), der = rect.left() + rect.width();
    // Element j's rectangle is relative to the line, 20 pixels in to leave the two colour strips,
    // clipped 2 pixels short of the right edge and never of negative size.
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

    // An empty cell draws, on its first line only, each element whose code is Pref in any case,
    // showing the mark character, then returns -2 so the caller writes no more.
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
    // -1 lets the caller pass over a ring session that is not this entity's without using a line.
    if (!SesionDeLaVista(sesion, vista_.TipoVistaActual, vista_.Recursos, entidad)) return -1;

    const TSesion &x = Sesiones[sesion];
    if (conf.VerEnColor) {
        // The strips take the connection indices of the session's real line when LineaReal holds,
        // else its own: a left 10-pixel strip for NCONFLEX, a right one for NCON, each only for an
        // index within 1..MaxConex-1.
        const TLineaAsig *l = LineaReal(x) ? &LineasAsig[x.Linea] : nullptr;
        const int flex = l ? l->NCONFLEX : x.NCONFLEX, con = l ? l->NCON : x.NCON;
        const int altura = rect.height();
        if (flex != NINGUNO && flex > 0 && flex < MaxConex && BloquesConex)
            canvas.fillRect(QRect(izq, arriba, 10, altura), ColorWindows(BloquesConex[flex].COLORFONDO));
        if (con != NINGUNO && con > 0 && con < MaxConex && BloquesConex)
            canvas.fillRect(QRect(izq + 10, arriba, 10, altura), ColorWindows(BloquesConex[con].COLORFONDO));
    }
    for (int j = 0; j < 10; ++j) {
        const std::string cod = codigo(j);
        // Codes shorter than two characters and elements with empty text are skipped; in colour, a
        // valid subject name's background and font colours replace white and black.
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
