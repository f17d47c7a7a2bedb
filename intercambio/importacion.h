#pragma once
// The import routines: each fills working tables of CarpetaTrabajo (emptying each one it fills)
// from the tables of a folder, reading only the tables whose files exist there. The data frame
// then stores the working tables into the engine arrays. Run the matching check of
// intercambio/tablasintercambio.h first: the routines assume the fields and values it accepts.
// An error of the table layer (a file that cannot be written) is thrown as ErrorBaseDatos.
//
// Numbering: subject names and lines get N 1, 2, 3 ...; groups, teachers and rooms 10, 20, 30
// ...; IDs run 0, 1, 2 ... in every table.

#include <string>

// The catalogues: AsigNomt into Nomasg.dbf, GRUPOST into grup.DBF, proft into prof.dbf and
// AULAT into aula.DBF, each with the defaults of a new record (free week marks, 5 and 2 hours
// a day for teachers, the connection colours for subject names).
void ImportarCatalogos(const std::string &carpeta);

// ASIGT into asig.dbf: one line per row; NHORAS the whole part of HORAS, at least 1; SESI the
// first 14 characters of SESIONES.
void ImportarAsigt(const std::string &carpeta);

// DIASHORAST into the day names and the hour rows of the general settings (NombresDias,
// FilasHoras), for the week of NumHoras hours (half-hour rows when UsarMediasHoras is set).
// Texts too long for their place are cut.
void ImportarDiasHoras(const std::string &carpeta);

// The group structures (TIPGRUP, CONEX, GRUPOST, ASIGCURT) into asig.dbf: one line per group
// and subject, with its hours, a session pattern for NumDias days and, for connected subjects,
// the connection number that this routine writes into CONEX (1 to 999 in key order). Only the
// catalogues are read when TIPGRUP is missing. Returns how many lines were left without their
// connection because CONEX numbers more than 999 connections.
int ImportarGrupos(const std::string &carpeta);

// The program's own tables of the folder Import (ASIG, NOMASG, GRUP, PROF, AULA) into the
// working tables of the same names, renumbered, every field the source has copied whole (what
// the export writes comes back as it went out), with the defaults of a new record where the
// source lacks a value or leaves it empty or 0.
void ImportarPropias(const std::string &carpetaImport);

// The session pattern of a subject of h weekly hours over `dias` days: one-hour sessions when
// the days suffice, else two-hour sessions and one of one hour for an odd whole part; at most 14
// sessions of each kind.
std::string PatronSesiones(double horas, int dias);

// Hours as data entry writes them: the whole part, followed by '\xBD' when there is half an hour
// or more besides.
std::string TextoHoras(double horas);
