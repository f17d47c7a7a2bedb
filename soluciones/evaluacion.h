#pragma once
// The evaluation of a manual placement, member by member: the practical problems of putting a
// member of a ring (or the free text being put) at a cell, with the rings in the way, and the
// condition code of the marks and conditions it breaks. The manual-placement check turns both
// into report lines. Nothing is changed but the list of rings in the way, the chosen room of the
// ring's members (room choice) and the chosen teacher of '*' members (the engine's choice,
// uncounted); those changes go through the move journal.
//
// The rings-in-the-way list has MaxConflictos (20) entries, filled with -1 by the caller; a ring
// is appended (by its first member in time) into the first -1 entry unless one of its members
// stands among the first 10 entries, and never past the end: a full list counts 20, which the
// check refuses as too many.

struct TSesion;

// Problem flags of EvaluarCeldaSesion (the result is flags x 256 + rings in the way).
enum : int {
    ProblemaYaExiste = 1,         // the same subject already that day for the group (warning)
    ProblemaNoCabe = 2,           // past the day, or no free room for a '*' room (blocking)
    ProblemaFija = 4,             // a fixed ring, or one of this placement, in the way (blocking)
    ProblemaHorasProf = 8,        // the teacher passes his most hours of the day (warning)
    ProblemaCorte = 16,           // the session straddles a cut (warning)
    ProblemaEdificioProf = 32,    // the teacher changes building next to it (warning)
    ProblemaEdificioGrupo = 64,   // the group changes building next to it (warning)
};

// Condition codes; 1 when nothing is broken. The first hit wins: prohibitions, then special
// conditions, then undesired cells.
enum : int {
    CondProhibGrupo = -1, CondProhibProfe = -2, CondProhibAula = -3,
    CondNoDeseGrupo = -4, CondNoDeseProfe = -5, CondNoDeseAula = -6,
    CondProhibAsig = -7, CondNoDeseAsig = -8,
    CondEspGrupo = -10, CondEspProfe = -11, CondEspAula = -12, CondEspAsig = -13,
};

// Member m of the ring being put (a record of Sesiones) with the ring's start cell inicio.
int EvaluarCeldaSesion(TSesion &m, int inicio, int *desplazadas);
// TextoAPoner at celda: the rings in the way, or 1024 when one of them is fixed.
int EvaluarCeldaTexto(int celda, int *desplazadas);

int ComprobarCondicionesSesion(const TSesion &m, int inicio);
int ComprobarCondicionesTexto(int celda);

