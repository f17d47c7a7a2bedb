#pragma once
// Engine slots for records a dialog appends to the working tables before the arrays learn of
// them. A slot is free when its record's ID is NINGUNO and it has not been handed out already
// during the same showing of the dialog; slots are handed out lowest first. One object per kind
// of record and per showing; it reads the array only through the predicate it was given.

#include "motor/modelo.h"

#include <functional>
#include <vector>

class ReservaHuecos {
public:
    // `libreEnArrays`(i) tells whether slot i, 0 <= i < capacidad, is free in the engine array.
    ReservaHuecos(std::function<bool(int)> libreEnArrays, int capacidad);

    // The lowest free slot, now handed out; -1 when none is left (nothing changes then).
    int Tomar();
    // How many slots can still be handed out.
    int Libres() const;
    bool Caben(int cuantos) const { return cuantos <= Libres(); }
    // Gives a handed-out slot back (its record was deleted again); any other value is ignored.
    void Soltar(int hueco);
    bool Reservado(int hueco) const;
    int NumReservados() const { return num_; }

private:
    std::function<bool(int)> libre_;
    std::vector<char> reservados_;
    int num_ = 0;
};

// A reservation over one of the engine arrays of records with an ID.
template <class R>
ReservaHuecos ReservaDe(const R *registros, int capacidad)
{
    return ReservaHuecos([registros](int i) { return registros[i].ID == NINGUNO; }, capacidad);
}

// The subject lines are reached through their accessor.
ReservaHuecos ReservaLineasAsig();
