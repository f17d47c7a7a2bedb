#pragma once
// Difficulty ordering and the session stack. Numerar gives every subject line a difficulty key
// and sorts the lines by it; Apilar turns the lines, in that order, into the rings of Sesiones:
// one ring per column group of every connection grid and one per free session of every line, the
// hardest line last (the run takes the stack from the top). Numerar also allocates the run's work
// arrays below, which the pre-run checks fill and the placement search reads; they live until the
// next Numerar (OrdenLineas only until Apilar consumes it).

// One entry of the line order.
struct TClaveLinea {
    int Linea;              // line slot
    int CeldasPermitidas;   // usable cells of the line's mask
    float Clave;            // difficulty key
};

// The room choice of one evaluation, one per room slot.
struct TEleccionAula {
    int ProfeAsignado;      // teacher who took the room for the ring under evaluation; NINGUNO free
    int Holgura;            // MAXALUM minus that teacher's pupils in the ring; 29999 unknown
    int Uso;                // cells of the week in which the room holds a session
};

// --- Run work arrays (owned here; allocated by Numerar, each freed first when it exists) -------
extern TEleccionAula *EleccionAulas;     // NumAulas + 5
extern int *AlumnosProfAnillo;           // NumProfes
extern int *HorasClaseProfes;            // NumProfes, half-hour units
extern int *HorasClaseGrupos;            // NumGrupos
extern int *HorasClaseAulas;             // NumAulas
extern unsigned char *PonderGrupo;       // NumGrupos
extern TClaveLinea *OrdenLineas;         // NumLineasAsig + 5; freed by Apilar

// Loads and connection sizes, alive only while Numerar runs.
extern float *CargaGrupos;               // NumGrupos + 5
extern float *CargaProfes;               // NumProfes + 5
extern float *CargaAulas;                // NumAulas + 5
extern float *CargaConex;                // MaxConex, lines per connection number

// Orders the lines by difficulty; 1 when ordered, 0 when the key rebuild failed, memory ran out or
// the pre-run checks refused the data (then every array it allocated is freed).
int Numerar();

// The Shell sort callbacks over OrdenLineas: ascending by Clave.
int CompararClaves(int a, int b);
void IntercambiarClaves(int a, int b);

// Extra difficulty of a line from its session lengths and connected-session pattern.
float DificultadExtra(int linea);

// Builds the stack from OrdenLineas after a successful Numerar (0 at once without one), over
// session records that hold their empty values. 1 when built; 0, with "MEMORIA INSUFICIENTE EN
// APILA" shown and Sesiones untouched, when the members would not fit in MaxSesiones. A line
// whose connection has no grid loses its connected sessions, and a row of the error table says so.
int Apilar();

// Frees the occupancy cells in use of every teacher, group and room slot in use.
void VaciarOcupacion();

// Frees every run work array (for the end of the program and for tests).
void LiberarArraysTrabajo();
