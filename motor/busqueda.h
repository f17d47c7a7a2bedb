#pragma once
// The placement search: the list of rings that stand in the way of a ring at a start cell, and the
// displacement chain, the rings the search has placed at the current level or above and may not
// move again (bit 2 of a session's Marcas, on every real member of the ring).

// Entries of a conflict list; a cell with more rings in the way than fit is refused.
constexpr int MaxConflictos = 20;
// Entries a ring is looked for when it is listed again: a ring among them is not added twice.
constexpr int ConflictosVistos = 10;

// Bits of TSesion::Marcas.
constexpr int MarcaFija = 1;
constexpr int MarcaMarcada = 2;
constexpr int MarcaEnCadena = 4;

struct TSesion;

// Cells from a member's own start to the end of what it must keep together: its Longitud when
// above one unit, else the units from it to the end of its session.
int ExtensionMiembro(const TSesion &m);

// Counts the pupils per teacher (AlumnosProfAnillo) of the '*'-room ring under evaluation when
// they are not counted yet: only the choice of a room reads them, and most evaluations end before
// one is chosen. Nothing to do outside an evaluation.
void ContarAlumnosPendientes();

// The conflict list of the evaluation in hand: ring heads in the order met, then -1.
extern int Conflictos[MaxConflictos];

// Lists the ring of s (by its head) in lista: 1 when stored in the first free entry; 0 when a
// member of the ring is among the first ten entries already or all twenty are in use.
int AnadirConflicto(int *lista, int s);
// The entries of lista before the first -1 (MaxConflictos when it is full).
int NumConflictos(const int *lista);

// Sets (MarcarEnCadena) or clears (DesmarcarEnCadena, keeping bits 0 and 1) the chain mark on every
// real member of the ring of s.
void MarcarEnCadena(int s);
void DesmarcarEnCadena(int s);
// Whether session s carries the chain mark.
bool EnCadena(int s);

// 1 when every member of a's ring has a member with the same Linea and Longitud in b's ring (a
// ring is its own twin); 0 for a negative index.
int AnillosGemelos(int a, int b);

// --- The search tree ---------------------------------------------------------------------------

// Nodes come in arrays of this many, allocated zeroed; unused entries are empty nodes.
constexpr int NodosPorArray = 10;
// EvaluarInicio's answer for a cell the ring cannot take; also the most rings moved for one
// placement plus one.
constexpr int NoCabe = 11;
// The search's estimate of the memory it holds: per node array and per candidate list.
constexpr int MemoriaArrayNodos = 200;
int MemoriaListaCandidatos();   // 4 x NumDias x NumHoras

// One node of the search tree: a ring to place and the rings taken out to make room for it.
struct TNodoBusqueda {
    int Anillo;               // head of the node's ring; -1 for an empty node
    int Origen;               // base cell the ring had before the search took it out; at the
                              // root, the cell the ring must not be given; -1 none
    int Destino;              // base cell where the search placed the ring; -1 while not placed
    TNodoBusqueda *Hijos;     // NodosPorArray nodes owned by this node; null when none
};

// --- State of one search (one sweep at one depth) -----------------------------------------------
// Set around an evaluation whose answer matters only as "fits as the timetable stands" or not (the
// last level, for a ring whose check chooses no room or teacher and has none chosen): the member
// check then refuses at the first ring in the way instead of listing them all.
extern bool BastaPrimerConflicto;
extern unsigned char PotenciaActual;    // depth of the sweep's root call
extern unsigned char MinSesProfActual;  // level of the fewest-sessions criterion
extern int EnArbol;                     // result flag of AnilloEnArbol
extern TNodoBusqueda *RaizBusqueda;     // root array of the sweep

// A node array of NodosPorArray empty nodes, counted in MemoriaBusqueda; null when memory is
// short.
TNodoBusqueda *NuevosNodos();
// Frees the array and every child array below it, depth first, taking each out of
// MemoriaBusqueda.
void LiberarNodos(TNodoBusqueda *nodos);

// Start cells evaluated since the program started: every EvaluarInicio call that got past its
// index check, each of which looks at the pump's clock and handles the window's events when their
// time has come. The benchmark and the tests count a search's work by it, whatever else pumps.
extern long long EvaluacionesBusqueda;

// Whether ring r may start at cell c at the criterion levels: NoCabe when not, else the number of
// rings listed in conflictos that must move away first (0: it fits as the timetable stands).
int EvaluarInicio(int r, int c, unsigned char pond, unsigned char alter, unsigned char contig,
                  unsigned char prefer, int *conflictos);

// Fills lista (NumDias x NumHoras x 2 entries) with the start cells ring r may try, in order of
// preference, and -1 in every other entry.
void CandidatosInicio(int r, int *lista);
// The steps of CandidatosInicio: offers cell j of day d when the mask holds marca there.
void AnadirCandidato(int r, int d, int j, char *mascara, char marca, int *lista, int &cuenta);
// Whether the member, started at cell j of a day, ends within the day.
bool CabeEnDia(const TSesion &m, int j);
// The day on which the teacher of session s has the fewest cells taken; ties go to the first day
// met from a random start day. Day 0 for a session without a concrete teacher.
int DiaMenosCargado(int s);

// Places the ring of every non-empty node of nodos, moving rings in the way within profundidad
// further levels: 1 when all were placed, else 0 with everything this call's failing node and its
// children did undone.
int Recurrir(TNodoBusqueda *nodos, unsigned char profundidad, unsigned char pond,
             unsigned char alter, unsigned char contig, unsigned char prefer);

// Sets EnArbol to 1 when the ring of s is held by a node of the tree below nodos (nodos included).
void AnilloEnArbol(const TNodoBusqueda *nodos, int s);
// Takes out every ring the subtree placed, then puts back every ring it displaced, with the
// teacher and room each had chosen.
void QuitarColocadosRama(TNodoBusqueda *nodos);
void RestaurarDesplazadosRama(TNodoBusqueda *nodos);
void DeshacerRama(TNodoBusqueda *nodos);

// Gives room aula to teacher profe for the ring under evaluation (EleccionAulas' ProfeAsignado).
// Every writer of that field goes through here, so that the next evaluation of the sweep frees
// only the rooms given.
void AsignarAulaEleccion(int aula, int profe);

// Clears the chain mark before a sweep: on every session 0 .. UltimaSesion when todas, else only
// on the members marked since the last clear.
void LimpiarCadena(bool todas);
// Before a sweep every negative room cell becomes -1 (removals leave -2): in every room slot in
// use when todas, else only in the rooms the search has taken rings out of since the last reset.
void LiberarCeldasAulas(bool todas);

// The advanced engine, installed through plataforma/servicio.h (TMotorAvanzado, motor/avanzado.h,
// which the placement driver installs with itself). While none is installed, GenAvanzada places
// rings with the simple engine and no combination is recorded.
class MotorAvanzado {
public:
    virtual ~MotorAvanzado() = default;
    virtual int ColocarAvanzado(int r, int evitar) = 0;          // 1 placed, 0 not
    virtual void PuntuarCombinacion(TNodoBusqueda *nodos) = 0;   // records the state
};
