#pragma once
// Week masks, grid measures and condition scoring: the measures the search, the checks, the
// ordering, the change valuation and the reports judge a cell or a timetable by. They read the
// engine's arrays and write nothing but their outputs.
//
// A mark string or mask is 280 characters, one per cell of the week; only the cells in use are
// read or written. Marks in code order: '.' free < 'a' < 'd' < 'o' < 'p' undesired < 'x' < 'z'
// prohibited. Allowed cells are '.', 'p', 'o', 'a', 'd'; prohibited ones 'x' and 'z'.

struct TLineaAsig;
struct TRecurso;
struct TSesion;

// The advanced engine switch of the generation parameters (0 off); the alternation measure reads it.
extern int GenAvanzada;

// Counts of one day and hour, filled by SumarMarcasPorCelda: the sources with an allowed or a
// prohibited mark in the first and in the second half-hour of that hour.
struct TCuentaCelda {
    int PermitidasPrimera;
    int ProhibidasPrimera;
    int PermitidasSegunda;
    int ProhibidasSegunda;
};

// Merges marks into mask. Mode 0: '.', 'p', 'x', 'z' of marks win where their code is higher.
// Mode 1: only the further marks: 'a' turns '.' or 'd' into 'a', 'd' turns 'a' into 'd', 'o' turns
// '.', 'p', 'a', 'd' into 'o'. Any other mode: nothing.
void FundirMarcas(char *mascara, const char *marcas, int modo);
// Writes the day entries of ten condition codes over marks (a later entry overwrites an earlier);
// in mode 0 the kinds 'a', 'd', 'o' are not written.
void CondicionesAMarcas(char *marcas, const char *codigos, int modo);
// Merges the day entries of the codes into mask (through a scratch string of '.').
void FundirCondiciones(char *mascara, const char *codigos, int modo);
// Merges into mask (filled by the caller) the marks and codes of the line's teacher, group and
// room and the line's own codes; for a connected line, those of every line of its connection.
void MascaraLineaAsig(const TLineaAsig &linea, char *mascara, int modo);
// Usable cells of marks with the codes' day entries merged (codigos null: none), less the cells
// the number-of-days entries reserve (cells already prohibited there given back).
int ContarCeldasPermitidas(const char *marcas, const char *codigos);

// Class time of a group (1), teacher (2) or room (3), in half-hour units; 0 for another kind.
// A connection counts once, column by column, by its longest member of that resource.
int HorasClase(unsigned char tipo, int id);
int HorasClaseGrupo(int id);
int HorasClaseProf(int id);   // plus his share of the '*' teacher lines
int HorasClaseAula(int id);
// Half-hour units of the '*' teacher line of a subject in the first group of the level and course
// that has one; 0 when none.
double HorasAsigNivelCurso(const char *asig, const char *nivel, const char *curso);
// Weighting density of group g: sum of subject weight x hours over its lines (a connection once),
// div tamano, plus 1; 1 when tamano <= 0.
int PonderacionGrupo(int g, int tamano);

// Gaps (free half-hours between the first and last taken cell of each day part), taken cells
// marked 'x' or above (prohibidas) and 'p' or above (indeseadas) of slot indice of arr.
void ContarHuecos(const TRecurso *arr, int indice, int &huecos, int &prohibidas, int &indeseadas);
// The same counts day by day (they add up to ContarHuecos'): for each day d below NumDias (at most
// 7) with dias[d] set, into huecos[d], prohibidas[d] and indeseadas[d]; other entries untouched.
void ContarHuecosPorDia(const TRecurso *arr, int indice, const bool *dias, int *huecos, int *prohibidas,
                        int *indeseadas);

// How the session's subject alternates over the days if placed at celda: 0 bad, 1 fair, 2 good,
// 3 not applicable.
unsigned char MedirAlternancia(const TSesion &s, int celda, signed char nivel);

// Sums over the lines (tipo 0), groups (1), teachers (2) or rooms (3) that fit the patterns the
// allowed and prohibited marks of every cell into cuentas (NumDias x NumHoras records), with the
// working status text and busy cursor shown meanwhile.
void SumarMarcasPorCelda(const char *patAsig, const char *patGrup, const char *patProf,
                         const char *patAula, int tipo, TCuentaCelda *cuentas);
// The mask of a line for the sums: the week marks of its (or its connection's) teacher, group and
// room and the lines' own codes, in mode 0. Marks the lines it sums while a line sum runs.
void MascaraLineaSuma(const TLineaAsig &linea, const char *patGrup, const char *patProf,
                      const char *patAula, char *mascara);
// Adds one mark string to the counts.
void SumarMarcas(const char *marcas, TCuentaCelda *cuentas);

// Shortfall of the special conditions (number of days, intervals, blocks) of one resource with
// occupancy ocup, as if celda were taken too; 0 when all hold. Number-of-days entries whose kind
// is below umbral are skipped.
int ComprobarCondEspeciales(const int *ocup, const char *codigos, int celda, char umbral);
// The same over a line's own codes, on the session's governing occupancy, where only cells held by
// members of the same line count as taken.
int ComprobarCondEspecialesSesion(const TSesion &s, const char *codigos, int celda, char umbral);
// Whether the codes hold any special condition (a number-of-days entry, an interval, a block): when
// not, ComprobarCondEspeciales answers 0 for every occupancy, cell and threshold.
bool HayCondEspeciales(const char *codigos);
// Count of the special conditions broken in an occupancy, 0 or more.
int ContarCondEspeciales(const int *ocup, const char *codigos);
