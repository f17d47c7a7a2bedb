#pragma once
// The description of the session or free text being put (DescSesionEditada), and the finds that
// choose the session to put from typed fields or by likeness.

#include <cstdint>

struct TSesion;

// Texts are cp1252, NUL-terminated within their width.
struct TDescSesionEditada {
    char Asig[10];
    char Prof[10];
    char Grup[10];
    char Aula[10];
    char Duracion[10];
    char Tipo[10];
    char Posicion[40];
    char ProfIndet[10];
    char PatronAula[10];
    std::int32_t CeldaPosicion;   // start cell of what is described, -1 when unplaced or none
};

extern TDescSesionEditada DescSesionEditada;

// Makes session n SesionAPoner and describes it into DescSesionEditada, status panel 2 and
// LSesEditada; a negative n or a session without a subject line empties the description.
void DescribirSesion(int n);
// Makes a copy of free text n TextoAPoner (SesionAPoner -1) and describes its position; an index
// outside the table empties the position and leaves what is being put as it was.
void DescribirTexto(int n);

// Resolves the search fields Asig, Grup, Prof and Aula into IDs (NINGUNO for an empty field,
// INDETERMINADO for a pattern that fits some record): 0 when all resolve, 1 after a stop box
// naming the first field that does not.
int ComprobarCamposEditada(int &asig, int &grup, int &prof, int &aula);
// The next session from start (cyclically) matching the search fields, preferring unplaced ones
// when start is 0; it becomes SesionAPoner. -1 when none (after a message) or a field is refused.
int BuscarSesionPorCampos(int start);
// The next session after n (cyclically, n last) with n's subject, group and teacher that is the
// first unit of its ring; it becomes SesionAPoner. -1 when none; n when n < 0.
int SiguienteSesionIgual(int n);

// The half-hour cells of one unit of session s as its ring was laid: its own length when that is
// one or two cells, else the week's unit. The two differ from a change of the half-hours option
// until the sessions are rebuilt from the data, and a length read in the week's unit then counts
// every lesson twice, or half.
int CeldasUnidadSesion(const TSesion &s);
