#pragma once
// The paper table of the timetable prints and the print selection the selection dialog hands to
// the print commands: the table's rows, the sizes a row gives in an orientation, the reading of
// the page fields (checked whole before anything is stored) and of the timetable filters.

#include "principal/config.h"

#include <string>
#include <string_view>

// One row of the paper table: its name in cp1252 ("\xD7" is the multiplication sign) and its
// sizes in millimetres as the row stores them.
struct TPapelFila {
    char Nombre[40];
    float Ancho;
    float Alto;
};

// The 43 paper rows and the end row (width 0).
extern const TPapelFila TablaPapeles[NumPapeles + 1];

// The rows before the end row, never more than 100.
int NumFilasPapeles();

// The page width and height row `fila` gives upright (orientation 0) or lying (any other value);
// false, leaving both untouched, when the row is not in the table.
bool MedidasPapel(int fila, int orientacion, float &ancho, float &alto);

// A real as the page fields show it: up to 15 significant digits, no decimals for a whole number,
// `separador` as the decimal separator.
std::string TextoReal(double valor, char separador);

// A real typed with a decimal comma or point, blanks around allowed; false for anything else.
bool LeerReal(std::string_view texto, double &valor);
// A whole number, blanks around allowed; false for anything else (a fraction included).
bool LeerEntero(std::string_view texto, int &valor);

// The page fields of the dialog, as typed and as stored.
struct TTextosPapel {
    std::string Ancho, Alto, Columnas, MargenSup, MargenIzq, MargenInf, MargenDer;
};
struct TAjustesPapel {
    float Ancho = 0, Alto = 0;
    int Columnas = 1;
    float MargenSup = 0, MargenIzq = 0, MargenInf = 0, MargenDer = 0;
};
enum class CampoPapel { Ninguno, Ancho, Alto, Columnas, MargenSup, MargenIzq, MargenInf, MargenDer };

// The largest paper side in the table, and so the largest page accepted (mm).
constexpr double LadoMaximoPapel = LadoPapelMaximo;   // as the settings reader keeps it

// Reads every page field: width and height above 0 and at most LadoMaximoPapel, columns a whole
// number from 1, margins whole millimetres from 0 that leave room on the page. Returns the first field in the
// dialog's order that fails, with `ajustes` untouched, or Ninguno with every value read.
CampoPapel LeerAjustesPapel(const TTextosPapel &textos, TAjustesPapel &ajustes);

// What a print command takes from the dialog after OK.
struct TSeleccionImpresion {
    int Orientacion = 0;
    TAjustesPapel Papel;
    bool SoloActual = false;
    int HorarioDesde = 0, HorarioHasta = 0;
    std::string FiltroAbrev;     // "," + list + "," or empty; whole, however long
    std::string FiltroDepart;    // teacher views only; whole, however long
};

// The text with its trailing blanks removed.
std::string SinBlancosFinales(std::string_view texto);
// The abbreviation filter of a typed list: empty, or the list between commas.
std::string FiltroAbreviaturas(std::string_view texto);
