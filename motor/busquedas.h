#pragma once
// Look-ups by abbreviation over the engine arrays: a group, teacher or room (a pattern with '*'
// names an indeterminate one), a subject name and a subject line. Slots whose ID is NINGUNO
// (holes) are passed over.

#include <string>

struct TRecurso;

// The count of slots BuscarRecurso searches: the caller points it at NumGrupos, NumProfes or
// NumAulas, matching the array it passes.
extern int *PNumRecursos;

// The ID of the first slot other than Excluido (-1 for none) whose ABREV equals Abrev; else
// INDETERMINADO when Abrev, as a pattern, fits the ABREV of some slot (Excluido included); else
// NINGUNO (always for an empty text).
int BuscarRecurso(const TRecurso *Recursos, const char *Abrev, int Excluido);

// The line number N of the group, teacher or room whose abbreviation is exactly `abrev` among
// the `*numRecursos` slots of `recursos` (PNumRecursos is pointed there); NINGUNO when none is
// (an unknown text, a pattern, an empty one).
int NumeroRecurso(const TRecurso *recursos, int *numRecursos, const std::string &abrev);

// The ID of the first subject name other than Excluido whose ABREV equals Abrev, else NINGUNO.
int BuscarNomAsig(const char *Abrev, int Excluido);

// The first subject line whose subject, group and teacher match the abbreviations: a reference
// NINGUNO matches only an empty abbreviation, a concrete one the ABREV of its record, any other
// (INDETERMINADO) every abbreviation. BuscarLineaAsigConex prefers a match whose NCON is Conexion.
// NINGUNO when none matches.
int BuscarLineaAsigConex(const char *Asig, const char *Grup, const char *Prof, short Conexion);
int BuscarLineaAsig(const char *Asig, const char *Grup, const char *Prof);
