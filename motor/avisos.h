#pragma once
// Where the engine reports a fault in the data that it meets while preparing a run (a line that
// finds no place in its connection grid, ...). The rows go to the error table, whose writer
// installs itself here with the same four values it stores (text, table name, 0-based line or -1,
// item or -1); while nothing is installed the reports are dropped, so the engine runs alone.

#include <functional>
#include <string>

using ReceptorErroresDatos = std::function<void(const std::string &texto, const std::string &tabla,
                                                int linea, int item)>;

// Installs the receiver; an empty one removes it.
void EstablecerReceptorErroresDatos(ReceptorErroresDatos receptor);

// Hands one row to the installed receiver, if any.
void AvisarErrorDatos(const std::string &texto, const std::string &tabla, int linea, int item);
