#pragma once
// Private stand-ins for the few services of the main window and the data entry that the run
// preparation calls: the message-box title, the out-of-memory notice, the day names, the error
// table's emptying and the panel layout, and the row number of a group, teacher or room in its
// working table. They give what those services give; each goes once its owner provides it.

#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"

#include <string>

namespace servloc {

inline const char *TituloAtencion() { return "Atenci\xF3n"; }

inline void AvisarMemoriaInsuf(const char *lugar)
{
    CajaMensaje(Traducir("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", BufferMensaje) + lugar,
                TituloAtencion(), MB_OK | MB_ICONEXCLAMATION);
}

inline const char *NombreDia(int d)
{
    static const char *const nombres[7] = {"Lunes",   "Martes",        "Mi\xE9rcoles", "Jueves",
                                           "Viernes", "S\xE1" "bado", "Domingo"};
    return d >= 0 && d < 7 ? nombres[d] : "";
}

// Empties the error table; the table itself belongs to the data entry, so here only the flag
// that goes with it is cleared.
inline void VaciarErrores() { HayErrores = 0; }

// The 1-based row of a record in its working table: the data entry keeps it in N.
inline int LineaRecurso(const TRecurso &r) { return r.N; }

} // namespace servloc
