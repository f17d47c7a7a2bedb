#pragma once
// A property of the regeneration over generated schools and random data edits. A school (a
// synthetic one of size S or M from a seed, or a data-set file) gets a full run; then each edit of
// a list is made as the data entry makes it and the timetable is regenerated as the program does
// after it (the solution frame with automatic reorganisation on, or a run from the solution in
// memory), and after each edit:
//   a. every placed lesson of a line whose own fields did not change keeps its cell, unless the
//      cell no longer holds (outside the week, or a changed line now clashes with it there, or a
//      line joined its connection);
//   b. the warning "Se han quitado sesiones colocadas ..." gives the number of placed lessons that
//      are no longer placed (no warning for none);
//   c. "Poner > Sesiones no colocadas" and "Poner (Generar)" on an unplaced session afterwards
//      unplace no placed lesson;
//   d. the data set saved, opened, looked at (the frame's regeneration and every report filled)
//      and saved again is the same file byte for byte, and so after a run's regeneration too.
//
// An edit is a kind from the catalogue and two numbers that choose what it acts on in the data
// as they stand when it is made, so that any sub-list of a list is a list that can be replayed:
// this is what the cut-down of a failing list relies on.
//
// Needs the engine arrays allocated, the placement driver installed, a working folder as a run
// needs it (corrida::PrepararCarpeta) as CarpetaTrabajo and current directory, and a data module
// with its working tables (for the reports).

#include <cstdint>
#include <string>
#include <vector>

namespace propiedad {

struct Edicion {
    std::string tipo;         // a kind of the catalogue
    std::uint32_t a = 0, b = 0;
};

// The kinds of edit, in the catalogue's order.
const std::vector<std::string> &Catalogo();

// "tipo:a:b tipo:a:b ..." and back; false for a text that does not read.
std::string Texto(const std::vector<Edicion> &ediciones);
bool Leer(const std::string &texto, std::vector<Edicion> &ediciones);

// n edits drawn from the kinds given (all of the catalogue when empty) with the seed.
std::vector<Edicion> Sortear(std::uint64_t semilla, int n, const std::vector<std::string> &tipos = {});

struct Resultado {
    bool bien = true;
    int paso = -1;            // the edit after which a check failed (-1: the start)
    char regla = 0;           // 'a' .. 'd', or 'x' for a failure of the harness itself
    std::string fallo;        // what failed
    std::string diario;       // one line per edit made: what it did
    int colocadas = 0;        // lessons placed by the full run
    int regeneradas = 0;      // edits made and regenerated after
};

// The school: "S:semilla", "M:semilla" or the path of a data-set file.
Resultado Recorrer(const std::string &escuela, const std::vector<Edicion> &ediciones);

// A failing list cut down: the smallest sub-list found (by removing chunks, then single edits)
// that still fails by the same rule. `resultado` gets the failure of the list returned.
std::vector<Edicion> Reducir(const std::string &escuela, std::vector<Edicion> ediciones, Resultado &resultado);

// The case of a seed for the random search: a school (S or M, from the seed) and its edits.
struct CasoSorteado {
    std::string escuela;
    std::vector<Edicion> ediciones;
};
CasoSorteado CasoDeSemilla(std::uint64_t semilla, const std::vector<std::string> &tipos = {});

// The report of a failure: the school, the seed when there is one, the edits, the rule and what
// failed, the edits made, and how to replay it.
std::string Informe(const std::string &escuela, const std::vector<Edicion> &ediciones, const Resultado &r);

} // namespace propiedad
