#pragma once
// The merge of two data sets, each a data-set file of version 'I' or later with its solution, into
// one new data set in memory whose day holds both timetables: the hours of each file are shifted
// to the start hour given to it, subject names, groups, teachers and rooms with the same
// abbreviation become one record, the connection numbers of the second file that the first
// already uses are renumbered, and the sessions keep their placements, shifted.
//
// Both files are read and checked whole, and every capacity is tested, before the store changes:
// a refused merge leaves the data set in memory as it was.

#include <string>

namespace fusion {

// The hours per day of a data-set file of version 'I' or later. 1 read; 0 after its message
// ("Imposible abrir archivo. (path)" or "Archivo incompatible."), `horas` unchanged.
int LeerCabeceraDatos(const std::string &ruta, int &horas);

struct Horarios {
    std::string ruta[2];     // the two files
    int comienzo[2] = {1, 0};   // start hour (from 1) of each file in the merged day
};

// The last hour of the merged day for the given starts and hours per day (a start of 0 or less
// leaves its file out of the sum).
int FinalCombinado(const int comienzo[2], const int horas[2]);

// Where the time of a merge went, in milliseconds: reading and checking both files, merging
// them into the store, placing the merged solution.
struct TiemposFusion {
    double lectura = 0, fusion = 0, colocacion = 0;
};

// Merges the two files into the store. 1 merged: the data set is the merge, loaded and solved,
// with its sessions placed; 0 after its message ("Imposible abrir archivo. (path)", "Archivo
// incompatible.", "Este archivo no cabe en la memoria."), with the store unchanged.
int FundirHorarios(const Horarios &h, TiemposFusion *tiempos = nullptr);

} // namespace fusion
