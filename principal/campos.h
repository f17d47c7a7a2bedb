#pragma once
// Names of the fields of the working tables in CarpetaTrabajo, of the import copy of asig.dbf and
// of the template tables, as constants (motor/campos.h has the names the engine spells too: N,
// N2, ID, DESCRIP, HUECOS, TEXTO). principal/tablastrabajo builds the schemas from them and the
// layers above name fields through them, so a misspelt name fails to build.

#include "motor/campos.h"

#include <string>

namespace campo {

// Nomasg.dbf (subject names), and conex.dbf's colours.
inline constexpr char ABREV[] = "ABREV";
inline constexpr char ABREV8[] = "ABREV8";
inline constexpr char NOMBRE[] = "NOMBRE";
inline constexpr char POND[] = "POND";
inline constexpr char ACTIV[] = "ACTIV";
inline constexpr char COLORFUENT[] = "COLORFUENT";
inline constexpr char COLORFONDO[] = "COLORFONDO";
inline constexpr char ESTILOFOND[] = "ESTILOFOND";

// asig.dbf (subject lines).
inline constexpr char ASIG[] = "ASIG";
inline constexpr char GRUP[] = "GRUP";
inline constexpr char PROF[] = "PROF";
inline constexpr char AULA[] = "AULA";
inline constexpr char NALUM[] = "NALUM";
inline constexpr char NHORAS[] = "NHORAS";
inline constexpr char SESI[] = "SESI";
inline constexpr char TIPO[] = "TIPO";
inline constexpr char NCON[] = "NCON";
inline constexpr char SESICON[] = "SESICON";
inline constexpr char NCONFLEX[] = "NCONFLEX";
inline constexpr char NIVELCON[] = "NIVELCON";
inline constexpr char EDIFICIO[] = "EDIFICIO";
inline constexpr char PREF[] = "PREF";
inline constexpr char PROFN[] = "PROFN";
inline constexpr char GRUPN[] = "GRUPN";
inline constexpr char AULAN[] = "AULAN";
// The import copy of asig.dbf in the folder Import.
inline constexpr char TIPOCON[] = "TIPOCON";

// prof.dbf, grup.DBF and aula.DBF (teachers, groups, rooms).
inline constexpr char MAXHDIA[] = "MAXHDIA";
inline constexpr char MINHDIA[] = "MINHDIA";
inline constexpr char DEPART[] = "DEPART";
inline constexpr char CUAD1[] = "CUAD1";
inline constexpr char CUAD2[] = "CUAD2";
inline constexpr char TURNO[] = "TURNO";
inline constexpr char NIVEL[] = "NIVEL";
inline constexpr char CURSO[] = "CURSO";
inline constexpr char GRUPO[] = "GRUPO";
inline constexpr char MAXALUM[] = "MAXALUM";

// errores.dbf: the data checks' rows (TEXTO too).
inline constexpr char TABLA[] = "TABLA";
inline constexpr char LINEA[] = "LINEA";
inline constexpr char ITEM[] = "ITEM";

// AsigProf.DBF and AsigDepart.DBF: the teacher slots 1..10 (PR1 .. PR10, NGR1 .., GR1 ..).
inline std::string PR(int k) { return "PR" + std::to_string(k); }
inline std::string NGR(int k) { return "NGR" + std::to_string(k); }
inline std::string GR(int k) { return "GR" + std::to_string(k); }

// soluc.DBF (the solution written as a table).
inline constexpr char CODGRUPO[] = "CODGRUPO";
inline constexpr char TAREA[] = "TAREA";
inline constexpr char DIA[] = "DIA";
inline constexpr char HORA[] = "HORA";
inline constexpr char SESIONES[] = "SESIONES";

// The report pages on sessions (SinColoc.DBF, Coloc.DBF, ...).
inline constexpr char POSICION[] = "POSICION";
inline constexpr char NUM[] = "NUM";
inline constexpr char PROFR[] = "PROFR";
inline constexpr char GRUPR[] = "GRUPR";
inline constexpr char AULAR[] = "AULAR";
inline constexpr char SESION[] = "SESION";
inline constexpr char CON[] = "CON";
inline constexpr char CONFLEX[] = "CONFLEX";
inline constexpr char DIAHORA[] = "DIAHORA";

// infoprof.DBF and profdisp.DBF (teachers' figures and free hours).
inline constexpr char NOMPROF[] = "NOMPROF";
inline constexpr char PUESTAS[] = "PUESTAS";
inline constexpr char SINPONER[] = "SINPONER";
inline constexpr char PERMANEN[] = "PERMANEN";
inline constexpr char HDISPEXT[] = "HDISPEXT";
inline constexpr char MAXMIN[] = "MAXMIN";
// profdisp.DBF's one field per day and hour: the day's letter and the hour, "L1" .. "D20".
inline constexpr char LetrasDias[] = "LMXJVSD";
inline std::string DiaHora(int dia, int hora) { return LetrasDias[dia] + std::to_string(hora); }

// Depart.dbf and AsigDepart.DBF (departments).
inline constexpr char DEP[] = "DEP";
inline constexpr char NPROFES[] = "NPROFES";
inline constexpr char THORAS[] = "THORAS";
inline constexpr char CLAVE[] = "CLAVE";
inline constexpr char MARCA[] = "MARCA";
inline constexpr char NGRUPOS[] = "NGRUPOS";
inline constexpr char GRUPOS[] = "GRUPOS";
inline constexpr char PROFINDET[] = "PROFINDET";

// The template tables (NomAsgpl.dbf, NivCurPl.dbf, AsigCurPl.DBF).
inline constexpr char NIVCUR[] = "NIVCUR";
inline constexpr char BLOQUE[] = "BLOQUE";

} // namespace campo
