/*
 * Keeps the list of rings marked for a permutation (entries 1 to 9) and permutes them. Every
 * marked ring is taken out before any is put, and each is put at the cell where the next entry was
 * marked.
 */
#include "soluciones/permutar.h"

#include "motor/anillos.h"
#include "motor/generacion.h"
#include "soluciones/cambiomultiple.h"
#include "soluciones/vista.h"

void MarcarPermutar(int s, int celda)
{
    RevisarListaPermutar();
    // Marking a ring a second time unmarks it: its entry is dropped and the later entries shift
    // down one place.
    for (int j = 1; j <= 9; ++j) {
        const int p = ListaPermutar[j].Sesion;
        if (p < 0 || (p != s && !MismoAnillo(s, p))) continue;
        for (int k = j; k < 9; ++k) ListaPermutar[k] = ListaPermutar[k + 1];
        ListaPermutar[9] = TPermutar{};
        return;
    }
    for (int j = 1; j <= 9; ++j)
        if (ListaPermutar[j].Sesion < 0) {
            ListaPermutar[j] = {s, celda};
            return;
        }
}

int PermutarSesiones()
{
    RevisarListaPermutar();
    SolucModificada = 1;
    int ultima = 0;
    for (int j = 1; j <= 9; ++j)
        if (ListaPermutar[j].Sesion >= 0) ultima = j;
    if (ultima < 2) return 0;

    int r;
    {
        TCambioMultiple cambio;
        // All rings leave first, so a target cell still held by another marked ring is already
        // free when a ring is put there.
        for (int j = 1; j <= ultima; ++j) cambio.Sacar(ListaPermutar[j].Sesion);
        for (int j = 1; j <= ultima; ++j) {
            // With three entries, ring 1 goes to entry 2's cell, ring 2 to entry 3's and ring 3 to
            // entry 1's.
            const int destino = ListaPermutar[j == ultima ? 1 : j + 1].Celda;
            if (!cambio.Poner(ListaPermutar[j].Sesion, destino)) break;
        }
        r = cambio.Terminar();
    }
    if (r == 2) return 2;
    VaciarListaPermutar();
    if (r == 6) LanzarGeneracion(ModoGeneracion::PonerDesplazadas);
    return r;
}
