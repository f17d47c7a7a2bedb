#pragma once
// What the session editor and the session-information panel do to the solution, without a
// window: the reassignment of an unplaced session's teacher, group and room with its clash
// questions, the split of a multi-unit session or of a plain connection into single units, the
// connection grid they draw (its size, the colour and marks of each cell), the storing and
// removing of a free text with its owners, the predefined lines of textocel.dbf, and the choice
// of a concrete teacher when the editor closes. The two windows call these with their own
// parameters; questions and refusals go through the message-box seam.
//
// Connection cells: a session whose connection row or column is unset (255) has no cell; it is
// skipped wherever cells are written or columns are split.

#include <array>
#include <cstdint>
#include <string>

constexpr unsigned char SinFilaConex = 255;   // connection row or column unset

// --- Reassignment -----------------------------------------------------------------------------
// The texts of the three reassignment boxes (cp1252) and of the labels that show the session's
// own teacher, group and room.
struct TCajasReasignacion {
    std::string prof, grup, aula;
    std::string propioProf, propioGrup, propioAula;
};

enum class ResultadoReasignacion {
    NadaAplicado,   // no session, or a placed one: nothing changed
    Aplicado,       // every kind looked at (some may have stayed as they were)
    Detenido        // a clash question answered No: that kind and the later ones unchanged
};

// Applies the boxes to the unplaced session s, teacher, then group, then room:
// - a box that shows the session's own name clears that kind's reassignment of s alone;
// - a box whose text names no single entity of its list (nor is empty) leaves that kind alone;
// - otherwise the clash questions are asked for the other members of s's ring that use the new
//   resource, and on Yes the new resource (none for an empty box) goes to s and to the members
//   of its block (the room also to every member with s's effective teacher).
// A No keeps what s and its ring had for that kind and stops there. Sets SolucModificada when
// something was applied. A placed ring is never reassigned here: it would keep its cells under
// its former resources.
ResultadoReasignacion ReasignarSesion(int s, const TCajasReasignacion &cajas);

// The description after a reassignment: a duration beginning with '.' is emptied; with `tipo`
// the type becomes that text cut to 4 characters and stripped of blanks.
void AjustarDescripcionReasignada(const std::string *tipo);

// --- Connection grid -------------------------------------------------------------------------
// Every session of flexible connection n writes itself (line, length, ring data, start cell,
// index) into its connection cell.
void EscribirCeldasConexFlex(int n);
// Every session of connection n (flexible or plain) writes its start cell and index into its
// connection cell. Nothing for n outside 1..999.
void RefrescarCeldasConex(int n, bool flexible);

// The connection the grid shows for session s: its NCONFLEX, else its NCON, else NINGUNO.
int ConexDeSesion(int s);

struct TTamanoConex {
    int columnas = 1, filas = 1;
    bool conLineas = true;   // a connection with some cell holding a subject line
};
// The grid's size: without a connection (conex NINGUNO) one row of the line's units (hours, or
// half hours when half hours are used); with one, a strip row over one row per connection row,
// as many columns as the last column that holds a subject line.
TTamanoConex TamanoRejillaConex(int linea, int conex);

// The session counted k (from 0, in index order) among the sessions of subject line `linea`;
// -1 when there is none.
int SesionContada(int linea, int k);

// How one cell of the grid is painted. Colours are Windows colour values (0x00BBGGRR).
struct TPinturaConex {
    std::uint32_t color = 0xFFFFFF;
    bool ensanchar = false;      // 2 pixels wider to the right: joins the next unit
    bool colocada = false;       // the unit shown is placed
    int nomAsig = -1;            // the subject name whose colour fills it; -1 none
};
// The cell (col, fila) of the grid of session s showing connection conex (NINGUNO or below 1:
// the units of s's line; then row 0 is those units).
TPinturaConex PinturaCeldaConex(int s, int conex, int col, int fila);
// Row 0's height: 3 pixels over a connection, else `sinConex`.
inline int AltoFila0(int conex, int sinConex) { return conex >= 1 && conex < 29999 ? 3 : sinConex; }

// --- Split -----------------------------------------------------------------------------------
// Splits session s: a session without connection into its units (each a ring of its own); a
// plain connection into its columns (each column a closed ring of its rows). A flexible
// connection is not split. Placements stay; sets SolucModificada. False when nothing was split.
bool DisgregarSesion(int s);
// Whether the split applies: a ring of more than one unit outside any flexible connection.
bool PuedeDisgregar(int s);

// --- Free texts ------------------------------------------------------------------------------
struct TTextoEscrito {
    std::array<std::string, 5> lineas;   // cp1252, cut to 25 characters when stored
    std::string prof, grup, aula;        // owner boxes
};
// Stores the text into slot t (a new slot when t is -1) at week cell `celda`: the owners must
// name a single teacher, group and room (or be empty) whose cell holds no session; with all
// three empty the slot is released. Each refusal is one stop box and stores nothing. Returns
// the slot written, or -1 when refused or no slot is free. Sets SolucModificada.
int GuardarTextoLibre(int t, int celda, const TTextoEscrito &texto);
// Releases free text t (the solution's sessions are not touched); false for no such text.
bool QuitarTextoLibre(int t);
// Appends a typed line to textocel.dbf when it is not empty and not there yet (cut to its 25
// characters). True when a record was added.
bool AnadirTextoCelda(const std::string &linea);
// The line cut to the 25 characters of a free-text line.
std::string LineaTexto(const std::string &linea);

// --- Closing the editor ------------------------------------------------------------------------
// The members of s's ring with a '*' teacher and none chosen or reassigned get a concrete one.
void ElegirProfesAlCerrar(int s);
