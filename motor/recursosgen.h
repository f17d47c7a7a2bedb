#pragma once
// The files of the generation dialog that ship with the program: the two conditions trees
// ("nodos1.tvw" for the simple engine, "nodos2.tvw" for the advanced one) and the weight sets
// "confgen.DBF". The program finds them in its working folder; a fresh working folder receives
// them at start-up: the trees are copied from the program's own folder and the weight-set table
// is created with the four presets' rows. Nothing that is already there is touched.

#include "motor/arbolcondiciones.h"
#include "plataforma/esquema.h"

#include <string>
#include <vector>

// One row of "confgen.DBF".
struct TConjuntoPesos {
    std::string DESCRIP;
    int HUECOS, PROHIB, PREFER, ALTER, PONDER;
};

// The layout of "confgen.DBF": DESCRIP (200 characters; the longest preset has 141) and the five
// weights as 16-bit numbers. Every table of that name is made from it.
const EsquemaTabla &EsquemaConfGen();

// The weight sets a new "confgen.DBF" starts with: those of the generation wizard's four presets.
const std::vector<TConjuntoPesos> &ConjuntosPesosIniciales();

// Creates "confgen.DBF" in carpeta, with its fields and the initial rows, when no file of that
// name (in any letter case) is there. True when the table exists afterwards.
bool CrearConfGenSiFalta(const std::string &carpeta);

// The file names of the two conditions trees.
extern const char *const ArchivosArbolCondiciones[2];

// The trees the two files hold. The advanced engine's ("nodos2.tvw") is the reference tree of ten
// criteria; the simple engine's ("nodos1.tvw") leaves out "Mostrar Cambios", which only the
// advanced engine acts on.
TArbolNodos ArbolCondicionesSimple();
TArbolNodos ArbolCondicionesAvanzado();

// Copies the file `origen` (found without regard to case) to `destino` when no file of that name
// is there. True when `destino` exists afterwards.
bool CopiarSiFalta(const std::string &origen, const std::string &destino);

// Copies each tree file that carpetaTrabajo lacks from carpetaPrograma, and creates the
// weight-set table when it is missing. False when something could not be put in place (a tree
// missing from both folders, or a file that could not be written); the dialog then falls back
// to the tree it holds and the weights read as 0.
bool InstalarRecursosGen(const std::string &carpetaPrograma, const std::string &carpetaTrabajo);
