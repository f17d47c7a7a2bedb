#pragma once
// The history of data sets: the paths of the most recent ones, kept in SELTAVIO.CFG and offered
// in the Archivos menu. Slot 4 is the current or most recent data set, slots 3, 2, 1, 0 the ones
// before it, newest first, packed toward slot 3; slot 5 is only read from the file. Paths are
// kept as given (they are opened again) and compared without regard to letter case.

#include <functional>
#include <string>
#include <vector>

constexpr int NumHistoria = 6;
constexpr int TamRutaHistoria = 260;      // bytes of each slot kept in SELTAVIO.CFG

extern std::string Historia[NumHistoria];

// Enters RutaDatos into the history, sets UltimaCarpetaDatos to its folder and writes
// SELTAVIO.CFG.
void ActualizarHistoria();

// Tidies the slots as read from SELTAVIO.CFG: the current data set becomes a previous one and
// each path is kept once.
void OrdenarHistoriaLeida();

// The paths the history menus show, newest first.
std::vector<std::string> EntradasHistoria();
