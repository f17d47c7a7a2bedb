#pragma once
// The check of tables that come from outside the program (interchange tables, the departments
// tool's tables, templates) made before a step that reads them writes anything: every required
// field present, every value of every row readable as the step reads it and fitting where it
// goes, every table within the capacity of the arrays its rows end in. The check stops at the
// first fault and names its table, row and field. Nothing is written.

#include <functional>
#include <string>
#include <vector>

class TTabla;

// Where a check failed. An empty `tabla` means no fault. `fila` is 1-based, 0 for a fault of
// the whole table (a missing field, too many rows).
struct FalloImportacion {
    std::string tabla;
    int fila = 0;
    std::string campo;
    std::string motivo;   // cp1252
    bool noCabe = false;  // the table's rows do not fit the arrays
    bool Hay() const { return !tabla.empty(); }
};

// The message for the user (cp1252): the table, the row and the field named.
std::string TextoFallo(const FalloImportacion &f);

namespace revision {

// How a step reads a field, and so what the check asks of its values.
enum class Clase {
    Texto,         // any value reads as text; with `ancho`, at most that many characters
    Horas,         // a number whose whole part fits the three characters of NHORAS
    HorasCurso,    // the same, 0 or above: it is written as it stands
    HorasPropias,  // a number or whole hours followed by a half, '\xBD', fitting NHORAS
    Entero,        // a whole number for a 16-bit field
    Marcas,        // week marks
    NumeroConex,   // a field the import writes connection numbers up to 999 into
};

struct Requisito {
    const char *campo;
    Clase clase = Clase::Texto;
    bool obligatorio = true;
    int ancho = 0;   // for Texto: the width of the field the value goes to (0: any)
};

// Checks table `nombre` of `carpeta`: it opens, the required fields are there, then every value
// row by row. `porFila`, when given, sees every row after its values passed.
FalloImportacion ComprobarTabla(const std::string &carpeta, const char *nombre,
                                const std::vector<Requisito> &requisitos,
                                const std::function<void(TTabla &)> &porFila = {});

// The fault of a table whose `filas` rows do not fit the `capacidad` slots of the arrays they
// fill (`que` names them, cp1252); no fault when they fit.
FalloImportacion ComprobarCapacidad(const char *tabla, int filas, int capacidad, const std::string &que);
// A table that gives more than fits, `motivo` saying what (cp1252).
FalloImportacion NoCabe(const char *tabla, std::string motivo);

FalloImportacion Fallo(const char *tabla, int fila, const std::string &campo, std::string motivo);
std::string Motivo(const char *clave, const char *defecto);

} // namespace revision
