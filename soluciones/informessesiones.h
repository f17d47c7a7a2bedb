#pragma once
// The report pages of the solution frames, without a window: the ten report tables of the data
// module by their keys, which sessions each session report lists, the row a session gets, the
// refill of a report table from the solution in memory, the order chosen by a click on a column
// title and the translated titles of the report columns. The frame calls these from its tabs'
// show events and its grids' title events; the list prints read the same tables.
//
// Every function works on the data module's tables (DataMod); without a module, or on a key of
// no report, they do nothing and answer null or false. Texts are cp1252.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TTabla;

// The keys the refills store in the frame's InformeActual, one per report tab. Note that the
// reassigned sessions' key is "libres".
namespace claveinforme {
inline constexpr std::string_view SinColocar = "sincolocar", Colocadas = "colocadas", Fijas = "fijas",
                                  Libres = "libres", Marcadas = "marcadas", NoPref = "nopref",
                                  NoProhib = "noprohib", NoAlter = "noalter", InfoProf = "infoprof",
                                  ProfDisp = "profdisp";
}

// True for the eight keys of the session reports (not infoprof or profdisp).
bool EsInformeSesiones(std::string_view clave);
// The report table of one of the ten keys and its component name ("TablaSinColocar"); null for
// any other key (or without the data module).
TTabla *TablaDeInforme(std::string_view clave);
const char *NombreTablaInforme(std::string_view clave);

// Whether session s passes the rule of the session report (unplaced, placed, fixed, marked,
// reassigned, broken prohibition, broken preference, broken alternation). The walk's own skips
// (empty connection cells, units after the first) are SesionesDeInforme's.
bool SesionEnInforme(std::string_view clave, int s);
// The sessions a refill of the report lists, in order: the first unit of each session of a real
// subject line, from index 0 to UltimaSesion, that passes the rule.
std::vector<int> SesionesDeInforme(std::string_view clave);

// The texts of a session's report row.
struct TFilaInforme {
    std::string ASIG, PROF, PROFR, GRUP, GRUPR, AULA, AULAR, SESION, TIPO, CON, CONFLEX, NIVELCON,
        DIAHORA;
};
TFilaInforme FilaInforme(int s);
// Appends to the key's table, and posts, the row of session s as the c-th written (NUM c + 1,
// POSICION s); nothing for a key that names no session report.
void AnadirFilaInforme(std::string_view clave, int s, int c);

// Empties the key's table (its controls disabled meanwhile), orders it by NUM and writes its rows
// (the sessions of a session report, one row per teacher for infoprof and profdisp); the table
// is left open in NUM order on its first row, and a title click noted on it is forgotten (its
// rows no longer stand in that order). False for a key of no report.
bool RellenarInforme(std::string_view clave);
// A digest of what the reports read from the solution: every session's place, marks, resources
// and reassignments, the free texts' cells and the size of the week. Two equal digests mean the
// reports would be written alike; any edit of the solution changes it.
std::uint64_t HuellaInformes();

// The component name of the data module's report table ordered last by a title click followed by
// the field ("TablaSinColocar" + "ASIG"); a refill of that table clears it.
extern std::string ClaveOrdenInforme;
// Table `t` (a view of the report `clave`, open) ordered by the index of field `campo`. The fields
// of profdisp without an index (the days S and D, the hours from 9 on), a field the table lacks
// and other keys change nothing: false.
bool OrdenarTablaInforme(std::string_view clave, TTabla &t, const std::string &campo);
// A click on the title of field `campo` of the report `clave` in the data module's table: ordered
// as OrdenarTablaInforme, and the click noted in ClaveOrdenInforme.
bool OrdenarInformePorTitulo(std::string_view clave, const std::string &campo);
// Whether the title of field `campo` of the report `clave` is drawn red: the field was clicked
// last, in that report's table, and no refill has put its rows back in NUM order since (compared
// without case).
bool TituloOrdenado(std::string_view clave, std::string_view campo);

// The translated titles of the ten report tables' fields set as their display labels ('~'
// breaks a title in two lines), CONFLEX and NIVELCON hidden without flexible connections, and
// the day-hour fields of profdisp outside the week hidden. Tables that are not open are passed
// over. Their controls are disabled while it runs.
void TitulosInformesTablas();
// The same on table `t`, an open view of the report `clave` (a frame's own cursor on its file).
void TitulosTablaInforme(std::string_view clave, TTabla &t);
// The captions of the three search dialogs of the frame: groups, teachers, rooms.
struct TTitulosBusqueda {
    std::string grupos, profes, aulas;
};
TTitulosBusqueda TitulosBusqueda();
