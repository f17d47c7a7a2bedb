#pragma once
// One command that moves several rings at once (the permutation and the exchanges of bands and
// teachers), as one manual operation in the move journal. The rings concerned are taken out
// first; then each ring is checked with the manual-placement check on the solution the rings
// before it left, the rings in its way are taken out and it is put. A ring the command has put
// carries the checks' scratch bit, so a later ring of the same command can never displace it:
// it blocks instead. After the last ring the report is shown when there is something to report,
// and on a blocking problem, a ring the timetable refused or "No poner" the whole command is
// undone from the journal: every ring, flag, chosen teacher and room, teacher and counter is as
// it was before the command.
//
// Typical use:
//   int r;
//   {
//       TCambioMultiple cambio;
//       for (...) cambio.Sacar(s);
//       for (...) if (!cambio.Poner(s, base)) break;
//       r = cambio.Terminar();
//   }
//   if (r == 6) LanzarGeneracion(ModoGeneracion::PonerDesplazadas);
// The run is launched after the object is gone: it replaces the solution the journal describes.

#include "soluciones/diario.h"
#include "soluciones/informe.h"

class TCambioMultiple {
public:
    // Opens the operation and clears the scratch bit of every session.
    TCambioMultiple();
    // Clears the scratch bits left by the command.
    ~TCambioMultiple();
    TCambioMultiple(const TCambioMultiple &) = delete;
    TCambioMultiple &operator=(const TCambioMultiple &) = delete;

    // Takes the ring of s out of the timetable (nothing for an unplaced ring).
    void Sacar(int s);
    // Checks putting the ring of s at base cell `base` (its report lines appended); unless that
    // blocks, takes out the rings in its way and puts it. false when the check blocked or the
    // timetable refused the ring: the command is then blocked and nothing more is put.
    bool Poner(int s, int base);
    // Only the check of the ring of s at `base`, lines appended to the report (a check reported
    // after a block, nothing put).
    void Comprobar(int s, int base);

    // Ends the command: on a block the line "SImposibleCambios" is appended; the report is shown
    // when it holds a warning or a block. Answers 1 "Poner" (also when nothing was reported) or 6
    // "Poner desplazadas" with the moves kept, or 2 with everything undone (a block or "No
    // poner"). The caller launches the run for 6 once this object is gone.
    int Terminar();

    bool Bloqueado() const { return bloqueante_ != 0; }
    TInformeColocacion &Informe() { return informe_; }

private:
    TOperacionManual operacion_;
    std::size_t marca_;
    TInformeColocacion informe_;
    int bloqueante_ = 0, avisos_ = 0;
};
