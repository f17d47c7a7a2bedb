#pragma once
// The merge of two data sets, each a data-set file of version 'I' or later with its solution, into
// one new data set in memory whose day holds both timetables: the hours of each file are shifted
// to the start hour given to it, subject names, groups, teachers and rooms with the same
// abbreviation become one record, the connection numbers of the second file that the first
// already uses are renumbered, and the sessions keep their placements, shifted.
//
// Both files are read and checked whole, and every capacity is tested, before the store changes:
// a refused merge leaves the data set in memory as it was.

#include <functional>
#include <memory>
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

// Step 3 of the merge, one file at a time as the wizard runs it: FundirArchivoDatos for the first
// file, then for the second, which is read even when the first failed. Nothing in the store
// changes until the second file is in: the first is held, read and checked, and with the second
// both are merged, every capacity tested first.
class FusionHorarios {
public:
    // The start hours of the two files (Horarios::comienzo); the paths come with each file.
    explicit FusionHorarios(const int comienzo[2], TiemposFusion *tiempos = nullptr);
    ~FusionHorarios();
    FusionHorarios(const FusionHorarios &) = delete;
    FusionHorarios &operator=(const FusionHorarios &) = delete;

    // File f (1 or 2) of the merge. 0 after its message ("Imposible abrir archivo. (path)",
    // "Archivo incompatible.", "Este archivo no cabe en la memoria."); 1 when the file is good:
    // the first is then held for the second, and the second, when the first was good as well, is
    // merged with it into the store, the data set loaded and solved, its sessions placed. The
    // store is left unchanged by every 0 and by a good second file after a failed first.
    int FundirArchivoDatos(const std::string &ruta, int f);

    // Run once both files are in and checked, right before the store is replaced: what the caller
    // keeps untouched until the merge really goes ahead (the working tables) is made anew here.
    void AntesDeCambiar(std::function<void()> f);

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

// The whole merge: FundirArchivoDatos for file 1, then for file 2. 1 merged; 0 after the
// messages, with the store unchanged.
int CombinarHorarios(const Horarios &h, TiemposFusion *tiempos = nullptr);

} // namespace fusion
