#pragma once
// The outside tables of the import, the departments exchange and the templates, as the fuzz
// targets of those readers start from them and as the seed corpus holds them: a small good set of
// each, written by the program's own writers (the table layer, the export of the program's own
// tables, the departments export, the template maker).
//
// An input of these targets is one table: its first byte chooses which table of the set it
// replaces (modulo their number), the rest is the table's file.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TDataMod;

namespace fuzz {

// One outside table: the folder it lies in (relative to the working folder) and its file name.
struct TablaEntrada {
    std::string carpeta, archivo;
};

// The tables of each target, in the order of the first byte.
const std::vector<TablaEntrada> &TablasImportacion();   // DTEMP, then Import
const std::vector<TablaEntrada> &TablasDepart();        // Departamentos
const std::vector<TablaEntrada> &TablasPlantilla();     // Plantillas/ESO

// The data module over the working folder (made on first use, working tables created, its tables
// installed for the transfers); the current directory becomes the working folder.
TDataMod &Modulo();

// Write the good set of each target under the working folder. The data set in memory is the
// test data set (LlenarConjuntoPrueba) afterwards, loaded into the working tables.
void EscribirTablasImportacion();
void EscribirTablasDepart();
void EscribirTablasPlantilla();

// The files of a target's tables as they lie now (the base each run starts from).
std::vector<std::string> LeerTablas(const std::vector<TablaEntrada> &tablas);
// Puts the base back and writes the input over the table its first byte chooses; returns the
// index of that table (-1 for an empty input, which changes nothing).
int PonerEntrada(const std::vector<TablaEntrada> &tablas, const std::vector<std::string> &base,
                 std::string_view entrada);

// The working tables `tablas` (files of the working folder): their bytes, their bytes put back,
// the rows of one.
std::vector<std::string> LeerTrabajo(const std::vector<const char *> &tablas);
void PonerTrabajo(const std::vector<const char *> &tablas, const std::vector<std::string> &bytes);
int FilasTrabajo(const char *tabla);

// Every good table of the three targets as a seed: `semilla(objetivo, nombre, bytes)`.
void SemillasEntradas(const std::function<void(const std::string &, const std::string &, const std::string &)> &semilla);

} // namespace fuzz
