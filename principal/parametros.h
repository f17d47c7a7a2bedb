#pragma once
// The general parameters of a data set: the shape of its week (days, hours, cuts), the most and
// fewest hours per teacher and day, and seven options. They live in the engine's globals; this
// file holds the rules the parameters dialog applies when it is accepted, and the re-laying of
// every cell-indexed datum when the week changes shape.

// The parameters as the dialog edits them, apart from the globals until they are accepted.
struct TParametrosGenerales {
    int NumDias = 5;
    int NumHoras = 6;
    int Cortes[6] = {};
    int MaxHorasProfDia = 5;
    int MinHorasProfDia = 2;
    int UsarMediasHoras = 0;
    int UsarVistaPrGrAs = 0;
    int UsarProfIndeterminado = 0;
    int UsarAulaIndeterminada = 0;
    int UsarConexFlexibles = 0;
    int UsarMacrosPref = 0;
    int ImpedirCambiarNombres = 0;

    bool operator==(const TParametrosGenerales &) const = default;
};

// The parameters held now by the globals.
TParametrosGenerales ParametrosActuales();

// Every parameter back to its default (5 days of 6 hours, no cuts, most 5 and fewest 2 hours,
// every option off) and the day parts rebuilt; SesionesMitadHora keeps its value.
void PonerParametrosPorDefecto();

// True when no cut that is not 0 follows a cut that is 0.
bool CortesAcumulados(const int Cortes[6]);

// Sessions 0..UltimaSesion that the week of dias x horas takes out: every placed member of a ring
// of which some member stands in a cell that week no longer holds, or would run past the end of
// its day there; every member counts by itself.
int ContarSesionesFueraDeSemana(int dias, int horas);
// Free texts placed in a cell the week of dias x horas no longer holds: the change frees them.
int ContarTextosFueraDeSemana(int dias, int horas);

// Re-lays the data set from the week of NumDias x NumHoras to the week of dias x horas, each
// cell by its day and half-hour position: week marks and occupancy of every group, teacher and
// room slot in use, free-text cells and session start cells. What falls outside the new week is
// dropped ('.' marks and free occupancy for new cells; freed texts and unplaced sessions for the
// cells lost). A ring is kept whole or taken out whole: when some member of it falls outside the
// new week or would run past the end of its day, every member is unplaced and its kept cells
// freed; the occupancy past the new week is emptied. Leaves NumDias and NumHoras as they are; a week outside 1..7 x 1..20 changes nothing.
void RedimensionarSemana(int dias, int horas);

// How the parameters dialog ends: accepted, cancelled, or shown again (the platform's values).
enum : int { ParaGenAceptado = 1, ParaGenCancelado = 2, ParaGenRepetir = 3 };

// Validates and applies what the dialog holds, asking through the message-box seam: cuts not
// accumulated to the left -> shown again, nothing changed; half hours turned off while the data
// use them -> UsarMediasHoras stays 1, cancelled; sessions left outside a smaller week and the
// user does not confirm -> cancelled, nothing changed. Otherwise stores every parameter, re-lays
// the week when its shape changes (the six views then show hours 1..NumHoras), rebuilds the day
// parts, sets DatosModificados when anything changed and, when the width of the week or its unit
// did, lays every connection grid on the new columns as it stood (so the rebuild of the keys that
// RehacerClaves asks for keeps an arrangement and the rings placed from it) and sets
// RehacerClaves; returns ParaGenAceptado.
int AceptarParametrosGenerales(const TParametrosGenerales &p);
