#pragma once
// Where a value the user typed for a cursor's field goes, and a move, a new row or a deletion the
// user makes. The controls that write a field (a grid's model, the one-field edits) put the row in
// edit or keep its insertion, then hand the value to the entry their owner gave them; the entry
// writes the field and runs whatever the edit sets off, once. The controls that move a cursor, open
// a new row or delete one (a grid, its model, a navigator) hand the action to the entry the same
// way. A control without an entry writes the field or acts on the cursor itself.

#include <functional>
#include <string>

class TCampo;
class TTabla;

class EntradaValores {
public:
    virtual ~EntradaValores() = default;
    // Writes `valor` (cp1252) into `campo` of the current row of `tabla`, which is in edit or
    // insert. Throws ErrorBaseDatos when the field refuses it.
    virtual void Escribir(TTabla &tabla, TCampo &campo, const std::string &valor) = 0;
    // Runs `mover` on `tabla`: a move of its cursor, which posts the row being edited first;
    // what the move and the post set off runs once, after it. Returns what `mover` returns.
    virtual bool Mover(TTabla &tabla, const std::function<bool()> &mover) = 0;
    // Runs `abrir` on `tabla`: a new row inserted or appended, which posts the row being edited
    // first. The values the table's new-record handler gives the row are not the user's edit:
    // what the insertion sets off runs once, after it. Returns what `abrir` returns.
    virtual bool Abrir(TTabla &tabla, const std::function<bool()> &abrir) = 0;
    // Runs `quitar` on `tabla`: its current row deleted (or a new row dropped); what the deletion
    // sets off runs once, after it. Returns what `quitar` returns.
    virtual bool Quitar(TTabla &tabla, const std::function<bool()> &quitar) = 0;
};

// The value written: through `entrada` when there is one, else straight into the field.
void EscribirValor(EntradaValores *entrada, TTabla &tabla, TCampo &campo, const std::string &valor);
// The move made: through `entrada` when there is one, else straight on the cursor.
bool MoverCursor(EntradaValores *entrada, TTabla &tabla, const std::function<bool()> &mover);
// The new row opened: through `entrada` when there is one, else straight on the cursor.
bool AbrirFila(EntradaValores *entrada, TTabla &tabla, const std::function<bool()> &abrir);
// The current row of `tabla` put in edit for a value the user typed, or its insertion kept; true
// when the row is then in edit or insert. On an empty table the edit opens a new row, a new row
// the user opens (through `entrada`). A new-record handler that stores its row at once leaves the
// table browsing it: that row is put in edit, so that the value typed goes into the record the
// handler made instead of being refused, and wins over the handler's default.
bool EditarParaEscribir(EntradaValores *entrada, TTabla &tabla);
// The row deleted: through `entrada` when there is one, else straight on the cursor.
bool QuitarFila(EntradaValores *entrada, TTabla &tabla, const std::function<bool()> &quitar);
