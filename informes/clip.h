#pragma once
// The clipboard copy of timetables, built without a window: the selection the dialog gathers,
// the text of one cell for one text line, and the two copies (one timetable per block, or every
// timetable of a kind on one row per line). The text is cp1252, cells separated by tabs, rows
// ended by a line feed alone; it grows as needed, so no selection is ever cut short.

#include "motor/modelo.h"
#include "principal/config.h"

#include <string>
#include <string_view>

// What the copy reads of the solution frame: the kind of view (1 one teacher, 2 one group, 3 one
// room, 4 to 6 all of them), the entity current when the copy starts and the view's settings.
struct TVistaClip {
    int TipoVista = 0;
    int RecursoActual = -1;
    const TConfHorario *Conf = nullptr;
};

// The copy selection, as the dialog leaves it.
struct TSeleccionClip {
    bool SoloActual = false;
    int Desde = 0, Hasta = 0;        // ordinal numbers of the range; used when both are above 0
    std::string Abreviaturas;        // as typed: "A,B"
    std::string Departamento;        // as typed; limits teacher views only
    bool Identificador = false, Dias = false, Horas = false;
    bool Marcas = true;              // "DINICIO" and "DFIN" rows (one-timetable copy)
};

// The entity array of a kind of view (Profes, Grupos or Aulas); null for any other kind.
TRecurso *RecursosDeVista(int tipoVista);

// The whole number at the start of a text, after optional blanks and a sign; 0 when there is
// none. Held within the range of int.
int NumeroInicial(std::string_view texto);

// The text of session `sesion` in the cell (day, half-hour row s) of `entidad`'s timetable for
// text line `linea`: each element of the layout cut and padded to its width and followed by the
// separator, the last separator replaced by the terminator. Returns 1 with the text in `destino`,
// -1 when the session's ring has no member of the entity for that line, -2 when the session is
// -1 or the line is not the first of a teacher cell with accumulated groups.
int TextoCeldaClip(int tipoVista, const TConfHorario &conf, int entidad, int sesion,
                   std::string &destino, char terminador, std::string_view separador, int linea,
                   int s, int dia);

// The two copies. Empty when the view has no current entity. The result is whole whatever its
// size.
std::string TextoHorariosClip(const TVistaClip &vista, const TSeleccionClip &sel);
std::string TextoListaHorariosClip(const TVistaClip &vista, const TSeleccionClip &sel);
