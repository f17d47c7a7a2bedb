#pragma once
// What every report of the program shares above the report layer: the header text of the
// reports and the layout run with its translated status text.

#include "plataforma/paginasinforme.h"

#include <string>

class TInforme;

// The one line every timetable and list print shows in its header: the data set's name (without
// folder and extension), empty for a new data set not yet saved. cp1252.
std::string TextoCabeceraInformes();

// Lays the report out once, with the busy cursor, the status text "Preparando el informe..." and
// the meter of the main window (progress seam).
ModeloInforme PrepararInforme(TInforme &informe);
