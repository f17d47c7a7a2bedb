#pragma once
// The list prints of the main window's print command: each creates its list form for this one
// print (the page set-up asked over `owner`), translates it from its section of the language
// file and previews the report modally when the user confirmed the set-up, and frees the form.
// Nothing is printed or said after a cancelled set-up.

class QWidget;
class TMarcoDatosBase;
class TMarcoSolucBase;

// The incidents list shown by the incidents dialog.
void ImprimirIncidencias(QWidget *owner);
// The data frame's error grid.
void ImprimirErrores(QWidget *owner);
// The data frame's error grid has the focus.
bool ErroresConFoco(TMarcoDatosBase *marco);
// The list of the data frame's active page (the question "¿Incluir lista de asignaturas?" on the
// teachers', groups' and rooms' pages); false, doing nothing, on a page without a list.
bool ImprimirPaginaDatos(TMarcoDatosBase *marco, QWidget *owner);
// The report tab the solution frame shows (its session reports and its two teacher tables);
// false, doing nothing, on any other page.
bool ImprimirInformeSoluc(TMarcoSolucBase *marco, QWidget *owner);
