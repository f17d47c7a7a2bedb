#pragma once
// What a user asks of one field in the grids' filter dialog, and the table filter clauses it
// becomes. A value is matched exactly, at the start or anywhere, with or without regard to
// letter case; or the field is held to a range whose ends may be open. The user's text only ever
// becomes a clause's value: it is never read as an expression.

#include "plataforma/tabla.h"

#include <string>
#include <vector>

enum class TTipoCoincidencia { Exacta, Comienzo, Cualquiera };

struct CriterioFiltro {
    std::string campo;
    TTipoCoincidencia tipo = TTipoCoincidencia::Exacta;
    bool sensibleMayusculas = false;
    bool porRango = false;
    std::string valor;          // by value
    std::string desde, hasta;   // by range

    // True when it asks nothing: no value by value, no end by range.
    bool Vacio() const;
};

// One clause per criterion that asks something, in the given order.
std::vector<CondicionFiltro> CondicionesDeCriterios(const std::vector<CriterioFiltro> &criterios);
// The criteria that give these clauses back (to show the filter in force when the dialog opens).
std::vector<CriterioFiltro> CriteriosDeCondiciones(const std::vector<CondicionFiltro> &condiciones);
