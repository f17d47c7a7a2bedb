#pragma once
// The export of the data set and its timetable, in two forms: the folder Export under
// CarpetaTrabajo (copies of the working tables of subject names, teachers, groups, rooms and
// subject lines, and the solution table holding one row per session), and the interchange
// tables that a converter carries into a school-management system (the solution table SOLUC,
// the catalogues AsigNomt, GRUPOST, proft and AULAT and the day and hour rows DiasHorast).
//
// Nothing of the data set or the solution changes. A solution table is written whole through a
// temporary file renamed over the target, so a failed write leaves the old one. The catalogues
// and DiasHorast are extended only when their files exist (the converter leaves them); their
// rows are added or updated, never deleted.
//
// Each step stops at the first file it cannot write or read and tells which one (FalloExportacion);
// the files written before it stay written. No message is shown here.
//
// No index file (.mdx) is written or copied: the table layer builds its indexes when a table
// opens, and every .dbf it writes says in its header that it has none. An index file found beside
// a table written here (left by a converter or by another program) no longer matches its rows and
// is removed, so that no reader takes it for the table's.

#include <string>
#include <vector>

// The export folder under CarpetaTrabajo.
inline constexpr char CarpetaExport[] = "Export";

// One row of the solution table: a session with its effective teacher, group and room.
struct FilaSoluc {
    std::string ASIG, PROF, CODGRUPO, TURNO, NIVEL, CURSO, GRUPO, AULA, TAREA;
    int DIA = 0;           // day 1.., 0 when not placed
    double HORA = 0;       // 1, 1.5, 2 ... for the first, second, third half-hour; 0 when not placed
    double SESIONES = 0;   // length in hours
};

// One row per session 0..UltimaSesion that belongs to a subject line, placed or not.
std::vector<FilaSoluc> FilasSoluc();

// Where an export step stopped: the file or folder it could not write or read, and why (cp1252).
struct FalloExportacion {
    std::string archivo;
    std::string motivo;
    bool Hay() const { return !archivo.empty(); }
};

// The message for the user (cp1252), naming the file.
std::string TextoFallo(const FalloExportacion &f);

// Writes the solution table at `ruta` (the working soluc.DBF's layout) holding `filas`, TAREA
// left empty unless `conTarea`.
FalloExportacion EscribirSoluc(const std::string &ruta, const std::vector<FilaSoluc> &filas, bool conTarea);

// The folder Export under CarpetaTrabajo: created when missing; every one of the six working
// tables found in CarpetaTrabajo copied into it, the solution table as "Soluc.dbf" written with
// the sessions, TAREA left empty. All or nothing: a refused export leaves nothing new there.
FalloExportacion ExportarCarpetaPropia();

// The interchange tables in `carpeta`: AsigNomt, GRUPOST, proft and AULAT, when present, get a row
// for every working row whose abbreviation they lack; SOLUC is rewritten with the sessions, TAREA
// included; DiasHorast, when present, gets the fields written here that it lacks (added blank,
// its own fields and rows kept) and its day and hour rows updated or added.
FalloExportacion ExportarIntercambio(const std::string &carpeta);

// The end of an hour row for DiasHorast: its start time `desde` ("H:MM" or "H:MM:SS") plus
// `minutos`, written "H:MM" (the hour without a leading zero), wrapped into the day. False (and
// nothing written) when the start time cannot be read, is 00:00, or the minutes are no number.
bool HoraHasta(const std::string &desde, const std::string &minutos, std::string &hasta);
// A start time read as a time of day, written "HH:MM"; "" when it cannot be read.
std::string HoraDosCifras(const std::string &hora);
