#pragma once
// Where a value the user typed for a cursor's field goes. The controls that write a field (a
// grid's model, the one-field edits) put the row in edit or keep its insertion, then hand the
// value to the entry their owner gave them; the entry writes the field and runs whatever the
// edit sets off, once. A control without an entry writes the field itself.

#include <string>

class TCampo;
class TTabla;

class EntradaValores {
public:
    virtual ~EntradaValores() = default;
    // Writes `valor` (cp1252) into `campo` of the current row of `tabla`, which is in edit or
    // insert. Throws ErrorBaseDatos when the field refuses it.
    virtual void Escribir(TTabla &tabla, TCampo &campo, const std::string &valor) = 0;
};

// The value written: through `entrada` when there is one, else straight into the field.
void EscribirValor(EntradaValores *entrada, TTabla &tabla, TCampo &campo, const std::string &valor);
