#pragma once
// Consistency checks of the solution in memory, for tests and benchmarks: each returns one line
// of text per violation found, an empty list when everything holds.

#include <string>
#include <vector>

// The occupancy against the sessions:
// - every placed member (real line, Inicio >= 0) holds each cell it covers in the occupancy of
//   its effective group, teacher and room, either with its own index or with that of a member of
//   its ring (the members of a connection column share cells);
// - no cell of any group, teacher or room holds a session that does not claim it (a session
//   beyond UltimaSesion, without a real line, unplaced, charged to another resource, or not
//   covering that cell);
// - so no resource cell is used by two rings at once.
std::vector<std::string> ComprobarOcupacion();
