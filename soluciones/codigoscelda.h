#pragma once
// The element codes of a timetable cell's layout, shared by the screen's grids, the printed
// timetables, the clipboard copy and the cell layout editor: the twenty codes with their number
// (the editor's tag), the editor's button and captions, and how each reader looks a code up.
// Also the measures of a layout every reader needs: the width of an element's rectangle, the
// hours a view shows and the marks of an entity's week. Texts are cp1252.

#include "motor/modelo.h"
#include "principal/config.h"

#include <string_view>

// Code numbers, in the order of the editor's buttons; 0 is no element.
enum NumeroCodigo {
    CodNinguno = 0,
    CodPref, CodAs4, CodAs8, CodAs40, CodPr4, CodPr40, CodDep, CodGr, CodTur, CodNiv,
    CodCur, CodGru, CodAu4, CodAu40, CodEdif, CodCon, CodHora, CodDura, CodNAI, CodDG
};
constexpr int NumCodigosElemento = 20;
constexpr int MaxElementosCelda = 10;

struct TCodigoElemento {
    int Numero;
    const char *Codigo;         // as stored in CodigoElemento
    const char *Boton;          // the editor's button (object name)
    const char *TituloBoton;    // the button's caption
    const char *TituloMuestra;  // the caption of a placed sample element
};

// The twenty codes; entry i has number i + 1.
extern const TCodigoElemento CodigosElemento[NumCodigosElemento];

// The entry of a code number 1 to 20, else null.
const TCodigoElemento *CodigoElementoDe(int numero);

// The number of a code written exactly as in the table (the editor's reading); 0 otherwise.
int NumeroCodigoExacto(std::string_view codigo);
// The number of a code compared without regard to case (the readers' reading); 0 for a slot
// with fewer than two characters or an unknown code.
int NumeroCodigoSinCaso(std::string_view codigo);

// The text of a 5-byte code slot (it may lack its terminator).
std::string_view TextoCodigo(const char (&slot)[5]);
// A slot holds an element when its code has at least two characters.
inline bool SlotEnUso(const char (&slot)[5]) { return TextoCodigo(slot).size() >= 2; }

// The width of a layout rectangle, right minus left.
inline int AnchoRect(const TRectCelda &r) { return r.right - r.left; }
// The height of a layout rectangle, bottom minus top.
inline int AltoRect(const TRectCelda &r) { return r.bottom - r.top; }
// A layout rectangle held inside a line band of a cell `ancho` x `alto` pixels: moved in whole
// where it fits, cut to the band where it is larger. An element dragged out of the sample cell
// so prints in its own cell, never in the next day's or hour's column.
TRectCelda RectEnCelda(const TRectCelda &r, int ancho, int alto);

// The hours (1-based, both included) a view shows: its first and last hour held to 1..NumHoras;
// a first hour after the last is read as the whole day.
struct THorasVista {
    int desde = 1, hasta = 1;
    int Cuantas() const { return hasta - desde + 1; }
};
THorasVista HorasVista(const TConfHorario &c);

// The marks of an entity's week (NumCeldasSemana characters, no terminator): the day entries of
// its condition codes over '.', and its own week marks wherever those left '.'.
void MarcasEntidad(char *marcas, const TRecurso &entidad);
