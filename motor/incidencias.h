#pragma once
// The incidents of a generation run: one row per subject line that met a problem the user should
// look at (a line of a '*' teacher for which no teacher was chosen). The placement checks run for
// every candidate cell, so the rows are kept in memory during the run and handed to the incidents
// table "Inciden.dbf" once, when the run ends; no table is opened per check.

#include "plataforma/esquema.h"

#include <string>
#include <vector>

// One row of the incidents table: the subject line concerned and the text, at most 200 characters
// of cp1252.
struct TIncidencia {
    int NASIG;
    std::string TEXTO;
};

constexpr std::size_t LongitudTextoIncidencia = 200;

// The layout of "Inciden.dbf": NASIG and TEXTO, indexed on NASIG.
const EsquemaTabla &EsquemaIncidencias();

// Forgets the rows of the previous run.
void VaciarIncidencias();
// Keeps an incident for line linea unless the line has one already in this run: 1 when kept,
// 0 when the line had one. The text is cut to 200 characters.
int AnotarIncidencia(int linea, const std::string &texto);
// The rows of the run in the order they were noted, as they go into the table.
const std::vector<TIncidencia> &FilasIncidencias();
// Appends the rows of the run to the incidents table "Inciden.dbf" in carpeta (the working tables'
// folder, where the launch of the run left it empty), skipping a line the table already lists.
// A failure of the table layer is not handled here: it reaches the caller as ErrorBaseDatos.
void EscribirIncidencias(const std::string &carpeta);
