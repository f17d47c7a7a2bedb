#pragma once
// Saved states of a data set: numbered copies <folder>/<name>.K01 .. .K99 beside its data-set
// file, in the data-set file's own format. Here: finding, numbering, listing and deleting them;
// writing and reading go through the data-set file's writer and reader.
//
// A state belongs to a data set by its folder and name: the name is compared without regard to
// letter case, and so is the "K" of the extension.

#include <ctime>
#include <string>
#include <vector>

constexpr int MaxEstados = 99;

struct TEstadoGuardado {
    int Numero;                       // 1..99
    std::string Ruta;                 // the file as found in the folder
    std::time_t Fecha;                // last modification (Linux keeps no creation time)
};

// The path of state n of the data set <carpeta>/<nombre>: the extension ".K" and two digits.
std::string RutaEstado(const std::string &carpeta, const std::string &nombre, int n);

// The states of the data set in number order (two files of one number, differing in letter case,
// in path order); false when the folder cannot be listed (the list is then empty).
bool ListarEstados(const std::string &carpeta, const std::string &nombre,
                   std::vector<TEstadoGuardado> &estados);

// The lowest state number not in use; 0 when all 99 are in use, -1 when the folder cannot be
// listed.
int SiguienteEstado(const std::string &carpeta, const std::string &nombre);

// The line the list of states shows: "%02d   %Y-%m-%d  %H:%M:%S", in local time.
std::string LineaEstado(const TEstadoGuardado &e);

// The state number at the start of a listed line; 0 when it holds none.
int NumeroDeLinea(const std::string &linea);

// n > 0: deletes state n when it exists. n = -1: deletes every state of the data set, listing
// the folder again after each pass that deleted something, until a pass deletes nothing.
void BorrarEstados(const std::string &carpeta, const std::string &nombre, int n);
