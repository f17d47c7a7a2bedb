#pragma once
// Small helpers shared by the transfers between the working tables and the engine arrays.

#include "datos/tablasdatos.h"
#include "plataforma/tabla.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

namespace transfer {

constexpr int ColorBlanco = 16777215;   // this value and above are not colours of their own

// Copies a text into a fixed-width field, cut to fit, the rest of the field zero.
template <std::size_t N> void Poner(char (&campo)[N], const std::string &t)
{
    std::memset(campo, 0, N);
    std::memcpy(campo, t.data(), std::min(t.size(), N - 1));
}

inline std::string Leer(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }
inline int LeerEntero(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsInteger(); }
inline void Escribir(TTabla &t, const char *campo, const std::string &v)
{
    t.FieldByName(campo)->SetAsString(v);
}
inline void Escribir(TTabla &t, const char *campo, int v) { t.FieldByName(campo)->SetAsInteger(v); }

// Empties a table and opens it for a bulk load: closed first, with its list twin when it has one.
inline void Reabrir(TTabla &t, TTabla *lista = nullptr)
{
    if (lista) lista->Close();
    t.Close();
    t.EmptyTable();
    t.Open();
}

// Runs a whole store over every row of a table in its current order, controls disabled; with
// `volver` it goes back to the row it was on.
inline void RecorrerParaGuardar(TTabla &t, bool volver, const std::function<void()> &fila)
{
    TBookmark marca = volver ? t.GetBookmark() : TBookmark{};
    {
        GuardaControles controles(&t);
        for (t.First(); !t.Eof(); t.Next()) fila();
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
    }
    t.FreeBookmark(marca);
}

inline void AjustarPaneles()
{
    if (EnlaceMarcoDatos *m = Instalado<EnlaceMarcoDatos>()) m->AjustarPaneles();
}

} // namespace transfer
