/*
 * Hands out slots by scanning a one-char-per-slot reservation vector together with the engine
 * predicate. Tomar and Libres both call the predicate again on each scan, so a slot that the
 * arrays have filled in the meantime stops counting as free.
 */
#include "intercambio/huecos.h"

ReservaHuecos::ReservaHuecos(std::function<bool(int)> libreEnArrays, int capacidad)
    : libre_(std::move(libreEnArrays)), reservados_(capacidad > 0 ? capacidad : 0, 0)
{
}

int ReservaHuecos::Tomar()
{
    for (int i = 0; i < static_cast<int>(reservados_.size()); ++i)
        if (!reservados_[i] && libre_(i)) {
            reservados_[i] = 1;
            ++num_;
            return i;
        }
    return -1;
}

int ReservaHuecos::Libres() const
{
    int n = 0;
    for (int i = 0; i < static_cast<int>(reservados_.size()); ++i)
        if (!reservados_[i] && libre_(i)) ++n;
    return n;
}

void ReservaHuecos::Soltar(int hueco)
{
    // Keeps num_ from dropping for slots that were never handed out or lie out of range.
    if (!Reservado(hueco)) return;
    reservados_[hueco] = 0;
    --num_;
}

bool ReservaHuecos::Reservado(int hueco) const
{
    return hueco >= 0 && hueco < static_cast<int>(reservados_.size()) && reservados_[hueco];
}

ReservaHuecos ReservaLineasAsig()
{
    return ReservaHuecos(
        [](int i) {
            // A null line counts as taken.
            const TLineaAsig *l = LineaAsig(i);
            return l && l->ID == NINGUNO;
        },
        MaxLineasAsig);
}
