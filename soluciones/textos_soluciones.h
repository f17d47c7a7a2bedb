#pragma once
// Small helpers shared by the manual-editing code: the bound check of a session index, the
// abbreviation of a group, teacher or room (empty for none), a message looked up whole, and the
// hour of a cell as the views write it ("%1.1f": the halves of a day's first hour are 1.0, 1.5).

#include "motor/modelo.h"
#include "motor/traducir.h"

#include <cstdio>
#include <string>

namespace solucion {

inline bool IndiceSesion(int i) { return i >= 0 && i <= UltimaSesion && i < MaxSesiones; }

inline std::string Abrev(const TRecurso *arr, int cap, int id)
{
    return arr && id >= 0 && id < INDETERMINADO && id < cap ? std::string(arr[id].ABREV) : std::string();
}
inline std::string AbrevGrupo(int id) { return Abrev(Grupos, MaxGrupos, id); }
inline std::string AbrevProfe(int id) { return Abrev(Profes, MaxProfes, id); }
inline std::string AbrevAula(int id) { return Abrev(Aulas, MaxAulas, id); }

// The message of the key (cut and converted as into a message buffer), for joining with others.
inline std::string Clave(const char *clave, const char *defecto)
{
    char buf[TamBufferMensaje];
    Traducir(clave, defecto, buf);
    return buf;
}

inline double HoraNum(int celda) { return (celda % (2 * NumHoras) + 2) * 0.5; }
inline int DiaNum(int celda) { return celda / (2 * NumHoras) + 1; }

inline std::string Hora(int celda)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%1.1f", HoraNum(celda));
    return buf;
}

} // namespace solucion
