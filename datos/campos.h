#pragma once
// Names of the fields that only the departments' exchange tables have (Depart.dbf, asigdepart.dbf
// and AsigDeProf.dbf in the departments' folder; datos/intercambiodepart builds their schemas).
// Their other fields share the working tables' names (principal/campos.h).

#include "principal/campos.h"

#include <string>

namespace campo {

inline constexpr char NDIAS[] = "NDIAS";
inline constexpr char USARMH[] = "USARMH";
inline constexpr char ASIGTEXT[] = "ASIGTEXT";
inline constexpr char THORASPROF[] = "THORASPROF";
// A dBASE field name keeps ten characters: NGRUPOSUSADOS and NGRUPOSPROF are stored cut.
inline constexpr char NGRUPOSUSADOS[] = "NGRUPOSUSA";
inline constexpr char NGRUPOSPROF[] = "NGRUPOSPRO";
// Depart.dbf's texts of the hours 1..20: HORA1 .. HORA20.
inline std::string HORAn(int n) { return "HORA" + std::to_string(n); }

} // namespace campo
