#pragma once
// What a solution frame shows, shared by the frame and the parts it is built of: its own cursors
// over prof.dbf, grup.DBF and aula.DBF (so each frame has its own current teacher, group and
// room), the kind of view with its entity array, current entity and view settings, the grid's
// counts, the rows of its all-entities view and the drag in hand. The frame derives from it, so
// these are the frame's members; the timetable pages paint and select from them and the cursors
// move them.

#include "plataforma/tabla.h"
#include "principal/config.h"
#include "soluciones/vista.h"

#include <vector>

// The cell selected in one view of a frame: day, half-hour row of its hour, half, entity and the
// session standing there.
struct TCeldaElegida {
    int Dia = 0, Franja = 0, Mitad = 0, Recurso = 0, Sesion = -1;
};

struct TEstadoVista {
    // The frame's own cursors over prof.dbf, grup.DBF and aula.DBF.
    TTabla TablaProf, TablaGrup, TablaAula;

    TRecurso *Recursos = nullptr;        // Profes, Grupos or Aulas: the kind of the page shown
    int RecursoActual = 0;               // slot of the current entity in Recursos
    int NumHorasVista = 1;
    TConfHorario *ConfActiva = nullptr;  // the settings of the timetable page shown last
    int TipoVistaActual = 1;             // TipoDeVista of the timetable page shown last
    int ColumnasRejilla = 0, FilasRejilla = 0;
    int AltoCabecera = 0;
    int EstadoArrastre = 0;              // 0 idle, 1 a drag started, -1 a double click handled
    // Where the drag in hand was pressed; the drop reads it.
    TOrigenArrastre OrigenArrastre;
    // The cell selected in each kind of view (TipoDeVista, from 1): what the frame draws as
    // selected and what its commands take. The view settings are shared by every frame and keep
    // the selection made last in any of them, stored with them.
    TCeldaElegida Elegidas[7];
    TCeldaElegida &Elegida() { return Elegidas[TipoVistaActual]; }
    const TCeldaElegida &Elegida() const { return Elegidas[TipoVistaActual]; }
    // The view in front's selection taken from its settings, or given back to them.
    void TomarElegida();
    void DarElegida();

    // The frame's table of the view `tipo` (TipoDeVista): teachers, groups or rooms.
    TTabla &Tabla(int tipo);

    // The rows of this frame's all-entities view (entity slots in the table's order).
    const std::vector<int> &FilasDeVista() const { return filas_; }
    // The rows refilled from `tabla` in its current order (records without a slot, ID 1000 or
    // more, have none), copied into FilasVista for printing; the table's record is kept.
    void LlenarFilasVista(TTabla &tabla);
    // The entity of a grid row (all-entities views, rows from 1), or RecursoActual; -1 none.
    int EntidadDeFila(int fila) const;
    bool EntidadValida(int e) const { return e >= 0 && e < CuentaRecursos(Recursos); }

private:
    std::vector<int> filas_;
};
