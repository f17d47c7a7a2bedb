#pragma once
// The table of change combinations: the ways the advanced engine finds of placing one ring, each
// with the rings it moves, and (row CombManual) the moves of a manual placement. The table lives
// for the whole program; AplicarCombinacion (anillos.h) applies a row.

// One move of a ring. Unused entries are (-1, -1, -1).
struct TMovimiento {
    int SesionMovida;   // a session of the moved ring; 20000 for a free text (manual row only)
    int Destino;        // start cell where the ring goes; -1 when it is taken out
    int Origen;         // start cell the ring leaves; -1 when it was not placed
};

constexpr int MaxMovimientos = 200;

// One combination with its valuation over the whole timetable; lower ValTotal is better.
struct TCombinacion {
    TMovimiento Movimientos[MaxMovimientos];
    int NumMovimientos;
    float ValHuecos;      // teachers' gaps, in hours
    float ValPrefer;      // class hours in cells marked 'p', 'x' or 'z' for the teacher
    float ValProhib;      // class hours in cells marked 'x' or 'z' for the teacher
    float ValEspeciales;  // special conditions broken by teachers
    float ValMinSes;      // teachers who can no longer reach their fewest hours per day
    float ValPonder;      // sessions breaking the high-weighting rule
    float ValAlter;       // alternation shortfall
    float ValTotal;       // weighted total
};

constexpr int CombManual = 200;          // scratch row, and the row of a manual placement
constexpr int NumFilasCombinacion = CombManual + 1;

extern TCombinacion Combinaciones[NumFilasCombinacion];
extern int NumCombinaciones;             // rows in use from row 0, at most 200
extern int CombinacionActual;            // the row the dialog of proposed changes shows

// Empties rows 0..200, or only row CombManual when modo is 1: every move (-1, -1, -1), no moves,
// every valuation 0. NumCombinaciones becomes 0 in both modes.
void LimpiarCombinaciones(int modo);
