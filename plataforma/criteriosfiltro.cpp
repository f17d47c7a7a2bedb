/*
 * Turns the filter dialog's criteria into table filter clauses and back: blank criteria are
 * skipped, the match type becomes the clause's empieza or contiene flag, and reading a clause back
 * lets contiene win over empieza, with neither flag giving an exact match.
 */
#include "plataforma/criteriosfiltro.h"

namespace {

// Blank means empty or made only of spaces; any other character, a tab included, counts as text.
bool EnBlanco(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

} // namespace

// A range is empty only when both ends are blank, so a range with one open end still filters.
bool CriterioFiltro::Vacio() const { return porRango ? EnBlanco(desde) && EnBlanco(hasta) : EnBlanco(valor); }

std::vector<CondicionFiltro> CondicionesDeCriterios(const std::vector<CriterioFiltro> &criterios)
{
    std::vector<CondicionFiltro> r;
    for (const CriterioFiltro &c : criterios) {
        if (c.Vacio()) continue;
        // For a range the clause's value carries the lower end and hasta the upper one; either may
        // be blank.
        CondicionFiltro f(c.campo, c.porRango ? c.desde : c.valor);
        f.sinMayusculas = !c.sensibleMayusculas;
        if (c.porRango) {
            f.rango = true;
            f.hasta = c.hasta;
        } else {
            f.empieza = c.tipo == TTipoCoincidencia::Comienzo;
            f.contiene = c.tipo == TTipoCoincidencia::Cualquiera;
        }
        r.push_back(std::move(f));
    }
    return r;
}

std::vector<CriterioFiltro> CriteriosDeCondiciones(const std::vector<CondicionFiltro> &condiciones)
{
    std::vector<CriterioFiltro> r;
    for (const CondicionFiltro &f : condiciones) {
        CriterioFiltro c;
        c.campo = f.campo;
        c.sensibleMayusculas = !f.sinMayusculas;
        c.porRango = f.rango;
        if (f.rango) {
            c.desde = f.valor;
            c.hasta = f.hasta;
        } else {
            c.valor = f.valor;
            c.tipo = f.contiene ? TTipoCoincidencia::Cualquiera
                                : f.empieza ? TTipoCoincidencia::Comienzo : TTipoCoincidencia::Exacta;
        }
        r.push_back(std::move(c));
    }
    return r;
}
