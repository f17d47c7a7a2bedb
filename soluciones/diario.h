#pragma once
// The move journal: every manual operation on the solution (fix, mark, remove, put, drag, paste,
// permutation, exchange) records here what it changes, so that the operation, or the part of it
// done since a mark, can be undone exactly. The operations of soluciones/ write through the
// journal's own ring and field operations; a caller groups them into one operation with
// TOperacionManual.
//
// What is recorded, in order:
// - a ring taken out: its base cell (what ColocarAnillo takes: the first member in time's Inicio
//   less unit x (offset + position)) and every member's flags and chosen teacher and room;
// - a ring put: the ring, to be taken out again;
// - a session's flags and chosen teacher and room before a change;
// - a session's own teacher before a change (the teacher exchange);
// - a '*' counter (GruposDados) before a change;
// - a free-text slot, whole, before a change.
// Undo walks the entries back: it takes out what was put and puts back, in reverse order,
// exactly what was taken out, once each.
//
// The journal describes the solution in memory: whoever replaces that solution by other means (a
// run of the engine, a data set read, a regeneration) empties it with Vaciar.

#include "motor/modelo.h"

#include <cstddef>
#include <functional>
#include <vector>

class TDiario {
public:
    // Operations kept for undo; older ones are forgotten.
    static constexpr std::size_t MaxOperaciones = 100;

    // Takes the ring of s out (QuitarAnillo) after recording it; nothing is recorded for a ring
    // with no placed member. Returns QuitarAnillo's result.
    int QuitarAnillo(int s);
    // Puts the ring of s at base cell celda (ColocarAnillo) and records it when it went in.
    int ColocarAnillo(int s, int celda);
    // Records session i's flags and chosen teacher and room before they change.
    void GuardarSesion(int i);
    // Records session i's own teacher (Profe) before it changes.
    void GuardarProfe(int i);
    // Records counter j of subject of teachers ap before it changes.
    void GuardarContador(int ap, int j);
    // Records free-text slot n whole before it changes.
    void GuardarTexto(int n);

    // The point reached; DeshacerHasta(Marca()) later undoes what was done since.
    std::size_t Marca() const { return entradas_.size(); }
    // Undoes the entries from the last back to mark. 1 when every ring went back in, 0 when one
    // was refused (it stays out; the rest is undone all the same).
    int DeshacerHasta(std::size_t marca);

    // Operations: Abrir and Cerrar bracket one (nested brackets join the outer one).
    void Abrir();
    void Cerrar();
    bool Abierta() const { return profundidad_ > 0; }
    // Operations closed and kept.
    std::size_t NumOperaciones() const { return inicios_.size(); }
    // Undoes the last closed operation: 1 done, 0 when a ring was refused, -1 none kept (or an
    // operation is open).
    int DeshacerUltima();

    // Runs accion with the solution as it stood when the open operation began (what the
    // operation has done so far undone), then puts back the solution and the operation's entries
    // exactly as they were, so the operation goes on unchanged. Without an open operation it only
    // runs accion. For saving the state while a move is half done.
    void ConSolucionAnterior(const std::function<void()> &accion);

    void Vaciar();

private:
    enum class Tipo { AnilloQuitado, AnilloPuesto, Sesion, Profe, Contador, Texto };
    struct Miembro {
        int indice, marcas, profeElegido, aulaElegida;
    };
    struct Entrada {
        Tipo tipo = Tipo::Sesion;
        int a = -1, b = -1, c = 0;          // ring and base; session (and teacher); ap, j and value; slot
        std::vector<Miembro> miembros;      // a ring taken out; one for a session
        TTextoLibre texto{};                // a free-text slot
    };

    int Deshacer(const Entrada &e);
    void Olvidar();

    std::vector<Entrada> entradas_;
    std::vector<std::size_t> inicios_;      // first entry of every closed operation
    std::size_t inicioAbierta_ = 0;
    int profundidad_ = 0;
};

// The one journal of the program.
extern TDiario Diario;

// Brackets one manual operation in the journal for its lifetime.
class TOperacionManual {
public:
    TOperacionManual() { Diario.Abrir(); }
    ~TOperacionManual() { Diario.Cerrar(); }
    TOperacionManual(const TOperacionManual &) = delete;
    TOperacionManual &operator=(const TOperacionManual &) = delete;
};
