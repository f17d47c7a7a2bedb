#pragma once
// The promise of the data-set file reader, shared by the targets that feed it files of the current
// versions and of the older ones: a refused file leaves the data set in memory, its path, the
// history and both configuration files as they were, and says why; an accepted one takes the
// path read, leaves every placed session in the cells the engine would free, writes back, and
// what was written reads again and writes back the same bytes.

#include <string_view>

namespace fuzz {

// Once per process: the program's state, a data set in memory and its configuration files.
void IniciarLecturaDatos();

// One run over the bytes of a data-set file.
void ProbarLecturaDatos(std::string_view bytes);

} // namespace fuzz
