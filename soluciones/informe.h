#pragma once
// The manual-placement check and its report: what putting SesionAPoner (or the free text
// TextoAPoner) at a cell would cause, line by line: blocking problems, warnings and the rings to
// displace. It also writes the moves of the placement into row CombManual (at most its 200
// moves) so that the changes can be browsed and the displaced sessions placed again by the run
// "PonerDesplazadas". The report is shown through the InformeColocacion seam.

#include <string_view>

// The lines of one report (the list of the dialog "Informe"): at most 100, each a NUL-terminated
// text of at most 99 characters.
struct TInformeColocacion {
    static constexpr int MaxLineas = 100;
    static constexpr int AnchoLinea = 100;
    char LineasInforme[MaxLineas][AnchoLinea] = {};
    int NumLineasInforme = 0;
};

// 1 when the last check found a blocking problem.
extern int ColocacionBloqueada;

// Appends texto, cut to 99 characters, while fewer than 100 lines are held.
void AnadirLineaInforme(TInformeColocacion &informe, std::string_view texto);

// Checks putting SesionAPoner (or TextoAPoner) with its start at celda: lines appended, moves
// appended to row CombManual, the two flags set to 1 when a blocking or a warning line is
// written (never reset), the rings in the way listed in desplazadas (20 entries, -1 filled by
// the caller), ColocacionBloqueada := the blocking flag.
void ComprobarColocacionManual(TInformeColocacion &informe, int celda, int &bloqueante,
                               int &avisos, int *desplazadas);

// SesionesDesplazadas := the subject lines of the sessions row CombManual takes out and no later
// move names again (at most the 200 the run reads); CombinacionActual := CombManual.
void ExtraerDesplazadas(TInformeColocacion &informe);

// Shows the report (the dialog's activation: ExtraerDesplazadas, buttons enabled by
// ColocacionBloqueada and SesionesDesplazadas) and answers its modal result, 1, 2 or 6. Without
// a report installed, says so and answers 2.
int MostrarInforme(TInformeColocacion &informe);
