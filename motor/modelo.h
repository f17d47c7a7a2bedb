#pragma once
// The engine's store: the plain records of a data set and of its solution, the global
// fixed-capacity arrays that hold them, their counts and sentinels, the bounds-checked accessors,
// and the operations that allocate, free and empty them. The arrays are allocated once by
// ReservarMemoria and freed by LiberarMemoria; everything else reads and writes them by index.
//
// Text fields are cp1252 bytes, NUL-terminated within their fixed width. The byte layout of the
// data-set file is produced by its own codec, never by dumping these structs.

#include "motor/traducir.h"

#include <cstdint>
#include <string>
#include <string_view>

// --- Sentinels ---------------------------------------------------------------------------------
constexpr int NINGUNO = 29999;        // no entity, empty slot, reference not set
constexpr int INDETERMINADO = 29998;  // '*' teacher or room pattern: the engine chooses one
constexpr int LIBRE = -1;             // free cell, unplaced session, unused free text

// A reference is valid when it names a concrete entity.
inline bool EsValido(int ref) { return ref >= 0 && ref <= 29997; }

// --- Capacities --------------------------------------------------------------------------------
constexpr int MaxNomAsig = 2000;
constexpr int MaxGrupos = 1000;
constexpr int MaxProfes = 1000;
constexpr int MaxAulas = 1000;
constexpr int MaxLineasAsig = 10000;
constexpr int MaxAsigProf = 1000;
constexpr int MaxAsigDepart = 1000;
constexpr int MaxSesiones = 20000;
constexpr int MaxTextosLibres = 3000;
constexpr int MaxConex = 1000;        // connection entries, indexed by number 1..999
constexpr int MaxLineasConex = 100;   // subject lines of one connection
constexpr int NumCeldasSemana = 280;  // 7 days x 20 hours x 2 half-hours
constexpr int NumCondiciones = 10;
constexpr int NumColoresConex = 23;
constexpr int RegistrosExtra = 5;     // spare records allocated past the capacity of some arrays

// --- Records -----------------------------------------------------------------------------------

// A group, teacher or room; the same record for the three kinds, some fields shared by position.
struct TRecurso {
    int ID;
    int N;                                // line number in its working table
    union {
        char NOMBRE[41];                  // teachers and rooms
        struct {                          // groups
            char TURNO[2];
            char NIVEL[6];
            char CURSO[4];
            char GRUPO[2];
        };
    };
    char ABREV[5];
    union {
        int MAXHDIA;                      // teachers: most class hours per day
        int MAXALUM;                      // groups and rooms: most pupils
    };
    int MINHDIA;                          // teachers: fewest class hours per day
    union {
        char DEPART[41];                  // teachers
        char DESCRIP[41];                 // groups
        char EDIFICIO[41];                // rooms: building letter
    };
    char Condiciones[41];                 // ten 4-character condition codes
    char Cuadro[NumCeldasSemana];         // week marks, one character per cell
    int *Ocupacion;                       // 280 session indexes, negative when free
};

struct TNomAsig {
    int ID;
    char NOMBRE[41];
    char ABREV[5];
    char ABREV8[9];
    signed char POND;                     // weighting
    int COLORFONDO;                       // 0x00BBGGRR
    int ESTILOFOND;                       // fill style 0..7
    int COLORFUENT;
    int ACTIV;                            // 1 when the name serves as an activity
};

// One subject line of the sessions table.
struct TLineaAsig {
    int ID;
    char ASIG[5], GRUP[5], PROF[5], AULA[5], ACTIV[5];
    int IdNomAsig, IdGrupo, IdProfe, IdAula, IdActiv;
    char EDIFICIO;
    char NHORAS[4];                       // weekly hours as text; 0xBD for a half hour
    char SESI[29];                        // session split pattern
    short NALUM;
    char TIPO;
    short NCON;                           // connection 1..999, else NINGUNO
    short NCONFLEX;                       // flexible connection 1..999, else NINGUNO
    short NIVELCON;                       // connection level 1..9, else NINGUNO
    char SESICON[29];                     // connected-session pattern
    char Condiciones[41];
};

// Work record parallel to LineasAsig, filled by the connection keys.
struct TAuxLineaAsig {
    int FilaTabla;
    int AsigProf;
    int NumSesiones;
    int NumSesionesConex;
    int SesionesSemana;
    char Longitudes[15];                  // lengths in half-hour units; '*' where taken by a connection
    char LongitudesConex[15];
};

// One placeable member of a ring.
struct TSesion {
    int Linea;                            // NINGUNO for an empty cell of a connection column
    int NomAsig;
    int Grupo;
    int Profe;
    int ProfeElegido;
    int ProfeElegidoPrevio;
    int Aula;
    int AulaElegida;
    int AulaElegidaPrevia;
    int GrupoReasig, ProfeReasig, AulaReasig;
    int AsigProf;
    int Siguiente;                        // next member of its ring (itself for a ring of one)
    int Marcas;                           // bit 0 fixed, bit 1 marked, bit 2 scratch
    int Inicio;                           // start cell, LIBRE when not placed
    int Longitud;                         // half-hour cells
    int NALUM;
    char TIPO;
    short Desplazamiento;                 // offset in units inside its ring
    short Posicion;                       // place inside its multi-unit session
    short Tamano;                         // units of its session
    short Bloque;                         // shared by the units of one session; NINGUNO if single
    char EDIFICIO;
    short NCON, NCONFLEX, NIVELCON;
    unsigned char Disgregada;
    unsigned char Fila;
    unsigned char Columna;
    int Emparejada;
};

// A free text placed in a cell of the solution.
struct TTextoLibre {
    short Inicio;                         // start cell, LIBRE when unused
    int Profe;
    int Grupo;
    int Aula;
    char Texto[5][26];
};

// The subjects of teachers.
struct TAsigProf {
    int ID;
    int IdNomAsig;
    char ASIG[5];
    char NIVEL[6];
    char CURSO[4];
    int IdProfes[10];
    char PR[10][5];                       // PR1..PR10
    signed char NGR[10];                  // NGR1..NGR10
    unsigned char GruposDados[10];        // run time: groups given by the '*' choice
};

// A department line.
struct TAsigDepart {
    int ID;
    unsigned char MARCA;
    char DEPART[41];
    int IdNomAsig;
    char ASIG[5];
    char NIVEL[6];
    char CURSO[4];
    char NHORAS[4];
    char SESI[29];
    char TIPO;
    int NGRUPOS;
    int THORAS;
    char GRUPOS[41];
    unsigned char PROFINDET;
    int IdProfes[10];
    char PR[10][5];
    int NGR[10];
    char GR[10][21];
};

// One cell of a connection grid.
struct TCeldaConex {
    int Linea;
    unsigned char Longitud;
    short Posicion;
    short Tamano;
    short Desplazamiento;
    short Conexion;
    short Bloque;
    int Inicio;
    int NumSesion;
};

// One entry per connection number. Lineas and Celdas are allocated with new[] by the connection
// keys and freed with LiberarBloqueConex.
struct TBloqueConex {
    int *Lineas;                          // line IDs, -1 terminated, at most 100; null when unused
    int COLORFONDO, ESTILOFOND, COLORFUENT;
    int Tipo;                             // 0 plain, 1 flexible, 2 flexible kept
    TCeldaConex *Celdas;                  // (NumFilas + 1) x NumColumnas + 1 cells, row-major
    int NumFilas;
    int NumColumnas;
};

// The comment text of a group, teacher or room.
struct TTextoRecurso {
    char Tipo;                            // 'G', 'P', 'A'; 0 when free
    int ID;
    char Texto[300];
};

// --- Arrays and counts -------------------------------------------------------------------------
extern TNomAsig *NomAsigs;
extern TRecurso *Grupos;
extern TRecurso *Profes;
extern TRecurso *Aulas;
extern TLineaAsig *LineasAsig;
extern TAuxLineaAsig *AuxLineasAsig;      // allocated by the connection keys on first use
extern TAsigProf *AsigProfs;
extern TAsigDepart *AsigDeparts;
extern TSesion *Sesiones;
extern TTextoLibre *TextosLibres;
extern TBloqueConex *BloquesConex;        // MaxConex entries
extern TBloqueConex *BloquesConexPrevios;
extern TTextoRecurso *TextosRecurso;      // MaxGrupos + MaxProfes + MaxAulas + 2
extern char *ComentDatos;                 // 1200 bytes
extern char *ComentSolucion;              // 1200 bytes, 20 lines of 60
extern char *BufTextoRecurso;             // 300 bytes

extern int NumNomAsig, NumGrupos, NumProfes, NumAulas, NumLineasAsig, NumAsigProf, NumAsigDepart;
extern int UltimaSesion;                  // index of the last session
extern int NumTextosLibres;               // counted when the data set is written

extern int ColoresConex[NumColoresConex];
int ColorConex(int n);

// --- General parameters of the data set ---------------------------------------------------------
extern int NumDias;                       // 1..7
extern int NumHoras;                      // 1..20
extern int Cortes[6];                     // hour after which a break falls; 0 none
extern int MaxHorasProfDia, MinHorasProfDia;
extern int UsarMediasHoras, UsarVistaPrGrAs, UsarProfIndeterminado, UsarAulaIndeterminada;
extern int UsarConexFlexibles, UsarMacrosPref, ImpedirCambiarNombres;
extern int SesionesMitadHora;               // sessions may start at the second half of an hour
extern int NumTramos;                     // day parts: 1 + cuts in use
extern int LimitesTramo[10];              // part limits in half-hour units, -1 unused

// Cells of one placement unit: 2 with whole hours, 1 with half hours.
inline int CeldasUnidad() { return 2 - UsarMediasHoras; }

// --- State of the data set and the solution ----------------------------------------------------
extern char FirmaArchivo[36];             // signature of the data set in memory; [8] its version
extern int SesionActual, SesionEditada, TextoActual, TextoEditado;
extern int DatosModificados, SolucModificada, DatosCargados, HaySolucion;
extern int SesionesActualizadas, HayErrores, ComprobacionesActivas;
extern int ReorganizarAutomat, Sincronizar;
// Counts the times Sesiones was emptied or rebuilt (a solution emptied, a run's or a
// regeneration's new stack): whoever keeps session indexes across commands compares it to tell
// whether they still name the same sessions.
extern unsigned EpocaSesiones;
extern unsigned char RehacerClaves;       // while 0 the connection keys are not rebuilt
extern unsigned char EsPonerTodas;
// The run modes of the generation dialog. Each keeps, as its name, the text the menus launch it by.
enum class ModoGeneracion {
    Ninguno, PonerTodas, PonerNoColocadas, PonerEditada, PonerDesplazadas, MoverNoCondic, MoverMarcadas,
    MoverEditada
};
const char *NombreModo(ModoGeneracion modo);           // "" for Ninguno
ModoGeneracion ModoDeNombre(std::string_view nombre);  // Ninguno for a name of no mode
bool EsModoMover(ModoGeneracion modo);                 // the three "Mover..." runs
extern ModoGeneracion ModoGen;            // mode of the current or last run

// --- Subject lines -----------------------------------------------------------------------------
// A session or a connection cell stands for a real subject line when its Linea indexes
// LineasAsig; NINGUNO (an empty cell of a connection column) and anything out of range do not.
inline bool LineaReal(int linea) { return linea >= 0 && linea < MaxLineasAsig; }
inline bool LineaReal(const TSesion &s) { return LineaReal(s.Linea); }
inline bool LineaReal(const TCeldaConex &c) { return LineaReal(c.Linea); }
// A session of a real line placed in the week.
inline bool Colocada(const TSesion &s) { return LineaReal(s) && s.Inicio >= 0; }

// --- Weights of the change valuation (kept in the configuration files) ---------------------------
extern int PesoHuecos, PesoProhib, PesoPrefer, PesoPonder, PesoAlter;

// --- Line-number maps ---------------------------------------------------------------------------
// For each slot the 1-based position of its row in its working table as the data checks last
// counted it (0 until set), so that error rows and messages name the row the user sees. The line
// numbers of the session lines are the FilaTabla of their work records AuxLineasAsig.
extern int FilaNomAsig[MaxNomAsig];
extern int FilaProf[MaxProfes];
extern int FilaGrup[MaxGrupos];
extern int FilaAula[MaxAulas];
extern int FilaAsigProf[MaxAsigProf];

// --- Accessors ---------------------------------------------------------------------------------
// Record i, or null at or beyond the capacity. Negative indexes are the caller's to avoid.
TLineaAsig *LineaAsig(int i);
TSesion *Sesion(int i);
TAuxLineaAsig *AuxLineaAsig(int i);
TTextoLibre *TextoLibre(int i);
// Cell (fila, columna) of connection n's grid; fila == NumFilas is the extra row.
TCeldaConex *CeldaConex(int n, int fila, int columna);
// Columns of a connection grid up to its rightmost subject line (rows 0..NumFilas-1; the extra
// row is not searched): the column index of that line plus one, 0 when the grid holds no line or
// has no cells.
int ColumnasUsadas(const TBloqueConex &b);
// The member of session i's ring that comes first in time.
int CabezaAnillo(int i);

// Effective group, teacher and room of a session: the reassigned one, else its own, else (teacher
// and room) the one chosen for an indeterminate one, each taken when valid and in use; NINGUNO
// when none qualifies. (The solution views' ProfEfectivo, GrupEfectivo and AulaEfectiva answer -1.)
int GrupoEfectivo(const TSesion &s);
int ProfeEfectivo(const TSesion &s);
int AulaEfectivaEnUso(const TSesion &s);

// --- Store operations --------------------------------------------------------------------------
int ReservarMemoria();                    // 1 on success, 0 after a failure (all freed)
void LiberarMemoria();
void VaciarDatos();
void VaciarSolucion(int vaciarTextos);
void VaciarAuxLineasAsig();
void LiberarBloqueConex(TBloqueConex &b); // frees its line list and grid

// --- Connection keys, grids and their analysis ---------------------------------------------------
extern signed char LineasPorConex[MaxConex];     // lines listed under each connection number
extern int ConexRedistribuir;                    // its previous grid is not kept; NINGUNO if none
extern int ContadorBloques;                      // running block number of the grid being built
extern int EstadoAnalisisConex[10];              // resume counters of the analysis, per grid row
extern int ColumnasMovibles[NumCeldasSemana];    // 1 for a column the analysis may move
