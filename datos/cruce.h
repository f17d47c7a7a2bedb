#pragma once
// The cross table of the data frame, without a window: the subject lines as a matrix whose rows
// are the entities of one kind (teachers 'P', groups 'G' or subject names 'A') and whose columns
// those of another; a cell holds the index in LineasAsig of a line whose entities of those two
// kinds are the cell's, or NINGUNO. Rows and columns count from 1 (0 is a heading).
//
// The matrix is sized to the two kinds chosen each time it is filled, so every layout the arrays
// can hold fits; a read outside it gives NINGUNO and a write outside it does nothing. The lists
// take every ID below the capacity of their array.
//
// The operations below write LineasAsig directly (the data frame reloads the sessions table from
// it when its page is left). Every write resolves the line's engine indexes from its texts, as
// the store of a sessions-table row does, so a refill of the matrix and the week-marks editor
// see the line where its texts put it.

#include "motor/modelo.h"

#include <string>
#include <vector>

class TTabla;

constexpr char TipoProfPGA = 'P', TipoGrupPGA = 'G', TipoAsigPGA = 'A';

// The IDs of a table's records below `capacidad`, in the table's current order; the table is left
// on the record it was on, its controls off meanwhile.
std::vector<int> IdsDeTabla(TTabla &tabla, int capacidad);

// The line's field of a kind (PROF, GRUP or ASIG); null for any other kind.
char *CampoDeTipo(TLineaAsig &linea, char tipo);
const char *CampoDeTipo(const TLineaAsig &linea, char tipo);

class CuadroPGA {
public:
    char TipoFilasPGA = TipoProfPGA;
    char TipoColumnasPGA = TipoGrupPGA;
    // The IDs of the subject names, teachers and groups, in the order of their tables.
    std::vector<int> ItemsAsigPGA, ItemsProfPGA, ItemsGrupPGA;

    // The list of a kind; an empty list for any other kind.
    const std::vector<int> &Items(char tipo) const;
    // R and W: the rows and columns of data the chosen kinds give.
    int NumFilas() const { return static_cast<int>(Items(TipoFilasPGA).size()); }
    int NumColumnas() const { return static_cast<int>(Items(TipoColumnasPGA).size()); }
    // The kind on neither axis.
    char TercerTipo() const;
    // The ID at position `pos` (from 0) of a kind's list; NINGUNO outside it.
    int Entidad(char tipo, int pos) const;
    // The ABREV of that entity; empty when there is none.
    std::string AbrevEntidad(char tipo, int pos) const;
    std::string AbrevFila(int fila) const { return AbrevEntidad(TipoFilasPGA, fila - 1); }
    std::string AbrevColumna(int col) const { return AbrevEntidad(TipoColumnasPGA, col - 1); }

    // Sizes the matrix to the chosen kinds, empties it and places every line: a line goes to the
    // cell of its two entities on the axes (by its engine indexes); a line whose entity of an axis
    // is none or not listed is not shown; a later slot overwrites an earlier one in a cell.
    void LlenarPGA();
    // The line of a cell; NINGUNO when empty, outside the matrix, or the column kind is unknown.
    int SesionDeCeldaPGA(int fila, int col) const;
    // Stores a line index (or NINGUNO) for a cell; nothing outside the matrix.
    void PonerCeldaPGA(int linea, int fila, int col);

    // The text a cell shows: the line's field of the third kind; empty for an empty cell.
    std::string TextoCelda(int fila, int col) const;
    // The lines whose fields of the two axis kinds equal the cell's row and column entities.
    int LineasDelPar(int fila, int col) const;
    // The line "Otra Asig." puts into a cell: the next slot after the cell's line (in slot order,
    // wrapping round) whose two axis fields equal the reference (the cell line's, or the cell's
    // entities for an empty cell); NINGUNO when there is none.
    int OtraLinea(int fila, int col) const;

private:
    std::vector<int> celdas_;
    int filas_ = 0, columnas_ = 0;
};

// The first free slot of LineasAsig (ID NINGUNO); -1 when every slot is in use.
int HuecoLineaLibre();
// Frees a line slot: every byte zero, then its ID, indexes and connection fields NINGUNO.
void LiberarLineaPGA(int linea);
// A copy of `modelo` in the first free slot, its ID the slot, its fields of the cell's row and
// column kinds the cell's entities, its indexes resolved, placed in the cell; NumLineasAsig
// raised when needed. -1 when no slot is free (nothing changes).
int NuevaLineaEnCelda(CuadroPGA &cuadro, const TLineaAsig &modelo, int fila, int col);

// Colours of a cell (Windows values, 0x00BBGGRR).
struct ColoresCeldaPGA {
    int fondo, texto;
};
constexpr int NegroPGA = 0x000000, BlancoPGA = 0xFFFFFF, GrisPGA = 0x808080, AmarilloPGA = 0x00FFFF;
// The colours of data cell (fila, col), with (filaActual, colActual) the current cell and
// `ventana` the system window colour: the current line and its connection black on white, other
// lines in their connection's or subject's colours, and the current cell grey with yellow text
// when the pair holds more lines than the cell shows.
ColoresCeldaPGA AtributosCeldaPGA(const CuadroPGA &cuadro, int fila, int col, int filaActual, int colActual,
                                  int ventana);

// The detail panel's texts of a line, one per control; read from a line and written back
// unchanged.
struct DetalleLineaPGA {
    std::string aula, activ, nalum, nhoras, sesi, edificio, tipo, ncon, nconflex, nivelcon, sesicon;
};
DetalleLineaPGA DetalleDeLinea(const TLineaAsig &linea);
// Writes the panel's texts into the line (the entity fields of the axes are never written here)
// and resolves its indexes.
void EscribirDetalle(TLineaAsig &linea, const DetalleLineaPGA &detalle);
