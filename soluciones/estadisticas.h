#pragma once
// The figures of one timetable (placed, unplaced, gaps, permanence in the school) and the two
// teacher reports built from the teachers' occupancy: the summary infoprof and the free hours
// profdisp. Counts are half-hour cells of the week; the rows write hours.

#include "motor/modelo.h"

#include <array>
#include <string>

class TTabla;

// The statistics of slot i of Grupos, Profes or Aulas, in half-hour cells. An empty slot (ID
// NINGUNO, or a slot beyond the array's count) returns at once and leaves the four outputs as
// they were; otherwise all four are set. Gaps and permanence are counted per part of the day
// (the cuts split each day). Unplaced is the class time of the slot less the placed cells, never
// below 0; for another array it stays 0.
void EstadisticasHorario(const TRecurso *recursos, int i, int &permanencia, int &huecos,
                         int &sinPoner, int &puestas);

// The class load of teacher i on day d: the half-hour cells occupied by a session that is not
// of type 'G'.
int CargaDiaProfe(int i, int d);

// The summary row of teacher i (slot i of Profes, in use).
struct TFilaInfoProf {
    int NUM = 0;
    std::string PROF, NOMPROF;
    double PUESTAS = 0, SINPONER = 0, HUECOS = 0, PERMANEN = 0, HDISPEXT = 0;
    std::string MAXMIN;   // translated "Si"/"No" of the daily maximum, " / ", of the minimum
};
TFilaInfoProf FilaInfoProf(int i);

// Whether teacher i is free in both halves of hour k of day d (the profdisp "D").
bool HoraLibreProfe(int i, int d, int k);
// The profdisp field of day d and hour k (from 0): the day's letter and the hour from 1 ("L1").
std::string CampoProfDisp(int d, int k);

// Appends and posts the row of teacher i to infoprof or profdisp.
void AnadirFilaInfoProf(TTabla &tabla, int i);
void AnadirFilaProfDisp(TTabla &tabla, int i);
