#pragma once
// The column editors and input masks the data module names for its tables (EditoresColumna and
// MascarasCampo of principal/camposmodulo.h), applied to a grid over one of them: check boxes with
// their values, named controls of the form showing the grid, and masks.

#include "plataforma/gui/rejilladatos.h"

#include <string>
#include <string_view>

// `tabla` is the module's name of the table the grid shows ("TablaAsig", "TablaNomAsg", ...).
void AplicarEditoresModulo(RejillaDatos &rejilla, std::string_view tabla);

// The input mask of a field of a module table (picture syntax, cp1252); empty when it has none.
std::string MascaraModulo(std::string_view tabla, std::string_view campo);
