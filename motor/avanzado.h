#pragma once
// The advanced engine and its change combinations. Instead of relaxing criteria, the advanced
// engine lets the placement search run at every depth with the criteria off and records every
// complete way it finds of placing the ring, with the rings it moves, as a row of Combinaciones
// (motor/combinaciones.h). Each row is valued over the whole timetable with the user's five
// weights; the rows are sorted, lowest total first, and the best one is applied, or the one the
// user picks in the dialog of proposed changes when "Mostrar Cambios" is set.
//
// The search records a combination by calling PuntuarCombinacion with the node array it is
// working on while the combination stands in the timetable. The collection of the moves is a
// template over the node type (any type with the search node's Anillo, Origen, Destino and Hijos
// fields, in arrays of ten), so it serves the search's own nodes and a test's alike.

#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "plataforma/servicio.h"

// --- The dialog of proposed changes --------------------------------------------------------------
// Implemented by the solution views: shows rows 0 .. NumCombinaciones - 1 of Combinaciones, keeps
// CombinacionActual on the row browsed, and answers the row to apply, -1 for "No Poner" or a
// closed dialog, or -2 for "&Parar". It changes neither the table nor the timetable.
class ProveedorCambios {
public:
    virtual ~ProveedorCambios() = default;
    virtual int ElegirCombinacion() = 0;
};

// The dialog installs itself through plataforma/servicio.h (Instalada<ProveedorCambios>).

// The installed dialog's answer; -1 (nothing applied) while none is installed.
int ElegirCombinacion();

// --- Recording a combination ---------------------------------------------------------------------
// Nodes of a search tree come in arrays of this many.
constexpr int NodosPorArrayCombinacion = 10;

// Step 1 of PuntuarCombinacion: row CombManual emptied, NumCombinaciones kept.
void IniciarCombinacion();
// Appends one move to row CombManual. A row holds 200 moves; a move beyond them is not stored,
// and the row is then marked as overflowed so that it is never recorded as a combination.
void AnadirMovimiento(int anillo, int destino, int origen);
// Whether a move was refused since IniciarCombinacion.
bool MovimientosDesbordados();
// Steps 3 to 6 of PuntuarCombinacion: row CombManual becomes row NumCombinaciones, valued, unless
// it is already known (some row starts with exactly its moves), overflowed, or the table is full.
void RegistrarCombinacion();

// Appends the moves of a search tree to row CombManual: each node, then its children, in order;
// the root ring comes first and each displaced ring follows the ring it made room for.
template <typename Nodo> void RecogerMovimientos(const Nodo *nodos)
{
    if (!nodos) return;
    for (int i = 0; i < NodosPorArrayCombinacion; ++i) {
        const Nodo &n = nodos[i];
        if (n.Anillo != -1) AnadirMovimiento(n.Anillo, n.Destino, n.Origen);
        RecogerMovimientos<Nodo>(n.Hijos);
    }
}

// Records the timetable's current state as a new combination when its moves are new.
template <typename Nodo> void PuntuarCombinacion(const Nodo *nodos)
{
    IniciarCombinacion();
    RecogerMovimientos(nodos);
    RegistrarCombinacion();
}

// Values row fila over the whole timetable as it stands (its moves in place).
void ValorarCombinacion(int fila);

// The callbacks of OrdenarShell over rows 0 .. NumCombinaciones - 1: ascending ValTotal.
int CompararCombinaciones(int i, int j);
void IntercambiarCombinaciones(int i, int j);

// --- The engine --------------------------------------------------------------------------------
// Places the ring of r anywhere but at base cell evitar (-1: anywhere): sweeps the search at every
// depth 0 .. Potencia - 1 with the criteria off, recording every way found, sorts them and applies
// the best one, or the user's choice when MostrarCambios is set. 1 when a combination was applied;
// 0 when none was found, the user declined or stopped the run, or the combination could not be
// applied whole.
int ColocarAvanzado(int r, int evitar);

// The advanced engine as the search and the placement driver reach it (ColocarAvanzado and
// PuntuarCombinacion), installed while the object lives.
class TMotorAvanzado : public Instalada<MotorAvanzado> {
public:
    int ColocarAvanzado(int r, int evitar) override;
    void PuntuarCombinacion(TNodoBusqueda *nodos) override;
};
