#pragma once
// The exchanges of the solution, without a window: the sessions that start in one cell, hour
// band or day band with those of another (IntercambiarBandas), and the teacher of the sessions
// of one subject, group and teacher with that of another (IntercambiarProfesores). Both move
// rings as one manual operation (soluciones/cambiomultiple.h): every ring concerned is taken out,
// then each is checked and put on the solution the rings before it left; the report is shown
// when there is something to report, and the whole exchange is carried out or undone.
//
// A ring is moved once, however many of its members fall in a band or match a triple: by its
// member first in time, so the whole ring shifts by that member's offset to its target.
//
// Results: 0 nothing was done (refused before anything was taken out; any message already
// shown), 1 carried out, 6 carried out and the run "PonerDesplazadas" launched, 2 undone.

#include <cstdint>
#include <string_view>

struct TRecurso;

// The dialog's last values, kept until its next use. Days and hours are 0-based, -1 for the
// whole band; the band exchange doubles Hora1 and Hora2 in place into half-hour slots. Texts are
// cp1252 abbreviations or patterns of at most four characters.
struct TDatosIntercambio {
    std::int32_t Dia1 = -1, Hora1 = -1, Dia2 = -1, Hora2 = -1;
    char FiltroProf[5] = "*", FiltroGrupo[5] = "*", FiltroAula[5] = "*";
    char Asig1[5] = "", Grupo1[5] = "", Prof1[5] = "";
    char Asig2[5] = "", Grupo2[5] = "", Prof2[5] = "";
};
extern TDatosIntercambio DatosIntercambio;

// Copies a text into a field of DatosIntercambio, cut to four characters.
void PonerCampoIntercambio(char (&campo)[5], std::string_view texto);

// The band exchange of DatosIntercambio. Its two arguments (the view's array and entity) are not
// read: the sessions are chosen by DatosIntercambio alone. Nothing happens (0, no message) with
// equal sides, a day or hour beyond the week, sides of different kinds or no session in either
// band.
int IntercambiarBandas(TRecurso *recursos, int entidad);

// The checks of the teacher exchange's six texts: "Datos incompletos" for an empty one, "El
// profesor es el mismo." for equal teachers (case-sensitive); false after the message.
bool DatosProfesoresCompletos();

// The teacher exchange of DatosIntercambio's two triples, resolved as the session editor's
// search fields are (an unknown name is refused with its message). The placed sessions of each
// triple get the other triple's teacher in their cell; unplaced ones get it without a check; in
// a ring only the members of the triple change. Carried out, the subject lines of the changed
// sessions take the new teacher, the data and the solution are marked modified and the sessions
// table is refilled from the lines, so that the data frame's next store keeps the exchange.
// "La primera asignatura..." / "La segunda asignatura..." when a triple has no session with that
// teacher as its own (a '*' teacher is no teacher of its own).
int IntercambiarProfesores();
