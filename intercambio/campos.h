#pragma once
// Names of the fields of the interchange tables that the converters write and read (AsigNomt,
// GRUPOST, proft, AULAT, ASIGT, DIASHORAST, TIPGRUP, CONEX, ASIGCURT) where they differ from the
// working tables' names (principal/campos.h, which the others share: ABREV, NOMBRE, DIA, ...).

#include "principal/campos.h"

#include <string>

namespace campo {

// AsigNomt: subject names.
inline constexpr char COD[] = "COD";
inline constexpr char CODLARGO[] = "CODLARGO";
inline constexpr char ESTAREA[] = "ESTAREA";

// ASIGT: subject lines.
inline constexpr char CASIG[] = "CASIG";
inline constexpr char CPROF[] = "CPROF";
inline constexpr char CGRUP[] = "CGRUP";
inline constexpr char CAULA[] = "CAULA";
inline constexpr char CTAREA[] = "CTAREA";
inline constexpr char HORAS[] = "HORAS";

// DIASHORAST: days and hours of the week.
inline constexpr char DIHO[] = "DIHO";
inline constexpr char TEXTODIA[] = "TEXTODIA";
inline constexpr char TEXTOHOR[] = "TEXTOHOR";
inline constexpr char HORADESDE[] = "HORADESDE";
inline constexpr char HORAHASTA[] = "HORAHASTA";
inline constexpr char MINUTOS[] = "MINUTOS";

// TIPGRUP and CONEX: group types with their subjects 1..20, and connections.
inline constexpr char TNCG[] = "TNCG";
inline constexpr char TNC[] = "TNC";
inline constexpr char TNCCON[] = "TNCCON";
inline std::string ASIGn(int n) { return ASIG + std::to_string(n); }
inline std::string CONn(int n) { return CON + std::to_string(n); }
inline std::string DIVn(int n) { return "DIV" + std::to_string(n); }

} // namespace campo
