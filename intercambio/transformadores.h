#pragma once
// What the program and the converter programs of the school-management systems agree on: the
// systems each wizard offers and the converter each one runs, where a converter is looked for,
// the interchange folder they share, and the flag in Seltavio.ini by which a converter reports
// that it has finished.
//
// A converter is only ever named by this table: its file is looked up by that name (without
// ".exe", letter case ignored) in the program's folder and then in the converters folder that
// Seltavio.ini names, never on PATH and never through a shell.

#include <string>

// One item of a wizard's list of management systems.
struct TSistemaGestion {
    const char *texto;          // the item's caption (cp1252)
    const char *transformador;  // the converter's file name without ".exe"; null: none
    bool carpetaPropia;         // the converter runs in the folder it was found in (IES 2000)
};

inline constexpr int NumSistemasImportar = 15;
inline constexpr int NumSistemasExportar = 15;
extern const TSistemaGestion SistemasImportar[NumSistemasImportar];
extern const TSistemaGestion SistemasExportar[NumSistemasExportar];

// The IES 2000 item of each wizard: the import result that imports whatever its converter said.
inline constexpr int ItemImportarIes = 6;
inline constexpr int ItemExportarIes = 5;

// The program's ini file, Seltavio.ini in CarpetaTrabajo (found without regard to case).
std::string RutaIniPrograma();

// The flag "Transformado" of section "Transformadores": written 0 before a converter runs, set
// non-zero by the converter when it has finished (below 1: nothing to import).
bool EscribirTransformado(int valor);
int LeerTransformado();

// The converters folder: key "CarpetaTransformadores" of section "Transformadores"; a relative
// path is taken from CarpetaTrabajo; "" when the key is not set.
std::string CarpetaTransformadores();

// The absolute path of converter `nombre` (a name of the tables above): an executable regular
// file of that name, letter case ignored, in `carpetaPrograma`, else in the converters folder.
// "" when there is none.
std::string BuscarTransformador(const std::string &nombre, const std::string &carpetaPrograma);

// The interchange folder (CarpetaIntercambio, a relative path taken from CarpetaTrabajo) made
// ready for use: created readable and writable by its owner only when missing. A folder that
// cannot be made, or that another user owns or could write into, is refused: the user is told,
// with the folder named, and the result is "".
std::string PrepararCarpetaIntercambio();

// Deletes MATIB.DBF and then MATIB.MDX from the interchange folder, each when present, silently.
void BorrarCatalogoMatIB(const std::string &carpeta);
