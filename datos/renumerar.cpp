#include "datos/renumerar.h"

#include "datos/tablasdatos.h"
#include "motor/campos.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <string>
#include <cstdlib>

void OrdenarPor(TTabla &t, std::string_view campo)
{
    const std::string nuevo = t.IndiceQueEmpiezaPor(campo);
    if (nuevo.empty()) return;
    for (const DefIndice &d : t.Indices())
        if (texto::CompararSinMayusculas(d.nombre, t.IndexName()) == 0) {
            const std::string_view primero = std::string_view(d.campos).substr(0, d.campos.find_first_of(";+"));
            if (texto::CompararSinMayusculas(primero, campo) == 0) return;
        }
    t.SetIndexName(nuevo);
}

namespace {

// The index on N2 (or N): the one the table defines, else one built on the field.
std::string IndicePorCampo(TTabla &t, const char *campo)
{
    std::string i = t.IndiceQueEmpiezaPor(campo);
    return i.empty() ? std::string(campo) : i;
}

} // namespace

namespace {

// N2 := lugar(row, k) for each row the table shows, k its place in the current order (1..n); then,
// in N2 order, N := N2. Editing N2 or N does not move a row in the order walked.
template <typename Lugar>
void NumerarPor(TTabla &t, Lugar lugar)
{
    if (!t.Active()) return;
    t.FlushBuffers();
    GuardaControles controles(&t);
    TCampo *n = t.FieldByName(campo::N);
    TCampo *n2 = t.FieldByName(campo::N2);
    int k = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        const int nuevo = lugar(++k);
        if (n2->AsInteger() == nuevo && !n2->AsString().empty()) continue;
        if (!t.Edit()) continue;
        n2->SetAsInteger(nuevo);
        t.Post();
    }
    t.SetIndexName(IndicePorCampo(t, campo::N2));
    for (t.First(); !t.Eof(); t.Next()) {
        if (n->AsInteger() == n2->AsInteger() && !n->AsString().empty()) continue;
        if (!t.Edit()) continue;
        n->SetAsInteger(n2->AsInteger());
        t.Post();
    }
    t.SetIndexName(IndicePorCampo(t, campo::N));
    t.First();
}

} // namespace

void Renumerar(TTabla &t)
{
    NumerarPor(t, [](int k) { return k; });
}

void RenumerarComo(TTabla &t, const std::vector<int> &ids)
{
    if (!t.Active()) return;
    TCampo *id = t.FieldByName(campo::ID);
    // Only the listed rows the table still shows take places (a row listed may have left its
    // filter), so that the numbers run on with no gap.
    t.FlushBuffers();
    std::vector<int> mostradas;
    {
        GuardaControles controles(&t);
        for (t.First(); !t.Eof(); t.Next()) mostradas.push_back(id->AsInteger());
    }
    std::vector<int> orden;
    for (int i : ids)
        if (std::find(mostradas.begin(), mostradas.end(), i) != mostradas.end()) orden.push_back(i);
    const int listadas = static_cast<int>(orden.size());
    int otras = 0;
    NumerarPor(t, [&](int) {
        const auto i = std::find(orden.begin(), orden.end(), id->AsInteger());
        return i != orden.end() ? static_cast<int>(i - orden.begin()) + 1 : listadas + ++otras;
    });
}

namespace {

// The rows the table shows: their IDs top to bottom, and their bookmarks.
struct FilasMostradas {
    std::vector<int> ids;
    std::vector<TBookmark> marcas;
};

FilasMostradas Mostradas(TTabla &t)
{
    FilasMostradas m;
    const int campoId = t.FieldByName(campo::ID)->Index();
    for (int fila = 0, filas = t.RecordCount(); fila < filas; ++fila) {
        m.ids.push_back(std::atoi(t.AsStringEnFila(fila, campoId).c_str()));
        m.marcas.push_back(t.BookmarkEnFila(fila));
    }
    return m;
}

} // namespace

void ColocarLinea(TTabla &t, std::string_view orden, int id)
{
    if (!t.Active() || t.State() != dsBrowse) return;
    const std::string indice = t.IndiceQueEmpiezaPor(orden);
    if (indice.empty()) return;
    const FilasMostradas m = Mostradas(t);
    const auto dejada = std::find(m.ids.begin(), m.ids.end(), id);
    if (dejada == m.ids.end()) return;
    const size_t fila = static_cast<size_t>(dejada - m.ids.begin());
    const TBookmark &linea = m.marcas[fila];
    const auto antes = [&](size_t i) { return t.CompareBookmarks(indice, m.marcas[i], linea) < 0; };
    if ((fila == 0 || antes(fila - 1)) && (fila + 1 == m.ids.size() || !antes(fila + 1))) return;
    // Before the first of the other rows the index puts after it.
    std::vector<int> ids;
    bool colocada = false;
    for (size_t i = 0; i < m.ids.size(); ++i) {
        if (i == fila) continue;
        if (!colocada && !antes(i)) {
            ids.push_back(id);
            colocada = true;
        }
        ids.push_back(m.ids[i]);
    }
    if (!colocada) ids.push_back(id);
    const TBookmark actual = t.GetBookmark();
    RenumerarComo(t, ids);
    if (t.BookmarkValid(actual)) t.GotoBookmark(actual);
}

void IrALinea(TTabla &t, int id)
{
    if (id < 0 || !t.Active()) return;
    TCampo *campoId = t.FieldByName(campo::ID);
    TBookmark fila;
    bool hallada = false;
    {
        GuardaControles controles(&t);
        const TBookmark antes = t.GetBookmark();
        for (t.First(); !t.Eof() && !hallada; t.Next())
            if (campoId->AsInteger() == id) {
                fila = t.GetBookmark();
                hallada = true;
            }
        if (!hallada && t.BookmarkValid(antes)) t.GotoBookmark(antes);
    }
    if (hallada) t.GotoBookmark(fila);
}
