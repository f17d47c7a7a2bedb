#pragma once
// What the timetable views of the solution frames compute without a window: the rows of the
// all-entities views, the hours a view shows, the marks of an entity's week, the text of each
// element of a cell's layout, the sessions the permutation has listed, the origin of a drag and
// the statistics text of the session-information panel. The frame paints and places what these
// give; the printing code reads FilasVista and the element texts too.

#include "motor/modelo.h"
#include "plataforma/servicio.h"
#include "principal/config.h"
#include "soluciones/codigoscelda.h"

#include <string>
#include <string_view>

// Kinds of view (TipoVista): one teacher, group or room; all teachers, groups or rooms.
enum TipoDeVista { VistaProfe = 1, VistaGrupo, VistaAula, VistaProfes, VistaGrupos, VistaAulas };
inline bool VistaTodos(int tipo) { return tipo >= VistaProfes && tipo <= VistaAulas; }

constexpr int MaxFilasVista = 1000;
// The entity slots of the all-entities view established last, in its table's order, and their
// count: each frame keeps its own copy and fills this one too, for printing.
extern int FilasVista[MaxFilasVista];
extern int NumFilasVista;

// The sessions marked for a permutation and the cell where each was marked; entries 1 to 9 are
// used, -1 when empty.
struct TPermutar {
    int Sesion = -1;
    int Celda = -1;
};
extern TPermutar ListaPermutar[10];
void VaciarListaPermutar();
// Empties the list when the sessions were emptied or rebuilt since it was last emptied (its
// indexes would name other sessions); every reader calls it first.
void RevisarListaPermutar();

// The sessions rebuilt from the data when the data changed since they were built and
// ReorganizarAutomat is set, as a solution frame does when it is entered; the journal and the
// permutation list, which name sessions by index, are emptied then, and the session or free text
// in hand is described again. 1 when they were rebuilt.
int ActualizarSesiones();
// The same rebuild whatever ReorganizarAutomat, for when the sessions in memory no longer fit the
// data at all (another unit of time); returns 1.
int RegenerarSesiones();

// Where the drag of a session or free text started: the frame records it when the mouse is
// pressed and hands it to the drop.
struct TOrigenArrastre {
    int DiaOrigen = -1, FranjaOrigen = -1, EntidadOrigen = -1;
    int SesionOrigen = -1, TextoOrigen = -1;
};

// The count of the kind of the array (NumProfes, NumGrupos, NumAulas); 0 for any other array.
int CuentaRecursos(const TRecurso *recursos);

// What the element texts need of the cell being painted.
struct TCeldaTexto {
    const TRecurso *recursos = nullptr;   // the view's array: Profes, Grupos or Aulas
    int entidad = -1;                     // the view's entity in that array (the row's one)
    int dia = 0, franja = 0;              // the half-hour slot being written
    int linea = 0;                        // line of the cell half being written
    bool mitadSuperior = true;            // upper half, or the whole cell without half hours
    bool acumularGrupos = false;
    const int *ocupacionDia = nullptr;    // 2 x NumHoras sessions of the entity's day
    char marca = '.';                     // the cell's mark
};

// The text of one element code (compared without case) for session s in the cell, as the screen's
// grids write it; "" when the code names nothing or an index it reads is out of range. cp1252.
std::string TextoElemento(std::string_view codigo, int s, const TCeldaTexto &c);

// True when session s is shown under the view's entity (its effective teacher, group or room).
bool SesionDeLaVista(int s, int tipoVista, const TRecurso *recursos, int entidad);

// The number of sessions of the entity that carry a reassignment of its kind.
int ContarReasignadas(const TRecurso *recursos, int entidad);

// The four figures of an entity's timetable, in half-hour units: placed, unplaced, gaps and
// presence. The frames compute them with EstadisticasHorario (soluciones/estadisticas.h); an
// implementation installed here, while it lives, gives them instead (tests use fixed figures).
struct TEstadisticasHorario {
    int puestas = 0, sinPoner = 0, huecos = 0, permanencia = 0;
};
class EstadisticasHorarios {
public:
    virtual ~EstadisticasHorarios() = default;
    virtual TEstadisticasHorario EstadisticasHorario(const TRecurso *recursos, int entidad) = 0;
};

// The statistics text of a view (translated labels, LF between lines) for the entity, with its
// figures and reassigned count. Figures of an entity whose ID is NINGUNO are 0.
std::string TextoEstadisticas(int tipoVista, const TRecurso *recursos, int entidad,
                              const TEstadisticasHorario &f, int reasignadas);
