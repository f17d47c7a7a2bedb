#pragma once
// The configuration files: SELTAVIO.CFG in CarpetaTrabajo (the program's settings and the history)
// and <name>.CFG beside each data-set file (the same settings for that data set, no history). Both
// share one binary layout; LeerConfig sets every default and reads one file over them, silently;
// EscribirConfig writes one, silently. Also the settings they hold (view settings of the six
// timetable views, fonts, printed terms, hour rows, panel sizes, weights), and the section "Path"
// of Seltavio.ini.
//
// The language's name, the day names and the panel sizes it keeps are the main window's
// (principal/ventana.h).
//
// Paths and file names (the last data folder, the history, the backup's and the language's file
// names) are stored as the UTF-8 bytes the filesystem uses, in their fixed byte fields; one too
// long for its field is cut at a character boundary.
//
// Fonts are kept as their stored form (TFuenteCfg: colour 0x00BBGGRR, face name, size in points);
// the windows build their own font objects from them.

#include "motor/modelo.h"
#include "principal/ventana.h"

#include <functional>
#include <string>

// A font as stored: colour (0x00BBGGRR), face name, size in points.
struct TFuenteCfg {
    int Color = 0;
    char Nombre[100] = "MS Sans Serif";
    int Tamano = 8;
};

struct TRectCelda {
    int left, top, right, bottom;
};

// Settings of one timetable view: cell layout, hours shown, print flags and page set-up.
struct TConfHorario {
    int NumLineas;                        // text lines per cell, 1..10
    int AltoLinea;                        // pixels per cell line
    int AnchoCelda;                       // cell width in pixels
    char CodigoElemento[10][5];           // element codes; "." unused
    TRectCelda RectElemento[10];
    int HoraDesde, HoraHasta;             // hours shown, 1-based
    unsigned char DibujarLineas, Borrador, VerEnColor, ListaProf, Comentarios, UnoPorHoja;
    unsigned char AjustarCeldas, AcumularGrupos, TodasLasCeldas;
    int MitadSel;
    int IndicePapel;                      // row of the paper table
    int Orientacion;                      // 0 portrait, 1 landscape
    float AnchoPapel, AltoPapel;          // mm
    int Columnas;
    float MargenSup, MargenIzq, MargenInf, MargenDer;   // mm
    TRecurso **Recursos;                  // owner array: &Grupos, &Profes or &Aulas (run time)
    int RecursoSel, DiaSel, FranjaSel, SesionSel;
    TFuenteCfg FuenteElemento[10];
    TFuenteCfg FuenteTextos;              // headers, hour and day names
};

// One half-hour row of a day as printed.
struct TFilaHora {
    char Numero[4];
    char Texto[21];
    char Inicio[11];                      // start time, at most 10 characters
    char Minutos[11];                     // minutes, at most 10 characters
};

// The limits of the settings the dialogs set, which the reader brings a value read from a file
// to (the nearest bound): a cell's line height and width in the cell editor (pixels; the width
// holds the longest sample caption at the largest size the editor's size list offers), an
// element's corners inside its cell, a page side in the print set-up (mm), a font size in the font
// dialogs and size lists (points), the backup interval (minutes).
constexpr int LadoCeldaMinimo = 5, AltoLineaMaximo = 200, AnchoCeldaMaximo = 2000;
constexpr int PosicionElementoMaxima = AnchoCeldaMaximo;
constexpr double LadoPapelMaximo = 2378;
constexpr int TamanoFuenteMaximo = 512;
constexpr int MinutosRespaldoMaximo = 100;
// The most of the main window its panels take back from the data frame (pixels): the side panel
// leaves the data frame at least this much of the window's width, the solution panel at least the
// tool bar and this much of its height.
constexpr int AnchoDatosMinimo = 700, AltoBarraHerramientas = 38, AltoDatosMinimo = 80;

constexpr int NumConfHorarios = 6;        // group, groups, teacher, teachers, room, rooms
constexpr int NumFilasHoras = 40;
constexpr int NumPapeles = 43;            // rows of the paper table
constexpr int TamConfigDatos = 12698;     // <name>.CFG
constexpr int TamConfigPrograma = 14258;  // SELTAVIO.CFG, with the history
constexpr int TamConfigMinimo = 12000;    // smaller files are deleted when read

extern TConfHorario ConfHorarios[NumConfHorarios];
extern TFuenteCfg FuenteRejilla;
extern char NombreRespaldo[256];
extern double MinutosRespaldo;
extern char PlantillaActual[41];
extern char TextoHorario[21], TextoProfesor[21], TextoGrupo[21], TextoAula[21];
extern TFilaHora FilasHoras[NumFilasHoras];
extern int PosSplitNomAsgPl, PosSplitCursosPl;  // splitter positions of the templates frame

// Size of the main window and height of the screen, kept up to date by the main window; the panel
// defaults are computed from them.
extern int AnchoVentanaPrincipal, AltoVentanaPrincipal, AltoPantalla;
// The side panel's width at a fresh start: nearly closed, so that the side form docked in it shows
// the panel as wide as that form needs and no wider, the data frame taking the rest of the window.
// The layout buttons give it again, and so does a width out of range in a settings file.
constexpr int AnchoPanelInfoInicial = 5;

// Mode 1: SELTAVIO.CFG; mode 2: the data set's own <name>.CFG. True when a file was read.
bool LeerConfig(int modo);
// Every setting a configuration file holds kept to the range of the dialog or control that sets
// it (view layouts, page set-up, fonts, week, weights, flags, splitters): a value out of range is
// brought to the nearest bound; one that has none (not a number, a face name that is no text)
// takes its default. LeerConfig runs it over what it read.
void AcotarConfig();
// After a data set is read (NumHoras is its own): every view's hour range inside 1..NumHoras, and
// the whole day when the data set came without a <name>.CFG of its own (`todoElDia`).
void AcotarHorasVistas(bool todoElDia);
// Writes the mode's file, silently; false when it could not be written (the old file is then left
// whole) or there is no data set for mode 2.
bool EscribirConfig(int modo);
// EscribirConfig in its two steps: the mode's bytes, read from the settings in memory, and their
// write to `ruta` (a step that touches only the file, so it may wait for the disk elsewhere).
std::string ContenidoConfig(int modo);
bool EscribirContenidoConfig(const std::string &ruta, const std::string &contenido, int modo);
// The path of a mode's file: CarpetaTrabajo/SELTAVIO.CFG, or RutaDatos with the extension ".CFG"
// ("" without a data set); mode 2 refreshes NombreDatos from RutaDatos on the way.
std::string RutaConfig(int modo);

// Every setting to its default; in mode 1 also the last data folder, the language and the
// history, which a data set's own file never changes.
void PonerConfigPorDefecto(int modo);

// The common defaults of one view: codes "As4", "Pr4", "Gr", every rectangle zero. The fonts,
// the owner array, the orientation and the selected entity are left as they are.
void ConfHorarioPorDefecto(TConfHorario &c);
// The defaults of view v (0 one group, 1 all groups, 2 one teacher, 3 all teachers, 4 one room,
// 5 all rooms): the common ones, the view's owner array, its codes, rectangles and cell width.
void ConfVistaPorDefecto(TConfHorario &c, int v);

// Size of a file in bytes, 0 when it cannot be opened.
int TamanoArchivo(const std::string &ruta);

// Section "Path", key "Path" of Seltavio.ini in CarpetaTrabajo (default CarpetaTrabajo).
std::string LeerCarpetaDatosIni();
void GuardarCarpetaDatosIni(const std::string &carpeta);
// The converters' interchange folder: section "Transformadores", key "CarpetaIntercambio" of
// Seltavio.ini in CarpetaTrabajo, by default the folder DTEMP under CarpetaTrabajo; a relative
// folder is taken from CarpetaTrabajo.
std::string CarpetaIntercambio();
