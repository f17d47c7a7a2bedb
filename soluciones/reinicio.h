#pragma once
// The reset of the solution views' state: what the manual operations keep between commands (the
// move journal, the permutation list, the session or free text to put, the
// described session, the placement block), and the engine's placement state the views read (the
// table of proposed changes and the row shown, the lines displaced by a manual placement). Whoever replaces the solution in memory (a new data
// set, a file read, a new or merged solution) calls it, since that state describes the solution
// it replaced; the test fixtures call it before each test.
void ReiniciarSoluciones();

// ReiniciarSoluciones, and what the program keeps for its whole run, across data sets: the swap
// dialog's last values (DatosIntercambio), the report sort key of the last title click
// (ClaveOrdenInforme) and the rows of the all-entities view established last (FilasVista, which
// every view refills when it is established). Only the test fixtures call it.
void ReiniciarTodoSoluciones();
