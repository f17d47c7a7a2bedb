#pragma once
// How the data module's tables show in grids: the display settings of the tables that expose
// persistent fields (only those fields, in that order, with their labels, widths and hidden
// columns; a '~' in a label is a line break in the grid's title), the editor each grid column
// uses and the input masks of the fields that have one.

#include "plataforma/tabla.h"

#include <string>
#include <vector>

// The editor a grid shows for one column of a table: a named custom editor on the form that shows
// the grid, or a check box with its checked and unchecked values.
struct EditorColumna {
    std::string tabla, campo;
    std::string editor;                  // empty for a check box
    std::string marcado, desmarcado;
};

// An input mask of a field, in picture syntax: '#' one digit, [..] optional, *n[..] up to n of
// those listed, {..} one of the alternatives. It fills in automatically and validates the field.
struct MascaraCampo {
    std::string tabla, campo, mascara;
};

// The column editors and the input masks of the module's tables, for the grids over them.
const std::vector<EditorColumna> &EditoresColumna();
const std::vector<MascaraCampo> &MascarasCampo();

namespace presentacion {

std::vector<DefPresentacion> CamposNomAsg();
std::vector<DefPresentacion> CamposAsig();
std::vector<DefPresentacion> CamposAsigEstruct();
std::vector<DefPresentacion> CamposAsigEditSes();
std::vector<DefPresentacion> CamposSinColocar();
std::vector<DefPresentacion> CamposInformeSesiones();
std::vector<DefPresentacion> CamposColocadas();
std::vector<DefPresentacion> CamposNomAsgPl();
std::vector<DefPresentacion> CamposNivCurPl();
std::vector<DefPresentacion> CamposAsigCurPl();
std::vector<DefPresentacion> CamposNomAsgPlList();
std::vector<DefPresentacion> CamposProfTemp();
std::vector<DefPresentacion> CamposGrupTemp();
std::vector<DefPresentacion> CamposAulaTemp();
std::vector<DefPresentacion> CamposAsigTemp();
std::vector<DefPresentacion> CamposInfoProf();
std::vector<DefPresentacion> CamposProfDisp();

} // namespace presentacion
