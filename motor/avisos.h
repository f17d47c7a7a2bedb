#pragma once
// What the engine asks of the data side while it prepares a run, and how it reports faults.
//
// The data side owns the error table and the data checks; it implements the interface below and
// installs it (plataforma/servicio.h) for as long as it exists. The program cannot prepare a run
// without it: while it is missing, its calls say so in a message box and fail.

#include "plataforma/servicio.h"

#include <string>

// The data side's error table and data checks.
class ComprobadorDatos {
public:
    virtual ~ComprobadorDatos() = default;

    // --- The error table's writer. A row holds the four values it stores (text, table name,
    // 0-based line or -1, item or -1).
    // Appends the row.
    virtual void AnadirError(const std::string &texto, const std::string &tabla, int linea,
                             int item) = 0;
    // Appends the row unless the same row was reported since the table was last emptied (a key
    // rebuild may meet the same fault several times).
    virtual void AvisarError(const std::string &texto, const std::string &tabla, int linea,
                             int item) = 0;

    // --- The data side's part of the checks before a run.
    // Empties the error table (clearing HayErrores) and lays out the error panel.
    virtual void VaciarErrores() = 0;
    // Runs every data check of the data entry; true when any of them found errors.
    virtual bool ComprobarDatosEntrada() = 0;
    // Gives every line its 1-based row in the sessions table (AuxLineasAsig[].FilaTabla) and
    // rebuilds the connection keys; false when the key rebuild fails.
    virtual bool RenumerarTablaAsig() = 0;
};

// Hand one row to the installed error table's writer (AnadirError, AvisarError); with none
// installed they say so.
void AnadirErrorDatos(const std::string &texto, const std::string &tabla, int linea, int item);
void AvisarErrorDatos(const std::string &texto, const std::string &tabla, int linea, int item);

// The installed checks, or null after saying that they are missing.
ComprobadorDatos *Comprobador();

// Message "MEMORIA INSUFICIENTE " followed by the place tag.
void AvisarMemoriaInsuf(const char *Lugar);
