#pragma once
// Fixture for the connection grid tests: an empty data set with one subject "MAT", one group
// "1A", teachers P0..P9 and rooms R0..R9, whole hours, a week of 5 days of 6 hours (30 columns),
// no connection redistributed and the analysis counters at 0. Lines are added with LineaConex.

#include "comun/escuela.h"

#include <vector>

struct TCeldaConex;

class PruebaConex : public PruebaMotor {
protected:
    void SetUp() override;

    // A line of teacher P<profe> and room R<aula> (-1: none) whose connected-session pattern is
    // sesicon, in plain connection ncon and flexible connection nconflex at level nivel.
    static int LineaConex(int profe, int aula, const char *sesicon, short ncon,
                          short nconflex = NINGUNO, short nivel = NINGUNO);
    // Cell (fila, columna) of connection n.
    static const TCeldaConex &C(int n, int fila, int columna);
    // The line IDs of row fila of connection n, column by column (-1 for an empty cell).
    static std::vector<int> FilaLineas(int n, int fila);
    // The group numbers of the extra row (255 where none).
    static std::vector<int> GruposColumnas(int n);
};
