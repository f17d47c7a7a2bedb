#pragma once
// The line deposit: Deposito.dbf, one table beside the data table it serves, built with that
// table's structure. Cut, copy and suppress line fill it; paste and recover put its rows back
// into a data table of the same structure, each in a fresh slot of the table's engine array.
// Rows travel field by field, by position. The deposit's table object belongs to the caller (the
// data frame); these routines open, rebuild and empty it.
//
// Promises kept on failure:
//   - a row leaves its data table only once its deposit row is posted; a deposit that cannot be
//     written deletes nothing (the deposit is left empty);
//   - paste and recover insert nothing unless every row they bring has a free slot;
//   - a bookmark of the selection that no longer names a row is skipped;
//   - a suppress line whose deletion the data module refuses leaves the deposit as it was.
// The data module's CargaMasiva and the table's controls are put back on every way out.

#include <functional>
#include <string>

class TListaMarcadores;
class TTabla;

enum class EstadoDeposito {
    Hecho,
    Nada,              // nothing to do: no deposit of this structure, no row
    SinHueco,          // the engine array lacks free slots for the rows: nothing inserted
    DepositoFallido,   // the deposit could not be written: nothing deleted
    Rechazado,         // the data module refused a deletion: the command stopped there
};

struct ResultadoDeposito {
    EstadoDeposito estado = EstadoDeposito::Nada;
    int filas = 0;          // rows copied, moved, deleted or inserted
    std::string detalle;    // the table layer's message of a failed write (cp1252)
};

// The engine array behind a data table: its slots and the store of the table's current row into
// one of them.
struct ArrayDeTabla {
    int capacidad = 0;
    std::function<bool(int hueco)> libre;   // the slot's ID is NINGUNO
    std::function<void(int hueco)> guardar; // stores the current row (null: not stored)
};

// The array of the data module's names, session-line, subjects-of-teachers tables; an empty one
// (capacity 0) for any other table.
ArrayDeTabla ArrayDe(TTabla *tabla);
// The department lines' array, each row stored from `tabla` (the department lines' table).
ArrayDeTabla ArrayAsigDepart(TTabla &tabla);

// 1 when the deposit's structure differs from the table's: another number of fields, or at some
// position a field of another type or value size. A deposit that is not open differs.
int DepositoDistinto(TTabla &deposito, TTabla &tabla);

// Names the deposit "Deposito.dbf" in the table's folder, rebuilds it with the table's fields
// when the file is missing or of another structure, empties it and opens it. Throws
// ErrorBaseDatos when the file cannot be made.
void PrepararDeposito(TTabla &deposito, TTabla &tabla);

// Copies the selected rows (in the list's order) into the prepared deposit; the table and the
// selection stay as they were.
ResultadoDeposito CopiarSeleccion(TTabla &tabla, TListaMarcadores &seleccion, TTabla &deposito);
// Copies the selected rows into the deposit, then deletes them; empties the selection and goes
// back to the row that was current (the first row when it went).
ResultadoDeposito CortarSeleccion(TTabla &tabla, TListaMarcadores &seleccion, TTabla &deposito);
// Deletes the selected rows, empties the selection and goes to the first row.
ResultadoDeposito BorrarSeleccion(TTabla &tabla, TListaMarcadores &seleccion);

// Inserts every deposit row (or only the first, `soloPrimera`) at the current row with the
// current row's N, each in the first free slot of the array, stored there before it is posted.
ResultadoDeposito PegarDeposito(TTabla &tabla, TTabla &deposito, const ArrayDeTabla &array, bool soloPrimera);

// Moves the current row into the deposit (emptied first) and deletes it.
ResultadoDeposito SuprimirFila(TTabla &tabla, TTabla &deposito);
