#pragma once
// Teachers and rooms added in blocks: a scratch copy of the working table (proftemp.dbf or
// aulatemp.dbf) that the dialog edits, numbered blocks of new rows appended to it, and the
// write-back into the working table on OK. The dialogs of intercambio/gui only map their
// widgets onto these steps.
//
// The tables are the caller's (the data module's TablaProf/TablaAula and TablaProfTemp/
// TablaAulaTemp): the scratch table is opened when closed and left open; the working table is
// searched and written through cursors of our own in the same folder, indexed on ABREV. Errors
// of the table layer (ErrorBaseDatos) pass through.

#include <string>

class TTabla;

enum class TipoAnadir { Profes, Aulas };

// The values a block's new rows take besides their numbered abbreviation and name.
struct ValoresBloque {
    int cuenta = 5;                 // rows in the block; below 1 adds nothing
    std::string prefijoAbrev;       // the abbreviation is this + the number as "%02d"
    std::string prefijoNombre;      // the name is this + " " + the number
    std::string departEdificio;     // teachers: department; rooms: building (first character)
    int maxAlum = 40;               // rooms only
};

// Before the dialog shows: a working table whose only row has an empty NOMBRE and ABREV loses that row;
// the scratch table is emptied and receives a copy of every working row in N order, up to the
// engine's capacity (ID not copied).
void PrepararTablaTemp(TipoAnadir tipo, TTabla &trabajo, TTabla &temp);

// Appends `v.cuenta` rows to the scratch table, each with the lowest number whose abbreviation
// neither the working table nor the scratch table holds, and posts each. Teachers with a blank
// department take "-".
void AnadirBloque(TipoAnadir tipo, const ValoresBloque &v, TTabla &temp);

// The values a row the user opens in the scratch grid starts with: those a new record takes on
// its own page (the general parameters' day limits, a free week, "-" as a teacher's department,
// no pupils' limit for a room). The dialogs run it as the scratch table's new-record handler.
void ValoresFilaNueva(TipoAnadir tipo, TTabla &temp);

// Writes every scratch row into the working table (a teacher with a blank department takes "-"):
// a row whose ABREV is there overwrites it, the others are appended with N := (rows + 1) x 10 and a free engine slot as ID, distinct for any
// number of rows. A row with neither abbreviation nor name is not written; one without a name
// takes its abbreviation as name. When a row has a name and no abbreviation, or the new rows do
// not fit (the working table's or the engine array's capacity), says so and writes nothing: 0,
// the scratch table on the row without abbreviation. 1 when written.
int EscribirTablaTemp(TipoAnadir tipo, TTabla &temp);

// Teachers: when Depart.dbf (`depart`, open, index DEP) lacks the department `dep` ("-" for a
// blank text, as a teacher without a department has), a row with DEP := it is appended and posted.
void AnadirDepartamentoSiFalta(TTabla &depart, const std::string &dep);
