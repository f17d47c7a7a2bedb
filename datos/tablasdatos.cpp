/*
 * Walks an open table in its current order, handing each row with an in-range ID its running place
 * from 1, then returns to the row it started on; RecontarFilas stores those places by ID.
 */
#include "datos/tablasdatos.h"

#include "motor/campos.h"

void RecorrerFilas(TTabla *t, int capacidad, const std::function<void(int id, int fila)> &fila)
{
    if (!t || !t->Active()) return;
    TBookmark marca = t->GetBookmark();
    {
        GuardaControles controles(t);
        int n = 0;
        for (t->First(); !t->Eof(); t->Next()) {
            const int id = t->FieldByName(campo::ID)->AsInteger();
            if (id >= 0 && id < capacidad) fila(id, ++n);
        }
        if (!marca.Vacio() && t->BookmarkValid(marca)) t->GotoBookmark(marca);
    }
    t->FreeBookmark(marca);
}

void RecontarFilas(TTabla *t, int *mapa, int capacidad)
{
    RecorrerFilas(t, capacidad, [mapa](int id, int fila) { mapa[id] = fila; });
}
