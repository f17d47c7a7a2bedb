#pragma once
// The rules of live editing that need no window: the default session split of a line, the copy
// of a renamed subject name, teacher, group or room into the records that point at it, the list
// of a teacher's subjects, the line number a group, teacher or room abbreviation stands for, the
// filters the data frame puts on its session lines and lookups, and the data source that lets a
// handler hear a table as a grid does.
//
// Filters are clauses (CondicionFiltro): an abbreviation, level or course holding a quote filters
// exactly, never breaks an expression.

#include "motor/busquedas.h"
#include "plataforma/tabla.h"

#include <functional>
#include <string>
#include <vector>

struct TRecurso;

// --- Default split -----------------------------------------------------------------------------

// The default SESI text for weekly hours NHORAS: sessions of one hour up to 14 hours, of two
// hours up to 28, the half hours left over on the last one; empty from 28½ hours on. A lone half
// hour gives "0½", the form the check of session lines accepts.
std::string SesionesPorDefecto(const std::string &nhoras);

// --- Propagation of a changed record -----------------------------------------------------------

// What a propagation rewrote.
struct Propagacion {
    bool lineas = false;     // some subject line
    bool asigProf = false;   // some slot or subject of the subjects of teachers
};

enum class TipoRecurso { Prof, Grup, Aula };

// The record number of prof.dbf, grup.DBF and aula.DBF last handled by the data frame's live
// editing; -1 at start, kept for the whole run (across reloads and data sets).
extern int UltimoRegistroProf, UltimoRegistroGrup, UltimoRegistroAula;

// The abbreviation of subject name `id` (5 bytes, NUL included) copied into every subject line
// and every subjects-of-teachers line whose subject index is `id`. Activity texts stay as they are.
Propagacion PropagarNomAsg(int id);
// The abbreviation of teacher, group or room `id` copied into every subject line that refers to
// that slot and, for a teacher, into every subjects-of-teachers slot PR1..PR10 that does.
Propagacion PropagarRecurso(TipoRecurso tipo, int id);

// --- Subjects of a teacher ---------------------------------------------------------------------

// One item per subjects-of-teachers slot whose teacher text is `abrev` (array order, then slot
// order): "%d grups de %s niv %s cur %s (%2.1f h)" with the slot's groups, the line's subject,
// level and course and the hours of those groups. Texts are cp1252; the decimal point is '.'.
// An empty abbreviation has no slots.
std::vector<std::string> ListaAsigProfesor(const std::string &abrev);

// --- Lookups -----------------------------------------------------------------------------------

// The field PR1..PR10 that the teacher lookup of the subjects-of-teachers grid edits in grid
// column `columna` (the indicator column is 0; PR1 is column 5, PRk column 2k + 3); "" elsewhere.
std::string CampoProfesColumna(int columna);

// The session lines of one group, teacher or room (`campo` GRUP, PROF or AULA) by the current
// abbreviation of `maestra`; by "####" (no line) when `maestra` has no records.
std::vector<CondicionFiltro> FiltroLineasDe(const char *campo, TTabla &maestra);
// The session lines of connection `abrev` (its three-digit text): NCONFLEX for a flexible one,
// else NCON.
std::vector<CondicionFiltro> FiltroLineasConexion(const std::string &abrev);
// Subject names marked as activities.
std::vector<CondicionFiltro> FiltroActividades();
// Catalogue subjects of one level and course.
std::vector<CondicionFiltro> FiltroCatalogo(const std::string &nivel, const std::string &curso);

// Whether some subject line has subject name `id` as its activity.
bool ActividadUsada(int id);

// --- Data source --------------------------------------------------------------------------------

// A data source: a link on a table that hears what a grid hears and calls `AlCambiar` with the
// field written (null for a move, a reload of the row, a post or another view). Silent while the
// table's controls are disabled, as the grids are. Lets go of the table when either goes.
class FuenteDatos {
public:
    FuenteDatos() = default;
    ~FuenteDatos() { Desenlazar(); }
    FuenteDatos(const FuenteDatos &) = delete;
    FuenteDatos &operator=(const FuenteDatos &) = delete;

    void Enlazar(TTabla *tabla, std::function<void(TCampo *)> alCambiar);
    void Desenlazar();
    TTabla *DataSet() const { return tabla_; }

private:
    TTabla *tabla_ = nullptr;
    int enlace_ = 0;
    std::function<void(TCampo *)> alCambiar_;
};
