#pragma once
// The arithmetic of the all-timetables print, without a window: how the week's cells are cut
// into strips across the page, what each cell column of a strip stands for, the captions above
// it, and which entities a print selection lets through.

#include "informes/papeles.h"
#include "motor/modelo.h"
#include "plataforma/informe.h"
#include "principal/config.h"

#include <string>
#include <string_view>

// The column tables of the report hold one column per cell of the longest week.
constexpr int MaxColumnasHorarios = 140;

struct TTirasHorarios {
    int HoraDesde = 1, HoraHasta = 1;
    int NumHorasVista = 1;
    int CeldasPorFila = 1;   // cell columns per strip, 1..MaxColumnasHorarios
    int NumPasadas = 1;      // strips
};

// Columns `anchoColumna` wide cut into strips across a band `anchoBanda` wide that starts with a
// part `anchoFijo` wide every strip repeats (a name or hour column): as many columns to a strip
// as fit whole, one at least and `maximo` at most, and the strips that takes.
struct TCorteTiras {
    int PorTira = 1;
    int Tiras = 1;
};
TCorteTiras CortarEnTiras(int columnas, double anchoBanda, double anchoFijo, double anchoColumna, int maximo);

// The strips of a week for a band `anchoBanda` wide, a name column `anchoNombres` wide and cell
// columns `anchoColumna` wide (report pixels). The view's hours are held to the day first, and
// the held values are stored back into `conf`. A page too narrow for one column still prints
// one per strip; a page wider than the longest week prints the week in one strip.
TTirasHorarios TirasHorarios(TConfHorario &conf, double anchoBanda, double anchoNombres, double anchoColumna);

// What cell column `columna` of strip `pasada` stands for.
struct TColumnaHorario {
    int Dia = 0;             // may be NumDias or more: a blank column after the week
    int Desplazamiento = 0;  // hour offset within the view's hours
    int Franja = 0;          // first half-hour of the day (row of FilasHoras)
    bool EnSemana() const;
};
TColumnaHorario ColumnaHorario(const TTirasHorarios &t, int pasada, int columna);

// The captions above a column: the day (at a day's first column and at a strip's first), and
// the hour; empty when the column carries none.
struct TTitulosColumna {
    std::string Dia, Hora;
};
TTitulosColumna TitulosColumna(const TTirasHorarios &t, int pasada, int columna);

// Whether the band of an entity prints: `contador` is its 1-based place within the strip. A
// range with both ends above 0 decides alone; otherwise the abbreviation list (case kept), then
// on teacher pages the department (case ignored).
bool EntidadSeleccionada(const TSeleccionImpresion &sel, int contador, const TRecurso &entidad, bool profes);
// The same over an entity's abbreviation and department as its table row holds them.
bool EntidadSeleccionada(const TSeleccionImpresion &sel, int contador, std::string_view abrev,
                         std::string_view depart, bool profes);

// A stored font as the report layer prints it.
FuenteInforme FuenteDeConfig(const TFuenteCfg &f);

// --- What both timetable reports build their cells from -------------------------------------

struct TLineaImpresa;

// A label of a cell on `banda`: not sized to its text, at the given place (report pixels,
// rounded), no frame, left aligned, not wrapped, transparent.
TEtiquetaInforme *CrearEtiquetaCelda(TBanda &banda, const std::string &caption, double left, double top,
                                     double width, double height);
// A rectangle on `banda` with the given brush and pen.
TFiguraInforme *CrearFormaCelda(TBanda &banda, double left, double top, double width, double height, int color,
                                int estiloBrocha, TEstiloPluma pluma);
// Shows what one line of a cell holds: its box (when the line has one) and the labels of layout
// slots 0 to `ultimo` that show a text.
void MostrarLineaImpresa(const TLineaImpresa &l, TFiguraInforme *caja, TEtiquetaInforme *const *etiquetas,
                         int ultimo);

// Walks the ring of session `s` (when s is a session) from s, once around, handing each member
// that starts at `celda` and has a real line to `llenar` (member, line): 1 fills line n and
// moves to the next, -2 ends the walk, -1 passes on. The walk ends too when line `hasta` is
// reached. Gives the next free line (`desde` when none was filled).
template <class F> int LlenarLineasAnillo(int s, int celda, int desde, int hasta, F &&llenar)
{
    int n = desde;
    if (s < 0 || s >= MaxSesiones) return n;
    int m = s;
    for (int pasos = 0; pasos < MaxSesiones; ++pasos) {
        const TSesion &x = Sesiones[m];
        if (x.Linea >= 0 && x.Linea < MaxLineasAsig && x.Inicio == celda) {
            const int r = llenar(m, n);
            if (r == 1) ++n;
            if (r == -2) break;
        }
        m = x.Siguiente;
        if (m == s || n >= hasta || m < 0 || m >= MaxSesiones) break;
    }
    return n;
}

// The page set-up of a timetable print from the selection: the page prints as wide and as long
// as the selection's width and height (already turned for the orientation), with its margins,
// on the custom paper size, and lying when the orientation is 1.
void PaginaHorarios(ConfPagina &pagina, const TSeleccionImpresion &sel);
