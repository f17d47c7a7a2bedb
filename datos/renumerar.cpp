#include "datos/renumerar.h"

#include "datos/tablasdatos.h"
#include "motor/campos.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <string>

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

void Renumerar(TTabla &t)
{
    if (!t.Active()) return;
    t.FlushBuffers();
    GuardaControles controles(&t);
    TCampo *n = t.FieldByName(campo::N);
    TCampo *n2 = t.FieldByName(campo::N2);
    // N2 takes the place each row has now; editing N2 does not move a row in this order.
    int k = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        ++k;
        if (n2->AsInteger() == k && !n2->AsString().empty()) continue;
        if (!t.Edit()) continue;
        n2->SetAsInteger(k);
        t.Post();
    }
    // In N2 order, N becomes N2; editing N does not move a row in this order.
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
