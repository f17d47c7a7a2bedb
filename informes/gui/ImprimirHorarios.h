#pragma once
// The two timetable print commands of a solution frame: every timetable of the all-entities page
// shown, or one timetable per record of the single-entity page's table. Each asks the print
// selection, builds its report, lays it out and shows the modal preview, from which the user
// prints or saves it. The colour choice of the selection lasts one print: the view's VerEnColor
// is put back when the command ends.

class TMarcoSoluc;
class TMarcoSolucBase;

// The frame shows TabProfes, TabGrupos or TabAulas.
void ImprimirHorarios(TMarcoSoluc &marco);
// The frame shows TabProfe, TabGrupo or TabAula.
void ImprimirHorario(TMarcoSoluc &marco);

// The print command's branch for a solution frame: the command of its timetable page. False,
// doing nothing, when the frame shows any other page.
bool ImprimirPaginaHorario(TMarcoSolucBase *marco);
