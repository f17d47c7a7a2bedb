#pragma once
// A synthetic secondary school for tests and benchmarks, made from a seed and a size: levels and
// courses with their groups (25 to 32 weekly hours each), teachers in departments (15 to 21
// hours), group rooms, labs and special rooms, one- and two-hour sessions, plain connections
// joining 2 to 8 lines across the groups of a course (optional subjects taught at the same time),
// a few flexible ones, '*' teachers with their subjects of teachers, '*' rooms by pattern,
// prohibited and undesired marks and some condition codes. The same seed and size always give
// the same data set. The data go straight into the engine arrays, which must be allocated.

#include <cstdint>
#include <filesystem>
#include <string>

namespace sintetica {

// S about 10 groups and 300 sessions, M about 30 groups, 60 teachers and 1,100 sessions,
// L about 80 groups and 2,500 sessions.
enum class Tamano { S, M, L };

// What a school holds, for checks and reports.
struct Resumen {
    int grupos = 0, profes = 0, aulas = 0, asignaturas = 0, lineas = 0;
    int sesiones = 0;           // sessions of the lines (items of their split patterns)
    int horas = 0;              // weekly hours of all lines
    int conexiones = 0, conexionesFlexibles = 0;
};

// Empties the data set in memory and fills it with the school of this seed and size.
// `aulasPatron`: the share of lines, in percent, whose own room becomes a '*' pattern matching it
// and a split room beside it (as a real school has about 9 %); 0 leaves every room concrete. The
// rest of the school is the same whatever the share.
Resumen CrearEscuela(std::uint64_t semilla, Tamano tamano, int aulasPatron = 0);

// Creates the school and writes it as a data-set file; 1 when written, 0 when the writer failed.
int EscribirEscuela(const std::string &ruta, std::uint64_t semilla, Tamano tamano, int aulasPatron = 0);

// "S", "M" or "L" (any case) into a size; false for any other text.
bool LeerTamano(const std::string &texto, Tamano &tamano);

// Reads the benchmark's school: for "S", "M" or "L" the school of seed 2026 (with that share of
// '*' room lines) written into `carpeta` first, else the data-set file `origen`. `ruta` gets the
// file read; false, after a message, when it could not be written or read.
bool AbrirEscuela(const std::string &datos, const std::filesystem::path &origen,
                  const std::filesystem::path &carpeta, std::string &ruta, int aulasPatron = 0);

} // namespace sintetica
