#pragma once
// Session rings and the occupancy of groups, teachers and rooms. A ring is the circular list of
// members linked by Siguiente; it is placed at a base cell and taken out as a whole. Placing
// writes each member's index into the occupancy of its effective group, teacher and room;
// removing writes -1 into group cells and -2 into teacher and room cells (both mean free).

#include "motor/modelo.h"

#include <algorithm>
#include <type_traits>

constexpr int LibreGrupo = -1;        // a group cell freed by a removal (and after a reset)
constexpr int LibreProfeAula = -2;    // a teacher or room cell freed by a removal

// Cells of the week in use: NumDias x NumHoras x 2.
int CeldasEnUso();

// Walks the ring that holds desde: calls f(k) for desde and then for each member k that the
// Siguiente links reach, until they lead back to desde. f returns void, or bool where false ends
// the walk at that member. The walk visits only indexes 0..ultima (every slot by default; callers
// that keep to the sessions in use pass UltimaSesion): it ends at a link outside them and after
// ultima + 1 steps, so a broken ring cannot hang it, and visits nothing when desde is outside.
// Returns true when the links led back to desde.
template <typename F> bool RecorrerAnillo(int desde, F f, int ultima = MaxSesiones - 1)
{
    ultima = std::min(ultima, MaxSesiones - 1);
    if (desde < 0 || desde > ultima) return false;
    int k = desde;
    for (int pasos = 0; pasos <= ultima; ++pasos) {
        if constexpr (std::is_same_v<std::invoke_result_t<F &, int>, bool>) {
            if (!f(k)) return false;
        } else {
            f(k);
        }
        k = Sesiones[k].Siguiente;
        if (k == desde) return true;
        if (k < 0 || k > ultima) return false;
    }
    return false;
}

// The base cell of the ring of a placed member m: its Inicio less its offset of
// (Desplazamiento + Posicion) units.
inline int BaseAnillo(const TSesion &m) { return m.Inicio - CeldasUnidad() * (m.Desplazamiento + m.Posicion); }

// 1 when a and b are members of the same ring (a == b included), else 0; 0 for a negative index.
int MismoAnillo(int a, int b);

// Places the ring of s with its base at celda. All or nothing: 1 when every member with a real line
// was written; 0, changing neither the occupancy nor any Inicio, when a session index is out of
// range, the cell is outside the week in use, or some target cell holds a member of another ring.
// Sets SolucModificada either way.
int ColocarAnillo(int s, int celda);

// Removes the ring of s; returns the former Inicio of the first placed member met walking from s
// (s's own when s is placed), or -1. Sets SolucModificada.
int QuitarAnillo(int s);

// Applies row n of Combinaciones: takes out every moved ring that was placed, then places each at
// its destination, both from the last move to the first. 1 when every placement was made, 0 when
// some was refused (that ring stays out).
int AplicarCombinacion(int n);

// The cells member m covers with its ring's base at base: [desde, hasta). A member starts at
// base + unit x (Desplazamiento + Posicion), covers Longitud cells (a signed byte) and never
// spills into the day after the base's: those cells are not covered. Empty when hasta <= desde.
void CeldasMiembro(const TSesion &m, int base, int &desde, int &hasta);

// The per-member steps of ColocarAnillo and QuitarAnillo.
// 1 when every target cell of the member is free or held by its own ring.
int MiembroCabe(const TSesion &m, int indice, int base);
// Tests as MiembroCabe and, when it fits, sets Inicio and writes the member's cells; 0 writes
// nothing.
int ColocarMiembro(TSesion &m, int indice, int base);
// Sets Inicio to -1 and frees every cell of the week in use that holds a member of the ring of
// indice in any group, teacher or room the member names (reassigned, own or chosen); returns
// resultado, or the member's former Inicio when resultado is -1.
int QuitarMiembro(TSesion &m, int indice, int resultado);
