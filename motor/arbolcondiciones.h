#pragma once
// The conditions tree of the generation dialog as plain data: the node stream of the ".tvw" files
// ("nodos1.tvw" for the simple engine, "nodos2.tvw" for the advanced one), its reader and writer,
// the reference tree of ten criteria, and the two bridges between the tree and the generation
// parameters: filling the tree from them (RellenarArbolCondiciones) and reading the checked
// options back (LeerCriteriosArbol). The dialog shows a TArbolNodos; it owns nothing else here.
//
// Node stream (little-endian, cp1252 texts without terminator): int32 count of top-level nodes,
// then each node depth first: int32 record size (39 + text length), image, selected image, state
// and overlay indexes (int32 each), check-box type, flags (bit 0 checked, bit 1 grayed), expanded,
// three zero bytes, int32 data, int32 lengths of the two data strings, int32 child count, the text
// as a length byte and its characters; then the two data strings; then the children.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Check-box types of a node.
constexpr int CasillaNinguna = 0;
constexpr int CasillaRadio = 2;     // checking one clears its siblings

struct TNodoArbol {
    std::string Texto;
    int ImageIndex = 0;
    int SelectedIndex = 0;
    int StateIndex = -1;
    int OverlayIndex = -1;
    int TipoCasilla = CasillaNinguna;
    bool Marcado = false;
    bool Atenuado = false;
    bool Expandido = false;
    std::int32_t Dato = 0;
    std::string Datos1;                 // first data string: the key of a criterion
    std::string Datos2;
    std::vector<TNodoArbol> Hijos;
};

using TArbolNodos = std::vector<TNodoArbol>;   // the top-level nodes

// Takes a node stream apart. True with the whole tree in arbol; false, arbol untouched, when the
// bytes end early, a size or count is negative or out of bounds, the nesting is absurdly deep or
// bytes are left over.
bool LeerNodosArbol(std::string_view bytes, TArbolNodos &arbol);
// The node stream of a tree. A text longer than 255 characters is cut to 255.
std::string EscribirNodosArbol(const TArbolNodos &arbol);

// More than any node file holds (a tree of every criterion with its presets is a few kilobytes).
constexpr std::size_t MaxArchivoNodos = std::size_t{16} << 20;

// Reads a node file. False, arbol untouched, when it cannot be read, is no regular file or more
// than a node file holds, or is not a node stream.
bool LeerArchivoNodos(const std::string &ruta, TArbolNodos &arbol);
bool EscribirArchivoNodos(const std::string &ruta, const TArbolNodos &arbol);

// The tree the program expects: ten criteria (type none, expanded), each with its options as
// unchecked radio items; every first data string equals the node's text.
TArbolNodos ArbolCondicionesReferencia();

// The first node, walking the whole tree depth first, whose first data string equals clave
// without regard to letter case; null when none.
TNodoArbol *BuscarCriterio(TArbolNodos &arbol, std::string_view clave);

// Checks option opcion of a criterion (a radio item: its siblings are cleared) and gives the
// criterion the option's image as image and selected image. False when there is no such option.
bool MarcarOpcion(TNodoArbol &criterio, int opcion);
// Position of the first checked option; -1 when none is.
int OpcionMarcada(const TNodoArbol &criterio);
// Collapses every node of the tree.
void ContraerArbol(TArbolNodos &arbol);

// Translates the criteria found and checks, for each, the option the generation parameters give.
// A criterion missing from the tree is passed over.
void RellenarArbolCondiciones(TArbolNodos &arbol);

// Sets the generation parameters from the options checked in the tree: a criterion that is missing
// or has no option checked leaves its parameters as they are. SesionesMitadHora follows the rule
// of the half hours (0 whenever the data set does not use them).
void LeerCriteriosArbol(TArbolNodos &arbol);
