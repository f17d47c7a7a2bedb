#pragma once
// Names of the working tables' fields that code names, as constants: a misspelt name fails to
// build instead of failing when the field is looked up. The schemas that declare the fields are
// built from the same constants (confgen.DBF in motor/recursosgen, Inciden.dbf in
// motor/incidencias, the others in principal/tablastrabajo). The names only the upper layers
// spell are in principal/campos.h (the working tables), datos/campos.h (the departments'
// exchange tables) and intercambio/campos.h (the converters' interchange tables).

namespace campo {

// Keys of the data tables (asig.dbf, grup.DBF, ...): row numbers and slot IDs.
inline constexpr char N[] = "N";
inline constexpr char N2[] = "N2";
inline constexpr char ID[] = "ID";

// confgen.DBF: the generation's weight sets.
inline constexpr char DESCRIP[] = "DESCRIP";
inline constexpr char HUECOS[] = "HUECOS";
inline constexpr char PROHIB[] = "PROHIB";
inline constexpr char PREFER[] = "PREFER";
inline constexpr char ALTER[] = "ALTER";
inline constexpr char PONDER[] = "PONDER";

// Inciden.dbf (and errores.dbf's TEXTO).
inline constexpr char NASIG[] = "NASIG";
inline constexpr char TEXTO[] = "TEXTO";

} // namespace campo
