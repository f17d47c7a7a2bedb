#pragma once
// What a solution frame's report commands need of the report side, which lies above it: the cell
// layout dialog and the two clipboard copies of its timetables. The report side installs them
// while it lives (Instalada<InformesMarco>); without them ConfigurarCelda only sizes the grid
// again and the copies do nothing.

#include "plataforma/servicio.h"

class TMarcoSoluc;

class InformesMarco {
public:
    virtual ~InformesMarco() = default;
    // The cell layout dialog on the settings of the view the frame shows.
    virtual void ConfigurarCelda(TMarcoSoluc &marco) = 0;
    // The timetable shown, or every timetable of its kind, to the clipboard.
    virtual void CopiarHorariosClip(TMarcoSoluc &marco) = 0;
    virtual void CopiarListaHorariosClip(TMarcoSoluc &marco) = 0;
};
