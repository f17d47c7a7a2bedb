#pragma once
// What every report of the program shares above the report layer: the header text of the
// reports and the layout run with its translated status text.

#include "plataforma/paginasinforme.h"

#include <string>

class TBanda;
class TDatoSistema;
class TEtiquetaInforme;
class TInforme;

// The one line every timetable and list print shows in its header: the data set's name (without
// folder and extension), empty for a new data set not yet saved. cp1252.
std::string TextoCabeceraInformes();

// Lays the report out once, with the busy cursor, the status text "Preparando el informe..." and
// the meter of the main window (progress seam).
ModeloInforme PrepararInforme(TInforme &informe);

// The head of a timetable print's page: an element placed at (left, top), `alto` high.
template <class Elemento> Elemento *EnCabecera(Elemento *e, int left, int top, int alto)
{
    e->Left = left;
    e->Top = top;
    e->Height = alto;
    return e;
}
// The program's name "Seltavio A9" in 8 points, and the page number after "P.: ", as the heads of
// the timetable prints show them, made on `banda` with their component names.
TEtiquetaInforme *EtiquetaPrograma(TBanda &banda, const char *nombre, int left, int top, int alto);
TDatoSistema *NumeroPagina(TBanda &banda, const char *nombre, int left, int top, int alto);
