#pragma once
// The exchange of a department with the departments tool, through four dBASE tables in the
// working departments folder (Departamentos under CarpetaTrabajo): Depart.dbf (the department
// and the shape of the week), Profe.dbf (its teachers and their week marks), asigdepart.dbf (its
// marked lines) and AsigDeProf.dbf (one row per teacher and marked line). The export writes them
// afresh and copies the folder to one the user chooses; the import copies them back and merges
// the teachers' group counts into the department's lines and their week marks into the teachers.
//
// The import checks both tables it merges whole before it merges anything: a table that does not
// open, lacks a field the merge reads or holds a value it cannot read is refused with its table,
// row and field named, and neither the data set nor the working departments folder changes.
//
// Copies never touch a file onto itself (the folders are compared as the filesystem resolves
// them) and write each file through a temporary renamed over the target, so a failure leaves the
// destination file as it was. Values read from the tool are checked before they are merged.


#include "principal/revisiontablas.h"

#include <string>
#include <vector>

class TTabla;

// <CarpetaTrabajo>/Departamentos.
std::string CarpetaDepartamentos();

// Whether two paths name one folder: links, "..", "." and trailing separators resolved.
bool MismaCarpeta(const std::string &a, const std::string &b);

// Export steps 2 to 6: creates the working departments folder when missing and writes the four
// tables afresh (each deleted first, index files included): the department `dep`, its teachers
// (the rows of `profList` whose DEPART is `dep`, in its order) with their week marks as the
// teacher array holds them, and the rows of `asigDepart` with MARCA set, in its order and under
// its filter; subject texts from `nomAsgList` by ABREV. The cursors go back to the rows they were
// on. Throws ErrorBaseDatos when a table cannot be written.
void EscribirTablasDepart(const std::string &dep, TTabla &asigDepart, TTabla &profList, TTabla &nomAsgList);

// Copies every file of `origen` into `destino` under its lower-case name, replacing a file of
// that name; with `soloTablas` only names ending ".dbf" or ".mdx". Returns the name of the first
// file that could not be copied (nothing more is copied then), empty when all were.
std::string CopiarArchivosDepart(const std::string &origen, const std::string &destino, bool soloTablas);

// The files of `destino` that a copy of `origen` by CopiarArchivosDepart would replace (every
// file it holds under a name of `origen` in any letter case; a folder of such a name is none),
// as paths under their own names, in order.
std::vector<std::string> ArchivosReemplazadosDepart(const std::string &origen, const std::string &destino);

// Whether the folder holds the tool's tables an import reads (AsigDeProf.dbf, and with
// `conProfe` Profe.dbf too), without regard to letter case.
bool HayTablasDepart(const std::string &carpeta, bool conProfe);

// The import's check of the tables the merge reads in `carpeta`, each one that exists there:
// AsigDeProf.dbf (PROF, ASIG, NIVEL, CURSO; PROF at most the 4 characters of a teacher slot;
// NGRUPOSPROF a whole number) and Profe.dbf (ABREV, DEPART, CUAD1, CUAD2). Reads only.
FalloImportacion ComprobarTablasDepart(const std::string &carpeta);

// A week mark of the tool that the import could not take: the teacher's abbreviation, the week
// cell (cell = day x NumHoras x 2 + half hour) and the character found there.
struct MarcaNoTomada {
    std::string profe;
    int celda;
    char marca;
};

// Import steps 5 and 6 behind the check: both tables of the working departments folder are
// checked first, and a fault is returned (nothing merged) or both merges run. `cuenta` gets what
// they matched, `noTomadas` the week marks left out.
FalloImportacion FundirTablasDepart(const std::string &dep, TTabla &asigDepart, int &cuenta,
                                    std::vector<MarcaNoTomada> *noTomadas = nullptr);

// Import step 5: the group counts of AsigDeProf.dbf (working departments folder) merged into the
// marked lines of `dep` in `asigDepart` (every line it shows): a teacher already on the line gets
// the new count, a new one the first empty teacher slot. A row without a teacher, with a count
// of 0 or one outside 0..99 changes nothing. Each changed line is posted and stored into its slot
// at once. Returns how many lines matched a row.
int FundirGruposDepart(const std::string &dep, TTabla &asigDepart);

// Import step 6: the week marks (CUAD1, CUAD2) of the Profe.dbf rows of `dep` written into the
// teachers of the working teachers table with the same abbreviation, each posted and stored into
// its slot at once. A mark typed in upper case is taken as its lower-case mark; a cell holding
// any other character than ". p x z o a d" keeps the teacher's own mark, and is added to
// `noTomadas` when it lies in the week in use. Returns how many teachers matched.
int FundirMarcasDepart(const std::string &dep, std::vector<MarcaNoTomada> *noTomadas = nullptr);

// The marks left out, one line each ("<teacher> (Día: d, Hora: h): '<mark>'"), at most `maximo`
// lines and then one that counts the rest (cp1252).
std::string TextoMarcasNoTomadas(const std::vector<MarcaNoTomada> &noTomadas, std::size_t maximo);
