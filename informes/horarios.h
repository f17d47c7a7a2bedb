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

// The page set-up of a timetable print from the selection: the page prints as wide and as long
// as the selection's width and height (already turned for the orientation), with its margins,
// on the custom paper size, and lying when the orientation is 1.
void PaginaHorarios(ConfPagina &pagina, const TSeleccionImpresion &sel);
